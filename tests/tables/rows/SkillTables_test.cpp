/*
 * Checks the skill tables at three levels: loading a wide effect row, matching cell text to the
 * battle enumerations, and the rules computed from a loaded row. The wide row is given by column
 * name, with neutral text in the other cells, and is loaded twice with a single cell changed. The
 * rule tests fill rows directly and cover a skill's level at a tier and whether a sight range
 * counts as melee.
 */
#include "tables/rows/SkillTables.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utils.h"
#include "model/battle/BattleEnums.h"
#include "tables/rows/NamedRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::CellsByName;
using tables_test::LoadCells;
using StatType = Battle::CharacterStatEnums::StatType;

ZK_ROWS_TEST_EVERY_TABLE(SkillTablesTest, ZK_TABLES_Skill)

// A float column takes no empty cell: an empty MPPay fails the whole table.
TEST(SkillTablesTest, AnEmptyFloatCellFailsTheEffectTable) {
  const tables_test::NamedCells named = {
      {"Index", "9"},
      {"ID", "5001"},
      {"SkillFXName", "slash"},
      {"SkillBaseID", "101202"},
      {"SkillLV", "2"},
      {"COEFType", "DEF"},
      {"COEFSet", "A"},
      {"COEFNum", "1.75"},
      {"MPPay", "50"},
      {"TargetType1", "ENEMY"},
      {"TargetType2", "MAGICAL"},
      {"TargetType3", "MIN_HP_RATIO"},
      {"RangePOSType", "TARGET_FORWARD"},
      {"RangeDIRType", "FORWARD"},
      {"RangeColliderType", "RECTANGLE"},
      {"RangeX", "2"},
      {"RangeY", "0.5"},
      {"BuffCOND", "CHANCE"},
      {"BParam1", "30"},
      {"KnockBack", "0.2"},
      {"SkillDESC", "desc_5001"},
      {"SkillFXType", "DEBUFF"},
      {"FParam3", "7"},
      {"BuffTargetType", "HIT"},
      {"Hit_WpnType", "HIT_MAGIC_C"},
      {"MaxCollision", "4"},
      {"Buff_MPPay", "true"},
  };
  // The full row has to load first; it shows that the failure below comes from the one emptied
  // cell and not from another one.
  ASSERT_TRUE(LoadCells<SkillFXTable>({CellsByName<SkillFXTable>(named)}).ok());
  tables_test::NamedCells noPay = named;
  noPay["MPPay"] = "";
  auto failed = LoadCells<SkillFXTable>({CellsByName<SkillFXTable>(noPay)});
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.error().message, tables_test::Trace("SkillFX.csv", 1, "MPPay"));
}

TEST(SkillTablesTest, EnumerationCellsMatchTheBattleNamesExactly) {
  // Letter case matters: a lower-case name is no name and gives the reader's default.
  EXPECT_EQ(Utils::ParseEnum<Battle::Hit_WpnType>("HIT_MAGIC_C", Battle::Hit_WpnType::NONE),
            Battle::Hit_WpnType::HIT_MAGIC_C);
  // Pins the number behind the name, so a shift in the enumeration shows even while the name still
  // parses.
  EXPECT_EQ(engine::to_underlying(Battle::Hit_WpnType::HIT_MAGIC_C), 10);
  EXPECT_EQ(Utils::ParseEnum<Battle::Hit_WpnType>("hit_magic_c", Battle::Hit_WpnType::NONE),
            Battle::Hit_WpnType::NONE);
  EXPECT_EQ(Utils::ParseEnum<StatType>("CRIDMGR", StatType::ATK), StatType::CRIDMGR);
  EXPECT_EQ(engine::to_underlying(StatType::CRIDMGR), 24);
  // The fallback here is a real stat, so the caller can't tell a misspelt cell from one that says
  // ATK.
  EXPECT_EQ(Utils::ParseEnum<StatType>("Def", StatType::ATK), StatType::ATK);
  EXPECT_EQ(Utils::ParseEnum<Battle::AttackType>("magical", Battle::AttackType::PHYSICAL),
            Battle::AttackType::PHYSICAL);
  EXPECT_EQ(Utils::ParseEnum<Battle::ColliderType>("RECTANGLE", Battle::ColliderType::CIRCLE),
            Battle::ColliderType::RECTANGLE);
  EXPECT_EQ(Utils::ParseEnum<UnitClassType>("WARRIOR", UnitClassType::NONE),
            UnitClassType::WARRIOR);
}

// SkillLV1 to SkillLV4 hold the tier at which that level is reached, and 0 means never. The answer
// is the highest level whose non-zero threshold is not above the tier: at tier 6 the thresholds 1,
// 3 and 5 are met, which gives level 3. If 0 counted as met, the gapped row would give level 4 at
// tier 2 instead of 0.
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
  // The thresholds stay filled in, so Index 0 alone makes the row count as missing.
  empty.Index = 0;

  struct Case {
    const char* name;
    const TableData_Skilllv* row;
    int32_t slot;
    int32_t tier;
    int32_t level;
  };
  // Slot 0 is level 1 whatever the row or tier, so it must be answered before the row is looked
  // at, which may be null.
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
  // Melee means SightX + SightY is below 2.8, so neither value decides alone. Doubling a float is
  // exact, so 1.4f + 1.4f lands right on the limit. A row with no sight at all counts as melee.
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
