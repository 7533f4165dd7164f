#pragma once
// The templates of the common popups, and the small builders window templates share.

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "ui/widgets/LocalizeString.h"

namespace PopupTemplates {

// Registers the templates "UI/Popup/ConfirmPopup", "UI/Popup/ToastMessagePopup" and
// "UI/Popup/LoadingPopup" and their window classes.
void RegisterCommonPopups();

engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                           engine::ui::Vec2 size);
engine::SceneObject* Stretched(engine::SceneObject& parent, const char* name);
LocalizeString* Label(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                      engine::ui::Vec2 size);
engine::ui::Button* ButtonWithLabel(engine::SceneObject& parent, const char* name,
                                    engine::ui::Vec2 pos, LocalizeString** label);

}  // namespace PopupTemplates
