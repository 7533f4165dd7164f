#pragma once
// Shaders and materials as game code sees them: a shader is found by name, a material names its
// shader and holds float, colour and texture properties by name. Nothing is drawn; the properties
// stay readable, so tests see what a dissolve or a grey switch set.
//
// Materials are shared values: a renderer and the asset it came from hold the same material until
// game code makes an instance copy of its own (Material::copy). A copy lives as long as something
// holds it; the components that make copies drop them when they are destroyed.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace engine {

class Texture2D;

class Shader {
 public:
  // The shader of that name: the same one for every request of the name.
  static const Shader* find(std::string_view name);
  const std::string& name() const { return name_; }

  explicit Shader(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(const Shader* shader = nullptr, std::string name = {})
      : name(std::move(name)), shader(shader) {}

  // A new material with this one's shader, properties and name.
  MaterialPtr copy() const { return std::make_shared<Material>(*this); }

  std::string name;
  const Shader* shader = nullptr;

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
