/*
 * Lists guilds for a player to look at and sends the search and recommendation requests. A reply
 * runs StartSearchWait, which redraws the list from the manager's result and starts the cool-down;
 * the list gets its rows filled through HandleScrollContent and InitEntity. A tap on a row
 * requests the details and opens the information popup. InitPopup has to follow Show, since the
 * event handlers are bound there; OnLeave removes them. OnExit uses m_isNewGuild and the manager's
 * guild state to choose the next screen.
 */
#include "screens/guild/membership/GuildSearchPopup.h"

#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildInfomationPopup.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "screens/lobby/LobbySources.h"
#include "tables/registry/Guild.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

GuildManager& SearchGuild() { return *GuildManager::Instance(); }

// A null list counts as no guilds, so UpdateGuildList then shows the empty notice.
size_t SearchCount() {
  const auto& list = SearchGuild().GetSearchGuildList();
  return list ? list->size() : 0;
}

void BuildGuildSearchEntity(engine::SceneObject& root) {
  using PopupTemplates::Label;
  engine::ui::rect_of(root).size_delta = {900, 160};
  auto* row = root.add_component<GuildSearchEntity>();
  root.add_component<engine::ui::Image>();
  root.add_component<engine::ui::Button>()->on_click.add(row, &GuildSearchEntity::OnClickEntity);
  row->m_guildEmblemSlot = GuildEmblemSlot::Build(root, "Emblem", {-370, 0}, 120);
  row->m_guildLevelSlot = GuildLevelSlot::Build(root, "Level", {-250, 0});
  row->m_guildName = Label(root, "Name", {0, 35}, {300, 50});
  row->m_memberText = Label(root, "Members", {0, -35}, {300, 50});
  row->m_crownText = Label(root, "Crown", {300, 0}, {200, 50});
}

void BuildGuildSearchPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<GuildSearchPopup>(root);
  engine::SceneObject* top = Child(root, "Currency", {0, 900}, {600, 80});
  popup->m_currencyTopWindow = top->add_component<CurrencyTopWindow>();
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  engine::ui::InputField* input = PopupTemplates::InputBox(*frame, "Name", {-280, 640}, {400, 80});
  popup->m_searchNameField = input;
  LocalizeString* label = nullptr;
  struct SearchButton {
    const char* name;
    engine::ui::Vec2 pos;
    const char* key;
    void (GuildSearchPopup::*click)();
  };
  const SearchButton buttons[] = {
      {"Search", {300, 640}, "ui_localize_guild_serch", &GuildSearchPopup::OnClickSearch},
      {"Cancel", {20, 640}, "ui_localize_Cancel", &GuildSearchPopup::OnClickSearchCancel},
      {"Recommend",
       {-300, -680},
       "ui_localize_guild_recommend",
       &GuildSearchPopup::OnClickRandomSearch},
      {"Create",
       {300, -680},
       "ui_localize_guild_singin_create",
       &GuildSearchPopup::OnClickCreateGuild},
      {"Exit", {440, 780}, "ui_localize_Close", &GuildSearchPopup::OnExit},
  };
  for (const SearchButton& b : buttons) {
    engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*frame, b.name, b.pos, &label);
    label->SetLocaleKey(b.key);
    // The member pointer is copied, because the table lives only while the template is being
    // built. The Ref is checked at the tap.
    button->on_click.add([p = engine::Ref<GuildSearchPopup>(popup), click = b.click] {
      if (GuildSearchPopup* w = p.get()) (w->*click)();
    });
    // string_view compares the characters; a plain comparison of the two char pointers would
    // compare addresses.
    if (std::string_view(b.name) == "Search") popup->m_searchButton = button;
    if (std::string_view(b.name) == "Create") popup->m_guildCreateButton = &button->object();
  }
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildSearchEntity>(
      *frame, "Guilds", {0, 0}, {960, 1150}, GuildSearchEntity::kTemplate, 1);
  engine::SceneObject* empty = Child(*frame, "Empty", {0, 0}, {600, 80});
  PopupTemplates::Label(*empty, "Text", {0, 0}, {600, 80})
      ->SetLocaleKey("ui_localize_guild_serch_empty");
  popup->m_searchEmptyObject = empty;
}

}  // namespace

// ---- GuildSearchEntity ----

