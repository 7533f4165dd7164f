#include "ui/widgets/CustomButton.h"

#include "engine/core/math.h"
#include "ui/popups/PopupTemplates.h"

void CustomButton::ClearEvent() {
  for (const engine::Connection& c : m_AddedHandlers) m_ButtonAction.remove(c);
  m_AddedHandlers.clear();
}

void CustomButton::ResetEvent() {
  m_ButtonAction.clear();
  m_AddedHandlers.clear();
}

std::function<void()> CustomButton::GetButtonAction() {
  return [button = engine::Ref<CustomButton>(this)] {
    if (CustomButton* b = button.get()) b->m_ButtonAction.raise();
  };
}

void CustomButton::ApplyScale(float s) {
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
