/*
 * Builds, fills and runs the popup that presents one guild with its member list and a join button.
 * The builder creates the controls once and stores them in the popup's fields; a later InitPopup
 * call writes a guild's data into them, and controls that are gone are skipped. The short
 * InitPopup overload takes the player's own guild from GuildManager and passes it on to the full
 * one. That one keeps the guild, summary and member list, which the row handler, the join test and
 * the request click read afterwards. The list must be sorted and the row handler bound before the
 * scroll list is told its size.
 */
#include "screens/guild/membership/GuildInfomationPopup.h"

#include <algorithm>
#include <utility>

#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "model/CLanguageType.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

GuildManager& InfoGuild() { return *GuildManager::Instance(); }

// "<b>{0}</b> : {1}" of a localized title and a value.
std::string InfoTitled(const char* titleKey, const std::string& value) {
  // The value goes in as given, markup included, so text written by players has to be escaped by
  // the caller, as InitPopup does for the language.
  return engine::format("<b>{0}</b> : {1}", Localize::TextOrKey(titleKey), value);
}

// Gives null for a value outside the three accept types, and InitPopup then leaves the condition
// line untouched.
const char* AcceptTypeKey(int32_t acceptType) {
  switch (static_cast<D::GuildAcceptType>(acceptType)) {
    case D::GuildAcceptType::IMMEDIATELY:
      return "ui_localize_guild_signin_no";
    case D::GuildAcceptType::CERTIFICATION:
      return "ui_localize_guild_signin_approval_join";
    case D::GuildAcceptType::IMMPOSSIBLE:
      return "ui_localize_guild_signin_wrong";
  }
  return nullptr;
}

void BuildGuildInfomationPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  // The window component comes first because the rest of the builder stores its controls in it and
  // binds the join click to it.
  auto* popup = PopupTemplates::DimmedWindow<GuildInfomationPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_guildEmblemSlot = GuildEmblemSlot::Build(*frame, "Emblem", {-380, 600}, 140);
  popup->m_guildLevelSlot = GuildLevelSlot::Build(*frame, "Level", {-380, 460});
  popup->m_titleText = Label(*frame, "Title", {0, 660}, {500, 60});
  popup->m_guildId = Label(*frame, "Id", {0, 600}, {500, 50});
  popup->m_levelRequireText = Label(*frame, "LevelRequire", {0, 540}, {500, 50});
  popup->m_requireText = Label(*frame, "Require", {0, 480}, {500, 50});
  popup->m_langText = Label(*frame, "Lang", {0, 420}, {500, 50});
  popup->m_crownCountText = Label(*frame, "Crown", {330, 600}, {200, 50});
  popup->m_guildUserCountText = Label(*frame, "UserCount", {330, 540}, {200, 50});
  engine::SceneObject* cp = Child(*frame, "Power", {330, 480}, {200, 50});
  popup->m_guildCP = cp;
  popup->m_guildCPText = Label(*cp, "Text", {0, 0}, {200, 50});
  popup->m_scrollRect = PopupTemplates::ScrollView(*frame, "Guide", {0, 280}, {900, 200});
  // The guide label hangs under the scroll view's content, not the frame, so that the guide text
  // moves with the scroll that CoGuideTop resets.
  popup->m_guildNotifyText =
      Label(popup->m_scrollRect->content->object(), "Text", {0, 0}, {880, 200});
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildMemberEntity>(
      *frame, "Members", {0, -250}, {960, 800}, GuildMemberEntity::kTemplate, 1);
  LocalizeString* label = nullptr;
  engine::ui::Button* join = PopupTemplates::ButtonWithLabel(*frame, "Join", {300, -700}, &label);
  label->SetLocaleKey("ui_localize_guild_signin_request");
  join->on_click.add(popup, &GuildInfomationPopup::OnClickRegisterRequest);
  popup->m_guildRegisterButton = join;
  GuildHomeScreens::CloseButton(*frame, *popup, {440, 720});
}

}  // namespace

// The member row template is registered along with the popup because the builder's scroll list
// names it through GuildMemberEntity::kTemplate.
void GuildInfomationPopup::Register() {
  GuildMemberEntity::Register();
  engine::TemplateRegistry::add("UI/Popup/GuildInfomationPopup", BuildGuildInfomationPopup);
  GuiManager::RegisterWindow<GuildInfomationPopup>();
}

void GuildInfomationPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  BindEvent();
}

void GuildInfomationPopup::OnLeave() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  RemoveEvent();
}

