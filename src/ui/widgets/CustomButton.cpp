/*
 * Turns pointer events into a scale on the listed objects, a sound and one raised signal. Handlers
 * added through AddEvent also leave a connection in m_AddedHandlers, which is what lets ClearEvent
 * take those out and leave the rest. Press and release both go through ApplyScale, while a click
 * only raises the signal.
 */
#include "ui/widgets/CustomButton.h"

#include "engine/assets/templates.h"
#include "engine/core/math.h"
#include "ui/popups/PopupTemplates.h"

void CustomButton::ClearEvent() {
  for (const engine::Connection& c : m_AddedHandlers) m_ButtonAction.remove(c);
  m_AddedHandlers.clear();
}

// Both lists are emptied together, so a later ClearEvent holds no connection to a handler that is
// already gone.
void CustomButton::ResetEvent() {
  m_ButtonAction.clear();
  m_AddedHandlers.clear();
}

std::function<void()> CustomButton::GetButtonAction() {
  // The callback holds a Ref and resolves it on each call, so it does nothing once the button is
  // gone.
  return [button = engine::Ref<CustomButton>(this)] {
    if (CustomButton* b = button.get()) b->m_ButtonAction.raise();
  };
}

void CustomButton::ApplyScale(float s) {
  // The scale is absolute: it replaces the objects' local scale, so repeated presses don't add up.
  const engine::Vec3 scale{m_Mirror ? -s : s, s, s};
  for (const auto& o : m_ButtonObjectList)
    if (engine::SceneObject* obj = o.get()) obj->transform().set_local_scale(scale);
}

void CustomButton::on_pointer_down(engine::ui::Vec2) {
  if (!m_bIsEnabled) return;
  engine::ui::set_selected_object(&object());
  if (m_DownButtonSound != ButtonSound::None) PopupTemplates::PlayUiSound(m_DownButtonSound);
  ApplyScale(m_Scale.x);
}

void CustomButton::on_pointer_up(engine::ui::Vec2) {
  if (!m_bIsEnabled) return;
  if (m_UpButtonSound != ButtonSound::None) PopupTemplates::PlayUiSound(m_UpButtonSound);
  ApplyScale(m_Scale.y);
}

void CustomButton::on_pointer_click(engine::ui::Vec2) {
  if (m_bIsEnabled) m_ButtonAction.raise();
}

namespace {

// A copied button keeps its settings and scales the copied objects of its list, never the
// source's; its handlers stay with the source.
const bool kCustomButtonCopier = engine::ComponentCopiers::add<CustomButton>(
    [](const CustomButton& from, CustomButton& to, const engine::CopyMap& map) {
      to.m_Mirror = from.m_Mirror;
      to.m_DownButtonSound = from.m_DownButtonSound;
      to.m_UpButtonSound = from.m_UpButtonSound;
      to.m_Scale = from.m_Scale;
      to.m_ButtonObjectList = map(from.m_ButtonObjectList);
      to.m_bIsEnabled = from.m_bIsEnabled;
    });

}  // namespace
