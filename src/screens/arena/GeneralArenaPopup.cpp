/*
 * Runs the general arena's main window and builds its template. Opening works in two stages:
 * InitializePopup clears the old ranking and asks for the arena's state, and Initialize fills the
 * window when the reply comes. The list pulls its rows through a callback that OnEnter sets, so
 * the window must be entered before a filled list is drawn. A sequence refreshes the season label
 * every frame until OnLeave stops it, along with the subscriptions made in OnEnter.
 */
#include "screens/arena/GeneralArenaPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "content/arena/ArenaManager.h"
#include "content/shop/ContentShopManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/GeneralArenaRewardPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/rows/ArenaMazeTables.h"
#include "ui/helpers/Helper_Handler.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

void GeneralArenaPopup::OnEnter() {
  // Removing before adding keeps a single subscription when the window is entered twice without
  // leaving; otherwise one change would call the handler twice.
  ArenaManager::OnChangeEvent.remove(this, &GeneralArenaPopup::HandlerChangeState);
  ArenaManager::OnChangeEvent.add(this, &GeneralArenaPopup::HandlerChangeState);
  if (auto* list = m_ScrollContent.get()) {
    // The callback goes through a Ref, so a list update that comes after the popup is destroyed
    // does nothing.
    list->eventItemUpdate = [self = engine::Ref<GeneralArenaPopup>(this)](
                                int32_t index, RankBoardRankEntity* row) {
      if (GeneralArenaPopup* p = self.get()) p->HandlerScrollContent(index, row);
    };
    if (engine::ui::ScrollRect* view = list->scrollRect.get()) {
      // The handle of the last subscription is used to drop it before a new one is made, so a drag
      // is not answered by two sound handlers. OnLeave needs the same handle.
      view->on_value_changed.remove(m_scrollSound);
      m_scrollSound = view->on_value_changed.add(&Helper_Handler::HandleDragScrollSound);
    }
  }
}

void GeneralArenaPopup::OnLeave() {
  ArenaManager::OnChangeEvent.remove(this, &GeneralArenaPopup::HandlerChangeState);
  if (auto* list = m_ScrollContent.get()) {
    // The list keeps no way into the popup once it is left; OnEnter sets the callback again.
    list->eventItemUpdate = nullptr;
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      view->on_value_changed.remove(m_scrollSound);
  }
  // The season loop has no end of its own, so it has to be stopped here.
  ieTime.stop();
}

void GeneralArenaPopup::InitializePopup() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  // The list is emptied and the player's own row hidden first, so ranks from an earlier visit
  // don't show while the request is under way.
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(0);
  if (RankBoardRankEntity* mine = m_MyRankEntity.get()) mine->object().set_active(false);
  // The window may be gone before the reply arrives; the Ref then turns the reply into nothing.
  ArenaManager::Instance()->Send_EnterArena([self = engine::Ref<GeneralArenaPopup>(this)] {
    if (GeneralArenaPopup* popup = self.get()) popup->Initialize();
  });
}

void GeneralArenaPopup::Initialize() {
  const ArenaManager& arena = *ArenaManager::Instance();
  // Setting the count makes the list ask HandlerScrollContent for its rows, so the rankers must
  // already be in the manager.
  if (auto* list = m_ScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(arena.GetArenaRankers()->size()));
  Hooks::Call(LobbySources::BeginTutorial, std::string("JoinArena"));
  if (RankBoardRankEntity* mine = m_MyRankEntity.get()) {
    mine->object().set_active(true);
    // The manager's rank is raised by one for display, so 0 is shown as 1, matching the shift of
    // the list rows.
    mine->InitializeEntity(RankingBoardType::ARENA, arena.GetMyRank() + 1,
                           std::to_string(arena.GetMyPoint()), arena.GetArenaDeckTotalPower(),
                           static_cast<int32_t>(AccountManager::Instance()->GetPlayer().gender),
                           kPointIcon);
  }
  // Each reply runs Initialize again, so a loop from an earlier one is ended before the new one
  // starts.
  ieTime.stop();
  ieTime.start(*this, CoSeasonTime(), "general arena season");
  if (AccountManager::Instance()->GetUserData().nickfree)
    Hooks::Call(WorldArenaScreenHooks::OpenForcedNicknamePopup);
}

void GeneralArenaPopup::HandlerScrollContent(int32_t index, RankBoardRankEntity* row) {
  // The rankers are fetched anew for each row and may differ from the list that gave the count. If
  // 50 were announced and 40 remain, index 45 leaves its row untouched instead of reading past the
  // end.
  const auto rankers = ArenaManager::Instance()->GetArenaRankers();
  if (!row || index < 0 || static_cast<size_t>(index) >= rankers->size()) return;
  row->InitializeEntity(index + 1, D::ArenaSubType::GENERAL, (*rankers)[static_cast<size_t>(index)],
                        kPointIcon);
}

