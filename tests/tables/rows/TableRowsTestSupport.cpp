/*
 * Fills fixture tables with cells whose values follow from their type and column index, loads them
 * through a fake source and compares each field with the cell it should hold. CheckTable runs the
 * load rules first, then the round trip. RoundTrip makes one filled and one sparse row, and
 * ExpectRow walks the loaded fields beside the columns, handing each matched pair to ExpectCell.
 * The cell makers and ExpectCell share one scheme of values, so a change to either needs the same
 * change in the other.
 */
#include "tables/rows/TableRowsTestSupport.h"

#include <utility>

namespace tables_test {

namespace {

// The index goes into Int, Long, Float and Text cells, so two swapped columns of one such type
// show up as wrong values. By its type, column 3 gets 103, 5000000003, 3.5, FALSE or a text with
// t3 in it.
std::string FilledCell(TableData::CellType type, size_t i) {
  switch (type) {
    case TableData::CellType::Int:
      return std::to_string(100 + static_cast<int32_t>(i));
    // Above the 32-bit range, so a value narrowed on the way is noticed.
    case TableData::CellType::Long:
      return std::to_string(5'000'000'000LL + static_cast<int64_t>(i));
    case TableData::CellType::Float:
      // Halves this small are exact in binary, so ExpectCell can compare floats with plain
      // equality.
      return std::to_string(i) + ".5";
    case TableData::CellType::Bool:
      return i % 2 == 0 ? "true" : "FALSE";
    case TableData::CellType::Text:
      return " t" + std::to_string(i) + ", \"q\" ";
  }
  return "";
}

// Empty Int and Text cells read 0 and ""; Long, Float and Bool cells cannot be empty.
std::string SparseCell(TableData::CellType type) {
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

using Kind = RowField::Kind;

// The cast is unchecked: T has to be the type that the field's Kind stands for, so callers test
// the kind first.
template <class T>
const T& ValueOf(const void* value) {
  return *static_cast<const T*>(value);
}

// A scalar field (or list element) holds the cell of column i of the filled or the sparse row.
void ExpectCell(Kind kind, const void* value, const TableData::TableColumn& column, size_t i,
                bool filled) {
  SCOPED_TRACE(column.name);
  const auto n = static_cast<int64_t>(i);
  // A kind that fits its column returns from inside the switch; one that does not breaks out and
  // reaches the failure at the end.
  switch (column.type) {
    case TableData::CellType::Int:
      // An Int column may be read into a 64-bit field.
      if (kind == Kind::Int32) {
        EXPECT_EQ(ValueOf<int32_t>(value), filled ? 100 + n : 0);
        return;
      }
      if (kind == Kind::Int64) {
        EXPECT_EQ(ValueOf<int64_t>(value), filled ? 100 + n : 0);
        return;
      }
      break;
    case TableData::CellType::Long:
      if (kind == Kind::Int64) {
        EXPECT_EQ(ValueOf<int64_t>(value), filled ? 5'000'000'000LL + n : -1);
        return;
      }
      break;
    case TableData::CellType::Float:
      if (kind == Kind::Float) {
        EXPECT_EQ(ValueOf<float>(value), filled ? static_cast<float>(i) + 0.5f : 0.0f);
        return;
      }
      break;
    case TableData::CellType::Bool:
      if (kind == Kind::Bool) {
        EXPECT_EQ(ValueOf<bool>(value), filled && i % 2 == 0);
        return;
      }
      break;
    case TableData::CellType::Text:
      if (kind == Kind::Text) {
        EXPECT_EQ(ValueOf<TableData::TableText>(value),
                  filled ? FilledCell(TableData::CellType::Text, i) : "");
        return;
      }
      break;
  }
  ADD_FAILURE() << "a " << engine::enum_name(column.type)
                << " column is read into a field of another type";
}

// The elements of a list field, each as a scalar field.
std::vector<std::pair<Kind, const void*>> Elements(const RowField& field) {
  // The pointers lead into the row's own vectors, so they hold only while the LoadedTable keeps
  // its rows alive.
  std::vector<std::pair<Kind, const void*>> out;
  auto add = [&](Kind kind, const auto& list) {
    for (const auto& element : list) out.emplace_back(kind, &element);
  };
  switch (field.kind) {
    case Kind::Int32List:
      add(Kind::Int32, ValueOf<std::vector<int32_t>>(field.value));
      break;
    case Kind::FloatList:
      add(Kind::Float, ValueOf<std::vector<float>>(field.value));
      break;
    case Kind::TextList:
      add(Kind::Text, ValueOf<std::vector<TableData::TableText>>(field.value));
      break;
    default:
      break;
  }
  return out;
}

bool IsList(Kind kind) {
  return kind == Kind::Int32List || kind == Kind::FloatList || kind == Kind::TextList;
}

// A field that no column names stays empty.
void ExpectEmpty(const RowField& field) {
  const char* says = " is read from no column and stays empty";
  switch (field.kind) {
    case Kind::Int32:
      EXPECT_EQ(ValueOf<int32_t>(field.value), 0) << field.name << says;
      break;
    case Kind::Int64:
      EXPECT_EQ(ValueOf<int64_t>(field.value), 0) << field.name << says;
      break;
    case Kind::Float:
      EXPECT_EQ(ValueOf<float>(field.value), 0.0f) << field.name << says;
      break;
    case Kind::Bool:
      EXPECT_EQ(ValueOf<bool>(field.value), false) << field.name << says;
      break;
    case Kind::Text:
      EXPECT_EQ(ValueOf<std::string>(field.value), "") << field.name << says;
      break;
    default:
      break;  // lists are walked element by element
  }
}

// Walks the row's fields in order beside the columns.
void ExpectRow(const std::vector<RowField>& row, const std::vector<TableData::TableColumn>& columns,
               bool filled) {
  // next is the first column not yet matched to a field. With columns A, B1, B2, C and the fields
  // A, a two-element list, X and C, it goes to 1, then 3, stays at 3 for X, whose value must be
  // empty, and ends at 4.
  size_t next = 0;
  for (const RowField& field : row) {
    if (IsList(field.kind)) {
      // A list takes columns by position and count, without comparing names; an empty list takes
      // none.
      for (const auto& [kind, element] : Elements(field)) {
        if (next == columns.size()) {
          ADD_FAILURE() << field.name << " holds more elements than there are columns";
          break;
        }
        ExpectCell(kind, element, columns[next], next, filled);
        ++next;
      }
    } else if (next < columns.size() && columns[next].name == field.name) {
      ExpectCell(field.kind, field.value, columns[next], next, filled);
      ++next;
    } else {
      // next stays put, so a field out of column order is expected to be empty here and its column
      // stays unread, which the last check reports.
      ExpectEmpty(field);
    }
  }
  EXPECT_EQ(next, columns.size()) << "columns from "
                                  << (next < columns.size() ? columns[next].name : "")
                                  << " on are read into no field";
}

}  // namespace

void CheckEmptyAndMissingColumns(const TableUnderTest& table) {
  SCOPED_TRACE(table.name);
  {
    ScopedFakeSource source;
    source->AddToBank(table.file, table.fixture_cells({}));
    LoadedTable empty = table.load();
    ASSERT_TRUE(empty.ok) << empty.error.message;
    EXPECT_TRUE(empty.rows.empty());
  }
  const std::vector<std::string>& names = table.column_names;
  for (size_t missing = 0; missing < names.size(); ++missing) {
    std::string header;
    for (size_t i = 0; i < names.size(); ++i) {
      if (i == missing) continue;
      if (!header.empty()) header += ",";
      header += names[i];
    }
    ScopedFakeSource source;
    // The line after the header is a mere placeholder: the load has to stop at the header, before
    // any cell matters.
    source->AddToBank(table.file, header + "\ntypes\n");
    LoadedTable loaded = table.load();
    ASSERT_FALSE(loaded.ok) << names[missing];
    EXPECT_EQ(loaded.error.code, TableData::CSVTableReader::kColumnMissing);
    EXPECT_EQ(loaded.error.message, Trace(table.file, 1, names[missing]));
  }
}

void RoundTrip(const TableUnderTest& table) {
  SCOPED_TRACE(table.name);
  const std::vector<TableData::TableColumn>& columns = table.columns;
  std::vector<std::string> filled;
  std::vector<std::string> sparse;
  for (size_t i = 0; i < columns.size(); ++i) {
    filled.push_back(FilledCell(columns[i].type, i));
    sparse.push_back(SparseCell(columns[i].type));
  }
  ScopedFakeSource source;
  source->AddToBank(table.file, table.fixture_cells({filled, sparse}));
  LoadedTable loaded = table.load();
  ASSERT_TRUE(loaded.ok) << loaded.error.message;
  ASSERT_EQ(loaded.rows.size(), 2u);
  ExpectRow(loaded.rows[0], columns, true);
  ExpectRow(loaded.rows[1], columns, false);
  EXPECT_FALSE(source->bank.count(table.file));  // the bank entry was consumed

  // The first load used up the bank entry, so the file must be added again. loaded has to live
  // until write_rows is done, as it holds the rows being written.
  source->AddToBank(table.file, loaded.write_rows(loaded.table.get()));
  LoadedTable again = table.load();
  ASSERT_TRUE(again.ok) << again.error.message;
  ASSERT_EQ(again.rows.size(), 2u);
  ExpectRow(again.rows[0], columns, true);
  ExpectRow(again.rows[1], columns, false);
}

void CheckTable(const TableUnderTest& table) {
  // A failed ASSERT ends just the function it stands in, so RoundTrip runs even when the first
  // check stops early.
  CheckEmptyAndMissingColumns(table);
  RoundTrip(table);
}

}  // namespace tables_test
