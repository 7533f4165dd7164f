/*
 * Keeps the object tree: parent and child links, the effective active state, scene membership and
 * component attachment. A change of activity or parent first updates the flags of the whole
 * subtree, then hands the object to the world's activate or deactivate walk if its effective state
 * flipped. Child lists may hold null holes, so sibling_slot_ indexes the raw list and equals the
 * sibling index only after compaction.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

// A pending ancestor counts for its whole subtree, so the search climbs to the root.
bool SceneObject::destroy_pending() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (o->destroy_pending_) return true;
  }
  return false;
}

bool SceneObject::dying() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (o->dead_ || o->destroying_) return true;
  }
  return false;
}

void SceneObject::refresh_active() {
  // The parent's flag must already be current, which is why the recursion runs from the top down.
  active_in_hierarchy_ = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  for (const auto& c : components_) c->life_.object_active = active_in_hierarchy();
  for (SceneObject* c : children_) {
    if (c) c->refresh_active();
  }
}

void SceneObject::set_active(bool active) {
  if (active_self_ == active || dead_) return;
  // An object switched on under an inactive parent changes only active_self_: was and now are both
  // false, so no walk runs.
  const bool was = active_in_hierarchy();
  active_self_ = active;
  refresh_active();
  const bool now = active_in_hierarchy();
  if (!was && now) world_->activate_walk(*this);
  if (was && !now) world_->deactivate_walk(*this);
}

void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
  if (parent == parent_ || dead_) return;
  if (parent && parent->dying()) {
    log::error("set_parent: " + name_ + " cannot become a child of " + parent->name_ +
               ", which is being destroyed");
    return;
  }
  // A cycle would make the upward loops over parent_ endless.
  for (const SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      log::error("set_parent: " + name_ + " cannot become a child of its own descendant");
      return;
    }
  }
  const bool was = active_in_hierarchy();
  if (keep_world) transform_.keep_world_under(parent ? &parent->transform_ : nullptr);
  if (parent_) parent_->remove_child(this);
  parent_ = parent;
  if (parent) {
    parent->add_child(this);
    set_scene_recursive(parent->scene_);
  }
  refresh_active();
  const bool now = active_in_hierarchy();
  if (!was && now) world_->activate_walk(*this);
  if (was && !now) world_->deactivate_walk(*this);
}

void SceneObject::add_child(SceneObject* child) {
  child->sibling_slot_ = children_.size();
  children_.push_back(child);
}

void SceneObject::remove_child(SceneObject* child) {
  // Leaving a hole keeps the other children's slots valid without shifting them. Compaction needs
  // more than 16 holes that fill over half the list: 17 holes in 33 entries compact, 17 in 34 do
  // not.
  children_[child->sibling_slot_] = nullptr;
  ++child_holes_;
  if (child_holes_ > 16 && child_holes_ * 2 > children_.size()) compact_children();
}

void SceneObject::compact_children() const {
  if (child_holes_ == 0) return;
  size_t w = 0;
  for (SceneObject* c : children_) {
    if (!c) continue;
    // w never passes the read position, so packing in place loses no child.
    c->sibling_slot_ = w;
    children_[w++] = c;
  }
  children_.resize(w);
  child_holes_ = 0;
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  compact_children();
  return children_[static_cast<size_t>(index)];
}

SceneObject* SceneObject::find_child(std::string_view name) const {
  for (SceneObject* c : children_) {
    if (c && c->name_ == name) return c;
  }
  return nullptr;
}

int SceneObject::sibling_index() const {
  if (!parent_) {
    const auto roots = world_->root_objects(scene_);
    auto it = std::find(roots.begin(), roots.end(), this);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  parent_->compact_children();
  return static_cast<int>(sibling_slot_);
}

void SceneObject::set_sibling_index(int index) {
  if (!parent_) return;  // roots keep creation order
  parent_->compact_children();
  auto& s = parent_->children_;
  s.erase(s.begin() + static_cast<std::ptrdiff_t>(sibling_slot_));
  const int n = static_cast<int>(s.size());
  // n no longer counts this object: among three siblings, index 5 clamps to 2, the last place.
  index = std::clamp(index, 0, n);
  s.insert(s.begin() + index, this);
  for (size_t i = 0; i < s.size(); ++i) s[i]->sibling_slot_ = i;
}

void SceneObject::set_last_sibling() {
  if (parent_) set_sibling_index(parent_->child_count());
}

// An empty path yields this object itself, and one trailing slash changes nothing: "a/" finds the
// same child as "a".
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

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

bool SceneObject::attach(std::unique_ptr<Component> c) {
  if (dying()) {
    log::error("add_component: " + name_ + " is being destroyed and takes no new component");
    return false;
  }
  Component& ref = *c;
  ref.object_ = this;
  ref.life_.object_active = active_in_hierarchy();
  components_.push_back(std::move(c));
  world_->register_component(ref);
  // On an inactive object the component is registered, but on_create is not called here.
  if (!active_in_hierarchy()) return true;
  ref.life_.created = true;
  world_->call(ref, "on_create", &Component::on_create);
  // on_create can itself change the component's or the object's state, so these conditions are
  // tested after it returns.
  if (ref.life_.enabled && !ref.enable_called_ && !ref.life_.dead && active_in_hierarchy()) {
    world_->enable_component(ref);
  }
  return true;
}

void SceneObject::set_scene_recursive(Scene* scene) {
  scene_ = scene;
  for (SceneObject* c : children_) {
    if (c) c->set_scene_recursive(scene);
  }
}

}  // namespace engine
