#pragma once
// Asset templates: game code that builds an object hierarchy and sets its fields, registered
// under a resource name ("UI/Popup/ConfirmPopup") or named by an entry of type "template" of an
// asset bundle (a TemplateAsset whose text is the builder's name). instantiate builds a copy with
// the hooks suspended, parents it, names its root "<name>(Clone)" and then activates it, so the
// creation and enable hooks of the whole copy run before instantiate returns.
//
// Pools build their objects from the template, named exactly (instantiate_named). A live object's
// look is copied by copy_object: the hierarchy, the active flags, the transforms and each
// component through the copier registered for its class (ComponentCopiers). Every component class
// of the platform layer that makes up a look registers its copier by a static initializer in its
// own source file; a class whose members are all inline declares its destructor there, so that a
// program which makes one also links its copier.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/scene_object.h"

namespace engine {

// Builds the content of a template below its root (which is inactive while it runs).
using TemplateBuilder = std::function<void(SceneObject& root)>;

class TemplateRegistry {
 public:
  // Registers (or replaces) the builder under the name.
  static void add(std::string name, TemplateBuilder builder);
  static void remove(std::string_view name);
  static bool has(std::string_view name) { return find(name) != nullptr; }
  static const TemplateBuilder* find(std::string_view name);
  // The registered names, in order.
  static std::vector<std::string> names();
};

// A bundle entry naming a registered builder.
class TemplateAsset final : public Asset {
 public:
  static constexpr std::string_view kKind = "template";
  static bool accepts_extension(std::string_view ext) { return ext == "template"; }
  static std::unique_ptr<TemplateAsset> from_bytes(std::string name, std::string bytes);

  TemplateAsset(std::string name, std::string builder)
      : Asset(std::move(name)), builder_(std::move(builder)) {}
  const std::string& builder() const { return builder_; }

 private:
  std::string builder_;
};

// Where a copy is placed under its parent: World keeps the world position, rotation and scale the
// copy had before it was parented (a template's own placement, or the world placement of the
// object copied); Local keeps the local values (a template's, or the copied object's) relative
// to the new parent.
enum class Placement { World, Local };

// A copy of the builder's template under parent, its root named exactly `name`, with the hooks
// suspended until it is complete (as instantiate). nullptr without a world or when the builder
// destroyed its own root.
SceneObject* instantiate_named(const TemplateBuilder& builder, std::string name,
                               SceneObject* parent, Placement placement);

// The objects and components of a hierarchy being copied, each with its copy: copiers carry a
// reference over to the copy through it, so that a reference into the copied hierarchy names the
// copy's counterpart (a copied scroll view scrolls its copied content).
class CopyMap {
 public:
  // The copy of an object of the copied hierarchy; an object outside it is itself.
  SceneObject* object(const SceneObject* original) const;
  // The copy of a component of the copied hierarchy, nullptr when the copy went without it; a
  // component outside the hierarchy is itself.
  Component* component(const Component* original) const;
  // A reference carried over: into the copied hierarchy, to the counterpart in the copy (none
  // when the copy went without it); outside it, unchanged; a missing target gives none.
  template <class T>
  Ref<T> operator()(const Ref<T>& ref) const {
    const T* target = ref.get();
    if (!target) return {};
    if constexpr (std::is_base_of_v<SceneObject, T>) {
      return Ref<T>(object(target));
    } else {
      return Ref<T>(dynamic_cast<T*>(component(target)));
    }
  }
  template <class T>
  std::vector<Ref<T>> operator()(const std::vector<Ref<T>>& refs) const {
    std::vector<Ref<T>> out;
    out.reserve(refs.size());
    for (const Ref<T>& r : refs) out.push_back((*this)(r));
    return out;
  }

 private:
  friend SceneObject* copy_object(const SceneObject& original, std::string name,
                                  SceneObject* parent, Placement placement);
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

// How components are copied onto a live copy: one copier per class, which adds the new
// component to the copy and copies its fields. A class of the platform layer without copier is an
// error, logged once per class, and the copy goes without it; a game class without one is left out
// of a copy by design (a behaviour, where only the look is copied), noted once at info level.
class ComponentCopiers {
 public:
  struct Copier {
    std::function<Component*(SceneObject& to)> make;
    // Runs once every component of the copy exists; none copies nothing.
    std::function<void(const Component& from, Component& to, const CopyMap& map)> fields;
  };

  // Registers the copier of T: adds a T to the copy, then copies the fields with `fields`, called
  // as fields(from, to), or fields(from, to, map) by a component that refers to objects or
  // components; none copies no field. Registering T again replaces its copier. Answers true, so
  // that a static initializer next to the class registers it:
  //   const bool kImageCopier = ComponentCopiers::add<Image>(...);
  template <class T, class F = std::nullptr_t>
  static bool add(F fields = nullptr) {
    static_assert(std::is_base_of_v<Component, T>);
    Copier copier;
    copier.make = [](SceneObject& to) -> Component* { return to.add_component<T>(); };
    if constexpr (std::is_invocable_v<const F&, const T&, T&, const CopyMap&>) {
      copier.fields = [f = std::move(fields)](const Component& from, Component& to,
                                              const CopyMap& map) {
        f(static_cast<const T&>(from), static_cast<T&>(to), map);
      };
    } else if constexpr (std::is_invocable_v<const F&, const T&, T&>) {
      copier.fields = [f = std::move(fields)](const Component& from, Component& to,
                                              const CopyMap&) {
        f(static_cast<const T&>(from), static_cast<T&>(to));
      };
    } else {
      static_assert(std::is_same_v<F, std::nullptr_t>,
                    "a copier's fields take (from, to) or (from, to, map)");
    }
    set(typeid(T), std::move(copier));
    return true;
  }
  static const Copier* find(const std::type_info& type);
  static void remove(const std::type_info& type);

 private:
  static void set(std::type_index type, Copier copier);
};

// A copy of the look of the live object `original`: its children and their components under
// parent, its root named exactly `name`, the other objects keeping their names; every object keeps
// its own active flag and every copied component its enabled flag. Components are made first and
// their fields copied next, so that references between them point into the copy (CopyMap). Hooks
// are suspended until the copy is complete, as for templates. nullptr without a world, for a
// destroyed original or a parent being destroyed.
SceneObject* copy_object(const SceneObject& original, std::string name, SceneObject* parent,
                         Placement placement);

// A copy of the registered template under parent, its root named after the last segment of the
// name plus "(Clone)"; nullptr (logged) for an unknown name.
SceneObject* instantiate(std::string_view template_name, SceneObject* parent);
// The same for a builder in hand, the root named name + "(Clone)".
SceneObject* instantiate(const TemplateBuilder& builder, std::string_view name,
                         SceneObject* parent);

}  // namespace engine
