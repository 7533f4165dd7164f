#include "tables/rows/UnitTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/battle/BattleEnums.h"
#include "core/Utils.h"
#include "tables/rows/NamedRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::CellsByName;
using tables_test::Checks;
using tables_test::LoadCells;

TEST(UnitTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<BasicTable>(
          "KILL_MP_CHARGE:Float,UNIT_GRADE_PCRI:Float,UNIT_GRADE_MCRI:Float,"
          "UNIT_GRADE_DODG:Float,UNIT_GRADE_SPD:Float,UNIT_GRADE_HAST:Float,UNIT_GRADE_ACC:Float,"
          "UNIT_LV_PCRI:Float,UNIT_LV_MCRI:Float,UNIT_LV_DODG:Float,UNIT_LV_SPD:Float,"
          "UNIT_LV_HAST:Float,UNIT_LV_ACC:Float,UNIT_TIER_PCRI:Float,UNIT_TIER_MCRI:Float,"
          "UNIT_TIER_DODG:Float,UNIT_TIER_SPD:Float,UNIT_TIER_HAST:Float,UNIT_TIER_ACC:Float,"
          "ATTC_HP_COEF:Float,ATTC_ATK_COEF:Float,ATTC_DEF_COEF:Float,ATTC_MR_COEF:Float,"
          "ATTC_PCRI_COEF:Float,ATTC_MCRI_COEF:Float,ATTC_DODG_COEF:Float,ATTC_SPD_COEF:Float,"
          "ATTC_HAST_COEF:Float,ATTC_ACC_COEF:Float,ATTC_RGHP_COEF:Float,ATTC_PRDC_COEF:Float,"
          "ATTC_MRDC_COEF:Float,COUNTER_DMG:Float"),
      Checks<UnitBaseTable>(
          "Index:Int,ID:Int,UnitType:Text,Enable:Bool,Name:Text,Nick:Text,AttackType:Text,"
          "Class:Text,EquipmentType:Text,FactionID:Int,INITGrade:Int,MaxGrade:Int,HP:Float,"
          "HP_CF:Float,ATK:Float,ATK_CF:Float,DEF:Float,DEF_CF:Float,MR:Float,MR_CF:Float,"
          "MP:Float,MPR:Float,SPD:Float,PCRI:Float,MCRI:Float,ColliderType:Text,ColliderX:Float,"
          "ColliderY:Float,Signiture:Bool,SIGUnlockGrade:Int,Story:Text,UnitDESC:Text,"
          "SkeletonDataName:Text,SkeletonSkinName:Text,SkeletonHitBodyDegree:Float,"
          "SkeletonHitHeadTurn:Bool,SkeletonHitFaceChange:Bool,IllustNameOriginal:Text,"
          "IllustNameSmall:Text,BattleIllustName:Text,DeathSoundName:Text,NewHero:Bool,"
          "OriginUnitID:Int,SignatureID:Int,EnemyMazeAppearance:Int,MateMazeAppearance:Int"),
      Checks<UnitGradeTable>(
          "ID:Int,Grade:Int,MaxTier:Int,HP:Float,AddHP:Float,ATK:Float,AddATK:Float,DEF:Float,"
          "AddDEF:Float,MR:Float,AddMR:Float"),
      Checks<UnitLVTable>(
          "LV:Int,Tier:Int,GoldCost:Int,UnitExpCost:Int,TierRequire:Int,HP:Float,ATK:Float,"
          "DEF:Float,MR:Float,JewelCost:Int"),
      Checks<UnitTierTable>("ID:Int,Tier:Int,HP:Float,ATK:Float,DEF:Float,MR:Float"),
      Checks<UnitGradeLVTable>(
          "Grade:Int,Upgradable:Bool,MaxLV:Int,Name:Text,Color:Text,OutColor:Text,"
          "ShadowColor:Text,CostType:Text,CostGrade:Int,CostQTY:Int"),
      Checks<UnitTierLVTable>(
          "Tier:Int,UpgradeCost1:Text,UpgradeCost2:Int,UpgradeCost3:Int,TargetLV:Int"),
  });
}

