/*
 * Drives the guild war's main screen, which switches between a general page and a line-up editor
 * by activating one of two parents. Opening it sends an enter request, and the reply runs
 * FillGeneral, which draws the ranking, notices, battle button, countdown and red dots from the
 * guild manager's record. The editor opens after a reply of its own; while it is shown the season
 * timer is stopped, and the way back through ShowGeneral starts it again. When the timer ends, the
 * dependent popups are closed and the enter request is sent anew. The editor's own work is reached
 * through hooks, which are tested before they are called.
 */
#include "screens/guild/war/GuildWarPopup.h"

#include <string>
#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/core/type_registry.h"
#include "model/ContentType.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/war/GuildWarBuyTicketPopup.h"
#include "screens/guild/war/GuildWarEditWindow.h"
#include "screens/guild/war/GuildWarFormationSelectPopup.h"
#include "screens/guild/war/GuildWarMatchPopup.h"
#include "screens/guild/war/GuildWarRewards.h"
#include "screens/guild/war/GuildWarSelectPopups.h"
#include "screens/lobby/LobbySources.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using ELayerType = GuiManagerDefine::ELayerType;
using EditType = GuildWarPopup::GuildWarEditType;

namespace {

GuildManager& WarGuild() { return *GuildManager::Instance(); }

void WarMessage(const char* title, const char* text) {
  GuiManager::Instance()->ShowMessageBox(ELayerType::Front, nullptr, false, true, {title, text});
}

}  // namespace

void GuildWarPopup::OnEnter() {
  if (auto* list = m_guildRankScroll.get()) {
    // The handler has to be in place before FillGeneral sets the row count. It carries no data;
    // the ranking is looked up when a row is filled.
    list->eventItemUpdate = [this](int32_t index, GuildWarRankEntity* row) {
      HandlerGeneralScrollContent(index, row);
    };
  }
}

// The active parent is the only record of which page is shown, so there is no separate state to
// keep in step. NONE maps to no parent and gives false.
bool GuildWarPopup::IsContents(EditType eType) const {
  const engine::SceneObject* shown = eType == EditType::GENERAL ? m_generalParent.get()
                                     : eType == EditType::EDIT  ? m_editParent.get()
                                                                : nullptr;
  return shown && shown->active_self();
}

// Both parents are set in one call so the pages cannot overlap; NONE hides both.
void GuildWarPopup::SetActiveContents(EditType eType) {
  if (engine::SceneObject* general = m_generalParent.get())
    general->set_active(eType == EditType::GENERAL);
  if (engine::SceneObject* edit = m_editParent.get()) edit->set_active(eType == EditType::EDIT);
}

// Clears what an earlier opening left behind. The own row and both red dots stay hidden until
// FillGeneral knows their values.
void GuildWarPopup::InitializePopup() {
  if (auto* list = m_guildRankScroll.get()) list->Reset();
  if (GuildWarRankEntity* own = m_guildMyRankEntity.get()) own->object().set_active(false);
  if (engine::SceneObject* dot = m_formReddt.get()) dot->set_active(false);
  if (engine::SceneObject* dot = m_heroReddt.get()) dot->set_active(false);
  // The flag is cleared before the event is raised, so listeners that read it find the new value.
  WarGuild().IsNewGuildWar = false;
  GuildManager::OnRefreshReddot.raise();
  // The page is activated before the request goes out, because FillGeneral starts the season timer
  // only if the general page is the active one.
  SetActiveContents(EditType::GENERAL);
  InitializeContents(EditType::GENERAL, D::GuildWarPosition::Attacker);
}

