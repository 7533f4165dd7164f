#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/TableManager.h"
#include "tables/registry/RegistryFixture.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;

using RegistryInit = RegistryTest;

TEST_F(RegistryInit, MinimalGroupBuildsAndKeepsTheGroupAndItsSingleRows) {
  auto basic = group->BasicTable->List.front();
  AddRow(group->BasicTable)->KILL_MP_CHARGE = 9.0f;  // a second row is never indexed
  InitOk();
  EXPECT_EQ(TableManager::Group(), group);
  EXPECT_EQ(TableManager::GetTableGroup(), group);
  EXPECT_EQ(TableManager::Basic(), basic.get());
  EXPECT_EQ(TableManager::SystemBasic(), group->SystemBasicTable->List.front().get());
  EXPECT_EQ(TableManager::Friend(), group->FriendTable->List.front().get());
  EXPECT_EQ(TableManager::Arena(), group->ArenaTable->List.front().get());
  EXPECT_EQ(TableManager::HeroLvSync(), group->HeroLvSyncTable->List.front().get());
  EXPECT_EQ(TableManager::mGuild, group->GuildTable->List.front());
}

TEST_F(RegistryInit, MissingGroupFails) {
  EXPECT_FALSE(TableManager::Init(nullptr).ok());
}

TEST_F(RegistryInit, EmptySingleRowTableFailsAndLeavesLaterFieldsAsTheyWere) {
  // A first build holds a buff; the second group has the buff table changed but no Basic row.
  AddRow(group->BuffTable)->ID = 1;
  InitOk();
  const auto* oldBuff = TableManager::Buff::Find(1);
  ASSERT_NE(oldBuff, nullptr);
  const auto* oldBasic = TableManager::Basic();

  auto second = MakeMinimalGroup();
  second->BasicTable->List.clear();
  AddRow(second->BuffTable)->ID = 2;
  engine::Result<void> built = TableManager::Init(second);
  ASSERT_FALSE(built.ok());
  EXPECT_NE(built.error().message.find("Basic"), std::string::npos) << built.error().message;
  EXPECT_NE(built.error().message.find("mBasic"), std::string::npos);
  EXPECT_EQ(TableManager::Group(), second);      // the group is kept first
  EXPECT_EQ(TableManager::Basic(), oldBasic);     // the failing field keeps its value
  EXPECT_EQ(TableManager::Buff::Find(1), oldBuff);  // later steps never ran
  EXPECT_EQ(TableManager::Buff::Find(2), nullptr);
}

