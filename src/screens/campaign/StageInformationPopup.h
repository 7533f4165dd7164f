#pragma once
// The stage information popup: one campaign stage before its battle, with its title and
// description, its rewards, the enemy line-up, the start button (only on the stage the progress
// names) and the records of the players who cleared it. It opens from the lobby's battle button
// for a stage that shows its information, from story and boss points of the stage map, and again
// after a replay watched from its records. The start always fights the current stage of the
// current difficulty.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/define/PlayerRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/StageTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

// One enemy of a stage: the unit's portrait (mirrored for a hero), faction, grade frame and
// stars, the shown level and, for a boss, the boss mark.
class HeroStageInfoSlotBase : public HeroSlot {
 public:
  // What the unit tooltip shows: the unit row and the level.
  struct UnitTooltip {
    const TableData::TableData_Unitbase* unit = nullptr;
    int32_t level = 0;
  };

  engine::Ref<engine::SceneObject> bossmark;
  UnitTooltip tooltipunit;

  using HeroSlot::Init;
  // The callback is kept for the slot's owner; the slot itself never calls it.
  void Init(const UnitSpawnInfo& info, std::function<void()> callback);

 private:
  std::function<void()> m_callback;
};

// The enemy slots' order, stable: bosses with a unit, then other units, then empty slots (unit id
// below 1), then absent records. (A three-way rule that was no strict weak order is replaced by
// this key, so the sort is defined and equal records keep their places.)
struct CompareStageUnit {
  static int32_t Rank(const Shared<UnitSpawnInfo>& info);
  bool operator()(const Shared<UnitSpawnInfo>& x, const Shared<UnitSpawnInfo>& y) const {
    return Rank(x) < Rank(y);
  }
};

class StageInformationPopup : public PopupBase {
 public:
  using VictoryUsers = SharedList<Shared<ZKShare::Define::SCampaignRecord>>;
  // The row template of the reward list: a table-reward slot.
  static constexpr const char* kRewardSlot = "UI/Slot/ItemTableRewardSlot";
  // Opens the stage records popup (StageVictoryUserPopup::InitVictoryUserWindow) with the stage's
  // battle id and the records; installed by that popup, nothing until then.
  static inline engine::Hook<void(int32_t stageIndex, VictoryUsers infos)> ShowVictoryUsers{
      "StageInformationPopup::ShowVictoryUsers"};

  engine::Ref<LocalizeString> m_titleStage;
  engine::Ref<LocalizeString> m_descStage;
  engine::Ref<engine::SceneObject> m_btnStart;
  engine::Ref<engine::SceneObject> m_btnHardStart;
  std::vector<engine::Ref<HeroStageInfoSlotBase>> m_cHeroStageInfoSlots;
  engine::Ref<ScrollContent_StageReward> _mScrollContentStageReward;
  engine::Ref<engine::SceneObject> m_DescriptionScroll;
  engine::Ref<engine::SceneObject> m_EmptyDescription;
  engine::Ref<engine::SceneObject> m_InfoBtn;
  Shared<const TableData::TableData_Stage> m_tStage;
  Shared<const TableData::TableData_Hardstage> m_tHardstage;
  RewardList m_tRewards;
  CompareStageUnit compareSortStageUnit;

  // Fills the popup for stage `stage` of chapter `chapter`.
  void InitView(int32_t chapter, int32_t stage);
  void OnClick_BattleStart();
  void OnClick_ChapterInfo();
  void OnClickExit();
  void OnExit() override { OnClickExit(); }

  // The template "UI/Popup/StageInformationPopup" and the window class with InitView.
  static void Register();

 protected:
  void OnEnter() override;

 private:
  // The row's fields in the difficulty shown: the hard row in hard mode, else the normal one.
  template <class F>
  auto Row(F field) const;
  void InitOtherTeams(const SharedList<Shared<UnitSpawnInfo>>& enemies);
  static engine::Sequence ScrollToTop(engine::Ref<engine::ui::ScrollRect> view);
};