// Loads the data of a page but does not make it visible; callers use SetActiveContents for that.
// ePosition matters for EDIT alone, so the callers for GENERAL pass Attacker as a filler.
void GuildWarPopup::InitializeContents(EditType eType, D::GuildWarPosition ePosition) {
  if (eType == EditType::EDIT) {
    // The timer's callbacks act on the general page, and its end would reload that page, so it
    // rests while the editor is open.
    if (GuildWarSeasonTime* time = m_seasonTime.get()) time->StopTimer();
    if (GuildWarScreenHooks::InitializeEditWindow)
      GuildWarScreenHooks::InitializeEditWindow(ePosition);
    WarGuild().SetGuildWarFormReddot(false);
    WarGuild().SetGuildWarMyHeroReddot(false);
    return;
  }
  // NONE ends here without a request.
  if (eType != EditType::GENERAL) return;
  const engine::Ref<GuildWarPopup> self(this);
  WarGuild().Send_EnterGuildWar([self] {
    if (GuildWarPopup* popup = self.get()) popup->FillGeneral();
  });
}

// Runs after each enter reply, both on opening and when the season timer ends. It may find the
// editor active, in which case the hidden page is still filled so that it is ready on the way
// back.
void GuildWarPopup::FillGeneral() {
  // A copy of the record, so the values used below stay the same through the message boxes and
  // popups opened on the way.
  const GuildWarInfomation info = WarGuild().GetGuildWarInfomation();
  // A missing ranking is drawn as an empty list.
  if (auto* list = m_guildRankScroll.get())
    list->TryListUpdate(static_cast<int32_t>(info.rankguilds ? info.rankguilds->size() : 0));
  if (GuildWarRankEntity* own = m_guildMyRankEntity.get()) {
    own->object().set_active(true);
    own->InitializeEntity(info.guildRank, info.guildPoint);
  }
  // The captain notice, then the season result.
  if (info.newauth == engine::to_underlying(D::GuildWarAuth::ATTACK))
    WarMessage("ui_localize_camp_guildwar", "ui_localize_guild_attacker_captain_designate");
  else if (info.newauth == engine::to_underlying(D::GuildWarAuth::DEFEND))
    WarMessage("ui_localize_camp_guildwar", "ui_localize_guild_defender_captain_designate");
  // One non-zero number is enough to open the result popup, which reads the reward from the guild
  // manager itself and so gets no argument.
  if (info.newreward.rank != 0 || info.newreward.index != 0) {
    if (auto* result = GuiManager::Instance()->Show<GuildWarResultPopup>(ELayerType::Front, true))
      result->InitializePopup();
  }
  // The tutorial is meant for the guild master or a player whose myauth is 1 or 2; the hook is
  // tested last and may still be unset.
  const bool master =
      WarGuild().GetLocalPlayerGuildPosition() == GuildDefine::GUILD_POSITION::MASTER;
  if ((master || info.myauth == 1 || info.myauth == 2) && GuildWarScreenHooks::BeginWarTutorial)
    GuildWarScreenHooks::BeginWarTutorial();
  // Done whichever page is shown, since it changes just the battle button's state and starts
  // nothing.
  RefreshBattleButton();
  // A reply that comes while the line-up editor is shown (opened at once on the way back from a
  // test battle) leaves the hidden season time to the editor's way back, which restarts it.
  if (IsContents(EditType::GENERAL)) RestartSeasonTime();
  // InitializePopup hid both dots; they come back here if the guild manager still holds their
  // marks.
  if (engine::SceneObject* dot = m_formReddt.get())
    dot->set_active(WarGuild().IsGuildWarFormReddot());
  if (engine::SceneObject* dot = m_heroReddt.get())
    dot->set_active(WarGuild().IsGuildWarMyHeroReddot());
}

// Reads the live ranking, not the copy FillGeneral counted, so the index is checked against the
// present size. The index doubles as the 0-based rank: row 0 gets the first medal and row 3 shows
// "4".
void GuildWarPopup::HandlerGeneralScrollContent(int32_t index, GuildWarRankEntity* row) {
  const auto& ranks = WarGuild().guildWarInfomation.rankguilds;
  if (!row || !ranks || index < 0 || static_cast<size_t>(index) >= ranks->size()) return;
  row->InitializeEntity(index, (*ranks)[static_cast<size_t>(index)]);
}

