/*
 * Loads battle stage files from generated CSV text and checks the rows, then checks the lookup of
 * single enemy slots. FullBattleRow builds one set of named cells, RowByName puts them into a
 * table's column order, and LoadBattleRow registers the text with a fake source before creating
 * the table. CheckSharedFields holds the expectations common to the files, while the templates
 * around it cover where tables differ: the shown power, the shown levels and CorrectionApply. The
 * slot tests at the end build their rows by hand and need no source.
 */
#include "tables/rows/BattleStageTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;
using tables_test::ScopedFakeSource;
using tables_test::Trace;

ZK_ROWS_TEST_EVERY_TABLE(BattleStageTablesTest, ZK_TABLES_BattleStage)

// A data row by column name; columns the table does not declare are left out.
template <class Table>
std::vector<std::string> RowByName(const std::map<std::string, std::string>& cells) {
  std::vector<std::string> row;
  // Walking the table's own column list keeps each cell under its header. A declared column that
  // the map lacks becomes an empty cell and not an error here; the loader then decides whether
  // empty is allowed.
  for (const std::string& name : Table::ColumnNames()) {
    auto it = cells.find(name);
    row.push_back(it == cells.end() ? "" : it->second);
  }
  return row;
}

// Every column of the widest file: enemy slot k has unit 100k, grade k, tier 10+k, level 20+k,
// MP 30+k, buff 40+k, equipment 1000k+e and shown level 50+k. MonsterAddDMG is empty.
std::map<std::string, std::string> FullBattleRow() {
  // View_Cp is deliberately beyond 32 bits, so a loader that reads it as an int32 cannot take this
  // row unchanged; the tower checks replace the cell first.
  std::map<std::string, std::string> cells = {
      {"Index", "10101"},
      {"StageName", "1-1"},
      {"UnlockCP", "1500.5"},
      {"BattleType", "BOSS"},
      {"BossPOS", "3"},
      {"BossSizeUp", "1.3"},
      {"BossAddHP", "500"},
      {"BossAddDMG", "50"},
      {"MonsterAddHP", "100"},
      {"MonsterAddDMG", ""},
      {"EnemyAddMP_CF", "0.8"},
      {"HeroINIT_MP", "2000"},
      {"HeroINIT_MP_CF", "1.2"},
      {"FG_IMG", "fg_01"},
      {"BG_IMG", "bg_01"},
      {"ENV_IMG", "env_01"},
      {"CorrectionApply", "true"},
      {"View_Cp", "5000000000"},
  };
  // The multipliers and offsets make each enemy value point to its slot and field, so swapped
  // columns show up. Slot 3, for example, gets unit 300, tier 13, level 23 and equipment 3001 to
  // 3004.
  for (int k = 1; k <= 5; ++k) {
    const std::string n = std::to_string(k);
    cells["Enemy" + n + "_ID"] = std::to_string(100 * k);
    cells["Enemy" + n + "_Grade"] = n;
    cells["Enemy" + n + "_Tier"] = std::to_string(10 + k);
    cells["Enemy" + n + "_LV"] = std::to_string(20 + k);
    cells["Enemy" + n + "_MP"] = std::to_string(30 + k);
    cells["Enemy" + n + "_INITBuff"] = std::to_string(40 + k);
    for (int e = 1; e <= 4; ++e) {
      cells["Enemy" + n + "_Equip" + std::to_string(e)] = std::to_string(1000 * k + e);
    }
    cells["ViewEnemy" + n + "_LV"] = std::to_string(50 + k);
  }
  return cells;
}

// Gives the expected list for slots 1 to 5, matching the numbering in FullBattleRow: Slots(20, 1)
// is 21 to 25 and Slots(0, 100) is 100 to 500.
std::vector<int32_t> Slots(int32_t base, int32_t step) {
  std::vector<int32_t> out;
  for (int32_t k = 1; k <= 5; ++k) out.push_back(base + step * k);
  return out;
}

// Loads one battle file written with the columns of `Writer` (all of them for the campaign
// writer); null when it does not load as one row.
template <class Table, class Writer>
Shared<const typename Table::Row> LoadBattleRow(std::map<std::string, std::string> cells) {
  // The source has to hold the file before Create runs, and it lasts until this function returns.
  ScopedFakeSource source;
  // The file name comes from Table but the columns from Writer, so a table can be given a file
  // with more columns than it declares.
  source->AddToBank(Table::FileName(), Writer::FixtureCells({RowByName<Writer>(cells)}));
  auto table = Table::Create();
  // The streamed message is evaluated only when the check fails, so error() is not called on a
  // table that loaded.
  EXPECT_TRUE(table.ok()) << table.error().message;
  if (!table.ok() || (*table)->List.size() != 1) return nullptr;
  // The shared pointer lets the row outlive the local table and source.
  return (*table)->List[0];
}

