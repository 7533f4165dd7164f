#pragma once
// Shared checks for the balance table declarations: loading a table from cells, the column list
// as one comparable text, a header that spells a column another way, and the checks every table
// must pass (the generic load rules and a round trip through a fixture file that reads every
// cell into the field of its column), which each content group's test runs over its tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "tables/CSVTableReader.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/TableLoader.h"

namespace tables_test {

using Cells = std::vector<std::vector<std::string>>;

// Reads the table from a file holding the given rows of cells, in the table's column order.
template <class Table>
engine::Result<Shared<Table>> LoadCells(const Cells& rows) {
  ScopedFakeSource source;
  source->AddToBank(Table::FileName(), Table::FixtureCells(rows));
  return Table::Create();
}

// The columns as "Name:Type" joined by ",", for comparison with the file format.
template <class Table>
std::string ColumnSignature() {
  std::string out;
  for (const TableData::TableColumn& column : Table::Columns()) {
    if (!out.empty()) out += ",";
    out += column.name + ":" + engine::enum_name(column.type);
  }
  return out;
}

// A table's generic load rules: an empty file gives no rows, and a header lacking any one
// declared column fails the load naming it.
template <class Table>
void CheckEmptyAndMissingColumns() {
  SCOPED_TRACE(std::string(Table::TableName));
  {
    auto empty = LoadCells<Table>({});
    ASSERT_TRUE(empty.ok()) << empty.error().message;
    EXPECT_TRUE((*empty)->List.empty());
  }
  const std::vector<std::string>& names = Table::ColumnNames();
  for (size_t missing = 0; missing < names.size(); ++missing) {
    std::string header;
    for (size_t i = 0; i < names.size(); ++i) {
      if (i == missing) continue;
      if (!header.empty()) header += ",";
      header += names[i];
    }
    ScopedFakeSource source;
    source->AddToBank(Table::FileName(), header + "\ntypes\n");
    auto table = Table::Create();
    ASSERT_FALSE(table.ok()) << names[missing];
    EXPECT_EQ(table.error().code, TableData::CSVTableReader::kColumnMissing);
    EXPECT_EQ(table.error().message, Trace(Table::FileName(), 1, names[missing]));
  }
}

// A header that writes `written` in place of the column `column` (the name spelt another way)
// fails the table at row 1, naming the column.
template <class Table>
void ExpectMisspeltColumnFails(const std::string& column, const std::string& written) {
  SCOPED_TRACE(column);
  std::string header;
  std::string types;
  for (const std::string& name : Table::ColumnNames()) {
    header += (header.empty() ? "" : ",") + (name == column ? written : name);
    types += (types.empty() ? "" : ",") + std::string("x");
  }
  ScopedFakeSource source;
  source->builtin = true;
  source->balance[std::string(Table::TableName)] = header + "\n" + types + "\n";
  auto table = Table::Create();
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().code, TableData::CSVTableReader::kColumnMissing);
  EXPECT_EQ(table.error().message, Trace(Table::FileName(), 1, column));
}

// ---- The round trip ----
// Two rows: in the first every cell is filled with a value of its own (texts with blanks
// around, a comma and a quote, so that nothing is trimmed and quoting is exercised); in the
// second every cell is as empty as its type allows.

