/*
 * Builds the fight record window and its rows in code, and turns row clicks into statistics or a
 * revenge fight. InitializePopup clears the list and requests the history of one kind; the reply
 * runs Initialize, which sets the row count, and HandleSrcollContent binds rows to the manager's
 * records by position. A bound row keeps its record and position, which its two buttons work from.
 * Revenge goes through an entry check, a request and CallbackBattle, which enters the battle
 * scene. OnEnter installs the list and purchase callbacks and OnLeave takes them out again.
 */
#include "screens/arena/ArenaRecordPopup.h"

#include <string>
#include <utility>

#include "battle/setup/BattleStageManager.h"
#include "content/arena/ArenaManager.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "screens/arena/GeneralArenaMatchEntity.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/helpers/Helper_Handler.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/CustomButton.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

// Used both to register the row template and to build the list, so the two cannot drift apart.
constexpr const char* kRecordRow = "UI/Slot/GeneralArenaRecordEntity";

// A row 900 x 180: the icon at the left, nickname, score change and time in the middle, the
// statistics button and the revenge button with its ticket icon at the right.
void BuildRecordEntity(engine::SceneObject& root) {
  using PopupTemplates::Child;
  engine::ui::rect_of(root).size_delta = {900, 180};
  auto* row = root.add_component<GeneralArenaRecordEntity>();
  row->m_PlayerSlot = PlayerProfileSlot::Build(root, "Player", {-370, 0}, 140);
  row->m_Nickname = PopupTemplates::Label(root, "Nickname", {-120, 45}, {340, 50});
  row->m_Score = PopupTemplates::Label(root, "Score", {-120, -10}, {340, 40});
  row->m_LastedTime = PopupTemplates::Label(root, "LastedTime", {-120, -55}, {340, 40});
  LocalizeString* label = nullptr;
  engine::ui::Button* graph = PopupTemplates::ButtonWithLabel(root, "Graph", {160, 0}, &label);
  // This caption is fixed here, while the revenge caption is left to SetView, because it depends
  // on the entries left.
  label->SetLocaleKey("ui_localize_statistics");
  graph->on_click.add(row, &GeneralArenaRecordEntity::OnClick_Graph);
  engine::ui::Button* revenge = PopupTemplates::ButtonWithLabel(root, "Revenge", {340, 0}, &label);
  revenge->on_click.add(row, &GeneralArenaRecordEntity::OnClick_Revenge);
  // The whole button object is kept, so that hiding it in SetView also hides the ticket icon built
  // beneath it.
  row->m_Button = &revenge->object();
  row->m_ButtonText = label;
  engine::SceneObject* icon = Child(revenge->object(), "TicketIcon", {-70, 0}, {48, 48});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_BtnIcon = icon->add_component<AtlasImage>();
}

void BuildRecordPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<ArenaRecordPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();
  popup->m_Title = PopupTemplates::Label(*frame, "Title", {0, 640}, {800, 80});
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_GeneralArenaRecordEntity>(
      *frame, "Records", {0, 40}, {940, 1000}, kRecordRow, 1);
  engine::SceneObject* empty = Child(*frame, "EmptyText", {0, 40}, {600, 80});
  PopupTemplates::Label(*empty, "Text", {0, 0}, {600, 80})->SetLocaleKey("ui_localize_no_record");
  popup->m_EmptyText = empty;
  engine::SceneObject* notice = Child(*frame, "LimitNotice", {0, -560}, {800, 50});
  auto* limit = notice->add_component<ArenaLimitNotice>();
  limit->m_limitText = PopupTemplates::Label(*notice, "Text", {0, 0}, {800, 50});
  popup->m_arenaLimitNotice = limit;
  // Its close, back to the window it was opened over.
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 640}, popup, &ArenaRecordPopup::OnExit);
}

}  // namespace

// ---- GeneralArenaRecordEntity -----------------------------------------------------------------

std::string GeneralArenaRecordEntity::ScoreText(int32_t scoreadd) {
  const bool loss = scoreadd < 0;
  // std::to_string writes the minus sign itself, so a sign is added just for zero and gains: -12
  // gets no prefix, 5 becomes +5.
  return std::string("<color=") + (loss ? "#FF5429" : "#C2F442") + ">" + (loss ? "" : "+") +
         std::to_string(scoreadd) + "</color>";
}

