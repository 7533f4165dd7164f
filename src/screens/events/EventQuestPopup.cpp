/*
 * Runs the daily quest page of an event from two sources: the table rows found by the event's type
 * id, and the daily-event board held by QuestManager. Groups of type POINT become the treasure
 * boxes of the points bar, the others become list rows sorted by state. The list asks for its rows
 * through a callback, so that callback is bound before the list is updated. Claims and exchanges
 * go out through QuestManager, and their reply callbacks hold Refs because the page or box may be
 * gone by then. A claim's reply, like the daily reset, reads the board again and rebuilds bar and
 * list.
 */
#include "screens/events/EventQuestPopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/TimeEventManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/TriggerManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/assets/templates.h"
#include "engine/ui/canvas.h"
#include "model/QuestGroupType.h"
#include "model/content/events/DefineEvent.h"
#include "model/content/events/TriggerData.h"
#include "screens/events/EventPageTemplates.h"
#include "screens/quest/QuestBoxView.h"
#include "tables/registry/Event.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"

namespace D = ZKShare::Define;
using DefineEvent::EVENTQUESTTYPE;

// ---- Rules ----

const EventQuestRules::Group* EventQuestRules::FindQuestGroup(const std::string& eventGroup) {
  const auto* groups = TableManager::Event::QuestGroup::FindMany(eventGroup);
  if (!groups || groups->empty()) return nullptr;
  return groups->front().get();
}

// Rows are matched by quest index, not by position. A result of -1 marks a quest whose reward was
// taken, so callers test for it before they compare or add.
int32_t EventQuestRules::GetScore(const D::SQuest* board, const Quest& quest) {
  if (!board || !board->list) return 0;
  for (const auto& row : *board->list) {
    if (row && row->index == quest.index) return row->score;
  }
  return 0;
}

void EventQuestRules::Sort(std::vector<const Quest*>& quests, const D::SQuest* board) {
  // 0 complete, 1 open, 2 locked, 3 taken; each key computed once.
  std::vector<std::pair<int, const Quest*>> keyed;
  keyed.reserve(quests.size());
  TriggerManager& triggers = *TriggerManager::Instance();
  for (const Quest* quest : quests) {
    const Group* group = quest ? FindQuestGroup(quest->EventGroup) : nullptr;
    int rank = 2;
    const int32_t score = quest ? GetScore(board, *quest) : 0;
    // Taken is tested first: -1 is below a positive count, so such a quest would otherwise go on
    // to the unlock test and could rank as open. With a count of 3, score 3 ranks 0, score 1 ranks
    // 1 if its trigger is unlocked and 2 if not. A quest without a group stays at 2 unless taken.
    if (score == -1) {
      rank = 3;
    } else if (group && score >= group->EventQuestCount) {
      rank = 0;
    } else if (group && triggers.IsUnlock(DefineEvent::TriggerData(group->EventQuestTrigger, {}))) {
      rank = 1;
    }
    keyed.emplace_back(rank, quest);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) quests[i] = keyed[i].second;
}

RewardList EventQuestRules::GetRewards(const Group& group) {
  RewardList rewards =
      Helper_Reward::ReturnRewards(group.EventQuestPoint, 0, 0).value_or(RewardList{});
  std::erase_if(rewards, [](const ::Rewards& r) { return r.wealth == D::Wealth::RESETPOINT; });
  return rewards;
}

// ---- A treasure box ----

void EventQuestProgressEntity::InitializeEntity(int32_t _nIndex, int32_t _nEventQuestIndex,
                                                int32_t _nEventId, int32_t _nPoint,
                                                int32_t _nMaxPoint, bool _bOpen,
                                                RewardList _rewards) {
  m_nIndex = _nIndex;
  m_nEventQuestIndex = _nEventQuestIndex;
  m_nEventId = _nEventId;
  m_nPoint = _nPoint;
  m_nMaxPoint = _nMaxPoint;
  m_rewards = std::move(_rewards);
  if (LocalizeString* need = m_NeedPoint.get()) need->SetCustomText(std::to_string(_nMaxPoint));
  // OpenBox stores the open state that the chest and the red dot read next, and the points were
  // set above, so these three calls come last. A pending exchange flag is left alone here: a
  // rebuild while a reply is awaited does not allow a second send.
  OpenBox(_bOpen);
  SetTreasureBox();
  SetReddot(IsOnReddot());
}

