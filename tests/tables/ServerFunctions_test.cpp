/*
 * Pins the results of the server helper functions: a string hash, a time span parser, the free
 * ticket count and the trigger text of quests. The hash and the parser need no tables. The ticket
 * tests read configuration through the registry and so call InitOk first, whereas the quest tests
 * pass their table group straight to the function. Most tests walk a list of cases in which a
 * missing expected value means that the call must return an error.
 */
#include "tables/ServerFunctions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/RegistryFixture.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/TowerTables.h"

namespace {

using Assets::Scripts::Server::Functions;
using registrytest::AddRow;

// The sum wraps in 32 bits and is then read as signed: for "abc" the unsigned value 4143034246
// comes out as 4143034246 - 4294967296 = -151933050.
TEST(ServerStringHash, UnitsOfUtf16WrapUnsignedAndReadSigned) {
  struct Case {
    const char* text;
    int32_t hash;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 97},
      {"abc", -151933050},
      {"\xC3\xA9", 233},                 // U+00E9: one unit
      {"\xF0\x9F\x98\x80", 1315725623},  // U+1F600: two surrogate units
      {"Hero Pack 3", -1555042495},
  };
  for (const Case& c : cases) EXPECT_EQ(Functions::StringHash(c.text), c.hash) << c.text;
}

// Numbers and units are matched by their order, not by which stands next to which. In "h5m" the 5
// goes to the h and the m is left without a number, which adds nothing; a number left without a
// unit is an error.
TEST(ServerParseTimeSpan, NumbersAndUnitsPairByPosition) {
  struct Case {
    const char* text;
    std::optional<int32_t> seconds;  // nullopt: an error
  };
  // The range cases sit right at the 32-bit limit of 2147483647. 24856 days make 2147558400
  // seconds, already too many. 24855 days make 2147472000, which fits, but four more hours bring
  // the sum to 2147486400.
  const Case cases[] = {
      {"1d2h30m", 86400 + 2 * 3600 + 30 * 60},
      {"2H", 7200},
      {"45m", 2700},
      {"1d", 86400},
      {"90s", 90},
      {"h5m", 5 * 3600},  // the first number pairs with the first unit
      {"", 0},
      {"dh", 0},
      {"+3m", 180},
      {"-1h", -3600},
      {"10", std::nullopt},  // a trailing number without unit
      {"1d2", std::nullopt},
      {"1x2h", std::nullopt},  // "1x2" is no number
      {"1.5h", std::nullopt},
      {"+-1h", std::nullopt},
      {"2147483647s", 2147483647},
      {"2147483648s", std::nullopt},  // the number leaves 32 bits
      {"24856d", std::nullopt},       // the product leaves 32 bits
      {"24855d4h", std::nullopt},     // the sum leaves 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::Result<int32_t> r = Functions::ParseTimeSpan(c.text);
    ASSERT_EQ(r.ok(), c.seconds.has_value());
    // The value is read only for a successful result; an error case ends with the check of ok
    // above.
    if (c.seconds) {
      EXPECT_EQ(*r, *c.seconds);
    }
  }
}

using ServerFunctionsRegistry = registrytest::RegistryTest;

TEST_F(ServerFunctionsRegistry, FreeTicketsIn32BitsNotFloored) {
  // Values are stored as text, so the numbers 5 and 20 are parsed on the way to the ticket count.
  auto set = [&](const char* name, const char* value) {
    auto row = AddRow(group->ConfigTable);
    row->Name = name;
    row->Value = value;
  };
  set("PveRank.TryCount", "5");
  set("PveRank.TryCount.Max", "20");
  InitOk();
  const engine::DateTime start = *engine::DateTime::from_fields(2026, 3, 1, 12);
  auto after = [&](int days, int hours) { return start.add_days(days).add_hours(hours); };
  struct Case {
    engine::DateTime now;
    int32_t valy;
    int32_t tickets;
  };
  // Tickets are whole days times 5, less valy, capped at 20. Three days with valy 2 give 15 - 2 =
  // 13, and ten days give 48, cut to 20. Two days and five hours before the start count as -2
  // days, hence -10; rounding down would give -15.
  const Case cases[] = {
      {after(3, 0), 2, 13},
      {after(3, 23), 2, 13},   // whole days only
      {after(10, 0), 2, 20},   // capped by the maximum
      {after(3, 0), 30, -15},  // not floored at 0
      {after(0, 0), 0, 0},
      {after(-2, -5), 0, -10},  // a reference in the future counts toward zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Functions::PveFreeTicketCnt(c.now, start, c.valy), c.tickets) << c.now.to_iso();
  }
}

