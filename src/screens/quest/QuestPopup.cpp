/*
 * Draws the quest popup and keeps it in step with the quest manager. Open fetches the state and
 * shows the window, a tab change goes through OnTab to one of two sub-windows, and those rebuild
 * their rows and reward boxes from the manager. Claims are sent from the rows and boxes; the
 * replies raise static signals to which the lists, the progress panel and the red dots subscribe.
 * Register has to run before the first Open, since it supplies the window and row templates built
 * in the last part.
 */
#include "screens/quest/QuestPopup.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "battle/presentation/ButtonSound.h"
#include "content/events/EventManager.h"
#include "content/quest/QuestManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Date.h"
#include "engine/assets/templates.h"
#include "engine/ui/canvas.h"
#include "model/QuestContentType.h"
#include "model/define/ContentRecords.h"
#include "screens/quest/QuestBoxView.h"
#include "screens/quest/QuestLists.h"
#include "screens/quest/QuestSort.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

// The current subscribers of a shared row event, raised as a reply's callback.
template <class... A>
auto QuestPopupSubscribers(const engine::Signal<A...>& event) {
  // The lambda holds its own copy of the signal, and it is this copy that is raised when the reply
  // arrives, with the reply's arguments passed through.
  return [subscribers = event](A... args) mutable { subscribers.raise(args...); };
}

}  // namespace

// ---- QuestProgressEntity ----

void QuestProgressEntity::InitializeEntity(QuestGroupType type, int32_t position,
                                           const QuestPackage& package, int32_t point,
                                           int32_t needPoint, bool opened) {
  m_eQuestType = type;
  m_nIndex = position;
  m_QuestInfo = package;
  m_nPoint = point;
  m_nMaxPoint = needPoint;
  if (LocalizeString* need = m_NeedPoint.get()) need->SetCustomText(std::to_string(needPoint));
  // OpenBox comes first because it stores m_bIsOpen, which SetTreasureBox reads to choose the
  // chest's look. The points above have to be stored by then for the same reason.
  OpenBox(opened);
  SetTreasureBox();
  SetReddot(IsOnReddot());
}

// Changes the flag and the icon but leaves the chest's animation alone, so the "open" animation
// started by a claim is not restarted when the reply's event lands here.
void QuestProgressEntity::OpenBox(bool open) {
  m_bIsOpen = open;
  QuestBoxView::SetBoxIcon(m_BoxIcon.get(), open);
}

void QuestProgressEntity::SetTreasureBox() {
  // Reaching the need exactly is enough: 60 points make the 60-point box ready, 59 do not.
  QuestBoxView::SetChest(m_treasureBoxSkel.get(), m_bIsOpen, m_nPoint >= m_nMaxPoint);
}

void QuestProgressEntity::SetTreasureBox(const std::string& animation, bool loop) {
  QuestBoxView::PlayChest(m_treasureBoxSkel.get(), animation, loop);
}

void QuestProgressEntity::SetReddot(bool on) {
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(on);
}

