/*
 * Builds, fills and keeps current the popup where a player sees the own guild's data, experience
 * and members and opens the manage menu. InitPopup writes every section from GuildManager and
 * remembers which screen it was opened from. While the popup is open, signals from GuildManager
 * and the settings popup rewrite single sections through the Handle methods. Member rows are not
 * copied: count and rows are read from the manager's list each time. Closing leads back to the
 * house or main screen, provided the player still has a guild.
 */
#include "screens/guild/membership/GuildManagePopup.h"

#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildHousePopup.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"
#include "tables/registry/Guild.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

GuildManager& MembersGuild() { return *GuildManager::Instance(); }

void BuildGuildManagePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<GuildManagePopup>(root);
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {600, 80});
  popup->m_currencyTopWindow = top->add_component<CurrencyTopWindow>();
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1600});
  frame->add_component<engine::ui::Image>();
  engine::SceneObject* info = Child(*frame, "Info", {0, 600}, {960, 360});
  popup->m_guildEmblemSlot = GuildEmblemSlot::Build(*info, "Emblem", {-380, 40}, 140);
  popup->m_guildLevelSlot = GuildLevelSlot::Build(*info, "Level", {-380, -110});
  popup->m_guildIdText = Label(*info, "Id", {0, 140}, {400, 50});
  popup->m_guildNameText = Label(*info, "Name", {0, 80}, {400, 60});
  popup->m_guildCrownText = Label(*info, "Crown", {300, 80}, {200, 50});
  popup->m_guildNotifyText = Label(*info, "Notice", {100, -20}, {600, 100});
  popup->m_guildUserCountText = Label(*info, "UserCount", {300, 140}, {200, 50});
  engine::SceneObject* bar = Child(*info, "Exp", {100, -130}, {600, 40});
  bar->add_component<engine::ui::Image>();
  popup->m_expSlider = bar->add_component<engine::ui::Slider>();
  popup->m_expSliderText = Label(*bar, "Text", {0, 0}, {600, 40});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildMemberEntity>(
      *frame, "Members", {0, -150}, {960, 1100}, GuildMemberEntity::kTemplate, 1);
  // The list's own scroll rect is kept here, so CoScrollTop moves the member list. It can be taken
  // only after the list has been built.
  popup->m_scrollRect = popup->m_scrollContent->scrollRect;
  LocalizeString* label = nullptr;
  engine::ui::Button* manage =
      PopupTemplates::ButtonWithLabel(*frame, "Manage", {380, -740}, &label);
  label->SetLocaleKey("ui_localize_guild_admin");
  manage->on_click.add(popup, &GuildManagePopup::OnClickGuildManage);
  engine::SceneObject* dot = Child(manage->object(), "Reddot", {90, 40}, {30, 30});
  // The dot sits on the manage button, so it must not take pointer input, or taps on that corner
  // would miss the button.
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  popup->m_guildNewRequesterReddot = dot;
  GuildHomeScreens::CloseButton(*frame, *popup, {440, 760});
  popup->m_guildManageWindow = GuildManageWindow::Build(*frame, "ManageWindow", {300, -400});
}

}  // namespace

// The currency, member and manage button templates are registered here too, so that the parts this
// popup is made of can be created.
void GuildManagePopup::Register() {
  CurrencyTopEntity::Register();
  GuildMemberEntity::Register();
  GuildManageButton::Register();
  engine::TemplateRegistry::add("UI/Popup/GuildManagePopup", BuildGuildManagePopup);
  // InitPopup is overloaded; the cast picks the one without parameters for the call by name.
  GuiManager::RegisterWindow<GuildManagePopup>().method(
      "InitPopup", static_cast<void (GuildManagePopup::*)()>(&GuildManagePopup::InitPopup));
}

// ---- Filling ----

