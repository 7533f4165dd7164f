#pragma once
// The loader family of the balance tables. Each table is declared once, as data: an X-macro lists
// the columns its loader reads, in reading order, each with its spelling in the file and its type.
//
//   #define ZK_TABLE_EnhanceEquip(C, A) C(Int, Index) A(Int, GradeExpN, "GradeExp{}", 1, 5)
//   namespace TableData {
//   ZK_TABLE(EnhanceEquip, Enhanceequip, ZK_TABLE_EnhanceEquip)
//   }
//
// C(Type, Column) is one column read into the field of the same name. A(Type, Field, "Pattern{}",
// first, last) is a run of numbered columns read into one array field, element 0 from the column
// numbered `first`. Types: Int (32-bit; an empty cell reads 0), Long (64-bit), Float (32-bit),
// Bool and Text; arrays are of Int or Text. An empty Long, Float or Bool cell fails the table.
//
// ZK_TABLE(Name, Lower, LIST) gives, inside namespace TableData:
//   - the row record TableData_<Lower> (Lower is the table's name with every letter after the
//     first in lower case, checked at compile time), one public field per column, all 0, false
//     and empty in a row made outside a loader, with the field table engine_fields() through
//     which Utils::GetReflection reads a field by its column name;
//   - the loader <Name>Table: List (the rows in file order, shared and never changed), Create()
//     (reads "<Name>.csv"; every declared column must be in the header), Columns() and the
//     fixture writers FixtureCells / FixtureRows for tests.
// ZK_TABLE_ROW(Lower, LIST) declares a row record alone, the common base of several tables.
// ZK_TABLE_DERIVED(Name, Lower, BaseLower, LIST) declares a table whose row record derives from
// such a base with no fields of its own; LIST names the base fields its loader reads (a column
// may be read with a narrower type than its field, an Int into a 64-bit field).
// ZK_TABLE_GROUP(Group, LIST) declares a table group: one field per loader of LIST (entries
// X(Name)), created in list order by Group::Create(), which stops at the first failing table;
// ZK_TABLE_GROUP_CREATE(Group, LIST) defines Create in one source file.

#include <charconv>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "tables/CSVTableReader.h"

namespace TableData {

#define ZK_ENUM_CellType(X) X(Int, 0) X(Long, 1) X(Float, 2) X(Bool, 3) X(Text, 4)
ENGINE_ENUM(CellType, int32_t, ZK_ENUM_CellType)

// One column of a table's file as its loader reads it.
struct TableColumn {
  std::string name;
  CellType type = CellType::Int;
};

// The names of a run of numbered columns: the pattern with "{}" replaced by first, ..., last.
std::vector<std::string> NumberedColumns(std::string_view pattern, int32_t first, int32_t last);

// True when row is the row-record name of table: the same first letter, every later letter in
// lower case ("AbilityPercent" -> "Abilitypercent").
constexpr bool IsRowName(std::string_view table, std::string_view row) {
  if (table.size() != row.size() || table.empty() || table[0] != row[0]) return false;
  for (size_t i = 1; i < table.size(); ++i) {
    const char c = table[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (row[i] != lower) return false;
  }
  return true;
}

namespace detail {

std::vector<std::string> ColumnNames(const std::vector<TableColumn>& columns);

// A table file: the header of the column names, a second line of the column types, then one
// line per row; cells that need it are quoted. A row shorter than the header is written short.
std::string WriteFixture(const std::vector<TableColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows);

// A field as the cell text that reads back as the same value.
std::string FormatCell(int32_t v);
std::string FormatCell(int64_t v);
std::string FormatCell(float v);
std::string FormatCell(bool v);
std::string FormatCell(const std::string& v);

// The cells of an array field over its run of `count` columns; missing elements are empty cells.
template <class T>
void AppendCells(std::vector<std::string>& out, const std::vector<T>& values, size_t count) {
  for (size_t i = 0; i < count; ++i) out.push_back(i < values.size() ? FormatCell(values[i]) : "");
}

}  // namespace detail

// What every loader shares. Self gives TableName, Columns(), ReadRow() and CellsOf().
template <class Self, class RowT>
class TableLoader {
 public:
  using Row = RowT;

  // The rows in file order.
  std::vector<Shared<const Row>> List;

  // "<Name>.csv".
  static std::string FileName() { return std::string(Self::TableName) + ".csv"; }

  static const std::vector<std::string>& ColumnNames() {
    static const std::vector<std::string> names = detail::ColumnNames(Self::Columns());
    return names;
  }

  // Reads the table's file through the table reader, one row per data line. The first failure
  // ends the read and is handed back (the reader keeps the trace text).
  static engine::Result<Shared<Self>> Create() {
    auto table = std::make_shared<Self>();
    engine::Result<void> read = CSVTableReader::Read(
        FileName(),
        [&table](const CSVTableReader::ParseString& ps, const CSVTableReader::ParseInt& pi,
                 const CSVTableReader::ParseBool& pb, const CSVTableReader::ParseLong& pl,
                 const CSVTableReader::ParseFloat& pf) -> engine::Result<void> {
          auto row = std::make_shared<Row>();
          if (engine::Result<void> filled = Self::ReadRow(*row, ps, pi, pb, pl, pf); !filled) {
            return filled;
          }
          table->List.push_back(std::move(row));
          return engine::ok();
        },
        false, ColumnNames());
    if (!read) return read.error();
    return table;
  }

  // A file of this table holding the given cell texts, for tests.
  static std::string FixtureCells(const std::vector<std::vector<std::string>>& rows) {
    return detail::WriteFixture(Self::Columns(), rows);
  }
  // A file of this table holding the given rows, for tests.
  static std::string FixtureRows(const std::vector<Row>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const Row& row : rows) cells.push_back(Self::CellsOf(row));
    return detail::WriteFixture(Self::Columns(), cells);
  }
};

}  // namespace TableData

