#include "tables/TableLoader.h"

#include <array>
#include <charconv>
#include <system_error>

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
std::string FormatCell(const std::string& v) { return v; }

template <class T>
T& At(void* row, const FieldSpec& field) {
  return *reinterpret_cast<T*>(static_cast<char*>(row) + field.offset);
}
template <class T>
const T& At(const void* row, const FieldSpec& field) {
  return *reinterpret_cast<const T*>(static_cast<const char*>(row) + field.offset);
}

template <class Parse, class Out>
bool ReadOne(const Parse& parse, std::string_view column, Out& out, engine::Error& error) {
  auto value = parse(column);
  if (!value.ok()) {
    error = value.error();
    return false;
  }
  out = std::move(value).value();
  return true;
}

template <class Parse, class T>
bool ReadRun(const Parse& parse, const std::vector<std::string>& columns, std::vector<T>& out,
             engine::Error& error) {
  out.clear();
  out.reserve(columns.size());
  for (const std::string& column : columns) {
    auto value = parse(column);
    if (!value.ok()) {
      error = value.error();
      return false;
    }
    out.push_back(std::move(value).value());
  }
  return true;
}

template <class T>
void AddRun(std::vector<std::string>& out, const std::vector<T>& values, int32_t first,
            int32_t last) {
  const size_t count = last >= first ? static_cast<size_t>(last - first + 1) : size_t{0};
  for (size_t i = 0; i < count; ++i) out.push_back(i < values.size() ? FormatCell(values[i]) : "");
}

struct Parsers {
  const CSVTableReader::ParseString& ps;
  const CSVTableReader::ParseInt& pi;
  const CSVTableReader::ParseBool& pb;
  const CSVTableReader::ParseLong& pl;
  const CSVTableReader::ParseFloat& pf;
};

// Reads one entry of the column list into its field; `run` holds the column names of a
// numbered run.
bool ReadField(const Parsers& p, const FieldSpec& field, const std::vector<std::string>& run,
               void* row, engine::Error& error) {
  switch (field.slot) {
    case Slot::Int32:
      return ReadOne(p.pi, field.name, At<int32_t>(row, field), error);
    case Slot::Int64:
      // An Int column read into a 64-bit field reads as 32-bit and widens.
      if (field.type == CellType::Int)
        return ReadOne(p.pi, field.name, At<int64_t>(row, field), error);
      return ReadOne(p.pl, field.name, At<int64_t>(row, field), error);
    case Slot::Float:
      return ReadOne(p.pf, field.name, At<float>(row, field), error);
    case Slot::Bool:
      return ReadOne(p.pb, field.name, At<bool>(row, field), error);
    case Slot::Text:
      return ReadOne(p.ps, field.name, At<std::string>(row, field), error);
    case Slot::Int32List:
      return ReadRun(p.pi, run, At<std::vector<int32_t>>(row, field), error);
    case Slot::FloatList:
      return ReadRun(p.pf, run, At<std::vector<float>>(row, field), error);
    case Slot::TextList:
      return ReadRun(p.ps, run, At<std::vector<std::string>>(row, field), error);
  }
  return true;
}

}  // namespace

engine::Result<void> ReadRows(const std::string& file, const std::vector<std::string>& columns,
                              const TableSpec& layout, void* rows) {
  std::vector<std::vector<std::string>> runs(layout.count);
  for (size_t i = 0; i < layout.count; ++i) {
    const FieldSpec& field = layout.fields[i];
    if (field.numbered) runs[i] = NumberedColumns(field.name, field.first, field.last);
  }
  return CSVTableReader::Read(
      file,
      [&](const CSVTableReader::ParseString& ps, const CSVTableReader::ParseInt& pi,
          const CSVTableReader::ParseBool& pb, const CSVTableReader::ParseLong& pl,
          const CSVTableReader::ParseFloat& pf) -> engine::Result<void> {
        const Parsers parsers{ps, pi, pb, pl, pf};
        void* row = layout.add_row(rows);
        engine::Error error;
        for (size_t i = 0; i < layout.count; ++i) {
          if (!ReadField(parsers, layout.fields[i], runs[i], row, error)) return error;
        }
        return engine::ok();
      },
      false, columns);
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
        out.push_back(At<std::string>(row, f));
        break;
      case Slot::Int32List:
        AddRun(out, At<std::vector<int32_t>>(row, f), f.first, f.last);
        break;
      case Slot::FloatList:
        AddRun(out, At<std::vector<float>>(row, f), f.first, f.last);
        break;
      case Slot::TextList:
        AddRun(out, At<std::vector<std::string>>(row, f), f.first, f.last);
        break;
    }
  }
  return out;
}

}  // namespace detail

}  // namespace TableData
