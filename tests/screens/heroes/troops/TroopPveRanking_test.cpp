// The two variants of the formation editor. The ranked PvE editor: the challenge's formation
// texts give the places each side may use (ten slots by place number, the unused ones at -1 and
// never filled), the k-th shown enemy stands on the k-th place of the enemy formation, and the
// enemy power is the sum of the shown enemies. The world boss's editor: ten heroes in two teams,
// each team's faction buffs on its own row, without flash.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TroopFixture.h"
#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "screens/heroes/troops/HeroTroopPopup_PVE_Ranking.h"
#include "screens/heroes/troops/HeroTroopPopup_WorldBoss.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/DemoPveRankingTables.h"

namespace trooptest {
namespace {

TEST(PveFormationText, PlaceNumbersBecomeZeroBasedAndBadItemsAreSkipped) {
  struct Case {
    const char* text;
    std::vector<int32_t> places;
  };
  const Case cases[] = {
      {"1,2,3", {0, 1, 2}},    {"", {}},    {"10", {9}},        {"1,,4", {0, 3}},
      {"a,2,", {1}},           {"2;3", {}}, {"5,x1,1", {4, 0}}, {"99999999999,3", {2}},
      {"-2147483648,0", {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TableData::PveFormationPlaces(c.text), c.places);
  }
}

Shared<UnitSpawnInfo> Enemy(int32_t unitID) {
  return std::make_shared<UnitSpawnInfo>(unitID, 20, 1, 0, -1, 0, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                         1.0f, false, nullptr, nullptr);
}

class PveRankingEditor : public TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    Roster({{1, 101}, {2, 102}, {3, 103}, {4, 104}});
    challenge.Ally_Formation = "1,2,3";
    challenge.Enemy_Formation = "2,4";
    BattleStageManager& setup = *BattleStageManager::Instance();
    setup.CurrentPveChallengeData = &challenge;
    setup.CurrentSpawnInfo_Enemy = MakeSharedList<Shared<UnitSpawnInfo>>();
    *setup.CurrentSpawnInfo_Enemy = {Enemy(105), Enemy(0), nullptr, Enemy(106)};
    pve = GuiManager::Instance()->Show<HeroTroopPopup_PVE_Ranking>(GuiManager::ELayerType::Front,
                                                                   true);
    ASSERT_NE(pve, nullptr);
    editor = pve;
    pve->InitializePopupForPveRanking();
    tick();
  }
  void TearDown() override {
    BattleStageManager& setup = *BattleStageManager::Instance();
    setup.CurrentPveChallengeData = nullptr;
    setup.CurrentSpawnInfo_Enemy = nullptr;
    TroopScreenTest::TearDown();
  }
  HeroSlotInventory* PveRow(int32_t heroid) {
    for (HeroSlotInventory* row : pve->m_HeroInventoryPage->GetInventorySlotList()) {
      if (row->GetUnitHeroID() == heroid) return row;
    }
    return nullptr;
  }

  TableData::TableData_Pvechallenge challenge;
  HeroTroopPopup_PVE_Ranking* pve = nullptr;
};

TEST_F(PveRankingEditor, ThreeAllyPlacesTakeThreeHeroesAndTheRestStayUnused) {
  EXPECT_EQ(pve->MaxHeroCount(), 3);
  EXPECT_EQ(pve->m_CurTableIDList, (std::vector<int32_t>{0, 0, 0, -1, -1, -1, -1, -1, -1, -1}));
  for (int32_t heroid : {1, 2, 3, 4}) {
    HeroSlotInventory* row = PveRow(heroid);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(drv::click(&row->object()));
  }
  // The fourth tap found no empty place.
  EXPECT_EQ(pve->m_CurHeroIDList, (std::vector<int32_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(pve->m_CurTableIDList,
            (std::vector<int32_t>{101, 102, 103, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(pve->GetEmptyIndex(), HeroTroopPopup_New::NO_EMPTY_INDEX);
  // The time limit shows.
  EXPECT_FALSE(pve->m_TimeText->text().empty());
}

TEST_F(PveRankingEditor, ShownEnemiesStandOnTheEnemyFormationAndSumTheirPower) {
  const auto& places = pve->m_EnemyGroup->m_liCharacterEntity;
  ASSERT_EQ(places.size(), 10u);
  std::vector<int32_t> filled;
  for (size_t i = 0; i < places.size(); ++i) {
    if (places[i]->object().active_self() && !places[i]->IsEmpty)
      filled.push_back(static_cast<int32_t>(i));
  }
  // Enemies 105 and 106 (the second and third entries show nothing) on places 2 and 4.
  EXPECT_EQ(filled, (std::vector<int32_t>{1, 3}));
  int64_t sum = 0;
  for (int32_t unit : {105, 106}) {
    auto record = std::make_shared<D::SHero>();
    record->tableid = unit;
    record->grade = 1;
    record->level = 20;
    sum += Helper_Hero::GetTotalPowerHero(
        record, BattleStageManager::Instance()->GetCurrentStatBonusForTroop(false), 0);
  }
  EXPECT_EQ(pve->m_nCurTotalPowerEnemy, sum);
}

class WorldBossEditor : public TroopScreenTest {};

TEST_F(WorldBossEditor, EachTeamCountsItsOwnFactionBuffs) {
  // Heroes 1, 3 and 6 fire, 2 wind, 4 water, 5 dark.
  Roster({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}, {6, 106}});
  auto* boss =
      GuiManager::Instance()->Show<HeroTroopPopup_WorldBoss>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(boss, nullptr);
  editor = boss;
  boss->InitializePopup(Mode::WORLDBOSS, false);
  tick();
  EXPECT_EQ(boss->m_CurTableIDList.size(), 10u);
  engine::ui::CanvasGroup* flash = boss->m_FactionBuffEffectGroup.get();
  flash->alpha = 0.7f;
  // Team one: the three fire heroes, wind and water; team two: the dark hero alone.
  for (int32_t heroid : {1, 3, 2, 4, 6}) ASSERT_TRUE(Tap(heroid));
  EXPECT_EQ(boss->m_BuffSpreadAlly->m_lisResultBuffID, (std::vector<int32_t>{84}));
  EXPECT_TRUE(boss->m_BuffSpreadAlly2->m_lisResultBuffID.empty());
  ASSERT_TRUE(Tap(5));
  EXPECT_EQ(Heroes(), (std::vector<int32_t>{1, 3, 2, 4, 6, 5, 0, 0, 0, 0}));
  // Placing the dark hero changes only the second team's row.
  EXPECT_EQ(boss->m_BuffSpreadAlly->m_lisResultBuffID, (std::vector<int32_t>{84}));
  EXPECT_EQ(boss->m_BuffSpreadAlly2->m_lisResultBuffID, (std::vector<int32_t>{88}));
  // No flash.
  EXPECT_FLOAT_EQ(flash->alpha, 0.7f);
}

}  // namespace
}  // namespace trooptest