void EventQuestProgressEntity::OpenBox(bool open) {
  m_bIsOpen = open;
  QuestBoxView::SetBoxIcon(m_BoxIcon.get(), open);
}

void EventQuestProgressEntity::SetTreasureBox() {
  QuestBoxView::SetChest(m_treasureBoxSkel.get(), m_bIsOpen, m_nPoint >= m_nMaxPoint);
}

void EventQuestProgressEntity::SetTreasureBox(const std::string& animName, bool loop) {
  QuestBoxView::PlayChest(m_treasureBoxSkel.get(), animName, loop);
}

void EventQuestProgressEntity::SetReddot(bool on) {
  if (engine::SceneObject* dot = m_reddot.get()) dot->set_active(on);
}

void EventQuestProgressEntity::OnClick_RewardBox() {
  if (!m_bIsOpen && m_nPoint >= m_nMaxPoint) {
    // One exchange at a time; the box opens on the reply and stays closed after a failure.
    if (m_bExchanging) return;
    m_bExchanging = true;
    // The reply may come after the box is destroyed. The Ref then yields null and the box is
    // skipped, while the exchange event is still raised for its listeners.
    const engine::Ref<EventQuestProgressEntity> self(this);
    const int32_t eventQuestIndex = m_nEventQuestIndex;
    QuestManager::Instance()->Send_ExchangeQuest(
        [self, eventQuestIndex](int32_t position) {
          if (EventQuestProgressEntity* box = self.get()) box->Opened(eventQuestIndex);
          OnExChagneEvent.raise(position);
        },
        QuestGroupType::DAILYEVENT, m_nEventQuestIndex, m_nIndex, m_nEventId,
        [self](int32_t) {
          // A failed exchange only clears the flag, so the box stays ready and can be tapped
          // again.
          if (EventQuestProgressEntity* box = self.get()) box->m_bExchanging = false;
        });
    return;
  }
  ViewReward(m_bIsOpen);
  // The reward view is 420 wide while the boxes stand 160 apart, so it reaches over its
  // neighbours; as last sibling the box is drawn after them.
  object().set_last_sibling();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void EventQuestProgressEntity::Opened(int32_t eventQuestIndex) {
  // Cleared before the index check, otherwise a box that now stands for another row would refuse
  // its own exchange from then on.
  m_bExchanging = false;
  // The box may stand for another group by the time the reply comes: only the opened one changes.
  if (eventQuestIndex != m_nEventQuestIndex) return;
  OpenBox(true);
  SetReddot(false);
  SetTreasureBox("open", false);
}

void EventQuestProgressEntity::ViewReward(bool isReceive) {
  QuestBoxView::ShowRewards(m_Background.get(), m_RewardParent.get(), m_rewards, isReceive,
                            kRewardSlotScale);
}

void EventQuestProgressEntity::HideReward() {
  QuestBoxView::HideRewards(m_Background.get(), m_RewardParent.get());
}

// ---- The points bar ----

void EventQuestProgress::InitProgress(const TableData::TableData_Event& eventData) {
  // Only the address is kept, so the row must outlive the bar. The steps build on each other:
  // SetData finds the board and the point rows, SetEntitys derives the largest need from them, and
  // SetStatusView divides by it.
  m_eventData = &eventData;
  SetData();
  SetEntitys();
  SetStatusView();
  m_timeSequence.start(*this, CoUpdateTime(), "event quest reset time");
}

void EventQuestProgress::SetData() {
  const Shared<D::SQuest>& board = QuestManager::Instance()->GetDailyEventQuest();
  if (!board || !m_eventData) return;
  m_sQuest = board;
  const auto* quests = TableManager::Event::Quest::FindMany(m_eventData->TypeEventID);
  if (!quests) return;
  // The first quest whose group is of type POINT supplies the boxes, one for each row of that
  // group, and the search ends there. The old list is cleared only once such a group is found, so
  // without one the previous rows remain.
  for (const auto& quest : *quests) {
    if (!quest) continue;
    const auto* groups = TableManager::Event::QuestGroup::FindMany(quest->EventGroup);
    if (!groups || groups->empty() || !groups->front()) continue;
    // The fallback type is QUEST here but POINT in SetQuestEventData, so a group with an
    // unreadable type appears neither as boxes nor in the list.
    if (Utils::ParseEnum_Upper<EVENTQUESTTYPE>(groups->front()->EventQuestType,
                                               EVENTQUESTTYPE::QUEST) != EVENTQUESTTYPE::POINT)
      continue;
    m_pointQuestList.clear();
    for (const auto& group : *groups) {
      if (group) m_pointQuestList.push_back(group.get());
    }
    return;
  }
}

void EventQuestProgress::SetEntitys() {
  // Without the board the boxes keep what they showed.
  if (!m_sQuest || !m_eventData) return;
  for (const auto& box : m_liProgressEntity) {
    if (EventQuestProgressEntity* b = box.get()) b->object().set_active(false);
  }
  m_maxPoint = 0;
  const SharedList<int32_t>& exchanges = m_sQuest->exchanges;
  // Boxes and rows are paired by position and the shorter list decides. With 5 boxes and 7 rows
  // the last two rows are not shown and do not count for the gauge, while with 3 rows the last two
  // boxes stay hidden from the loop above.
  const size_t shown = std::min(m_liProgressEntity.size(), m_pointQuestList.size());
  for (size_t i = 0; i < shown; ++i) {
    EventQuestProgressEntity* box = m_liProgressEntity[i].get();
    const auto* row = m_pointQuestList[i];
    if (!box || !row) continue;
    box->object().set_active(true);
    // The points needed are part 2 of the row's trigger. A missing or unreadable number counts as
    // 0, which makes a closed box ready as soon as the points held are 0 or more.
    const int32_t need =
        DefineEvent::TriggerData(row->EventQuestTrigger, {}).PartInt(2).value_or(0);
    const bool opened = exchanges && std::find(exchanges->begin(), exchanges->end(), row->index) !=
                                         exchanges->end();
    box->InitializeEntity(
        static_cast<int32_t>(i), row->index, m_eventData->TypeEventID, m_sQuest->point, need,
        opened, Helper_Reward::ReturnRewards(row->EventQuestPoint, 0, 0).value_or(RewardList{}));
    // Needs of 100, 300 and 200 give 300 as the full gauge, so 150 points held set it to 0.5.
    m_maxPoint = std::max(m_maxPoint, need);
  }
}

void EventQuestProgress::SetStatusView() {
  if (!m_sQuest) return;
  if (LocalizeString* text = m_CurrentPoint.get())
    text->SetCustomText(std::to_string(m_sQuest->point));
  // Boxes that need no points would divide by zero: the gauge then stands at 0.
  if (engine::ui::Slider* gauge = m_PointSlider.get()) {
    gauge->set_value(m_maxPoint == 0
                         ? 0.0f
                         : static_cast<float>(m_sQuest->point) / static_cast<float>(m_maxPoint));
  }
}

// Has no end of its own and runs in the bar's sequence slot. The text is written before the first
// wait, so it does not stay blank for a second after the page opens.
engine::Sequence EventQuestProgress::CoUpdateTime() {
  for (;;) {
    if (LocalizeString* text = m_time.get()) {
      text->SetCustomText(TimeManager::Instance()->GetLeftStringByNextDay(
          "ui_localize_reset_time_not_day", "ui_localize_shop_reset_time_sec", false));
    }
    co_await engine::real_seconds(1.0f);
  }
}

// ---- The page ----

void EventQuestPopup::InitEventPopup(const TableData::TableData_Event& eventData) {
  // The base call stores the event row that SetQuestEventData reads, and BindEvent sets the
  // callback through which the list fills its rows, so both come before the list update. The claim
  // count restarts at 0 because a full initialization starts from the current board.
  EventPopupBase::InitEventPopup(eventData);
  BindEvent();
  m_tmpClearScore = 0;
  if (EventQuestProgress* progress = m_questProgress.get()) progress->InitProgress(eventData);
  SetQuestEventData();
  if (ScrollContent_TriggerMissionEntity* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_questList.size()));
}

