#pragma once
// A node of the scene graph: a name, an active flag, a parent with children in sibling order, a
// transform and components. The world owns every object; an object owns its components. Raw
// pointers stay valid until the end of the frame in which the object is destroyed; keep a Ref
// for anything longer.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  bool active_self() const { return active_self_; }
  // Kept up to date by activation, deactivation and reparenting, so reading it costs nothing.
  bool active_in_hierarchy() const { return active_in_hierarchy_ && !dead_; }
  // Activation runs on_create (first time) and on_enable down the subtree, pre-order;
  // deactivation runs on_disable and stops every sequence of every component in the subtree.
  void set_active(bool active);

  Scene* scene() const { return scene_; }
  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  // Reparents (nullptr: a root of its scene). keep_world keeps the world placement. A parent that
  // is destroyed or being destroyed is refused (logged): the child would die with it unseen.
  void set_parent(SceneObject* parent, bool keep_world = true);
  // The children in sibling order.
  const std::vector<SceneObject*>& children() const {
    compact_children();
    return children_;
  }
  int child_count() const { return static_cast<int>(children_.size() - child_holes_); }
  SceneObject* child(int index) const;
  SceneObject* find_child(std::string_view name) const;  // direct child by name
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_first_sibling() { set_sibling_index(0); }
  void set_last_sibling();
  // "a/b/c" below this object, through active and inactive children.
  SceneObject* find(std::string_view path) const;
  std::string path() const;

  // A deferred destroy of this object or of an ancestor waits for the destroy pass.
  bool destroy_pending() const;
  // Destroyed, or this object or an ancestor is being destroyed now: it takes no new children
  // or components.
  bool dying() const;

  // The new component, its on_create and on_enable run if the object is active; nullptr (logged)
  // on an object that is dying.
  template <class T, class... Args>
  T* add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    return attach(std::move(c)) ? raw : nullptr;
  }
  // The first component of type T (or derived from it), in the order they were added.
  template <class T>
  T* get_component() const {
    for (const auto& c : components_) {
      if (c->life_.dead) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* get_or_add_component() {
    if (T* t = get_component<T>()) return t;
    return add_component<T>();
  }
  template <class T>
  T* component_in_parent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (T* t = o->get_component<T>()) return t;
    }
    return nullptr;
  }
  // Pre-order over this object and its descendants.
  template <class T>
  std::vector<T*> components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect<T>(out, include_inactive);
    return out;
  }
  // The same, appended to a list the caller keeps for its room.
  template <class T>
  void components_in_children(std::vector<T*>& out, bool include_inactive) const {
    collect<T>(out, include_inactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  SceneObject(World& world, std::string name);

  template <class T>
  void collect(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (const auto& c : components_) {
      if (c->life_.dead) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const SceneObject* ch : children_) {
      if (ch) ch->collect<T>(out, include_inactive);
    }
  }
  bool attach(std::unique_ptr<Component> c);
  void set_scene_recursive(Scene* scene);
  // Recomputes active_in_hierarchy_ down the subtree.
  void refresh_active();
  // Children are removed in constant time: the slot becomes a hole, closed up when the list is
  // next read in order or when holes outnumber children.
  void add_child(SceneObject* child);
  void remove_child(SceneObject* child);
  void compact_children() const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroy_pending_ = false;
  bool destroying_ = false;  // its destroy hooks are running
  bool dead_ = false;        // destroyed: hooks ran, handles read missing, memory freed soon
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  size_t index_ = 0;                            // in the world's object list
  size_t sibling_slot_ = 0;                     // in the parent's children_, holes included
  mutable std::vector<SceneObject*> children_;  // sibling order; nullptr for a removed child
  mutable size_t child_holes_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
};

}  // namespace engine
