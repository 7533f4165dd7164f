#pragma once
// The attendance pages: a seven-day page with fixed day slots and a monthly page with a recycled
// list of day slots, milestone chests for runs of days and a progress slider. A slot or chest
// whose reward is earned and unclaimed is claimed with a tap (Event/AttendReward); the page reads
// the event's attendance record and draws no marks, a zero slider and no run text without one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/base/datetime.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/define/ContentRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/events/EventPopupBase.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/ScrollContent.h"

using ZKShare::Define::EventCheckType;

namespace AttendanceRules {
using Row = TableData::TableData_Eventattendance;
EventCheckType CheckType(const Row& row);
// The day a row names: its EventCheckDay for DAY and CONTINUE; for FIXDAY the day of the month of
// the event's start plus EventCheckDay - 1 days (the first day is the start's own); else 0.
int32_t Day(const Row& row, const TableData::TableData_Event& eventData);
// The check mark: a record, the reward not claimable, and by type accdays, fixdays or
// maxchaindays reaching the row.
bool Checked(const Row& row, const TableData::TableData_Event& eventData,
             const ZKShare::Define::SAttend* record, bool claimable);
// The slider of the run `chainDays` over the milestones' days in order: each milestone at
// (i + 1) / n, the run between two milestones in proportion, 1 past the last.
float SliderValue(const std::vector<int32_t>& milestoneDays, int32_t chainDays);
}  // namespace AttendanceRules

// A day slot: the reward, the day, the check mark and, while the reward waits, the claim button,
// the red dot, the notice and a blinking highlight.
class AttendanceEntity : public engine::Component {
 public:
  engine::Ref<ItemTableRewardSlot> m_rewardSlot;
  engine::Ref<engine::SceneObject> m_checkObject;
  engine::Ref<engine::ui::Image> m_checkIcon;
  engine::Ref<LocalizeString> m_dayText;
  engine::Ref<engine::ui::Button> m_rewardBtn;
  engine::Ref<AtlasImage> m_effectImage, m_checkRewardNotifyImage;
  engine::Ref<engine::SceneObject> m_reddot;
  const TableData::TableData_Eventattendance* m_attendanceData = nullptr;
  const TableData::TableData_Event* m_eventData = nullptr;
  RewardList m_rewardList;
  bool m_isReceiveReward = false;
  engine::SequenceSlot m_effectSequence;
  engine::SequenceSlot m_rewardSequence;

  void InitEntity(const TableData::TableData_Event& eventData,
                  const TableData::TableData_Eventattendance& attendanceData);
  void UpdateEntitiy();
  void SetData();
  void SetReward();
  void SetRewardButton();
  // The running blink stops before the next starts, so redraws never stack loops.
  void SetRewardEffect();
  void SetReddot();
  void SetCheckIcon();
  void SetDay();
  void SetRewardCheck();
  void OnClickReward();
  // The check mark pops: scale 2 to 1 in 0.2 s with an overshooting ease.
  void DoRewardEffect();

 private:
  engine::Sequence CoShowReward(Shared<ZKShare::Define::SAttendReward> record);
};

class ScrollContent_AttendanceEntity : public ScrollContent<AttendanceEntity> {};

// A milestone chest of the monthly page: closed, opened or ready to claim. A chest whose reward
// waits shows its animated chest playing "ready" in place of the picture; its claim plays "open"
// once.
class AttendanceContinueEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_boxIcon;
  engine::Ref<LocalizeString> m_dayText;
  engine::Ref<engine::SceneObject> m_viewRewardBackground, m_viewRewardParent;
  engine::Ref<engine::anim::UiSkeleton> m_treasureBoxSkel;
  const TableData::TableData_Eventattendance* m_attendanceData = nullptr;
  const TableData::TableData_Event* m_eventData = nullptr;
  bool m_isReceiveReward = false;

  void InitEntity(const TableData::TableData_Event& eventData,
                  const TableData::TableData_Eventattendance& attendanceData);
  void SetData();
  void SetDay();
  void SetBoxIcon();
  // Shown from "idle" and playing "ready" while the reward waits; hidden otherwise.
  void SetBoxSkel();
  // Track 0 holds only that animation, at time scale 1.
  void SetTreasureBox(const std::string& animName, bool loop);
  // Claims a waiting reward; otherwise shows the reward preview.
  void OnClickReward();
  // The rewards in pooled slots under the preview: every pooled slot of the name goes back
  // first, so previews never stack slots.
  void ViewReward();
  void OnClickHide();

 protected:
  void on_disable() override { OnClickHide(); }
};

class AttendancePopupBase : public EventPopupBase {
 public:
  std::map<EventCheckType, std::vector<const TableData::TableData_Eventattendance*>>
      m_dataDictionary;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The event's rows of that check type for group 0 or the player's group, in table order.
  virtual void SetAttendanceData(EventCheckType checkType);
  virtual void BindEvent() { RemoveEvent(); }
  virtual void RemoveEvent() {}
  // The wipe, then the page's close and the event list brought to the front.
  void OnExit() override;

 protected:
  void OnEnter() override { BindEvent(); }
  void OnLeave() override { RemoveEvent(); }
  const ZKShare::Define::SAttend* Record() const;
};

class AttendancePopup7Day : public AttendancePopupBase {
 public:
  std::vector<engine::Ref<AttendanceEntity>> m_attendanceEntityArray;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  // The rows of the type to the slots in order; slots beyond the rows keep what they showed.
  void SetAttendanceEntity(const std::vector<engine::Ref<AttendanceEntity>>& entityArray,
                           EventCheckType eventCheckType);
  // "{0} {1}" of "event_7day_atten_time" and the remaining time.
  void UpdateLeftTime() override;
};

class AttendanceMonthlyPopup : public AttendancePopupBase {
 public:
  static constexpr float CONTINUE_LOCAL_Y = -5.0f;
  engine::Ref<LocalizeString> m_continueDayText;
  engine::Ref<ScrollContent_AttendanceEntity> m_scrollContent;
  std::string m_attendanceConinueEntityTemplate;
  engine::Ref<engine::SceneObject> m_continueParent;
  engine::Ref<engine::ui::Slider> m_slider;
  std::vector<engine::Ref<AttendanceContinueEntity>> m_continueEntityList;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  void SetAttendanceEntity();
  void HandleScrollContent(int32_t index, AttendanceEntity* obj);
  // The chests at (w * (i + 1) / n, CONTINUE_LOCAL_Y), the last scaled 1.1.
  void SetContinueEntity();
  void SetContinueSlider();
  void SetCurrencyContinueDay();
  void SetSliderValue(float percent);
  void BindEvent() override;
  void RemoveEvent() override;
  // This page has no help.
  void OnClickHelp() override {}
};

namespace AttendancePopups {
void Register();
}  // namespace AttendancePopups
