#pragma once
// Shared checks for the balance table declarations: loading a table from cells, the column list
// as one comparable text, a header that spells a column another way, and the checks every table
// must pass (the generic load rules and a round trip through a fixture file that reads every
// cell into the field of its column), which each content group's test runs over its tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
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

// ---- The checks every table must pass ----
// They run on a table seen without its types (TableUnderTest), so that they are compiled once
// for all tables; per table only the loading and the walk over a row's fields are compiled.

// One field of a loaded row: its name in the row's field table, its type and its value.
struct RowField {
  enum class Kind { Int32, Int64, Float, Bool, Text, Int32List, FloatList, TextList };
  std::string_view name;
  Kind kind;
  const void* value;
};

template <class T>
inline constexpr bool kNoKind = false;
template <class V>
constexpr RowField::Kind KindOf() {
  using K = RowField::Kind;
  if constexpr (std::is_same_v<V, int32_t>)
    return K::Int32;
  else if constexpr (std::is_same_v<V, int64_t>)
    return K::Int64;
  else if constexpr (std::is_same_v<V, float>)
    return K::Float;
  else if constexpr (std::is_same_v<V, bool>)
    return K::Bool;
  else if constexpr (std::is_same_v<V, TableData::TableText>)
    return K::Text;
  else if constexpr (std::is_same_v<V, std::vector<int32_t>>)
    return K::Int32List;
  else if constexpr (std::is_same_v<V, std::vector<float>>)
    return K::FloatList;
  else if constexpr (std::is_same_v<V, std::vector<TableData::TableText>>)
    return K::TextList;
  else
    static_assert(kNoKind<V>, "a row field of a type the table checks do not know");
}

// A table read from the current source: the failure, or the fields of every row in file order.
struct LoadedTable {
  bool ok = false;
  engine::Error error;
  std::vector<std::vector<RowField>> rows;
  // The loader, which holds the rows the fields point into.
  std::shared_ptr<const void> table;
  // The loader's rows written back with its fixture writer.
  std::string (*write_rows)(const void* table) = nullptr;
};

// A table without its types.
struct TableUnderTest {
  std::string name;
  std::string file;
  const std::vector<TableData::TableColumn>& columns;
  const std::vector<std::string>& column_names;
  std::string (*fixture_cells)(const Cells& rows);
  LoadedTable (*load)();
};

template <class Table>
LoadedTable LoadTable() {
  LoadedTable out;
  auto created = Table::Create();
  if (!created.ok()) {
    out.error = created.error();
    return out;
  }
  out.ok = true;
  const Shared<Table>& table = *created;
  for (const Shared<const typename Table::Row>& row : table->List) {
    std::vector<RowField>& fields = out.rows.emplace_back();
    engine::json::for_each_field(*row, [&](std::string_view name, const auto& value) {
      fields.push_back({name, KindOf<std::decay_t<decltype(value)>>(), &value});
    });
  }
  out.table = table;
  out.write_rows = [](const void* loaded) {
    std::vector<typename Table::Row> rows;
    for (const auto& row : static_cast<const Table*>(loaded)->List) rows.push_back(*row);
    return Table::FixtureRows(rows);
  };
  return out;
}

template <class Table>
TableUnderTest DescribeTable() {
  return {std::string(Table::TableName), Table::FileName(),    Table::Columns(),
          Table::ColumnNames(),          &Table::FixtureCells, &LoadTable<Table>};
}

// A table's generic load rules: an empty file gives no rows, and a header lacking any one
// declared column fails the load naming it.
void CheckEmptyAndMissingColumns(const TableUnderTest& table);

// Reads the table from a two-row fixture and checks every field of both rows; then writes
// the rows back with the fixture writer and checks the table read from that file alike.
// In the first row every cell is filled with a value of its own (texts with blanks around, a
// comma and a quote, so that nothing is trimmed and quoting is exercised); in the second every
// cell is as empty as its type allows. A field of a column's name holds that cell; a list field
// holds the cells of as many columns as it has elements, in order; a field no column names (a
// shared row layout's field that this file does not carry) stays empty. Every column must be
// read into some field.
void RoundTrip(const TableUnderTest& table);

// The checks every table must pass.
void CheckTable(const TableUnderTest& table);
template <class Table>
void CheckTable() {
  CheckTable(DescribeTable<Table>());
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
#define ZK_ROWS_TEST_EVERY_TABLE(Suite, LIST)                                     \
  TEST(Suite, EveryTableReadsEveryCellIntoItsField) { LIST(ZK_ROWS_TEST_CHECK_) } \
  [[maybe_unused]] const bool Suite##Checked_ =                                   \
      ::tables_test::AddCheckedTables({LIST(ZK_ROWS_TEST_NAME_)});
