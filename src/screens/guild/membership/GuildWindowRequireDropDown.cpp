/*
 * Shows the chosen join type and turns a tap on an option into OnChangeDropdownEvent. The
 * component listens to its own event: a toggle only raises it, and HandlerDropDown then changes
 * the label and closes the list, next to whatever the user of the drop-down has attached. Enabling
 * the object resets the choice to IMMEDIATELY, so the real type has to be set with
 * InitializeDropdown after the object is shown.
 */
#include "screens/guild/membership/GuildWindowRequireDropDown.h"

#include <utility>

#include "ui/popups/PopupTemplates.h"

void GuildWindowRequireDropDown::on_enable() {
  // Removing before adding keeps exactly one own subscription, however often the object is
  // enabled.
  OnChangeDropdownEvent.remove(this, &GuildWindowRequireDropDown::HandlerDropDown);
  OnChangeDropdownEvent.add(this, &GuildWindowRequireDropDown::HandlerDropDown);
  InitializeDropdown(AcceptType::IMMEDIATELY);
}

void GuildWindowRequireDropDown::on_disable() {
  OnChangeDropdownEvent.remove(this, &GuildWindowRequireDropDown::HandlerDropDown);
}

void GuildWindowRequireDropDown::InitializeDropdown(AcceptType type) {
  SetDropdownName(type);
  ViewDropdown(false);
  SetDropdown();
}

void GuildWindowRequireDropDown::SetDropdownName(AcceptType type) {
  // Reset before the search, so a type without an entry ends at -1. With the entries made by
  // Build, CERTIFICATION is the second one and gives 1.
  _nArrIndex = -1;
  for (size_t i = 0; i < m_liToggle.size(); ++i) {
    if (m_liToggle[i].type != type) continue;
    _nArrIndex = static_cast<int32_t>(i);
    if (LocalizeString* label = m_MainText.get()) label->SetLocaleKey(m_liToggle[i].keyName);
    return;
  }
}

void GuildWindowRequireDropDown::ViewDropdown(bool isShow) {
  m_bIsShow = isShow;
  if (engine::SceneObject* bg = m_ToggleBackground.get()) bg->set_active(isShow);
  if (engine::SceneObject* list = m_ToggleTemplete.get()) list->set_active(isShow);
  // The arrow is mirrored vertically by its scale: 1 while the list is open, -1 while it is
  // closed.
  if (engine::SceneObject* arrow = m_ToggleArrow.get())
    arrow->transform().set_local_scale({1.0f, isShow ? 1.0f : -1.0f, 1.0f});
  // Only opening makes a sound here, so InitializeDropdown, which closes the list, is silent.
  if (isShow) PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void GuildWindowRequireDropDown::SetDropdown() {
  for (const GuildRequireToggle& entry : m_liToggle) {
    engine::ui::Toggle* toggle = entry.toggle.get();
    if (!toggle) continue;
    // Clears every listener of the toggle, so a repeated InitializeDropdown does not raise the
    // event several times for one tap.
    toggle->on_value_changed.clear();
    // The type is copied into the handler, which therefore does not depend on the entry's place in
    // m_liToggle.
    toggle->on_value_changed.add(
        [self = engine::Ref<GuildWindowRequireDropDown>(this), type = entry.type](bool on) {
          GuildWindowRequireDropDown* d = self.get();
          // The toggle that goes off also reports a change; ignoring it leaves one event for each
          // choice.
          if (!on || !d) return;
          d->OnChangeDropdownEvent.raise(type);
          PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
        });
  }
}

void GuildWindowRequireDropDown::HandlerDropDown(AcceptType type) {
  SetDropdownName(type);
  ViewDropdown(false);
}

GuildWindowRequireDropDown* GuildWindowRequireDropDown::Build(engine::SceneObject& parent,
                                                              const char* name,
                                                              engine::ui::Vec2 pos) {
  using PopupTemplates::Child;
  engine::SceneObject* root = Child(parent, name, pos, {400, 80});
  // Inactive while the parts are made: otherwise on_enable could run before the label and the
  // toggles exist, and SetDropdown would bind nothing.
  root->set_active(false);
  auto* dropdown = root->add_component<GuildWindowRequireDropDown>();
  LocalizeString* label = nullptr;
  engine::ui::Button* open = PopupTemplates::ButtonWithLabel(*root, "Main", {0, 0}, &label);
  open->on_click.add(dropdown, &GuildWindowRequireDropDown::ToggleDropdown);
  dropdown->m_MainText = label;
  engine::SceneObject* arrow = Child(*root, "Arrow", {170, 0}, {30, 30});
  arrow->add_component<engine::ui::Image>()->raycast_target = false;
  dropdown->m_ToggleArrow = arrow;
  engine::SceneObject* bg = Child(*root, "Background", {0, -160}, {400, 260});
  bg->add_component<engine::ui::Image>();
  dropdown->m_ToggleBackground = bg;
  engine::SceneObject* list = Child(*root, "Options", {0, -160}, {400, 260});
  dropdown->m_ToggleTemplete = list;
  const std::pair<ZKShare::Define::GuildAcceptType, const char*> options[] = {
      {ZKShare::Define::GuildAcceptType::IMMEDIATELY, "ui_localize_guild_join_immediately"},
      {ZKShare::Define::GuildAcceptType::CERTIFICATION, "ui_localize_guild_join_certification"},
      {ZKShare::Define::GuildAcceptType::IMMPOSSIBLE, "ui_localize_guild_join_impossible"}};
  // The three options stand at heights 80, 0 and -80.
  float y = 80;
  for (const auto& option : options) {
    const std::string optionName =
        std::string("Option") + std::to_string(static_cast<int32_t>(option.first));
    engine::SceneObject* o = Child(*list, optionName.c_str(), {0, y}, {380, 70});
    o->add_component<engine::ui::Image>();
    PopupTemplates::Label(*o, "Text", {0, 0}, {380, 70})->SetLocaleKey(option.second);
    dropdown->m_liToggle.push_back(
        {option.first, option.second, o->add_component<engine::ui::Toggle>()});
    y -= 80;
  }
  // Activated once all parts are set, so that on_enable finds the full option list to bind.
  root->set_active(true);
  return dropdown;
}
