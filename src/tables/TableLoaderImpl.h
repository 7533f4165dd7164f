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
// Load<Name>(). Each loader is a constant description of its column list, with a row reader
// compiled from that list; the writing of cells is shared code (tables/TableLoader.cpp) that
// walks the description.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "tables/CSVTableReader.h"
#include "tables/TableLoader.h"

namespace TableData::detail {

// The parts of the loaders that do not depend on the table. A loader is described as data, one
// FieldSpec per entry of its column list, and the shared functions below read, write and list
// its columns from that description; only the creation and the reading of a row are compiled
// per table.

// How a field is stored in the row record.
enum class Slot : uint8_t { Int32, Int64, Float, Bool, Text, Int32List, FloatList, TextList };

template <class T>
inline constexpr bool kNoSlot = false;
template <class T>
constexpr Slot SlotOf() {
  if constexpr (std::is_same_v<T, int32_t>)
    return Slot::Int32;
  else if constexpr (std::is_same_v<T, int64_t>)
    return Slot::Int64;
  else if constexpr (std::is_same_v<T, float>)
    return Slot::Float;
  else if constexpr (std::is_same_v<T, bool>)
    return Slot::Bool;
  else if constexpr (std::is_same_v<T, TableText>)
    return Slot::Text;
  else if constexpr (std::is_same_v<T, std::vector<int32_t>>)
    return Slot::Int32List;
  else if constexpr (std::is_same_v<T, std::vector<float>>)
    return Slot::FloatList;
  else if constexpr (std::is_same_v<T, std::vector<TableText>>)
    return Slot::TextList;
  else
    static_assert(kNoSlot<T>,
                  "a table field is a 32- or 64-bit integer, float, bool, text or "
                  "a list of integers, floats or texts");
}

// One entry of a column list: a column read into the field at `offset` of the row, or a run of
// numbered columns (`name` is then the pattern) from `first` to `last` read into a list field.
struct FieldSpec {
  const char* name;
  CellType type;
  Slot slot;
  bool numbered;
  int32_t first;
  int32_t last;
  size_t offset;
};

// Whether a cell type can be read into a field: an Int column into a 32- or 64-bit field, a
// Long into a 64-bit one, a Float, Bool or Text into its own type; a run of Int, Float or Text
// columns into a list of that type.
constexpr bool Readable(const FieldSpec& f) {
  if (f.numbered) {
    return (f.type == CellType::Int && f.slot == Slot::Int32List) ||
           (f.type == CellType::Float && f.slot == Slot::FloatList) ||
           (f.type == CellType::Text && f.slot == Slot::TextList);
  }
  switch (f.type) {
    case CellType::Int:
      return f.slot == Slot::Int32 || f.slot == Slot::Int64;
    case CellType::Long:
      return f.slot == Slot::Int64;
    case CellType::Float:
      return f.slot == Slot::Float;
    case CellType::Bool:
      return f.slot == Slot::Bool;
    case CellType::Text:
      return f.slot == Slot::Text;
  }
  return false;
}
template <size_t N>
constexpr bool AllReadable(const FieldSpec (&fields)[N]) {
  for (const FieldSpec& f : fields) {
    if (!Readable(f)) return false;
  }
  return true;
}

// The rows of a read are made in blocks: one allocation holds many empty rows, and each row of
// the list shares the ownership of its block. The reader's count of the lines still to come sizes
// each block, so a table's rows take one allocation (and the indexes that share them count their
// uses on one control block) unless its lines undercount its rows. The texts of the read are
// kept in one store that every block of the read holds, so the rows' texts live as long as they.
struct RowBlock {
  std::shared_ptr<TextStore> texts;  // the read's texts
  std::shared_ptr<void> owner;       // the block's rows, kept alive by every row handed out
  char* next = nullptr;              // the next row not handed out yet
  size_t left = 0;                   // rows of the block not handed out yet
};

// One block of rows and the text store their texts borrow from, released after the rows.
template <class Row>
struct RowStore {
  std::shared_ptr<const TextStore> texts;
  std::unique_ptr<Row[]> rows;
};

// What a row's reader reads from: the reader, the current row's cells, the cell of each of the
// loader's columns (the getters' k) and the read's text store.
struct RowCells {
  CSVTableReader::Reader& reader;
  const std::string_view* cells;
  const size_t* columns;
  TextStore& texts;
};

// Reads the loader's column k into a field of a new row (empty, owning nothing); false when the
// cell fails, its failure then the reader's CellError(). Plain cells are read at once, any other
// through the getter of k, which reads and fails as the getters do; a text is made in place of
// the empty field.
template <CellType kType, class T>
[[gnu::always_inline]] inline bool ReadCell(RowCells& r, size_t k, T& out) {
  const std::string_view& cell = r.cells[r.columns[k]];
  if constexpr (kType == CellType::Text) {
    new (&out) TableText(r.texts.Keep(cell));
    return true;
  } else if constexpr (kType == CellType::Int && std::is_same_v<T, int64_t>) {
    int32_t narrow = 0;  // an Int column into a 64-bit field reads as 32-bit and widens
    if (!r.reader.ReadInt(cell, k, narrow)) return false;
    out = narrow;
    return true;
  } else if constexpr (kType == CellType::Int) {
    return r.reader.ReadInt(cell, k, out);
  } else if constexpr (kType == CellType::Long) {
    return r.reader.ReadLong(cell, k, out);
  } else if constexpr (kType == CellType::Float) {
    return r.reader.ReadFloat(cell, k, out);
  } else {
    return r.reader.ReadBool(cell, k, out);
  }
}

// Reads a run of `count` columns from k on into a list field of a new row, sized to the run.
template <CellType kType, class T>
bool ReadRun(RowCells& r, size_t k, size_t count, std::vector<T>& out) {
  out.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (!ReadCell<kType>(r, k + i, out[i])) return false;
  }
  return true;
}

