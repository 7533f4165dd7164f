#pragma once
// Shared checks for the balance table declarations: loading a table from cells, the column list
// as one comparable text, and the generic checks every table must pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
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

// One table's generic checks: its columns against the file format it must read, an empty file
// giving no rows, and a header lacking any one declared column failing the load naming it.
struct TableChecks {
  std::string expected;  // the file format's columns, as ColumnSignature writes them
  std::string declared;  // ColumnSignature of the declaration
  void (*check)();
};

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

template <class Table>
TableChecks Checks(std::string expected) {
  return {std::move(expected), ColumnSignature<Table>(), &CheckEmptyAndMissingColumns<Table>};
}

inline void RunTableChecks(const std::vector<TableChecks>& tables) {
  for (const TableChecks& table : tables) {
    EXPECT_EQ(table.declared, table.expected);
    table.check();
  }
}

}  // namespace tables_test
