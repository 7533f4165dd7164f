#include "tables/rows/SkillTables.h"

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
using StatType = Battle::CharacterStatEnums::StatType;

TEST(SkillTablesTest, ColumnsAndGenericChecks) {
  tables_test::RunTableChecks({
      Checks<SkillBaseTable>(
          "Index:Int,ID:Int,CasterID:Int,SkillSlot:Int,SkillName:Text,SkillType:Text,"
          "ActiveType:Text,PasvCOND:Text,PParam1:Float,PParam2:Float,PParam3:Float,"
          "PParam4:Float,AttackType:Text,PriorityIDLE:Int,PriorityMOVE:Int,MPCost:Float,"
          "MPGain:Float,CD:Float,CDINIT:Float,CDGlobal:Float,SightColliderType:Text,"
          "SightX:Float,SightY:Float,StartSoundName:Text,UseIdle:Bool,AtlasType:Text,"
          "IconName:Text,FindColliderType:Text,FindX:Float,FindY:Float,KillMP:Float"),
      Checks<SkillFXTable>(
          "Index:Int,ID:Int,SkillFXName:Text,SkillBaseID:Int,SkillLV:Int,COEFType:Text,"
          "COEFSet:Text,COEFNum:Float,MPPay:Float,TargetType1:Text,TargetType2:Text,"
          "TargetType3:Text,RangePOSType:Text,RangeDIRType:Text,RangeColliderType:Text,"
          "RangeX:Float,RangeY:Float,BuffID:Int,BuffCOND:Text,BParam1:Float,BParam2:Float,"
          "BParam3:Float,BParam4:Float,KnockBack:Float,SkillDESC:Text,SkillFXType:Text,"
          "FParam1:Float,FParam2:Float,FParam3:Float,FParam4:Float,BuffTargetType:Text,"
          "Hit_WpnType:Text,MaxCollision:Int,Buff_MPPay:Bool"),
      Checks<SkillLVTable>(
          "Index:Int,MaxGrade:Int,SkillSlot:Int,SkillLV1:Int,SkillLV2:Int,SkillLV3:Int,"
          "SkillLV4:Int"),
      Checks<BuffTable>(
          "ID:Int,Name:Text,Time:Float,Origin:Text,HP_B:Text,HP_F:Float,HP_M:Float,"
          "RGHP_B:Text,RGHP_F:Float,RGHP_M:Float,ATK_B:Text,ATK_F:Float,ATK_M:Float,"
          "DEF_B:Text,DEF_F:Float,DEF_M:Float,MR_B:Text,MR_F:Float,MR_M:Float,MPR_F:Float,"
          "MPR_M:Float,PCRI:Float,MCRI:Float,PCRIR:Float,MCRIR:Float,CRIDMG:Float,"
          "CRIDMGR:Float,DODG:Float,SPD:Float,HAST:Float,ACC:Float,PRDC:Float,MRDC:Float,"
          "SHP:Float,CCR:Float,UseStat:Bool,ShieldType:Text,ShieldHP_B:Text,ShieldHP_F:Float,"
          "Effect1:Text,Effect2:Text,Effect3:Text,Stackable:Bool,MaxStack:Int,ClearDeath:Bool,"
          "Removable:Bool,Param1:Float,Param2:Float,Param3:Float,Param4:Float,BuffType:Text,"
          "IconName:Text"),
      Checks<SkillDescTable>(
          "Index:Int,CasterID:Int,SkillSlot:Int,SkillLV:Int,SkillDESC:Text"),
      Checks<SkillExtraTable>(
          "ID:Int,Type:Text,Param1:Float,Param2:Float,Param3:Float,Param4:Float,Param5:Float"),
  });
}