void QuestProgressEntity::OnClick_RewardBox() {
  // A closed box with enough points is claimed; an opened box, or one still short of points, shows
  // its rewards instead. On a claim the dot and the chest change at once, while m_bIsOpen waits
  // for the reply's event, which reaches OpenBox through QuestProgress::HandlerExChangeEvent.
  if (!m_bIsOpen && m_nPoint >= m_nMaxPoint) {
    QuestManager::Instance()->Send_ExchangeQuest(QuestPopupSubscribers(OnExChagneEvent),
                                                 m_eQuestType, m_QuestInfo.QuestGroup.Index,
                                                 m_nIndex, 0);
    SetReddot(false);
    SetTreasureBox("open", false);
    return;
  }
  ShowReward(m_bIsOpen);
  // The reward view is 420 wide while the boxes stand 140 apart, so it reaches over its
  // neighbours; the box is moved to the end of its siblings for that reason.
  object().set_last_sibling();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

RewardList QuestProgressEntity::BoxRewards() const {
  // Table rewards that cannot be resolved become an empty list, so the event extras below can
  // still be shown.
  RewardList rewards = Helper_Reward::ReturnRewards(m_QuestInfo.QuestGroup.Rewards, 0,
                                                    m_QuestInfo.QuestGroup.VipPoint)
                           .value_or(RewardList{});
  const EventManager* events = EventManager::Instance();
  // The event manager is asked by 1-based box number: the box at index 0 asks for box 1. Group
  // types other than daily and weekly get no extras.
  const int32_t box = m_nIndex + 1;
  RewardList extras;
  if (m_eQuestType == QuestGroupType::WEEKLY) extras = events->GetWeeklyQuestClearReward(box);
  if (m_eQuestType == QuestGroupType::DAILY) extras = events->GetDailyQuestClearReward(box);
  rewards.insert(rewards.end(), extras.begin(), extras.end());
  return rewards;
}

void QuestProgressEntity::ShowReward(bool received) {
  QuestBoxView::ShowRewards(m_Background.get(), m_RewardParent.get(), BoxRewards(), received,
                            kRewardSlotScale);
}

void QuestProgressEntity::HideReward() {
  QuestBoxView::HideRewards(m_Background.get(), m_RewardParent.get());
}

// ---- QuestProgress ----

void QuestProgress::InitializeProgress(QuestGroupType type) {
  m_eQuestType = type;
  const Shared<ZKShare::Define::SQuest> board = QuestManager::Instance()->FindGroupTypeQuest(type);
  // Without a board the panel is still drawn: 0 points, and BoxOpened reports false for each box
  // because it accepts null.
  const int32_t point = board ? board->point : 0;
  if (LocalizeString* text = m_CurrentPoint.get()) text->SetCustomText(std::to_string(point));
  // The bar is full at 100 points, which is also what the fifth box needs: BoxNeed(4) = 5 x 20. At
  // 40 points it stands at 0.4, the need of the second box.
  if (engine::ui::Slider* bar = m_PointSlider.get())
    bar->set_value(static_cast<float>(point) / 100.0f);
  // The last argument is false here and true for the quest lists: this call fetches the packages
  // behind the boxes, matched to the widgets by position.
  curQuestPackage =
      QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::Quest, type, false);
  for (size_t i = 0; i < m_liProgressEntity.size(); ++i) {
    QuestProgressEntity* box = m_liProgressEntity[i].get();
    if (!box) continue;
    // A board with fewer box packages than widgets hides the rest.
    box->object().set_active(i < curQuestPackage.size());
    if (i >= curQuestPackage.size()) continue;
    const auto position = static_cast<int32_t>(i);
    box->InitializeEntity(type, position, curQuestPackage[i], point, QuestLists::BoxNeed(position),
                          QuestLists::BoxOpened(board.get(), position));
  }
  StartTimer();
}

void QuestProgress::StartTimer() {
  // The old loop is stopped first, because InitializeProgress comes here again after a claim or a
  // tab change and two loops would write the same text.
  m_ieTimeUpdater.stop();
  m_ieTimeUpdater.start(*this, CoTimeUpdate(), "QuestProgress.TimeUpdater");
}

engine::Sequence QuestProgress::CoTimeUpdate() {
  // Runs until the sequence is stopped. The type, the clock and the text widget are read again on
  // each pass, so the countdown follows the server time frame by frame. When neither branch
  // applies, the text keeps what it last showed.
  for (;;) {
    TimeManager& time = *TimeManager::Instance();
    LocalizeString* text = m_Time.get();
    if (text && m_eQuestType == QuestGroupType::DAILY &&
        time.GetServerInitializationTime(1).ticks() > 0) {
      text->SetCustomText(time.GetLeftStringByNextDay("ui_localize_reset_time_not_day",
                                                      "ui_localize_shop_reset_time_sec", false));
    } else if (text && m_eQuestType == QuestGroupType::WEEKLY) {
      // `now` is taken once so that both sides of the subtraction use the same moment; the text is
      // written only while time is left before next Monday.
      const engine::DateTime now = time.GetServerNow();
      if ((Utils::GetNextWeekMonday(now) - now).ticks() > 0)
        text->SetCustomText(time.GetLeftStringByNextWeek("ui_localize_reset_time",
                                                         "ui_localize_shop_reset_time_sec"));
    }
    // Hands control back until the next frame; without it the endless loop would never let the
    // frame finish.
    co_await engine::next_frame();
  }
}