// Called from both OnEnter and InitPopup, so the rows have their handler whichever runs first. The
// handler is assigned, not added, so binding again still leaves a single one.
void GuildInfomationPopup::BindEvent() {
  RemoveEvent();
  if (ScrollContent_GuildMemberEntity* list = m_scrollContent.get()) {
    // Holds a Ref and tests it on each call, so a row update that comes after the popup is gone
    // does nothing.
    list->eventItemUpdate = [self = engine::Ref<GuildInfomationPopup>(this)](
                                int32_t index, GuildMemberEntity* row) {
      if (GuildInfomationPopup* p = self.get()) p->HandleScrollContent(index, row);
    };
  }
}

void GuildInfomationPopup::RemoveEvent() {
  if (ScrollContent_GuildMemberEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
}

void GuildInfomationPopup::InitPopup(bool bJoinBtnActive, int64_t cp) {
  GuildManager& guild = InfoGuild();
  const Shared<D::SGuild>& own = guild.GetPlayerGuild();
  if (!own) return;
  // Passing sendreq as true makes IsShowJoinRequestObject refuse, so the button cannot be pressed
  // for the player's own guild even when bJoinBtnActive shows it.
  InitPopup(SummaryOf(*own, static_cast<int32_t>(guild.GetMemberList()->size()), true), own,
            guild.GetMemberList(), bJoinBtnActive, cp);
}

// The code is upper-cased before the lookup, so "kr" and "KR" both find the KR entry, whose
// language type then names the text key. An unknown code comes back exactly as received, which is
// why InitPopup escapes the result before showing it.
std::string GuildInfomationPopup::LanguageText(const std::string& lang) {
  const D::LanguageCode* code =
      engine::enum_table<D::LanguageCode>().find(engine::to_upper_ascii(lang));
  if (!code) return lang;
  return Localize::TextOrKey("ui_localize_" +
                             engine::enum_name(CLanguageType::CountryCodeToLanguageType(*code)));
}

void GuildInfomationPopup::InitPopup(Shared<D::SGuildSummary> sGuildSummary,
                                     Shared<D::SGuild> sGuild, GuildManager::MemberList guildMember,
                                     bool bJoinBtnActive, int64_t cp) {
  // Zero counts as a real power and is shown; a negative value such as -1 hides the box and leaves
  // its text alone.
  if (engine::SceneObject* power = m_guildCP.get()) power->set_active(cp >= 0);
  if (LocalizeString* power = m_guildCPText.get(); power && cp >= 0)
    power->SetCustomText(Helper_Currency::ChangeMeasureToNumber(cp));
  BindEvent();
  m_sGuildSummary = std::move(sGuildSummary);
  m_sGuild = std::move(sGuild);
  // A null list is replaced by an empty one, because the sort below, the row handler and the join
  // test all dereference m_memberList without a check.
  m_memberList = guildMember ? std::move(guildMember) : MakeSharedList<Shared<D::SGuildMember>>();
  // Rows are fetched by index later, so the order has to be settled before TryListUpdate runs.
  std::sort(m_memberList->begin(), m_memberList->end(), &GuildManager::SortGuildMember);
  // The fields are replaced before this return, so after a call without a guild the click and join
  // handlers see the missing record and not the guild shown before.
  if (!m_sGuild || !m_sGuildSummary) return;
  const D::SGuild& g = *m_sGuild;
  if (LocalizeString* id = m_guildId.get())
    id->SetCustomText(engine::format("ID : {0}", g.guildid));
  if (GuildLevelSlot* level = m_guildLevelSlot.get()) level->InitSlot(g.level);
  if (LocalizeString* level = m_levelRequireText.get()) {
    // A required level of 0 or less reads as unlimited; a level of 10 gives the bold title
    // followed by " : 10".
    const std::string value =
        g.reqlevel < 1 ? Localize::TextOrKey("ui_localize_unlimited") : std::to_string(g.reqlevel);
    level->SetCustomText(InfoTitled("ui_localize_guild_singin_level", value));
  }
  if (LocalizeString* require = m_requireText.get()) {
    if (const char* key = AcceptTypeKey(g.accepttype))
      require->SetCustomText(
          InfoTitled("ui_locailze_guild_signin_condition", Localize::TextOrKey(key)));
  }
  if (LocalizeString* lang = m_langText.get())
    lang->SetCustomText(
        InfoTitled("ui_locailze_guild_name_lang", RichText::Escape(LanguageText(g.lang))));
  if (LocalizeString* crown = m_crownCountText.get())
    crown->SetCustomText(std::to_string(m_sGuildSummary->point));
  // Name and guide are free text, so they are escaped to keep markup in them from being applied to
  // the label.
  if (LocalizeString* title = m_titleText.get()) title->SetCustomText(RichText::Escape(g.name));
  if (LocalizeString* guide = m_guildNotifyText.get())
    guide->SetCustomText(RichText::Escape(g.guide));
  m_guideTop.start(*this, CoGuideTop(), "GuildInfomationPopup.GuideTop");
  if (GuildEmblemSlot* emblem = m_guildEmblemSlot.get())
    emblem->InitEmblem(g.emblemid, g.frameid, g.level);
  if (LocalizeString* count = m_guildUserCountText.get()) {
    // A missing level row shows a limit of 0. With 12 members and a row limit of 30 the text gets
    // the parameters "12" and "30".
    const TableData::TableData_Guildlevel* row = TableManager::Guild::GuildLevel::Find(g.level);
    count->SetLocaleKey(
        "ui_localize_guild_crew_count_number",
        {std::to_string(m_memberList->size()), std::to_string(row ? row->GuildMemberCount : 0)});
  }
  if (ScrollContent_GuildMemberEntity* list = m_scrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(m_memberList->size()));
    list->SelectedItemIndex(0);
  }
  if (engine::ui::Button* join = m_guildRegisterButton.get()) {
    // Two separate switches: interactable follows the join rules, while the caller alone decides
    // whether the button is visible. A visible button can therefore be dead, for example for a
    // full guild.
    join->interactable = IsShowJoinRequestObject();
    join->object().set_active(bJoinBtnActive);
  }
}

