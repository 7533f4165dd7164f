#pragma once
// Asset templates: game code that builds an object hierarchy and sets its fields, registered
// under a resource name ("UI/Popup/ConfirmPopup") or named by an entry of type "template" of an
// asset bundle (a TemplateAsset whose text is the builder's name). instantiate builds a copy with
// the hooks suspended, parents it, names its root "<name>(Clone)" and then activates it, so the
// creation and enable hooks of the whole copy run before instantiate returns.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

// A copy of the registered template under parent, its root named after the last segment of the
// name plus "(Clone)"; nullptr (logged) for an unknown name.
SceneObject* instantiate(std::string_view template_name, SceneObject* parent);
// The same for a builder in hand, the root named name + "(Clone)".
SceneObject* instantiate(const TemplateBuilder& builder, std::string_view name,
                         SceneObject* parent);

}  // namespace engine
