#include "tables/rows/DungeonTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using DefineDungeon::TILETYPE;
using DefineEvent::TRIGGERS;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(DungeonTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<MazeMateEquipTable>("Index:Int,MazeMateGrade:Int,EquipSlot1:Int,EquipSlot2:Int,"
                                 "EquipSlot3:Int,EquipSlot4:Int"),
      Checks<DungeonTable>(
          "DungeonID:Int,Unlock1:Text,Unlock2:Text,DungeonCoinLimit:Int,DailyGoldLimit:Int,"
          "DailyHeroExpLimit:Int,Randomtile:Text,RandomtileCount:Text,DungeonBG:Text,"
          "DungeonTitle:Text,DungeonDesc:Text,BattleTilePopupTitle:Text,"
          "BattleTilePopupDesc:Text,BattleReward:Text,BossBattleReward:Text,"
          "RandomRewardGacha:Text,RandomReward:Text,CoinRewardTileCost:Int,WallKeyUse:Bool"),
      Checks<DungeonSettingTable>(
          "DungeonViewRange:Int,DungeonAfterViewRange:Int,DungeonUseHeroLv:Int"),
      Checks<DungeonMapTable>("DungeonID:Int,PositionX:Int,PositionY:Int,TileID:Int,Group:Int,"
                              "Parameters:Text"),
      Checks<DungeonGroupTable>(
          "index:Int,DungeonID:Int,DungeonLevel:Int,BattleStage:Int,EnemyLvMin:Int,"
          "EnemyLvMax:Int,MonsterAddHP:Int,MonsterAddDMG:Int,Element:Text,KnightLimit:Int,"
          "WarriorLimit:Int,SupporterLimit:Int,RangerLimit:Int,MageLimit:Int,"
          "Enemy1Grade:Int,Enemy2Grade:Int,Enemy3Grade:Int,Enemy4Grade:Int,Enemy5Grade:Int,"
          "EquipGrade1Min:Int,EquipGrade2Min:Int,EquipGrade3Min:Int,EquipGrade4Min:Int,"
          "EquipGrade1Max:Int,EquipGrade2Max:Int,EquipGrade3Max:Int,EquipGrade4Max:Int"),
      Checks<DungeonTileTable>("Index:Int,TileType:Text,TileImage:Text,ObjectImage:Text,"
                               "Attribute:Text,ObjectPositon:Text,TileValue:Text,TileKeep:Bool,"
                               "ViewType:Text,UsedViewType:Bool"),
      Checks<DungeonDialogTable>("DungeonID:Int,Trigger:Text,Group:Int,DialogDelayTime:Float,"
                                 "DialogClear:Bool,DialogIsLeft:Bool,HeroID:Int,"
                                 "DialogText:Text,direction:Bool"),
      Checks<DungeonMateEquipTable>("Index:Int,DungeonMateGrade:Int,EquipSlot1:Int,"
                                    "EquipSlot2:Int,EquipSlot3:Int,EquipSlot4:Int"),
      Checks<DungeonRewardTable>("DungeonID:Int,PositionX:Int,PositionY:Int,Reward:Text,"
                                 "OpenCondition:Text,MiniMapView:Bool"),
      Checks<DungeonDialogDirectionTable>(
          "DungeonID:Int,PositionX:Int,PositionY:Int,CharID:Int"),
  });
}

