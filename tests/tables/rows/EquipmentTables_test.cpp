/*
 * Checks the loading of equipment rows, the stat values computed from them and the experience a
 * piece is worth. EquipmentStatValue adds level times growth to the base value, multiplies by
 * FactionBonusRate when the bonus applies, and scales speed by a tenth. EnhanceExperienceSteps
 * turns an enhancement curve into a list of steps, which EquipmentExperienceWorth then sums up to
 * the level.
 */
#include "tables/rows/EquipmentTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/rows/BalanceRowCells.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using Battle::CharacterStatEnums::StatType;
using tables_test::LoadCells;
using tables_test::RowCells;

ZK_ROWS_TEST_EVERY_TABLE(EquipmentTablesTest, ZK_TABLES_Equipment)

TEST(EquipmentTablesTest, AnEmptyFloatCellFailsTheTable) {
  auto table = LoadCells<EquipmentTable>({
      RowCells<EquipmentTable>({{"Index", "1"}}),
      RowCells<EquipmentTable>({{"Index", "2"}, {"FactionBonusRate", ""}}),
  });
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().message, tables_test::Trace("Equipment.csv", 2, "FactionBonusRate"));
}

// Every stat of a piece reads its own pair of columns: the value column k and the growth column
// 100 k, so at level 2 a stat gives 201 k (speed a tenth of it).
TEST(EquipmentTablesTest, EachStatReadsItsOwnColumns) {
  struct Pair {
    StatType stat;
    const char* value;
    const char* add;
  };
  const Pair pairs[] = {
      {StatType::HP, "HP", "AddHP"},       {StatType::HP_P, "HP_Per", "AddHP_Per"},
      {StatType::ATK, "ATK", "AddATK"},    {StatType::ATK_P, "ATK_Per", "AddATK_Per"},
      {StatType::DEF, "DEF", "AddDEF"},    {StatType::DEF_P, "DEF_Per", "AddDEF_Per"},
      {StatType::MR, "MR", "AddMR"},       {StatType::MR_P, "MR_Per", "AddMR_Per"},
      {StatType::PCRI, "PCRI", "AddPCRI"}, {StatType::MCRI, "MCRI", "AddMCRI"},
      {StatType::DODG, "DODG", "AddDODG"}, {StatType::SPD, "SPD", "AddSPD"},
      {StatType::HAST, "HAST", "AddHAST"}, {StatType::ACC, "ACC", "AddACC"},
      {StatType::RGHP, "RGHP", "AddRGHP"}, {StatType::PRDC, "PRDC", "AddPRDC"},
      {StatType::MRDC, "MRDC", "AddMRDC"}, {StatType::SHP, "SHP", "AddSHP"},
  };
  std::vector<std::string> cells;
  for (const TableColumn& column : EquipmentTable::Columns()) {
    // Numeric columns need a number, since an empty float cell fails the load, so columns outside
    // the pairs get 0.
    std::string cell = column.type == CellType::Text ? "" : "0";
    // Pair k writes k + 1 and 100 (k + 1), so no two value columns hold the same number and a
    // swapped column shows up in the result.
    for (size_t k = 0; k < std::size(pairs); ++k) {
      if (column.name == pairs[k].value) cell = std::to_string(k + 1);
      if (column.name == pairs[k].add) cell = std::to_string(100 * (k + 1));
    }
    cells.push_back(cell);
  }
  auto table = LoadCells<EquipmentTable>({cells});
  ASSERT_TRUE(table.ok()) << table.error().message;
  const TableData_Equipment& row = *(*table)->List.at(0);
  for (size_t k = 0; k < std::size(pairs); ++k) {
    SCOPED_TRACE(pairs[k].value);
    // Base k + 1 plus two levels of 100 (k + 1) makes 201 (k + 1): HP_Per has k = 1 and gives 2 +
    // 2 x 200 = 402.
    const float expected = 201.0f * static_cast<float>(k + 1);
    EXPECT_FLOAT_EQ(EquipmentStatValue(row, pairs[k].stat, 2, false),
                    pairs[k].stat == StatType::SPD ? expected * 0.1f : expected);
  }
  // These stats have no pair of columns above, so they give 0 even though the row is filled with
  // other numbers.
  for (StatType none :
       {StatType::NONE, StatType::MP, StatType::MPR, StatType::PCRIR, StatType::MCRIR,
        StatType::CRIDMG, StatType::CRIDMGR, StatType::CCR, StatType::END}) {
    EXPECT_EQ(EquipmentStatValue(row, none, 2, false), 0.0f) << engine::enum_name(none);
  }
}