void GuildSearchEntity::InitEntity(Shared<D::SGuildSummary> sGuild) {
  // Stored before the null check, so a row given no guild also loses the old one and OnClickEntity
  // ignores its tap.
  m_sGuild = std::move(sGuild);
  if (!m_sGuild) return;
  const D::SGuildSummary& g = *m_sGuild;
  if (LocalizeString* crown = m_crownText.get()) crown->SetCustomText(std::to_string(g.point));
  if (GuildEmblemSlot* emblem = m_guildEmblemSlot.get())
    emblem->InitEmblem(g.emblemid, g.frameid, g.level);
  if (GuildLevelSlot* level = m_guildLevelSlot.get()) level->InitSlot(g.level);
  if (LocalizeString* name = m_guildName.get()) name->SetCustomText(RichText::Escape(g.name));
  LocalizeString* members = m_memberText.get();
  const TableData::TableData_Guildlevel* row = TableManager::Guild::GuildLevel::Find(g.level);
  // Members and capacity, for example 12 / 30 when the level's table row allows 30. Without a
  // table row for the level nothing is written.
  if (members && row)
    members->SetCustomText(engine::format("{0} / {1}", g.membercnt, row->GuildMemberCount));
}

void GuildSearchEntity::OnClickEntity() {
  if (!m_sGuild) return;
  // The callback holds its own share of the summary, so the popup shows the tapped guild even if
  // the row has been given another by the time the reply comes.
  SearchGuild().Send_GuildDetail(
      m_sGuild->guildid,
      [summary = m_sGuild](Shared<D::SGuild> guild, GuildManager::MemberList members) {
        auto* info =
            GuiManager::Instance()->Show<GuildInfomationPopup>(GuiManager::ELayerType::Front, true);
        if (info) info->InitPopup(summary, std::move(guild), std::move(members), true, -1);
      });
}

// ---- GuildSearchPopup ----

void GuildSearchPopup::Register() {
  GuildInfomationPopup::Register();
  engine::TemplateRegistry::add(GuildSearchEntity::kTemplate, BuildGuildSearchEntity);
  engine::TemplateRegistry::add("UI/Popup/GuildSearchPopup", BuildGuildSearchPopup);
  GuiManager::RegisterWindow<GuildSearchPopup>().method("InitPopup", &GuildSearchPopup::InitPopup);
  // The popup can be opened through this stored function. InitPopup follows Show, as it binds the
  // events and fills the list.
  LobbySources::OpenGuildSearchPopup = [] {
    if (auto* search =
            GuiManager::Instance()->Show<GuildSearchPopup>(GuiManager::ELayerType::Front, true))
      search->InitPopup();
  };
}

void GuildSearchPopup::InitPopup() {
  m_isNewGuild = false;
  BindEvent();
  // The input handler is already bound here. The silent setter does not call it, so the search
  // button is disabled by hand.
  if (engine::ui::InputField* field = m_searchNameField.get()) field->set_text_without_notify("");
  if (engine::ui::Button* search = m_searchButton.get()) search->interactable = false;
  // A wait left from an earlier showing is stopped before it could raise the flag itself, so the
  // flag is set by hand next.
  m_searchWait.stop();
  m_isReadySearchTime = true;
  UpdateGuildList();
  if (CurrencyTopWindow* currency = m_currencyTopWindow.get()) {
    currency->InitalizeInfo({TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GOLD),
                             TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::STAR),
                             TopCurrencyInfo(D::Wealth::CURRENCY, D::Currency::GUILDCOIN)});
  }
  if (engine::SceneObject* create = m_guildCreateButton.get())
    create->set_active(!SearchGuild().IsHaveGuild());
}

