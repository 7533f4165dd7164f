#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tables/TableManager.h"
#include "tables/registry/AbilityLookup.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Housing.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/RegistryFixture.h"
#include "tables/registry/UnitLookup.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;
using ZKShare::Define::MazeEnemies;

// ---- Labyrinth, bounty, dungeon ----

using RegistryDungeon = RegistryTest;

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
  for (int32_t maze : {1, 2, 1}) AddRow(group->MazeCourseTable)->MazeID = maze;
  InitOk();
  namespace M = TableManager::Maze;
  const auto& rows = group->MazeBattleTable->List;
  EXPECT_EQ(M::Battle::Find(1, 3, MazeEnemies::BOSS), rows[0].get());
  EXPECT_EQ(M::Battle::Find(1, 3, MazeEnemies::SEMI), rows[1].get());
  EXPECT_EQ(M::Battle::Find(1, 3, MazeEnemies::NONE), rows[2].get());
  EXPECT_EQ(M::Battle::Find(1, 4, MazeEnemies::BOSS), nullptr);
  EXPECT_EQ(M::Battle::Find(2, 3, MazeEnemies::BOSS), nullptr);
  EXPECT_EQ(M::Battle::Find(4), rows[3].get());
  EXPECT_EQ(M::Battle::Find(5), nullptr);
  EXPECT_EQ(M::MateEquip::Find(5), group->MazeMateEquipTable->List[0].get());
  EXPECT_EQ(M::MateEquip::Find(6), nullptr);
  ASSERT_NE(M::Course::FindMany(1), nullptr);
  EXPECT_EQ(M::Course::FindMany(1)->size(), 2u);
  EXPECT_EQ(M::Course::FindMany(3), nullptr);
}