bool QuestProgress::IsOnReddot() const {
  return std::any_of(m_liProgressEntity.begin(), m_liProgressEntity.end(), [](const auto& box) {
    // Hidden boxes are left out because InitializeProgress skips them, so they still hold the
    // values of an earlier board.
    return box.get() && box->object().active_self() && box->IsOnReddot();
  });
}

bool QuestProgress::IsOnReddot(QuestGroupType type) const {
  // Reads the manager's board instead of the drawn boxes, so it can answer for a tab that is not
  // on screen. The widget count limits how many boxes are looked at.
  return QuestLists::BoxReady(type, static_cast<int32_t>(m_liProgressEntity.size()));
}

void QuestProgress::on_enable() {
  // Removing before adding keeps a single subscription however often the panel is enabled; a
  // second one would run the handler twice per claim.
  QuestProgressEntity::OnExChagneEvent.remove(this, &QuestProgress::HandlerExChangeEvent);
  QuestProgressEntity::OnExChagneEvent.add(this, &QuestProgress::HandlerExChangeEvent);
}

void QuestProgress::on_disable() {
  QuestProgressEntity::OnExChagneEvent.remove(this, &QuestProgress::HandlerExChangeEvent);
  m_ieTimeUpdater.stop();
}

void QuestProgress::HandlerExChangeEvent(int32_t position) {
  // The position comes with the event, so it is checked against the widgets before it is used as
  // an index.
  if (position < 0 || position >= static_cast<int32_t>(m_liProgressEntity.size())) return;
  if (QuestProgressEntity* box = m_liProgressEntity[static_cast<size_t>(position)].get())
    box->OpenBox(true);
}

// ---- QuestDailySubWindow ----

void QuestDailySubWindow::InitializeWindow(QuestGroupType type) {
  // The type is stored first because InitializeScroll and StartRefreshTimer both read it from the
  // member.
  m_eQuestType = type;
  if (QuestProgress* progress = m_Progress.get()) progress->InitializeProgress(type);
  InitializeScroll(true);
  StartRefreshTimer();
}

void QuestDailySubWindow::StartRefreshTimer() {
  // A timer from the previous tab is dropped before the new one starts, so switching from daily to
  // weekly leaves just the weekly wait running.
  m_ieRefreshSequence.stop();
  if (m_eQuestType != QuestGroupType::DAILY && m_eQuestType != QuestGroupType::WEEKLY) return;
  m_ieRefreshSequence.start(*this, CoRefresh(m_eQuestType), "QuestDailySubWindow.Refresh");
}

engine::Sequence QuestDailySubWindow::CoRefresh(QuestGroupType type) {
  TimeManager& time = *TimeManager::Instance();
  // The wait is computed once, when the sequence starts, and counts down to the board's reset: the
  // next day for daily quests, the next week for weekly ones.
  const int32_t wait =
      type == QuestGroupType::DAILY ? time.GetLeftSecByNextDay(1) : time.GetLeftSecByNextWeek(1);
  co_await engine::real_seconds(static_cast<float>(wait));
  // The reply may come after the window is gone, so it holds a Ref and tests it instead of using
  // `this`. A window that is still there is rebuilt through InitializeWindow, which also starts
  // the wait for the following reset.
  const engine::Ref<QuestDailySubWindow> self(this);
  QuestManager::Instance()->Send_EnterQuest([self, type] {
    if (QuestDailySubWindow* window = self.get()) window->InitializeWindow(type);
  });
}

