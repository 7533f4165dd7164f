/*
 * Does the work of the table loaders that needs no knowledge of the row type: a TableSpec gives
 * each field's name, slot, byte offset and numbered range, and rows pass through as void pointers.
 * ReadRows lets the table reader walk a file and fills one row per record in a callback. CellsOf
 * turns a row back into cell texts, and WriteFixture lays such texts out as a file under the
 * columns from MakeColumns. MakeColumns and CellsOf must go through the fields in the same order,
 * or cells land under the wrong header.
 */
#include "tables/TableLoader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

#include "tables/TableLoaderImpl.h"

namespace TableData {

// "GradeExp{}" with 1 and 5 gives GradeExp1 to GradeExp5. A pattern without "{}" gets the number
// at its end, and a last below first gives no names.
std::vector<std::string> NumberedColumns(std::string_view pattern, int32_t first, int32_t last) {
  std::vector<std::string> names;
  const size_t hole = pattern.find("{}");
  // The counter is wider than the bounds so that a last of INT32_MAX still ends the loop; a 32-bit
  // counter would overflow on the final increment.
  for (int64_t k = first; k <= last; ++k) {
    const std::string number = std::to_string(k);
    if (hole == std::string_view::npos) {
      names.push_back(std::string(pattern) + number);
    } else {
      std::string name(pattern.substr(0, hole));
      name += number;
      name += pattern.substr(hole + 2);
      names.push_back(std::move(name));
    }
  }
  return names;
}

namespace detail {

std::vector<std::string> ColumnNames(const std::vector<TableColumn>& columns) {
  std::vector<std::string> names;
  names.reserve(columns.size());
  for (const TableColumn& column : columns) names.push_back(column.name);
  return names;
}

namespace {

// Quotes a cell only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b is written as "a""b".
void AppendCell(std::string& out, std::string_view cell) {
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += cell;
    return;
  }
  out.push_back('"');
  for (char c : cell) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

void AppendLine(std::string& out, const std::vector<std::string>& cells) {
  // A line of one empty cell would read as an empty line, which holds no record.
  if (cells.size() == 1 && cells[0].empty()) {
    out += "\"\"\n";
    return;
  }
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i) out.push_back(',');
    AppendCell(out, cells[i]);
  }
  out.push_back('\n');
}

}  // namespace

std::string WriteFixture(const std::vector<TableColumn>& columns,
                         const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> names;
  std::vector<std::string> types;
  for (const TableColumn& column : columns) {
    names.push_back(column.name);
    types.push_back(engine::enum_name(column.type));
  }
  std::string out;
  AppendLine(out, names);
  AppendLine(out, types);
  for (const std::vector<std::string>& row : rows) AppendLine(out, row);
  return out;
}

// A numbered field becomes one column per number, all of the field's type, so the result can be
// longer than layout.count.
std::vector<TableColumn> MakeColumns(const TableSpec& layout) {
  std::vector<TableColumn> columns;
  for (size_t i = 0; i < layout.count; ++i) {
    const FieldSpec& field = layout.fields[i];
    if (!field.numbered) {
      columns.push_back({field.name, field.type});
      continue;
    }
    for (std::string& name : NumberedColumns(field.name, field.first, field.last)) {
      columns.push_back({std::move(name), field.type});
    }
  }
  return columns;
}

namespace {

// A field as the cell text that reads back as the same value.
std::string FormatCell(int32_t v) { return std::to_string(v); }
std::string FormatCell(int64_t v) { return std::to_string(v); }

// Without a precision, to_chars writes the shortest text that parses back to the same float,
// whatever the locale: 0.1f gives "0.1".
std::string FormatCell(float v) {
  std::array<char, 64> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
}

std::string FormatCell(bool v) { return v ? "True" : "False"; }
std::string FormatCell(const TableText& v) { return v.str(); }

// T must be the type the field really has in the row, since the address is only the row start plus
// the offset; CellsOf picks it by slot.
template <class T>
T& At(void* row, const FieldSpec& field) {
  return *reinterpret_cast<T*>(static_cast<char*>(row) + field.offset);
}
template <class T>
const T& At(const void* row, const FieldSpec& field) {
  return *reinterpret_cast<const T*>(static_cast<const char*>(row) + field.offset);
}

// Writes exactly one cell per numbered column so that later fields keep their place: a run 1 to 5
// holding three values gives three texts and two empty cells, and values beyond the run are left
// out.
template <class T>
void AddRun(std::vector<std::string>& out, const std::vector<T>& values, int32_t first,
            int32_t last) {
  const size_t count = last >= first ? static_cast<size_t>(last - first + 1) : size_t{0};
  for (size_t i = 0; i < count; ++i) out.push_back(i < values.size() ? FormatCell(values[i]) : "");
}

}  // namespace

engine::Result<void> ReadRows(const std::string& file, const std::vector<std::string>& columns,
                              const TableSpec& layout, void* rows) {
  // The block outlives the single callback: it carries the room left and the shared text store
  // from row to row of this read.
  RowBlock block;
  block.texts = std::make_shared<TextStore>();
  TextStore& texts = *block.texts;
  // The column a row reads last: the last of the loader's, when it has any.
  const size_t lastColumn = columns.empty() ? SIZE_MAX : columns.size() - 1;
  return CSVTableReader::ReadColumns(
      file, columns, [&](CSVTableReader::Reader& reader) -> engine::Result<void> {
        // The rows still to come are counted only when a new block is made.
        void* row = layout.add_row(rows, block, block.left == 0 ? reader.RowsLeft() : 0);
        RowCells cells{reader, reader.RowCells(), reader.ColumnCells().data(), texts};
        // A false result means a cell could not be read; returning the reader's error ends the
        // whole read.
        if (!layout.read_row(cells, row)) return reader.CellError();
        // The column last read, as when every cell is read through its getter.
        if (lastColumn != SIZE_MAX) reader.MarkRead(lastColumn);
        return engine::ok();
      });
}

std::vector<std::string> CellsOf(const TableSpec& layout, const void* row) {
  std::vector<std::string> out;
  for (size_t i = 0; i < layout.count; ++i) {
    const FieldSpec& f = layout.fields[i];
    // The slot tells how the field is stored, which can be wider than its column type, as with an
    // Int column read into a 64-bit field.
    switch (f.slot) {
      case Slot::Int32:
        out.push_back(FormatCell(At<int32_t>(row, f)));
        break;
      case Slot::Int64:
        out.push_back(FormatCell(At<int64_t>(row, f)));
        break;
      case Slot::Float:
        out.push_back(FormatCell(At<float>(row, f)));
        break;
      case Slot::Bool:
        out.push_back(FormatCell(At<bool>(row, f)));
        break;
      case Slot::Text:
        out.push_back(At<TableText>(row, f).str());
        break;
      case Slot::Int32List:
        AddRun(out, At<std::vector<int32_t>>(row, f), f.first, f.last);
        break;
      case Slot::FloatList:
        AddRun(out, At<std::vector<float>>(row, f), f.first, f.last);
        break;
      case Slot::TextList:
        AddRun(out, At<std::vector<TableText>>(row, f), f.first, f.last);
        break;
    }
  }
  return out;
}

}  // namespace detail

}  // namespace TableData