engine::Sequence GeneralArenaPopup::CoSeasonTime() {
  const TableData::TableData_Arena* row = TableManager::Arena();
  // Without an arena row the season term is 0 days, and the loop still runs.
  const int32_t term = row ? row->SeasonTerm : 0;
  std::string shown;
  for (;;) {
    std::string text = TimeManager::Instance()->GetLeftStringByCustomDay(
        "ui_localize_desc_arena_seasontime", "ui_localize_arena_season_end_time_sec",
        TimeManager::ArenaDefaultTime, term);
    // The text is built every frame, but the label is written only when it differs from the last
    // one, which spares needless label updates.
    if (text != shown) {
      if (LocalizeString* label = m_SeasonTimeout.get()) label->SetCustomText(text);
      // The move comes after the label is set because it leaves text without a dependable value.
      shown = std::move(text);
    }
    // Yielding here is what lets the game go on; without it the endless loop would never return
    // control.
    co_await engine::next_frame();
  }
}

void GeneralArenaPopup::OnClick_Match() {
  GuiManager* gui = GuiManager::Instance();
  // A press outside the open hours ends with the toast, before the battle sound and the match
  // window.
  if (!ArenaManager::GetReadyArena(true)) {
    gui->ShowToastMessage("Toast_Arena_Not_Use_Time", 1.0f, std::vector<std::string>{});
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  if (auto* popup = gui->Show<ArenaMatchPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(D::ArenaSubType::GENERAL);
}

void GeneralArenaPopup::OnClick_Troop() {
  if (auto* editor =
          GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true))
    editor->InitializePopup(Battle::GameModeType::ARENA, true);
}

void GeneralArenaPopup::OnClick_Record() {
  if (auto* popup =
          GuiManager::Instance()->Show<ArenaRecordPopup>(GuiManager::ELayerType::Front, true))
    popup->InitializePopup(D::ArenaSubType::GENERAL);
}

void GeneralArenaPopup::OnClick_Reward() {
  if (auto* popup = GuiManager::Instance()->Show<GeneralArenaRewardPopup>(
          GuiManager::ELayerType::Front, true))
    popup->InitializePopup();
}

void GeneralArenaPopup::OnClick_Help() {
  CommonStoryPopup::OpenContentHelp(ContentType::GeneralArena);
}

void GeneralArenaPopup::OnClick_Store() {
  // The shop window opens inside the wipe, and the wipe starts from the shop's reply, so nothing
  // changes on screen until that arrives. The callbacks capture nothing and don't depend on this
  // popup still existing.
  ContentShopManager::Instance()->Send_ShopEnter([] {
    LobbyWipe([] { ContentShopPopup::Open(DefineContentShop::ContentShopCategoryType::ARENA); });
  });
}

void GeneralArenaPopup::OnExit() {
  // The sound is started before the base class carries out the exit.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  GuiBase::OnExit();
}

// ---- The template -----------------------------------------------------------------------------

namespace {

// Lays out the window in code and stores the parts the methods above use. The popup component is
// added first, because the frame and the button bindings need it.
void BuildGeneralArenaPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = root.add_component<GeneralArenaPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1800});
  popup->m_SeasonTimeout = PopupTemplates::Label(*frame, "SeasonTimeout", {0, 840}, {800, 60});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_RankBoardRankEntity>(
      *frame, "Rankers", {0, 180}, {940, 1100}, RankBoardRankEntity::kRowTemplate, 1);
  engine::SceneObject* mine = Child(*frame, "MyRank", {0, -480}, {900, 120});
  // Build has to run before the lookup below, as it puts the component on the object. It is also
  // the builder of the list's row template, so the player's own row is made of the same parts as
  // the others.
  RankBoardRankEntity::Build(*mine);
  popup->m_MyRankEntity = mine->get_component<RankBoardRankEntity>();
  // Each entry ties a button's name and position to the method it calls, so a new button needs
  // only another entry here.
  const struct {
    const char* name;
    engine::ui::Vec2 pos;
    void (GeneralArenaPopup::*press)();
  } buttons[] = {
      {"Match", {300, -760}, &GeneralArenaPopup::OnClick_Match},
      {"Troop", {-300, -640}, &GeneralArenaPopup::OnClick_Troop},
      {"Record", {-100, -640}, &GeneralArenaPopup::OnClick_Record},
      {"Reward", {100, -640}, &GeneralArenaPopup::OnClick_Reward},
      {"Store", {300, -640}, &GeneralArenaPopup::OnClick_Store},
      {"Help", {-440, 840}, &GeneralArenaPopup::OnClick_Help},
      {"Close", {440, 840}, &GeneralArenaPopup::OnExit},
  };
  for (const auto& b : buttons) {
    LocalizeString* label = nullptr;
    PopupTemplates::ButtonWithLabel(*frame, b.name, b.pos, &label)->on_click.add(popup, b.press);
  }
}

}  // namespace

void GeneralArenaPopup::Register() {
  // The row template is registered under the same constant that the ranking list is given in the
  // builder; the two must stay equal for the list to find its rows.
  engine::TemplateRegistry::add(RankBoardRankEntity::kRowTemplate, RankBoardRankEntity::Build);
  engine::TemplateRegistry::add("UI/Popup/GeneralArenaPopup", BuildGeneralArenaPopup);
  GuiManager::RegisterWindow<GeneralArenaPopup>().method("InitializePopup",
                                                         &GeneralArenaPopup::InitializePopup);
}
