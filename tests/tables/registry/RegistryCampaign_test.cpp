/*
 * Builds small groups of campaign, tower and battle rows, runs the registry build over them and
 * checks what the TableManager maps and finders answer. A test adds rows to the fixture's group,
 * calls InitOk or InitFails, and then reads the static maps, so the rows must be in place before
 * the build whose result is checked. Some tests assign a new minimal group and build again,
 * because the maps outlive a single build. Failures are judged by the message, which names the
 * table and the index that stopped the build.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/CampaignFields.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;

using RegistryCampaign = RegistryTest;

TEST_F(RegistryCampaign, ChaptersStagesAndIdleStages) {
  AddRow(group->ChapterTable)->Index = 1;
  AddRow(group->HardChapterTable)->Index = 7;
  for (auto [index, chapter, point] :
       {std::tuple{101, 1, "P1"}, {102, 1, "P2"}, {201, 2, "P3"}}) {  // chapter 2 has no row
    auto stage = AddRow(group->StageTable);
    stage->Index = index;
    stage->ChapterID = chapter;
    stage->MappiontName = point;
  }
  auto hard = AddRow(group->HardStageTable);
  hard->Index = 5101;
  hard->ChapterID = 7;
  hard->MappiontName = "P1";  // the hard map names its points on its own
  auto idle = AddRow(group->StageIdleTable);
  idle->Index = 101;
  InitOk();

  EXPECT_EQ(TableManager::mChapter.size(), 1u);
  // Comparing raw pointers shows that the map hands out the table's own row, not a copy with equal
  // fields.
  EXPECT_EQ(TableManager::mHardChapter.find(7)->get(), group->HardChapterTable->List[0].get());
  // Three stage rows give two keys, since 101 and 102 share chapter 1. Key 2 is present even
  // though no chapter row backs it, so the grouping does not check ChapterID against the chapter
  // table.
  std::vector<int32_t> chapters;
  for (const auto& [id, stages] : TableManager::mStageChapterId) chapters.push_back(id);
  EXPECT_EQ(chapters, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(TableManager::mStageChapterId.find(1)->size(), 2u);
  EXPECT_EQ(TableManager::mStageMappointName.find("P3")->get()->Index, 201);
  // The key of mStageBattleID is the stage's Index: 102 leads to the second stage, whose point is
  // P2.
  EXPECT_EQ(TableManager::mStageBattleID.find(102)->get()->MappiontName, "P2");
  EXPECT_EQ(TableManager::mHardStageChapterId.find(7)->front(), hard);
  EXPECT_EQ(TableManager::mHardStageMappointName.find("P1")->get(), hard.get());
  EXPECT_EQ(TableManager::mHardStageBattleID.find(5101)->get(), hard.get());
  EXPECT_EQ(TableManager::Idle::Find(101), idle.get());
  // Stage 102 exists in the stage table, but idle stages are looked up in their own table, which
  // holds 101 alone.
  EXPECT_EQ(TableManager::Idle::Find(102), nullptr);
}

TEST_F(RegistryCampaign, RepeatedStageKeysFail) {
  struct Case {
    const char* index;
    // A plain function pointer is enough because the lambdas capture nothing; the group to fill
    // comes in as the argument.
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mChapter",
       [](TableData::TableGroup& g) {
         AddRow(g.ChapterTable)->Index = 1;
         AddRow(g.ChapterTable)->Index = 1;
       }},
      {"mHardChapter",
       [](TableData::TableGroup& g) {
         AddRow(g.HardChapterTable)->Index = 2;
         AddRow(g.HardChapterTable)->Index = 2;
       }},
      {"mHardStageMappointName",
       [](TableData::TableGroup& g) {
         // Indexes 1 and 2 keep the battle id map free of repeats, so the shared point name is the
         // one key that collides.
         for (int32_t index : {1, 2}) {
           auto s = AddRow(g.HardStageTable);
           s->Index = index;
           s->MappiontName = "Same";
         }
       }},
      {"mStageMappointName",
       [](TableData::TableGroup& g) {
         for (int32_t index : {1, 2}) {
           auto s = AddRow(g.StageTable);
           s->Index = index;
           s->MappiontName = "Same";
         }
       }},
      {"mStageBattleID",
       [](TableData::TableGroup& g) {
         // The reverse of the point name cases: names A and B differ, so the collision comes from
         // Index 1 being used twice.
         for (const char* point : {"A", "B"}) {
           auto s = AddRow(g.StageTable);
           s->Index = 1;
           s->MappiontName = point;
         }
       }},
      {"mHardStageBattleID",
       [](TableData::TableGroup& g) {
         for (const char* point : {"A", "B"}) {
           auto s = AddRow(g.HardStageTable);
           s->Index = 1;
           s->MappiontName = point;
         }
       }},
      {"mStageIdle",
       [](TableData::TableGroup& g) {
         AddRow(g.StageIdleTable)->Index = 3;
         AddRow(g.StageIdleTable)->Index = 3;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string message = FailsAfter(c.fill);
    // The comma after the name makes the match end where the index name ends, so a longer name
    // that merely starts the same way does not pass.
    EXPECT_NE(message.find(std::string(c.index) + ","), std::string::npos) << message;
  }
  // The two modes have their own maps: one battle id and one map point in both is fine.
  group = MakeMinimalGroup();
  auto stage = AddRow(group->StageTable);
  stage->Index = 9;
  stage->MappiontName = "P";
  auto hard = AddRow(group->HardStageTable);
  hard->Index = 9;
  hard->MappiontName = "P";
  InitOk();
  EXPECT_EQ(TableManager::mStageBattleID.find(9)->get(), stage.get());
  EXPECT_EQ(TableManager::mHardStageBattleID.find(9)->get(), hard.get());
}

// ---- Towers ----

TEST_F(RegistryCampaign, TowerFloorsByFactionAndTheLastFloorInFileOrder) {
  // The minimal group already gives each tower a floor 1 row; clearing it keeps the positions used
  // below exact, so wind[2] is floor 30.
  group->TowerWindTable->List.clear();
  for (int32_t floor : {1, 2, 30, 4}) {  // the last row is not the highest floor
    auto row = AddRow(group->TowerWindTable);
    row->FloorID = floor;
    // Deriving the battle id from the floor keeps the two keys apart: floor 30 has battle 2030, so
    // a finder that mixed them up would miss.
    row->BattleID = 2000 + floor;
  }
  group->TowerFireTable->List.clear();
  auto fire = AddRow(group->TowerFireTable);
  fire->FloorID = 1;
  fire->BattleID = 1001;
  AddRow(group->TowerTable);
  InitOk();

  ASSERT_EQ(TableManager::Tower::FindBasicAll().size(), 1u);
  // Equal addresses mean the finder returns the table's own list by reference.
  EXPECT_EQ(&TableManager::Tower::FindBasicAll(), &group->TowerTable->List);
  const auto& wind = group->TowerWindTable->List;
  // Floors come in as 1, 2, 30, 4, and the answer is 4. The last floor is the last row of the
  // table, so the order of rows in the data matters here.
  EXPECT_EQ(TableManager::Tower::FindLast(2), wind.back().get());
  EXPECT_EQ(TableManager::Tower::FindLast(2)->FloorID, 4);
  EXPECT_EQ(TableManager::Tower::FindLast(0), group->TowerNormalTable->List.back().get());
  EXPECT_EQ(TableManager::Tower::Find(2, 30), wind[2].get());
  EXPECT_EQ(TableManager::Tower::Find(2, 5), nullptr);
  EXPECT_EQ(TableManager::Tower::FindByBattleID(2, 2030), wind[2].get());
  EXPECT_EQ(TableManager::Tower::FindByBattleID(1, 1001), fire.get());
  EXPECT_EQ(TableManager::Tower::FindByBattleID(1, 2030), nullptr);  // another faction's battle
  // Faction numbers without a tower answer nothing.
  for (int32_t faction : {-1, 5, 6}) {
    // The valid factions run from 0 to 4, so -1 and 5 are the nearest values outside on either
    // side.
    EXPECT_EQ(TableManager::Tower::Find(faction, 1), nullptr);
    EXPECT_EQ(TableManager::Tower::FindByBattleID(faction, 0), nullptr);
    EXPECT_EQ(TableManager::Tower::FindLast(faction), nullptr);
  }
  std::vector<int32_t> factions;
  for (const auto& [faction, floors] : TableManager::mTowerFloorId) factions.push_back(faction);
  EXPECT_EQ(factions, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(RegistryCampaign, TowerFailures) {
  // The same floor in two faction towers is fine (every tower has floor 1); twice in one tower
  // it is not.
  InitOk();
  // The build above passed with floor 1 in all five towers, so this added row is the sole cause of
  // the failure that follows.
  AddRow(group->TowerWaterTable)->FloorID = 1;
  std::string message = InitFails();
  EXPECT_NE(message.find("TowerWater.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mTowerFloorId"), std::string::npos) << message;

  group = MakeMinimalGroup();
  // Floor 2 is new to this tower, so the floor index has no repeat and the failure must come from
  // the battle id.
  AddRow(group->TowerNaturalTable)->FloorID = 2;  // battle id 0 twice
  EXPECT_NE(InitFails().find("mTowerBattleId"), std::string::npos);

  // A faction tower without floors has no last floor.
  group = MakeMinimalGroup();
  group->TowerFireTable->List.clear();
  message = InitFails();
  EXPECT_NE(message.find("TowerFire.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mTowerLast"), std::string::npos) << message;
}

// ---- Battles ----

TEST_F(RegistryCampaign, BattlesMergeInTheFixedTableOrder) {
  // Tables are filled in the reverse of the expected merge order, and the ids follow no order
  // either (20, 10, 40, 90, 80, 70, 60, 50 once merged). Sorting by id or keeping the order of
  // insertion would therefore both fail the check. Within one table the row order stays: campaign
  // 20 comes before campaign 10.
  auto hard = AddRow(group->BattleHardCampaignTable);
  hard->Index = 50;
  auto guild = AddRow(group->BattleGuildbossTable);
  guild->Index = 60;
  auto tutorial = AddRow(group->BattleTutorialTable);
  tutorial->Index = 70;
  auto idle = AddRow(group->BattleIdleTable);
  idle->Index = 80;
  auto dungeon = AddRow(group->BattleDungeonTable);
  dungeon->Index = 90;
  auto tower = AddRow(group->BattleTowerTable);
  tower->Index = 40;
  auto campaign2 = AddRow(group->BattleCampaignTable);
  campaign2->Index = 20;
  auto campaign1 = AddRow(group->BattleCampaignTable);
  campaign1->Index = 10;
  InitOk();

  std::vector<const TableData::TableData_Stagebattle*> order;
  for (const auto& row : TableManager::mStageBattle) order.push_back(row.get());
  EXPECT_EQ(order, (std::vector<const TableData::TableData_Stagebattle*>{
                       campaign2.get(), campaign1.get(), tower.get(), dungeon.get(), idle.get(),
                       tutorial.get(), guild.get(), hard.get()}));
  // Only in the hard campaign table, found all the same.
  EXPECT_EQ(TableManager::mStageBattleIndex.find(50)->get(), hard.get());
  EXPECT_EQ(TableManager::mStageBattleIndex.find(11), nullptr);
}

TEST_F(RegistryCampaign, BattleIdsAreOneIdSpace) {
  AddRow(group->BattleCampaignTable)->Index = 7;
  AddRow(group->BattleTowerTable)->Index = 7;
  const std::string message = InitFails();
  // The campaign table is merged before the tower table, so the tower row is the second to bring
  // key 7 and its table is the one blamed.
  EXPECT_NE(message.find("BattleTower.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mStageBattleIndex"), std::string::npos) << message;
  EXPECT_NE(message.find("7"), std::string::npos) << message;
  // The merged list is made before its index fails.
  EXPECT_EQ(TableManager::mStageBattle.size(), 2u);
}

TEST_F(RegistryCampaign, ASecondInitReplacesTheMergedListAndTheTowers) {
  AddRow(group->BattleCampaignTable)->Index = 1;
  AddRow(group->BattleIdleTable)->Index = 2;
  // Gives the first build a chapter key, so that the empty map after the second build shows a real
  // removal.
  AddRow(group->StageTable)->ChapterID = 1;
  InitOk();
  ASSERT_EQ(TableManager::mStageBattle.size(), 2u);

  group = MakeMinimalGroup();
  auto battle = AddRow(group->BattleTowerTable);
  battle->Index = 3;
  InitOk();
  ASSERT_EQ(TableManager::mStageBattle.size(), 1u);  // not appended to the first build
  EXPECT_EQ(TableManager::mStageBattle[0], battle);
  EXPECT_EQ(TableManager::mStageBattleIndex.find(1), nullptr);
  EXPECT_TRUE(TableManager::mStageChapterId.empty());
  // Every faction tower answers with the new group's floors.
  const TableData::TableData_Towerfloor* floors[] = {
      group->TowerNormalTable->List[0].get(), group->TowerFireTable->List[0].get(),
      group->TowerWindTable->List[0].get(), group->TowerNaturalTable->List[0].get(),
      group->TowerWaterTable->List[0].get()};
  // The position in floors is the faction number: 0 normal, 1 fire, 2 wind, 3 natural, 4 water.
  // Each tower of the minimal group has a single row, so that row must answer for floor 1, for
  // battle id 0 and as the last floor.
  for (int32_t faction = 0; faction < TableManager::kTowerFactionCount; ++faction) {
    SCOPED_TRACE(faction);
    EXPECT_EQ(TableManager::Tower::Find(faction, 1), floors[faction]);
    EXPECT_EQ(TableManager::Tower::FindByBattleID(faction, 0), floors[faction]);
    EXPECT_EQ(TableManager::Tower::FindLast(faction), floors[faction]);
  }
}

}  // namespace
