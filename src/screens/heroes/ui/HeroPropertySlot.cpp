/*
 * A tap on a button raises the shared signal with its faction, and a subscribed row that is not
 * fixed answers by moving the selection effect and remembering the faction. Rows set themselves up
 * along the same path: they reset their buttons and then call OnClick on the wanted one, so
 * listeners hear the initial faction like a tap. The row must therefore be subscribed before that
 * call, which ResetButtons sees to.
 */
#include "screens/heroes/ui/HeroPropertySlot.h"

#include "ui/helpers/Utils_Atlas.h"

void HeroPropertySlot::SetIcon() {
  if (AtlasImage* icon = m_Icon.get()) {
    Utils::SetPropertySprite(icon, m_nPropertyType);
    icon->SetNativeSize();
  }
}

void HeroPropertySlot::SelectProperty(bool select) {
  if (engine::SceneObject* effect = m_ParticleEffect.get()) {
    // Shown again, the effect restarts from its beginning.
    effect->set_active(false);
    effect->set_active(select);
  }
}

void HeroPropertySlot::SetColorObject(engine::Color color) {
  if (m_Icon) m_Icon->SetColor(color);
  if (m_Frame) m_Frame->SetColor(color);
}

void HeroPropertySlot::OnClick() {
  if (m_disableButton) return;
  OnChangeCallBackProperty.raise(m_nPropertyType);
}

void HeroPropertySlotWindow::Subscribe() {
  // Removing first keeps a single subscription however often the row is set up.
  OnChangeCallBackProperty().remove(this, &HeroPropertySlotWindow::CallbackClickProperty);
  OnChangeCallBackProperty().add(this, &HeroPropertySlotWindow::CallbackClickProperty);
}

HeroPropertySlot* HeroPropertySlotWindow::Button(int32_t type) const {
  if (type < 0 || static_cast<size_t>(type) >= m_liHeroPropertySlot.size()) return nullptr;
  return m_liHeroPropertySlot[static_cast<size_t>(type)].get();
}

void HeroPropertySlotWindow::ResetButtons(bool disabled, engine::Color color) {
  Subscribe();
  for (size_t i = 0; i < m_liHeroPropertySlot.size(); ++i) {
    HeroPropertySlot* button = m_liHeroPropertySlot[i].get();
    if (!button) continue;
    button->object().set_active(true);
    button->InitProperty(static_cast<int32_t>(i));
    button->SetDisablebutton(disabled);
    button->SetColorObject(color);
    if (disabled) button->SelectProperty(false);
  }
}

void HeroPropertySlotWindow::InitalizeProperty() {
  // Cleared before the click, since CallbackClickProperty ignores a fixed row.
  m_fixedProperty = false;
  ResetButtons(false, engine::Color{1, 1, 1, 1});
  if (HeroPropertySlot* current = Button(m_nCurProperty)) current->OnClick();
}

void HeroPropertySlotWindow::InitalizeFixedProperty(int32_t type) {
  m_nCurProperty = type;
  m_fixedProperty = true;
  ResetButtons(true, engine::Color{0.5f, 0.5f, 0.5f, 1});
  if (HeroPropertySlot* fixed = Button(type)) {
    // ResetButtons has just disabled it, and OnClick does nothing on a disabled button.
    fixed->SetDisablebutton(false);
    fixed->SetColorObject(engine::Color{1, 1, 1, 1});
    fixed->OnClick();
  }
  // The row's own callback returns early when fixed, so the effect is switched here.
  ChangeActiveProperty(type);
}

void HeroPropertySlotWindow::ChangeActiveProperty(int32_t type) {
  // Off before on, so choosing the current faction again still ends with its effect shown. Callers
  // change m_nCurProperty only afterwards, or the old effect would stay on.
  if (HeroPropertySlot* current = Button(m_nCurProperty)) current->SelectProperty(false);
  if (HeroPropertySlot* chosen = Button(type)) chosen->SelectProperty(true);
}

void HeroPropertySlotWindow::Refresh() {
  if (m_fixedProperty)
    InitalizeFixedProperty(m_nCurProperty);
  else
    InitalizeProperty();
}

void HeroPropertySlotWindow::Release() {
  ChangeActiveProperty(0);
  m_nCurProperty = 0;
  m_fixedProperty = false;
  OnChangeCallBackProperty().remove(this, &HeroPropertySlotWindow::CallbackClickProperty);
}

// Finds the button by its stored faction, so it needs initialized buttons; the next ResetButtons
// shows it again.
void HeroPropertySlotWindow::HideProperty(PropertyType type) {
  for (auto& button : m_liHeroPropertySlot) {
    if (button && button->GetPropertyType() == type) {
      button->object().set_active(false);
      return;
    }
  }
}

void HeroPropertySlotWindow::SelectClickProperty(PropertyType type) {
  if (HeroPropertySlot* button = Button(static_cast<int32_t>(type))) button->OnClick();
}

void HeroPropertySlotWindow::CallbackClickProperty(int32_t type) {
  if (m_fixedProperty) return;
  ChangeActiveProperty(type);
  m_nCurProperty = type;
}
