/*
 * Loads unit tables from cells and checks both what they accept and the rules that read their
 * rows. Two tests first load a good row, then empty one float cell and expect the whole load to
 * fail with that column named. The others build rows directly and check how missing units, skins
 * and the jewel cost of a level are told.
 */
#include "tables/rows/UnitTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils.h"
#include "model/battle/BattleEnums.h"
#include "tables/rows/NamedRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::CellsByName;
using tables_test::LoadCells;

ZK_ROWS_TEST_EVERY_TABLE(UnitTablesTest, ZK_TABLES_Unit)

// Every constant is a float: an empty cell fails the file.
TEST(UnitTablesTest, AnEmptyConstantFailsTheBasicTable) {
  // One cell is named; CellsByName has to give the others a value that loads, since no constant of
  // this table may be empty.
  std::vector<std::string> cells = CellsByName<BasicTable>({{"KILL_MP_CHARGE", "150"}});
  auto full = LoadCells<BasicTable>({cells});
  ASSERT_TRUE(full.ok()) << full.error().message;
  // Index 32 counts from 0 and must be the place of COUNTER_DMG, the column the error names, so a
  // change in the column order moves it. The load above shows that nothing else in the row is at
  // fault.
  cells[32] = "";
  auto empty = LoadCells<BasicTable>({cells});
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message, tables_test::Trace("Basic.csv", 1, "COUNTER_DMG"));
}

TEST(UnitTablesTest, UnitBaseEnumerationCellsAndFloatStats) {
  const tables_test::NamedCells named = {
      {"Index", "12"},
      {"ID", "1012"},
      {"UnitType", "HERO"},
      {"Enable", "true"},
      {"Name", "unit_name_1012"},
      {"AttackType", "MAGICAL"},
      {"Class", "RANGER"},
      {"EquipmentType", "DEX"},
      {"FactionID", "4"},
      {"INITGrade", "3"},
      {"MaxGrade", "6"},
      {"HP", "1200.5"},
      {"HP_CF", "1.25"},
      {"ATK_CF", "0.75"},
      {"MR_CF", "2"},
      {"MCRI", "7.5"},
      {"ColliderType", "RECTANGLE"},
      {"ColliderX", "0.4"},
      {"ColliderY", "0.6"},
      {"Signiture", "TRUE"},
      {"SIGUnlockGrade", "5"},
      {"SkeletonDataName", "redeye"},
      {"SkeletonHitBodyDegree", "-15"},
      {"SkeletonHitFaceChange", "true"},
      {"DeathSoundName", "death_1012"},
      {"NewHero", "true"},
      {"SignatureID", "90012"},
      {"MateMazeAppearance", "3"},
  };
  auto table = LoadCells<UnitBaseTable>({CellsByName<UnitBaseTable>(named)});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Unitbase& row = *(*table)->List.at(0);
  // The enumeration cells name battle values; their readers parse them with these defaults.
  EXPECT_EQ(Utils::ParseEnum<Battle::AttackType>(row.AttackType, Battle::AttackType::PHYSICAL),
            Battle::AttackType::MAGICAL);
  // The fallback in each of these three checks differs from the expected value, so a name that
  // fails to parse cannot pass unnoticed.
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

TEST(UnitTablesTest, UnitRowRules) {
  TableData_Unitbase unit;
  EXPECT_TRUE(IsMissingUnit(nullptr));
  EXPECT_TRUE(IsMissingUnit(&unit));  // the empty row stands for no unit
  // Setting Index is enough to make the row a unit, with its other fields still at their defaults.
  unit.Index = 7;
  EXPECT_FALSE(IsMissingUnit(&unit));

  struct SkinCase {
    int32_t origin;
    bool skin;
  };
  // A positive OriginUnitID marks a skin; 0 and below do not.
  for (const SkinCase& c :
       {SkinCase{0, false}, SkinCase{-1, false}, SkinCase{1, true}, SkinCase{1012, true}}) {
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
  // A TierRequire above 0 asks for a step, and the level's own JewelCost comes before the step's
  // UpgradeCost3. With a requirement of 3 and no cost of its own the level costs 25; with the step
  // missing it costs 0.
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