TEST(SkillTablesTest, SkillBaseReadsItsCells) {
  auto table = LoadCells<SkillBaseTable>({CellsByName<SkillBaseTable>({
      {"Index", "3"},
      {"ID", "101202"},
      {"CasterID", "1012"},
      {"SkillSlot", "2"},
      {"SkillName", "skill_name_101202"},
      {"SkillType", "SPECIAL"},
      {"ActiveType", "PASSIVE"},
      {"PasvCOND", "HP_UNDER"},
      {"PParam1", "0.3"},
      {"PParam4", "-4"},
      {"AttackType", "HEAL"},
      {"PriorityIDLE", "5"},
      {"MPCost", "1000"},
      {"CD", "12.5"},
      {"CDGlobal", "0.5"},
      {"SightColliderType", "RECTANGLE"},
      {"SightX", "1.5"},
      {"SightY", "0.25"},
      {"UseIdle", "true"},
      {"AtlasType", "uiskillicon"},
      {"IconName", "icon_101202"},
      {"FindY", "3"},
      {"KillMP", "200"},
  })});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Skillbase& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 3);
  EXPECT_EQ(row.ID, 101202);
  EXPECT_EQ(row.CasterID, 1012);
  EXPECT_EQ(row.SkillSlot, 2);
  EXPECT_EQ(row.SkillName, "skill_name_101202");
  EXPECT_EQ(row.SkillType, "SPECIAL");
  EXPECT_EQ(row.ActiveType, "PASSIVE");
  EXPECT_EQ(row.PasvCOND, "HP_UNDER");
  EXPECT_EQ(row.PParam1, 0.3f);
  EXPECT_EQ(row.PParam2, 0.0f);
  EXPECT_EQ(row.PParam4, -4.0f);
  EXPECT_EQ(row.AttackType, "HEAL");
  EXPECT_EQ(row.PriorityIDLE, 5);
  EXPECT_EQ(row.PriorityMOVE, 0);  // an empty int cell
  EXPECT_EQ(row.MPCost, 1000.0f);
  EXPECT_EQ(row.CD, 12.5f);
  EXPECT_EQ(row.CDGlobal, 0.5f);
  EXPECT_EQ(row.SightColliderType, "RECTANGLE");
  EXPECT_EQ(row.SightX, 1.5f);
  EXPECT_EQ(row.SightY, 0.25f);
  EXPECT_TRUE(row.UseIdle);
  EXPECT_EQ(row.AtlasType, "uiskillicon");  // kept as written; its reader upper-cases it
  EXPECT_EQ(row.IconName, "icon_101202");
  EXPECT_EQ(row.FindX, 0.0f);
  EXPECT_EQ(row.FindY, 3.0f);
  EXPECT_EQ(row.KillMP, 200.0f);
}

TEST(SkillTablesTest, SkillFXReadsItsCells) {
  const tables_test::NamedCells named = {
      {"Index", "9"},           {"ID", "5001"},
      {"SkillFXName", "slash"}, {"SkillBaseID", "101202"},
      {"SkillLV", "2"},         {"COEFType", "DEF"},
      {"COEFSet", "A"},         {"COEFNum", "1.75"},
      {"MPPay", "50"},          {"TargetType1", "ENEMY"},
      {"TargetType2", "MAGICAL"}, {"TargetType3", "MIN_HP_RATIO"},
      {"RangePOSType", "TARGET_FORWARD"}, {"RangeDIRType", "FORWARD"},
      {"RangeColliderType", "RECTANGLE"}, {"RangeX", "2"},
      {"RangeY", "0.5"},        {"BuffCOND", "CHANCE"},
      {"BParam1", "30"},        {"KnockBack", "0.2"},
      {"SkillDESC", "desc_5001"}, {"SkillFXType", "DEBUFF"},
      {"FParam3", "7"},         {"BuffTargetType", "HIT"},
      {"Hit_WpnType", "HIT_MAGIC_C"}, {"MaxCollision", "4"},
      {"Buff_MPPay", "true"},
  };
  auto table = LoadCells<SkillFXTable>({CellsByName<SkillFXTable>(named)});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Skillfx& row = *(*table)->List.at(0);
  EXPECT_EQ(row.Index, 9);
  EXPECT_EQ(row.ID, 5001);
  EXPECT_EQ(row.SkillFXName, "slash");
  EXPECT_EQ(row.SkillBaseID, 101202);
  EXPECT_EQ(row.SkillLV, 2);
  EXPECT_EQ(row.COEFType, "DEF");
  EXPECT_EQ(row.COEFSet, "A");
  EXPECT_EQ(row.COEFNum, 1.75f);
  EXPECT_EQ(row.MPPay, 50.0f);
  EXPECT_EQ(row.TargetType1, "ENEMY");
  EXPECT_EQ(row.TargetType2, "MAGICAL");
  EXPECT_EQ(row.TargetType3, "MIN_HP_RATIO");
  EXPECT_EQ(row.RangePOSType, "TARGET_FORWARD");
  EXPECT_EQ(row.RangeDIRType, "FORWARD");
  EXPECT_EQ(row.RangeColliderType, "RECTANGLE");
  EXPECT_EQ(row.RangeX, 2.0f);
  EXPECT_EQ(row.RangeY, 0.5f);
  EXPECT_EQ(row.BuffID, 0);  // an empty int cell: no buff
  EXPECT_EQ(row.BuffCOND, "CHANCE");
  EXPECT_EQ(row.BParam1, 30.0f);
  EXPECT_EQ(row.BParam2, 0.0f);
  EXPECT_EQ(row.KnockBack, 0.2f);
  EXPECT_EQ(row.SkillDESC, "desc_5001");
  EXPECT_EQ(row.SkillFXType, "DEBUFF");
  EXPECT_EQ(row.FParam1, 0.0f);
  EXPECT_EQ(row.FParam3, 7.0f);
  EXPECT_EQ(row.BuffTargetType, "HIT");
  EXPECT_EQ(row.Hit_WpnType, "HIT_MAGIC_C");
  EXPECT_EQ(row.MaxCollision, 4);
  EXPECT_TRUE(row.Buff_MPPay);

  // A float column takes no empty cell: an empty MPPay fails the whole table.
  tables_test::NamedCells noPay = named;
  noPay["MPPay"] = "";
  auto failed = LoadCells<SkillFXTable>({CellsByName<SkillFXTable>(noPay)});
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, tables_test::Trace("SkillFX.csv", 1, "MPPay"));
}

