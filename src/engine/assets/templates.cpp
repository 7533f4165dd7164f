#include "engine/assets/templates.h"

#include <map>
#include <set>

#include "engine/assets/templates_clear.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/type_name.h"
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

std::vector<std::string> TemplateRegistry::names() {
  std::vector<std::string> out;
  out.reserve(builders().size());
  for (const auto& [name, builder] : builders()) out.push_back(name);
  return out;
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

// One object of the copied hierarchy and its copy.
struct CopiedObject {
  const SceneObject* from;
  SceneObject* to;
};

// Repeats the children of `from` below `to`, each with its local placement, tag and active flag,
// and lists every pair in pre-order.
void copy_children(const SceneObject& from, SceneObject& to, std::vector<CopiedObject>& out) {
  for (const SceneObject* child : from.children()) {
    if (!child || child->dying()) continue;
    SceneObject* copy = to.world().create_object(child->name(), &to);
    if (!copy) continue;
    copy->set_tag(child->tag());
    copy->set_active(child->active_self());
    copy->transform().set_local_position(child->transform().local_position());
    copy->transform().set_local_euler_angles(child->transform().local_euler_angles());
    copy->transform().set_local_scale(child->transform().local_scale());
    out.push_back({child, copy});
    copy_children(*child, *copy, out);
  }
}

// A class without copier, once per class: an error for the platform layer's own, whose look the
// copy then lacks; a game class is left out by design.
void report_uncopied(const std::type_info& type) {
  static std::set<std::type_index> reported;
  if (!reported.insert(type).second) return;
  const std::string name = demangled_type_name(type);
  if (name.starts_with("engine.")) {
    log::error("copy_object: no copier for " + name + "; the copy goes without it");
  } else {
    log::info("copy_object: no copier for " + name + ", a game class: the copy goes without it");
  }
}

}  // namespace

SceneObject* CopyMap::object(const SceneObject* original) const {
  auto it = objects_.find(original);
  return it == objects_.end() ? const_cast<SceneObject*>(original) : it->second;
}

Component* CopyMap::component(const Component* original) const {
  if (auto it = components_.find(original); it != components_.end()) return it->second;
  if (objects_.contains(&original->object())) return nullptr;  // inside, left out of the copy
  return const_cast<Component*>(original);
}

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

  // The objects first, then every component, then their fields: a copier finds each reference's
  // counterpart in the map, wherever it lies in the hierarchy.
  std::vector<CopiedObject> objects{{&original, root}};
  copy_children(original, *root, objects);
  CopyMap map;
  for (const CopiedObject& o : objects) map.objects_.emplace(o.from, o.to);
  struct CopiedComponent {
    const Component* from;
    Ref<Component> to;
    const ComponentCopiers::Copier* copier;
  };
  std::vector<CopiedComponent> components;
  for (const CopiedObject& o : objects) {
    for (const auto& owned : o.from->components()) {
      const Component* c = owned.get();
      if (!Ref<Component>(c).present() || c->destroy_pending()) continue;
      const std::type_info& type = typeid(*c);
      const ComponentCopiers::Copier* copier = ComponentCopiers::find(type);
      if (!copier) {
        report_uncopied(type);
        continue;
      }
      Component* made = copier->make(*o.to);
      if (!made) continue;
      map.components_.emplace(c, made);
      components.push_back({c, made, copier});
    }
  }
  for (const CopiedComponent& c : components) {
    Component* made = c.to.get();
    if (!made) continue;
    if (c.copier->fields) c.copier->fields(*c.from, *made, map);
    made->set_enabled(c.from->enabled());
  }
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
