#pragma once
// The popup of a battle tile in a mode whose heroes carry HP and MP between fights: the enemy
// line-up with each enemy's remaining HP and MP (an enemy with none left keeps its slot hidden),
// the whole line-up's combat power and the fight's rewards. Its start button goes to the battle of
// the mode; closing it declines the fight and runs the exit callback.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class ConditionBattleInfomationPopup : public PopupBase {
 public:
  static constexpr int32_t kEnemySlots = 5;
  using EnemyList = SharedList<Shared<ZKShare::Define::SConditionHero>>;

  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_descText;
  engine::Ref<LocalizeString> m_cpText;
  std::array<engine::Ref<HeroSlotMaze>, kEnemySlots> m_heroMazes;
  engine::Ref<ScrollContent_StageReward> m_scrollContentStageReward;
  engine::Ref<engine::ui::ScrollRect> m_DescriptionScroll;
  RewardList m_rewardList;
  Battle::GameModeType m_gameModeType = Battle::GameModeType::CAMPAIN;
  std::function<void()> m_exitCallBack;

  void InitPopup(const std::string& titleKey, const std::string& infoKey, RewardList rewardList,
                 const EnemyList& enemyList, Battle::GameModeType gameModeType,
                 std::function<void()> exitCallBack);
  // The same with the rewards of a reward record, listed by InitRewardSetting.
  void InitPopup(const std::string& titleKey, const std::string& infoKey,
                 const Shared<ZKShare::Define::SProperty>& rewards, const EnemyList& enemyList,
                 Battle::GameModeType gameModeType, std::function<void()> exitCallBack);
  // The record's rewards in display order: pass points, the thirteen currencies that are not 0,
  // item stacks, equipment, artifacts, skins and heroes (one each); frames and housing objects
  // are not listed. No record lists nothing.
  void InitRewardSetting(const Shared<ZKShare::Define::SProperty>& rewards);
  // The sum of every enemy's power, those without HP left too, with no stat bonus.
  void SetCP(const EnemyList& enemyList);
  void InitOtherTeams(const EnemyList& enemyList);
  void OnClick_BattleStart();
  void OnExit() override;
  void HandlerTableStageReward(int32_t index, ItemTableRewardSlot* slot);

  // Registers the popup and opens it for the dungeon's battle tiles (DungeonFunction::Windows):
  // the dungeon row's battle tile texts, the battle or boss battle rewards, the enemy line-up.
  static void Register();
};