void EventQuestPopup::SetQuestEventData() {
  m_questList.clear();
  m_sQuest = QuestManager::Instance()->GetDailyEventQuest();
  if (!m_eventData) return;
  if (const auto* quests = TableManager::Event::Quest::FindMany(m_eventData->TypeEventID)) {
    for (const auto& quest : *quests) {
      if (!quest) continue;
      const EventQuestRules::Group* group = EventQuestRules::FindQuestGroup(quest->EventGroup);
      // Point groups are left out because the bar already shows them as boxes.
      if (group && Utils::ParseEnum_Upper<EVENTQUESTTYPE>(
                       group->EventQuestType, EVENTQUESTTYPE::POINT) != EVENTQUESTTYPE::POINT)
        m_questList.push_back(quest.get());
    }
  }
  // Without a board each score counts as 0, so the order then rests on the group's count and
  // trigger alone.
  EventQuestRules::Sort(m_questList, m_sQuest.get());
}

void EventQuestPopup::HandleScrollContnet(int32_t index, TriggerMissionEntity* row) {
  if (!row || !m_eventData || index < 0 || static_cast<size_t>(index) >= m_questList.size()) return;
  const EventQuestRules::Quest* quest = m_questList[static_cast<size_t>(index)];
  const EventQuestRules::Group* group =
      quest ? EventQuestRules::FindQuestGroup(quest->EventGroup) : nullptr;
  if (!group) return;
  int64_t score = EventQuestRules::GetScore(m_sQuest.get(), *quest);
  // A quest that counts taken event quests includes the claims made since the page was built.
  const DefineEvent::TriggerData trigger(group->EventQuestTrigger, {});
  // With a board score of 2 and two claims since, the row shows 4. A taken quest is left out,
  // since -1 plus one claim would make 0 and the row would look unclaimed again.
  if (score != -1 && trigger.TriggerEnum == DefineEvent::TRIGGERS::TAKE &&
      trigger.Part(1) == "EVENTQUEST")
    score += m_tmpClearScore;
  RewardList rewards = EventQuestRules::GetRewards(*group);
  // The claim's reply can arrive after the page closed or the row was reused, so the callback
  // holds a Ref to the page and its own copies of the rewards and ids. The reward is shown even
  // when the page is gone.
  const engine::Ref<EventQuestPopup> self(this);
  const int32_t questIndex = quest->index;
  const int32_t eventId = m_eventData->TypeEventID;
  row->InitEntity(true, group->EventQuestTrigger, score, score == -1, group->EventQuestCount,
                  rewards, [self, rewards, questIndex, eventId] {
                    // The reward and the count of claims wait for the reply: a refused claim
                    // gave nothing.
                    QuestManager::Instance()->Send_TakeQuest(
                        [self, rewards] {
                          EventQuestPopup* page = self.get();
                          // Counted before HandleRefresh, because the rows rebuilt there add this
                          // number to their score.
                          if (page) ++page->m_tmpClearScore;
                          Helper_Reward::ShowReward(rewards, nullptr);
                          if (page) page->HandleRefresh();
                        },
                        QuestGroupType::DAILYEVENT, questIndex, eventId);
                    PopupTemplates::PlayUiSound(ButtonSound::Effect_GaugeUp);
                  });
}

