// The faction buffs a line-up meets, counted below the screens, and the set-up's lists the units
// get when they spawn: filled by mode from the spawn lists, whatever shows the battle.

#include "battle/setup/FactionBuffs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using Battle::GameModeType;

struct Row {
  const char* cond;
  int32_t num1, num2;
  int32_t id1, id2;
};
// Dark rows count first in the marks: rows 1 and 3 are marks 0 and 1; rows 0, 2 and 4 are 2, 3
// and 4. Row 4 (five of one faction) holds for any five units of one normal faction.
constexpr Row kRows[] = {
    {"SAMEFACTION", 3, 2, 11, 12}, {"DARKFACTION", 2, 0, 21, 0}, {"SAMEFACTION", 2, 2, 13, 14},
    {"DARKFACTION", 3, 1, 22, 23}, {"SAMEFACTION", 0, 5, 15, 0}, {"OTHER", 0, 0, 99, 99},
};

class FactionBuffsTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Unit 100 + f is of faction f (7: a faction that is not counted).
    for (int32_t f = 1; f <= 7; ++f) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = 100 + f;
      unit->FactionID = f;
      unit->Enable = true;
      unit->UnitType = "HERO";
    }
    for (const Row& r : kRows) {
      auto row = registrytest::AddRow(group->FactionBuffTable);
      row->CondType = r.cond;
      row->CondNum1 = r.num1;
      row->CondNum2 = r.num2;
      row->Buff1_ID = r.id1;
      row->Buff2_ID = r.id2;
    }
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }

  static BattleStageManager::SpawnList Line(std::initializer_list<int32_t> ids) {
    auto list = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
    for (int32_t id : ids) {
      ZKShare::Define::SBattleHero hero;
      hero.tableid = id;
      list->push_back(id < 0 ? nullptr : std::make_shared<UnitSpawnInfo>(hero, false));
    }
    return list;
  }
  static std::vector<int32_t> Ids(const SharedList<int32_t>& list) {
    return list ? *list : std::vector<int32_t>{-1};  // -1: no list
  }
};

TEST_F(FactionBuffsTest, TheFactionCountsPickTheActiveRowsAndTheirBuffs) {
  struct Case {
    const char* what;
    std::vector<int32_t> units;
    std::vector<int32_t> buffIDs;
    std::vector<int32_t> marks;
  };
  const Case cases[] = {
      {"three of one faction and two of another", {101, 101, 101, 102, 102}, {11, 12}, {2}},
      {"the first normal row that holds is the only one", {102, 102, 104, 104}, {13, 14}, {3}},
      {"the wild unit completes the larger count", {101, 101, 105, 103, 103}, {11, 12}, {2}},
      {"the wild unit taken by the first faction is gone for the second",
       {101, 101, 101, 102, 105},
       {},
       {}},
      {"five of one faction", {104, 104, 104, 104, 104}, {15}, {4}},
      {"four and the wild unit", {103, 105, 103, 103, 103}, {15}, {4}},
      {"a normal row, then every dark row that holds",
       {101, 101, 101, 102, 102, 106, 106, 106},
       {11, 12, 21, 22, 23},
       {2, 0, 1}},
      {"two dark units", {106, 106}, {21}, {0}},
      {"empty places, unknown ids and uncounted factions count nothing",
       {0, -3, 999, 107, 107, 107, 107, 107, 106, 106},
       {21},
       {0}},
      {"no units", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FactionBuffs::Count count = FactionBuffs::CountActive(c.units);
    EXPECT_EQ(count.buffIDs, c.buffIDs);
    std::vector<int32_t> marks;
    for (const FactionBuffs::ActiveRow& r : count.rows) marks.push_back(r.markIndex);
    EXPECT_EQ(marks, c.marks);
  }
}

// The lists come from the spawn lists as the mode splits them: the first five allies (ten in
// ranked PvE), the allies beyond them, every enemy; the demo, the DPS test and the idle battle
// get none, replacing lists of an earlier battle.
TEST_F(FactionBuffsTest, TheSetUpFillsEachSidesListByMode) {
  struct Case {
    GameModeType mode;
    std::vector<int32_t> ally, ally2, enemy;
  };
  const std::vector<int32_t> none{-1};
  const Case cases[] = {
      {GameModeType::CAMPAIN, {11, 12}, {21}, {15}},
      {GameModeType::WORLDBOSS, {11, 12}, {21}, {15}},
      {GameModeType::PVE_RANKING, {11, 12, 21}, {}, {15}},
      {GameModeType::DEMO, none, none, none},
      {GameModeType::DPS, none, none, none},
      {GameModeType::IDLE, none, none, none},
  };
  BattleStageManager& stage = *BattleStageManager::Instance();
  // Three and two of two factions in the first five, two dark units beyond them (with an empty
  // place and a unit id 0), five of one faction with an empty place among the enemies.
  stage.CurrentSpawnInfo_Ally = Line({101, 102, 101, 101, 102, -1, 106, 0, 106});
  stage.CurrentSpawnInfo_Enemy = Line({104, 104, -1, 104, 104, 104});
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    stage.CurrentFactionBuffIDList_Ally = stage.CurrentFactionBuffIDList_Ally2 =
        stage.CurrentFactionBuffIDList_Enemy = MakeSharedList<int32_t>({7});
    stage.CurrentGameMode = c.mode;
    stage.SetCurrentFactionBuffIDLists();
    EXPECT_EQ(Ids(stage.CurrentFactionBuffIDList_Ally), c.ally);
    EXPECT_EQ(Ids(stage.CurrentFactionBuffIDList_Ally2), c.ally2);
    EXPECT_EQ(Ids(stage.CurrentFactionBuffIDList_Enemy), c.enemy);
  }
}

}  // namespace
