#include "engine/assets/templates.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"

namespace engine {

namespace {
std::map<std::string, TemplateBuilder, std::less<>>& builders() {
  static std::map<std::string, TemplateBuilder, std::less<>> map;
  return map;
}
}  // namespace

void TemplateRegistry::add(std::string name, TemplateBuilder builder) {
  builders()[std::move(name)] = std::move(builder);
}

void TemplateRegistry::remove(std::string_view name) {
  auto it = builders().find(name);
  if (it != builders().end()) builders().erase(it);
}

const TemplateBuilder* TemplateRegistry::find(std::string_view name) {
  auto it = builders().find(name);
  return it == builders().end() ? nullptr : &it->second;
}

std::unique_ptr<TemplateAsset> TemplateAsset::from_bytes(std::string name, std::string bytes) {
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r' || bytes.back() == ' ')) {
    bytes.pop_back();
  }
  return std::make_unique<TemplateAsset>(std::move(name), std::move(bytes));
}

SceneObject* instantiate(const TemplateBuilder& builder, std::string_view name,
                         SceneObject* parent) {
  World* w = World::current();
  if (!w) return nullptr;
  SceneObject* root = w->create_object(std::string(name) + "(Clone)", parent);
  if (!root) return nullptr;
  root->set_active(false);  // hooks wait until the copy is complete
  Ref<SceneObject> keep(root);
  if (builder) builder(*root);
  if (!keep.present()) return nullptr;
  root->set_active(true);
  return keep.get();
}

SceneObject* instantiate(std::string_view template_name, SceneObject* parent) {
  const TemplateBuilder* b = TemplateRegistry::find(template_name);
  if (!b) {
    log::error("instantiate: no template \"" + std::string(template_name) + "\"");
    return nullptr;
  }
  std::string_view leaf = template_name;
  if (size_t slash = leaf.rfind('/'); slash != std::string_view::npos) leaf = leaf.substr(slash + 1);
  TemplateBuilder copy = *b;  // the builder may register others
  return instantiate(copy, leaf, parent);
}

}  // namespace engine