// Passes two callbacks: the first handles the end of the countdown, the second refreshes the
// battle button. Both go through a Ref, as the timer must not reach a popup that is gone.
void GuildWarPopup::RestartSeasonTime() {
  GuildWarSeasonTime* time = m_seasonTime.get();
  if (!time) return;
  const engine::Ref<GuildWarPopup> self(this);
  time->InitializeTime(
      [self] {
        if (GuildWarPopup* popup = self.get()) popup->OnEndTimeCallback();
      },
      [self] {
        if (GuildWarPopup* popup = self.get()) popup->RefreshBattleButton();
      });
}

// Closes the ticket popup before the match popup it can be opened from, then enters the war again.
// The reply leads back to FillGeneral, which starts the countdown for the new period.
void GuildWarPopup::OnEndTimeCallback() {
  GuiManager* gui = GuiManager::Instance();
  // Find can return a window that is not on screen, so the active state is tested as well before
  // OnExit is called.
  if (auto* buy = gui->Find<GuildWarBuyTicketPopup>(); buy && buy->object().active_self())
    buy->OnExit();
  if (auto* match = gui->Find<GuildWarMatchPopup>(); match && match->object().active_self())
    match->OnExit();
  InitializeContents(EditType::GENERAL, D::GuildWarPosition::Attacker);
}

bool GuildWarPopup::IsPossibleBattle() {
  return WarGuild().IsPossiableGuildWar() && !WarGuild().IsImpossibleGuildWarBattleTime();
}

// The blocked button covers the same spot as the battle button, and exactly one of them is usable:
// possible hides the blocker, impossible shows it and disables the button below.
void GuildWarPopup::RefreshBattleButton() {
  const bool possible = IsPossibleBattle();
  if (engine::SceneObject* blocked = m_impBattleBtn.get()) blocked->set_active(!possible);
  if (engine::ui::Button* button = m_battleBtn.get()) button->interactable = possible;
}

// Bound to the battle button and to its blocked twin. The condition is tested again because the
// phase may have changed since the last refresh.
void GuildWarPopup::OnClick_Battle() {
  if (IsPossibleBattle()) {
    if (auto* match = GuiManager::Instance()->Show<GuildWarMatchPopup>(ELayerType::Front, true))
      match->InitializePopup();
    return;
  }
  // The first half of IsPossibleBattle picks the text: if the war is on, the settlement time must
  // be what blocks the battle; otherwise the season start is explained.
  WarMessage("ui_localize_guildwar_season_start_info",
             WarGuild().IsPossiableGuildWar() ? "ui_localize_guildwar_settlement_time"
                                              : "ui_localize_guildwar_season_start_desc");
}

// The way back from the editor. It sends no request: the own row is redrawn from the record
// already held and the ranking list stays as it was.
void GuildWarPopup::ShowGeneral() {
  SetActiveContents(EditType::GENERAL);
  const GuildWarInfomation info = WarGuild().GetGuildWarInfomation();
  if (GuildWarRankEntity* own = m_guildMyRankEntity.get()) {
    own->object().set_active(true);
    own->InitializeEntity(info.guildRank, info.guildPoint);
  }
  // The editor stopped the timer, so without this the countdown and its battle button refresh
  // would stay still.
  RestartSeasonTime();
}

// The page changes in the reply, not at the tap, so the general page stays up until the line-up
// data has been answered for.
void GuildWarPopup::OpenEditor(D::GuildWarPosition ePosition) {
  const engine::Ref<GuildWarPopup> self(this);
  WarGuild().Send_FormGuildWar([self, ePosition] {
    GuildWarPopup* popup = self.get();
    if (!popup) return;
    popup->SetActiveContents(EditType::EDIT);
    popup->InitializeContents(EditType::EDIT, ePosition);
  });
}

// Serves as a toggle: the Settings button of the general page and the Back button of the editor
// are both bound to it. Opening this way starts on the attackers.
void GuildWarPopup::OnClick_Settings() {
  if (IsContents(EditType::EDIT)) {
    ShowGeneral();
    return;
  }
  OpenEditor(D::GuildWarPosition::Attacker);
}

// The same toggle as OnClick_Settings, with the position chosen by the caller.
void GuildWarPopup::InitializeEditWindowForGuildWarTest(D::GuildWarPosition ePosition) {
  if (IsContents(EditType::EDIT)) {
    ShowGeneral();
    return;
  }
  OpenEditor(ePosition);
}

