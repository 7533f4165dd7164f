/*
 * Helpers that tolerate unset references or a closing application, so the ability screen and its
 * pickers can call them without a test of their own at each call. They hold no state and pass the
 * work on to PopupTemplates and GuiManager.
 */
#pragma once
// The small builders and setters the ability screen's templates and its pickers share.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace AbilityScreenParts {

inline void SetShown(engine::SceneObject* o, bool shown) {
  if (o) o->set_active(shown);
}
// Switches the whole scene object that owns the component, so its siblings on that object and its
// children go with it.
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (c) c->object().set_active(shown);
}

// Dereferences the instance without a test, so code that may run during shutdown checks IsQuitting
// first.
inline GuiManager& Gui() { return *GuiManager::Instance(); }

inline void Toast(const std::string& key, float seconds) {
  if (!GuiManager::IsQuitting()) Gui().ShowToastMessage(key, seconds);
}

inline AtlasImage* Picture(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size) {
  return PopupTemplates::Child(parent, name, pos, size)->add_component<AtlasImage>();
}

// A button calling onClick; its label goes to `labelOut` when asked.
inline engine::ui::Button* Button(engine::SceneObject& parent, const char* name,
                                  engine::ui::Vec2 pos, std::function<void()> onClick,
                                  LocalizeString** labelOut = nullptr) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  if (labelOut) *labelOut = label;
  button->on_click.add(std::move(onClick));
  return button;
}

}  // namespace AbilityScreenParts