TEST(SkillTablesTest, LevelBuffDescAndExtraReadTheirCells) {
  {
    auto table = LoadCells<SkillLVTable>({{"4", "6", "1", "", "3", "5", "9"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Skilllv& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 4);
    EXPECT_EQ(row.MaxGrade, 6);
    EXPECT_EQ(row.SkillSlot, 1);
    EXPECT_EQ(row.SkillLV1, 0);
    EXPECT_EQ(row.SkillLV2, 3);
    EXPECT_EQ(row.SkillLV3, 5);
    EXPECT_EQ(row.SkillLV4, 9);
  }
  {
    auto table = LoadCells<BuffTable>({CellsByName<BuffTable>({
        {"ID", "700"},       {"Name", "guard"},      {"Time", "-1"},
        {"Origin", "CASTER"}, {"HP_B", "HP"},         {"HP_F", "0.1"},
        {"HP_M", "2"},       {"RGHP_M", "3"},        {"ATK_B", "PCRI"},
        {"ATK_F", "0.5"},    {"DEF_B", "DEF"},       {"DEF_F", "0.2"},
        {"DEF_M", "-1"},     {"MR_B", "MR"},         {"MPR_F", "0.25"},
        {"MPR_M", "4"},      {"PCRI", "5"},          {"MCRIR", "6"},
        {"CRIDMGR", "0.15"}, {"HAST", "8"},          {"CCR", "0.3"},
        {"UseStat", "true"}, {"ShieldType", "MAGICAL"}, {"ShieldHP_B", "ATK"},
        {"ShieldHP_F", "1.5"}, {"Effect1", "STAT"},  {"Effect3", "SHIELD"},
        {"Stackable", "true"}, {"ClearDeath", "true"}, {"Param2", "11"},
        {"BuffType", "BUFF"}, {"IconName", "icon_guard"},
    })});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Buff& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ID, 700);
    EXPECT_EQ(row.Name, "guard");
    EXPECT_EQ(row.Time, -1.0f);
    EXPECT_EQ(row.Origin, "CASTER");
    EXPECT_EQ(row.HP_B, "HP");
    EXPECT_EQ(row.HP_F, 0.1f);
    EXPECT_EQ(row.HP_M, 2.0f);
    EXPECT_EQ(row.RGHP_B, "");
    EXPECT_EQ(row.RGHP_M, 3.0f);
    EXPECT_EQ(row.ATK_B, "PCRI");
    EXPECT_EQ(row.ATK_F, 0.5f);
    EXPECT_EQ(row.DEF_B, "DEF");
    EXPECT_EQ(row.DEF_F, 0.2f);
    EXPECT_EQ(row.DEF_M, -1.0f);
    EXPECT_EQ(row.MR_B, "MR");
    EXPECT_EQ(row.MR_F, 0.0f);
    EXPECT_EQ(row.MPR_F, 0.25f);
    EXPECT_EQ(row.MPR_M, 4.0f);
    EXPECT_EQ(row.PCRI, 5.0f);
    EXPECT_EQ(row.MCRI, 0.0f);
    EXPECT_EQ(row.MCRIR, 6.0f);
    EXPECT_EQ(row.CRIDMGR, 0.15f);
    EXPECT_EQ(row.HAST, 8.0f);
    EXPECT_EQ(row.CCR, 0.3f);
    EXPECT_TRUE(row.UseStat);
    EXPECT_EQ(row.ShieldType, "MAGICAL");
    EXPECT_EQ(row.ShieldHP_B, "ATK");
    EXPECT_EQ(row.ShieldHP_F, 1.5f);
    EXPECT_EQ(row.Effect1, "STAT");
    EXPECT_EQ(row.Effect2, "");
    EXPECT_EQ(row.Effect3, "SHIELD");
    EXPECT_TRUE(row.Stackable);
    EXPECT_EQ(row.MaxStack, 0);
    EXPECT_TRUE(row.ClearDeath);
    EXPECT_FALSE(row.Removable);
    EXPECT_EQ(row.Param2, 11.0f);
    EXPECT_EQ(row.BuffType, "BUFF");
    EXPECT_EQ(row.IconName, "icon_guard");
  }
  {
    auto table = LoadCells<SkillDescTable>({{"1", "1012", "2", "", "desc_1012_2"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Skilldesc& row = *(*table)->List.at(0);
    EXPECT_EQ(row.Index, 1);
    EXPECT_EQ(row.CasterID, 1012);
    EXPECT_EQ(row.SkillSlot, 2);
    EXPECT_EQ(row.SkillLV, 0);
    EXPECT_EQ(row.SkillDESC, "desc_1012_2");
  }
  {
    auto table = LoadCells<SkillExtraTable>({{"10120", "", "1", "2.5", "0", "-4", "30"}});
    ASSERT_TRUE(table.ok()) << table.error().message;
    const TableData_Skillextra& row = *(*table)->List.at(0);
    EXPECT_EQ(row.ID, 10120);
    EXPECT_EQ(row.Type, "");
    EXPECT_EQ(row.Param1, 1.0f);
    EXPECT_EQ(row.Param2, 2.5f);
    EXPECT_EQ(row.Param3, 0.0f);
    EXPECT_EQ(row.Param4, -4.0f);
    EXPECT_EQ(row.Param5, 30.0f);
  }
}

TEST(SkillTablesTest, EnumerationCellsMatchTheBattleNamesExactly) {
  // Letter case matters: a lower-case name is no name and gives the reader's default.
  EXPECT_EQ(Utils::ParseEnum<Battle::Hit_WpnType>("HIT_MAGIC_C", Battle::Hit_WpnType::NONE),
            Battle::Hit_WpnType::HIT_MAGIC_C);
  EXPECT_EQ(engine::to_underlying(Battle::Hit_WpnType::HIT_MAGIC_C), 10);
  EXPECT_EQ(Utils::ParseEnum<Battle::Hit_WpnType>("hit_magic_c", Battle::Hit_WpnType::NONE),
            Battle::Hit_WpnType::NONE);
  EXPECT_EQ(Utils::ParseEnum<StatType>("CRIDMGR", StatType::ATK), StatType::CRIDMGR);
  EXPECT_EQ(engine::to_underlying(StatType::CRIDMGR), 24);
  EXPECT_EQ(Utils::ParseEnum<StatType>("Def", StatType::ATK), StatType::ATK);
  EXPECT_EQ(Utils::ParseEnum<Battle::AttackType>("magical", Battle::AttackType::PHYSICAL),
            Battle::AttackType::PHYSICAL);
  EXPECT_EQ(Utils::ParseEnum<Battle::ColliderType>("RECTANGLE", Battle::ColliderType::CIRCLE),
            Battle::ColliderType::RECTANGLE);
  EXPECT_EQ(Utils::ParseEnum<UnitClassType>("WARRIOR", UnitClassType::NONE),
            UnitClassType::WARRIOR);
}

TEST(SkillTablesTest, SkillLevelAtTier) {
  TableData_Skilllv gapped;  // only level 2 is ever reached, from tier 3
  gapped.Index = 1;
  gapped.SkillLV2 = 3;
  TableData_Skilllv full;
  full.Index = 2;
  full.SkillLV1 = 1;
  full.SkillLV2 = 3;
  full.SkillLV3 = 5;
  full.SkillLV4 = 7;
  TableData_Skilllv empty = full;  // the empty row counts as missing
  empty.Index = 0;

  struct Case {
    const char* name;
    const TableData_Skilllv* row;
    int32_t slot;
    int32_t tier;
    int32_t level;
  };
  const Case cases[] = {
      {"gapped below tier 3", &gapped, 1, 2, 0},
      {"gapped at tier 3", &gapped, 1, 3, 2},
      {"gapped above tier 3", &gapped, 1, 9, 2},
      {"full at tier 0", &full, 1, 0, 0},
      {"full at its first threshold", &full, 2, 1, 1},
      {"full between thresholds", &full, 2, 6, 3},
      {"full at the last threshold", &full, 2, 7, 4},
      {"slot 0 is level 1 even at tier 0", &gapped, 0, 0, 1},
      {"slot 0 is level 1 without a row", nullptr, 0, 5, 1},
      {"no row", nullptr, 1, 9, 0},
      {"the empty row", &empty, 1, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetSkillLevelAtTier(c.row, c.slot, c.tier), c.level);
  }
}

TEST(SkillTablesTest, MeleeSight) {
  struct Case {
    float x;
    float y;
    bool melee;
  };
  const Case cases[] = {
      {1.0f, 1.0f, true}, {1.4f, 1.4f, false},  // exactly 2.8 is not below it
      {2.7f, 0.0f, true}, {0.0f, 3.0f, false}, {0.0f, 0.0f, true},
  };
  for (const Case& c : cases) {
    TableData_Skillbase row;
    row.SightX = c.x;
    row.SightY = c.y;
    EXPECT_EQ(IsMeleeSight(row), c.melee) << c.x << " + " << c.y;
  }
}

}  // namespace
