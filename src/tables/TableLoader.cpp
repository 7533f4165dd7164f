#include "tables/TableLoader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <new>
#include <span>
#include <system_error>
#include <type_traits>

#include "tables/TableLoaderImpl.h"

namespace TableData {

std::vector<std::string> NumberedColumns(std::string_view pattern, int32_t first, int32_t last) {
  std::vector<std::string> names;
  const size_t hole = pattern.find("{}");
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

std::string FormatCell(float v) {
  std::array<char, 64> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
}

std::string FormatCell(bool v) { return v ? "True" : "False"; }
std::string FormatCell(const TableText& v) { return v.str(); }

template <class T>
T& At(void* row, const FieldSpec& field) {
  return *reinterpret_cast<T*>(static_cast<char*>(row) + field.offset);
}
template <class T>
const T& At(const void* row, const FieldSpec& field) {
  return *reinterpret_cast<const T*>(static_cast<const char*>(row) + field.offset);
}

template <class T>
void AddRun(std::vector<std::string>& out, const std::vector<T>& values, int32_t first,
            int32_t last) {
  const size_t count = last >= first ? static_cast<size_t>(last - first + 1) : size_t{0};
  for (size_t i = 0; i < count; ++i) out.push_back(i < values.size() ? FormatCell(values[i]) : "");
}

// The number of columns an entry of the column list reads: one, or the length of its run.
size_t ColumnCount(const FieldSpec& field) {
  if (!field.numbered) return 1;
  return field.last >= field.first ? static_cast<size_t>(field.last - field.first + 1) : size_t{0};
}

// How a read takes one cell of a row: into a field of the row; for a list field, sizing the
// list to its run (which takes no cell) and reading the run's elements, the steps after it.
enum class StepKind : uint8_t {
  Int32,
  WideInt32,  // an Int column into a 64-bit field: read as 32-bit and widened
  Int64,
  Float,
  Bool,
  Text,
  Int32List,
  FloatList,
  TextList,
  Element,  // a cell of the list sized before it, read with the list
};

// One step of a read's plan. The plan is the column list flattened, made once per read when
// the header is known: every row then walks the same short records instead of dispatching on
// each entry of the column list and looking each cell up through the column's position.
struct CellStep {
  StepKind kind;
  uint32_t column;  // the loader's column: the getters' k
  uint32_t cell;    // its cell in the row
  uint32_t at;      // the field's offset in the row; for an element, its index
  uint32_t count;   // for a list's sizing, the length of its run; 0 for any other step
};

StepKind ScalarStep(const FieldSpec& field) {
  switch (field.slot) {
    case Slot::Int32:
      return StepKind::Int32;
    case Slot::Int64:
      return field.type == CellType::Int ? StepKind::WideInt32 : StepKind::Int64;
    case Slot::Float:
      return StepKind::Float;
    case Slot::Bool:
      return StepKind::Bool;
    default:
      return StepKind::Text;
  }
}

// The plan of a loader's column list: each entry's cells in order, a list field's sizing before
// its elements.
std::vector<CellStep> MakePlan(const TableSpec& layout, std::span<const size_t> cells) {
  std::vector<CellStep> plan;
  uint32_t column = 0;
  for (size_t i = 0; i < layout.count; ++i) {
    const FieldSpec& field = layout.fields[i];
    const auto offset = static_cast<uint32_t>(field.offset);
    if (!field.numbered) {
      plan.push_back({ScalarStep(field), column, static_cast<uint32_t>(cells[column]), offset, 0});
      ++column;
      continue;
    }
    const auto count = static_cast<uint32_t>(ColumnCount(field));
    StepKind list = StepKind::TextList;
    if (field.slot == Slot::Int32List) {
      list = StepKind::Int32List;
    } else if (field.slot == Slot::FloatList) {
      list = StepKind::FloatList;
    }
    // The sizing reads no cell: the row's first stands in, which every row has.
    plan.push_back({list, column, 0, offset, count});
    for (uint32_t e = 0; e < count; ++e, ++column) {
      plan.push_back({StepKind::Element, column, static_cast<uint32_t>(cells[column]), e, 0});
    }
  }
  return plan;
}

// Makes a text of the read's store in place of a field of a new row. The row's text fields are
// fresh (empty, owning nothing), so none is released or moved from.
void KeepText(TextStore& texts, std::string_view cell, TableText* field) {
  new (field) TableText(texts.Keep(cell));
}

// Reads a list field's run: sizes the list to it and reads each element from the element steps
// that follow the sizing, one loop per element type. False at the first cell that fails.
template <class T>
bool ReadList(CSVTableReader::Reader& reader, const std::string_view* cells,
              const CellStep* elements, TextStore& texts, char* row, const CellStep& sizing) {
  auto& list = *reinterpret_cast<std::vector<T>*>(row + sizing.at);
  list.resize(sizing.count);
  T* const out = list.data();
  for (uint32_t e = 0; e < sizing.count; ++e) {
    const CellStep& step = elements[e];
    const std::string_view& cell = cells[step.cell];
    if constexpr (std::is_same_v<T, int32_t>) {
      if (!reader.ReadInt(cell, step.column, out[e])) return false;
    } else if constexpr (std::is_same_v<T, float>) {
      if (!reader.ReadFloat(cell, step.column, out[e])) return false;
    } else {
      KeepText(texts, cell, &out[e]);
    }
  }
  return true;
}

// Reads the current row's cells into a row by the plan; false at the first cell that fails,
// whose failure is then the reader's CellError().
bool ReadPlannedRow(CSVTableReader::Reader& reader, std::span<const CellStep> plan,
                    TextStore& texts, char* row) {
  const std::string_view* const cells = reader.RowCells();
  for (const CellStep* step = plan.data(); step != plan.data() + plan.size(); ++step) {
    const std::string_view& cell = cells[step->cell];
    const size_t k = step->column;
    char* const field = row + step->at;
    bool read = true;
    switch (step->kind) {
      case StepKind::Int32:
        read = reader.ReadInt(cell, k, *reinterpret_cast<int32_t*>(field));
        break;
      case StepKind::WideInt32: {
        int32_t narrow = 0;
        read = reader.ReadInt(cell, k, narrow);
        *reinterpret_cast<int64_t*>(field) = narrow;
        break;
      }
      case StepKind::Int64:
        read = reader.ReadLong(cell, k, *reinterpret_cast<int64_t*>(field));
        break;
      case StepKind::Float:
        read = reader.ReadFloat(cell, k, *reinterpret_cast<float*>(field));
        break;
      case StepKind::Bool:
        read = reader.ReadBool(cell, k, *reinterpret_cast<bool*>(field));
        break;
      case StepKind::Text:
        // A text cell of a row without a failure reads as itself.
        KeepText(texts, cell, reinterpret_cast<TableText*>(field));
        break;
      case StepKind::Int32List:
        read = ReadList<int32_t>(reader, cells, step + 1, texts, row, *step);
        break;
      case StepKind::FloatList:
        read = ReadList<float>(reader, cells, step + 1, texts, row, *step);
        break;
      case StepKind::TextList:
        read = ReadList<TableText>(reader, cells, step + 1, texts, row, *step);
        break;
      case StepKind::Element:
        break;  // read with its list
    }
    if (!read) return false;
    step += step->count;  // past a list's elements
  }
  return true;
}

}  // namespace

engine::Result<void> ReadRows(const std::string& file, const std::vector<std::string>& columns,
                              const TableSpec& layout, void* rows) {
  RowBlock block;
  block.texts = std::make_shared<TextStore>();
  TextStore& texts = *block.texts;
  std::vector<CellStep> plan;
  bool planned = false;
  size_t lastColumn = SIZE_MAX;  // the column a row reads last
  return CSVTableReader::ReadColumns(
      file, columns, [&](CSVTableReader::Reader& reader) -> engine::Result<void> {
        if (!planned) {
          plan = MakePlan(layout, reader.ColumnCells());
          if (!columns.empty()) lastColumn = columns.size() - 1;
          planned = true;
        }
        // The rows still to come are counted only when a new block is made.
        void* row = layout.add_row(rows, block, block.left == 0 ? reader.RowsLeft() : 0);
        if (!ReadPlannedRow(reader, plan, texts, static_cast<char*>(row))) {
          return reader.CellError();
        }
        // The column last read, as when every cell is read through its getter.
        if (lastColumn != SIZE_MAX) reader.MarkRead(lastColumn);
        return engine::ok();
      });
}

std::vector<std::string> CellsOf(const TableSpec& layout, const void* row) {
  std::vector<std::string> out;
  for (size_t i = 0; i < layout.count; ++i) {
    const FieldSpec& f = layout.fields[i];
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
