/*
 * Checks the labyrinth, bounty, dungeon, housing, ability, hero revert and relation finders
 * against small hand-made tables. Tests add rows to the fixture's group, build the registry with
 * InitOk and compare the finders' answers with rows of that same group, mostly by address. Failure
 * tests read the message of a build that must stop, where a repeated key is reported with its
 * table, index and key. The finders read static state that each build replaces, so two tests build
 * twice and ask the same probes after both builds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Ability.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/DungeonFields.h"
#include "tables/registry/Housing.h"
#include "tables/registry/HousingFields.h"
#include "tables/registry/UnitLookup.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;
using ZKShare::Define::MazeEnemies;

// ---- Labyrinth, bounty, dungeon ----

using RegistryDungeon = RegistryTest;

// The kind of a battle is parsed from text: boss and Semi match their enum values whatever the
// letter case, while a word that is not a kind becomes NONE instead of stopping the build.
// Chapter, floor and parsed kind together form the place key.
TEST_F(RegistryDungeon, LabyrinthBattlesByPlaceAndKindInAnyLetterCase) {
  for (auto [index, floor, type] :
       {std::tuple{1, 3, "boss"}, {2, 3, "Semi"}, {3, 3, "strange"}, {4, 4, "SEMI"}}) {
    auto row = AddRow(group->MazeBattleTable);
    row->Index = index;
    row->Chapter = 1;
    row->Floor = floor;
    row->Type = type;
  }
  AddRow(group->MazeMateEquipTable)->MazeMateGrade = 5;
  // Course rows may repeat a MazeID: 1, 2, 1 gives two rows under key 1 and one under key 2.
  for (int32_t maze : {1, 2, 1}) AddRow(group->MazeCourseTable)->MazeID = maze;
  InitOk();
  namespace M = TableManager::Maze;
  const auto& rows = group->MazeBattleTable->List;
  EXPECT_EQ(M::Battle::Find(1, 3, MazeEnemies::BOSS), rows[0].get());
  EXPECT_EQ(M::Battle::Find(1, 3, MazeEnemies::SEMI), rows[1].get());
  // The row typed "strange" is reachable under NONE.
  EXPECT_EQ(M::Battle::Find(1, 3, MazeEnemies::NONE), rows[2].get());
  // Floor 4 has a battle, but of kind SEMI; the kind has to match as well as the place.
  EXPECT_EQ(M::Battle::Find(1, 4, MazeEnemies::BOSS), nullptr);
  EXPECT_EQ(M::Battle::Find(2, 3, MazeEnemies::BOSS), nullptr);
  // With a single argument the finder goes by Index instead of place, so 4 gives the fourth row.
  EXPECT_EQ(M::Battle::Find(4), rows[3].get());
  EXPECT_EQ(M::Battle::Find(5), nullptr);
  EXPECT_EQ(M::MateEquip::Find(5), group->MazeMateEquipTable->List[0].get());
  EXPECT_EQ(M::MateEquip::Find(6), nullptr);
  ASSERT_NE(M::Course::FindMany(1), nullptr);
  EXPECT_EQ(M::Course::FindMany(1)->size(), 2u);
  // A key without rows answers null, not an empty list, so callers must test the pointer before
  // using it.
  EXPECT_EQ(M::Course::FindMany(3), nullptr);
}

// Uniqueness is judged on the parsed kind, not on the text. The words "odd" and "unknown" differ,
// yet both become NONE, so two such rows on chapter 1, floor 3 share one key and the build stops.
TEST_F(RegistryDungeon, LabyrinthPlacesCollideAfterParsing) {
  struct Case {
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"SEMI", "semi"}, {"odd", "unknown"}, {"", "NONE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    // Each pair needs a fresh group; rows left from the pair before would collide by themselves
    // and hide what this pair does.
    group = MakeMinimalGroup();
    int32_t index = 0;
    for (const char* type : {c.first, c.second}) {
      auto row = AddRow(group->MazeBattleTable);
      // Ids 1 and 2 keep the id index free of repeats, which leaves the place index as the one
      // that can fail.
      row->Index = ++index;
      row->Chapter = 1;
      row->Floor = 3;
      row->Type = type;
    }
    EXPECT_NE(InitFails().find("mMazeBattle1"), std::string::npos);
  }
}

TEST_F(RegistryDungeon, BountyFinders) {
  AddRow(group->BountyQuestTable)->Index = 10;
  AddRow(group->BountyLVTable)->LV = 2;
  InitOk();
  namespace B = TableManager::Bounty;
  EXPECT_EQ(B::BountyQuest::Find(10), group->BountyQuestTable->List[0].get());
  EXPECT_EQ(B::BountyQuest::Find(11), nullptr);
  // The address is compared, so the finder must return the table's list itself.
  EXPECT_EQ(&B::BountyQuest::FindAll(), &group->BountyQuestTable->List);
  EXPECT_EQ(B::BountyLevel::Find(2), group->BountyLVTable->List[0].get());
  EXPECT_EQ(B::BountyLevel::Find(3), nullptr);
}

TEST_F(RegistryDungeon, DungeonFinders) {
  AddRow(group->DungeonTable)->DungeonID = 1;
  // Dungeon 1 has three rows and its level 2 appears twice, at positions 1 and 3. This index
  // groups rows, so the repeated pair does not stop the build.
  for (auto [id, level] : {std::pair{1, 1}, {1, 2}, {2, 2}, {1, 2}}) {
    auto row = AddRow(group->DungeonGroupTable);
    row->DungeonID = id;
    row->DungeonLevel = level;
  }
  AddRow(group->DungeonMapTable)->DungeonID = 1;
  AddRow(group->DungeonTileTable)->Index = 7;
  AddRow(group->DungeonMateEquipTable)->DungeonMateGrade = 3;
  AddRow(group->DungeonDialogTable)->DungeonID = 1;
  AddRow(group->DungeonRewardTable)->DungeonID = 1;
  AddRow(group->DungeonDialogDirectionTable)->DungeonID = 1;
  InitOk();
  namespace D = TableManager::Dungeon;
  EXPECT_EQ(D::Find(1), group->DungeonTable->List[0].get());
  EXPECT_EQ(D::Find(2), nullptr);
  EXPECT_EQ(&D::FindAll(), &group->DungeonTable->List);
  // The test adds no setting row: the one found here comes with the minimal group, and the finder
  // returns the first row of that table.
  EXPECT_EQ(D::Config(), group->DungeonSettingTable->List[0].get());
  ASSERT_NE(D::DungeonGroup::FindMany(1), nullptr);
  EXPECT_EQ(D::DungeonGroup::FindMany(1)->size(), 3u);
  EXPECT_EQ(D::DungeonGroup::FindMany(3), nullptr);
  // The first row of the table with that dungeon and level.
  EXPECT_EQ(D::DungeonGroup::FindWithDungeonIDDungeonLV(1, 2),
            group->DungeonGroupTable->List[1].get());
  // Dungeon 2 exists with level 2 and level 1 exists for dungeon 1, but both values must match in
  // one and the same row.
  EXPECT_EQ(D::DungeonGroup::FindWithDungeonIDDungeonLV(2, 1), nullptr);
  EXPECT_NE(D::DungeonMap::FindMany(1), nullptr);
  EXPECT_EQ(D::DungeonMap::FindMany(2), nullptr);
  EXPECT_EQ(D::DungeonTile::Find(7), group->DungeonTileTable->List[0].get());
  EXPECT_EQ(D::DungeonTile::Find(8), nullptr);
  EXPECT_EQ(D::DungeonMateEquip::Find(3), group->DungeonMateEquipTable->List[0].get());
  EXPECT_EQ(D::DungeonMateEquip::Find(4), nullptr);
  EXPECT_NE(D::DungeonDialog::FindMany(1), nullptr);
  EXPECT_EQ(D::DungeonDialog::FindMany(2), nullptr);
  EXPECT_NE(D::DungeonDialog::FindManyDirection(1), nullptr);
  EXPECT_EQ(D::DungeonDialog::FindManyDirection(2), nullptr);
  // Unlike the FindAll of the dungeons, this one returns the index grouped by dungeon, not the
  // table's list.
  EXPECT_EQ(&D::DungeonDialog::FindAll(), &TableManager::mDungeonDialog);
  EXPECT_NE(D::DungeonReward::FindMany(1), nullptr);
  EXPECT_EQ(D::DungeonReward::FindMany(2), nullptr);
}

TEST_F(RegistryDungeon, MapAndRewardRowsByPoint) {
  // Two map rows on (1, 2) of dungeon 1: the first wins; the same point of dungeon 2 is apart.
  for (auto [id, x, y, tile] :
       {std::tuple{1, 1, 2, 10}, {1, 1, 2, 11}, {2, 1, 2, 12}, {1, 2, 1, 13}}) {
    auto row = AddRow(group->DungeonMapTable);
    row->DungeonID = id, row->PositionX = x, row->PositionY = y, row->TileID = tile;
  }
  // Rewards at one point add up rather than replace each other: "a" and "b" both lie on (1, 2).
  for (auto [x, reward] : {std::pair{1, "a"}, {1, "b"}, {2, "c"}}) {
    auto row = AddRow(group->DungeonRewardTable);
    row->DungeonID = 1, row->PositionX = x, row->PositionY = 2, row->Reward = reward;
  }
  InitOk();
  namespace D = TableManager::Dungeon;
  // A tile of 0 in a case means that no map row is expected; the rows above use tiles 10 to 13, so
  // 0 cannot be mistaken for a real answer.
  struct Case {
    int32_t dungeon, x, y, tile;
  };
  for (const Case& c : {Case{1, 1, 2, 10}, Case{2, 1, 2, 12}, Case{1, 2, 1, 13}, Case{1, 2, 2, 0},
                        Case{3, 1, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << c.dungeon << " " << c.x << "_" << c.y);
    // The points (1, 2) and (2, 1) of dungeon 1 carry tiles 10 and 13, so a finder that swapped x
    // and y would be caught.
    const auto* row = D::DungeonMap::Find(c.dungeon, c.x, c.y);
    EXPECT_EQ(row ? row->TileID : 0, c.tile);
  }
  // The finder with three arguments narrows the dungeon's rewards to one point and keeps table
  // order, so "a" comes before "b". The reward at (2, 2) is left out.
  const auto* rewards = D::DungeonReward::FindMany(1, 1, 2);
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->size(), 2u);
  EXPECT_EQ((*rewards)[0]->Reward, "a");
  EXPECT_EQ((*rewards)[1]->Reward, "b");
  EXPECT_EQ(D::DungeonReward::FindMany(1, 2, 1), nullptr);
}

TEST_F(RegistryDungeon, ADungeonMapIsReadIntoAGridOfTileKinds) {
  using T = DefineDungeon::TILETYPE;
  // The word "nothing" names no tile kind, so tile 3 ends up as NORMAL in the grid.
  for (auto [index, type] : {std::pair{1, "Battle"}, {2, "ConditionReward"}, {3, "nothing"}}) {
    auto tile = AddRow(group->DungeonTileTable);
    tile->Index = index, tile->TileType = type;
  }
  // Dungeon 1: a 3 x 2 box from (-1, 5) with a hole; the second row of (0, 5) does not count.
  // Dungeon 2: two rows 100,000 apart, too thin for a grid.
  for (auto [id, x, y, tile] : {std::tuple{1, -1, 5, 1},
                                {1, 0, 5, 2},
                                {1, 0, 5, 1},
                                {1, 1, 6, 3},
                                {1, 1, 5, 9},
                                {1, 0, 6, 2},
                                {2, 0, 0, 2},
                                {2, 100000, 0, 1}}) {
    auto row = AddRow(group->DungeonMapTable);
    row->DungeonID = id, row->PositionX = x, row->PositionY = y, row->TileID = tile;
  }
  InitOk();
  namespace D = TableManager::Dungeon;
  // The grid of a dungeon is made by the build from its map rows and the kinds of the tiles they
  // refer to; the finder only looks it up.
  const TableManager::DungeonTileGrid* grid = D::DungeonMap::FindGrid(1);
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->HasKinds());
  struct Case {
    DefineDungeon::GridPoint point;
    T kind;
  };
  // NORMAL is the answer wherever no special kind is known: (1, 6) has the tile with the unknown
  // word, (1, 5) refers to tile 9, which has no row, (-1, 6) is the hole in the box and (5, 5)
  // lies outside it. The last point has the smallest 32-bit y; taking the box's origin 5 from it
  // does not fit in 32 bits, so the bounds check must cope with that.
  for (const Case& c :
       {Case{{-1, 5}, T::BATTLE}, Case{{0, 5}, T::CONDITIONREWARD}, Case{{1, 6}, T::NORMAL},
        Case{{1, 5}, T::NORMAL}, Case{{-1, 6}, T::NORMAL}, Case{{0, 6}, T::CONDITIONREWARD},
        Case{{5, 5}, T::NORMAL}, Case{{0, -2147483647 - 1}, T::NORMAL}}) {
    EXPECT_EQ(grid->At(c.point), c.kind) << c.point.x << "_" << c.point.y;
  }
  // Every condition-reward row, in table order.
  EXPECT_EQ(grid->conditionRewardPoints, (std::vector<DefineDungeon::GridPoint>{{0, 5}, {0, 6}}));
  const TableManager::DungeonTileGrid* thin = D::DungeonMap::FindGrid(2);
  // A dungeon whose rows are too spread out still has a grid object, so a non-null result does not
  // promise kinds: HasKinds must be asked too. The list of condition-reward points is filled
  // either way, here with (0, 0), whose tile is 2.
  ASSERT_NE(thin, nullptr);
  EXPECT_FALSE(thin->HasKinds());
  EXPECT_EQ(thin->conditionRewardPoints, (std::vector<DefineDungeon::GridPoint>{{0, 0}}));
  // Null is kept for a dungeon that has no map rows at all.
  EXPECT_EQ(D::DungeonMap::FindGrid(3), nullptr);
}

TEST_F(RegistryDungeon, DungeonSettingMustHaveARow) {
  // The minimal group brings a setting row, which is why the other builds pass; without it there
  // is nothing for the config to point to and the build must stop.
  group->DungeonSettingTable->List.clear();
  const std::string message = InitFails();
  EXPECT_NE(message.find("DungeonSetting.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mDungeonConfig"), std::string::npos) << message;
}

// Two rows with one key in a map of these indexes stop the build; the message names the table,
// the index and the key.
TEST_F(RegistryDungeon, RepeatedKeysFail) {
  struct Case {
    const char* expected;  // "Table: ..., index: ..., key: ..."
    // Adds two rows with the same key to the group it is given; it captures nothing, so a plain
    // function pointer can hold it.
    void (*twice)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"Table: MazeMateEquip.csv, index: mMazeMateEquip, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.MazeMateEquipTable)->MazeMateGrade = 7;
       }},
      {"Table: MazeBattle.csv, index: mMazeBattle2, key: 7",
       [](TableData::TableGroup& g) {
         for (int32_t floor : {1, 2}) {  // two places, one id
           auto row = AddRow(g.MazeBattleTable);
           row->Index = 7;
           row->Floor = floor;
         }
       }},
      {"Table: MazeBattle.csv, index: mMazeBattle1, key: (1, 3, BOSS)",
       [](TableData::TableGroup& g) {
         // Ids 1 and 2 differ, so the id index is not the one to fail. The texts "BOSS" and "boss"
         // parse to one kind, and the message shows the key with the parsed kind, (1, 3, BOSS),
         // whichever spelling the row had.
         for (int32_t index : {1, 2}) {
           auto row = AddRow(g.MazeBattleTable);
           row->Index = index;
           row->Chapter = 1;
           row->Floor = 3;
           row->Type = index == 1 ? "BOSS" : "boss";
         }
       }},
      {"Table: BountyQuest.csv, index: mBountyQuest2, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.BountyQuestTable)->Index = 7;
       }},
      {"Table: BountyLV.csv, index: mBountyLevel, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.BountyLVTable)->LV = 7;
       }},
      {"Table: Dungeon.csv, index: mDungeon2, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.DungeonTable)->DungeonID = 7;
       }},
      {"Table: DungeonTile.csv, index: mDungeonTile, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.DungeonTileTable)->Index = 7;
       }},
      {"Table: DungeonMateEquip.csv, index: mDungeonMateEquip, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.DungeonMateEquipTable)->DungeonMateGrade = 7;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::string message = FailsAfter(c.twice);
    // Matching table, index and key as one string ties the failure to the intended index; a build
    // that stopped for another reason would not pass.
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

// A second build from a new group answers only that group's rows: nothing of the first is kept.
TEST_F(RegistryDungeon, ASecondInitOnANewGroupKeepsNothingOfTheFirst) {
  // Nearly every key in this first group is 1, a value the probes below ask for and the minimal
  // group does not have. A new index added to the registry needs both a row here and a probe.
  AddRow(group->MazeMateEquipTable)->MazeMateGrade = 1;
  {
    auto battle = AddRow(group->MazeBattleTable);
    battle->Index = 1;
    battle->Chapter = 1;
    battle->Floor = 1;
    battle->Type = "SEMI";
  }
  AddRow(group->MazeCourseTable)->MazeID = 1;
  AddRow(group->BountyQuestTable)->Index = 1;
  AddRow(group->BountyLVTable)->LV = 1;
  AddRow(group->DungeonTable)->DungeonID = 1;
  {
    auto level = AddRow(group->DungeonGroupTable);
    level->DungeonID = 1;
    level->DungeonLevel = 1;
  }
  AddRow(group->DungeonMapTable)->DungeonID = 1;
  AddRow(group->DungeonTileTable)->Index = 1;
  AddRow(group->DungeonMateEquipTable)->DungeonMateGrade = 1;
  AddRow(group->DungeonDialogTable)->DungeonID = 1;
  AddRow(group->DungeonRewardTable)->DungeonID = 1;
  AddRow(group->DungeonDialogDirectionTable)->DungeonID = 1;

  namespace M = TableManager::Maze;
  namespace B = TableManager::Bounty;
  namespace D = TableManager::Dungeon;
  // A probe captures nothing and asks the finders only when it is called, so the same list can be
  // run after each build.
  struct Probe {
    const char* name;
    bool (*found)();
  };
  const Probe probes[] = {
      {"MazeMateEquip", [] { return M::MateEquip::Find(1) != nullptr; }},
      {"MazeBattlePlace", [] { return M::Battle::Find(1, 1, MazeEnemies::SEMI) != nullptr; }},
      {"MazeBattleIndex", [] { return M::Battle::Find(1) != nullptr; }},
      {"MazeCourse", [] { return M::Course::FindMany(1) != nullptr; }},
      {"BountyQuest", [] { return B::BountyQuest::Find(1) != nullptr; }},
      {"BountyLevel", [] { return B::BountyLevel::Find(1) != nullptr; }},
      {"Dungeon", [] { return D::Find(1) != nullptr; }},
      {"DungeonGroup", [] { return D::DungeonGroup::FindMany(1) != nullptr; }},
      {"DungeonGroupLevel",
       [] { return D::DungeonGroup::FindWithDungeonIDDungeonLV(1, 1) != nullptr; }},
      {"DungeonMap", [] { return D::DungeonMap::FindMany(1) != nullptr; }},
      {"DungeonTile", [] { return D::DungeonTile::Find(1) != nullptr; }},
      {"DungeonMateEquip", [] { return D::DungeonMateEquip::Find(1) != nullptr; }},
      {"DungeonDialog", [] { return D::DungeonDialog::FindMany(1) != nullptr; }},
      {"DungeonDirection", [] { return D::DungeonDialog::FindManyDirection(1) != nullptr; }},
      {"DungeonDialogs", [] { return !D::DungeonDialog::FindAll().empty(); }},
      {"DungeonReward", [] { return D::DungeonReward::FindMany(1) != nullptr; }},
  };
  InitOk();
  // All probes must succeed on the first build; otherwise their failing after the second would
  // show nothing about rows being dropped.
  for (const Probe& p : probes) EXPECT_TRUE(p.found()) << p.name;

  group = MakeMinimalGroup();
  InitOk();
  // The minimal group holds none of the probed rows, so an answer here could come only from the
  // first group. Finders that keep pointers to old rows would be left pointing into a group that
  // has been replaced.
  for (const Probe& p : probes) EXPECT_FALSE(p.found()) << p.name;
  // The config and the whole-table finders cannot be probed for absence, so they are checked to
  // point into the new group instead.
  EXPECT_EQ(D::Config(), group->DungeonSettingTable->List[0].get());
  EXPECT_EQ(&D::FindAll(), &group->DungeonTable->List);
  EXPECT_EQ(&B::BountyQuest::FindAll(), &group->BountyQuestTable->List);
}

// ---- Housing ----

using RegistryHousing = RegistryTest;

// Setting names are folded both when they are stored and when they are asked for, so neither side
// has to use a fixed spelling. The finder gives the value as an optional string, with nullopt for
// a name that has no row.
TEST_F(RegistryHousing, SettingsIgnoreLetterCaseBothWays) {
  auto setting = AddRow(group->HousingTable);
  setting->Name = "Nonrotating.Furniture";
  setting->Value = "1,2";
  InitOk();
  EXPECT_EQ(TableManager::Housing::Find("NONROTATING.furniture"),
            std::optional<std::string>("1,2"));
  // This name is the tail of the stored one, so it also shows that a name has to match as a whole.
  EXPECT_EQ(TableManager::Housing::Find("Rotating.Furniture"), std::nullopt);
  // Differs from the first row in letter case alone. After folding, both are one key, and building
  // the same group again must fail.
  AddRow(group->HousingTable)->Name = "nonrotating.FURNITURE";
  EXPECT_NE(InitFails().find("mHousing"), std::string::npos);
}

TEST_F(RegistryHousing, HighestFloorAndSummonGroupAreMaxima) {
  // The minimal group has a floor row and a summon row of its own; they are cleared so that
  // positions and keys below come from the listed rows alone.
  group->HousingFloorTable->List.clear();
  // The highest floor stands in the middle, so taking the first or the last row would give 1 or 2
  // instead of 5.
  for (int32_t floor : {1, 5, 2}) AddRow(group->HousingFloorTable)->Floor = floor;
  group->HousingGachaTable->List.clear();
  for (int32_t g : {3, 1, 3}) AddRow(group->HousingGachaTable)->GachaListGroup = g;
  InitOk();
  namespace H = TableManager::Housing;
  EXPECT_EQ(H::Floor::MaxFloor(), 5);
  EXPECT_EQ(H::Floor::Find(2), group->HousingFloorTable->List[2].get());
  // Floor 3 lies below the maximum of 5 but has no row; floors need not be without gaps, so
  // MaxFloor does not promise that a lower number can be found.
  EXPECT_EQ(H::Floor::Find(3), nullptr);
  EXPECT_EQ(H::Gacha::MaxGroup(), 3);
  // Keys come once each in the order they first appear: rows 3, 1, 3 give 3, 1, neither sorted nor
  // repeated.
  EXPECT_EQ(H::Gacha::Keys(), (std::vector<int32_t>{3, 1}));
  ASSERT_NE(H::Gacha::FindGachaMany(3), nullptr);
  EXPECT_EQ(H::Gacha::FindGachaMany(3)->size(), 2u);
  EXPECT_EQ(H::Gacha::FindGachaMany(2), nullptr);
}

TEST_F(RegistryHousing, EmptyFloorOrSummonTableAndRepeatedFloorsFail) {
  struct Case {
    const char* index;
    void (*change)(TableData::TableGroup&);
  };
  // Both maxima need at least one row, so clearing either table stops the build. The mHousingFloor
  // case adds a single row and sets no floor: it takes the same floor 0 as the row of the minimal
  // group, and that makes the repeat.
  const Case cases[] = {
      {"mHousingMaxFloor", [](TableData::TableGroup& g) { g.HousingFloorTable->List.clear(); }},
      {"mHousingGachaMaxGroup",
       [](TableData::TableGroup& g) { g.HousingGachaTable->List.clear(); }},
      {"mHousingFloor", [](TableData::TableGroup& g) { AddRow(g.HousingFloorTable); }},
      {"mFurnitureMap",
       [](TableData::TableGroup& g) {
         AddRow(g.FurnitureTable)->FurnitureID = 4;
         AddRow(g.FurnitureTable)->FurnitureID = 4;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NE(FailsAfter(c.change).find(c.index), std::string::npos);
  }
}

TEST_F(RegistryHousing, EffectLevelsAndKinds) {
  // The four rows are laid out to separate the lookups: Desk has levels 1, 2 and 3 across two
  // effects, hero effect 31 appears on two rows, and Exp is shared by Lamp and Desk.
  for (auto [type, effect, level, hero] : {std::tuple{"Desk", "Gold", 1, 0},
                                           {"Desk", "Gold", 2, 31},
                                           {"Lamp", "Exp", 1, 31},
                                           {"Desk", "Exp", 3, 0}}) {
    auto row = AddRow(group->FurnitureLevelTypeListTable);
    row->Furniture_LevelUpType = type;
    row->Furniture_EffectType = effect;
    row->FurnitureEffect_Level = level;
    row->HeroEffectID = hero;
  }
  AddRow(group->FurnitureEffectTypeTable)->Type = "Gold";
  AddRow(group->FurnitureContentsEffectTable)->ContentsEffectID = 8;
  AddRow(group->FurnitureHeroEffectTable)->HeroEffectID = 31;
  InitOk();
  namespace E = TableManager::Housing::Effect;
  const auto& levels = group->FurnitureLevelTypeListTable->List;
  EXPECT_EQ(E::FindLevelType("Desk", 0), levels[0].get());  // level 0 gives the level-1 row
  // The argument is the current level and the result is the row of the next one: level 2 gives the
  // Desk row of level 3. That row has the effect Exp while the lower two have Gold, so the effect
  // plays no part in the key.
  EXPECT_EQ(E::FindLevelType("Desk", 2), levels[3].get());
  EXPECT_EQ(E::FindLevelType("Desk", 3), nullptr);  // the top level has no next
  EXPECT_EQ(E::FindLevelType("Chair", 0), nullptr);
  // The largest 32-bit level has no next: adding one to it would overflow, so the finder must
  // answer null without computing a wrapped key.
  EXPECT_EQ(E::FindLevelType("Desk", 2147483647), nullptr);
  EXPECT_EQ(E::FindLevelType(31), levels[1].get());  // the first row with that hero effect
  EXPECT_EQ(E::FindLevelType(32), nullptr);
  ASSERT_NE(E::FindLevelTypeMany_LevelupType("Desk"), nullptr);
  // Grouping by level-up type collects the Desk rows of both effects, which makes three.
  EXPECT_EQ(E::FindLevelTypeMany_LevelupType("Desk")->size(), 3u);
  EXPECT_EQ(E::FindLevelTypeMany_LevelupType("desk"), nullptr);
  ASSERT_NE(E::FindLevelTypeMany_EffectType("Exp"), nullptr);
  // Grouping by effect cuts across the types: Lamp at level 1 and Desk at level 3.
  EXPECT_EQ(E::FindLevelTypeMany_EffectType("Exp")->size(), 2u);
  EXPECT_EQ(E::FindLevelTypeMany_EffectType("Luck"), nullptr);
  EXPECT_EQ(E::FindEffectType("Gold"), group->FurnitureEffectTypeTable->List[0].get());
  EXPECT_EQ(E::FindEffectType("GOLD"), nullptr);  // exact
  EXPECT_EQ(&E::FindEffectTypeAll(), &group->FurnitureEffectTypeTable->List);
  EXPECT_EQ(E::FindContentEffect(8), group->FurnitureContentsEffectTable->List[0].get());
  EXPECT_EQ(E::FindContentEffect(9), nullptr);
  EXPECT_EQ(E::FindHeroEffect(31), group->FurnitureHeroEffectTable->List[0].get());
  EXPECT_EQ(E::FindHeroEffect(30), nullptr);
}

TEST_F(RegistryHousing, FurnitureShopPatternsAndLevels) {
  AddRow(group->FurnitureTable)->FurnitureID = 100;
  AddRow(group->FurnitureSetTable);
  AddRow(group->FurnitureShopTable);
  // Each shop entry has its own index but both belong to group 5, so one table serves two lookups:
  // a single entry by index and a list by group.
  for (auto [index, shop] : {std::pair{1, 5}, {2, 5}}) {
    auto row = AddRow(group->FurnitureShopListTable);
    row->index = index;
    row->FurnitureShopGroup = shop;
  }
  AddRow(group->HousingFloorPatternTable)->PatternID = "Wood";
  // The field name is spelled this way in the row type, so it has to be written the same here.
  AddRow(group->FurnitureLevelupTable)->FurnitrueLevel = 2;
  AddRow(group->FurnitureExpTable)->FurnitureGrade = "SS";
  AddRow(group->HousingDismissTable);
  InitOk();
  namespace F = TableManager::Housing::Furniture;
  EXPECT_EQ(F::Find(100), group->FurnitureTable->List[0].get());
  EXPECT_EQ(F::Find(101), nullptr);
  EXPECT_EQ(&F::FindAll(), &group->FurnitureTable->List);
  EXPECT_EQ(&F::FindSetAll(), &group->FurnitureSetTable->List);
  EXPECT_EQ(&F::FindShopAll(), &group->FurnitureShopTable->List);
  ASSERT_NE(F::FindShopListMany(5), nullptr);
  EXPECT_EQ(F::FindShopListMany(5)->size(), 2u);
  EXPECT_EQ(F::FindShopListMany(6), nullptr);
  // The argument is the entry's index, 2, and not its position in the table, which is 1.
  EXPECT_EQ(F::FindShop(2), group->FurnitureShopListTable->List[1].get());
  EXPECT_EQ(F::FindShop(3), nullptr);
  EXPECT_EQ(F::FindPattern("Wood"), group->HousingFloorPatternTable->List[0].get());
  EXPECT_EQ(F::FindPattern("Stone"), nullptr);
  EXPECT_EQ(F::LevelUp::Find(2), group->FurnitureLevelupTable->List[0].get());
  EXPECT_EQ(F::LevelUp::Find(3), nullptr);
  EXPECT_EQ(&F::LevelUp::FindAll(), &group->FurnitureLevelupTable->List);
  EXPECT_EQ(F::LevelUp::FindExp("SS"), group->FurnitureExpTable->List[0].get());
  // Grades are compared as written, so the lower-case form finds nothing.
  EXPECT_EQ(F::LevelUp::FindExp("ss"), nullptr);
  EXPECT_EQ(&TableManager::Housing::Dismiss::FindAll(), &group->HousingDismissTable->List);
}

// Two rows with one key in a map of these indexes stop the build; the message names the table,
// the index and the key.
TEST_F(RegistryHousing, RepeatedKeysFail) {
  struct Case {
    // Text keys appear in quotes in the message and numbers appear bare, so a change to how keys
    // are printed shows up here as well.
    const char* expected;  // "Table: ..., index: ..., key: ..."
    void (*twice)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"Table: HousingFloor.csv, index: mHousingFloor, key: 7",
       [](TableData::TableGroup& g) {
         // The floor row of the minimal group has floor 0, so the two rows with 7 are the ones
         // that collide.
         for (int i = 0; i < 2; ++i) AddRow(g.HousingFloorTable)->Floor = 7;
       }},
      {"Table: FurnitureEffectType.csv, index: mFurnitureeffecttypeMap, key: \"Gold\"",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.FurnitureEffectTypeTable)->Type = "Gold";
       }},
      {"Table: FurnitureShopList.csv, index: mFurnitureshopMap, key: 7",
       [](TableData::TableGroup& g) {
         // The shop group is equal on both rows too, but that lookup allows many rows per group;
         // only the repeated index stops the build.
         for (int i = 0; i < 2; ++i) AddRow(g.FurnitureShopListTable)->index = 7;
       }},
      {"Table: HousingFloorPattern.csv, index: mFloorPattern, key: \"Wood\"",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.HousingFloorPatternTable)->PatternID = "Wood";
       }},
      {"Table: FurnitureContentsEffect.csv, index: mContentEffect, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.FurnitureContentsEffectTable)->ContentsEffectID = 7;
       }},
      {"Table: FurnitureHeroEffect.csv, index: mFurnitureUnitStatEffect, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.FurnitureHeroEffectTable)->HeroEffectID = 7;
       }},
      {"Table: FurnitureLevelup.csv, index: mFurnitureLevelUp, key: 7",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.FurnitureLevelupTable)->FurnitrueLevel = 7;
       }},
      {"Table: FurnitureExp.csv, index: mFurnitureExp, key: \"SS\"",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.FurnitureExpTable)->FurnitureGrade = "SS";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The message of the failed build is kept so that it can be printed in full when the expected
    // text is not in it.
    const std::string message = FailsAfter(c.twice);
    EXPECT_NE(message.find(c.expected), std::string::npos) << message;
  }
}

// Only the housing settings fold letter case; the other text keys are matched as written, so
// keys that differ in letter case are separate entries and never collide.
TEST_F(RegistryHousing, OtherTextKeysKeepLetterCase) {
  // In each pair the lower-case form comes second and so sits at position 1. If an index folded
  // case, the build would stop on a repeated key before any lookup below was reached.
  for (const char* name : {"Gold", "gold"}) AddRow(group->FurnitureEffectTypeTable)->Type = name;
  for (const char* name : {"Wood", "wood"})
    AddRow(group->HousingFloorPatternTable)->PatternID = name;
  for (const char* name : {"SS", "ss"}) AddRow(group->FurnitureExpTable)->FurnitureGrade = name;
  // The type and level pair is kept apart by case in the same way: both rows have level 1, and
  // asking for level 0 of "desk" must give the second row.
  for (const char* name : {"Desk", "desk"}) {
    auto row = AddRow(group->FurnitureLevelTypeListTable);
    row->Furniture_LevelUpType = name;
    row->Furniture_EffectType = name;
    row->FurnitureEffect_Level = 1;
  }
  InitOk();
  namespace H = TableManager::Housing;
  EXPECT_EQ(H::Effect::FindEffectType("gold"), group->FurnitureEffectTypeTable->List[1].get());
  EXPECT_EQ(H::Furniture::FindPattern("wood"), group->HousingFloorPatternTable->List[1].get());
  EXPECT_EQ(H::Furniture::LevelUp::FindExp("ss"), group->FurnitureExpTable->List[1].get());
  const auto& levels = group->FurnitureLevelTypeListTable->List;
  EXPECT_EQ(H::Effect::FindLevelType("desk", 0), levels[1].get());
  ASSERT_NE(H::Effect::FindLevelTypeMany_EffectType("desk"), nullptr);
  // Grouped indexes do not fail on a repeat, so folding would go unnoticed by the build; it would
  // show here, because a merged group would start with the "Desk" row.
  EXPECT_EQ(H::Effect::FindLevelTypeMany_EffectType("desk")->front(), levels[1]);
}

// A second build from a new group answers only that group's rows: nothing of the first is kept.
TEST_F(RegistryHousing, ASecondInitOnANewGroupKeepsNothingOfTheFirst) {
  {
    auto setting = AddRow(group->HousingTable);
    setting->Name = "Floor.Open";
    setting->Value = "3";
  }
  // The floor and summon tables get exactly one row each, 4 and 6, values that the minimal group
  // used by the second build does not have.
  group->HousingFloorTable->List.clear();
  AddRow(group->HousingFloorTable)->Floor = 4;
  group->HousingGachaTable->List.clear();
  AddRow(group->HousingGachaTable)->GachaListGroup = 6;
  AddRow(group->FurnitureTable)->FurnitureID = 1;
  {
    auto level = AddRow(group->FurnitureLevelTypeListTable);
    level->Furniture_LevelUpType = "Desk";
    level->Furniture_EffectType = "Gold";
    level->FurnitureEffect_Level = 1;
    // Sets the key for the finder that goes by hero effect alone; the type and the level above
    // serve the other one.
    level->HeroEffectID = 1;
  }
  AddRow(group->FurnitureEffectTypeTable)->Type = "Gold";
  // The shop group is left at its default of 0, which is why the ShopList probe asks for group 0.
  AddRow(group->FurnitureShopListTable)->index = 1;
  AddRow(group->HousingFloorPatternTable)->PatternID = "Wood";
  AddRow(group->FurnitureContentsEffectTable)->ContentsEffectID = 1;
  AddRow(group->FurnitureHeroEffectTable)->HeroEffectID = 1;
  AddRow(group->FurnitureLevelupTable)->FurnitrueLevel = 1;
  AddRow(group->FurnitureExpTable)->FurnitureGrade = "SS";

  namespace H = TableManager::Housing;
  // Kept as data so that one list of questions is asked after both builds; each function reads the
  // registry at the moment it is called.
  struct Probe {
    const char* name;
    bool (*found)();
  };
  const Probe probes[] = {
      {"Setting", [] { return H::Find("floor.open").has_value(); }},
      {"Floor", [] { return H::Floor::Find(4) != nullptr && H::Floor::MaxFloor() == 4; }},
      {"Gacha", [] { return H::Gacha::FindGachaMany(6) != nullptr && H::Gacha::MaxGroup() == 6; }},
      {"Furniture", [] { return H::Furniture::Find(1) != nullptr; }},
      {"LevelType", [] { return H::Effect::FindLevelType("Desk", 0) != nullptr; }},
      {"LevelTypeByHero", [] { return H::Effect::FindLevelType(1) != nullptr; }},
      {"LevelTypeByEffect",
       [] { return H::Effect::FindLevelTypeMany_EffectType("Gold") != nullptr; }},
      {"EffectType", [] { return H::Effect::FindEffectType("Gold") != nullptr; }},
      {"ShopList", [] { return H::Furniture::FindShopListMany(0) != nullptr; }},
      {"Shop", [] { return H::Furniture::FindShop(1) != nullptr; }},
      {"Pattern", [] { return H::Furniture::FindPattern("Wood") != nullptr; }},
      {"ContentEffect", [] { return H::Effect::FindContentEffect(1) != nullptr; }},
      {"HeroEffect", [] { return H::Effect::FindHeroEffect(1) != nullptr; }},
      {"LevelUp", [] { return H::Furniture::LevelUp::Find(1) != nullptr; }},
      {"Exp", [] { return H::Furniture::LevelUp::FindExp("SS") != nullptr; }},
  };
  InitOk();
  // Shows that the first build really filled each probed index, without which the negative checks
  // below would prove little.
  for (const Probe& p : probes) EXPECT_TRUE(p.found()) << p.name;

  group = MakeMinimalGroup();
  InitOk();
  // The name is printed on failure, since the loop line alone would not tell which index kept an
  // old row.
  for (const Probe& p : probes) EXPECT_FALSE(p.found()) << p.name;
  // The Floor and Gacha probes turn false as soon as the old row is gone, so they do not prove
  // that the maxima were computed anew. The minimal group has one floor row and one summon row,
  // both numbered 0, and these two checks expect exactly that.
  EXPECT_EQ(H::Floor::MaxFloor(), 0);
  EXPECT_EQ(H::Gacha::Keys(), (std::vector<int32_t>{0}));
  // Whole-table finders must follow to the lists of the new group; a kept address would still
  // point at the old one.
  EXPECT_EQ(&H::Furniture::FindAll(), &group->FurnitureTable->List);
  EXPECT_EQ(&H::Effect::FindEffectTypeAll(), &group->FurnitureEffectTypeTable->List);
}

// ---- Abilities, hero revert, relations ----

using RegistryLookups = RegistryTest;

TEST_F(RegistryLookups, AbilityFinders) {
  AddRow(group->AbilityPercentTable)->index = 1;
  auto value = AddRow(group->AbilityOptionValueTable);
  value->index = 2;
  value->AbilityOptionID = "ATK";
  AddRow(group->AbilityResetTable)->AbilityGrade = "S";
  InitOk();
  namespace A = TableManager::Ability;
  EXPECT_EQ(A::AbilityPercent::Find(1), group->AbilityPercentTable->List[0].get());
  EXPECT_EQ(A::AbilityPercent::Find(2), nullptr);
  // Despite its name, this FindMany takes no key and returns the table's whole list; the one for
  // option values below groups rows by their option id.
  EXPECT_EQ(&A::AbilityPercent::FindMany(), &group->AbilityPercentTable->List);
  EXPECT_EQ(A::AbilityOptionValue::Find(2), value.get());
  EXPECT_EQ(A::AbilityOptionValue::Find(3), nullptr);
  ASSERT_NE(A::AbilityOptionValue::FindMany("ATK"), nullptr);
  // The group holds the same shared row that the index lookup returns, so both ways lead to one
  // object.
  EXPECT_EQ(A::AbilityOptionValue::FindMany("ATK")->front(), value);
  EXPECT_EQ(A::AbilityOptionValue::FindMany("DEF"), nullptr);
  EXPECT_EQ(A::AbilityReset::Find("S"), group->AbilityResetTable->List[0].get());
  EXPECT_EQ(A::AbilityReset::Find("A"), nullptr);
}

TEST_F(RegistryLookups, HeroRevertAndRelations) {
  // The grade text is parsed to the enum: "A+" becomes A_Plus and "S+" becomes S_Plus. "S" and
  // "S+" are both present so that reading only the first letter would make them collide.
  for (const char* grade : {"A+", "S+", "S"}) AddRow(group->RevertTable)->RevertHeroGrade = grade;
  for (auto [idx, enable] : {std::pair{1, true}, {2, false}, {3, true}}) {
    auto row = AddRow(group->RelationTable);
    row->Relation_Idx = idx;
    row->Enable = enable;
  }
  InitOk();
  const auto& reverts = group->RevertTable->List;
  EXPECT_EQ(TableManager::HeroRevert::Find(HEROGRADE::S_Plus), reverts[1].get());
  EXPECT_EQ(TableManager::HeroRevert::Find(HEROGRADE::A_Plus), reverts[0].get());
  EXPECT_EQ(TableManager::HeroRevert::Find(HEROGRADE::S), reverts[2].get());
  // SS is a valid grade without a row; the finder answers null instead of falling back to a
  // neighbouring grade.
  EXPECT_EQ(TableManager::HeroRevert::Find(HEROGRADE::SS), nullptr);
  EXPECT_EQ(&TableManager::HeroRevert::FindAll(), &group->RevertTable->List);
  // Relation 3 was added as the third row but is now at position 1, because the build took the
  // disabled relation 2 out of the table's own list. Positions noted before the build are
  // therefore not valid after it.
  EXPECT_EQ(TableManager::Relation::Find(3), group->RelationTable->List[1].get());
  EXPECT_EQ(TableManager::Relation::Find(2), nullptr);  // disabled, removed at build
  // The list returned is the filtered table itself, so callers that walk it do not meet the
  // disabled row.
  EXPECT_EQ(&TableManager::Relation::FindAll(), &group->RelationTable->List);
}

}  // namespace
