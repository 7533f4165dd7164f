#pragma once
// The battle square's popup: the enemy line-up with each enemy's carried HP and MP, the enemies'
// shown combat power and the rewards the server announced; its start button goes to the battle
// (the board's auto mode presses it itself).

#include <array>
#include <cstdint>
#include <string>

#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"
#include "screens/dungeon/labyrinth/MazePopupBase.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class MazeBattleInfomationPopup : public MazePopupBase {
 public:
  static constexpr int32_t kEnemySlots = 5;

  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_descText;
  engine::Ref<LocalizeString> m_cpText;
  std::array<engine::Ref<HeroSlotMaze>, kEnemySlots> m_heroMazes;
  engine::Ref<ScrollContent_StageReward> m_scrollContentStageReward;
  RewardList m_rewardList;

  // The battle row for the set-up (chapter, floor, BOSS on the finish square else SEMI), the
  // texts, the shown combat power, the rewards and the line-up.
  void InitMazeBattle(const std::string& titleKey, const std::string& infoKey,
                      const Shared<ZKShare::Define::SProperty>& reward,
                      const SharedList<Shared<ZKShare::Define::SConditionHero>>& enemyList);
  // The same with the manager's battle reward and enemies (the board's call by window key).
  void InitMazeBattleByKey(const std::string& titleKey, const std::string& infoKey);
  void SetCP(const SharedList<Shared<ZKShare::Define::SConditionHero>>& enemyList);
  // Pass points, then ten currencies in order, items, equipment and heroes.
  void InitRewardSetting(const Shared<ZKShare::Define::SProperty>& rewards);
  void InitOtherTeams(const SharedList<Shared<ZKShare::Define::SConditionHero>>& enemyList);
  void OnClick_BattleStart();
  void HandlerTableStageReward(int32_t index, ItemTableRewardSlot* slot);

  static void Register();
};
