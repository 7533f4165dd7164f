#include "engine/assets/templates.h"

#include <map>
#include <set>

#include "engine/assets/templates_clear.h"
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

void clear_template_registry() { builders().clear(); }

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
  return instantiate_named(builder, std::string(name) + "(Clone)", parent, Placement::Local);
}

SceneObject* instantiate_named(const TemplateBuilder& builder, std::string name,
                               SceneObject* parent, Placement placement) {
  World* w = World::current();
  if (!w) return nullptr;
  if (parent && parent->dying()) {
    log::error("instantiate: " + name + " cannot be placed under an object being destroyed");
    return nullptr;
  }
  // World placement: the template builds its root at the scene's root and is then parented
  // with its world placement kept; local placement builds it under the parent directly.
  SceneObject* root =
      w->create_object(std::move(name), placement == Placement::Local ? parent : nullptr);
  if (!root) return nullptr;
  root->set_active(false);  // hooks wait until the copy is complete
  Ref<SceneObject> keep(root);
  if (builder) builder(*root);
  if (!keep.present()) return nullptr;
  if (placement == Placement::World && parent) root->set_parent(parent, true);
  root->set_active(true);
  return keep.get();
}

namespace {

std::map<std::type_index, ComponentCopiers::Copier>& copiers() {
  static std::map<std::type_index, ComponentCopiers::Copier> map;
  return map;
}

// Copies the components of `from` onto `to` and then its children below `to`, each child with
// its local placement and active flag.
void copy_content(const SceneObject& from, SceneObject& to) {
  static std::set<std::type_index> reported;
  for (const auto& c : from.components()) {
    if (!Ref<Component>(c.get()).present() || c->destroy_pending()) continue;
    const ComponentCopiers::Copier* copier = ComponentCopiers::find(typeid(*c));
    if (!copier) {
      if (reported.insert(typeid(*c)).second) {
        log::error(std::string("copy_object: no copier for ") + typeid(*c).name() +
                   "; the copy goes without it");
      }
      continue;
    }
    Component* made = (*copier)(*c, to);
    if (made) made->set_enabled(c->enabled());
  }
  for (const SceneObject* child : from.children()) {
    if (!child || child->dying()) continue;
    SceneObject* copy = to.world().create_object(child->name(), &to);
    if (!copy) continue;
    copy->set_tag(child->tag());
    copy->set_active(child->active_self());
    copy->transform().set_local_position(child->transform().local_position());
    copy->transform().set_local_euler_angles(child->transform().local_euler_angles());
    copy->transform().set_local_scale(child->transform().local_scale());
    copy_content(*child, *copy);
  }
}

}  // namespace

void ComponentCopiers::set(std::type_index type, Copier copier) {
  copiers()[type] = std::move(copier);
}

const ComponentCopiers::Copier* ComponentCopiers::find(const std::type_info& type) {
  auto it = copiers().find(std::type_index(type));
  return it == copiers().end() ? nullptr : &it->second;
}

void ComponentCopiers::remove(const std::type_info& type) {
  copiers().erase(std::type_index(type));
}

SceneObject* copy_object(const SceneObject& original, std::string name, SceneObject* parent,
                         Placement placement) {
  World* w = World::current();
  if (!w || original.dying()) return nullptr;
  if (parent && parent->dying()) {
    log::error("copy_object: " + name + " cannot be placed under an object being destroyed");
    return nullptr;
  }
  const Transform& t = original.transform();
  SceneObject* root =
      w->create_object(std::move(name), placement == Placement::Local ? parent : nullptr);
  if (!root) return nullptr;
  root->set_active(false);  // hooks wait until the copy is complete
  Ref<SceneObject> keep(root);
  root->set_tag(original.tag());
  if (placement == Placement::Local) {
    root->transform().set_local_position(t.local_position());
    root->transform().set_local_euler_angles(t.local_euler_angles());
    root->transform().set_local_scale(t.local_scale());
  } else {
    root->transform().set_local_position(t.position());
    root->transform().set_local_rotation(t.rotation());
    root->transform().set_local_scale(t.lossy_scale());
  }
  copy_content(original, *root);
  if (!keep.present()) return nullptr;
  if (placement == Placement::World && parent) root->set_parent(parent, true);
  root->set_active(original.active_self());
  return keep.get();
}

SceneObject* instantiate(std::string_view template_name, SceneObject* parent) {
  const TemplateBuilder* b = TemplateRegistry::find(template_name);
  if (!b) {
    log::error("instantiate: no template \"" + std::string(template_name) + "\"");
    return nullptr;
  }
  std::string_view leaf = template_name;
  if (size_t slash = leaf.rfind('/'); slash != std::string_view::npos)
    leaf = leaf.substr(slash + 1);
  TemplateBuilder copy = *b;  // the builder may register others
  return instantiate(copy, leaf, parent);
}

}  // namespace engine
