#pragma once
// The mission event's page: the event's missions in one tab per step (a day or a stage of the
// event), each mission a row with its goal, progress, reward and go-to; a bar of point rewards
// that open as the event's mission points grow; and the time left of the player's run of the
// event. Which tabs are open depends on the event's step condition and the player's mission
// record. A mission's claim (Mission/Take) and a point reward's claim (Mission/Exchange) redraw
// the whole page from the updated record through the shared OnRefreshTab event.
//
// Three page classes: the standard page, the payback page (its own rows with several reward
// slots, a taken mark and a highlight; it follows neither tab clicks nor refreshes) and the
// summon page (the standard page on a template of its own).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "model/content/events/DefineEvent.h"
#include "model/content/events/TriggerData.h"
#include "model/define/ContentRecords.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventMissionTables.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

namespace EventMissionRules {
using Mission = TableData::TableData_Eventmission;
// The progress of a mission: the score of its row in the record of its EventMissionID; 0 without
// the record or the row; -1 once taken.
int32_t GetScore(const Mission& mission);
// The mission's record exists.
bool HasRecord(const Mission& mission);
bool IsReceiveReward(const Mission& mission);
// Its trigger clears with the recorded score.
bool IsClear(const Mission& mission);
// The slot of point row `row` of `rows` on a bar of `slots` slots: the rows fill the last slots
// (row i in slot slots - rows + i) when fewer than the slots; else the first `slots` rows fill
// them. None for a row that is not shown.
std::optional<int32_t> PointSlotOf(int32_t row, int32_t rows, int32_t slots);
}  // namespace EventMissionRules

// A step's tab: locked, open or selected, its label given the step number.
class EventMissionTab : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_lockBtnObject, m_selectedBtnObject, m_activeBtnObject;
  std::vector<engine::Ref<LocalizeString>> m_dayTexts;
  engine::Ref<engine::SceneObject> m_reddot;
  int32_t m_tabIndex = 0;
  DefineEvent::TAB_TYPE m_missionTabType = DefineEvent::TAB_TYPE::LOCK;
  DefineEvent::EVENT_MISSION_TYPE m_missionType = DefineEvent::EVENT_MISSION_TYPE::NONE;

  // The red dot off, then the label and exactly one look of the type.
  void InitTab(const std::string& eventTabKey, int32_t tabIndex, DefineEvent::TAB_TYPE tabType,
               DefineEvent::EVENT_MISSION_TYPE eventMissionType,
               const TableData::TableData_Eventmission* eventData);
  // An open or selected tab asks the page to show its step; a locked one does nothing.
  void OnClickTab();
  void OnClickUnlock() {}
  // Only on a tab that is not locked.
  void SetReddot(bool on);
};

// A mission row of the standard page.
class EventMissionEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_missionName, m_missionInfo;
  std::vector<engine::Ref<LocalizeString>> m_missionPoints;
  // Shown when the mission gives points only.
  engine::Ref<engine::SceneObject> m_rewardPointParent;
  engine::Ref<ItemTableRewardSlot> m_rewardSlot;
  engine::Ref<engine::ui::Button> m_rewardBtn, m_quickMoveBtn;
  engine::Ref<LocalizeString> m_rewardBtnText;
  const TableData::TableData_Eventmission* m_eventMissionData = nullptr;
  DefineEvent::TriggerData m_triggerData;
  RewardList m_rewardList;

  void InitEntity(const TableData::TableData_Eventmission& eventMissionData);
  void SetMissionData();
  void SetMissionPoint();
  void SetReward();
  void SetTitle();
  // The description, with "(score/count)" while a count is set and the mission is not taken:
  // plain numbers for a SPEND trigger, shortened ones for every other.
  void SetInfo();
  // Not cleared: the go-to when the trigger has one, usable once its content is open. Cleared:
  // the claim. Taken: the claim button, inert, reading "complete".
  void UpdateButton();
  // Mission/Take of a cleared mission; its reply refreshes the page and the row.
  void OnClickReward();
  void OnClickMove();
};

// A mission row of the payback page.
class EventMissionPaybackEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_value, m_progress;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_rewardSlots;
  engine::Ref<engine::SceneObject> m_checkObject;
  engine::Ref<engine::ui::Image> m_checkIcon;
  // The highlight frame of a cleared mission, blinking until the mission is taken.
  engine::Ref<engine::ui::Image> m_rewardFrame;
  engine::Ref<engine::ui::Button> m_rewardBtn, m_quickMoveBtn;
  const TableData::TableData_Eventmission* m_eventMissionData = nullptr;
  DefineEvent::TriggerData m_triggerData;
  engine::SequenceSlot m_effectSequence;

  void InitEntity(const TableData::TableData_Eventmission& eventMissionData);
  void SetMissionData();
  void SetUI();
  void SetRewards();
  // As the standard row's, but a taken mission shows neither button.
  void UpdateButton();
  void OnClickReward();
  // Asks first; the go-to follows the confirmation.
  void OnClickMove();
  // The taken mark pops in; the frame, the buttons and the progress go.
  void DoRewardEffect();
};

