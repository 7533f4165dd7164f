#include "tables/TableLoader.h"

#include <array>
#include <system_error>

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

}  // namespace detail

}  // namespace TableData