// A table's column list: its entries, the function that adds a new empty row to the rows at
// `rows`, taking it from `block` (a new block of at least `expected` rows when that one is used
// up), and answers it, and the function that reads the current row's cells into such a row,
// false at the first cell that fails. The row reader is compiled per table from its column list,
// one read after another, so that a row's cells are read without a dispatch on each column.
struct TableSpec {
  const FieldSpec* fields;
  size_t count;
  void* (*add_row)(void* rows, RowBlock& block, size_t expected);
  bool (*read_row)(RowCells& cells, void* row);
};

// The columns of a table, numbered runs expanded, in order.
std::vector<TableColumn> MakeColumns(const TableSpec& layout);

// Reads a table's file through the table reader, one new row per data line with every entry
// read in order. The first failure ends the read and is handed back.
engine::Result<void> ReadRows(const std::string& file, const std::vector<std::string>& columns,
                              const TableSpec& layout, void* rows);

// A row as the cells that read back as its values, in column order; the missing elements of a
// list field are empty cells.
std::vector<std::string> CellsOf(const TableSpec& layout, const void* row);

// Adds a new empty row to a loader's List and answers it; the row is the next one of the block,
// a new block holding at least `expected` rows (and as many as the list already has) when the
// block is used up.
template <class Row>
void* AddRow(void* rows, RowBlock& block, size_t expected) {
  auto& list = *static_cast<std::vector<Shared<const Row>>*>(rows);
  if (block.left == 0) {
    const size_t n = std::max<size_t>({expected, list.size(), 1});
    auto made = std::make_shared<RowStore<Row>>();
    made->texts = block.texts;
    made->rows = std::make_unique<Row[]>(n);
    block.next = reinterpret_cast<char*>(made->rows.get());
    block.left = n;
    block.owner = std::move(made);
    list.reserve(list.size() + n);
  }
  Row* row = reinterpret_cast<Row*>(block.next);
  block.next += sizeof(Row);
  --block.left;
  list.emplace_back(block.owner, row);
  return row;
}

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

#define ZK_TABLE_SPEC_C_(Type, name)                    \
  {#name,                                               \
   ::TableData::CellType::Type,                         \
   ::TableData::detail::SlotOf<decltype(Row_::name)>(), \
   false,                                               \
   0,                                                   \
   0,                                                   \
   offsetof(Row_, name)},
