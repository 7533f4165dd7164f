/*
 * Keeps one table of shaders by name for the whole process, and the named values of each material.
 * Registering, finding and forgetting a shader all go through shader_named, which makes an entry
 * the first time it sees a name: unregistered, but supported. Even a find_registered that answers
 * null, or a forget of an unknown name, therefore leaves an entry behind. Callers share one object
 * per name, so a later add or forget shows through pointers handed out earlier.
 */
#include "engine/media/material.h"

#include <deque>

namespace engine {

namespace {

// Every shader asked for or registered, by name. A deque keeps the shaders where they are as it
// grows; a shader is never removed.
Shader& shader_named(std::string_view name) {
  static std::deque<Shader> shaders;
  // std::less<> lets find compare a string_view directly, so only a name not seen before builds a
  // string.
  static std::map<std::string, Shader*, std::less<>> by_name;
  if (auto it = by_name.find(name); it != by_name.end()) return *it->second;
  Shader* made = &shaders.emplace_back(std::string(name));
  by_name.emplace(made->name(), made);
  return *made;
}

}  // namespace

const Shader* Shader::find(std::string_view name) { return &shader_named(name); }

const Shader* Shader::add(std::string_view name, bool supported, Program program) {
  Shader& s = shader_named(name);
  s.registered_ = true;
  s.supported_ = supported;
  s.program_ = std::move(program);
  return &s;
}

const Shader* Shader::find_registered(std::string_view name) {
  const Shader& s = shader_named(name);
  return s.registered_ ? &s : nullptr;
}

void Shader::forget(std::string_view name) {
  Shader& s = shader_named(name);
  s.registered_ = false;
  s.supported_ = false;
  // Emptying the program also releases whatever its callable had captured.
  s.program_ = {};
}

void Material::set_float(std::string_view property, float value) {
  floats_.insert_or_assign(std::string(property), value);
}

void Material::set_color(std::string_view property, Color value) {
  colors_.insert_or_assign(std::string(property), value);
}

// A null texture is stored like any other value: has_property then answers true, while get_texture
// returns null just as for a name never set.
void Material::set_texture(std::string_view property, std::shared_ptr<const Texture2D> value) {
  textures_.insert_or_assign(std::string(property), std::move(value));
}

std::optional<float> Material::get_float(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> Material::get_color(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
}

std::shared_ptr<const Texture2D> Material::get_texture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::has_property(std::string_view property) const {
  return floats_.contains(property) || colors_.contains(property) || textures_.contains(property);
}

}  // namespace engine