// A slot of the point-reward bar.
class EventMissionPointRewardEntity : public engine::Component {
 public:
  engine::Ref<ItemTableRewardSlot> m_pointRewardSlot;
  engine::Ref<LocalizeString> m_pointRewardText;
  // The claim highlight, blinking while the reward is open and not taken.
  engine::Ref<engine::ui::Image> m_rewardButtonImage;
  engine::Ref<engine::SceneObject> m_soldOutObject;
  engine::Ref<engine::ui::Image> m_checkIcon;
  bool m_isSoldOut = false;
  bool m_isOpen = false;
  // A Mission/Exchange of this slot waits for its reply.
  bool m_isClaiming = false;
  const TableData::TableData_Eventmissionpoint* m_missionPointData = nullptr;
  engine::SequenceSlot m_effectSequence;

  void Init_Entity(const TableData::TableData_Eventmissionpoint& missionPointData, bool isOpen,
                   bool soldOut);
  // An open reward not taken and not being claimed sends Mission/Exchange; its reply marks the
  // reward taken (the mark pops) and refreshes the page, a failure lets the slot be tapped again.
  void OnClickReward();
  void DoRewardEffect();

 private:
  void MarkTaken(const TableData::TableData_Eventmissionpoint& claimed);
};

class ScrollContent_EventMissionEntity : public ScrollContent<EventMissionEntity> {};
class ScrollContent_EventMissionPaybackEntity : public ScrollContent<EventMissionPaybackEntity> {};

class EventMissionPopup : public EventPopupBase {
 public:
  static constexpr float GRID_PADDING = 3.0f;
  // Raised by a claim's reply (true for a mission, false for a point reward), and by a tab's
  // click with the step to show; shared by every page.
  static inline engine::Signal<bool> OnRefreshTab;
  static inline engine::Signal<int32_t> OnChangeTab;

  std::string m_eventMissionTabTemplate;
  engine::Ref<engine::ui::GridLayout> m_tabGridGroup;
  engine::Ref<ScrollContent_EventMissionEntity> m_scrollContent;
  std::vector<engine::Ref<EventMissionPointRewardEntity>> m_eventPointRewardEntitys;
  engine::Ref<LocalizeString> m_accPointText;

  std::vector<engine::Ref<EventMissionTab>> m_eventMissionTabEntityList;
  // The missions of each step, steps in the order of their first mission, missions in table
  // order.
  engine::OrderedMap<int32_t, std::vector<const TableData::TableData_Eventmission*>>
      m_eventMissionDataDictionary;
  std::vector<const TableData::TableData_Eventmissionpoint*> m_eventMissionPointList;
  Shared<ZKShare::Define::SMission> m_sMission;
  // The step shown.
  int32_t m_currTabIndex = -1;
  DefineEvent::EVENT_MISSION_TYPE m_eventMissionType = DefineEvent::EVENT_MISSION_TYPE::NONE;

  // Builds the tabs and opens the latest open step of the leading run of open tabs.
  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The time left of the player's run: its start plus the event's last step and bonus days.
  void UpdateLeftTime() override;
  // Every frame for as long as the page lives.
  engine::Sequence CoUpdateLeftTime() override;
  // The wipe, then the page's close and the event list.
  void OnExit() override;

  void SetEventMissionData();
  void SetEventTab();
  // Tab position 0 is always open; the others by the event's step condition.
  bool UnLockTab(int32_t position) const;
  // A stage-cleared event opens tab position p (p >= 1) once every mission of step p, the tab
  // before it, is cleared by its recorded score (taken ones count as cleared); a step that does
  // not exist keeps it locked.
  bool AllClearTabMission(int32_t position) const;
  void UpdateTab(int32_t tab, bool resetscrollposition);
  void UpdateEventTab();
  virtual void UpdateMissionScrollContent(bool resetscrollposition);
  void UpdateEventRewards();
  void UpdateReddot();
  // The missions of the step shown (none for a step without missions).
  const std::vector<const TableData::TableData_Eventmission*>* CurrentMissions() const;

  void HandleScrollContent(int32_t index, EventMissionEntity* row);
  void HandleOnChangeTab(int32_t tab);
  // Redraws the step shown; with `isLog`, the seven-day event reports a step whose recorded
  // missions are all taken, and 8 once every step's are.
  void HandleRefreshTab(bool isLog);
  virtual void BindEvent();
  virtual void RemoveEvent();

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }
  engine::Sequence CoUpdateTab();

 private:
  engine::SequenceSlot m_tabSequence;
};

class EventMissionPopup_Payback : public EventMissionPopup {
 public:
  engine::Ref<ScrollContent_EventMissionPaybackEntity> m_scrollContentPayback;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The payback list; its scroll position is kept.
  void UpdateMissionScrollContent(bool resetscrollposition) override;
  void HandleScrollContent(int32_t index, EventMissionPaybackEntity* row);
  // Only the payback list's rows: tab clicks and refreshes do not reach this page.
  void BindEvent() override;
  void RemoveEvent() override;
};

// The standard page on a template of its own.
class EventMissionPopup_Summon : public EventMissionPopup {};

namespace EventMissionPopups {
// The page templates "UI/Popup/EventMissionPopup", "..._Payback" and "..._Summon" with their tab,
// row and slot templates.
void Register();
}  // namespace EventMissionPopups