TEST(DungeonTablesTest, RowsReadTheirCells) {
  {
    auto table = LoadCells<MazeMateEquipTable>({{"1", "3", "2", "", "4", "5"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Mazemateequip& row = *(*table)->List.at(0);
    EXPECT_EQ(row.MazeMateGrade, 3);
    EXPECT_EQ(row.EquipSlotN, (std::vector<int32_t>{2, 0, 4, 5}));
  }
  {
    auto table = LoadCells<DungeonTable>(
        {{"2", "USER_LEVEL;30", "DUNGEONPROGRESS;1;100", "500", "", "9000", "r", "rc", "bg_2",
          "dungeon_2", "dungeon_2_desc", "battle_t", "battle_d", "DUNGEONITEM,1,1",
          "DUNGEONITEM,2,1", "rg", "rr", "30", "TRUE"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeon& row = *(*table)->List.at(0);
    EXPECT_EQ(row.DungeonID, 2);
    EXPECT_EQ(row.Unlock1, "USER_LEVEL;30");
    EXPECT_EQ(row.Unlock2, "DUNGEONPROGRESS;1;100");
    EXPECT_EQ(row.DungeonCoinLimit, 500);
    EXPECT_EQ(row.DailyGoldLimit, 0);
    EXPECT_EQ(row.DailyHeroExpLimit, 9000);
    EXPECT_EQ(row.DungeonBG, "bg_2");
    EXPECT_EQ(row.BattleTilePopupDesc, "battle_d");
    EXPECT_EQ(row.BossBattleReward, "DUNGEONITEM,2,1");
    EXPECT_EQ(row.RandomReward, "rr");
    EXPECT_EQ(row.CoinRewardTileCost, 30);
    EXPECT_TRUE(row.WallKeyUse);
  }
  {
    // Every row loads; the registry keeps only the first as the settings row.
    auto table = LoadCells<DungeonSettingTable>({{"3", "2", "40"}, {"9", "9", "9"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->DungeonViewRange, 3);
    EXPECT_EQ(list[0]->DungeonAfterViewRange, 2);
    EXPECT_EQ(list[0]->DungeonUseHeroLv, 40);
  }
  {
    auto table = LoadCells<DungeonMapTable>({{"2", "4", "7", "12", "", "[REVERSE;1]"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeonmap& row = *(*table)->List.at(0);
    EXPECT_EQ(row.PositionX, 4);
    EXPECT_EQ(row.PositionY, 7);
    EXPECT_EQ(row.TileID, 12);
    EXPECT_EQ(row.Group, 0);
    EXPECT_EQ(row.Parameters, "[REVERSE;1]");
  }
  {
    auto table = LoadCells<DungeonGroupTable>(
        {{"5", "2", "3", "70003", "10", "20", "150", "120", "FIRE", "1", "2", "3", "4", "5",
          "1", "2", "3", "4", "5", "6", "7", "8", "", "16", "17", "18", "19"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeongroup& row = *(*table)->List.at(0);
    EXPECT_EQ(row.DungeonLevel, 3);
    EXPECT_EQ(row.BattleStage, 70003);
    EXPECT_EQ(row.MonsterAddHP, 150);
    EXPECT_EQ(row.MonsterAddDMG, 120);
    EXPECT_EQ(row.Element, "FIRE");
    EXPECT_EQ(row.KnightLimit, 1);
    EXPECT_EQ(row.MageLimit, 5);
    EXPECT_EQ(row.EnemyNGrade, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(row.EquipGradeNMin, (std::vector<int32_t>{6, 7, 8, 0}));
    EXPECT_EQ(row.EquipGradeNMax, (std::vector<int32_t>{16, 17, 18, 19}));
  }
  {
    auto table = LoadCells<DungeonTileTable>({{"12", "buffatk", "tile_12", "obj_12", "Sort",
                                               "0.1,0.2", "3~7", "false", "USEVIEW", "true"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeontile& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TileType, "buffatk");
    EXPECT_EQ(row.TileImage, "tile_12");
    EXPECT_EQ(row.ObjectImage, "obj_12");
    EXPECT_EQ(row.Attribute, "Sort");
    EXPECT_EQ(row.ObjectPositon, "0.1,0.2");
    EXPECT_EQ(row.TileValue, "3~7");
    EXPECT_FALSE(row.TileKeep);
    EXPECT_EQ(row.ViewType, "USEVIEW");
    EXPECT_TRUE(row.UsedViewType);
  }
  {
    auto table = LoadCells<DungeonDialogTable>(
        {{"2", "DUNGEONENTER;2;First", "1", "0.5", "true", "false", "1001", "dlg_1", "TRUE"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeondialog& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Trigger, "DUNGEONENTER;2;First");
    EXPECT_EQ(row.Group, 1);
    EXPECT_EQ(row.DialogDelayTime, 0.5f);
    EXPECT_TRUE(row.DialogClear);
    EXPECT_FALSE(row.DialogIsLeft);
    EXPECT_EQ(row.HeroID, 1001);
    EXPECT_EQ(row.DialogText, "dlg_1");
    EXPECT_TRUE(row.direction);
  }
  {
    auto table = LoadCells<DungeonMateEquipTable>({{"4", "2", "1", "2", "3", "4"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeonmateequip& row = *(*table)->List.at(0);
    EXPECT_EQ(row.DungeonMateGrade, 2);
    EXPECT_EQ(row.EquipSlotN, (std::vector<int32_t>{1, 2, 3, 4}));
  }
  {
    auto table = LoadCells<DungeonRewardTable>(
        {{"2", "8", "9", "DUNGEONITEM,3,1", "DUNGEONFIND;2;50", "false"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeonreward& row = *(*table)->List.at(0);
    EXPECT_EQ(row.PositionX, 8);
    EXPECT_EQ(row.Reward, "DUNGEONITEM,3,1");
    EXPECT_EQ(row.OpenCondition, "DUNGEONFIND;2;50");
    EXPECT_FALSE(row.MiniMapView);
  }
  {
    auto table = LoadCells<DungeonDialogDirectionTable>({{"2", "3", "", "1005"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Dungeondialogdirection& row = *(*table)->List.at(0);
    EXPECT_EQ(row.PositionX, 3);
    EXPECT_EQ(row.PositionY, 0);
    EXPECT_EQ(row.CharID, 1005);
  }
}

TEST(DungeonTablesTest, TriggerConditions) {
  struct Case {
    const char* text;
    bool present;
    bool gte;
    TRIGGERS kind;
    std::vector<std::string> splits;
  };
  const Case cases[] = {
      {"", false, false, TRIGGERS::NULL_, {}},
      {"   ", false, false, TRIGGERS::NULL_, {}},  // blank: no condition
      {"DUNGEONENTER;3;First", true, false, TRIGGERS::DUNGEONENTER, {"DUNGEONENTER", "3", "First"}},
      {"GTE;USER_LEVEL;30", true, true, TRIGGERS::USER_LEVEL, {"USER_LEVEL", "30"}},
      {"USER_LEVEL;30", true, false, TRIGGERS::USER_LEVEL, {"USER_LEVEL", "30"}},
      {"dungeonprogress;2;50", true, false, TRIGGERS::DUNGEONPROGRESS,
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
    ASSERT_EQ(condition != nullptr, c.present);
    if (!condition) continue;
    EXPECT_EQ(condition->Trigger, c.text);
    EXPECT_EQ(condition->isGte, c.gte);
    EXPECT_EQ(condition->TriggerEnum, c.kind);
    EXPECT_EQ(condition->TriggerSplits, c.splits);
    EXPECT_EQ(condition->TriggerRequireValue, -1);
    EXPECT_EQ(condition->Index, 0);
  }
  EXPECT_EQ(engine::enum_name(TRIGGERS::NULL_), "NULL");
  EXPECT_EQ(engine::enum_name(TRIGGERS::EVENTCOMPLETE1ST), "EVENTCOMPLETE1ST");
  EXPECT_EQ(engine::to_underlying(TRIGGERS::EVENTCOMPLETE1ST), 61);
}

TEST(DungeonTablesTest, TriggerDataKeepsItsPartsForAnEmptyText) {
  DefineEvent::TriggerData trigger("GTE;TOWER_CLEAR;12F", {3, 4});
  EXPECT_EQ(trigger.ParamArray, (std::vector<int32_t>{3, 4}));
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
  const std::vector<Shared<const TableData_Dungeondialog>> lines = {
      Line(1, ""),   Line(2, " "),  Line(1, "DUNGEONENTER;2;First"), Line(3, "DUNGEONFIND;2;50"),
      Line(1, "DUNGEONPROGRESS;2;10"), Line(2, ""), nullptr,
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
    const std::string* trigger = DungeonDialogGroupTrigger(lines, c.group);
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
  const Case cases[] = {
      {"BATTLE", TILETYPE::BATTLE, false},
      {"battleboss", TILETYPE::BATTLEBOSS, false},
      {"wall_fire", TILETYPE::WALL_FIRE, false},
      {"", TILETYPE::NORMAL, false},
      {"LAVA", TILETYPE::NORMAL, false},
      {"NULL", TILETYPE::NULL_, false},
      {"BUFFATK", TILETYPE::BUFFATK, true},
      {"buffdefence", TILETYPE::BUFFDEFENCE, true},
      {"DEBUFFATK", TILETYPE::DEBUFFATK, true},
      {"DebuffDefence", TILETYPE::DEBUFFDEFENCE, true},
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
  const Case cases[] = {
      {"HEAL", "25", false, 25, 0},
      {"HEAL", "", false, 0, 0},
      {"HEAL", "x", false, 0, 0},
      {"COINREWARD", " 40 ", false, 40, 0},
      {"BUFFATK", "3~7", true, 3, 7},
      {"debuffdefence", "-5~-1", true, -5, -1},
      {"BUFFDEFENCE", "5", true, 0, 0},  // not a range
      {"DEBUFFATK", "3~x", true, 0, 0},
      {"BUFFATK", "1~2~3", true, 0, 0},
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
  for (const auto& range : asked) EXPECT_EQ(range, std::make_pair(3, 7));

  // No draw without room, without a source, or for a kind of one value.
  asked.clear();
  row.TileValue = "7~3";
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
  const Case cases[] = {
      {"", 0.0f, 0.05f},          {"  ", 0.0f, 0.05f},      {"0.5,-0.25", 0.5f, -0.25f},
      {" 1 , 2 ", 1.0f, 2.0f},    {"1", 0.0f, 0.05f},       {"a,b", 0.0f, 0.05f},
      {"1,2,3", 0.0f, 0.05f},     {"0.1,", 0.0f, 0.05f},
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