void QuestDailySubWindow::InitializeScroll(bool scrollToTop) {
  ScrollContent_QuestDailyEntity* list = m_ScrollContent.get();
  if (!list) return;
  // The row callback is taken off while m_liQuestList is replaced and sorted, so no row can be
  // filled from a list that is half changed.
  list->eventItemUpdate = nullptr;
  m_liQuestList =
      QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::Quest, m_eQuestType, true);
  if (m_eQuestType == QuestGroupType::DAILY) {
    SortQuestList(m_liQuestList, Sort_QuestDailyCompare());
  } else {
    SortQuestList(m_liQuestList, Sort_QuestWeeklyCompare());
  }
  // Rows are filled on demand by index, which is checked against the current list. The score is
  // looked up at that moment, not stored with the package, so a row drawn after a claim gets the
  // board's new score.
  list->eventItemUpdate = [this](int32_t index, QuestDailyEntity* row) {
    if (!row || index < 0 || index >= static_cast<int32_t>(m_liQuestList.size())) return;
    const QuestPackage& package = m_liQuestList[static_cast<size_t>(index)];
    row->InitializeEntity(index, m_eQuestType, package,
                          QuestBoardScore(m_eQuestType, package.QuestParent.Index));
  };
  // The callback is in place before the count is handed over, so rows filled by this update
  // already have it.
  list->TryListUpdate(static_cast<int32_t>(m_liQuestList.size()));
  if (scrollToTop) list->SelectedItemIndex(0);
}

// Answers for the boxes as drawn, while the overload below takes a type and asks the manager's
// board. Both give false when there is no progress panel.
bool QuestDailySubWindow::IsOnReddot() const {
  const QuestProgress* progress = m_Progress.get();
  return progress && progress->IsOnReddot();
}

bool QuestDailySubWindow::IsOnReddot(QuestGroupType type) const {
  const QuestProgress* progress = m_Progress.get();
  return progress && progress->IsOnReddot(type);
}

void QuestDailySubWindow::on_enable() {
  // The same remove-then-add pairing as in QuestProgress, here for the row claims.
  QuestDailyEntity::OnClickRewardEvent.remove(this, &QuestDailySubWindow::HandlerTakeEntity);
  QuestDailyEntity::OnClickRewardEvent.add(this, &QuestDailySubWindow::HandlerTakeEntity);
}

void QuestDailySubWindow::on_disable() {
  QuestDailyEntity::OnClickRewardEvent.remove(this, &QuestDailySubWindow::HandlerTakeEntity);
  m_ieRefreshSequence.stop();
}

void QuestDailySubWindow::HandlerTakeEntity() {
  // A claim can change both the order of the rows and the board's points, so the list and the
  // panel are rebuilt together. The scroll position is kept, and the reset timer goes on
  // untouched.
  InitializeScroll(false);
  if (QuestProgress* progress = m_Progress.get()) progress->InitializeProgress(m_eQuestType);
}

// ---- QuestMainSubWindow ----

void QuestMainSubWindow::InitializeWindow(bool scrollToTop) {
  ScrollContent_QuestGeneralEntity* list = m_ScrollContent.get();
  if (!list) return;
  curQuestList = QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::Quest,
                                                                 QuestGroupType::MAIN, true);
  // Two lists are kept: curQuestList holds the listed main packages, and MainLines reduces it to
  // the one step per line that is to be drawn. The row callback and the count both work on the
  // second.
  curStepQuestList = QuestLists::MainLines(curQuestList);
  list->eventItemUpdate = [this](int32_t index, QuestGeneralEntity* row) {
    if (!row || index < 0 || index >= static_cast<int32_t>(curStepQuestList.size())) return;
    const QuestPackage& package = curStepQuestList[static_cast<size_t>(index)];
    // The row gets the manager's entry for the line along with the package, looked up by the Quest
    // row Index that both share.
    row->InitializeEntity(index, package, QuestMainEntry(package.QuestParent.Index));
  };
  list->TryListUpdate(static_cast<int32_t>(curStepQuestList.size()));
  if (scrollToTop) list->SelectedItemIndex(0);
}

void QuestMainSubWindow::on_enable() {
  QuestGeneralEntity::OnClickRewardEvent.remove(this, &QuestMainSubWindow::HandlerTakeMainQuest);
  QuestGeneralEntity::OnClickRewardEvent.add(this, &QuestMainSubWindow::HandlerTakeMainQuest);
}

