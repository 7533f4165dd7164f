#pragma once
// The event quest page: the event's daily quests (trigger missions reset every day whose rewards
// hold event points) as trigger mission rows, claimable first, then reachable, locked and taken;
// above them a bar of the points held with treasure boxes that open at point thresholds, and the
// time to the next daily reset. A claim goes out as Quest/Take of the daily-event board and its
// reply shows the reward and rebuilds the page; a ready box goes out as Quest/Exchange. The daily
// reset closes the page once the event is over, else reloads the quests and rebuilds it.

#include <cstdint>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "screens/events/EventPopupBase.h"
#include "screens/quest/TriggerMissionEntity.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventMissionTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

namespace EventQuestRules {
using Quest = TableData::TableData_Eventquest;
using Group = TableData::TableData_Eventquestgroup;
// The first row of the quest's group; none without one.
const Group* FindQuestGroup(const std::string& eventGroup);
// The score of a quest in the board: that of its row, 0 without the board or the row.
int32_t GetScore(const ZKShare::Define::SQuest* board, const Quest& quest);
// The list's order of the quests: complete (score at its group's count) first, then those whose
// trigger content is open, then locked ones, taken ones last; ties keep table order.
void Sort(std::vector<const Quest*>& quests, const ZKShare::Define::SQuest* board);
// What a quest's claim shows: its group's rewards without the reset points.
RewardList GetRewards(const Group& group);
}  // namespace EventQuestRules

// A treasure box of the points bar.
class EventQuestProgressEntity : public engine::Component {
 public:
  static constexpr float kRewardSlotScale = 0.6f;
  // The exchange reply's callback, with the box position.
  static inline engine::Signal<int32_t> OnExChagneEvent;

  engine::Ref<AtlasImage> m_BoxIcon, m_Background;
  engine::Ref<engine::SceneObject> m_RewardParent, m_reddot;
  engine::Ref<LocalizeString> m_NeedPoint;
  // The chest's animation; a layout may have none.
  engine::Ref<engine::anim::UiSkeleton> m_treasureBoxSkel;
  // The point group row's index.
  int32_t m_nEventQuestIndex = 0;
  int32_t m_nIndex = 0, m_nPoint = 0, m_nMaxPoint = 0, m_nEventId = 0;
  bool m_bIsOpen = false;
  // A Quest/Exchange of this box waits for its reply.
  bool m_bExchanging = false;
  RewardList m_rewards;

  void InitializeEntity(int32_t _nIndex, int32_t _nEventQuestIndex, int32_t _nEventId,
                        int32_t _nPoint, int32_t _nMaxPoint, bool _bOpen, RewardList _rewards);
  // The icon shows the opened or closed chest and shows only while opened.
  void OpenBox(bool open);
  bool IsOnReddot() const { return !m_bIsOpen && m_nPoint >= m_nMaxPoint; }
  void SetReddot(bool on);
  // The chest idles while closed, "ready" once its points are held; hidden once opened.
  void SetTreasureBox();
  void SetTreasureBox(const std::string& animName, bool loop);
  // A ready box sends Quest/Exchange (one at a time), whose reply opens it and plays "open"; any
  // other box shows what it gives, marked received once opened.
  void OnClick_RewardBox();
  // The exchange's reply: the box of that point group row opens.
  void Opened(int32_t eventQuestIndex);
  void ViewReward(bool isReceive);
  void HideReward();

 protected:
  void on_disable() override { HideReward(); }
};

// The points bar: the points held, the gauge up to the largest box's need, the boxes and the
// time to the daily reset.
class EventQuestProgress : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_CurrentPoint, m_time;
  engine::Ref<engine::ui::Slider> m_PointSlider;
  std::vector<engine::Ref<EventQuestProgressEntity>> m_liProgressEntity;
  Shared<ZKShare::Define::SQuest> m_sQuest;
  const TableData::TableData_Event* m_eventData = nullptr;
  std::vector<const TableData::TableData_Eventquestgroup*> m_pointQuestList;
  int32_t m_maxPoint = 0;

  void InitProgress(const TableData::TableData_Event& eventData);
  // The board and the event's point group; without the board or quest rows nothing changes.
  void SetData();
  void SetEntitys();
  void SetStatusView();

 private:
  engine::Sequence CoUpdateTime();
  engine::SequenceSlot m_timeSequence;
};

class ScrollContent_TriggerMissionEntity : public ScrollContent<TriggerMissionEntity> {};

class EventQuestPopup : public EventPopupBase {
 public:
  engine::Ref<ScrollContent_TriggerMissionEntity> m_scrollContent;
  engine::Ref<EventQuestProgress> m_questProgress;
  std::vector<const TableData::TableData_Eventquest*> m_questList;
  Shared<ZKShare::Define::SQuest> m_sQuest;
  // Quests claimed since the page was last initialized.
  int32_t m_tmpClearScore = 0;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  void SetQuestEventData();
  void HandleScrollContnet(int32_t index, TriggerMissionEntity* row);
  // A claim's reply: the bar and the list built again.
  void HandleRefresh();
  void HandleDailyChange();
  // Closes without the wipe and without bringing the event list back.
  void OnExit() override;
  void BindEvent();
  void RemoveEvent();

 protected:
  void OnEnter() override {}
  void OnLeave() override {}
  void on_destroy() override;
};

namespace EventQuestPopups {
// The page template "UI/Popup/EventQuestPopup".
void Register();
}  // namespace EventQuestPopups
