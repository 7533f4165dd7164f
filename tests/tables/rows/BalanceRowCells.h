#pragma once
// Cells of one table row for fixtures: every column of the table in its order, with the given
// cells for the named columns and a neutral cell for the rest (0 for numbers, false for bools,
// empty for texts).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TableLoader.h"

namespace tables_test {

using NamedCells = std::initializer_list<std::pair<std::string_view, std::string>>;

template <class Table>
std::vector<std::string> RowCells(NamedCells named) {
  for (const auto& [name, value] : named) {
    bool found = false;
    for (const TableData::TableColumn& column : Table::Columns()) found |= column.name == name;
    if (!found) ADD_FAILURE() << Table::TableName << " has no column " << name;
  }
  std::vector<std::string> cells;
  for (const TableData::TableColumn& column : Table::Columns()) {
    std::string cell = column.type == TableData::CellType::Text   ? ""
                       : column.type == TableData::CellType::Bool ? "false"
                                                                  : "0";
    for (const auto& [name, value] : named) {
      if (name == column.name) cell = value;
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace tables_test