// Rebuilds the bar and the list without the full initialization, which would set the claim count
// back to 0 and show the banner and texts again.
void EventQuestPopup::HandleRefresh() {
  if (!m_eventData) return;
  if (EventQuestProgress* progress = m_questProgress.get()) progress->InitProgress(*m_eventData);
  SetQuestEventData();
  if (ScrollContent_TriggerMissionEntity* list = m_scrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_questList.size()));
}

void EventQuestPopup::HandleDailyChange() {
  if (!m_eventData) return;
  if (IsExpire()) {
    OnExit();
    return;
  }
  const engine::Ref<EventQuestPopup> self(this);
  // The rebuild waits for the reply, so it reads the board after the new day's quests were
  // requested. It runs the whole initialization, which also drops the claims counted for the day
  // before.
  QuestManager::Instance()->Send_EnterQuest([self] {
    EventQuestPopup* page = self.get();
    if (page && page->m_eventData) page->InitEventPopup(*page->m_eventData);
  });
}

void EventQuestPopup::OnExit() {
  // The subscriptions end first: closing the host destroys the page.
  RemoveEvent();
  EventPopupBase::OnExit();
}

void EventQuestPopup::BindEvent() {
  // Initialization runs again on each daily reset, so the old subscription is removed first;
  // otherwise one reset would call the handler several times.
  RemoveEvent();
  if (ScrollContent_TriggerMissionEntity* list = m_scrollContent.get()) {
    // The callback holds the bare page pointer, so RemoveEvent has to clear it before the page
    // goes away.
    list->eventItemUpdate = [this](int32_t i, TriggerMissionEntity* row) {
      HandleScrollContnet(i, row);
    };
  }
  TimeEventManager::OnDailyChange.add(this, &EventQuestPopup::HandleDailyChange);
}

