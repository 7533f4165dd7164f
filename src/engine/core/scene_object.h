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
  bool active_in_hierarchy() const;
  // Activation runs on_create (first time) and on_enable down the subtree, pre-order;
  // deactivation runs on_disable and stops every sequence of every component in the subtree.
  void set_active(bool active);

  Scene* scene() const { return scene_; }
  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  // Reparents (nullptr: a root of its scene). keep_world keeps the world placement.
  void set_parent(SceneObject* parent, bool keep_world = true);
  const std::vector<SceneObject*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const;
  SceneObject* find_child(std::string_view name) const;  // direct child by name
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_first_sibling() { set_sibling_index(0); }
  void set_last_sibling();
  // "a/b/c" below this object, through active and inactive children.
  SceneObject* find(std::string_view path) const;
  std::string path() const;

  bool destroy_pending() const { return destroy_pending_; }

  template <class T, class... Args>
  T* add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // The first component of type T (or derived from it), in the order they were added.
  template <class T>
  T* get_component() const {
    for (const auto& c : components_) {
      if (c->dead_) continue;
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
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  SceneObject(World& world, std::string name);

  template <class T>
  void collect(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (const auto& c : components_) {
      if (c->dead_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const SceneObject* ch : children_) ch->collect<T>(out, include_inactive);
  }
  void attach(std::unique_ptr<Component> c);
  void set_scene_recursive(Scene* scene);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_self_ = true;
  bool destroy_pending_ = false;
  bool dead_ = false;  // destroyed: hooks ran, handles read missing, memory freed soon
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_{*this};
};

}  // namespace engine