TEST_F(RegistryDungeon, LabyrinthPlacesCollideAfterParsing) {
  struct Case {
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"SEMI", "semi"}, {"odd", "unknown"}, {"", "NONE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second);
    group = MakeMinimalGroup();
    int32_t index = 0;
    for (const char* type : {c.first, c.second}) {
      auto row = AddRow(group->MazeBattleTable);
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
  EXPECT_EQ(&B::BountyQuest::FindAll(), &group->BountyQuestTable->List);
  EXPECT_EQ(B::BountyLevel::Find(2), group->BountyLVTable->List[0].get());
  EXPECT_EQ(B::BountyLevel::Find(3), nullptr);
}

TEST_F(RegistryDungeon, DungeonFinders) {
  AddRow(group->DungeonTable)->DungeonID = 1;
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
  EXPECT_EQ(D::Config(), group->DungeonSettingTable->List[0].get());
  ASSERT_NE(D::DungeonGroup::FindMany(1), nullptr);
  EXPECT_EQ(D::DungeonGroup::FindMany(1)->size(), 3u);
  EXPECT_EQ(D::DungeonGroup::FindMany(3), nullptr);
  // The first row of the table with that dungeon and level.
  EXPECT_EQ(D::DungeonGroup::FindWithDungeonIDDungeonLV(1, 2),
            group->DungeonGroupTable->List[1].get());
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
  EXPECT_EQ(&D::DungeonDialog::FindAll(), &TableManager::mDungeonDialog);
  EXPECT_NE(D::DungeonReward::FindMany(1), nullptr);
  EXPECT_EQ(D::DungeonReward::FindMany(2), nullptr);
}

TEST_F(RegistryDungeon, DungeonSettingMustHaveARow) {
  group->DungeonSettingTable->List.clear();
  const std::string message = InitFails();
  EXPECT_NE(message.find("DungeonSetting.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mDungeonConfig"), std::string::npos) << message;
}

// ---- Mini games, world boss, PvE ranking ----

using RegistryMiniGame = RegistryTest;

TEST_F(RegistryMiniGame, RaceTilesAndRunLives) {
  for (const char* tile : {"ice", "ICE", "START"}) AddRow(group->RaceTileTable)->TileType = tile;
  AddRow(group->RaceAccelTable);
  AddRow(group->RaceRewardTable);
  AddRow(group->RunLifeTable)->Unit_ID = 1001;
  InitOk();
  namespace R = TableManager::Race;
  EXPECT_EQ(R::FindTile(RaceTileType::ICE), group->RaceTileTable->List[1].get());  // exact name
  EXPECT_EQ(R::FindTile(RaceTileType::START), group->RaceTileTable->List[2].get());
  EXPECT_EQ(R::FindTile(RaceTileType::JUMP), nullptr);
  EXPECT_EQ(&R::TileAll(), &group->RaceTileTable->List);
  EXPECT_EQ(&R::AccelAll(), &group->RaceAccelTable->List);
  EXPECT_EQ(&R::RewardAll(), &group->RaceRewardTable->List);
  EXPECT_EQ(TableManager::Run::FindLife(1001), group->RunLifeTable->List[0].get());
  EXPECT_EQ(TableManager::Run::FindLife(1002), nullptr);
}

TEST_F(RegistryMiniGame, RunRewardsByLevelBand) {
  // Without rows every level has none.
  InitOk();
  EXPECT_EQ(TableManager::Run::FindReward(10), nullptr);

  for (int32_t level : {20, 10, 30}) AddRow(group->RunRewardTable)->UserLV = level;
  InitOk();
  struct Case {
    int32_t level;
    int32_t band;
  };
  const Case cases[] = {{37, 30}, {5, 10}, {99, 30}, {10, 10}, {29, 20}, {-15, 10}, {0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const auto* row = TableManager::Run::FindReward(c.level);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UserLV, c.band);
  }
  // A band between the lowest and the highest level without its own row has none.
  group->RunRewardTable->List.erase(group->RunRewardTable->List.begin());
  InitOk();
  EXPECT_EQ(TableManager::Run::FindReward(25), nullptr);
  EXPECT_EQ(TableManager::Run::FindReward(31)->UserLV, 30);
}

TEST_F(RegistryMiniGame, WorldBossAndPveRanking) {
  AddRow(group->WorldBossStepTable)->StepID = 1;
  for (int32_t step : {1, 1}) AddRow(group->WorldBossMissionTable)->StepID = step;
  AddRow(group->PveNoblityTable)->idx = 4;
  AddRow(group->PveClearRewardTable)->ClearCount = 10;
  for (auto [id, level] : {std::pair{7, 1}, {7, 2}, {7, 3}, {8, 1}}) {
    auto row = AddRow(group->PveChallengeTable);
    row->Challenge_ID = id;
    row->Challenge_Lv = level;
  }
  InitOk();
  EXPECT_EQ(TableManager::WorldBoss::Step::Find(1), group->WorldBossStepTable->List[0].get());
  EXPECT_EQ(TableManager::WorldBoss::Step::Find(2), nullptr);
  ASSERT_NE(TableManager::WorldBoss::Mission::FindMany(1), nullptr);
  EXPECT_EQ(TableManager::WorldBoss::Mission::FindMany(1)->size(), 2u);
  EXPECT_EQ(TableManager::WorldBoss::Mission::FindMany(2), nullptr);

  namespace P = TableManager::PVE_Ranking;
  EXPECT_EQ(P::Noblity::Find(4), group->PveNoblityTable->List[0].get());
  EXPECT_EQ(P::Noblity::Find(5), nullptr);
  EXPECT_EQ(&P::Noblity::FindAll(), &group->PveNoblityTable->List);
  EXPECT_EQ(P::ClearReward::Find(10), group->PveClearRewardTable->List[0].get());
  EXPECT_EQ(P::ClearReward::Find(11), nullptr);
  EXPECT_EQ(&P::ClearReward::FindAll(), &group->PveClearRewardTable->List);
  ASSERT_NE(P::Challenge::FindAll(7), nullptr);
  EXPECT_EQ(P::Challenge::FindAll(7)->size(), 3u);
  EXPECT_EQ(P::Challenge::FindAll(9), nullptr);
  EXPECT_EQ(P::Challenge::Find(7, 2), group->PveChallengeTable->List[1].get());
  EXPECT_EQ(P::Challenge::Find(7, 4), nullptr);
  EXPECT_EQ(P::Challenge::Find(9, 1), nullptr);  // no challenge: nothing, not a crash
  EXPECT_EQ(P::Challenge::FindMaxChallengeLv(7), 3);
  EXPECT_EQ(P::Challenge::FindMaxChallengeLv(8), 1);
  EXPECT_EQ(P::Challenge::FindMaxChallengeLv(9), -1);
}

// ---- Housing ----

using RegistryHousing = RegistryTest;

TEST_F(RegistryHousing, SettingsIgnoreLetterCaseBothWays) {
  auto setting = AddRow(group->HousingTable);
  setting->Name = "Nonrotating.Furniture";
  setting->Value = "1,2";
  InitOk();
  EXPECT_EQ(TableManager::Housing::Find("NONROTATING.furniture"), std::optional<std::string>("1,2"));
  EXPECT_EQ(TableManager::Housing::Find("Rotating.Furniture"), std::nullopt);
  AddRow(group->HousingTable)->Name = "nonrotating.FURNITURE";
  EXPECT_NE(InitFails().find("mHousing"), std::string::npos);
}

TEST_F(RegistryHousing, HighestFloorAndSummonGroupAreMaxima) {
  group->HousingFloorTable->List.clear();
  for (int32_t floor : {1, 5, 2}) AddRow(group->HousingFloorTable)->Floor = floor;
  group->HousingGachaTable->List.clear();
  for (int32_t g : {3, 1, 3}) AddRow(group->HousingGachaTable)->GachaListGroup = g;
  InitOk();
  namespace H = TableManager::Housing;
  EXPECT_EQ(H::Floor::MaxFloor(), 5);
  EXPECT_EQ(H::Floor::Find(2), group->HousingFloorTable->List[2].get());
  EXPECT_EQ(H::Floor::Find(3), nullptr);
  EXPECT_EQ(H::Gacha::MaxGroup(), 3);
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
    group = MakeMinimalGroup();
    c.change(*group);
    EXPECT_NE(InitFails().find(c.index), std::string::npos);
  }
}

TEST_F(RegistryHousing, EffectLevelsAndKinds) {
  for (auto [type, effect, level, hero] : {std::tuple{"Desk", "Gold", 1, 0}, {"Desk", "Gold", 2, 31},
                                          {"Lamp", "Exp", 1, 31}, {"Desk", "Exp", 3, 0}}) {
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
  EXPECT_EQ(E::FindLevelType("Desk", 2), levels[3].get());
  EXPECT_EQ(E::FindLevelType("Desk", 3), nullptr);  // the top level has no next
  EXPECT_EQ(E::FindLevelType("Chair", 0), nullptr);
  EXPECT_EQ(E::FindLevelType("Desk", 2147483647), nullptr);
  EXPECT_EQ(E::FindLevelType(31), levels[1].get());  // the first row with that hero effect
  EXPECT_EQ(E::FindLevelType(32), nullptr);
  ASSERT_NE(E::FindLevelTypeMany_LevelupType("Desk"), nullptr);
  EXPECT_EQ(E::FindLevelTypeMany_LevelupType("Desk")->size(), 3u);
  EXPECT_EQ(E::FindLevelTypeMany_LevelupType("desk"), nullptr);
  ASSERT_NE(E::FindLevelTypeMany_EffectType("Exp"), nullptr);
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
  for (auto [index, shop] : {std::pair{1, 5}, {2, 5}}) {
    auto row = AddRow(group->FurnitureShopListTable);
    row->index = index;
    row->FurnitureShopGroup = shop;
  }
  AddRow(group->HousingFloorPatternTable)->PatternID = "Wood";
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
  EXPECT_EQ(F::FindShop(2), group->FurnitureShopListTable->List[1].get());
  EXPECT_EQ(F::FindShop(3), nullptr);
  EXPECT_EQ(F::FindPattern("Wood"), group->HousingFloorPatternTable->List[0].get());
  EXPECT_EQ(F::FindPattern("Stone"), nullptr);
  EXPECT_EQ(F::LevelUp::Find(2), group->FurnitureLevelupTable->List[0].get());
  EXPECT_EQ(F::LevelUp::Find(3), nullptr);
  EXPECT_EQ(&F::LevelUp::FindAll(), &group->FurnitureLevelupTable->List);
  EXPECT_EQ(F::LevelUp::FindExp("SS"), group->FurnitureExpTable->List[0].get());
  EXPECT_EQ(F::LevelUp::FindExp("ss"), nullptr);
  EXPECT_EQ(&TableManager::Housing::Dismiss::FindAll(), &group->HousingDismissTable->List);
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
  EXPECT_EQ(&A::AbilityPercent::FindMany(), &group->AbilityPercentTable->List);
  EXPECT_EQ(A::AbilityOptionValue::Find(2), value.get());
  EXPECT_EQ(A::AbilityOptionValue::Find(3), nullptr);
  ASSERT_NE(A::AbilityOptionValue::FindMany("ATK"), nullptr);
  EXPECT_EQ(A::AbilityOptionValue::FindMany("ATK")->front(), value);
  EXPECT_EQ(A::AbilityOptionValue::FindMany("DEF"), nullptr);
  EXPECT_EQ(A::AbilityReset::Find("S"), group->AbilityResetTable->List[0].get());
  EXPECT_EQ(A::AbilityReset::Find("A"), nullptr);
}

TEST_F(RegistryLookups, HeroRevertAndRelations) {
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
  EXPECT_EQ(TableManager::HeroRevert::Find(HEROGRADE::SS), nullptr);
  EXPECT_EQ(&TableManager::HeroRevert::FindAll(), &group->RevertTable->List);
  EXPECT_EQ(TableManager::Relation::Find(3), group->RelationTable->List[1].get());
  EXPECT_EQ(TableManager::Relation::Find(2), nullptr);  // disabled, removed at build
  EXPECT_EQ(&TableManager::Relation::FindAll(), &group->RelationTable->List);
}

}  // namespace