TEST(EquipmentTablesTest, StatsByLevelAndFactionBonus) {
  TableData_Equipment row;
  row.HP = 100.0f;
  row.AddHP = 10.0f;
  row.ATK_Per = 0.1f;
  row.AddATK_Per = 0.01f;
  row.SPD = 5.0f;
  row.AddSPD = 1.0f;
  row.FactionBonusRate = 1.5f;
  struct Case {
    StatType stat;
    int32_t level;
    bool bonus;
    float expected;
  };
  // The bonus multiplies after the growth: (100 + 3 x 10) x 1.5 = 195, where scaling the base
  // alone would give 180.
  const Case cases[] = {
      {StatType::HP, 0, false, 100.0f},  // level 0: exactly the base value
      {StatType::HP, 3, false, 130.0f},
      {StatType::HP, 3, true, 195.0f},  // the bonus scales the grown value
      {StatType::ATK_P, 2, false, 0.12f},
      {StatType::ATK_P, 0, true, 0.15f},
      {StatType::SPD, 0, false, 0.5f},
      {StatType::SPD, 10, false, 1.5f},  // (5 + 1 x 10) x 0.1
      {StatType::SPD, 10, true, 2.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::enum_name(c.stat)) + " level " + std::to_string(c.level));
    EXPECT_FLOAT_EQ(EquipmentStatValue(row, c.stat, c.level, c.bonus), c.expected);
  }
  // EXPECT_FLOAT_EQ allows a few units in the last place; these two have to match exactly.
  EXPECT_EQ(EquipmentStatValue(row, StatType::HP, 0, false), 100.0f);
  EXPECT_EQ(EquipmentStatValue(row, StatType::SPD, 10, false), 1.5f);
}

TEST(EquipmentTablesTest, ExperienceStepsAndWorth) {
  TableData_Enhanceequip curve;
  curve.GradeExpN = {10, 20, 0, 30, -5};
  // Entries of 0 or less are left out and the later ones move up; a 0 does not end the list, since
  // 30 is still taken.
  const std::vector<int32_t> steps = EnhanceExperienceSteps(curve);
  EXPECT_EQ(steps, (std::vector<int32_t>{10, 20, 30}));
  curve.GradeExpN = {10, 20, 0, 40, 50};
  EXPECT_EQ(EnhanceExperienceSteps(curve).size(), 4u);
  EXPECT_TRUE(EnhanceExperienceSteps(TableData_Enhanceequip{}).empty());

  struct Case {
    int32_t level;
    int32_t equipExp;
    int32_t gathered;
    int32_t expected;
  };
  // The worth is the sum of the first steps, as many as the level, plus both experience amounts. A
  // level past the list takes what is there, 10 + 20 + 30 = 60 for level 9, and a negative one
  // takes no step.
  const Case cases[] = {
      {0, 15, 4, 19},                 // level 0: the base experience and what was gathered
      {2, 15, 4, 49},                 // 10 + 20 + 15 + 4
      {3, 0, 0, 60},  {9, 0, 0, 60},  // beyond the steps: all of them
      {-1, 7, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(EquipmentExperienceWorth(steps, c.level, c.equipExp, c.gathered), c.expected);
  }
  // The sum wraps as the 32-bit total does.
  EXPECT_EQ(EquipmentExperienceWorth({INT32_MAX}, 1, 1, 0), INT32_MIN);
}

}  // namespace