// Takes back the subscription made in on_enable, so a claim's event does not rebuild this list
// while its tab is hidden.
void QuestMainSubWindow::on_disable() {
  QuestGeneralEntity::OnClickRewardEvent.remove(this, &QuestMainSubWindow::HandlerTakeMainQuest);
}

// ---- QuestPopup ----

void QuestPopup::InitializeWindow() {
  const struct {
    engine::ui::Toggle* toggle;
    QuestGroupType type;
  } tabs[] = {{m_DailyToggle.get(), QuestGroupType::DAILY},
              {m_WeeklyToggle.get(), QuestGroupType::WEEKLY},
              {m_MainToggle.get(), QuestGroupType::MAIN}};
  for (const auto& tab : tabs) {
    if (!tab.toggle) continue;
    // InitializeWindow can run again on the same popup, so earlier listeners are cleared;
    // otherwise one tap would call OnTab several times.
    tab.toggle->on_value_changed.clear();
    // Copied into a local for the lambda, which outlives the tabs array of this call.
    const QuestGroupType type = tab.type;
    tab.toggle->on_value_changed.add_for(this, [this, type](bool on) { OnTab(type, on); });
  }
  // The popup starts on the daily tab. A toggle that is already on is handled by calling OnTab
  // directly; otherwise switching it on goes through the listener added above.
  if (engine::ui::Toggle* daily = m_DailyToggle.get()) {
    if (daily->is_on()) {
      OnTab(QuestGroupType::DAILY, true);
    } else {
      daily->set_is_on(true);
    }
  }
  // Comes last because the dot of the selected tab stays off, and the selection is settled by now.
  RefreshRedDot();
}

