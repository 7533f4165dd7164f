#pragma once
// The floor's bosses: two tabs, the middle boss and the floor boss, each with its line-up at the
// levels its battle row shows and its reward preview with the player's gold and hero experience
// bonuses (and, on the boss tab, the event pass points of clearing the floor).

#include <cstdint>

#include "net/protocol/MazeRecords.h"
#include "screens/dungeon/labyrinth/MazePartyPopups.h"
#include "screens/dungeon/labyrinth/MazePopupBase.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TabGroup.h"

class MazeBossInfoPopup : public MazePopupBase {
 public:
  enum class TABTYPE : int32_t { MIDDLE_BOSS = 0, BOSS = 1 };

  engine::Ref<LocalizeString> m_title;
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContentReward;
  engine::Ref<ScrollContent_HeroSlotMaze> m_scrollContentHeroSlot;
  engine::Ref<TabGroup> m_tabGroup;
  RewardList m_rewardList;
  ServerProtocol::ResMazeInfo m_data;
  TABTYPE m_tabType = TABTYPE::MIDDLE_BOSS;

  void InitPopup(const ServerProtocol::ResMazeInfo& data, TABTYPE tabType);
  void Refresh(TABTYPE tabType);
  void SetTitle();
  void SetHeroSlots();
  void SetRewards();
  void HandleHeroSlot(int32_t index, HeroSlotMaze* slot);
  void HandleItemInfoSlot(int32_t index, ItemInfoSlot* slot);
  void HandleTabChange(int32_t tabType);

  // A currency reward of base amount a with the bonuses: gold a + trunc(v·a + trunc(h·a)) in
  // single precision (v the VIP fraction, h the housing one), hero experience a + trunc(h'·a);
  // other rewards unchanged.
  static Rewards WithBonus(Rewards reward, float vipGold, float housingGold, float housingHeroExp);

  static void Register();

 protected:
  void OnLeave() override { RemoveEvent(); }

 private:
  void BindEvent();
  void RemoveEvent();
  const SharedList<Shared<ZKShare::Define::SConditionHero>>& LineUp() const;
  int32_t BattleIndex() const;
};
