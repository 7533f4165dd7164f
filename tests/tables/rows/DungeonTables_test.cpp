/*
 * Checks the readers that turn the text columns of dungeon rows into values: trigger conditions,
 * the dungeon named by the second unlock, the trigger that starts a dialogue, mirrored map tiles,
 * tile kinds and values, and object positions. Trigger texts share one form, an optional GTE
 * marker, then the kind and its arguments, parted by semicolons. Unreadable text leads to a
 * fallback value in these readers, not to an error. The random draw is tested with a scripted
 * source, so its results are fixed.
 */
#include "tables/rows/DungeonTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using DefineDungeon::TILETYPE;
using DefineEvent::TRIGGERS;

ZK_ROWS_TEST_EVERY_TABLE(DungeonTablesTest, ZK_TABLES_Dungeon)

TEST(DungeonTablesTest, TriggerConditions) {
  struct Case {
    const char* text;
    bool present;
    bool gte;
    TRIGGERS kind;
    std::vector<std::string> splits;
  };
  // The marker GTE is left out of the splits, so USER_LEVEL is the first split with or without it.
  // The kind is matched in any letter case, but the split keeps the text as written:
  // dungeonprogress stays lower-case. An empty argument keeps its place, as in
  // CAMPAIGN_CLEAR;;2-5.
  const Case cases[] = {
      {"", false, false, TRIGGERS::NULL_, {}},
      {"   ", false, false, TRIGGERS::NULL_, {}},  // blank: no condition
      {"DUNGEONENTER;3;First", true, false, TRIGGERS::DUNGEONENTER, {"DUNGEONENTER", "3", "First"}},
      {"GTE;USER_LEVEL;30", true, true, TRIGGERS::USER_LEVEL, {"USER_LEVEL", "30"}},
      {"USER_LEVEL;30", true, false, TRIGGERS::USER_LEVEL, {"USER_LEVEL", "30"}},
      {"dungeonprogress;2;50",
       true,
       false,
       TRIGGERS::DUNGEONPROGRESS,
       {"dungeonprogress", "2", "50"}},
      // The marker is exact: a lower-case one is the kind name, which names nothing.
      {"gte;USER_LEVEL;30", true, false, TRIGGERS::NULL_, {"gte", "USER_LEVEL", "30"}},
      {"GTE", true, true, TRIGGERS::NULL_, {}},
      {"CAMPAIGN_CLEAR;;2-5", true, false, TRIGGERS::CAMPAIGN_CLEAR, {"CAMPAIGN_CLEAR", "", "2-5"}},
      {"NO_SUCH_KIND;1", true, false, TRIGGERS::NULL_, {"NO_SUCH_KIND", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Shared<DefineEvent::TriggerData> condition = DungeonTriggerCondition(c.text);
    // No condition is a null pointer, whereas an unknown kind still makes a condition, with the
    // kind NULL_.
    ASSERT_EQ(condition != nullptr, c.present);
    if (!condition) continue;
    EXPECT_EQ(condition->Trigger, c.text);
    EXPECT_EQ(condition->isGte, c.gte);
    EXPECT_EQ(condition->TriggerEnum, c.kind);
    EXPECT_EQ(condition->TriggerSplits, c.splits);
    EXPECT_EQ(condition->TriggerRequireValue, -1);
    EXPECT_EQ(condition->Index, 0);
  }
  // NULL is a standard macro, so the enumerator needs its underscore, yet the name text must come
  // out without it.
  EXPECT_EQ(engine::enum_name(TRIGGERS::NULL_), "NULL");
  EXPECT_EQ(engine::enum_name(TRIGGERS::EVENTCOMPLETE1ST), "EVENTCOMPLETE1ST");
  EXPECT_EQ(engine::to_underlying(TRIGGERS::EVENTCOMPLETE1ST), 61);
}

TEST(DungeonTablesTest, TriggerDataKeepsItsPartsForAnEmptyText) {
  DefineEvent::TriggerData trigger("GTE;TOWER_CLEAR;12F", {3, 4});
  EXPECT_EQ(trigger.ParamArray, (std::vector<int32_t>{3, 4}));
  // Clear resets the text, the required value and the parameters, but the marker, the kind and the
  // splits still describe the old text afterwards.
  trigger.Clear();
  EXPECT_EQ(trigger.Trigger, "");
  EXPECT_EQ(trigger.TriggerRequireValue, 0);
  EXPECT_TRUE(trigger.ParamArray.empty());
  EXPECT_TRUE(trigger.isGte);
  EXPECT_EQ(trigger.TriggerEnum, TRIGGERS::TOWER_CLEAR);
  EXPECT_EQ(trigger.TriggerSplits, (std::vector<std::string>{"TOWER_CLEAR", "12F"}));

  const DefineEvent::TriggerData built("DUNGEONENTER;2;Any", "Mission", 5, 7, {});
  EXPECT_EQ(built.TriggerType, "Mission");
  EXPECT_EQ(built.TriggerRequireValue, 5);
  EXPECT_EQ(built.Index, 7);
  EXPECT_EQ(built.TriggerEnum, TRIGGERS::DUNGEONENTER);
  EXPECT_EQ(DefineEvent::TriggerData().TriggerEnum, TRIGGERS::NULL_);
}

TEST(DungeonTablesTest, SecondUnlockNamesADungeon) {
  struct Case {
    const char* text;
    std::optional<int32_t> dungeon;
  };
  // The id is the first argument after the kind, so the 7 and not the 50 is read from the GTE
  // text. A missing or unreadable id gives no value rather than 0.
  const Case cases[] = {
      {"DUNGEONPROGRESS;2;100", 2},
      {"GTE;DUNGEONPROGRESS;7;50", 7},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"DUNGEONPROGRESS", std::nullopt},  // no argument
      {"DUNGEONPROGRESS;x;5", std::nullopt},
  };
  for (const Case& c : cases) {
    TableData_Dungeon row;
    row.Unlock2 = c.text;
    EXPECT_EQ(DungeonUnlock2DungeonID(row), c.dungeon) << c.text;
  }
}

Shared<const TableData_Dungeondialog> Line(int32_t group, std::string trigger) {
  auto row = std::make_shared<TableData_Dungeondialog>();
  row->DungeonID = 2;
  row->Group = group;
  row->Trigger = std::move(trigger);
  return row;
}

TEST(DungeonTablesTest, FirstNonBlankTriggerStartsADialogue) {
  // The first line of group 1 is blank, so the search has to go on to its second line, and the
  // null entry has to be passed over without being read.
  const std::vector<Shared<const TableData_Dungeondialog>> lines = {
      Line(1, ""),
      Line(2, " "),
      Line(1, "DUNGEONENTER;2;First"),
      Line(3, "DUNGEONFIND;2;50"),
      Line(1, "DUNGEONPROGRESS;2;10"),
      Line(2, ""),
      nullptr,
  };
  struct Case {
    int32_t group;
    const char* trigger;  // nullptr: no starting condition
  };
  const Case cases[] = {
      {1, "DUNGEONENTER;2;First"},  // later triggers of the group are ignored
      {2, nullptr},                 // every line blank
      {3, "DUNGEONFIND;2;50"},
      {4, nullptr},  // no lines
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    const TableData::TableText* trigger = DungeonDialogGroupTrigger(lines, c.group);
    if (!c.trigger) {
      EXPECT_EQ(trigger, nullptr);
    } else {
      ASSERT_NE(trigger, nullptr);
      EXPECT_EQ(*trigger, c.trigger);
    }
  }
}

TEST(DungeonTablesTest, ReversedMapTiles) {
  struct Case {
    const char* parameters;
    bool reversed;
  };
  // The key is matched in any letter case, and blocks are joined by an underscore. A readable
  // value mirrors when it is 1, so 0 and 2 do not, whereas an empty or unreadable value does.
  const Case cases[] = {
      {"", false},
      {"  ", false},
      {"[REVERSE;1]", true},
      {"[reverse;0]", false},
      {"[reverse;x]", true},  // a value that is no number mirrors
      {"[REVERSE;]", true},
      {"[REVERSE;2]", false},
      {"[Reverse; 1 ]", true},
      {"[OTHER;1]", false},
      {"[OTHER;0]_[REVERSE;1]", true},
      {"[REVERSE;1]_[REVERSE;0]", false},  // the last one counts
      {"[REVERSE]", false},                // no value: skipped
      {"REVERSE;1", true},                 // the brackets are only dropped
  };
  for (const Case& c : cases) {
    TableData_Dungeonmap row;
    row.Parameters = c.parameters;
    EXPECT_EQ(IsDungeonMapTileReversed(row), c.reversed) << c.parameters;
  }
}

TEST(DungeonTablesTest, TileKindsAreReadUpperCased) {
  struct Case {
    const char* text;
    TILETYPE type;
    bool range;
  };
  // Empty and unknown texts fall back to NORMAL, but NULL is a kind of its own. BUFFRESET is no
  // range kind although its name starts like one.
  const Case cases[] = {
      {"BATTLE", TILETYPE::BATTLE, false},       {"battleboss", TILETYPE::BATTLEBOSS, false},
      {"wall_fire", TILETYPE::WALL_FIRE, false}, {"", TILETYPE::NORMAL, false},
      {"LAVA", TILETYPE::NORMAL, false},         {"NULL", TILETYPE::NULL_, false},
      {"BUFFATK", TILETYPE::BUFFATK, true},      {"buffdefence", TILETYPE::BUFFDEFENCE, true},
      {"DEBUFFATK", TILETYPE::DEBUFFATK, true},  {"DebuffDefence", TILETYPE::DEBUFFDEFENCE, true},
      {"BUFFRESET", TILETYPE::BUFFRESET, false},
  };
  for (const Case& c : cases) {
    TableData_Dungeontile row;
    row.TileType = c.text;
    EXPECT_EQ(DungeonTileType(row), c.type) << c.text;
    EXPECT_EQ(IsRangeDungeonTileType(DungeonTileType(row)), c.range) << c.text;
  }
}

TEST(DungeonTablesTest, TileValues) {
  struct Case {
    const char* type;
    const char* value;
    bool range;
    int32_t low;
    int32_t bound;
  };
  // IsRange follows the tile kind, not the text: 5 on a BUFFDEFENCE tile still counts as a range.
  // A range text that does not read as exactly two numbers gives 0 and 0, so the 3 of 3~x is lost
  // as well.
  const Case cases[] = {
      {"HEAL", "25", false, 25, 0},     {"HEAL", "", false, 0, 0},
      {"HEAL", "x", false, 0, 0},       {"COINREWARD", " 40 ", false, 40, 0},
      {"BUFFATK", "3~7", true, 3, 7},   {"debuffdefence", "-5~-1", true, -5, -1},
      {"BUFFDEFENCE", "5", true, 0, 0},  // not a range
      {"DEBUFFATK", "3~x", true, 0, 0}, {"BUFFATK", "1~2~3", true, 0, 0},
      {"HEAL", "3~7", false, 0, 0},  // a range for a kind of one value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value);
    TableData_Dungeontile row;
    row.TileType = c.type;
    row.TileValue = c.value;
    const DungeonTileValue value = ReadDungeonTileValue(row);
    EXPECT_EQ(value.IsRange, c.range);
    EXPECT_EQ(value.Low, c.low);
    EXPECT_EQ(value.Bound, c.bound);
  }
}

TEST(DungeonTablesTest, RangeTileDrawsBelowItsBound) {
  TableData_Dungeontile row;
  row.TileType = "BUFFATK";
  row.TileValue = "3~7";

  std::vector<std::pair<int32_t, int32_t>> asked;
  int32_t next = 0;
  // Stands in for the random source: it notes the limits it was asked for and returns next, so a
  // case can hand back a number outside them.
  auto random = [&](int32_t min, int32_t maxExclusive) {
    asked.emplace_back(min, maxExclusive);
    return next;
  };
  struct Case {
    int32_t drawn;
    int32_t value;
  };
  // A source that keeps to its range gives 3 to 6; one that strays is held inside it, so the
  // bound 7 never comes.
  const Case cases[] = {{3, 3}, {4, 4}, {6, 6}, {7, 6}, {100, 6}, {2, 3}};
  for (const Case& c : cases) {
    next = c.drawn;
    EXPECT_EQ(DrawDungeonTileValue(row, random), c.value) << c.drawn;
  }
  ASSERT_FALSE(asked.empty());
  // The source is asked for 3 as the lowest number and 7 as the excluded end, in that order, on
  // every draw above.
  for (const auto& range : asked) EXPECT_EQ(range, std::make_pair(3, 7));

  // No draw without room, without a source, or for a kind of one value.
  asked.clear();
  row.TileValue = "7~3";
  // 7~3 and 5~5 hold no number from the first up to below the second, so the first is returned
  // without asking the source.
  EXPECT_EQ(DrawDungeonTileValue(row, random), 7);
  row.TileValue = "5~5";
  EXPECT_EQ(DrawDungeonTileValue(row, random), 5);
  row.TileValue = "3~7";
  EXPECT_EQ(DrawDungeonTileValue(row, nullptr), 3);
  row.TileType = "HEAL";
  row.TileValue = "25";
  EXPECT_EQ(DrawDungeonTileValue(row, random), 25);
  EXPECT_TRUE(asked.empty());
}

TEST(DungeonTablesTest, ObjectPositionOnItsTile) {
  struct Case {
    const char* text;
    float x;
    float y;
  };
  // Both coordinates must read as numbers and nothing may follow them; otherwise the pair falls
  // back as a whole, so the 0.1 of the last text is lost too.
  const Case cases[] = {
      {"", 0.0f, 0.05f},       {"  ", 0.0f, 0.05f},   {"0.5,-0.25", 0.5f, -0.25f},
      {" 1 , 2 ", 1.0f, 2.0f}, {"1", 0.0f, 0.05f},    {"a,b", 0.0f, 0.05f},
      {"1,2,3", 0.0f, 0.05f},  {"0.1,", 0.0f, 0.05f},
  };
  for (const Case& c : cases) {
    TableData_Dungeontile row;
    row.ObjectPositon = c.text;
    const DungeonObjectPosition position = ReadDungeonObjectPosition(row);
    EXPECT_EQ(position.x, c.x) << c.text;
    EXPECT_EQ(position.y, c.y) << c.text;
  }
}

}  // namespace