// Expects the values of FullBattleRow, so a change to a cell there needs the same change here.
// CorrectionApply, View_Cp and ViewEnemyN_LV are left to the callers because not all tables fill
// them.
void CheckSharedFields(const TableData_Stagebattle& row) {
  EXPECT_EQ(row.Index, 10101);
  EXPECT_EQ(row.StageName, "1-1");
  EXPECT_EQ(row.UnlockCP, 1500.5f);
  EXPECT_EQ(row.BattleType, "BOSS");
  EXPECT_EQ(row.BossPOS, 3);
  // The float checks compare exactly: the parsed text must give the very same float as the
  // literal.
  EXPECT_EQ(row.BossSizeUp, 1.3f);
  EXPECT_EQ(row.BossAddHP, 500);
  EXPECT_EQ(row.BossAddDMG, 50);
  EXPECT_EQ(row.MonsterAddHP, 100);
  EXPECT_EQ(row.MonsterAddDMG, 0);  // an empty int cell
  EXPECT_EQ(row.EnemyAddMP_CF, 0.8f);
  EXPECT_EQ(row.HeroINIT_MP, 2000);
  EXPECT_EQ(row.HeroINIT_MP_CF, 1.2f);
  EXPECT_EQ(row.FG_IMG, "fg_01");
  EXPECT_EQ(row.BG_IMG, "bg_01");
  EXPECT_EQ(row.ENV_IMG, "env_01");
  EXPECT_EQ(row.EnemyN_ID, Slots(0, 100));
  EXPECT_EQ(row.EnemyN_Grade, Slots(0, 1));
  EXPECT_EQ(row.EnemyN_Tier, Slots(10, 1));
  EXPECT_EQ(row.EnemyN_LV, Slots(20, 1));
  EXPECT_EQ(row.EnemyN_MP, Slots(30, 1));
  EXPECT_EQ(row.EnemyN_INITBuff, Slots(40, 1));
  EXPECT_EQ(row.Enemy1_EquipN, (std::vector<int32_t>{1001, 1002, 1003, 1004}));
  EXPECT_EQ(row.Enemy2_EquipN, (std::vector<int32_t>{2001, 2002, 2003, 2004}));
  EXPECT_EQ(row.Enemy3_EquipN, (std::vector<int32_t>{3001, 3002, 3003, 3004}));
  EXPECT_EQ(row.Enemy4_EquipN, (std::vector<int32_t>{4001, 4002, 4003, 4004}));
  EXPECT_EQ(row.Enemy5_EquipN, (std::vector<int32_t>{5001, 5002, 5003, 5004}));
}

template <class Table>
void CheckCampaignFile() {
  SCOPED_TRACE(std::string(Table::TableName));
  // Table is also the writer, so the file has exactly the columns this table declares.
  auto row = LoadBattleRow<Table, Table>(FullBattleRow());
  ASSERT_TRUE(row);
  const TableData_Stagebattle& base = *row;
  CheckSharedFields(base);
  EXPECT_TRUE(base.CorrectionApply);
  // Five billion does not fit in 32 bits, so this holds only if both the cell parser and the field
  // are 64 bits wide.
  EXPECT_EQ(base.View_Cp, 5000000000LL);
  EXPECT_EQ(base.ViewEnemyN_LV, Slots(50, 1));
}

// Every file carries the campaign columns; these tables still leave the shown power and levels.
template <class Table>
void CheckFileWithoutShownPower() {
  SCOPED_TRACE(std::string(Table::TableName));
  // The campaign writer puts CorrectionApply, View_Cp and the shown levels into the file even
  // though this table does not read them. The load must still succeed.
  auto row = LoadBattleRow<Table, BattleCampaignTable>(FullBattleRow());
  ASSERT_TRUE(row);
  const TableData_Stagebattle& base = *row;
  CheckSharedFields(base);
  // The file says true, so a false here shows that the column was passed over and the field kept
  // its default.
  EXPECT_FALSE(base.CorrectionApply);
  EXPECT_EQ(base.View_Cp, 0);
  EXPECT_TRUE(base.ViewEnemyN_LV.empty());
}