TEST_F(ServerFunctionsRegistry, FreeTicketsWithoutConfigurationCountMinusOne) {
  InitOk();
  const engine::DateTime start = *engine::DateTime::from_fields(2026, 3, 1);
  // max -1, per day -1: min(-1, -3 - 0).
  EXPECT_EQ(Functions::PveFreeTicketCnt(start.add_days(3), start, 0), -3);
  // No day has passed, so the count is 0 + 5 = 5, and the maximum of -1 cuts it to -1.
  EXPECT_EQ(Functions::PveFreeTicketCnt(start, start, -5), -1);
}

// One quest in each of the fourteen tables, and the rules' other kinds.
class QuestTriggers : public ::testing::Test {
 protected:
  // ParseTriggerByQuestId takes the group as an argument, so these tests fill a bare group and
  // never start the registry.
  void SetUp() override { group = registrytest::MakeEmptyGroup(); }
  template <class Table>
  auto Quest(const Shared<Table>& table, const char* id) {
    // Returns the row already in the table, so the caller can go on to set the columns its quest
    // kind needs.
    auto row = AddRow(table);
    row->QuestID = id;
    return row;
  }
  Shared<TableData::TableGroup> group;
};

TEST_F(QuestTriggers, AQuestOfEachTableAndTheSearchOrder) {
  TableData::TableGroup& g = *group;
  {
    auto r = Quest(g.QuestStageIdleTable, "Q1");
    r->IdleKind = "Instance";
    r->Count = 4;
  }
  {
    auto r = Quest(g.QuestStageTryTable, "Q2");
    r->Contents = "StageTower";
    r->Count = 3;
  }
  {
    auto r = Quest(g.QuestHeroUpgradeTable, "Q3");
    r->UpgradeKind = "Level";
    r->Count = 5;
  }
  {
    auto r = Quest(g.QuestEquipUpgradeTable, "Q4");
    r->Group = "All";
    r->Count = 6;
  }
  {
    auto r = Quest(g.QuestFriendTable, "Q5");
    r->PointKind = "Reception";
    r->Count = 7;
  }
  {
    // For the group PROPERTY the text comes from FactionID: 2 gives WIND here, and a row that
    // leaves it at 0 gives NONE in the test of kinds below.
    auto r = Quest(g.QuestGachaTable, "Q6");
    r->Group = "PROPERTY";
    r->FactionID = 2;
    r->Count = 8;
  }
  {
    auto r = Quest(g.QuestLabyrinthTable, "Q7");
    r->ClearFloor = 12;
    r->Count = 9;
  }
  {
    auto r = Quest(g.QuestBuyTable, "Q8");
    r->ShopGroup = "Guild";
    r->Count = 10;
  }
  {
    auto r = Quest(g.QuestArenaTable, "Q9");
    r->ArenaKind = "Advance";
    r->Count = 11;
  }
  {
    // Only the battle id is set. The text takes the map point name of the stage row with Index
    // 3001, added further down, and the count is 1.
    auto r = Quest(g.QuestStageClearTable, "Q10");
    r->BattleID = 3001;
  }
  {
    // The level to reach goes into the text, not the count: Count 30 becomes "USER_LEVEL;30" with
    // a count of 1.
    auto r = Quest(g.QuestLevelTable, "Q11");
    r->Group = "Account";
    r->Count = 30;
  }
  {
    auto r = Quest(g.QuestChapterClearTable, "Q12");
    r->ChapterID = 4;
  }
  {
    auto r = Quest(g.QuestPrizeBoardTable, "Q13");
    r->PrizeKind = "Collaboration";
    r->Count = 2;
  }
  {
    auto r = Quest(g.QuestSpiritTowerClearTable, "Q14");
    r->Floor = 7;
  }
  {
    auto s = AddRow(g.StageTable);
    s->Index = 3001;
    s->MappiontName = "1-3";
  }
  // A quest id in two tables: the earlier table decides.
  {
    auto r = Quest(g.QuestStageIdleTable, "Q12");
    r->IdleKind = "All";
    r->Count = 1;
  }

  struct Case {
    const char* id;
    const char* text;
    int32_t count;
  };
  // Where a quest repeats an action, its Count is the second value of the pair. Quests that clear
  // a stage or tower floor or reach a level always yield 1.
  const Case cases[] = {
      {"Q1", "TAKE_IDLE;FAST", 4},
      {"Q2", "TRY;TOWER;NORMAL", 3},
      {"Q3", "HERO_LEVELUP", 5},
      {"Q4", "EQUIPMENT_UPGRADE;ANY", 6},
      {"Q5", "FRIENDSHIP;RECV", 7},
      {"Q6", "GACHA;WIND", 8},
      {"Q7", "MAZE_CLEAR;12F", 9},
      {"Q8", "SHOP_BUY;GUILD", 10},
      {"Q9", "ARENA_BATTLE_WIN;ADVANCE", 11},
      {"Q10", "CAMPAIGN_CLEAR;1-3", 1},
      {"Q11", "USER_LEVEL;30", 1},
      {"Q12", "TAKE_IDLE;ANY", 1},
      {"Q13", "DISPATCH;TEAM", 2},
      {"Q14", "TOWER_SPIRIT_CLEAR;7F", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto r = Functions::ParseTriggerByQuestId(g, c.id);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->first, c.text);
    EXPECT_EQ(r->second, c.count);
  }
  EXPECT_FALSE(Functions::ParseTriggerByQuestId(g, "Q99").ok());
}

