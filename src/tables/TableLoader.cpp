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

std::vector<TableColumn> MakeColumns(std::initializer_list<ColumnSpec> specs) {
  std::vector<TableColumn> columns;
  for (const ColumnSpec& column : specs) {
    if (!column.numbered) {
      columns.push_back({column.name, column.type});
      continue;
    }
    for (std::string& name : NumberedColumns(column.name, column.first, column.last)) {
      columns.push_back({std::move(name), column.type});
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

}  // namespace

bool ReadCell(const CSVTableReader::ParseInt& parse, std::string_view column, int32_t& out,
              engine::Error& error) {
  return ReadOne(parse, column, out, error);
}
bool ReadCell(const CSVTableReader::ParseInt& parse, std::string_view column, int64_t& out,
              engine::Error& error) {
  return ReadOne(parse, column, out, error);
}
bool ReadCell(const CSVTableReader::ParseLong& parse, std::string_view column, int64_t& out,
              engine::Error& error) {
  return ReadOne(parse, column, out, error);
}
bool ReadCell(const CSVTableReader::ParseFloat& parse, std::string_view column, float& out,
              engine::Error& error) {
  return ReadOne(parse, column, out, error);
}
bool ReadCell(const CSVTableReader::ParseBool& parse, std::string_view column, bool& out,
              engine::Error& error) {
  return ReadOne(parse, column, out, error);
}
bool ReadCell(const CSVTableReader::ParseString& parse, std::string_view column,
              std::string& out, engine::Error& error) {
  return ReadOne(parse, column, out, error);
}
bool ReadCells(const CSVTableReader::ParseInt& parse, const std::vector<std::string>& columns,
               std::vector<int32_t>& out, engine::Error& error) {
  return ReadRun(parse, columns, out, error);
}
bool ReadCells(const CSVTableReader::ParseFloat& parse, const std::vector<std::string>& columns,
               std::vector<float>& out, engine::Error& error) {
  return ReadRun(parse, columns, out, error);
}
bool ReadCells(const CSVTableReader::ParseString& parse, const std::vector<std::string>& columns,
               std::vector<std::string>& out, engine::Error& error) {
  return ReadRun(parse, columns, out, error);
}

void AddCell(std::vector<std::string>& out, int32_t v) { out.push_back(FormatCell(v)); }
void AddCell(std::vector<std::string>& out, int64_t v) { out.push_back(FormatCell(v)); }
void AddCell(std::vector<std::string>& out, float v) { out.push_back(FormatCell(v)); }
void AddCell(std::vector<std::string>& out, bool v) { out.push_back(FormatCell(v)); }
void AddCell(std::vector<std::string>& out, const std::string& v) { out.push_back(v); }
void AddCells(std::vector<std::string>& out, const std::vector<int32_t>& values, int32_t first,
              int32_t last) {
  AddRun(out, values, first, last);
}
void AddCells(std::vector<std::string>& out, const std::vector<float>& values, int32_t first,
              int32_t last) {
  AddRun(out, values, first, last);
}
void AddCells(std::vector<std::string>& out, const std::vector<std::string>& values,
              int32_t first, int32_t last) {
  AddRun(out, values, first, last);
}

engine::Result<void> ReadRows(const std::string& file, const std::vector<std::string>& columns,
                              const CSVTableReader::RowCallback& readRow) {
  return CSVTableReader::Read(file, readRow, false, columns);
}

}  // namespace detail

}  // namespace TableData