void GeneralArenaRecordEntity::InitializeEntity(D::ArenaSubType eType,
                                                Shared<D::SArenaHistory> history, int32_t _index) {
  eArenaCategoryType = eType;
  // The row keeps its own Shared handle, so a click can still read this record after the manager's
  // list has been replaced.
  historyInfo = std::move(history);
  index = _index;
  SetView();
}

void GeneralArenaRecordEntity::SetView() {
  if (!historyInfo) return;
  const D::SArenaHistory& h = *historyInfo;
  if (LocalizeString* l = m_Score.get()) l->SetCustomText(ScoreText(h.scoreadd));
  // Label text can carry markup, as the color tag from ScoreText does, so the player's name is
  // escaped to be shown as plain characters.
  if (LocalizeString* l = m_Nickname.get()) l->SetCustomText(RichText::Escape(h.nickname));
  if (LocalizeString* l = m_LastedTime.get())
    l->SetCustomText(LocalizeManager::Instance()->GetConvertTimeString(h.time));
  ArenaScreens::SetEntryButton(m_BtnIcon.get(), m_ButtonText.get(), eArenaCategoryType, kTicketKey);
  // Set in both directions, because a reused row may still carry the state of the record it showed
  // before.
  if (engine::SceneObject* button = m_Button.get()) button->set_active(h.revenge);
  ArenaScreens::InitOpponentSlot(m_PlayerSlot.get(), eArenaCategoryType, ArenaTargetUser(h));
}

void GeneralArenaRecordEntity::OnClick_Graph() {
  if (!historyInfo) return;
  ArenaManager& arena = *ArenaManager::Instance();
  // A change of 12 stores true, while 0 and -8 store false. The same value is handed to the
  // statistics popup below.
  arena.bIsTargetArenaWinner = historyInfo->scoreadd > 0;
  Battle::GameModeType mode = Battle::GameModeType::NONE;
  if (eArenaCategoryType == D::ArenaSubType::WORLD) mode = Battle::GameModeType::ARENA_HIGH;
  if (eArenaCategoryType == D::ArenaSubType::GENERAL) mode = Battle::GameModeType::ARENA;
  // A kind that neither line above maps stops here, before a window is opened without a battle
  // mode to show.
  if (mode == Battle::GameModeType::NONE) return;
  auto* popup = GuiManager::Instance()->Show<BattleGraphPopup>(GuiManager::ELayerType::Front, true);
  if (popup) popup->InitForArenaReplay(mode, arena.bIsTargetArenaWinner, *historyInfo);
}

