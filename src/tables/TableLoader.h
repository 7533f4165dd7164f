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
// Bool and Text (a TableText, tables/TableText.h: a loader's rows keep their texts in one store
// per read rather than one allocation each); arrays are of Int, Float or Text. An empty Long,
// Float or Bool cell fails the table.
// The column list of table <Name> is always the macro ZK_TABLE_<Name>.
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
//
// The loaders are only declared here, so that a file reading rows compiles none of their code.
// Each content group's source defines its loaders once with ZK_TABLE_DEFINE
// (tables/TableLoaderImpl.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "tables/TableText.h"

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

}  // namespace detail

// What every loader shares. Self gives TableName, Columns() and CellsOf(). The members are defined
// in tables/TableLoaderImpl.h.
template <class Self, class RowT>
class TableLoader {
 public:
  using Row = RowT;

  // The rows in file order.
  std::vector<Shared<const Row>> List;

  // "<Name>.csv".
  static std::string FileName() { return std::string(Self::TableName) + ".csv"; }

  // The names of Columns(), in order.
  static const std::vector<std::string>& ColumnNames();

  // A file of this table holding the given cell texts, for tests.
  static std::string FixtureCells(const std::vector<std::vector<std::string>>& rows);
  // A file of this table holding the given rows, for tests.
  static std::string FixtureRows(const std::vector<Row>& rows);
  // A file of this table holding the rows of List, for tests.
  std::string FixtureList() const;
};

}  // namespace TableData

// ---- Generators (internal) -----------------------------------------------------------------

#define ZK_TABLE_TYPE_Int int32_t
#define ZK_TABLE_TYPE_Long int64_t
#define ZK_TABLE_TYPE_Float float
#define ZK_TABLE_TYPE_Bool bool
#define ZK_TABLE_TYPE_Text ::TableData::TableText

#define ZK_TABLE_FIELD_C_(Type, name) ZK_TABLE_TYPE_##Type name{};
#define ZK_TABLE_FIELD_A_(Type, name, pattern, first, last) \
  std::vector<ZK_TABLE_TYPE_##Type> name{};

#define ZK_TABLE_ENTRY_C_(Type, name) ::engine::json::f(#name, &EngineSelf_::name),
#define ZK_TABLE_ENTRY_A_(Type, name, pattern, first, last) \
  ::engine::json::f(#name, &EngineSelf_::name),

#define ZK_TABLE_LOADER_(Name, Lower, LIST)                                             \
  static_assert(::TableData::IsRowName(#Name, #Lower),                                  \
                "TableData_" #Lower " is not the row record name of the table " #Name); \
  class Name##Table : public ::TableData::TableLoader<Name##Table, TableData_##Lower> { \
   public:                                                                              \
    static constexpr std::string_view TableName = #Name;                                \
    /* The column-list macro the row was declared with; ZK_TABLE_DEFINE checks it. */   \
    static constexpr std::string_view ColumnList = #LIST;                               \
    /* Reads the table's file through the table reader, one row per data line. The */   \
    /* first failure ends the read and is handed back (the reader keeps the trace). */  \
    static ::engine::Result<::Shared<Name##Table>> Create();                            \
    /* A new loader without rows, as Create starts it. */                               \
    static ::Shared<Name##Table> New();                                                 \
    static const std::vector<::TableData::TableColumn>& Columns();                      \
    /* A row as the cells that read back as its values, in column order. */             \
    static std::vector<std::string> CellsOf(const Row& row);                            \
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

#define ZK_TABLE_DERIVED(Name, Lower, BaseLower, LIST) \
  struct TableData_##Lower : TableData_##BaseLower {   \
    template <class B_ = TableData_##BaseLower>        \
    static constexpr auto engine_fields() {            \
      return B_::engine_fields();                      \
    }                                                  \
  };                                                   \
  ZK_TABLE_LOADER_(Name, Lower, LIST)