inline std::string FilledCell(TableData::CellType type, size_t i) {
  switch (type) {
    case TableData::CellType::Int:
      return std::to_string(100 + static_cast<int32_t>(i));
    case TableData::CellType::Long:
      return std::to_string(5'000'000'000LL + static_cast<int64_t>(i));
    case TableData::CellType::Float:
      return std::to_string(i) + ".5";
    case TableData::CellType::Bool:
      return i % 2 == 0 ? "true" : "FALSE";
    case TableData::CellType::Text:
      return " t" + std::to_string(i) + ", \"q\" ";
  }
  return "";
}

// Empty Int and Text cells read 0 and ""; Long, Float and Bool cells cannot be empty.
inline std::string SparseCell(TableData::CellType type) {
  switch (type) {
    case TableData::CellType::Long:
      return "-1";
    case TableData::CellType::Float:
      return "0";
    case TableData::CellType::Bool:
      return "false";
    default:
      return "";
  }
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// Field `value` holds the cell of column i of the filled or the sparse row.
template <class V>
void ExpectCell(const V& value, const TableData::TableColumn& column, size_t i, bool filled) {
  SCOPED_TRACE(column.name);
  const auto n = static_cast<int64_t>(i);
  switch (column.type) {
    case TableData::CellType::Int:
      // An Int column may be read into a 64-bit field.
      if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
        EXPECT_EQ(value, filled ? 100 + n : 0);
        return;
      }
      break;
    case TableData::CellType::Long:
      if constexpr (std::is_same_v<V, int64_t>) {
        EXPECT_EQ(value, filled ? 5'000'000'000LL + n : -1);
        return;
      }
      break;
    case TableData::CellType::Float:
      if constexpr (std::is_same_v<V, float>) {
        EXPECT_EQ(value, filled ? static_cast<float>(i) + 0.5f : 0.0f);
        return;
      }
      break;
    case TableData::CellType::Bool:
      if constexpr (std::is_same_v<V, bool>) {
        EXPECT_EQ(value, filled && i % 2 == 0);
        return;
      }
      break;
    case TableData::CellType::Text:
      if constexpr (std::is_same_v<V, std::string>) {
        EXPECT_EQ(value, filled ? FilledCell(TableData::CellType::Text, i) : "");
        return;
      }
      break;
  }
  ADD_FAILURE() << "a " << engine::enum_name(column.type)
                << " column is read into a field of another type";
}

// Walks the row's fields in order beside the columns: a field of a column's name holds that
// cell; a list field holds the cells of as many columns as it has elements, in order; a field
// no column names (a shared row layout's field that this file does not carry) stays empty.
// Every column must be read into some field.
template <class Row>
void ExpectRow(const Row& row, const std::vector<TableData::TableColumn>& columns, bool filled) {
  size_t next = 0;
  engine::json::for_each_field(row, [&](std::string_view field, const auto& value) {
    using V = std::decay_t<decltype(value)>;
    if constexpr (IsList<V>::value) {
      for (const auto& element : value) {
        if (next == columns.size()) {
          ADD_FAILURE() << field << " holds more elements than there are columns";
          return;
        }
        ExpectCell(static_cast<typename V::value_type>(element), columns[next], next, filled);
        ++next;
      }
    } else if (next < columns.size() && columns[next].name == field) {
      ExpectCell(value, columns[next], next, filled);
      ++next;
    } else {
      EXPECT_EQ(value, V{}) << field << " is read from no column and stays empty";
    }
  });
  EXPECT_EQ(next, columns.size()) << "columns from "
                                  << (next < columns.size() ? columns[next].name : "")
                                  << " on are read into no field";
}

// Reads the table from the two-row fixture and checks every field of both rows; then writes
// the rows back with the fixture writer and checks the table read from that file alike.
template <class Table>
void RoundTrip() {
  SCOPED_TRACE(std::string(Table::TableName));
  const std::vector<TableData::TableColumn>& columns = Table::Columns();
  std::vector<std::string> filled;
  std::vector<std::string> sparse;
  for (size_t i = 0; i < columns.size(); ++i) {
    filled.push_back(FilledCell(columns[i].type, i));
    sparse.push_back(SparseCell(columns[i].type));
  }
  ScopedFakeSource source;
  source->AddToBank(Table::FileName(), Table::FixtureCells({filled, sparse}));
  auto table = Table::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  ASSERT_EQ((*table)->List.size(), 2u);
  ExpectRow(*(*table)->List[0], columns, true);
  ExpectRow(*(*table)->List[1], columns, false);
  EXPECT_FALSE(source->bank.count(Table::FileName()));  // the bank entry was consumed

  const std::vector<typename Table::Row> rows = {*(*table)->List[0], *(*table)->List[1]};
  source->AddToBank(Table::FileName(), Table::FixtureRows(rows));
  auto again = Table::Create();
  ASSERT_TRUE(again.ok()) << again.error().message;
  ASSERT_EQ((*again)->List.size(), 2u);
  ExpectRow(*(*again)->List[0], columns, true);
  ExpectRow(*(*again)->List[1], columns, false);
}

// The checks every table must pass.
template <class Table>
void CheckTable() {
  CheckEmptyAndMissingColumns<Table>();
  RoundTrip<Table>();
}

// The names of the tables whose content-group test runs CheckTable, so that one test can find a
// table of the list that none checks.
inline std::vector<std::string>& CheckedTables() {
  static std::vector<std::string> names;
  return names;
}
inline bool AddCheckedTables(std::initializer_list<const char*> names) {
  for (const char* name : names) CheckedTables().emplace_back(name);
  return true;
}

}  // namespace tables_test

// Defines the test Suite.EveryTableReadsEveryCellIntoItsField, which runs CheckTable over the
// tables of LIST (a content group's ZK_TABLES_<Group> list), and records them as checked.
#define ZK_ROWS_TEST_CHECK_(Name) ::tables_test::CheckTable<::TableData::Name##Table>();
#define ZK_ROWS_TEST_NAME_(Name) #Name,
#define ZK_ROWS_TEST_EVERY_TABLE(Suite, LIST)                                               \
  TEST(Suite, EveryTableReadsEveryCellIntoItsField) { LIST(ZK_ROWS_TEST_CHECK_) }           \
  [[maybe_unused]] const bool Suite##Checked_ =                                             \
      ::tables_test::AddCheckedTables({LIST(ZK_ROWS_TEST_NAME_)});
