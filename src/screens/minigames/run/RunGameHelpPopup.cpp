/*
 * Builds a small panel with the help text and a close button, and registers it as a window. The
 * popup keeps the panel's rectangle, which GetBackgroundImageRect hands to callers that need the
 * panel's extent.
 */
#include "screens/minigames/run/RunGameHelpPopup.h"

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void BuildRunGameHelpPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<RunGameHelpPopup>();
  // The panel hangs directly under the root, without a dimmed frame.
  engine::SceneObject* panel = PopupTemplates::Child(root, "Panel", {0, 0}, {600, 400});
  panel->add_component<engine::ui::Image>();
  popup->m_BackgroundImageTrans = &engine::ui::rect_of(*panel);
  PopupTemplates::Label(*panel, "Text", {0, 0}, {560, 360})->SetLocaleKey("ui_localize_run_help");
  PopupTemplates::ButtonWithLabel(*panel, "Close", {260, 160}, popup, &RunGameHelpPopup::OnExit);
}

}  // namespace

void RunGameHelpPopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/RunGameHelpPopup", BuildRunGameHelpPopup);
  GuiManager::RegisterWindow<RunGameHelpPopup>();
}
