#pragma once
// Checks shared by the event and housing table tests: a table's columns written out as
// "Type Name" pairs, to hold against the file format, and a load of every table of a list from a
// generated fixture, reading each field back by its column name.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/TableLoader.h"

namespace rows_test {

// "Int index, Text Name, ...": the columns a loader reads, in order, with their types.
template <class Table>
std::string Signature() {
  std::string out;
  for (const TableData::TableColumn& column : Table::Columns()) {
    if (!out.empty()) out += ", ";
    out += engine::enum_name(column.type) + " " + column.name;
  }
  return out;
}

// The cell of column i in the filled fixture row; the texts carry a comma and a quote so that
// quoting is exercised too.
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
      return "t" + std::to_string(i) + ", \"q\"";
  }
  return "";
}

// The cell of column i in the second fixture row: empty where the type allows it.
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

// Loads the table from a two-row fixture (every cell filled; then empty Int and Text cells) and
// reads every field of both rows back by its column name.
template <class Table>
void ExpectLoadsFromFixture() {
  SCOPED_TRACE(std::string(Table::TableName));
  const std::vector<TableData::TableColumn>& columns = Table::Columns();
  std::vector<std::string> filled;
  std::vector<std::string> sparse;
  for (size_t i = 0; i < columns.size(); ++i) {
    filled.push_back(FilledCell(columns[i].type, i));
    sparse.push_back(SparseCell(columns[i].type));
  }
  tables_test::ScopedFakeSource source;
  source->AddToBank(Table::FileName(), Table::FixtureCells({filled, sparse}));
  auto table = Table::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& list = (*table)->List;
  ASSERT_EQ(list.size(), 2u);
  for (size_t i = 0; i < columns.size(); ++i) {
    const std::string& name = columns[i].name;
    SCOPED_TRACE(name);
    const auto& a = *list[0];
    const auto& b = *list[1];
    switch (columns[i].type) {
      case TableData::CellType::Int:
        EXPECT_EQ(Utils::GetReflection<int32_t>(a, name), 100 + static_cast<int32_t>(i));
        EXPECT_EQ(Utils::GetReflection<int32_t>(b, name), 0);  // an empty int cell
        break;
      case TableData::CellType::Long:
        EXPECT_EQ(Utils::GetReflection<int64_t>(a, name),
                  5'000'000'000LL + static_cast<int64_t>(i));
        EXPECT_EQ(Utils::GetReflection<int64_t>(b, name), -1);
        break;
      case TableData::CellType::Float:
        EXPECT_EQ(Utils::GetReflection<float>(a, name), static_cast<float>(i) + 0.5f);
        EXPECT_EQ(Utils::GetReflection<float>(b, name), 0.0f);
        break;
      case TableData::CellType::Bool:
        EXPECT_EQ(Utils::GetReflection<bool>(a, name), i % 2 == 0);
        EXPECT_EQ(Utils::GetReflection<bool>(b, name), false);
        break;
      case TableData::CellType::Text:
        EXPECT_EQ(Utils::GetReflection<std::string>(a, name), "t" + std::to_string(i) + ", \"q\"");
        EXPECT_EQ(Utils::GetReflection<std::string>(b, name), "");
        break;
    }
  }
  EXPECT_FALSE(source->bank.count(Table::FileName()));  // the bank entry was consumed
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
  tables_test::ScopedFakeSource source;
  source->builtin = true;
  source->balance[std::string(Table::TableName)] = header + "\n" + types + "\n";
  auto table = Table::Create();
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().code, TableData::CSVTableReader::kColumnMissing);
  EXPECT_EQ(table.error().message, tables_test::Trace(Table::FileName(), 1, column));
}

}  // namespace rows_test

// Loads every table of a ZK_TABLES_<Group> list.
#define ZK_ROWS_TEST_LOAD_(Name) ::rows_test::ExpectLoadsFromFixture<::TableData::Name##Table>();
#define ZK_ROWS_TEST_LOAD_ALL(LIST) LIST(ZK_ROWS_TEST_LOAD_)