TEST(UnitTablesTest, BasicConstantsReadTheirCells) {
  // Two data rows are both kept; the registry takes the first.
  std::vector<std::string> first = CellsByName<BasicTable>({{"KILL_MP_CHARGE", "150"},
                                                            {"UNIT_GRADE_PCRI", "1.5"},
                                                            {"UNIT_TIER_ACC", "-2"},
                                                            {"ATTC_HP_COEF", "0.05"},
                                                            {"ATTC_MRDC_COEF", "12.25"},
                                                            {"COUNTER_DMG", "0.3"}});
  auto table = LoadCells<BasicTable>({first, CellsByName<BasicTable>({{"KILL_MP_CHARGE", "1"}})});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  const TableData_Basic& row = *list[0];
  EXPECT_EQ(row.KILL_MP_CHARGE, 150.0f);
  EXPECT_EQ(row.UNIT_GRADE_PCRI, 1.5f);
  EXPECT_EQ(row.UNIT_GRADE_MCRI, 0.0f);
  EXPECT_EQ(row.UNIT_TIER_ACC, -2.0f);
  EXPECT_EQ(row.ATTC_HP_COEF, 0.05f);
  EXPECT_EQ(row.ATTC_MRDC_COEF, 12.25f);
  EXPECT_EQ(row.COUNTER_DMG, 0.3f);
  EXPECT_EQ(list[1]->KILL_MP_CHARGE, 1.0f);

  // Every constant is a float: an empty cell fails the file.
  first[32] = "";
  auto empty = LoadCells<BasicTable>({first});
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message, tables_test::Trace("Basic.csv", 1, "COUNTER_DMG"));
}

