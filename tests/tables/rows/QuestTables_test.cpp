#include "tables/rows/QuestTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Cells;
using tables_test::Checks;
using tables_test::LoadCells;

// Every condition table: Index and QuestID, its own columns, then QuestName.
std::string Condition(const std::string& own) {
  return "Index:Int,QuestID:Text," + own + ",QuestName:Text";
}

TEST(QuestTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<QuestTable>("Index:Int,Content:Text,Target:Text,Group:Text,QuestGroupID:Text,"
                         "ViewQuest:Bool,Move:Text,RequireQuestGroupId:Text,ViewType:Bool,"
                         "QuestListView:Bool,Priority:Int"),
      Checks<QuestGroupTable>("Index:Int,TYPE:Text,QuestGroupID:Text,QuestID:Text,"
                              "QuestStep:Int,Rewards:Text,VipPoint:Int"),
      Checks<QuestPropertyPointTable>(Condition("FactionID:Int,ClearPoint:Int")),
      Checks<QuestChapterClearTable>(Condition("ChapterID:Int")),
      Checks<QuestStageClearTable>(Condition("BattleID:Int")),
      Checks<QuestGachaTable>(Condition("Group:Text,FactionID:Int,Count:Int")),
      Checks<QuestStageIdleTable>(Condition("IdleKind:Text,Count:Int")),
      Checks<QuestStageTryTable>(Condition("Contents:Text,Count:Int")),
      Checks<QuestHeroUpgradeTable>(Condition("UpgradeKind:Text,Count:Int")),
      Checks<QuestEquipUpgradeTable>(Condition("Group:Text,Grade:Int,Count:Int")),
      Checks<QuestFriendTable>(Condition("PointKind:Text,Count:Int")),
      Checks<QuestPrizeBoardTable>(Condition("PrizeKind:Text,Count:Int")),
      Checks<QuestBuyTable>(Condition("ShopGroup:Text,Count:Int")),
      Checks<QuestArenaTable>(Condition("ArenaKind:Text,CountGroup:Text,Count:Int")),
      Checks<QuestHeroGetTable>(Condition("Group:Text,GroupDetail:Int,Count:Int")),
      Checks<QuestLevelTable>(Condition("Group:Text,Count:Int")),
      Checks<QuestGetItemTable>(Condition("GetGroup:Text,ItemType:Text,ItemId:Text,Count:Long")),
      Checks<QuestMoveTable>(Condition("Group:Text,MoveContent:Text,Count:Int")),
      Checks<QuestLabyrinthTable>(Condition("ClearFloor:Int,Count:Int")),
      Checks<QuestResonanceTable>(Condition("Group:Text,Count:Int")),
      Checks<QuestSpiritTowerClearTable>(Condition("Floor:Int")),
  });
}