// Waits one frame so that the scroll position is set after the new guide text has been put in
// place, not in the same frame. A normalized position of 1 is the top.
engine::Sequence GuildInfomationPopup::CoGuideTop() {
  co_await engine::next_frame();
  if (engine::ui::ScrollRect* scroll = m_scrollRect.get())
    scroll->set_vertical_normalized_position(1.0f);
}

// The null tests stand before the fields they guard, so this can be called before a guild is set
// and then answers false.
bool GuildInfomationPopup::IsShowJoinRequestObject() const {
  if (InfoGuild().IsHaveGuild() || !m_sGuildSummary || m_sGuildSummary->sendreq || !m_sGuild)
    return false;
  const TableData::TableData_Guildlevel* row =
      TableManager::Guild::GuildLevel::Find(m_sGuild->level);
  // Without a level row the limit is 0, so no member count is below it and joining is refused.
  // With a limit of 30, 29 members leave room and 30 do not.
  const int32_t limit = row ? row->GuildMemberCount : 0;
  return static_cast<int32_t>(m_memberList->size()) < limit &&
         m_sGuild->accepttype != static_cast<int32_t>(D::GuildAcceptType::IMMPOSSIBLE);
}

void GuildInfomationPopup::HandleScrollContent(int32_t index, GuildMemberEntity* row) {
  // The index comes from the scroll list and may not match the current member list, so it is
  // checked before the row is filled.
  if (!row || index < 0 || static_cast<size_t>(index) >= m_memberList->size()) return;
  row->InitEntity((*m_memberList)[static_cast<size_t>(index)], false);
}

void GuildInfomationPopup::OnClickRegisterRequest() {
  if (!m_sGuild) return;
  // A guild that takes no applicants gets the lock sound and no request is sent, even if the click
  // arrives despite the button state.
  if (m_sGuild->accepttype == static_cast<int32_t>(D::GuildAcceptType::IMMPOSSIBLE)) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The answer may come after the popup has closed. The callback therefore owns a copy of the
  // guild's name for the toast, and reaches the popup through a Ref that it tests only after the
  // toast is shown.
  InfoGuild().Send_GuildRegisterRequest(
      m_sGuild->guildid, [self = engine::Ref<GuildInfomationPopup>(this), name = m_sGuild->name] {
        GuiManager::Instance()->ShowToastMessage("toast_guild_signin_request", 1.0f, {name});
        GuildInfomationPopup* p = self.get();
        if (!p) return;
        // Having a guild by now means the request joined at once, so the popup closes. Otherwise
        // the application is pending and the code below blocks a second one.
        if (InfoGuild().IsHaveGuild()) {
          p->OnExit();
          return;
        }
        // Marks the shared summary as well as the button, so IsShowJoinRequestObject still refuses
        // when the popup is filled again from the same summary.
        if (p->m_sGuildSummary) p->m_sGuildSummary->sendreq = true;
        if (engine::ui::Button* join = p->m_guildRegisterButton.get()) join->interactable = false;
      });
}