// Passes the rebuild on to the legion editor, and does nothing while that hook is unset.
void GuildWarPopup::InitializeEditContents(bool) {
  if (GuildWarScreenHooks::RefreshEditWindow) GuildWarScreenHooks::RefreshEditWindow();
}

void GuildWarPopup::OnClick_Troop() {
  const engine::Ref<GuildWarPopup> self(this);
  WarGuild().Send_MyFormGuildWar([self](int32_t atk, int32_t def) {
    // The mark is cleared in the guild manager first and the dot is then set from it, so the two
    // agree. The clearing also takes place when this popup is already gone.
    WarGuild().SetGuildWarMyHeroReddot(false);
    if (GuildWarPopup* popup = self.get(); popup && popup->m_heroReddt)
      popup->m_heroReddt->set_active(WarGuild().IsGuildWarMyHeroReddot());
    // The own heroes' popup is a screen of the legion editor's part; opened by its window key.
    GuildHomeScreens::OpenByKey("GuildWarMyHeroPopup", "InitializePopup",
                                {engine::Value(int64_t{atk}), engine::Value(int64_t{def})});
  });
}

void GuildWarPopup::OnClick_Record() {
  if (auto* records = GuiManager::Instance()->Show<GuildWarRecordPopup>(ELayerType::Front, true))
    records->InitializePopup();
}

void GuildWarPopup::OnClick_Reward() {
  // The popup is shown once the contributions have arrived, so it never opens without its data.
  // The callback uses nothing of this screen and needs no Ref.
  WarGuild().Send_GuildWarContribution([](SharedList<Shared<D::SContribution>> list,
                                          int32_t index) {
    if (auto* rewards = GuiManager::Instance()->Show<GuildWarRewardPopup>(ELayerType::Front, true))
      rewards->InitializePopup(index, std::move(list));
  });
}

void GuildWarPopup::OnClick_Help() {
  const auto* help = TableManager::FindContentHelp(ContentType::GuildWar);
  if (!help) return;
  // The setting is a fraction: 0.3 gives 0.3 * 100 = 30 and the text "30%", without decimals. A
  // missing or unreadable value counts as 0 and shows "0%".
  const double reduction =
      engine::parse_double(TableManager::Config::Find("GB.CCReduction").value_or("0"))
          .value_or(0.0);
  const std::string aoe = std::to_string(TableManager::Config::FindInt("GB.AllAoeMax"));
  if (auto* popup = GuiManager::Instance()->Show<CommonStoryPopup>(ELayerType::Front, true))
    popup->Init(*help,
                std::vector<std::string>{engine::format("{0:F0}%", reduction * 100.0),
                                         engine::format("{0}", aoe)},
                std::nullopt, std::nullopt);
}