#define ZK_TABLE_SPEC_A_(Type, name, pattern, first, last) \
  {pattern,                                                \
   ::TableData::CellType::Type,                            \
   ::TableData::detail::SlotOf<decltype(Row_::name)>(),    \
   true,                                                   \
   first,                                                  \
   last,                                                   \
   offsetof(Row_, name)},

// One entry of the column list read by a row's reader: k is the loader's column it starts at.
#define ZK_TABLE_READ_C_(Type, name) \
  if (!::TableData::detail::ReadCell<::TableData::CellType::Type>(r, k++, row.name)) return false;
#define ZK_TABLE_READ_A_(Type, name, pattern, first, last)                                      \
  {                                                                                             \
    constexpr size_t count = (last) >= (first) ? static_cast<size_t>((last) - (first) + 1) : 0; \
    if (!::TableData::detail::ReadRun<::TableData::CellType::Type>(r, k, count, row.name))      \
      return false;                                                                             \
    k += count;                                                                                 \
  }

// The fields are found by their offsets, which a standard-layout row record has well defined.
#define ZK_TABLE_DEFINE_(Name, LIST)                                                               \
  static_assert(Name##Table::ColumnList == #LIST,                                                  \
                "the table " #Name " is not declared with its column list " #LIST);                \
  namespace {                                                                                      \
  struct Name##Spec_ {                                                                             \
    using Row_ = Name##Table::Row;                                                                 \
    static_assert(std::is_standard_layout_v<Row_>);                                                \
    static constexpr ::TableData::detail::FieldSpec kFields[] = {                                  \
        LIST(ZK_TABLE_SPEC_C_, ZK_TABLE_SPEC_A_)};                                                 \
    static_assert(::TableData::detail::AllReadable(kFields),                                       \
                  "a column of " #Name " cannot be read into the type of its field");              \
    static bool ReadRow(::TableData::detail::RowCells& r, void* at) {                              \
      Row_& row = *static_cast<Row_*>(at);                                                         \
      size_t k = 0;                                                                                \
      LIST(ZK_TABLE_READ_C_, ZK_TABLE_READ_A_)                                                     \
      static_cast<void>(k);                                                                        \
      return true;                                                                                 \
    }                                                                                              \
    static constexpr ::TableData::detail::TableSpec kSpec = {                                      \
        kFields, std::size(kFields), &::TableData::detail::AddRow<Row_>, &ReadRow};                \
  };                                                                                               \
  }                                                                                                \
  template class ::TableData::TableLoader<Name##Table, Name##Table::Row>;                          \
  const std::vector<::TableData::TableColumn>& Name##Table::Columns() {                            \
    static const std::vector<::TableData::TableColumn> columns =                                   \
        ::TableData::detail::MakeColumns(Name##Spec_::kSpec);                                      \
    return columns;                                                                                \
  }                                                                                                \
  ::Shared<Name##Table> Name##Table::New() { return std::make_shared<Name##Table>(); }             \
  ::engine::Result<::Shared<Name##Table>> Name##Table::Create() {                                  \
    ::Shared<Name##Table> table = New();                                                           \
    ::engine::Result<void> read = ::TableData::detail::ReadRows(FileName(), ColumnNames(),         \
                                                                Name##Spec_::kSpec, &table->List); \
    if (!read) return read.error();                                                                \
    return table;                                                                                  \
  }                                                                                                \
  ::engine::Result<void> Load##Name(::Shared<Name##Table>& table) {                                \
    ::engine::Result<::Shared<Name##Table>> created = Name##Table::Create();                       \
    if (!created) return created.error();                                                          \
    table = std::move(created).value();                                                            \
    return ::engine::ok();                                                                         \
  }                                                                                                \
  std::vector<std::string> Name##Table::CellsOf(const Row& row) {                                  \
    return ::TableData::detail::CellsOf(Name##Spec_::kSpec, &row);                                 \
  }

// Defines the loader <Name>Table declared with ZK_TABLE or ZK_TABLE_DERIVED, inside namespace
// TableData, in one source file.
#define ZK_TABLE_DEFINE(Name) ZK_TABLE_DEFINE_(Name, ZK_TABLE_##Name)
