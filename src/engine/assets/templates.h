#pragma once
// Asset templates: game code that builds an object hierarchy and sets its fields, registered
// under a resource name ("UI/Popup/ConfirmPopup") or named by an entry of type "template" of an
// asset bundle (a TemplateAsset whose text is the builder's name). instantiate builds a copy with
// the hooks suspended, parents it, names its root "<name>(Clone)" and then activates it, so the
// creation and enable hooks of the whole copy run before instantiate returns.
//
// Pools name their copies exactly (instantiate_named) and copy live objects (copy_object): a
// live copy repeats the hierarchy, the active flags and the transforms, and each component
// through the copier registered for its class (ComponentCopiers).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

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

// How components are copied onto a live copy: one copier per class, which adds the new
// component to the copy and copies its fields. Components of a class without copier are left
// out of the copy (logged once per class).
class ComponentCopiers {
 public:
  using Copier = std::function<Component*(const Component& from, SceneObject& to)>;

  // Registers the copier of T: adds a T to the copy, then copies the fields (none without a
  // field copier). Registering T again replaces its copier.
  template <class T>
  static void add(std::function<void(const T& from, T& to)> fields = {}) {
    static_assert(std::is_base_of_v<Component, T>);
    set(typeid(T), [fields = std::move(fields)](const Component& from, SceneObject& to) -> Component* {
      T* made = to.add_component<T>();
      if (made && fields) fields(static_cast<const T&>(from), *made);
      return made;
    });
  }
  static const Copier* find(const std::type_info& type);
  static void remove(const std::type_info& type);

 private:
  static void set(std::type_index type, Copier copier);
};

// A copy of the live object `original` with its children and their components under parent,
// its root named exactly `name`, the other objects keeping their names; every object keeps its
// own active flag. Hooks are suspended until the copy is complete, as for templates. nullptr
// without a world, for a destroyed original or a parent being destroyed.
SceneObject* copy_object(const SceneObject& original, std::string name, SceneObject* parent,
                         Placement placement);

// A copy of the registered template under parent, its root named after the last segment of the
// name plus "(Clone)"; nullptr (logged) for an unknown name.
SceneObject* instantiate(std::string_view template_name, SceneObject* parent);
// The same for a builder in hand, the root named name + "(Clone)".
SceneObject* instantiate(const TemplateBuilder& builder, std::string_view name,
                         SceneObject* parent);

}  // namespace engine