TEST_F(QuestTriggers, KindsOfEachRuleAndTheirFailures) {
  TableData::TableGroup& g = *group;
  struct Case {
    const char* kind;
    const char* text;  // nullptr: an error
  };
  // Runs one table's rule over several kinds, with the column to vary given as a pointer to
  // member. Failure cases include near misses, since kinds are matched exactly: the idle table
  // takes "All" but not "all", and the gacha table takes "ALL" but not "All".
  auto check = [&](auto& table, auto field, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      table->List.clear();
      auto row = Quest(table, "Q");
      (*row).*field = c.kind;
      auto r = Functions::ParseTriggerByQuestId(g, "Q");
      ASSERT_EQ(r.ok(), c.text != nullptr);
      if (c.text) {
        EXPECT_EQ(r->first, c.text);
      }
      // Empties the table again so that this "Q" cannot answer for the next table checked; with
      // one id in two tables, the earlier table decides.
      table->List.clear();
    }
  };
  check(g.QuestStageIdleTable, &TableData::TableData_Queststageidle::IdleKind,
        {{"All", "TAKE_IDLE;ANY"}, {"Idle", "TAKE_IDLE;NORMAL"}, {"all", nullptr}});
  check(g.QuestStageTryTable, &TableData::TableData_Queststagetry::Contents,
        {{"Stage", "TRY;CAMPAIGN"},
         {"Arena", "TRY;ARENA;NORMAL"},
         {"GuildRaid", "TRY;GUILDBOSS"},
         {"Maze", "TRY;MAZE"},
         {"Tower", nullptr}});
  check(g.QuestHeroUpgradeTable, &TableData::TableData_Questheroupgrade::UpgradeKind,
        {{"Enhance", "ASCEND;ANY"}, {"Skin", nullptr}});
  check(g.QuestFriendTable, &TableData::TableData_Questfriend::PointKind,
        {{"Send", "FRIENDSHIP;SEND"}, {"", nullptr}});
  check(g.QuestGachaTable, &TableData::TableData_Questgacha::Group,
        {{"ALL", "GACHA;ANY"}, {"PROPERTY", "GACHA;NONE"}, {"All", nullptr}});
  check(g.QuestBuyTable, &TableData::TableData_Questbuy::ShopGroup,
        {{"All", "SHOP_BUY;ANY"},
         {"Normal", "SHOP_BUY;NORMAL"},
         {"Maze", "SHOP_BUY;MAZE"},
         {"Cash", nullptr}});
  check(g.QuestArenaTable, &TableData::TableData_Questarena::ArenaKind,
        {{"Arena", "ARENA_BATTLE_WIN;NORMAL"}, {"World", nullptr}});
  check(g.QuestPrizeBoardTable, &TableData::TableData_Questprizeboard::PrizeKind,
        {{"Single", "DISPATCH;SOLO"}, {"Team", nullptr}});
  check(g.QuestLevelTable, &TableData::TableData_Questlevel::Group,
        {{"Account", "USER_LEVEL;0"}, {"Hero", nullptr}});
  check(g.QuestEquipUpgradeTable, &TableData::TableData_Questequipupgrade::Group,
        {{"Grade", nullptr}, {"Any", nullptr}});  // grade 0 has no name
  // Added after the check above has cleared the table, so this is its only row. Grade 3 is named B
  // in the text.
  auto graded = Quest(g.QuestEquipUpgradeTable, "Q");
  graded->Group = "Grade";
  graded->Grade = 3;
  EXPECT_EQ(Functions::ParseTriggerByQuestId(g, "Q")->first, "EQUIPMENT_UPGRADE;B");
}

