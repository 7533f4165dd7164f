#pragma once
// Shaders and materials as game code sees them: a shader is found by name, a material names its
// shader and holds float, colour and texture properties by name. Nothing is drawn; the properties
// stay readable, so tests see what a dissolve or a grey switch set.
//
// Shaders that game code ships as assets are registered by name (Shader::add), with whether the
// device can run them and, for the full-screen filters, a pixel program that a blit runs
// (engine/media/image_effect.h). Shader::find answers any name, registered or not, as the looks
// of models ask for theirs; find_registered answers only registered names.
//
// Materials are shared values: a renderer and the asset it came from hold the same material until
// game code makes an instance copy of its own (Material::copy). A copy lives as long as something
// holds it; the components that make copies drop them when they are destroyed.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace engine {

class Texture2D;
class Material;

class Shader {
 public:
  // One output pixel from the source pixel under it and the material's properties.
  using Program = std::function<Color(Color source, const Material& material)>;

  // The shader of that name: the same one for every request of the name, registered or not.
  static const Shader* find(std::string_view name);
  // Registers the shader of that name (the one find answers), or changes its registration:
  // whether the device runs it and its pixel program (none: a blit copies the source).
  static const Shader* add(std::string_view name, bool supported = true, Program program = {});
  // The registered shader of that name, or none.
  static const Shader* find_registered(std::string_view name);
  // Drops the name's registration; holders keep the shader, which stays unsupported.
  static void forget(std::string_view name);

  const std::string& name() const { return name_; }
  // Whether the device can run it: true until a registration says otherwise, false once the
  // registration is dropped.
  bool supported() const { return supported_; }
  bool registered() const { return registered_; }
  const Program& program() const { return program_; }

  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  bool supported_ = true;
  bool registered_ = false;
  Program program_;
};

using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(const Shader* shader = nullptr, std::string name = {})
      : name(std::move(name)), shader(shader) {}

  // A new material with this one's shader, properties and name.
  MaterialPtr copy() const { return std::make_shared<Material>(*this); }

  std::string name;
  const Shader* shader = nullptr;
  // Made by code for its own use: neither shown in the hierarchy nor saved with a scene.
  bool hide_and_dont_save = false;

  void set_float(std::string_view property, float value);
  void set_color(std::string_view property, Color value);
  void set_texture(std::string_view property, std::shared_ptr<const Texture2D> value);
  // The value set under the name, or nothing.
  std::optional<float> get_float(std::string_view property) const;
  std::optional<Color> get_color(std::string_view property) const;
  std::shared_ptr<const Texture2D> get_texture(std::string_view property) const;
  // Whether any value is set under the name.
  bool has_property(std::string_view property) const;

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

}  // namespace engine