TEST_F(RegistryInit, EverySingleRowTableMustHaveARow) {
  struct Case {
    const char* name;
    void (*clear)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"SystemBasic", [](TableData::TableGroup& g) { g.SystemBasicTable->List.clear(); }},
      {"Friend", [](TableData::TableGroup& g) { g.FriendTable->List.clear(); }},
      {"Arena", [](TableData::TableGroup& g) { g.ArenaTable->List.clear(); }},
      {"HeroLvSync", [](TableData::TableGroup& g) { g.HeroLvSyncTable->List.clear(); }},
      {"Guild", [](TableData::TableGroup& g) { g.GuildTable->List.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group = MakeMinimalGroup();
    c.clear(*group);
    EXPECT_NE(InitFails().find(std::string(c.name) + ".csv"), std::string::npos);
  }
}

TEST_F(RegistryInit, RepeatedKeyNamesTableIndexAndKey) {
  AddRow(group->BuffTable)->ID = 77;
  AddRow(group->BuffTable)->ID = 77;
  const std::string message = InitFails();
  EXPECT_NE(message.find("Buff.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mBuffMap"), std::string::npos) << message;
  EXPECT_NE(message.find("77"), std::string::npos) << message;
}

TEST_F(RegistryInit, MapsWalkInFileOrder) {
  for (int32_t id : {30, 10, 20}) AddRow(group->BuffTable)->ID = id;
  InitOk();
  std::vector<int32_t> keys;
  for (const auto& [id, row] : TableManager::mBuffMap) keys.push_back(id);
  EXPECT_EQ(keys, (std::vector<int32_t>{30, 10, 20}));
}

TEST_F(RegistryInit, SecondInitOnANewGroupReplacesEveryIndex) {
  AddRow(group->BuffTable)->ID = 1;
  AddRow(group->UnitBaseTable)->ID = 100;
  AddRow(group->ConfigTable)->Name = "Old.Key";
  InitOk();
  auto second = MakeMinimalGroup();
  auto buff = AddRow(second->BuffTable);
  buff->ID = 2;
  auto unit = AddRow(second->UnitBaseTable);
  unit->ID = 200;
  group = second;
  InitOk();
  EXPECT_EQ(TableManager::Buff::Find(1), nullptr);
  EXPECT_EQ(TableManager::Buff::Find(2), buff.get());
  EXPECT_EQ(TableManager::Unit::Base::Find(100), nullptr);
  EXPECT_EQ(TableManager::Unit::Base::Find(200), unit.get());
  EXPECT_FALSE(TableManager::Config::Find("Old.Key"));
  EXPECT_EQ(TableManager::Basic(), second->BasicTable->List.front().get());
  EXPECT_EQ(&TableManager::Unit::Base::FindAll(), &second->UnitBaseTable->List);
}

// ---- Filters and build order ----

using RegistryFilters = RegistryTest;

TEST_F(RegistryFilters, DisabledHeroesAndTheirSkinsLeaveEveryIndexAndTheGroup) {
  struct UnitCase {
    int32_t id;
    const char* type;
    bool enable;
    bool kept;
  };
  const UnitCase units[] = {
      {1, "HERO", true, true},         {2, "HERO", false, false},
      {3, "HERO_SKIN", false, false},  {4, "MONSTER", false, true},
      {5, "BOSS", false, true},        {6, "hero", false, true},  // only the exact name counts
  };
  for (const UnitCase& u : units) {
    auto row = AddRow(group->UnitBaseTable);
    row->ID = u.id;
    row->UnitType = u.type;
    row->Enable = u.enable;
    row->MaxGrade = 3;
  }
  for (int32_t unitId : {1, 2, 3, 4, 99}) {
    auto skin = AddRow(group->SkinBasicTable);
    skin->Index = unitId * 10;
    skin->UnitID = unitId;
  }
  const auto* ownList = &group->UnitBaseTable->List;
  InitOk();
  // The loader's own list is filtered, and the registry hands out that very list.
  EXPECT_EQ(&TableManager::Unit::Base::FindAll(), ownList);
  std::vector<int32_t> left;
  for (const auto& row : group->UnitBaseTable->List) left.push_back(row->ID);
  EXPECT_EQ(left, (std::vector<int32_t>{1, 4, 5, 6}));
  for (const UnitCase& u : units) {
    SCOPED_TRACE(u.id);
    EXPECT_EQ(TableManager::Unit::Base::Find(u.id) != nullptr, u.kept);
    EXPECT_EQ(TableManager::GetMaxUnitLV(u.id) != -1, u.kept);
  }
  std::vector<int32_t> skins;
  for (const auto& row : group->SkinBasicTable->List) skins.push_back(row->UnitID);
  EXPECT_EQ(skins, (std::vector<int32_t>{1, 4}));  // disabled heroes and unit 99 are gone
  EXPECT_EQ(&TableManager::Skin::FindSkinAll(), &group->SkinBasicTable->List);
  EXPECT_EQ(TableManager::Skin::FindSkin(2), nullptr);
  // The grade grouping was built after the filter too.
  ASSERT_EQ(TableManager::Unit::Base::FindMany(3)->size(), 4u);
}

TEST_F(RegistryFilters, DisabledRelationsAreRemovedInPlace) {
  for (auto [idx, enable] : {std::pair{1, true}, {2, false}, {3, true}}) {
    auto row = AddRow(group->RelationTable);
    row->Relation_Idx = idx;
    row->Enable = enable;
  }
  InitOk();
  ASSERT_EQ(group->RelationTable->List.size(), 2u);
  EXPECT_EQ(group->RelationTable->List[0]->Relation_Idx, 1);
  EXPECT_EQ(group->RelationTable->List[1]->Relation_Idx, 3);
  EXPECT_EQ(TableManager::mRelation.get(), &group->RelationTable->List);
}

TEST_F(RegistryFilters, InitAgainOnTheSameGroupGivesTheSameIndexes) {
  auto hero = AddRow(group->UnitBaseTable);
  hero->ID = 1;
  hero->UnitType = "HERO";
  hero->Enable = false;
  AddRow(group->UnitBaseTable)->ID = 2;
  AddRow(group->SkinBasicTable)->UnitID = 1;
  AddRow(group->SkinBasicTable)->UnitID = 2;
  InitOk();
  InitOk();  // the removals find nothing more to remove
  EXPECT_EQ(group->UnitBaseTable->List.size(), 1u);
  EXPECT_EQ(group->SkinBasicTable->List.size(), 1u);
  EXPECT_EQ(TableManager::mUnitbase.size(), 1u);
}

// ---- Configuration maps ----

using RegistryConfig = RegistryTest;

void AddConfig(TableData::TableGroup& g, const char* name, const char* value) {
  auto row = AddRow(g.ConfigTable);
  row->Name = name;
  row->Value = value;
}

TEST_F(RegistryConfig, TextAndIntegerLookupsIgnoreLetterCase) {
  AddConfig(*group, "Foo.Bar", "12");
  AddConfig(*group, "Foo.Half", "1.5");
  AddConfig(*group, "Foo.Padded", " -7 ");
  AddConfig(*group, "Foo.Word", "seven");
  AddConfig(*group, "Foo.Big", "2147483648");
  AddConfig(*group, "Foo.Empty", "");
  InitOk();
  struct Case {
    const char* name;
    std::optional<std::string> text;
    int32_t number;
  };
  const Case cases[] = {
      {"Foo.Bar", "12", 12},       {"foo.bar", "12", 12},         {"FOO.BAR", "12", 12},
      {"foo.half", "1.5", -1},     {"Foo.Padded", " -7 ", -7},    {"Foo.Word", "seven", -1},
      {"Foo.Big", "2147483648", -1}, {"Foo.Empty", "", -1},       {"Foo.Absent", std::nullopt, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableManager::Config::Find(c.name), c.text);
    EXPECT_EQ(TableManager::Config::FindInt(c.name), c.number);
  }
  EXPECT_FALSE(TableManager::mConfig2.contains("foo.half"));
}

TEST_F(RegistryConfig, NamesDifferingOnlyInCaseCollide) {
  AddConfig(*group, "A.b", "1");
  AddConfig(*group, "a.B", "2");
  const std::string message = InitFails();
  EXPECT_NE(message.find("Config.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mConfig1"), std::string::npos) << message;
}

TEST_F(RegistryConfig, WorldArenaConfigKeepsLetterCase) {
  for (auto [name, value] : {std::pair{"A", "upper"}, {"a", "lower"}, {"Season.Start", "x"}}) {
    auto row = AddRow(group->ArenaConfigTable);
    row->Name = name;
    row->Value = value;
  }
  InitOk();
  ASSERT_EQ(TableManager::mWorldArenaConfig.size(), 3u);
  EXPECT_EQ(*TableManager::mWorldArenaConfig.find("A"), "upper");
  EXPECT_EQ(*TableManager::mWorldArenaConfig.find("a"), "lower");
  EXPECT_EQ(TableManager::mWorldArenaConfig.find("season.start"), nullptr);
}

TEST_F(RegistryConfig, IntegerArraysAndAdReaders) {
  AddConfig(*group, "AD.Watching.Limit", "\"3,5,10\"");
  AddConfig(*group, "List.Gaps", "1,,x,4");
  AddConfig(*group, "AD.Reward.Final", "");
  InitOk();
  EXPECT_EQ(TableManager::Config::FindIntArray("ad.watching.limit"),
            (std::vector<int32_t>{3, 5, 10}));
  EXPECT_EQ(TableManager::Ads::GetLimit(), (std::vector<int32_t>{3, 5, 10}));
  // A part that is no integer keeps its place as 0; an absent key is an empty list.
  EXPECT_EQ(TableManager::Config::FindIntArray("List.Gaps"), (std::vector<int32_t>{1, 0, 0, 4}));
  EXPECT_TRUE(TableManager::Config::FindIntArray("List.Absent").empty());
  EXPECT_EQ(TableManager::Ads::RewardKey(TableManager::Ads::AdsRewardType::ADRewardFinal),
            "AD.Reward.Final");
  EXPECT_EQ(TableManager::Ads::RewardKey(static_cast<TableManager::Ads::AdsRewardType>(0)), "");
  auto empty = TableManager::Ads::GetProperty(static_cast<TableManager::Ads::AdsRewardType>(0));
  ASSERT_TRUE(empty.ok());
  EXPECT_NE(*empty, nullptr);
}

// ---- Top-level finders ----

using RegistryFinders = RegistryTest;

TEST_F(RegistryFinders, ChapterCountIsTheNumberOfStageChapters) {
  for (auto [index, chapter] : {std::pair{101, 1}, {102, 1}, {201, 2}, {401, 4}}) {
    auto stage = AddRow(group->StageTable);
    stage->Index = index;
    stage->ChapterID = chapter;
    stage->MappiontName = "Map" + std::to_string(index);
  }
  AddRow(group->ChapterTable)->Index = 1;
  InitOk();
  EXPECT_EQ(TableManager::GetChapterCount(), 3);
  ASSERT_NE(TableManager::FindStageList(1), nullptr);
  EXPECT_EQ(TableManager::FindStageList(1)->size(), 2u);
  EXPECT_EQ(TableManager::FindStageList(3), nullptr);
  ASSERT_NE(TableManager::FindStageToMappointName("Map201"), nullptr);
  EXPECT_EQ(TableManager::FindStageToMappointName("map201"), nullptr);
  EXPECT_NE(TableManager::FindChapterTable(1), nullptr);
  EXPECT_EQ(TableManager::FindChapterTable(2), nullptr);
}

TEST_F(RegistryFinders, MaxUserLevelIsTheNumberOfRows) {
  for (int32_t level = 2; level <= 151; ++level) AddRow(group->UserLvExpTable)->index = level;
  InitOk();
  EXPECT_EQ(TableManager::GetMaxUserLevel(), 150);
  EXPECT_NE(TableManager::GetUserLevel(151), nullptr);
  EXPECT_EQ(TableManager::GetUserLevel(1), nullptr);
}

TEST_F(RegistryFinders, StageBattleAnswersEveryBattleTable) {
  auto tutorial = AddRow(group->BattleTutorialTable);
  tutorial->Index = 9001;
  auto campaign = AddRow(group->BattleCampaignTable);
  campaign->Index = 101;
  auto stage = AddRow(group->StageTable);
  stage->Index = 101;
  stage->ChapterID = 1;
  InitOk();
  EXPECT_EQ(TableManager::GetStageBattle(9001), tutorial.get());
  EXPECT_EQ(TableManager::GetStageBattle(101), campaign.get());
  EXPECT_EQ(TableManager::GetStageBattle(5), nullptr);
  EXPECT_EQ(TableManager::FindStageToBattleID(9001), nullptr);
  EXPECT_EQ(TableManager::FindStageToBattleID(101), stage.get());
  EXPECT_EQ(TableManager::GetStageBattleList().size(), 2u);
}

TEST_F(RegistryFinders, MaxUnitLevelComesFromTheGradeRow) {
  for (auto [grade, maxLv] : {std::pair{5, 100}, {6, 120}}) {
    auto row = AddRow(group->UnitGradeLVTable);
    row->Grade = grade;
    row->MaxLV = maxLv;
  }
  for (auto [id, maxGrade] : {std::pair{1, 5}, {2, 6}, {3, 7}}) {
    auto unit = AddRow(group->UnitBaseTable);
    unit->ID = id;
    unit->MaxGrade = maxGrade;
  }
  auto faction = AddRow(group->FactionBuffTable);
  InitOk();
  EXPECT_EQ(TableManager::GetMaxUnitLV(1), 100);
  EXPECT_EQ(TableManager::GetMaxUnitLV(2), 120);
  EXPECT_EQ(TableManager::GetMaxUnitLV(3), 1);  // no grade row: level 1
  EXPECT_EQ(TableManager::GetMaxUnitLV(4), -1);
  ASSERT_EQ(TableManager::GetFactionBuff().size(), 1u);
  EXPECT_EQ(&TableManager::GetFactionBuff(), &group->FactionBuffTable->List);
}

}  // namespace
