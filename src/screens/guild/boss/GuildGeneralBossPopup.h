#pragma once
// The guild boss screen: one boss of the guild boss table per page with its name, description,
// figure, skills and the rewards it can drop, the player's tries left, the countdown of its
// hunting window, and the buttons to fight, sweep or unlock it and to open its damage records,
// its best record, the guild ranking and the help. All boss state comes from the guild manager;
// the page refreshes on GuildManager::OnRefreshBoss. Closing it shows the guild main popup.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/base/datetime.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "screens/guild/boss/GuildBossSkillSlot.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class HeroManageTooltip;

class GuildGeneralBossPopup : public PopupBase {
 public:
  static constexpr const char* kRewardSlot = "UI/Slot/GuildBossRewardSlot";
  static constexpr int32_t kSkillSlots = 4;
  // The unit level whose tier bounds the boss's skill levels.
  static constexpr int32_t kSkillTierLevel = 240;

  int32_t m_currenctPageIndex = 0;
  int32_t m_bossPageCount = 0;
  Shared<const TableData::TableData_Guildboss> m_guildBossData;
  const TableData::TableData_Unitbase* m_unitBase = nullptr;
  const TableData::TableData_Unitlv* m_unitLvData = nullptr;
  RewardList m_rewardList;
  // The page shown last, for the return from a boss battle; kept for the process's life.
  static inline int32_t m_lastPage = 0;

  engine::Ref<LocalizeString> m_bossInfoText, m_bossNameText, m_leftTime, m_unlockAmountText,
      m_tryCountText;
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  std::array<engine::Ref<GuildBossSkillSlot>, kSkillSlots> m_guildBossSkills;
  engine::Ref<engine::anim::UiSkeleton> m_character;
  // [0] the left page button, [1] the right one.
  std::array<engine::Ref<engine::SceneObject>, 2> m_pageButtonObjects;
  engine::Ref<engine::ui::Button> m_battleButton, m_sweepButton, m_unlockButton;
  engine::Ref<engine::SceneObject> m_bestHuntObject;
  engine::Ref<engine::ui::ScrollRect> m_scrollInfoText;
  // The description bubble; every page refresh hides it.
  engine::Ref<HeroManageTooltip> m_tooltip;

  // Opens on the page shown last, or on that page (clamped to the table).
  void InitPopup();
  void InitPopup(int32_t pageIndex);

  void OnClickPage(bool isLeft);
  void OnClickLeftPage() { OnClickPage(true); }
  void OnClickRightPage() { OnClickPage(false); }
  void OnClickBattleStart();
  void OnClickFastHunting();
  void OnClickBestRecord();
  void OnClickRecord();
  void OnClickHelp();
  void OnClickRankBoard();
  void OnClickOpenBoss();
  void OnClickBossTooltip() {}
  void HandleScrollContent(int32_t index, ItemInfoSlot* slot);
  void HandleOnRefreshBoss() { UpdatePage(); }
  void OnExit() override;

  // Whether the shown boss can be fought now: an EPIC boss while its record's expiry lies ahead,
  // a COMMON boss until HuntingTime hours of the server day.
  bool IsUnlockBoss() const;
  // The skill level of a slot row for a tier: the last of SkillLV1 to SkillLV4 within 1..tier
  // (its position + 1), 1 when none is.
  static int32_t GetSkillLevel(const TableData::TableData_Skilllv& row, int32_t tier);
  // A boss unit's skills on the skill widgets: without its default attacks, the first skill of
  // each skill slot (slots in order of first appearance), one per widget in order, each with the
  // level row of the unit's grade and the widget's position + 1 and its level at the tier; a
  // skill without that row leaves its widget hidden, as every widget left over is.
  static void ShowBossSkills(std::span<const engine::Ref<GuildBossSkillSlot>> slots,
                             const TableData::TableData_Unitbase& unit, int32_t tier);
  // The time a countdown shows for a boss row and its record: until the record's expiry for a
  // boss that opens for hours (none without a record), else until HuntingTime of the server day.
  static std::optional<engine::TimeSpan> HuntingTimeLeft(const TableData::TableData_Guildboss& row);

  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnLeave() override { RemoveEvent(); }
  void OnDelete() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  void UpdatePage();
  void UpdateButtons();
  void UpdateUnlockAmount();
  void UpdateTryCount();
  void UpdateRewardList();
  void UpdateSkillList();
  void UpdateCharacter();
  void UpdatePageButtons();
  void PlayLeftTime();
  engine::Sequence CoLeftTime();
  engine::Sequence CoScrollInfoToTop();
  // Start and sweep: whether the player has been in the guild TryTime hours; else the toast.
  bool PassesStayTime(const char* toastKey) const;

  engine::SequenceSlot m_leftTimeSequence;
  engine::SequenceSlot m_scrollSequence;
  bool m_bound = false;
};