TEST(UnitTablesTest, UnitBaseReadsItsCells) {
  const tables_test::NamedCells named = {
      {"Index", "12"},          {"ID", "1012"},
      {"UnitType", "HERO"},     {"Enable", "true"},
      {"Name", "unit_name_1012"}, {"AttackType", "MAGICAL"},
      {"Class", "RANGER"},      {"EquipmentType", "DEX"},
      {"FactionID", "4"},       {"INITGrade", "3"},
      {"MaxGrade", "6"},        {"HP", "1200.5"},
      {"HP_CF", "1.25"},        {"ATK_CF", "0.75"},
      {"MR_CF", "2"},           {"MCRI", "7.5"},
      {"ColliderType", "RECTANGLE"}, {"ColliderX", "0.4"},
      {"ColliderY", "0.6"},     {"Signiture", "TRUE"},
      {"SIGUnlockGrade", "5"},  {"SkeletonDataName", "redeye"},
      {"SkeletonHitBodyDegree", "-15"}, {"SkeletonHitFaceChange", "true"},
      {"DeathSoundName", "death_1012"}, {"NewHero", "true"},
      {"SignatureID", "90012"}, {"MateMazeAppearance", "3"},
  };
  auto table = LoadCells<UnitBaseTable>({CellsByName<UnitBaseTable>(named)});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Unitbase& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 12);
  EXPECT_EQ(row.ID, 1012);
  EXPECT_EQ(row.UnitType, "HERO");
  EXPECT_TRUE(row.Enable);
  EXPECT_EQ(row.Name, "unit_name_1012");
  EXPECT_EQ(row.Nick, "");
  EXPECT_EQ(row.AttackType, "MAGICAL");
  EXPECT_EQ(row.Class, "RANGER");
  EXPECT_EQ(row.EquipmentType, "DEX");
  EXPECT_EQ(row.FactionID, 4);
  EXPECT_EQ(row.INITGrade, 3);
  EXPECT_EQ(row.MaxGrade, 6);
  EXPECT_EQ(row.HP, 1200.5f);
  EXPECT_EQ(row.HP_CF, 1.25f);
  EXPECT_EQ(row.ATK, 0.0f);
  EXPECT_EQ(row.ATK_CF, 0.75f);
  EXPECT_EQ(row.MR_CF, 2.0f);
  EXPECT_EQ(row.MCRI, 7.5f);
  EXPECT_EQ(row.ColliderType, "RECTANGLE");
  EXPECT_EQ(row.ColliderX, 0.4f);
  EXPECT_EQ(row.ColliderY, 0.6f);
  EXPECT_TRUE(row.Signiture);
  EXPECT_EQ(row.SIGUnlockGrade, 5);
  EXPECT_EQ(row.SkeletonDataName, "redeye");
  EXPECT_EQ(row.SkeletonHitBodyDegree, -15.0f);
  EXPECT_FALSE(row.SkeletonHitHeadTurn);
  EXPECT_TRUE(row.SkeletonHitFaceChange);
  EXPECT_EQ(row.DeathSoundName, "death_1012");
  EXPECT_TRUE(row.NewHero);
  EXPECT_EQ(row.OriginUnitID, 0);  // an empty int cell: the unit is no skin
  EXPECT_FALSE(IsSkinUnit(row));
  EXPECT_EQ(row.SignatureID, 90012);
  EXPECT_EQ(row.EnemyMazeAppearance, 0);
  EXPECT_EQ(row.MateMazeAppearance, 3);

  // The enumeration cells name battle values; their readers parse them with these defaults.
  EXPECT_EQ(Utils::ParseEnum<Battle::AttackType>(row.AttackType, Battle::AttackType::PHYSICAL),
            Battle::AttackType::MAGICAL);
  EXPECT_EQ(Utils::ParseEnum<UnitClassType>(row.Class, UnitClassType::NONE), UnitClassType::RANGER);
  EXPECT_EQ(Utils::ParseEnum<Battle::ColliderType>(row.ColliderType, Battle::ColliderType::CIRCLE),
            Battle::ColliderType::RECTANGLE);

  // A float stat takes no empty cell: the whole table fails.
  tables_test::NamedCells noHp = named;
  noHp["HP"] = "";
  auto failed = LoadCells<UnitBaseTable>({CellsByName<UnitBaseTable>(noHp)});
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, tables_test::Trace("UnitBase.csv", 1, "HP"));
}

