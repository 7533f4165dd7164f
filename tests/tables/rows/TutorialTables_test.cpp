#include "tables/rows/TutorialTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(TutorialTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<TutorialTable>(
          "Index:Int,Group:Int,DelayTime:Float,StartType:Text,BeginType:Text,"
          "TutorialType:Text,UnlockEffect:Text,BattleStage:Int,StageRequire:Int,"
          "ChapterRequire:Int,UnlockRequire:Int,ReadyAnotherChapter:Bool,ReadyEquipUp:Bool,"
          "ProcessType:Text,ButtonType:Text,selectUI:Text,CreateUI:Text,CursorRotaion:Int,"
          "ProcessSceneName:Text,IsBattlePause:Bool,DialogTime:Float,DialogType:Text,"
          "DialogClear:Bool,Dialog:Bool,DialogIsLeft:Bool,DialogIcon:Text,DialogText:Text,"
          "DialogPositionY:Float,Refeat:Bool,Skip:Bool,Priority:Int,Voice:Text"),
      Checks<TutorialBattleHeroTable>(
          "Index:Int,Hero_POS:Int,Hero1_ID:Int,Hero_Grade:Int,Hero_LV:Int,Hero_Equip1:Int,"
          "Hero_Equip2:Int,Hero_Equip3:Int,Hero_Equip4:Int"),
  });
}

TEST(TutorialTablesTest, RowsReadTheirCells) {
  {
    // Index to UnlockRequire, ReadyAnotherChapter to IsBattlePause, DialogTime to Voice.
    auto table = LoadCells<TutorialTable>({{
        "101", "10", "0.5", "JoinMainMenu", "", "Fix", "Maze", "2", "1010", "", "7",
        "true", "false", "ButtonClick", "None", "Btn_Maze", "Finger", "-90", "Lobby", "true",
        "2.5", "Normal", "false", "true", "TRUE", "npc_01", "tuto_101", "-120.5", "false",
        "true", "3", "voice_101",
    }});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Tutorial& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 101);
    EXPECT_EQ(row.Group, 10);
    EXPECT_EQ(row.DelayTime, 0.5f);
    EXPECT_EQ(row.StartType, "JoinMainMenu");
    EXPECT_EQ(row.BeginType, "");
    EXPECT_EQ(row.TutorialType, "Fix");
    EXPECT_EQ(row.UnlockEffect, "Maze");
    EXPECT_EQ(row.BattleStage, 2);
    EXPECT_EQ(row.StageRequire, 1010);
    EXPECT_EQ(row.ChapterRequire, 0);  // an empty int cell
    EXPECT_EQ(row.UnlockRequire, 7);
    EXPECT_TRUE(row.ReadyAnotherChapter);
    EXPECT_FALSE(row.ReadyEquipUp);
    EXPECT_EQ(row.ProcessType, "ButtonClick");
    EXPECT_EQ(row.ButtonType, "None");
    EXPECT_EQ(row.selectUI, "Btn_Maze");
    EXPECT_EQ(row.CreateUI, "Finger");
    EXPECT_EQ(row.CursorRotaion, -90);
    EXPECT_EQ(row.ProcessSceneName, "Lobby");
    EXPECT_TRUE(row.IsBattlePause);
    EXPECT_EQ(row.DialogTime, 2.5f);
    EXPECT_EQ(row.DialogType, "Normal");
    EXPECT_FALSE(row.DialogClear);
    EXPECT_TRUE(row.Dialog);
    EXPECT_TRUE(row.DialogIsLeft);
    EXPECT_EQ(row.DialogIcon, "npc_01");
    EXPECT_EQ(row.DialogText, "tuto_101");
    EXPECT_EQ(row.DialogPositionY, -120.5f);
    EXPECT_FALSE(row.Refeat);
    EXPECT_TRUE(row.Skip);
    EXPECT_EQ(row.Priority, 3);
    EXPECT_EQ(row.Voice, "voice_101");
  }
  {
    auto table = LoadCells<TutorialBattleHeroTable>({
        {"1", "2", "1001", "6", "30", "501", "", "503", "504"},
        {"2", "", "1002", "4", "1", "", "", "", ""},
    });
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Hero_POS, 2);
    EXPECT_EQ(list[0]->Hero1_ID, 1001);
    EXPECT_EQ(list[0]->Hero_Grade, 6);
    EXPECT_EQ(list[0]->Hero_LV, 30);
    EXPECT_EQ(list[0]->Hero_EquipN, (std::vector<int32_t>{501, 0, 503, 504}));
    EXPECT_EQ(list[1]->Hero_POS, 0);
    EXPECT_EQ(list[1]->Hero_EquipN, (std::vector<int32_t>{0, 0, 0, 0}));
  }
}

}  // namespace