void GuildSearchPopup::BindEvent() {
  // InitPopup may run again while the popup is bound; removing first keeps a handler from being
  // added twice.
  RemoveEvent();
  // OnChangeGuild is a static event and outlives the popup, so RemoveEvent must undo this.
  GuildManager::OnChangeGuild.add(this, &GuildSearchPopup::handleExitPopup);
  if (ScrollContent_GuildSearchEntity* list = m_scrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<GuildSearchPopup>(this)](int32_t index,
                                                                         GuildSearchEntity* row) {
      if (GuildSearchPopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
  if (engine::ui::InputField* field = m_searchNameField.get())
    field->on_value_changed.add(this, &GuildSearchPopup::HandleInputSearch);
}

void GuildSearchPopup::RemoveEvent() {
  GuildManager::OnChangeGuild.remove(this, &GuildSearchPopup::handleExitPopup);
  if (ScrollContent_GuildSearchEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  if (engine::ui::InputField* field = m_searchNameField.get())
    field->on_value_changed.remove(this, &GuildSearchPopup::HandleInputSearch);
}

void GuildSearchPopup::UpdateGuildList() {
  engine::SceneObject* empty = m_searchEmptyObject.get();
  // Hidden first and shown again at the end only for a count of 0; the first row is selected only
  // when there is one.
  if (empty) empty->set_active(false);
  const auto count = static_cast<int32_t>(SearchCount());
  if (ScrollContent_GuildSearchEntity* list = m_scrollContent.get()) {
    list->TryListUpdate(count);
    if (count > 0) list->SelectedItemIndex(0);
  }
  if (count == 0 && empty) empty->set_active(true);
}

void GuildSearchPopup::HandleScrollContent(int32_t index, GuildSearchEntity* row) {
  const auto& list = SearchGuild().GetSearchGuildList();
  // The manager's list can change between the count and this call, so the index is checked against
  // the current size.
  if (!row || !list || index < 0 || static_cast<size_t>(index) >= list->size()) return;
  row->InitEntity((*list)[static_cast<size_t>(index)]);
}

void GuildSearchPopup::HandleInputSearch(const std::string& value) {
  if (engine::ui::Button* search = m_searchButton.get()) search->interactable = !value.empty();
}

void GuildSearchPopup::OnClickSearch() {
  engine::ui::InputField* field = m_searchNameField.get();
  const std::string text = field ? field->text() : std::string();
  PopupTemplates::PlayUiSound(text.empty() ? ButtonSound::Effect_Lock : ButtonSound::Btn_Normal);
  // The flag falls when a reply comes, not at the tap, and rises after the wait. The toast leaves
  // the running wait as it is.
  if (!m_isReadySearchTime) {
    GuiManager::Instance()->ShowToastMessage("toast_guild_serch_fast", 1.0f);
    return;
  }
  SearchGuild().Send_GuildSearch(text, [self = engine::Ref<GuildSearchPopup>(this)] {
    if (GuildSearchPopup* p = self.get()) p->StartSearchWait();
  });
}

void GuildSearchPopup::OnClickRandomSearch() {
  // Unlike the silent setter, set_text notifies HandleInputSearch, which then sets the search
  // button to match the field.
  if (engine::ui::InputField* field = m_searchNameField.get()) field->set_text("");
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (!m_isReadySearchTime) {
    GuiManager::Instance()->ShowToastMessage("toast_guild_serch_fast", 1.0f);
    return;
  }
  // The reply's flag is ignored: the list is redrawn and the wait started for either value.
  SearchGuild().Send_GuildRecommend([self = engine::Ref<GuildSearchPopup>(this)](bool) {
    if (GuildSearchPopup* p = self.get()) p->StartSearchWait();
  });
}

void GuildSearchPopup::StartSearchWait() {
  UpdateGuildList();
  // The slot keeps the running wait, which lets InitPopup stop it.
  m_searchWait.start(*this, WaitSearchTime(SEARCH_WAIT_TIME), "GuildSearchPopup.Wait");
}

engine::Sequence GuildSearchPopup::WaitSearchTime(float seconds) {
  // With a reply at 10.0 s the flag is false until about 11.0 s: a tap at 10.4 s only toasts, one
  // at 11.2 s sends.
  m_isReadySearchTime = false;
  co_await engine::seconds(seconds);
  m_isReadySearchTime = true;
}

void GuildSearchPopup::OnClickSearchCancel() {
  if (engine::ui::InputField* field = m_searchNameField.get()) field->set_text_without_notify("");
  if (engine::ui::Button* search = m_searchButton.get()) search->interactable = false;
}

void GuildSearchPopup::OnClickCreateGuild() {
  GuildHomeScreens::OpenByKey("GuildCreateWithSettingPopup", "InitPopup");
}

void GuildSearchPopup::handleExitPopup(const Shared<D::SGuild>&) {
  // Set before OnExit, which reads it to pick the guild home. A change that leaves the player
  // without a guild just closes the popup.
  if (SearchGuild().IsHaveGuild()) m_isNewGuild = true;
  OnExit();
}

void GuildSearchPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiManager* gui = GuiManager::Instance();
  // Tested before IsHaveGuild, because a guild just gained makes that true as well and would lead
  // to the member screen instead.
  if (m_isNewGuild) {
    if (auto* main = gui->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true))
      main->InitPopup();
  } else if (SearchGuild().IsHaveGuild()) {
    if (auto* manage = gui->Show<GuildManagePopup>(GuiManager::ELayerType::Front, true))
      manage->InitPopup();
  }
  m_isNewGuild = false;
}
