#pragma once
// One data row of a table given by column name, for tables too wide to write cell by cell: the
// named cells go to their columns, every other cell is the neutral text of its type (empty for
// Int and Text, which read 0 and empty; "0" for Long and Float and "false" for Bool, whose empty
// cells would fail the table).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tables/TableLoader.h"

namespace tables_test {

using NamedCells = std::map<std::string, std::string>;

template <class Table>
std::vector<std::string> CellsByName(const NamedCells& named) {
  std::vector<std::string> row;
  size_t used = 0;
  for (const TableData::TableColumn& column : Table::Columns()) {
    if (auto it = named.find(column.name); it != named.end()) {
      row.push_back(it->second);
      ++used;
      continue;
    }
    switch (column.type) {
      case TableData::CellType::Long:
      case TableData::CellType::Float:
        row.push_back("0");
        break;
      case TableData::CellType::Bool:
        row.push_back("false");
        break;
      default:
        row.push_back("");
        break;
    }
  }
  EXPECT_EQ(used, named.size()) << "a named cell is no column of " << Table::TableName;
  return row;
}

}  // namespace tables_test
