#include "screens/battle/hud/BattleHudTemplates.h"

#include "engine/assets/templates.h"
#include "screens/battle/hud/PausePopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace BattleHudTemplates {

namespace {

using PopupTemplates::Child;
using PopupTemplates::Stretched;

// A dimmed background and a centred frame; the frame.
template <class W>
engine::SceneObject* PopupFrame(engine::SceneObject& root, W* window, engine::ui::Vec2 size) {
  engine::ui::rect_of(root).stretch();
  engine::SceneObject* bg = Stretched(root, "Background");
  bg->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.6f};
  window->m_background = bg;
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, size);
  frame->add_component<engine::ui::Image>();
  return frame;
}

template <class W>
engine::SceneObject* Button(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos, const char* textKey,
                            W* window, void (W::*onClick)()) {
  LocalizeString* label = nullptr;
  engine::ui::Button* button = PopupTemplates::ButtonWithLabel(parent, name, pos, &label);
  label->SetLocaleKey(textKey);
  button->on_click.add(window, onClick);
  return &button->object();
}

void BuildPausePopup(engine::SceneObject& root) {
  auto* popup = root.add_component<PausePopup>();
  engine::SceneObject* frame = PopupFrame(root, popup, {700, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {600, 90})->SetLocaleKey("ui_battle_pause");
  Button(*frame, "Play", {0, 160}, "ui_battle_resume", popup, &PausePopup::OnClickPlay);
  popup->m_RetryButton = Button(*frame, "Retry", {0, 20}, "ui_battle_retry", popup, &PausePopup::OnClickRetry);
  popup->m_ExitButton = Button(*frame, "Exit", {0, -120}, "ui_battle_exit", popup, &PausePopup::OnClickExit);
  popup->m_GuildBattleOptionButton = Button(*frame, "GuildBattleOption", {0, -260}, "ui_battle_option", popup,
                                            &PausePopup::OnClickGuildBattleOption);
}

engine::ui::Toggle* Toggle(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos, const char* textKey) {
  engine::SceneObject* o = Child(parent, name, pos, {560, 100});
  o->add_component<engine::ui::Image>();
  PopupTemplates::Label(*o, "Text", {-60, 0}, {420, 90})->SetLocaleKey(textKey);
  Child(*o, "Check", {220, 0}, {80, 80})->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<engine::ui::Toggle>();
}

void BuildOptionGuildWarPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<OptionGuildWarPopup>();
  engine::SceneObject* frame = PopupFrame(root, popup, {700, 800});
  PopupTemplates::Label(*frame, "Title", {0, 320}, {600, 90})->SetLocaleKey("ui_option_guildbattle");
  popup->m_goToggleHPMP = Toggle(*frame, "ToggleHPMP", {0, 160}, "ui_option_guildbattle_hp_view");
  popup->m_goToggleHPMP->on_value_changed.add(popup, &OptionGuildWarPopup::OnClickToggleHPMP);
  popup->m_goToggleBuff = Toggle(*frame, "ToggleBuff", {0, 30}, "ui_option_guildbattle_buff_view");
  popup->m_goToggleBuff->on_value_changed.add(popup, &OptionGuildWarPopup::OnClickToggleBuff);
  popup->m_goToggleDamage = Toggle(*frame, "ToggleDamage", {0, -100}, "ui_option_guildbattle_damage_view");
  popup->m_goToggleDamage->on_value_changed.add(popup, &OptionGuildWarPopup::OnClickToggleDamage);
  Button(*frame, "Accept", {140, -290}, "ui_accept", popup, &OptionGuildWarPopup::OnClickAccept);
  Button(*frame, "Close", {-140, -290}, "ui_close", popup, &OptionGuildWarPopup::OnExit);
}

}  // namespace

void Register() {
  engine::TemplateRegistry::add("UI/Popup/PausePopup", BuildPausePopup);
  engine::TemplateRegistry::add("UI/Popup/OptionGuildWarPopup", BuildOptionGuildWarPopup);
  GuiManager::RegisterWindow<PausePopup>();
  GuiManager::RegisterWindow<OptionGuildWarPopup>();
}

}  // namespace BattleHudTemplates