// Each call goes back one step, and the first step that applies ends the method; the base OnExit
// is reached from the general page alone.
void GuildWarPopup::OnExit() {
  // The page is tested before the hook is called, because that call already closes the panel. True
  // means a panel was open, which uses up this step.
  if (GuildWarScreenHooks::CloseEditCaptainPanel && IsContents(EditType::EDIT) &&
      GuildWarScreenHooks::CloseEditCaptainPanel())
    return;
  if (IsContents(EditType::EDIT)) {
    ShowGeneral();
    // The timer was stopped in the editor, so the button may be out of date by now.
    RefreshBattleButton();
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // The guild main popup is opened before this one closes.
  GuildHomeScreens::OpenByKey("GuildMainPopup", "InitPopup");
  GuiBase::OnExit();
}

// ---- The template ----

namespace {

using PopupTemplates::ButtonWithLabel;
using PopupTemplates::Child;
using PopupTemplates::Label;

// Hangs a hidden dot on a button, so it moves with it. The caller keeps the returned object in
// order to switch it on later.
engine::SceneObject* RedDot(engine::ui::Button& button) {
  engine::SceneObject* dot = Child(button.object(), "RedDot", {60, 30}, {30, 30});
  dot->add_component<engine::ui::Image>()->color = {1, 0, 0, 1};
  dot->set_active(false);
  return dot;
}

// Both pages are built at the same place and size under the root. Close sits on the root itself
// and so stays available on either page.
void BuildWarPopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildWarPopup>(root);
  engine::SceneObject* general = Child(root, "General", {0, 0}, {1000, 1600});
  popup->m_generalParent = general;
  engine::SceneObject* edit = Child(root, "Edit", {0, 0}, {1000, 1600});
  // Hidden from the start, matching the general page that InitializePopup activates.
  edit->set_active(false);
  popup->m_editParent = edit;
  LocalizeString* time = Label(*general, "SeasonTime", {0, 700}, {700, 60});
  // The countdown component sits on the label's own object and writes to it through timeText.
  popup->m_seasonTime = time->object().add_component<GuildWarSeasonTime>();
  popup->m_seasonTime->timeText = time;
  popup->m_guildRankScroll = PopupTemplates::ScrollList<ScrollContent_GuildWarRankEntity>(
      *general, "Ranks", {0, 120}, {880, 1000}, "UI/Slot/GuildWarRankEntity", 1);
  // The own row uses the same template as the list rows but is a fixed child of the general page.
  // If it cannot be created, m_guildMyRankEntity stays unset and the methods above skip it.
  engine::SceneObject* own = engine::instantiate("UI/Slot/GuildWarRankEntity", general);
  if (own) {
    own->set_name("MyRank");
    popup->m_guildMyRankEntity = own->get_component<GuildWarRankEntity>();
  }
  engine::ui::Button* battle =
      ButtonWithLabel(*general, "Battle", {300, -640}, popup, &GuildWarPopup::OnClick_Battle);
  popup->m_battleBtn = battle;
  // Same position as the battle button and the same handler, so a tap while battles are closed
  // leads to the explanation.
  engine::ui::Button* blocked = ButtonWithLabel(*general, "BattleBlocked", {300, -640}, popup,
                                                &GuildWarPopup::OnClick_Battle);
  popup->m_impBattleBtn = &blocked->object();
  popup->m_formReddt = RedDot(
      *ButtonWithLabel(*general, "Settings", {0, -640}, popup, &GuildWarPopup::OnClick_Settings));
  popup->m_heroReddt = RedDot(
      *ButtonWithLabel(*general, "Troop", {-300, -640}, popup, &GuildWarPopup::OnClick_Troop));
  ButtonWithLabel(*general, "Record", {-300, -740}, popup, &GuildWarPopup::OnClick_Record);
  ButtonWithLabel(*general, "Reward", {0, -740}, popup, &GuildWarPopup::OnClick_Reward);
  ButtonWithLabel(*general, "Help", {-440, 760}, popup, &GuildWarPopup::OnClick_Help);
  ButtonWithLabel(*edit, "Back", {-440, 760}, popup, &GuildWarPopup::OnClick_Settings);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(root, "Close", {440, 760}, &label)
      ->on_click.add(static_cast<GuiBase*>(popup), &GuiBase::OnExit);
}

}  // namespace

// Registers the screens reached from here as well as this one. BuildWarPopup depends on the rank
// row template that GuildWarRecords::Register adds.
void GuildWarPopup::Register() {
  GuildWarRecords::Register();
  GuildWarMatchPopup::Register();
  GuildWarRewards::Register();
  GuildWarEditWindow::Register();
  GuildWarFormationSelectPopup::Register();
  GuildWarSelectPopups::Register();
  engine::TemplateRegistry::add("UI/Popup/GuildWarPopup", BuildWarPopup);
  GuiManager::RegisterWindow<GuildWarPopup>().method("InitializePopup",
                                                     &GuildWarPopup::InitializePopup);
  // Gives the lobby a function to call, so it can open the war screen without knowing its class.
  LobbySources::OpenGuildWarPopup = [] {
    if (auto* war =
            GuiManager::Instance()->Show<GuildWarPopup>(GuiManager::ELayerType::Front, true))
      war->InitializePopup();
  };
}