// StageTable stays empty here, so each battle id has to be found in the tower tables.
TEST_F(QuestTriggers, StageClearsFindTheStageOrTheFirstTowerWithTheBattle) {
  TableData::TableGroup& g = *group;
  auto quest = Quest(g.QuestStageClearTable, "Q");
  // Generic over the table, because one lambda has to fill all five tower tables.
  auto floor = [](auto& table, int32_t battle, int32_t floorId) {
    auto f = AddRow(table);
    f->BattleID = battle;
    f->FloorID = floorId;
  };
  floor(g.TowerNormalTable, 10, 1);
  floor(g.TowerFireTable, 20, 40);
  floor(g.TowerWindTable, 30, 2);
  floor(g.TowerNaturalTable, 40, 3);
  floor(g.TowerWaterTable, 50, 4);
  // Battle 20 is now on fire floor 40 and water floor 99, and the expected text is the fire one.
  floor(g.TowerWaterTable, 20, 99);  // a later tower with the same battle does not decide
  struct Case {
    int32_t battle;
    const char* text;
  };
  const Case cases[] = {{10, "TOWER_CLEAR;1F"},       {20, "TOWER_FIRE_CLEAR;40F"},
                        {30, "TOWER_WIND_CLEAR;2F"},  {40, "TOWER_NATURAL_CLEAR;3F"},
                        {50, "TOWER_WATER_CLEAR;4F"}, {60, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    // Changes the row in place: quest shares ownership with the table's entry, so the next call
    // sees the new battle id.
    quest->BattleID = c.battle;
    auto r = Functions::ParseTriggerByQuestId(g, "Q");
    ASSERT_EQ(r.ok(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(r->first, c.text);
      EXPECT_EQ(r->second, 1);
    }
  }
}

// Q8 has no row in any quest table. G1 still succeeds because its first entry is Q7, while G2,
// which holds only Q8, fails.
TEST_F(QuestTriggers, AQuestGroupTakesTheTriggerOfItsFirstQuest) {
  TableData::TableGroup& g = *group;
  {
    auto r = Quest(g.QuestLabyrinthTable, "Q7");
    r->ClearFloor = 3;
  }
  {
    auto q = AddRow(g.QuestGroupTable);
    q->QuestGroupID = "G1";
    q->QuestID = "Q7";
  }
  {
    auto q = AddRow(g.QuestGroupTable);
    q->QuestGroupID = "G1";
    q->QuestID = "Q8";
  }
  {
    auto q = AddRow(g.QuestGroupTable);
    q->QuestGroupID = "G2";
    q->QuestID = "Q8";
  }
  auto r = Functions::ParseTriggerByQuestGroupId(g, "G1");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(*r, "MAZE_CLEAR;3F");
  // An empty group id is a valid input that means no trigger: the result is ok and holds an empty
  // text.
  ASSERT_TRUE(Functions::ParseTriggerByQuestGroupId(g, "").ok());
  EXPECT_EQ(*Functions::ParseTriggerByQuestGroupId(g, ""), "");
  EXPECT_FALSE(Functions::ParseTriggerByQuestGroupId(g, "G2").ok());  // its quest has no row
  // No QuestGroupTable row carries G3, and that is an error, unlike the empty id.
  EXPECT_FALSE(Functions::ParseTriggerByQuestGroupId(g, "G3").ok());
}

}  // namespace