void GuildManagePopup::InitPopup(MapType openType) {
  GuildManager& guild = MembersGuild();
  if (CurrencyTopWindow* currency = m_currencyTopWindow.get()) {
    currency->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GOLD),
                             TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR),
                             TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GUILDCOIN)});
  }
  // Kept for OnExit, which chooses the screen to return to by it.
  m_openType = openType;
  // Must be set before SetExp below, which reads the experience from this record. It may be null,
  // and the lines that follow then use fallbacks: id 0, an empty notice, emblem 1 with frame 0.
  m_sGuild = guild.GetPlayerGuild();
  const int32_t level = guild.GetGuildLevel();
  if (LocalizeString* id = m_guildIdText.get())
    id->SetCustomText(engine::format("<b>ID</b> : {0}", m_sGuild ? m_sGuild->guildid : 0));
  if (GuildLevelSlot* slot = m_guildLevelSlot.get()) slot->InitSlot(level);
  // Guild name and notice are free text and are escaped here and in the change handlers alike, so
  // that markup in them is not applied.
  if (LocalizeString* name = m_guildNameText.get())
    name->SetCustomText(RichText::Escape(guild.GetGuildName()));
  if (LocalizeString* crown = m_guildCrownText.get())
    crown->SetCustomText(std::to_string(guild.GetConsumeGuildPoint()));
  if (LocalizeString* notice = m_guildNotifyText.get())
    notice->SetCustomText(RichText::Escape(m_sGuild ? m_sGuild->notice : std::string()));
  SetGuildUserCount();
  if (GuildEmblemSlot* emblem = m_guildEmblemSlot.get())
    emblem->InitEmblem(m_sGuild ? m_sGuild->emblemid : 1, m_sGuild ? m_sGuild->frameid : 0, 1);
  SetReddot();
  SetExp();
  UpdateScrollContent();
  // The scroll is reset last, once the list has its new size, and takes effect a frame later.
  m_scrollTop.start(*this, CoScrollTop(), "GuildManagePopup.ScrollTop");
}

void GuildManagePopup::SetGuildUserCount() {
  LocalizeString* label = m_guildUserCountText.get();
  if (!label) return;
  GuildManager& guild = MembersGuild();
  const TableData::TableData_Guildlevel* row =
      TableManager::Guild::GuildLevel::Find(guild.GetGuildLevel());
  // Without a level row there is no limit to show, so the label keeps its former text and a
  // warning with the level goes to the log.
  if (!row) {
    engine::log::warning("data fault: guild level row " + std::to_string(guild.GetGuildLevel()) +
                         " is missing; the member limit is not shown");
    return;
  }
  label->SetCustomText(
      engine::format("{0} / {1}", guild.GetMemberList()->size(), row->GuildMemberCount));
}

// Text and fill ratio of the experience bar, worked out from the arguments alone. At the highest
// level the bar is full and reads "MAX", whatever the experience is. Below it, 250 of 1000 gives
// "250 / 1000" and a ratio of 0.25.
GuildManagePopup::ExpView GuildManagePopup::ExpOf(int32_t level, int32_t exp, int32_t nextExp) {
  if (level == GuildDefine::GUILD_MAX_LEVEL) return {"MAX", 1.0f};
  // A next-level amount of 0 or less gives an empty bar in place of a division by zero.
  const float ratio = nextExp > 0 ? static_cast<float>(exp) / static_cast<float>(nextExp) : 0.0f;
  return {engine::format("{0} / {1}", exp, nextExp), ratio};
}

void GuildManagePopup::SetExp() {
  GuildManager& guild = MembersGuild();
  const ExpView view =
      ExpOf(guild.GetGuildLevel(), m_sGuild ? m_sGuild->exp : 0, guild.GetNextExp());
  if (LocalizeString* label = m_expSliderText.get()) label->SetCustomText(view.text);
  if (engine::ui::Slider* slider = m_expSlider.get()) slider->set_value(view.ratio);
}

// Also bound to OnRefreshReddot, so it takes no arguments and reads the current flag from the
// manager each time.
void GuildManagePopup::SetReddot() {
  if (engine::SceneObject* dot = m_guildNewRequesterReddot.get())
    dot->set_active(MembersGuild().IsNewRequester);
}

void GuildManagePopup::UpdateScrollContent() {
  ScrollContent_GuildMemberEntity* list = m_scrollContent.get();
  if (!list) return;
  // Only the size is passed; the list then asks for each row by index through HandleScrollContent.
  // Selecting index 0 means that a refresh puts the selection back on the first member.
  list->TryListUpdate(static_cast<int32_t>(MembersGuild().GetMemberList()->size()));
  list->SelectedItemIndex(0);
}

engine::Sequence GuildManagePopup::CoScrollTop() {
  // Lets a frame pass so that the position is set after the frame in which the rows were updated;
  // 1 is the top of the list.
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_scrollRect.get())
    scroll->set_vertical_normalized_position(1.0f);
}

// ---- Events ----

void GuildManagePopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  BindEvent();
}