TEST(UnitTablesTest, GrowthTablesReadTheirCells) {
  {
    // Two rows of the same unit and grade are both kept; the registry refuses the repeat.
    auto table = LoadCells<UnitGradeTable>(
        {{"1012", "3", "", "1.1", "10", "1.2", "20", "1.3", "30", "1.4", "40"},
         {"1012", "3", "5", "1", "0", "1", "0", "1", "0", "1", "0"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const auto& list = (*table)->List;
    ASSERT_EQ(list.size(), 2u);
    const TableData_Unitgrade& row = *list[0];
    EXPECT_EQ(row.ID, 1012);
    EXPECT_EQ(row.Grade, 3);
    EXPECT_EQ(row.MaxTier, 0);
    EXPECT_EQ(row.HP, 1.1f);
    EXPECT_EQ(row.AddHP, 10.0f);
    EXPECT_EQ(row.ATK, 1.2f);
    EXPECT_EQ(row.AddATK, 20.0f);
    EXPECT_EQ(row.DEF, 1.3f);
    EXPECT_EQ(row.AddDEF, 30.0f);
    EXPECT_EQ(row.MR, 1.4f);
    EXPECT_EQ(row.AddMR, 40.0f);
    EXPECT_EQ(list[1]->MaxTier, 5);
  }
  {
    auto table = LoadCells<UnitLVTable>(
        {{"20", "2", "5000", "1200", "3", "100.5", "20.25", "10", "8", ""}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Unitlv& row = *(*table)->List.at(0);
    EXPECT_EQ(row.LV, 20);
    EXPECT_EQ(row.Tier, 2);
    EXPECT_EQ(row.GoldCost, 5000);
    EXPECT_EQ(row.UnitExpCost, 1200);
    EXPECT_EQ(row.TierRequire, 3);
    EXPECT_EQ(row.HP, 100.5f);
    EXPECT_EQ(row.ATK, 20.25f);
    EXPECT_EQ(row.DEF, 10.0f);
    EXPECT_EQ(row.MR, 8.0f);
    EXPECT_EQ(row.JewelCost, 0);
  }
  {
    auto table = LoadCells<UnitTierTable>({{"1012", "", "1", "2", "3", "4"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Unittier& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ID, 1012);
    EXPECT_EQ(row.Tier, 0);
    EXPECT_EQ(row.HP, 1.0f);
    EXPECT_EQ(row.ATK, 2.0f);
    EXPECT_EQ(row.DEF, 3.0f);
    EXPECT_EQ(row.MR, 4.0f);
  }
  {
    auto table = LoadCells<UnitGradeLVTable>({{"4", "true", "80", "grade_ss", "#FFCC00",
                                               "#332200", "#000000", "SameFaction", "", "2"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Unitgradelv& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Grade, 4);
    EXPECT_TRUE(row.Upgradable);
    EXPECT_EQ(row.MaxLV, 80);
    EXPECT_EQ(row.Name, "grade_ss");
    EXPECT_EQ(row.Color, "#FFCC00");
    EXPECT_EQ(row.OutColor, "#332200");
    EXPECT_EQ(row.ShadowColor, "#000000");
    EXPECT_EQ(row.CostType, "SameFaction");
    EXPECT_EQ(row.CostGrade, 0);
    EXPECT_EQ(row.CostQTY, 2);
  }
  {
    auto table = LoadCells<UnitTierLVTable>({{"3", "ITEM,1,5", "2001", "", "40"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Unittierlv& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Tier, 3);
    EXPECT_EQ(row.UpgradeCost1, "ITEM,1,5");
    EXPECT_EQ(row.UpgradeCost2, 2001);
    EXPECT_EQ(row.UpgradeCost3, 0);
    EXPECT_EQ(row.TargetLV, 40);
  }
}

TEST(UnitTablesTest, UnitRowRules) {
  TableData_Unitbase unit;
  EXPECT_TRUE(IsMissingUnit(nullptr));
  EXPECT_TRUE(IsMissingUnit(&unit));  // the empty row stands for no unit
  unit.Index = 7;
  EXPECT_FALSE(IsMissingUnit(&unit));

  struct SkinCase {
    int32_t origin;
    bool skin;
  };
  for (const SkinCase& c : {SkinCase{0, false}, SkinCase{-1, false}, SkinCase{1, true},
                            SkinCase{1012, true}}) {
    unit.OriginUnitID = c.origin;
    EXPECT_EQ(IsSkinUnit(unit), c.skin) << c.origin;
  }
}

TEST(UnitTablesTest, TierStepsAndResonanceJewels) {
  TableData_Unittierlv step;
  step.Tier = 3;
  step.UpgradeCost3 = 25;
  struct Case {
    const char* name;
    int32_t tierRequire;
    int32_t jewelCost;
    const TableData_Unittierlv* step;
    bool needsStep;
    int32_t jewels;
  };
  const Case cases[] = {
      {"no tier step, own jewel cost", 0, 40, nullptr, false, 40},
      {"tier step, own jewel cost wins", 3, 40, &step, true, 40},
      {"tier step, jewels from its amount", 3, 0, &step, true, 25},
      {"named step missing", 3, 0, nullptr, true, 0},
      {"negative requirement is no step", -1, 0, nullptr, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableData_Unitlv level;
    level.TierRequire = c.tierRequire;
    level.JewelCost = c.jewelCost;
    EXPECT_EQ(NeedsTierStep(level), c.needsStep);
    EXPECT_EQ(GetResonanceJewelCost(level, c.step), c.jewels);
  }
}

}  // namespace
