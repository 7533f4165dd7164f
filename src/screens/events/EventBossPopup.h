#pragma once
// The event boss's page in the event host: the boss of the event's boss row (its figure, name,
// description and skills), what it can drop, the tries left today and the time to the next daily
// reset, and the battle, fast-hunt and records buttons. The page keeps its event row and boss as
// the current event boss, which the return from an event boss battle reopens. An expired event
// closes the page at once; the daily reset draws it again (or closes it once the event is over);
// a fast hunt redraws it through OnRefresh. Closing plays the wipe and, in the main scene, brings
// the event list back.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/anim/skeleton.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "screens/events/EventPopupBase.h"
#include "screens/guild/boss/GuildBossSkillSlot.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class EventBossPopup : public EventPopupBase {
 public:
  static constexpr const char* kRewardSlot = "UI/Slot/EventBossRewardSlot";
  static constexpr int32_t kSkillSlots = 4;
  // The unit level whose tier bounds the boss's skill levels.
  static constexpr int32_t kSkillTierLevel = 240;

  // The current scene is the main scene (installed by start-up; true without it).
  static inline engine::Hook<bool()> InMainScene{"EventBossPopup::InMainScene"};
  // Raised after a fast hunt: an open page draws itself again.
  static inline engine::Signal<> OnRefresh;

  engine::Ref<LocalizeString> m_bossInfoText, m_bossNameText, m_tryCountText;
  engine::Ref<ScrollContent_StageReward> m_scrollContent;
  std::array<engine::Ref<GuildBossSkillSlot>, kSkillSlots> m_bossSkills;
  engine::Ref<engine::anim::UiSkeleton> m_character;
  engine::Ref<engine::ui::Button> m_battleButton, m_sweepButton;
  engine::Ref<engine::ui::ScrollRect> m_scrollInfoText;

  // The rows in use; they belong to the table registry.
  const TableData::TableData_Unitbase* m_unitBase = nullptr;
  const TableData::TableData_Unitlv* m_unitLvData = nullptr;
  const TableData::TableData_Eventboss* m_eventBossData = nullptr;
  RewardList m_rewardList;

  void InitEventPopup(const TableData::TableData_Event& eventData) override;
  void UpdatePage();
  void UpdateBossData();
  // The time to the next daily reset, without days.
  void UpdateLeftTime() override;
  void OnExit() override;

  void HandleScrollContent(int32_t index, ItemTableRewardSlot* slot);
  void OnClickBattleStart();
  void OnClickFastHunting();
  void OnClickRecord();
  void HandleDailyChange();
  void HandleRefresh() { UpdatePage(); }

  // The boss's index, -1 without its boss row.
  int32_t BossIndex() const { return m_eventBossData ? m_eventBossData->index : -1; }

  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }
  void OnDelete() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void UpdateButtons();
  void UpdateBossName();
  void UpdateBossInfo();
  void UpdateRewardList();
  void UpdateSkillList();
  void UpdateBoss();
  void UpdateTryCount();
  engine::Sequence CoScrollInfoToTop();

  engine::SequenceSlot m_scrollSequence;
  bool m_bound = false;
};