void EventQuestPopup::RemoveEvent() {
  if (ScrollContent_TriggerMissionEntity* list = m_scrollContent.get())
    list->eventItemUpdate = nullptr;
  TimeEventManager::OnDailyChange.remove(this, &EventQuestPopup::HandleDailyChange);
}

void EventQuestPopup::on_destroy() {
  // Covers a page destroyed without its own OnExit, as when the back key closes the host. After a
  // normal exit this is a second removal, which is harmless: BindEvent also removes before
  // anything was added.
  RemoveEvent();
  EventPopupBase::on_destroy();
}

// ---- The template ----

namespace {

constexpr int kEventQuestBoxes = 5;

AtlasImage* EventQuestAtlasImage(engine::SceneObject& parent, const char* name,
                                 engine::ui::Vec2 pos, engine::ui::Vec2 size) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  // The picture ignores taps, so they reach the button of the box beneath it.
  o->add_component<engine::ui::Image>()->raycast_target = false;
  return o->add_component<AtlasImage>();
}

EventQuestProgressEntity* BuildEventQuestBox(engine::SceneObject& bar, int i) {
  const std::string name = "Box" + std::to_string(i + 1);
  // Boxes stand 160 apart around the centre of the bar: i = 0 gives -320, i = 2 gives 0 and i = 4
  // gives 320. Another box count needs a new start value to stay centred.
  engine::SceneObject* o = PopupTemplates::Child(
      bar, name.c_str(), {-320.0f + 160.0f * static_cast<float>(i), 10}, {120, 120});
  o->add_component<engine::ui::Image>();
  auto* box = o->add_component<EventQuestProgressEntity>();
  auto* chest = PopupTemplates::Child(*o, "Chest", {0, 0}, {110, 110})
                    ->add_component<engine::anim::UiSkeleton>();
  chest->data = QuestBoxView::ChestSkeleton();
  chest->initialize(true);
  box->m_treasureBoxSkel = chest;
  box->m_BoxIcon = EventQuestAtlasImage(*o, "Open", {0, 0}, {100, 100});
  // The reward view above the box, hidden until the box is tapped.
  box->m_Background = EventQuestAtlasImage(*o, "RewardBackground", {0, 150}, {420, 150});
  box->m_RewardParent = PopupTemplates::Child(*o, "Rewards", {0, 150}, {400, 130});
  // Called only after the background and the reward parent are assigned, since it hides the view
  // through these two fields.
  box->HideReward();
  engine::SceneObject* dot = PopupTemplates::Child(*o, "RedDot", {50, 50}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  box->m_reddot = dot;
  box->m_NeedPoint = PopupTemplates::Label(*o, "Need", {0, -70}, {100, 40});
  o->add_component<engine::ui::Button>()->on_click.add(
      box, &EventQuestProgressEntity::OnClick_RewardBox);
  return box;
}

// The points bar under the banner, the quests below it.
void BuildEventQuestPopup(engine::SceneObject& root) {
  auto* page = EventPageTemplates::BuildFrame<EventQuestPopup>(root);
  engine::SceneObject* frame = root.find_child("Frame");
  engine::SceneObject* bar = PopupTemplates::Child(*frame, "Progress", {0, 170}, {1000, 200});
  auto* progress = bar->add_component<EventQuestProgress>();
  progress->m_CurrentPoint = PopupTemplates::Label(*bar, "Point", {-440, 10}, {100, 60});
  progress->m_time = PopupTemplates::Label(*bar, "Time", {300, 85}, {360, 30});
  progress->m_PointSlider = PopupTemplates::Child(*bar, "Slider", {60, -85}, {800, 20})
                                ->add_component<engine::ui::Slider>();
  // Added from left to right, because SetEntitys gives box i the group's row i.
  for (int i = 0; i < kEventQuestBoxes; ++i)
    progress->m_liProgressEntity.emplace_back(BuildEventQuestBox(*bar, i));
  page->m_questProgress = progress;
  page->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_TriggerMissionEntity>(
      *frame, "Quests", {0, -230}, {1000, 540}, TriggerMissionEntity::kRowTemplate, 1);
}

}  // namespace

void EventQuestPopups::Register() {
  // The rows are the trigger mission rows, which the quest screens register.
  engine::TemplateRegistry::add("UI/Popup/EventQuestPopup", BuildEventQuestPopup);
}