void GeneralArenaRecordEntity::OnClick_Revenge() {
  if (!historyInfo) return;
  ArenaManager& arena = *ArenaManager::Instance();
  // Checked before sending: without an entry the click becomes a purchase offer, and neither the
  // request nor the start sound follows.
  if (!ArenaScreens::HasEntry(eArenaCategoryType)) {
    ArenaScreens::OpenTicketPurchase(eArenaCategoryType);
    return;
  }
  auto battle = [self = engine::Ref<GeneralArenaRecordEntity>(this)] {
    if (GeneralArenaRecordEntity* row = self.get()) row->CallbackBattle();
  };
  if (eArenaCategoryType == D::ArenaSubType::WORLD) {
    arena.Send_ChoiceWorldArena(battle, historyInfo->playerid);
  } else {
    // index is the position HandleSrcollContent bound, so rows must stay in the order of the
    // manager's history. Sorting or filtering them in the popup would make this request name a
    // different record.
    arena.Send_ChoiceArena(battle, index);
  }
  // Plays as soon as the request is sent and does not wait for the reply.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

void GeneralArenaRecordEntity::CallbackBattle() {
  if (!historyInfo) return;
  // The opponent is built from the row's record, but the heroes come from the manager. This
  // therefore belongs in the reply to the choice; called earlier, it could pick up heroes that do
  // not match the record.
  BattleStageManager::Instance()->GoToBattleSceneForArena(
      eArenaCategoryType, ArenaTargetUser(*historyInfo),
      ArenaManager::Instance()->GetTargetPlayerHero());
}

// ---- ArenaRecordPopup -------------------------------------------------------------------------

void ArenaRecordPopup::OnEnter() {
  if (auto* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<ArenaRecordPopup>(this)](
                                int32_t index, GeneralArenaRecordEntity* row) {
      if (ArenaRecordPopup* p = self.get()) p->HandleSrcollContent(index, row);
    };
    if (engine::ui::ScrollRect* view = list->scrollRect.get()) {
      // Dropping the stored connection first keeps one sound handler if OnEnter runs twice. On the
      // first run m_scrollSound has not been assigned yet, so there is no earlier handler to drop.
      view->on_value_changed.remove(m_scrollSound);
      m_scrollSound = view->on_value_changed.add(&Helper_Handler::HandleDragScrollSound);
    }
  }
  // Removed before it is added for the same reason: a second subscription would send one purchase
  // to the server twice.
  ArenaScreens::OnBuyItemEvent.remove(this, &ArenaRecordPopup::HandlerBuyArenaTicket);
  ArenaScreens::OnBuyItemEvent.add(this, &ArenaRecordPopup::HandlerBuyArenaTicket);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

// Undoes the three hooks of OnEnter, so that a popup that has been left neither fills rows, plays
// the scroll sound nor forwards purchases.
void ArenaRecordPopup::OnLeave() {
  if (auto* list = m_ScrollContent.get()) {
    list->eventItemUpdate = nullptr;
    if (engine::ui::ScrollRect* view = list->scrollRect.get())
      view->on_value_changed.remove(m_scrollSound);
  }
  ArenaScreens::OnBuyItemEvent.remove(this, &ArenaRecordPopup::HandlerBuyArenaTicket);
}

void ArenaRecordPopup::InitializePopup(D::ArenaSubType type) {
  eArenaCategoryType = type;
  ArenaLimitNotice* notice = m_arenaLimitNotice.get();
  if (notice) notice->Hide();
  // The old rows go before the request is sent. Otherwise the fights of the other kind would stand
  // under the new title until the reply arrives.
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(0);
  auto reply = [self = engine::Ref<ArenaRecordPopup>(this)] {
    if (ArenaRecordPopup* p = self.get()) p->Initialize();
  };
  LocalizeString* title = m_Title.get();
  if (type == D::ArenaSubType::WORLD) {
    if (title) title->SetLocaleKey("ui_localize_world_arena");
    ArenaManager::Instance()->Send_HistoryWorldArena(reply);
  } else if (type == D::ArenaSubType::GENERAL) {
    if (title) title->SetLocaleKey("ui_localize_title_generalarena");
    ArenaManager::Instance()->Send_HistoryArena(reply);
    // The notice was hidden above and is set up again just for the general arena, so the world
    // kind shows none.
    if (notice) notice->Init();
  }
}

void ArenaRecordPopup::Initialize() {
  const auto count = static_cast<int32_t>(ArenaManager::Instance()->GetArenaHistory()->size());
  if (auto* list = m_ScrollContent.get()) list->TryListUpdate(count);
  if (engine::SceneObject* empty = m_EmptyText.get()) empty->set_active(count == 0);
}

void ArenaRecordPopup::HandleSrcollContent(int32_t index, GeneralArenaRecordEntity* row) {
  const auto records = ArenaManager::Instance()->GetArenaHistory();
  // The history is read again for each row and may have changed since the count was set. With 5
  // records, index 4 is the last one bound; a higher one leaves the row as it is.
  if (!row || index < 0 || static_cast<size_t>(index) >= records->size()) return;
  row->InitializeEntity(eArenaCategoryType, (*records)[static_cast<size_t>(index)], index);
}

void ArenaRecordPopup::HandlerBuyArenaTicket(int32_t nAmount) {
  if (eArenaCategoryType == D::ArenaSubType::WORLD) {
    // No reply callback is passed, since this popup has no ticket count to redraw, unlike the
    // match popup.
    ArenaManager::Instance()->Send_TicketWorldArena(nullptr, nAmount);
  } else if (eArenaCategoryType == D::ArenaSubType::GENERAL) {
    ArenaManager::Instance()->Send_TicketArena(nullptr, nAmount);
  }
}

void ArenaRecordPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void ArenaRecordPopup::Register() {
  engine::TemplateRegistry::add(kRecordRow, BuildRecordEntity);
  engine::TemplateRegistry::add("UI/Popup/ArenaRecordPopup", BuildRecordPopup);
  GuiManager::RegisterWindow<ArenaRecordPopup>();
}