TEST(BattleStageTablesTest, EveryFileReadsItsColumns) {
  CheckCampaignFile<BattleCampaignTable>();
  CheckCampaignFile<BattleHardCampaignTable>();
  CheckFileWithoutShownPower<BattleDungeonTable>();
  CheckFileWithoutShownPower<BattleIdleTable>();
  CheckFileWithoutShownPower<BattleTutorialTable>();
  CheckFileWithoutShownPower<BattleGuildbossTable>();

  std::map<std::string, std::string> cells = FullBattleRow();
  // The tower table reads View_Cp as a 32-bit cell, so the five billion from FullBattleRow would
  // fail the load. This is the largest value it accepts.
  cells["View_Cp"] = "2147483647";
  auto tower = LoadBattleRow<BattleTowerTable, BattleTowerTable>(cells);
  ASSERT_TRUE(tower);
  CheckSharedFields(*tower);
  EXPECT_TRUE(tower->CorrectionApply);
  EXPECT_EQ(tower->View_Cp, 2147483647);
  EXPECT_EQ(tower->ViewEnemyN_LV, Slots(50, 1));
  // The registry walks the rows of every file as the shared layout, by field name too.
  EXPECT_EQ(Utils::GetReflection<int64_t>(*tower, "View_Cp"), 2147483647);
}

// Covers the tables that read View_Cp as 64 bits. Only the outcome and the error text are checked,
// not the value read.
template <class Table>
void CheckCampaignShownPower(const std::map<std::string, std::string>& cells, bool ok) {
  SCOPED_TRACE(std::string(Table::TableName));
  ScopedFakeSource source;
  source->AddToBank(Table::FileName(), Table::FixtureCells({RowByName<Table>(cells)}));
  auto table = Table::Create();
  // The assertion stops the function on a mismatch, so error() below is reached only for a table
  // that really failed.
  ASSERT_EQ(table.ok(), ok);
  if (!ok) {
    EXPECT_EQ(table.error().message, Trace(Table::FileName(), 1, "View_Cp"));
  }
}

TEST(BattleStageTablesTest, ShownPowerCellPerFile) {
  struct Case {
    const char* name;
    const char* viewCp;
    bool towerOk;
    int64_t towerValue;
    bool campaignOk;
  };
  // The two kinds of file differ in both directions: an empty cell reads 0 for the tower but fails
  // the campaigns, while 2147483648 fails the tower but loads for the campaigns. A negative power
  // is accepted by both.
  const Case cases[] = {
      {"empty", "", true, 0, false},
      {"beyond 32 bits", "2147483648", false, 0, true},
      {"negative", "-5", true, -5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> cells = FullBattleRow();
    cells["View_Cp"] = c.viewCp;
    {
      // The inner block ends this source before the campaign checks install their own.
      ScopedFakeSource source;
      source->AddToBank("BattleTower.csv",
                        BattleTowerTable::FixtureCells({RowByName<BattleTowerTable>(cells)}));
      auto table = BattleTowerTable::Create();
      ASSERT_EQ(table.ok(), c.towerOk);
      if (table.ok()) {
        EXPECT_EQ((*table)->List.at(0)->View_Cp, c.towerValue);
      } else {
        EXPECT_EQ(table.error().message, Trace("BattleTower.csv", 1, "View_Cp"));
      }
    }
    CheckCampaignShownPower<BattleCampaignTable>(cells, c.campaignOk);
    CheckCampaignShownPower<BattleHardCampaignTable>(cells, c.campaignOk);
  }
}

TEST(BattleStageTablesTest, MissingEquipmentColumnFailsAtTheFirstDataRow) {
  std::map<std::string, std::string> cells = FullBattleRow();
  std::string header;
  std::string data;
  for (const std::string& name : BattleDungeonTable::ColumnNames()) {
    // Dropping the name and the cell together keeps the other columns aligned, so the missing
    // column is the only thing wrong with the file.
    if (name == "Enemy3_Equip2") continue;
    header += (header.empty() ? "" : ",") + name;
    data += (data.empty() ? "" : ",") + cells[name];
  }
  ScopedFakeSource source;
  // The second line stands where the column types go. Data rows are counted after it, which is why
  // the expected error speaks of row 1.
  source->AddToBank("BattleDungeon.csv", header + "\ntypes\n" + data + "\n");
  auto table = BattleDungeonTable::Create();
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().message, Trace("BattleDungeon.csv", 1, "Enemy3_Equip2"));
}

