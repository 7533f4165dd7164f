#pragma once
// The definitions of the loaders declared with ZK_TABLE (tables/TableLoader.h), for the one
// source of each content group that defines its loaders:
//
//   #include "tables/rows/AbilityTables.h"
//   #include "tables/TableLoaderImpl.h"
//   namespace TableData {
//   ZK_TABLES_Ability(ZK_TABLE_DEFINE)
//   }
//
// ZK_TABLE_DEFINE(Name) defines the loader <Name>Table from the column list ZK_TABLE_<Name>:
// Create(), New(), Columns(), CellsOf(), the members every loader shares and the group's
// Load<Name>(). Only these sources compile the reading code, each for its own group of tables.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "tables/CSVTableReader.h"
#include "tables/TableLoader.h"

namespace TableData::detail {

// The parts of the loaders that do not depend on the table: each column costs a loader one call.

// One entry of a column list: a column, or a run of numbered columns (`name` is then the
// pattern) from `first` to `last`.
struct ColumnSpec {
  const char* name;
  CellType type;
  bool numbered;
  int32_t first;
  int32_t last;
};
std::vector<TableColumn> MakeColumns(std::initializer_list<ColumnSpec> specs);

// Reads the cell of `column` of the current row into `out`. A failure is kept in `error` and
// answers false.
bool ReadCell(const CSVTableReader::ParseInt& parse, std::string_view column, int32_t& out,
              engine::Error& error);
bool ReadCell(const CSVTableReader::ParseInt& parse, std::string_view column, int64_t& out,
              engine::Error& error);
bool ReadCell(const CSVTableReader::ParseLong& parse, std::string_view column, int64_t& out,
              engine::Error& error);
bool ReadCell(const CSVTableReader::ParseFloat& parse, std::string_view column, float& out,
              engine::Error& error);
bool ReadCell(const CSVTableReader::ParseBool& parse, std::string_view column, bool& out,
              engine::Error& error);
bool ReadCell(const CSVTableReader::ParseString& parse, std::string_view column,
              std::string& out, engine::Error& error);
// Reads a run of numbered columns into `out`, one element per column, in order.
bool ReadCells(const CSVTableReader::ParseInt& parse, const std::vector<std::string>& columns,
               std::vector<int32_t>& out, engine::Error& error);
bool ReadCells(const CSVTableReader::ParseFloat& parse, const std::vector<std::string>& columns,
               std::vector<float>& out, engine::Error& error);
bool ReadCells(const CSVTableReader::ParseString& parse, const std::vector<std::string>& columns,
               std::vector<std::string>& out, engine::Error& error);

// Appends a field as the cell text that reads back as the same value.
void AddCell(std::vector<std::string>& out, int32_t v);
void AddCell(std::vector<std::string>& out, int64_t v);
void AddCell(std::vector<std::string>& out, float v);
void AddCell(std::vector<std::string>& out, bool v);
void AddCell(std::vector<std::string>& out, const std::string& v);
// Appends the cells of an array field over its run of columns first to last; missing elements
// are empty cells.
void AddCells(std::vector<std::string>& out, const std::vector<int32_t>& values, int32_t first,
              int32_t last);
void AddCells(std::vector<std::string>& out, const std::vector<float>& values, int32_t first,
              int32_t last);
void AddCells(std::vector<std::string>& out, const std::vector<std::string>& values,
              int32_t first, int32_t last);

// Reads a table's file through the table reader, one call of `readRow` per data line with the
// reader's cell parsers. The first failure ends the read and is handed back.
engine::Result<void> ReadRows(const std::string& file, const std::vector<std::string>& columns,
                              const CSVTableReader::RowCallback& readRow);

}  // namespace TableData::detail

namespace TableData {

template <class Self, class RowT>
const std::vector<std::string>& TableLoader<Self, RowT>::ColumnNames() {
  static const std::vector<std::string> names = detail::ColumnNames(Self::Columns());
  return names;
}

template <class Self, class RowT>
std::string TableLoader<Self, RowT>::FixtureCells(
    const std::vector<std::vector<std::string>>& rows) {
  return detail::WriteFixture(Self::Columns(), rows);
}

template <class Self, class RowT>
std::string TableLoader<Self, RowT>::FixtureRows(const std::vector<Row>& rows) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const Row& row : rows) cells.push_back(Self::CellsOf(row));
  return detail::WriteFixture(Self::Columns(), cells);
}

template <class Self, class RowT>
std::string TableLoader<Self, RowT>::FixtureList() const {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(List.size());
  for (const Shared<const Row>& row : List) cells.push_back(Self::CellsOf(*row));
  return detail::WriteFixture(Self::Columns(), cells);
}

}  // namespace TableData

