#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::active_in_hierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->active_self_) return false;
  }
  return !dead_;
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active || dead_) return;
  const bool was = active_in_hierarchy();
  active_self_ = active;
  const bool now = active_in_hierarchy();
  if (!was && now) world_->activate_walk(*this);
  if (was && !now) world_->deactivate_walk(*this);
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
  if (parent == parent_ || dead_) return;
  for (const SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      log::error("set_parent: " + name_ + " cannot become a child of its own descendant");
      return;
    }
  }
  const bool was = active_in_hierarchy();
  if (keep_world) transform_.keep_world_under(parent ? &parent->transform_ : nullptr);
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    set_scene_recursive(parent->scene_);
  }
  const bool now = active_in_hierarchy();
  if (!was && now) world_->activate_walk(*this);
  if (was && !now) world_->deactivate_walk(*this);
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

SceneObject* SceneObject::find_child(std::string_view name) const {
  for (SceneObject* c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

int SceneObject::sibling_index() const {
  if (!parent_) {
    const auto roots = world_->root_objects(scene_);
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void SceneObject::set_sibling_index(int index) {
  if (!parent_) return;  // roots keep creation order
  auto& s = parent_->children_;
  std::erase(s, this);
  const int n = static_cast<int>(s.size());
  index = std::clamp(index, 0, n);
  s.insert(s.begin() + index, this);
}

void SceneObject::set_last_sibling() {
  if (parent_) set_sibling_index(parent_->child_count());
}

SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    cur = cur->find_child(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  ref.object_ = this;
  components_.push_back(std::move(c));
  world_->register_component(ref);
  if (!active_in_hierarchy()) return;
  ref.created_ = true;
  world_->call(ref, "on_create", &Component::on_create);
  if (ref.enabled_ && !ref.enable_called_ && !ref.dead_ && active_in_hierarchy()) {
    world_->enable_component(ref);
  }
}

void SceneObject::set_scene_recursive(Scene* scene) {
  scene_ = scene;
  for (SceneObject* c : children_) c->set_scene_recursive(scene);
}

}  // namespace engine