TEST(BattleStageTablesTest, EnemySlots) {
  // Slots are numbered from 1 while the lists start at 0, so slot 2 reads the second entry of each
  // list. Enemy1_EquipN, Enemy3_EquipN and Enemy4_EquipN stay empty on purpose.
  TableData_Battlecampaign row;
  row.BossPOS = 2;
  row.BossSizeUp = 1.5f;
  row.BossAddHP = 900;
  row.BossAddDMG = 90;
  row.MonsterAddHP = 100;
  row.MonsterAddDMG = 10;
  row.EnemyN_ID = {101, 102, 103, 104, 105};
  row.EnemyN_Grade = {1, 2, 3, 4, 5};
  row.EnemyN_Tier = {0, 1, 0, 1, 0};
  row.EnemyN_LV = {21, 22, 23, 24, 25};
  row.EnemyN_MP = {31, 32, 33, 34, 35};
  row.EnemyN_INITBuff = {41, 42, 43, 44, 45};
  row.Enemy2_EquipN = {2001, 2002, 2003, 2004};
  row.Enemy5_EquipN = {5001, 5002};  // short run: the missing pieces read 0
  row.ViewEnemyN_LV = {51, 52, 53, 54, 55};

  auto boss = GetStageBattleEnemy(row, 2);
  ASSERT_TRUE(boss);
  EXPECT_EQ(boss->ID, 102);
  EXPECT_EQ(boss->Grade, 2);
  EXPECT_EQ(boss->Tier, 1);
  EXPECT_EQ(boss->LV, 22);
  EXPECT_EQ(boss->MP, 32);
  EXPECT_EQ(boss->INITBuff, 42);
  EXPECT_EQ(boss->Equip, (std::array<int32_t, 4>{2001, 2002, 2003, 2004}));
  EXPECT_EQ(boss->ViewLV, 52);
  // Slot 2 equals BossPOS, so it takes the boss size and the boss bonuses, 900 and 90, in place of
  // the monster ones.
  EXPECT_TRUE(boss->IsBoss);
  EXPECT_EQ(boss->SizeUp, 1.5f);
  EXPECT_EQ(boss->AddHP, 900);
  EXPECT_EQ(boss->AddDMG, 90);

  auto last = GetStageBattleEnemy(row, 5);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->ID, 105);
  EXPECT_EQ(last->Equip, (std::array<int32_t, 4>{5001, 5002, 0, 0}));
  EXPECT_FALSE(last->IsBoss);
  // A slot that is not the boss keeps size 1.0 whatever BossSizeUp says, and takes the monster
  // bonuses.
  EXPECT_EQ(last->SizeUp, 1.0f);
  EXPECT_EQ(last->AddHP, 100);
  EXPECT_EQ(last->AddDMG, 10);
  // A slot whose equipment list is wholly empty reads four zeros.
  EXPECT_EQ(GetStageBattleEnemy(row, 1)->Equip, (std::array<int32_t, 4>{}));

  // Numbers just outside 1 to 5 give no enemy at all, unlike a valid slot with empty lists, which
  // gives an enemy with ID 0.
  EXPECT_FALSE(GetStageBattleEnemy(row, 0));
  EXPECT_FALSE(GetStageBattleEnemy(row, 6));

  // Rows of the tables without shown levels, or made outside a loader, read empty slots.
  const TableData_Battleidle idle;
  auto empty = GetStageBattleEnemy(idle, 3);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->ID, 0);
  // ViewLV is optional: a missing shown level stays unset instead of reading 0 like the ID.
  EXPECT_FALSE(empty->ViewLV);
}

TEST(BattleStageTablesTest, BossSlot) {
  struct Case {
    int32_t bossPos;
    int32_t slot;
    bool boss;
  };
  // Equal numbers are not enough: the slot must also lie in 1 to 5, so a BossPOS of 0, 6 or -1
  // marks no boss even when the slot has the same number.
  const Case cases[] = {
      {1, 1, true},  {5, 5, true},    {3, 2, false}, {0, 0, false},
      {6, 6, false}, {-1, -1, false}, {0, 1, false},
  };
  for (const Case& c : cases) {
    TableData_Battletower row;
    row.BossPOS = c.bossPos;
    EXPECT_EQ(IsBossSlot(row, c.slot), c.boss) << c.bossPos << " " << c.slot;
    // Out-of-range slots return nothing, so IsBoss is compared only where an enemy exists; it must
    // agree with IsBossSlot.
    const std::optional<StageBattleEnemy> enemy = GetStageBattleEnemy(row, c.slot);
    if (enemy) {
      EXPECT_EQ(enemy->IsBoss, c.boss);
    }
  }
}

}  // namespace