// ---- Generators (internal) -----------------------------------------------------------------

#define ZK_TABLE_PARSE_Int pi
#define ZK_TABLE_PARSE_Long pl
#define ZK_TABLE_PARSE_Float pf
#define ZK_TABLE_PARSE_Bool pb
#define ZK_TABLE_PARSE_Text ps

#define ZK_TABLE_SPEC_C_(Type, name) {#name, ::TableData::CellType::Type, false, 0, 0},
#define ZK_TABLE_SPEC_A_(Type, name, pattern, first, last) \
  {pattern, ::TableData::CellType::Type, true, first, last},

#define ZK_TABLE_READ_C_(Type, name)                                                  \
  if (!::TableData::detail::ReadCell(ZK_TABLE_PARSE_##Type, #name, row->name, error_)) { \
    return error_;                                                                    \
  }
#define ZK_TABLE_READ_A_(Type, name, pattern, first, last)                               \
  {                                                                                      \
    static const std::vector<std::string> cols_ =                                        \
        ::TableData::NumberedColumns(pattern, first, last);                              \
    if (!::TableData::detail::ReadCells(ZK_TABLE_PARSE_##Type, cols_, row->name, error_)) { \
      return error_;                                                                     \
    }                                                                                    \
  }

#define ZK_TABLE_CELL_C_(Type, name) ::TableData::detail::AddCell(c_, row.name);
#define ZK_TABLE_CELL_A_(Type, name, pattern, first, last) \
  ::TableData::detail::AddCells(c_, row.name, first, last);

#define ZK_TABLE_DEFINE_(Name, LIST)                                                           \
  static_assert(Name##Table::ColumnList == #LIST,                                              \
                "the table " #Name " is not declared with its column list " #LIST);            \
  template class ::TableData::TableLoader<Name##Table, Name##Table::Row>;                      \
  const std::vector<::TableData::TableColumn>& Name##Table::Columns() {                        \
    static const std::vector<::TableData::TableColumn> columns =                               \
        ::TableData::detail::MakeColumns({LIST(ZK_TABLE_SPEC_C_, ZK_TABLE_SPEC_A_)});          \
    return columns;                                                                            \
  }                                                                                            \
  ::Shared<Name##Table> Name##Table::New() { return std::make_shared<Name##Table>(); }         \
  ::engine::Result<::Shared<Name##Table>> Name##Table::Create() {                              \
    ::Shared<Name##Table> table = New();                                                       \
    ::engine::Result<void> read = ::TableData::detail::ReadRows(                               \
        FileName(), ColumnNames(),                                                             \
        [&table]([[maybe_unused]] const ::TableData::CSVTableReader::ParseString& ps,          \
                 [[maybe_unused]] const ::TableData::CSVTableReader::ParseInt& pi,             \
                 [[maybe_unused]] const ::TableData::CSVTableReader::ParseBool& pb,            \
                 [[maybe_unused]] const ::TableData::CSVTableReader::ParseLong& pl,            \
                 [[maybe_unused]] const ::TableData::CSVTableReader::ParseFloat& pf)           \
            -> ::engine::Result<void> {                                                        \
          auto row = std::make_shared<Row>();                                                  \
          ::engine::Error error_;                                                              \
          LIST(ZK_TABLE_READ_C_, ZK_TABLE_READ_A_)                                             \
          table->List.push_back(std::move(row));                                               \
          return ::engine::ok();                                                               \
        });                                                                                    \
    if (!read) return read.error();                                                            \
    return table;                                                                              \
  }                                                                                            \
  ::engine::Result<void> Load##Name(::Shared<Name##Table>& table) {                            \
    ::engine::Result<::Shared<Name##Table>> created = Name##Table::Create();                   \
    if (!created) return created.error();                                                      \
    table = std::move(created).value();                                                        \
    return ::engine::ok();                                                                     \
  }                                                                                            \
  std::vector<std::string> Name##Table::CellsOf([[maybe_unused]] const Row& row) {             \
    std::vector<std::string> c_;                                                               \
    LIST(ZK_TABLE_CELL_C_, ZK_TABLE_CELL_A_)                                                   \
    return c_;                                                                                 \
  }

// Defines the loader <Name>Table declared with ZK_TABLE or ZK_TABLE_DERIVED, inside namespace
// TableData, in one source file.
#define ZK_TABLE_DEFINE(Name) ZK_TABLE_DEFINE_(Name, ZK_TABLE_##Name)