void QuestPopup::OnTab(QuestGroupType type, bool on) {
  // The toggle going off needs no work, as the tab going on does the whole switch.
  if (!on) return;
  // The tabs are exclusive: the others go off without their handlers.
  for (engine::ui::Toggle* other :
       {m_DailyToggle.get(), m_WeeklyToggle.get(), m_MainToggle.get()}) {
    const bool selected = other == (type == QuestGroupType::DAILY    ? m_DailyToggle.get()
                                    : type == QuestGroupType::WEEKLY ? m_WeeklyToggle.get()
                                                                     : m_MainToggle.get());
    if (other && !selected) other->set_is_on_without_notify(false);
  }
  // Daily and weekly share one sub-window and differ in the type passed to it; main has its own.
  // The chosen window is activated before it is initialised, so its subscriptions are made before
  // its content is built.
  QuestDailySubWindow* boards = m_DailySubWindow.get();
  QuestMainSubWindow* lines = m_MainSubWindow.get();
  const bool main = type == QuestGroupType::MAIN;
  if (boards) boards->object().set_active(!main);
  if (lines) lines->object().set_active(main);
  if (main) {
    if (lines) lines->InitializeWindow(true);
  } else if (boards) {
    boards->InitializeWindow(type);
  }
  engine::SceneObject* dot = type == QuestGroupType::DAILY    ? m_RedDot_Daily.get()
                             : type == QuestGroupType::WEEKLY ? m_RedDot_Weekly.get()
                                                              : m_RedDot_Main.get();
  // Opening a tab puts out its dot, even when something on it is still to be claimed.
  if (dot) dot->set_active(false);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

void QuestPopup::RefreshRedDot() {
  QuestManager* quests = QuestManager::Instance();
  // A board's dot has two sources: a quest ready to claim or, failing that, a reward box with its
  // points held. The main tab has no boxes, so the quests alone decide.
  bool daily = quests->UseClearQuest_Daily();
  bool weekly = quests->UseClearQuest_Weekly();
  bool main = quests->UseClearQuest_Main();
  if (const QuestDailySubWindow* boards = m_DailySubWindow.get()) {
    if (!daily) daily = boards->IsOnReddot(QuestGroupType::DAILY);
    if (!weekly) weekly = boards->IsOnReddot(QuestGroupType::WEEKLY);
  }
  const struct {
    engine::SceneObject* dot;
    bool on;
    engine::ui::Toggle* toggle;
  } dots[] = {{m_RedDot_Daily.get(), daily, m_DailyToggle.get()},
              {m_RedDot_Weekly.get(), weekly, m_WeeklyToggle.get()},
              {m_RedDot_Main.get(), main, m_MainToggle.get()}};
  for (const auto& d : dots) {
    // The selected tab shows no dot: with daily open and a weekly box ready, just the weekly dot
    // lights up.
    if (d.dot) d.dot->set_active(d.on && !(d.toggle && d.toggle->is_on()));
  }
}

void QuestPopup::OnEnter() {
  // Clears possible leftovers first, so entering twice does not double the handlers.
  RemoveHandlers();
  // HandlerChangeStateRedDot is overloaded, so the cast picks the version matching the signal: no
  // argument for the two row events, the box position for the box event.
  QuestGeneralEntity::OnClickRewardEvent.add(
      this, static_cast<void (QuestPopup::*)()>(&QuestPopup::HandlerChangeStateRedDot));
  QuestDailyEntity::OnClickRewardEvent.add(
      this, static_cast<void (QuestPopup::*)()>(&QuestPopup::HandlerChangeStateRedDot));
  QuestProgressEntity::OnExChagneEvent.add(
      this, static_cast<void (QuestPopup::*)(int32_t)>(&QuestPopup::HandlerChangeStateRedDot));
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void QuestPopup::RemoveHandlers() {
  // The casts have to name the same overloads as in OnEnter, or the removal would look for a
  // different handler.
  QuestGeneralEntity::OnClickRewardEvent.remove(
      this, static_cast<void (QuestPopup::*)()>(&QuestPopup::HandlerChangeStateRedDot));
  QuestDailyEntity::OnClickRewardEvent.remove(
      this, static_cast<void (QuestPopup::*)()>(&QuestPopup::HandlerChangeStateRedDot));
  QuestProgressEntity::OnExChagneEvent.remove(
      this, static_cast<void (QuestPopup::*)(int32_t)>(&QuestPopup::HandlerChangeStateRedDot));
}

void QuestPopup::OnExit() {
  // The base exit runs first. The new-quest request is sent without a callback, so the red dots
  // outside the popup are refreshed right away and do not wait for its reply.
  GuiBase::OnExit();
  QuestManager::Instance()->Send_NewQuest(nullptr);
  TopMenuBase::OnRefreshReddot.raise();
  RedDotManager::Refresh(RedDotType::EVENT);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void QuestPopup::Open() {
  // The window is shown in the reply, so its first drawing already uses the fetched state, and
  // InitializeWindow is skipped when Show yields no popup.
  QuestManager::Instance()->Send_EnterQuest([] {
    if (auto* popup = GuiManager::Instance()->Show<QuestPopup>(GuiManager::ELayerType::Front, true))
      popup->InitializeWindow();
  });
}

// ---- The templates ----

namespace {

// Five boxes of 20 points each end at 100, the value at which QuestProgress fills its bar.
// Changing this count means changing that division too.
constexpr int32_t kQuestPopupBoxes = 5;
constexpr int32_t kQuestPopupRewardSlots = 3;

// The parts both rows share; the bottom part holds the bar and both buttons.
void BuildQuestRowParts(engine::SceneObject& root, QuestEntityBase& row) {
  engine::ui::rect_of(root).size_delta = {900, 170};
  row.m_CanvasGroup = root.add_component<engine::ui::CanvasGroup>();
  row.m_QuestName = PopupTemplates::Label(root, "QuestName", {-200, 50}, {460, 60});
  row.m_AmountText = PopupTemplates::Label(root, "Amount", {-200, -50}, {300, 40});
  row.m_UnlockText = PopupTemplates::Label(root, "Unlock", {200, 0}, {400, 60});
  // Name, amount and unlock text hang on the root and not on this part, so they can stay visible
  // while a locked quest hides it.
  engine::SceneObject* bottom = PopupTemplates::Child(root, "Bottom", {0, 0}, {900, 170});
  row.m_BottomParent = bottom;
  engine::SceneObject* bar = PopupTemplates::Child(*bottom, "Slider", {-200, -10}, {400, 24});
  row.m_Slider = bar->add_component<engine::ui::Slider>();
  LocalizeString* label = nullptr;
  row.m_Button = PopupTemplates::ButtonWithLabel(*bottom, "Reward", {360, 0}, &label);
  // The label is stored before the next call, which writes the move button's label into the same
  // variable. That second label gets its fixed text here and needs no field of its own.
  row.m_ButtonText = label;
  row.m_MoveButton = PopupTemplates::ButtonWithLabel(*bottom, "Move", {360, 0}, &label);
  label->SetLocaleKey("ui_localize_quest_go");
}

// The click handlers are bound to the row component built here, so each row created from the
// template claims or moves for its own quest.
void BuildQuestDailyRow(engine::SceneObject& root) {
  auto* row = root.add_component<QuestDailyEntity>();
  BuildQuestRowParts(root, *row);
  row->m_PointText = PopupTemplates::Label(root, "Point", {100, 50}, {120, 40});
  row->m_Button->on_click.add(row, &QuestDailyEntity::OnClickReward);
  row->m_MoveButton->on_click.add(row, &QuestDailyEntity::OnClickMove);
}

void BuildQuestGeneralRow(engine::SceneObject& root) {
  auto* row = root.add_component<QuestGeneralEntity>();
  BuildQuestRowParts(root, *row);
  engine::SceneObject* slots = PopupTemplates::Child(root, "Rewards", {110, 0}, {300, 140});
  // The slots are created once with the row and kept in order in m_liRewardSlot.
  for (int32_t i = 0; i < kQuestPopupRewardSlots; ++i)
    row->m_liRewardSlot.push_back(ItemSlotTemplate::Create<ItemTableRewardSlot>(*slots));
  row->m_Button->on_click.add(row, &QuestGeneralEntity::OnClickReward);
  row->m_MoveButton->on_click.add(row, &QuestGeneralEntity::MoveContents);
}

AtlasImage* QuestPopupAtlasImage(engine::SceneObject& parent, const char* name,
                                 engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  // Raycasts are switched off so that the picture does not take the taps meant for the button of
  // the box beneath it.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

engine::SceneObject* QuestPopupDot(engine::SceneObject& parent) {
  engine::SceneObject* dot = PopupTemplates::Child(parent, "RedDot", {60, 30}, {30, 30});
  dot->add_component<engine::ui::Image>();
  return dot;
}

engine::ui::Toggle* QuestPopupTab(engine::SceneObject& tabs, const char* name, float x,
                                  engine::Ref<engine::SceneObject>& dot) {
  engine::SceneObject* tab = PopupTemplates::Child(tabs, name, {x, 0}, {260, 90});
  tab->add_component<engine::ui::Image>();
  // `dot` is a reference to the popup's own field, so building the tab also fills the red dot that
  // RefreshRedDot switches.
  dot = QuestPopupDot(*tab);
  return tab->add_component<engine::ui::Toggle>();
}

void BuildQuestPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<QuestPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {1000, 1600});
  engine::SceneObject* tabs = PopupTemplates::Child(*frame, "Tabs", {0, 700}, {900, 100});
  popup->m_DailyToggle = QuestPopupTab(*tabs, "Daily", -300, popup->m_RedDot_Daily);
  popup->m_WeeklyToggle = QuestPopupTab(*tabs, "Weekly", 0, popup->m_RedDot_Weekly);
  popup->m_MainToggle = QuestPopupTab(*tabs, "Main", 300, popup->m_RedDot_Main);

  engine::SceneObject* boards = PopupTemplates::Child(*frame, "DailySub", {0, -50}, {960, 1400});
  auto* daily = boards->add_component<QuestDailySubWindow>();
  daily->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_QuestDailyEntity>(
      *boards, "List", {0, -150}, {920, 1000}, QuestDailyEntity::kRowTemplate, 1);
  engine::SceneObject* panel = PopupTemplates::Child(*boards, "Progress", {0, 520}, {920, 260});
  auto* progress = panel->add_component<QuestProgress>();
  progress->m_CurrentPoint = PopupTemplates::Label(*panel, "Point", {-400, 0}, {100, 60});
  progress->m_Time = PopupTemplates::Label(*panel, "Time", {300, 110}, {300, 40});
  progress->m_PointSlider = PopupTemplates::Child(*panel, "Slider", {0, -90}, {800, 24})
                                ->add_component<engine::ui::Slider>();
  // Boxes are pushed in order from left to right, so the loop index becomes the position used for
  // the points and the event. Their x runs -240, -100, 40, 180, 320, while the names count from
  // Box1 to Box5.
  for (int32_t i = 0; i < kQuestPopupBoxes; ++i) {
    const std::string name = "Box" + std::to_string(i + 1);
    engine::SceneObject* o = PopupTemplates::Child(
        *panel, name.c_str(), {-240.0f + 140.0f * static_cast<float>(i), 20}, {120, 120});
    o->add_component<engine::ui::Image>();
    auto* box = o->add_component<QuestProgressEntity>();
    auto* chest = PopupTemplates::Child(*o, "Chest", {0, 0}, {110, 110})
                      ->add_component<engine::anim::UiSkeleton>();
    // The skeleton data is assigned before initialize, which builds the chest from it.
    chest->data = QuestBoxView::ChestSkeleton();
    chest->initialize(true);
    box->m_treasureBoxSkel = chest;
    box->m_BoxIcon = QuestPopupAtlasImage(*o, "Open", {0, 0}, {100, 100});
    // The reward view above the box, hidden until the box is tapped.
    AtlasImage* background = QuestPopupAtlasImage(*o, "RewardBackground", {0, 150}, {420, 150});
    background->object().set_active(false);
    box->m_Background = background;
    engine::SceneObject* holder = PopupTemplates::Child(*o, "Rewards", {0, 150}, {400, 130});
    holder->set_active(false);
    box->m_RewardParent = holder;
    box->m_reddot = QuestPopupDot(*o);
    box->m_NeedPoint = PopupTemplates::Label(*o, "Need", {0, -70}, {100, 40});
    box->m_Button = o->add_component<engine::ui::Button>();
    box->m_Button->on_click.add(box, &QuestProgressEntity::OnClick_RewardBox);
    progress->m_liProgressEntity.push_back(box);
  }
  daily->m_Progress = progress;
  popup->m_DailySubWindow = daily;

  engine::SceneObject* mainObj = PopupTemplates::Child(*frame, "MainSub", {0, -50}, {960, 1400});
  auto* main = mainObj->add_component<QuestMainSubWindow>();
  main->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_QuestGeneralEntity>(
      *mainObj, "List", {0, 0}, {920, 1300}, QuestGeneralEntity::kRowTemplate, 1);
  // The main list starts hidden and the boards visible, matching the daily tab on which the popup
  // opens; OnTab swaps them from then on.
  mainObj->set_active(false);
  popup->m_MainSubWindow = main;

  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 760}, &label)
      ->on_click.add(popup, &QuestPopup::OnExit);
}

}  // namespace

void QuestPopup::Register() {
  // The rows are registered under the same kRowTemplate names that BuildQuestPopup passes to its
  // scroll lists, so a changed name has to stay shared by both sides.
  engine::TemplateRegistry::add(QuestDailyEntity::kRowTemplate, BuildQuestDailyRow);
  engine::TemplateRegistry::add(QuestGeneralEntity::kRowTemplate, BuildQuestGeneralRow);
  engine::TemplateRegistry::add("UI/Popup/QuestPopup", BuildQuestPopup);
  GuiManager::RegisterWindow<QuestPopup>();
  // The top menu reaches the popup through this hook, and so takes the same path as Open, with the
  // state request first.
  TopMenuSources::OpenQuest = [] { Open(); };
}