void GuildManagePopup::BindEvent() {
  // Removing first keeps every handler subscribed once. Without it, binding twice would run each
  // handler twice per signal.
  RemoveEvent();
  GuildManager::OnChangeGuild.add(this, &GuildManagePopup::HandleGuildChange);
  GuildManager::OnRefreshReddot.add(this, &GuildManagePopup::SetReddot);
  OnChangeNotify.add(this, &GuildManagePopup::HandleChangeNotify);
  GuildCreateWithSettingPopup::OnChangeGuildEmblem.add(this, &GuildManagePopup::HandleChangeEmblem);
  GuildCreateWithSettingPopup::OnChangeGuildName.add(this, &GuildManagePopup::HandleChangeName);
  OnChangeMemberData.add(this, &GuildManagePopup::HandleChangeMemberData);
  if (ScrollContent_GuildMemberEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<GuildManagePopup>(this)](int32_t index,
                                                                         GuildMemberEntity* row) {
      if (GuildManagePopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
}

// Has to mirror BindEvent: a signal added there needs its removal here, or the repeated binding
// would pile up subscriptions.
void GuildManagePopup::RemoveEvent() {
  GuildManager::OnChangeGuild.remove(this, &GuildManagePopup::HandleGuildChange);
  GuildManager::OnRefreshReddot.remove(this, &GuildManagePopup::SetReddot);
  OnChangeNotify.remove(this, &GuildManagePopup::HandleChangeNotify);
  GuildCreateWithSettingPopup::OnChangeGuildEmblem.remove(this,
                                                          &GuildManagePopup::HandleChangeEmblem);
  GuildCreateWithSettingPopup::OnChangeGuildName.remove(this, &GuildManagePopup::HandleChangeName);
  OnChangeMemberData.remove(this, &GuildManagePopup::HandleChangeMemberData);
  if (ScrollContent_GuildMemberEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

void GuildManagePopup::HandleGuildChange(const Shared<ZKShare::Define::SGuild>& guild) {
  // Only the loss of the guild matters here. OnExit then finds no guild and opens no other guild
  // screen.
  if (!guild) OnExit();
}

void GuildManagePopup::HandleChangeNotify(std::string notice) {
  if (LocalizeString* label = m_guildNotifyText.get())
    label->SetCustomText(RichText::Escape(notice));
}

void GuildManagePopup::HandleChangeEmblem(int32_t icon, int32_t frame) {
  // Passes the same fixed level 1 as InitPopup, so the emblem is drawn alike before and after a
  // change.
  if (GuildEmblemSlot* emblem = m_guildEmblemSlot.get()) emblem->InitEmblem(icon, frame, 1);
}

void GuildManagePopup::HandleChangeName(std::string name) {
  if (LocalizeString* label = m_guildNameText.get()) label->SetCustomText(RichText::Escape(name));
}

// A member joining or leaving alters both the count text and the number of rows, so the two are
// refreshed together.
void GuildManagePopup::HandleChangeMemberData() {
  SetGuildUserCount();
  UpdateScrollContent();
}

void GuildManagePopup::HandleScrollContent(int32_t index, GuildMemberEntity* row) {
  const GuildManager::MemberList& members = MembersGuild().GetMemberList();
  // The manager's list can shrink between the size update and this call, so the index is checked
  // against its present length.
  if (!row || index < 0 || static_cast<size_t>(index) >= members->size()) return;
  row->InitEntity((*members)[static_cast<size_t>(index)], false);
}

// ---- Menu and closing ----

void GuildManagePopup::OnClickGuildManage() {
  if (GuildManageWindow* window = m_guildManageWindow.get()) window->OpenOwnMenu();
}

void GuildManagePopup::OnExit() {
  // This popup is closed first and the next screen is shown afterwards.
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // A player who has left or lost the guild has no guild screen to go back to, so closing ends
  // here.
  if (!MembersGuild().IsHaveGuild()) return;
  GuiManager* gui = GuiManager::Instance();
  // HOUSE returns to the guild house; every other open type goes to the main guild popup. The
  // shown popup is filled by its own InitPopup, and only if Show returned one.
  if (m_openType == MapType::HOUSE) {
    if (auto* house = gui->Show<GuildHousePopup>(GuiManager::ELayerType::Front, true))
      house->InitPopup();
    return;
  }
  if (auto* main = gui->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true))
    main->InitPopup();
}