// ---- Generators (internal) -----------------------------------------------------------------

#define ZK_TABLE_TYPE_Int int32_t
#define ZK_TABLE_TYPE_Long int64_t
#define ZK_TABLE_TYPE_Float float
#define ZK_TABLE_TYPE_Bool bool
#define ZK_TABLE_TYPE_Text std::string

#define ZK_TABLE_PARSE_Int pi
#define ZK_TABLE_PARSE_Long pl
#define ZK_TABLE_PARSE_Float pf
#define ZK_TABLE_PARSE_Bool pb
#define ZK_TABLE_PARSE_Text ps

#define ZK_TABLE_FIELD_C_(Type, name) ZK_TABLE_TYPE_##Type name{};
#define ZK_TABLE_FIELD_A_(Type, name, pattern, first, last) \
  std::vector<ZK_TABLE_TYPE_##Type> name{};

#define ZK_TABLE_ENTRY_C_(Type, name) ::engine::json::f(#name, &EngineSelf_::name),
#define ZK_TABLE_ENTRY_A_(Type, name, pattern, first, last) \
  ::engine::json::f(#name, &EngineSelf_::name),

#define ZK_TABLE_COLUMN_C_(Type, name) c_.push_back({#name, ::TableData::CellType::Type});
#define ZK_TABLE_COLUMN_A_(Type, name, pattern, first, last)                    \
  for (std::string& n_ : ::TableData::NumberedColumns(pattern, first, last)) {  \
    c_.push_back({std::move(n_), ::TableData::CellType::Type});                 \
  }

#define ZK_TABLE_READ_C_(Type, name)        \
  {                                         \
    auto v_ = ZK_TABLE_PARSE_##Type(#name); \
    if (!v_.ok()) return v_.error();        \
    row.name = std::move(v_).value();       \
  }
#define ZK_TABLE_READ_A_(Type, name, pattern, first, last)  \
  {                                                         \
    static const std::vector<std::string> cols_ =           \
        ::TableData::NumberedColumns(pattern, first, last); \
    row.name.clear();                                       \
    row.name.reserve(cols_.size());                         \
    for (const std::string& col_ : cols_) {                 \
      auto v_ = ZK_TABLE_PARSE_##Type(col_);                \
      if (!v_.ok()) return v_.error();                      \
      row.name.push_back(std::move(v_).value());            \
    }                                                       \
  }

#define ZK_TABLE_CELL_C_(Type, name) c_.push_back(::TableData::detail::FormatCell(row.name));
#define ZK_TABLE_CELL_A_(Type, name, pattern, first, last) \
  ::TableData::detail::AppendCells(                        \
      c_, row.name, (last) >= (first) ? static_cast<size_t>((last) - (first) + 1) : size_t{0});

#define ZK_TABLE_LOADER_(Name, Lower, LIST)                                             \
  static_assert(::TableData::IsRowName(#Name, #Lower),                                  \
                "TableData_" #Lower " is not the row record name of the table " #Name); \
  class Name##Table : public ::TableData::TableLoader<Name##Table, TableData_##Lower> { \
   public:                                                                              \
    static constexpr std::string_view TableName = #Name;                                \
    template <int = 0>                                                                  \
    static const std::vector<::TableData::TableColumn>& Columns() {                     \
      static const std::vector<::TableData::TableColumn> columns = [] {                 \
        std::vector<::TableData::TableColumn> c_;                                       \
        LIST(ZK_TABLE_COLUMN_C_, ZK_TABLE_COLUMN_A_)                                    \
        return c_;                                                                      \
      }();                                                                              \
      return columns;                                                                   \
    }                                                                                   \
    template <class R_ = Row>                                                           \
    static ::engine::Result<void> ReadRow(                                              \
        [[maybe_unused]] R_& row,                                                       \
        [[maybe_unused]] const ::TableData::CSVTableReader::ParseString& ps,            \
        [[maybe_unused]] const ::TableData::CSVTableReader::ParseInt& pi,               \
        [[maybe_unused]] const ::TableData::CSVTableReader::ParseBool& pb,              \
        [[maybe_unused]] const ::TableData::CSVTableReader::ParseLong& pl,              \
        [[maybe_unused]] const ::TableData::CSVTableReader::ParseFloat& pf) {           \
      LIST(ZK_TABLE_READ_C_, ZK_TABLE_READ_A_)                                          \
      return ::engine::ok();                                                            \
    }                                                                                   \
    template <class R_ = Row>                                                           \
    static std::vector<std::string> CellsOf([[maybe_unused]] const R_& row) {           \
      std::vector<std::string> c_;                                                      \
      LIST(ZK_TABLE_CELL_C_, ZK_TABLE_CELL_A_)                                          \
      return c_;                                                                        \
    }                                                                                   \
  };

// ---- Declarations --------------------------------------------------------------------------

// engine_fields is a template so that its (large) field table is built only where it is used,
// not in every file that includes the rows.
#define ZK_TABLE_ROW(Lower, LIST)                                    \
  struct TableData_##Lower {                                         \
    LIST(ZK_TABLE_FIELD_C_, ZK_TABLE_FIELD_A_)                       \
    template <class EngineSelf_ = TableData_##Lower>                 \
    static constexpr auto engine_fields() {                          \
      return std::tuple{LIST(ZK_TABLE_ENTRY_C_, ZK_TABLE_ENTRY_A_)}; \
    }                                                                \
  };

#define ZK_TABLE(Name, Lower, LIST) \
  ZK_TABLE_ROW(Lower, LIST)         \
  ZK_TABLE_LOADER_(Name, Lower, LIST)

#define ZK_TABLE_DERIVED(Name, Lower, BaseLower, LIST)                                       \
  struct TableData_##Lower : TableData_##BaseLower {                                         \
    template <class B_ = TableData_##BaseLower>                                              \
    static constexpr auto engine_fields() { return B_::engine_fields(); }                    \
  };                                                                                         \
  ZK_TABLE_LOADER_(Name, Lower, LIST)

#define ZK_TABLE_GROUP_FIELD_(Name) ::Shared<::TableData::Name##Table> Name##Table;
#define ZK_TABLE_GROUP_LOAD_(Name)                \
  {                                               \
    auto t_ = ::TableData::Name##Table::Create(); \
    if (!t_.ok()) return t_.error();              \
    group->Name##Table = std::move(t_).value();   \
  }

#define ZK_TABLE_GROUP(Group, LIST)                      \
  struct Group {                                         \
    LIST(ZK_TABLE_GROUP_FIELD_)                          \
    static ::engine::Result<::Shared<Group>> Create();   \
  };

// The definition of Group::Create, in one source file: creating every loader instantiates every
// loader's reading code, which no other file should pay for.
#define ZK_TABLE_GROUP_CREATE(Group, LIST)                    \
  ::engine::Result<::Shared<Group>> Group::Create() {         \
    auto group = std::make_shared<Group>();                   \
    LIST(ZK_TABLE_GROUP_LOAD_)                                \
    return group;                                             \
  }