TEST(QuestTablesTest, QuestAndGroupRows) {
  {
    auto table = LoadCells<QuestTable>(
        {{"101", "Quest", "t", "DAILY", "Daily_1", "true", "Stage", "", "False", "TRUE", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Quest& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 101);
    EXPECT_EQ(row.Content, "Quest");
    EXPECT_EQ(row.Group, "DAILY");
    EXPECT_EQ(row.QuestGroupID, "Daily_1");
    EXPECT_TRUE(row.ViewQuest);
    EXPECT_EQ(row.Move, "Stage");
    EXPECT_EQ(row.RequireQuestGroupId, "");
    EXPECT_FALSE(row.ViewType);
    EXPECT_TRUE(row.QuestListView);
    EXPECT_EQ(row.Priority, 0);
  }
  {
    // An empty Rewards cell reads the empty text; an empty QuestStep reads 0.
    auto table = LoadCells<QuestGroupTable>({{"1", "StageClear", "Main_1", "SC_10", "", "", "5"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Questgroup& row = *(*table)->List.at(0);
    EXPECT_EQ(row.TYPE, "StageClear");
    EXPECT_EQ(row.QuestGroupID, "Main_1");
    EXPECT_EQ(row.QuestID, "SC_10");
    EXPECT_EQ(row.QuestStep, 0);
    EXPECT_EQ(row.Rewards, "");
    EXPECT_EQ(row.VipPoint, 5);
  }
}

// One condition row: the frame cells around the table's own cells, read back by the frame
// fields and by a check of the own fields.
template <class Table>
void CheckConditionRow(std::vector<std::string> own,
                       const std::function<void(const typename Table::Row&)>& check) {
  SCOPED_TRACE(std::string(Table::TableName));
  std::vector<std::string> cells = {"3", "Q_3"};
  cells.insert(cells.end(), own.begin(), own.end());
  cells.push_back("quest_name_3");
  auto table = LoadCells<Table>({cells});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 3);
  EXPECT_EQ(row.QuestID, "Q_3");
  EXPECT_EQ(row.QuestName, "quest_name_3");
  check(row);
}

TEST(QuestTablesTest, ConditionRowsReadTheirOwnColumns) {
  CheckConditionRow<QuestPropertyPointTable>({"2", "300"}, [](const auto& r) {
    EXPECT_EQ(r.FactionID, 2);
    EXPECT_EQ(r.ClearPoint, 300);
  });
  CheckConditionRow<QuestChapterClearTable>({"4"},
                                            [](const auto& r) { EXPECT_EQ(r.ChapterID, 4); });
  CheckConditionRow<QuestStageClearTable>({"20005"},
                                          [](const auto& r) { EXPECT_EQ(r.BattleID, 20005); });
  CheckConditionRow<QuestGachaTable>({"PROPERTY", "", "10"}, [](const auto& r) {
    EXPECT_EQ(r.Group, "PROPERTY");
    EXPECT_EQ(r.FactionID, 0);
    EXPECT_EQ(r.Count, 10);
  });
  CheckConditionRow<QuestStageIdleTable>({"Instance", "2"}, [](const auto& r) {
    EXPECT_EQ(r.IdleKind, "Instance");
    EXPECT_EQ(r.Count, 2);
  });
  CheckConditionRow<QuestStageTryTable>({"GuildRaid", "1"}, [](const auto& r) {
    EXPECT_EQ(r.Contents, "GuildRaid");
    EXPECT_EQ(r.Count, 1);
  });
  CheckConditionRow<QuestHeroUpgradeTable>({"Enhance", "3"}, [](const auto& r) {
    EXPECT_EQ(r.UpgradeKind, "Enhance");
    EXPECT_EQ(r.Count, 3);
  });
  CheckConditionRow<QuestEquipUpgradeTable>({"Grade", "5", "2"}, [](const auto& r) {
    EXPECT_EQ(r.Group, "Grade");
    EXPECT_EQ(r.Grade, 5);
    EXPECT_EQ(r.Count, 2);
  });
  CheckConditionRow<QuestFriendTable>({"Reception", "20"}, [](const auto& r) {
    EXPECT_EQ(r.PointKind, "Reception");
    EXPECT_EQ(r.Count, 20);
  });
  CheckConditionRow<QuestPrizeBoardTable>({"Collaboration", "1"}, [](const auto& r) {
    EXPECT_EQ(r.PrizeKind, "Collaboration");
    EXPECT_EQ(r.Count, 1);
  });
  CheckConditionRow<QuestBuyTable>({"Maze", "4"}, [](const auto& r) {
    EXPECT_EQ(r.ShopGroup, "Maze");
    EXPECT_EQ(r.Count, 4);
  });
  CheckConditionRow<QuestArenaTable>({"Advance", "Win", "6"}, [](const auto& r) {
    EXPECT_EQ(r.ArenaKind, "Advance");
    EXPECT_EQ(r.CountGroup, "Win");
    EXPECT_EQ(r.Count, 6);
  });
  CheckConditionRow<QuestHeroGetTable>({"Faction", "3", "7"}, [](const auto& r) {
    EXPECT_EQ(r.Group, "Faction");
    EXPECT_EQ(r.GroupDetail, 3);
    EXPECT_EQ(r.Count, 7);
  });
  CheckConditionRow<QuestLevelTable>({"Account", "30"}, [](const auto& r) {
    EXPECT_EQ(r.Group, "Account");
    EXPECT_EQ(r.Count, 30);
  });
  // A count beyond the 32-bit range loads in this 64-bit column.
  CheckConditionRow<QuestGetItemTable>({"StageIdle", "CURRENCY", "GOLD", "5000000000"},
                                       [](const auto& r) {
                                         EXPECT_EQ(r.GetGroup, "StageIdle");
                                         EXPECT_EQ(r.ItemType, "CURRENCY");
                                         EXPECT_EQ(r.ItemId, "GOLD");
                                         EXPECT_EQ(r.Count, 5000000000LL);
                                       });
  CheckConditionRow<QuestMoveTable>({"Site", "https://example.com/c", "1"}, [](const auto& r) {
    EXPECT_EQ(r.Group, "Site");
    EXPECT_EQ(r.MoveContent, "https://example.com/c");
    EXPECT_EQ(r.Count, 1);
  });
  CheckConditionRow<QuestLabyrinthTable>({"3", "1"}, [](const auto& r) {
    EXPECT_EQ(r.ClearFloor, 3);
    EXPECT_EQ(r.Count, 1);
  });
  CheckConditionRow<QuestResonanceTable>({"Top5", "2"}, [](const auto& r) {
    EXPECT_EQ(r.Group, "Top5");
    EXPECT_EQ(r.Count, 2);
  });
  CheckConditionRow<QuestSpiritTowerClearTable>({"25"},
                                                [](const auto& r) { EXPECT_EQ(r.Floor, 25); });
}

TEST(QuestTablesTest, CountTypesDifferByTable) {
  // The same count that the item quests load fails the 32-bit gacha count, naming it.
  auto gacha = LoadCells<QuestGachaTable>({{"1", "Q", "ALL", "0", "5000000000", "n"}});
  ASSERT_FALSE(gacha.ok());
  EXPECT_EQ(gacha.error().message, tables_test::Trace("QuestGacha.csv", 1, "Count"));
  // An empty 64-bit count fails as well, where an empty 32-bit count reads 0.
  auto item = LoadCells<QuestGetItemTable>({{"1", "Q", "All", "ITEM", "1001", "", "n"}});
  ASSERT_FALSE(item.ok());
  EXPECT_EQ(item.error().message, tables_test::Trace("QuestGetItem.csv", 1, "Count"));
  auto level = LoadCells<QuestLevelTable>({{"1", "Q", "Account", "", "n"}});
  ASSERT_TRUE(level.ok()) << level.error().message;
  EXPECT_EQ((*level)->List.at(0)->Count, 0);
}

}  // namespace
