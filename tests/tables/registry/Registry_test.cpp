/*
 * Checks the registry's build as a whole: the filters it applies to a table group, the order of
 * its steps, what a failed build leaves behind, and what the configuration readers and the
 * top-level finders answer. A test fills a group, Init turns it into the indexes of TableManager,
 * and the finders read those indexes. They are shared state that lasts from one Init to the next,
 * so a test about old values first makes a successful build and then a second one. Many checks
 * compare addresses, because the registry is expected to hand out the group's own rows and lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/AbilityFields.h"
#include "tables/registry/Ads.h"
#include "tables/registry/ArenaFields.h"
#include "tables/registry/CampaignFields.h"
#include "tables/registry/Config.h"
#include "tables/registry/ConfigFields.h"
#include "tables/registry/ContentFields.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/DungeonFields.h"
#include "tables/registry/EquipFields.h"
#include "tables/registry/EventFields.h"
#include "tables/registry/GachaFields.h"
#include "tables/registry/Guild.h"
#include "tables/registry/GuildFields.h"
#include "tables/registry/HousingFields.h"
#include "tables/registry/ItemFields.h"
#include "tables/registry/MiniGameFields.h"
#include "tables/registry/QuestFields.h"
#include "tables/registry/ShopFields.h"
#include "tables/registry/Skill.h"
#include "tables/registry/SkillFields.h"
#include "tables/registry/Unit.h"
#include "tables/registry/UnitFields.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;

using RegistryInit = RegistryTest;

// The level row of a grade: a unit's highest level is the MaxLV of its maximum grade's row.
void AddGradeLevel(TableData::TableGroup& g, int32_t grade, int32_t maxLv) {
  // Several tests add a row for grade 0 because their unit rows leave MaxGrade unset.
  auto row = AddRow(g.UnitGradeLVTable);
  row->Grade = grade;
  row->MaxLV = maxLv;
}

TEST_F(RegistryInit, MinimalGroupBuildsAndKeepsTheGroupAndItsSingleRows) {
  auto basic = group->BasicTable->List.front();
  // The row is added behind the existing one, so the checks below show that the first row is the
  // one kept.
  AddRow(group->BasicTable)->KILL_MP_CHARGE = 9.0f;  // a second row is never indexed
  InitOk();
  EXPECT_EQ(TableManager::Group(), group);
  EXPECT_EQ(TableManager::GetTableGroup(), group);
  EXPECT_EQ(TableManager::Basic(), basic.get());
  EXPECT_EQ(TableManager::SystemBasic(), group->SystemBasicTable->List.front().get());
  EXPECT_EQ(TableManager::Friend(), group->FriendTable->List.front().get());
  EXPECT_EQ(TableManager::Arena(), group->ArenaTable->List.front().get());
  EXPECT_EQ(TableManager::HeroLvSync(), group->HeroLvSyncTable->List.front().get());
  // The field holds the shared pointer itself, while GuildConfig on the next line gives the plain
  // address of the same row.
  EXPECT_EQ(TableManager::mGuild, group->GuildTable->List.front());
  EXPECT_EQ(TableManager::Guild::GuildConfig(), group->GuildTable->List.front().get());
  EXPECT_EQ(TableManager::Dungeon::Config(), group->DungeonSettingTable->List.front().get());
}

// A null group has to come back as an error result, so a caller can handle it like any other
// failed build.
TEST_F(RegistryInit, MissingGroupFails) { EXPECT_FALSE(TableManager::Init(nullptr).ok()); }

TEST_F(RegistryInit, EmptySingleRowTableFailsAndLeavesLaterFieldsAsTheyWere) {
  // A first build holds a buff; the second group has the buff table changed but no Basic row.
  AddRow(group->BuffTable)->ID = 1;
  InitOk();
  const auto* oldBuff = TableManager::Buff::Find(1);
  ASSERT_NE(oldBuff, nullptr);
  // The plain pointers of the first build stay valid for the whole test because `group` still owns
  // the first group after the second one is passed to Init.
  const auto* oldBasic = TableManager::Basic();

  auto second = MakeMinimalGroup();
  second->BasicTable->List.clear();
  // Id 2 exists only in the second group, so finding it later would mean that the buff step ran
  // after the failure.
  AddRow(second->BuffTable)->ID = 2;
  engine::Result<void> built = TableManager::Init(second);
  ASSERT_FALSE(built.ok());
  EXPECT_NE(built.error().message.find("Basic"), std::string::npos) << built.error().message;
  EXPECT_NE(built.error().message.find("mBasic"), std::string::npos);
  EXPECT_EQ(TableManager::Group(), second);         // the group is kept first
  EXPECT_EQ(TableManager::Basic(), oldBasic);       // the failing field keeps its value
  EXPECT_EQ(TableManager::Buff::Find(1), oldBuff);  // later steps never ran
  EXPECT_EQ(TableManager::Buff::Find(2), nullptr);
}

TEST_F(RegistryInit, EveryTableThatMustHaveARowFailsWhenEmpty) {
  struct Case {
    const char* name;
    // Empties one table of an otherwise complete group. Only one is emptied per case, because the
    // build stops at its first failure and would not report a second empty table.
    void (*clear)(TableData::TableGroup&);
  };
  // The single rows, the last floor of every faction tower and the highest housing floor and
  // housing gacha group.
  const Case cases[] = {
      {"SystemBasic", [](TableData::TableGroup& g) { g.SystemBasicTable->List.clear(); }},
      {"Friend", [](TableData::TableGroup& g) { g.FriendTable->List.clear(); }},
      {"Arena", [](TableData::TableGroup& g) { g.ArenaTable->List.clear(); }},
      {"HeroLvSync", [](TableData::TableGroup& g) { g.HeroLvSyncTable->List.clear(); }},
      {"Guild", [](TableData::TableGroup& g) { g.GuildTable->List.clear(); }},
      {"DungeonSetting", [](TableData::TableGroup& g) { g.DungeonSettingTable->List.clear(); }},
      {"TowerNormal", [](TableData::TableGroup& g) { g.TowerNormalTable->List.clear(); }},
      {"TowerFire", [](TableData::TableGroup& g) { g.TowerFireTable->List.clear(); }},
      {"TowerWind", [](TableData::TableGroup& g) { g.TowerWindTable->List.clear(); }},
      {"TowerNatural", [](TableData::TableGroup& g) { g.TowerNaturalTable->List.clear(); }},
      {"TowerWater", [](TableData::TableGroup& g) { g.TowerWaterTable->List.clear(); }},
      {"HousingFloor", [](TableData::TableGroup& g) { g.HousingFloorTable->List.clear(); }},
      {"HousingGacha", [](TableData::TableGroup& g) { g.HousingGachaTable->List.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the ".csv" ending the search matches the table's file name and can't be satisfied by an
    // index name such as mGuild.
    EXPECT_NE(FailsAfter(c.clear).find(std::string(c.name) + ".csv"), std::string::npos);
  }
}

// The table, the index and the key together lead from the message to the offending rows, so all
// three are checked separately.
TEST_F(RegistryInit, RepeatedKeyNamesTableIndexAndKey) {
  AddRow(group->BuffTable)->ID = 77;
  AddRow(group->BuffTable)->ID = 77;
  const std::string message = InitFails();
  EXPECT_NE(message.find("Buff.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mBuffMap"), std::string::npos) << message;
  EXPECT_NE(message.find("77"), std::string::npos) << message;
}

TEST_F(RegistryInit, MapsWalkInFileOrder) {
  // The ids are out of numeric order on purpose: a map sorted by key would walk 10, 20, 30 and
  // fail the comparison below.
  for (int32_t id : {30, 10, 20}) AddRow(group->BuffTable)->ID = id;
  InitOk();
  std::vector<int32_t> keys;
  for (const auto& [id, row] : TableManager::mBuffMap) keys.push_back(id);
  EXPECT_EQ(keys, (std::vector<int32_t>{30, 10, 20}));
}

TEST_F(RegistryInit, SecondInitOnANewGroupReplacesEveryIndex) {
  AddRow(group->BuffTable)->ID = 1;
  AddRow(group->UnitBaseTable)->ID = 100;
  // The unit added above has no MaxGrade set, so the level row is given for grade 0.
  AddGradeLevel(*group, 0, 60);
  AddRow(group->ConfigTable)->Name = "Old.Key";
  InitOk();
  auto second = MakeMinimalGroup();
  auto buff = AddRow(second->BuffTable);
  buff->ID = 2;
  AddGradeLevel(*second, 0, 60);
  auto unit = AddRow(second->UnitBaseTable);
  unit->ID = 200;
  // From here on the first group may be released, so the checks below ask for its rows by key and
  // use no pointer into it.
  group = second;
  InitOk();
  EXPECT_EQ(TableManager::Buff::Find(1), nullptr);
  EXPECT_EQ(TableManager::Buff::Find(2), buff.get());
  EXPECT_EQ(TableManager::Unit::Base::Find(100), nullptr);
  EXPECT_EQ(TableManager::Unit::Base::Find(200), unit.get());
  EXPECT_FALSE(TableManager::Config::Find("Old.Key"));
  EXPECT_EQ(TableManager::Basic(), second->BasicTable->List.front().get());
  // FindAll hands out the group's own list, so the address has to move to the second group as
  // well.
  EXPECT_EQ(&TableManager::Unit::Base::FindAll(), &second->UnitBaseTable->List);
}

// ---- Filters and build order ----

using RegistryFilters = RegistryTest;

TEST_F(RegistryFilters, DisabledHeroesAndTheirSkinsLeaveEveryIndexAndTheGroup) {
  // `enable` is the input and `kept` the expected outcome; they differ for disabled units that the
  // filter doesn't concern.
  struct UnitCase {
    int32_t id;
    const char* type;
    bool enable;
    bool kept;
  };
  // A row is removed only when its type is HERO or HERO_SKIN and it is disabled. The disabled
  // monster 4 and boss 5 stay, and so does 6 with its lower-case type.
  const UnitCase units[] = {
      {1, "HERO", true, true},        {2, "HERO", false, false},
      {3, "HERO_SKIN", false, false}, {4, "MONSTER", false, true},
      {5, "BOSS", false, true},       {6, "hero", false, true},  // only the exact name counts
  };
  for (const UnitCase& u : units) {
    auto row = AddRow(group->UnitBaseTable);
    row->ID = u.id;
    row->UnitType = u.type;
    row->Enable = u.enable;
    row->MaxGrade = 3;
  }
  // Every unit above has maximum grade 3, so each kept unit gets the highest level 90, and an
  // answer of -1 below can only mean that the unit was removed.
  AddGradeLevel(*group, 3, 90);
  // Units 2 and 3 are removed by the unit filter and 99 never existed, so their skins must go.
  // This needs the unit filter to run before the skin filter.
  for (int32_t unitId : {1, 2, 3, 4, 99}) {
    auto skin = AddRow(group->SkinBasicTable);
    skin->Index = unitId * 10;
    skin->UnitID = unitId;
  }
  // The address is taken before the build to show that the rows are erased in place and the list
  // isn't replaced.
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
  // The disabled row stands in the middle, so the remaining rows have to close the gap and keep
  // their order.
  for (auto [idx, enable] : {std::pair{1, true}, {2, false}, {3, true}}) {
    auto row = AddRow(group->RelationTable);
    row->Relation_Idx = idx;
    row->Enable = enable;
  }
  InitOk();
  ASSERT_EQ(group->RelationTable->List.size(), 2u);
  EXPECT_EQ(group->RelationTable->List[0]->Relation_Idx, 1);
  EXPECT_EQ(group->RelationTable->List[1]->Relation_Idx, 3);
  // The field points at the group's own list, so the removal shows through both.
  EXPECT_EQ(TableManager::mRelation.get(), &group->RelationTable->List);
}

TEST_F(RegistryFilters, InitAgainOnTheSameGroupGivesTheSameIndexes) {
  auto hero = AddRow(group->UnitBaseTable);
  hero->ID = 1;
  hero->UnitType = "HERO";
  hero->Enable = false;
  AddRow(group->UnitBaseTable)->ID = 2;
  AddGradeLevel(*group, 0, 60);
  // The skin of unit 1 goes because its hero is removed. On the second build that hero is already
  // absent, and the result has to be the same.
  AddRow(group->SkinBasicTable)->UnitID = 1;
  AddRow(group->SkinBasicTable)->UnitID = 2;
  InitOk();
  InitOk();  // the removals find nothing more to remove
  EXPECT_EQ(group->UnitBaseTable->List.size(), 1u);
  EXPECT_EQ(group->SkinBasicTable->List.size(), 1u);
  // A second build has to start the index anew: adding to the old one would meet key 2 again.
  EXPECT_EQ(TableManager::mUnitbase.size(), 1u);
}

// The build steps run in a fixed order and the first failure ends the build: every index of an
// earlier step then refers to the new group, every index of the failing and later steps still
// to the old one. One keyed index per step serves as its marker; a second row with the marker's
// key makes that step fail.
using G = TableData::TableGroup;
// One value can serve every table because each index has its own keys. It must differ from the
// keys of rows that the minimal group already has, such as its housing floor, or the first build
// would fail on a repeated key.
constexpr int32_t kMarkerKey = 7;

// Takes the row that the map holds under the key and looks for the same object in the table.
// Finding the key isn't enough, because the old and the new group both have a row with key 7; only
// the identity of the row tells which group the index was built from. A missing key gives false.
template <class Table, class MapT>
bool HoldsRowOf(const Shared<Table>& table, const MapT& map, int32_t key) {
  const auto* row = map.find(key);
  return row && std::any_of(table->List.begin(), table->List.end(),
                            [row](const auto& own) { return own == *row; });
}

struct StepMarker {
  const char* step;
  // Only the Config marker uses `tag`; the others are told apart by the identity of their rows.
  void (*add)(G&, int tag);  // the marker row; adding it twice repeats its key
  void (*repeat)(G&);        // makes the step fail; nullptr: add the marker again
  // Answers whether the step's marker index currently refers to the given group.
  bool (*builtFrom)(const G&);
};

// The order of the entries is the expected order of the build steps, since the test below compares
// positions in this array. A new step needs its entry at the place where Init runs it. SingleRows
// adds nothing, because the minimal group already has a Basic row, and it fails through an emptied
// table instead of a repeated key.
const StepMarker kStepMarkers[] = {
    {"SingleRows", [](G&, int) {}, [](G& g) { g.BasicTable->List.clear(); },
     [](const G& g) {
       // The emptiness check has to come first: when this is the failing step, the new group has
       // no Basic row, and front() on an empty list is undefined.
       return !g.BasicTable->List.empty() && TableManager::mBasic == g.BasicTable->List.front();
     }},
    {"Buffs", [](G& g, int) { AddRow(g.BuffTable)->ID = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.BuffTable, TableManager::mBuffMap, kMarkerKey); }},
    {"Skills", [](G& g, int) { AddRow(g.SkillBaseTable)->ID = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.SkillBaseTable, TableManager::mSkillTableData, kMarkerKey);
     }},
    {"Equipment", [](G& g, int) { AddRow(g.EnhanceEquipTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.EnhanceEquipTable, TableManager::mEnhanceEquip, kMarkerKey);
     }},
    {"Units",
     [](G& g, int) {
       AddRow(g.UnitBaseTable)->ID = kMarkerKey;
       // The marker is added twice to make this step fail, and only the unit id may repeat. A
       // second row for grade 0 would repeat a key of the grade index too.
       if (g.UnitGradeLVTable->List.empty()) AddGradeLevel(g, 0, 60);
     },
     nullptr,
     [](const G& g) { return HoldsRowOf(g.UnitBaseTable, TableManager::mUnitbase, kMarkerKey); }},
    {"Quests", [](G& g, int) { AddRow(g.QuestTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.QuestTable, TableManager::mQuestIndex, kMarkerKey); }},
    {"Gacha", [](G& g, int) { AddRow(g.GachaDropPatternTable)->index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.GachaDropPatternTable, TableManager::mGachaDrop, kMarkerKey);
     }},
    {"Campaign", [](G& g, int) { AddRow(g.ChapterTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.ChapterTable, TableManager::mChapter, kMarkerKey); }},
    {"Tower",
     [](G& g, int) {
       auto floor = AddRow(g.TowerNormalTable);
       floor->FloorID = kMarkerKey;
       floor->BattleID = kMarkerKey;
     },
     nullptr,
     [](const G& g) {
       // This index has two levels: the outer key 0 selects the floors of the normal tower, and
       // the inner key is the floor id. The outer lookup can miss, so it is checked before the
       // inner map is used.
       const auto* normal = TableManager::mTowerFloorId.find(0);
       return normal && HoldsRowOf(g.TowerNormalTable, *normal, kMarkerKey);
     }},
    {"StageBattles", [](G& g, int) { AddRow(g.BattleCampaignTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.BattleCampaignTable, TableManager::mStageBattleIndex, kMarkerKey);
     }},
    {"Items", [](G& g, int) { AddRow(g.ItemTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.ItemTable, TableManager::mItem, kMarkerKey); }},
    {"Progress", [](G& g, int) { AddRow(g.UserLvExpTable)->index = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.UserLvExpTable, TableManager::mUserLvExp, kMarkerKey); }},
    {"ArenaRank", [](G& g, int) { AddRow(g.ArenaRankTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.ArenaRankTable, TableManager::mArenaRank, kMarkerKey); }},
    {"TutorialAndContent", [](G& g, int) { AddRow(g.ContentUnlockTable)->Index = kMarkerKey; },
     nullptr,
     [](const G& g) {
       return HoldsRowOf(g.ContentUnlockTable, TableManager::mContentUnlockIndex, kMarkerKey);
     }},
    {"Maze", [](G& g, int) { AddRow(g.MazeBattleTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.MazeBattleTable, TableManager::mMazeBattle2, kMarkerKey);
     }},
    {"CashShop", [](G& g, int) { AddRow(g.CashShopInstantTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.CashShopInstantTable, TableManager::mCashShopInstantMap, kMarkerKey);
     }},
    {"Demo", [](G& g, int) { AddRow(g.DemoDataTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.DemoDataTable, TableManager::mDemoIndex, kMarkerKey); }},
    {"MenuAndTriggers", [](G& g, int) { AddRow(g.IdleUnitTipDialogTable)->UnitID = kMarkerKey; },
     nullptr,
     [](const G& g) {
       return HoldsRowOf(g.IdleUnitTipDialogTable, TableManager::mIdleUnitTipDialog, kMarkerKey);
     }},
    {"ProfileAndArena", [](G& g, int) { AddRow(g.WorldArenaTier2Table)->TierStep = kMarkerKey; },
     nullptr,
     [](const G& g) {
       return HoldsRowOf(g.WorldArenaTier2Table, TableManager::mWorldArenaTier, kMarkerKey);
     }},
    {"Events", [](G& g, int) { AddRow(g.EventCurrencyLocalTable)->index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.EventCurrencyLocalTable, TableManager::mEventCurrencyLocalMap,
                         kMarkerKey);
     }},
    {"Config",
     [](G& g, int tag) {
       auto row = AddRow(g.ConfigTable);
       row->Name = "Marker.Key";
       // This index stores the text of the value and no row, so identity can't tell the two groups
       // apart. The tag does it instead: "1" in the first group and "2" in the second.
       row->Value = std::to_string(tag);
     },
     nullptr,
     [](const G& g) {
       // The map is asked directly here, so the name has to be given in the lower case in which it
       // is stored.
       const std::string* value = TableManager::mConfig1.find("marker.key");
       // Compares with the first Config row, which works as long as the minimal group brings no
       // Config rows of its own.
       return value && *value == g.ConfigTable->List.front()->Value;
     }},
    {"Guild", [](G& g, int) { AddRow(g.GuildLevelTable)->GuildLV = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.GuildLevelTable, TableManager::mGuildLevel, kMarkerKey);
     }},
    {"Vip", [](G& g, int) { AddRow(g.VipTable)->VIPLevel = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.VipTable, TableManager::mVip2, kMarkerKey); }},
    {"Bounty", [](G& g, int) { AddRow(g.BountyQuestTable)->Index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.BountyQuestTable, TableManager::mBountyQuest2, kMarkerKey);
     }},
    {"Dungeon", [](G& g, int) { AddRow(g.DungeonTable)->DungeonID = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.DungeonTable, TableManager::mDungeon2, kMarkerKey); }},
    {"MiniGames", [](G& g, int) { AddRow(g.RunLifeTable)->Unit_ID = kMarkerKey; }, nullptr,
     [](const G& g) { return HoldsRowOf(g.RunLifeTable, TableManager::mRunLife, kMarkerKey); }},
    {"Housing", [](G& g, int) { AddRow(g.HousingFloorTable)->Floor = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.HousingFloorTable, TableManager::mHousingFloor, kMarkerKey);
     }},
    {"Abilities", [](G& g, int) { AddRow(g.AbilityPercentTable)->index = kMarkerKey; }, nullptr,
     [](const G& g) {
       return HoldsRowOf(g.AbilityPercentTable, TableManager::mAbilityPercentMap, kMarkerKey);
     }},
};

// Runs one round for each step: a full build from `before`, then a build from `after` in which
// exactly that step fails. Every marker is then asked which of the two groups it refers to.
TEST_F(RegistryFilters, StepsRunInOrderAndAFailureStopsTheRest) {
  // Puts all markers into one group, so a single build can show the state of every step.
  auto withMarkers = [](int tag) {
    auto g = MakeMinimalGroup();
    for (const StepMarker& m : kStepMarkers) m.add(*g, tag);
    return g;
  };
  const size_t count = std::size(kStepMarkers);
  for (size_t failing = 0; failing < count; ++failing) {
    SCOPED_TRACE(kStepMarkers[failing].step);
    auto before = withMarkers(1);
    ASSERT_TRUE(TableManager::Init(before).ok());
    // Makes sure that the round starts with every index on `before`, whatever mixture the failed
    // build of the previous round left.
    for (const StepMarker& m : kStepMarkers) ASSERT_TRUE(m.builtFrom(*before)) << m.step;

    auto after = withMarkers(2);
    const StepMarker& fail = kStepMarkers[failing];
    // Without a function of its own the step fails by getting its marker a second time, which
    // repeats the key.
    if (fail.repeat) {
      fail.repeat(*after);
    } else {
      fail.add(*after, 2);
    }
    ASSERT_FALSE(TableManager::Init(after).ok());
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(kStepMarkers[i].step);
      // If Skills fails, at position 2, then SingleRows and Buffs refer to the new group, while
      // Skills and all later steps still refer to the old one. The failing step belongs to the old
      // side, so a build that filled its index halfway would be noticed.
      EXPECT_EQ(kStepMarkers[i].builtFrom(*after), i < failing);
      EXPECT_EQ(kStepMarkers[i].builtFrom(*before), i >= failing);
    }
  }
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
    // No value means that the key is absent, which differs from a key that is present with empty
    // text.
    std::optional<std::string> text;
    // The expected number is -1 both for an absent key and for text that is no integer, so a
    // caller can't tell these cases apart, nor from a configured -1.
    int32_t number;
  };
  // Integer reading accepts blanks around the number, while the text lookup keeps them: " -7 "
  // gives -7 as a number. The text "1.5" isn't cut to 1, and 2147483648 is one above the largest
  // 32-bit signed value, so both give -1.
  const Case cases[] = {
      {"Foo.Bar", "12", 12},         {"foo.bar", "12", 12},      {"FOO.BAR", "12", 12},
      {"foo.half", "1.5", -1},       {"Foo.Padded", " -7 ", -7}, {"Foo.Word", "seven", -1},
      {"Foo.Big", "2147483648", -1}, {"Foo.Empty", "", -1},      {"Foo.Absent", std::nullopt, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TableManager::Config::Find(c.name), c.text);
    EXPECT_EQ(TableManager::Config::FindInt(c.name), c.number);
  }
  // Text that is no integer has no entry in the integer map; the -1 above is the answer for a
  // missing entry and isn't stored.
  EXPECT_FALSE(TableManager::mConfig2.contains("foo.half"));
}

// Both names become "a.b" in lower case. The build reports this as a repeated key, so neither
// value silently replaces the other.
TEST_F(RegistryConfig, NamesDifferingOnlyInCaseCollide) {
  AddConfig(*group, "A.b", "1");
  AddConfig(*group, "a.B", "2");
  const std::string message = InitFails();
  EXPECT_NE(message.find("Config.csv"), std::string::npos) << message;
  EXPECT_NE(message.find("mConfig1"), std::string::npos) << message;
}

TEST_F(RegistryConfig, WorldArenaConfigKeepsLetterCase) {
  // "A" and "a" would collide in the Config table, but here they have to remain two entries with
  // separate values.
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
  // The quotation marks are part of the stored value, so the list reader has to drop them before
  // it splits at the commas.
  AddConfig(*group, "AD.Watching.Limit", "\"3,5,10\"");
  AddConfig(*group, "List.Gaps", "1,,x,4");
  AddConfig(*group, "AD.Reward.Final", "");
  InitOk();
  EXPECT_EQ(TableManager::Config::FindIntArray("ad.watching.limit"),
            (std::vector<int32_t>{3, 5, 10}));
  // The advertising reader gets its limits from the AD.Watching.Limit key and so gives the same
  // list.
  EXPECT_EQ(TableManager::Ads::GetLimit(), (std::vector<int32_t>{3, 5, 10}));
  // A part that is no integer keeps its place as 0; an absent key is an empty list.
  EXPECT_EQ(TableManager::Config::FindIntArray("List.Gaps"), (std::vector<int32_t>{1, 0, 0, 4}));
  EXPECT_TRUE(TableManager::Config::FindIntArray("List.Absent").empty());
  EXPECT_EQ(TableManager::Ads::RewardKey(TableManager::Ads::AdsRewardType::ADRewardFinal),
            "AD.Reward.Final");
  // The value 0 names no reward type and has an empty key.
  EXPECT_EQ(TableManager::Ads::RewardKey(static_cast<TableManager::Ads::AdsRewardType>(0)), "");
  // A type without a key still succeeds and gives a bag that isn't null, so a caller only has to
  // test the result for an error.
  auto empty = TableManager::Ads::GetProperty(static_cast<TableManager::Ads::AdsRewardType>(0));
  ASSERT_TRUE(empty.ok());
  EXPECT_NE(*empty, nullptr);
}

TEST_F(RegistryConfig, AdRewardBagsReadTheirKeys) {
  using TableManager::Ads::AdsRewardType;
  // A reward is written as kind, id and count, so this text stands for five of item 101.
  AddConfig(*group, "AD.Reward.1", "ITEM,101,5");
  // The key is in lower case to show that the bag reader ignores letter case, like the other
  // Config lookups.
  AddConfig(*group, "ad.reward.final", "ITEM,102,2");
  AddConfig(*group, "AD.Reward.3", "ITEM,103");  // cut off
  InitOk();
  struct Case {
    AdsRewardType type;
    int32_t item;
    // A count of 0 marks the cases in which the whole bag has to be empty, not just free of this
    // item.
    int32_t count;  // of `item` in the bag
  };
  const Case cases[] = {
      {AdsRewardType::ADReward1, 101, 5},
      {AdsRewardType::ADRewardFinal, 102, 2},
      {AdsRewardType::ADReward2, 101, 0},  // no such key: an empty bag
      {static_cast<AdsRewardType>(6), 101, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto bag = TableManager::Ads::GetProperty(c.type);
    ASSERT_TRUE(bag.ok()) << bag.error().message;
    ASSERT_NE(*bag, nullptr);
    EXPECT_EQ((*bag)->GetItemCount(c.item), c.count);
    if (c.count == 0) {
      EXPECT_TRUE((*bag)->IsEmpty());
    }
  }
  // Every call gives a new bag.
  EXPECT_NE(*TableManager::Ads::GetProperty(AdsRewardType::ADReward1),
            *TableManager::Ads::GetProperty(AdsRewardType::ADReward1));
  // Text that is cut off is an error, while an absent key gives an empty bag. The two must stay
  // distinct so that a broken value isn't taken for no reward.
  EXPECT_FALSE(TableManager::Ads::GetProperty(AdsRewardType::ADReward3).ok());
}

TEST_F(RegistryConfig, AdRewardListsReadTheirKeys) {
  using TableManager::Ads::AdsRewardType;
  // A list entry points to the row of its item, so item 102 has to be in the item table for the
  // check on tItem below.
  AddRow(group->ItemTable)->Index = 102;
  // Two rewards of three parts each: two of item 102, then 50 GOLD.
  AddConfig(*group, "AD.Reward.Final", "ITEM,102,2,CURRENCY,GOLD,50");
  AddConfig(*group, "AD.Reward.2", "");
  InitOk();
  auto rewards = TableManager::Ads::GetRewards(AdsRewardType::ADRewardFinal);
  ASSERT_TRUE(rewards.has_value());
  ASSERT_EQ(rewards->size(), 2u);  // no experience or VIP entry in front
  EXPECT_EQ((*rewards)[0].wealth, ZKShare::Define::Wealth::ITEM);
  ASSERT_NE((*rewards)[0].Item.tItem, nullptr);
  EXPECT_EQ((*rewards)[0].Item.tItem->Index, 102);
  EXPECT_EQ((*rewards)[0].Item.Amount, 2);
  EXPECT_EQ((*rewards)[1].wealth, ZKShare::Define::Wealth::CURRENCY);
  EXPECT_EQ((*rewards)[1].Currency.Amount, 50);
  // A type outside 1 to 5, a key without a value and an absent key give nothing.
  for (auto type :
       {static_cast<AdsRewardType>(0), AdsRewardType::ADReward2, AdsRewardType::ADReward3}) {
    // GetProperty answers an empty bag for an absent key, but the list reader answers no value at
    // all, so its result has to be tested before use.
    EXPECT_FALSE(TableManager::Ads::GetRewards(type).has_value()) << static_cast<int>(type);
  }
}

// ---- Top-level finders ----

using RegistryFinders = RegistryTest;

TEST_F(RegistryFinders, ChapterCountIsTheNumberOfStageChapters) {
  // The stages use the chapters 1, 1, 2 and 4, which makes three different ones. Neither the
  // highest id 4 nor the single row of the chapter table gives that number, so the count has to
  // come from the stages.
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
  // Map point names keep their letter case, unlike the names of the Config table.
  EXPECT_EQ(TableManager::FindStageToMappointName("map201"), nullptr);
  EXPECT_NE(TableManager::FindChapterTable(1), nullptr);
  EXPECT_EQ(TableManager::FindChapterTable(2), nullptr);
}

// The normal and the hard campaign get different keys, so a finder that reads the index of the
// other campaign fails a check here.
TEST_F(RegistryFinders, EveryFinderAnswersItsRowOrNothing) {
  auto chapter = AddRow(group->ChapterTable);
  chapter->Index = 3;
  auto hardChapter = AddRow(group->HardChapterTable);
  hardChapter->Index = 4;
  auto hard1 = AddRow(group->HardStageTable);
  hard1->Index = 201;
  hard1->ChapterID = 2;
  hard1->MappiontName = "HardA";
  auto hard2 = AddRow(group->HardStageTable);
  hard2->Index = 202;
  hard2->ChapterID = 2;
  hard2->MappiontName = "HardB";
  auto level = AddRow(group->UserLvExpTable);
  level->index = 1;
  auto fast = AddRow(group->FastIdleTable);
  fast->Index = 2;
  auto maze = AddRow(group->ContentHelpTable);
  maze->Index = 1;
  maze->ContentId = "Maze";
  auto unnamed = AddRow(group->ContentHelpTable);
  unnamed->Index = 2;
  unnamed->ContentId = "NoSuchContent";  // stored under None
  auto demo = AddRow(group->DemoDataTable);
  demo->Index = 5;
  AddRow(group->FBEventLogTable)->type = "stage";
  InitOk();

  EXPECT_EQ(TableManager::FindChapterTable(3), chapter.get());
  EXPECT_EQ(TableManager::FindChapterTable(4), nullptr);
  EXPECT_EQ(TableManager::FindHardChapterTable(4), hardChapter.get());
  EXPECT_EQ(TableManager::FindHardChapterTable(3), nullptr);
  // Every stage of one chapter: one group, in table order.
  const auto* hardStages = TableManager::FindHardStageList(2);
  ASSERT_NE(hardStages, nullptr);
  ASSERT_EQ(hardStages->size(), 2u);
  EXPECT_EQ((*hardStages)[0], hard1);
  EXPECT_EQ((*hardStages)[1], hard2);
  EXPECT_EQ(TableManager::FindHardStageList(1), nullptr);
  EXPECT_EQ(TableManager::FindStageList(2), nullptr);  // the normal campaign has no stages
  EXPECT_EQ(TableManager::GetChapterCount(), 0);       // nor chapters
  // The argument is compared with the Index of the stage, here 202.
  EXPECT_EQ(TableManager::FindHardStageToBattleID(202), hard2.get());
  EXPECT_EQ(TableManager::FindHardStageToBattleID(203), nullptr);
  EXPECT_EQ(TableManager::FindStageToBattleID(202), nullptr);
  EXPECT_EQ(TableManager::FindHardStageToMappointName("HardA"), hard1.get());
  EXPECT_EQ(TableManager::FindHardStageToMappointName("HARDA"), nullptr);
  EXPECT_EQ(TableManager::FindStageToMappointName("HardA"), nullptr);
  EXPECT_EQ(TableManager::GetUserLevel(1), level.get());
  EXPECT_EQ(TableManager::GetUserLevel(2), nullptr);
  EXPECT_EQ(TableManager::FindFastIdlebyIndex(2), fast.get());
  EXPECT_EQ(TableManager::FindFastIdlebyIndex(1), nullptr);
  EXPECT_EQ(TableManager::FindContentHelp(ContentType::Maze), maze.get());
  EXPECT_EQ(TableManager::FindContentHelp(ContentType::None), unnamed.get());
  EXPECT_EQ(TableManager::FindContentHelp(ContentType::Friend), nullptr);
  EXPECT_EQ(TableManager::GetDemoByIndex(5), demo.get());
  EXPECT_EQ(TableManager::GetDemoByIndex(6), nullptr);
  EXPECT_EQ(&TableManager::GetFirebaseLog(), &group->FBEventLogTable->List);
  // This group has no unit rows, and an unknown unit answers -1.
  EXPECT_EQ(TableManager::GetMaxUnitLV(1), -1);
}

TEST_F(RegistryFinders, StageBattleListKeepsTheFixedTableOrder) {
  // Appended in reverse of the merge order; the list comes out in the merge order.
  AddRow(group->BattleHardCampaignTable)->Index = 7;
  AddRow(group->BattleGuildbossTable)->Index = 6;
  AddRow(group->BattleTutorialTable)->Index = 5;
  AddRow(group->BattleIdleTable)->Index = 4;
  AddRow(group->BattleDungeonTable)->Index = 3;
  AddRow(group->BattleTowerTable)->Index = 2;
  AddRow(group->BattleCampaignTable)->Index = 1;
  // This second campaign row has the lower index. Rows of one table keep file order, so the list
  // begins with 1, 0; sorting by index would turn them round.
  AddRow(group->BattleCampaignTable)->Index = 0;
  InitOk();
  std::vector<int32_t> order;
  for (const auto& row : TableManager::GetStageBattleList()) order.push_back(row->Index);
  EXPECT_EQ(order, (std::vector<int32_t>{1, 0, 2, 3, 4, 5, 6, 7}));
  // Each battle in the merged list must also be found by its id, whichever table it came from.
  for (int32_t id : order) {
    ASSERT_NE(TableManager::GetStageBattle(id), nullptr) << id;
    EXPECT_EQ(TableManager::GetStageBattle(id)->Index, id);
  }
}

TEST_F(RegistryFinders, MaxUserLevelIsTheNumberOfRows) {
  // Levels 2 to 151 make 150 rows, so the number of rows differs from the highest level, and level
  // 1 is missing.
  for (int32_t level = 2; level <= 151; ++level) AddRow(group->UserLvExpTable)->index = level;
  InitOk();
  // The answer is the row count 150 although level 151 exists. It equals the highest level only
  // when the levels start at 1 and have no gaps.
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
  // The stage has the same index as the campaign battle, and this shared number links the two. The
  // tutorial battle has no such stage, so the stage finder answers null for 9001.
  stage->Index = 101;
  stage->ChapterID = 1;
  InitOk();
  EXPECT_EQ(TableManager::GetStageBattle(9001), tutorial.get());
  EXPECT_EQ(TableManager::GetStageBattle(101), campaign.get());
  EXPECT_EQ(TableManager::GetStageBattle(5), nullptr);
  EXPECT_EQ(TableManager::FindStageToBattleID(9001), nullptr);
  EXPECT_EQ(TableManager::FindStageToBattleID(101), stage.get());
  // Only the two rows added above are in the list, so the minimal group itself brings no battles.
  EXPECT_EQ(TableManager::GetStageBattleList().size(), 2u);
}

TEST_F(RegistryFinders, MaxUnitLevelComesFromTheGradeRow) {
  for (auto [grade, maxLv] : {std::pair{5, 100}, {6, 120}}) AddGradeLevel(*group, grade, maxLv);
  for (auto [id, maxGrade] : {std::pair{1, 5}, {2, 6}}) {
    auto unit = AddRow(group->UnitBaseTable);
    unit->ID = id;
    unit->MaxGrade = maxGrade;
  }
  auto faction = AddRow(group->FactionBuffTable);
  InitOk();
  // Unit 1 has maximum grade 5 and the row of grade 5 has MaxLV 100; unit 2 reaches 120 through
  // grade 6 in the same way.
  EXPECT_EQ(TableManager::GetMaxUnitLV(1), 100);
  EXPECT_EQ(TableManager::GetMaxUnitLV(2), 120);
  EXPECT_EQ(TableManager::GetMaxUnitLV(4), -1);
  ASSERT_EQ(TableManager::GetFactionBuff().size(), 1u);
  EXPECT_EQ(&TableManager::GetFactionBuff(), &group->FactionBuffTable->List);
}

TEST_F(RegistryFinders, AUnitWhoseMaximumGradeHasNoLevelRowHasTheHighestLevelOne) {
  AddGradeLevel(*group, 5, 100);
  // Unit 7 asks for grade 9, which has no level row, and unit 8 for grade 5, which has one.
  for (auto [id, maxGrade] : {std::pair{7, 9}, {8, 5}}) {
    auto unit = AddRow(group->UnitBaseTable);
    unit->ID = id;
    unit->MaxGrade = maxGrade;
  }
  InitOk();
  // A missing grade row doesn't fail the build but gives the highest level 1. This differs from
  // the -1 for a unit that doesn't exist.
  EXPECT_EQ(TableManager::GetMaxUnitLV(7), 1);
  EXPECT_EQ(TableManager::GetMaxUnitLV(8), 100);
}

TEST_F(RegistryFinders, RepeatedUnitOrGradeKeysStillFailTheBuild) {
  struct Case {
    const char* index;
    void (*change)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mUnitbase",
       [](TableData::TableGroup& g) {
         AddGradeLevel(g, 0, 60);
         AddRow(g.UnitBaseTable)->ID = 7;
         AddRow(g.UnitBaseTable)->ID = 7;
       }},
      {"mUnitGradeLv",
       [](TableData::TableGroup& g) {
         AddGradeLevel(g, 5, 100);
         AddGradeLevel(g, 5, 120);
         // A unit is present here as well, so both cases run the build with units and grade rows
         // together, and only the repeated key differs.
         AddRow(g.UnitBaseTable)->ID = 7;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string message = FailsAfter(c.change);
    // The text around the name, with its comma, makes the search match the whole index name, so a
    // longer name with the same beginning doesn't pass.
    EXPECT_NE(message.find(std::string("index: ") + c.index + ","), std::string::npos) << message;
  }
}

}  // namespace
