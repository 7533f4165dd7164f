/*
 * Cuts CSV text into lines first and cells second, then builds maps from the pieces. Because lines
 * are cut without regard to quotes, a line break inside a quoted cell still ends the line.
 * ReadString and ReadDic share both splitting steps, but only ReadString removes quotes; Read
 * feeds it text from the table reader's source, while ReadColumnWithType takes its lines from a
 * file.
 */
#include "tables/CSVReader.h"

#include <cstddef>

#include "engine/base/log.h"
#include "engine/io/fs.h"
#include "tables/CSVTableReader.h"

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    // CR LF and LF CR are one break each.
    const bool pair =
        i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
    // Only two different break characters form a pair, so two LFs are two breaks: "a\r\n\nb" gives
    // "a", an empty line and "b".
    i += pair ? 2 : 1;
    start = i;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
  // Holds the number of quotes to the right of the current position, counted once up front so that
  // no comma needs its own look ahead. In a,"b,c",d the commas see 2, 1 and 0 quotes after them,
  // so the middle one does not split.
  size_t quotes_after = 0;
  for (char c : line) {
    if (c == '"') ++quotes_after;
  }
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotes_after;
    } else if (line[i] == ',' && quotes_after % 2 == 0) {
      cells.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when empty, so the result has at least one cell; ReadDic relies on this
  // when it reads cells[0].
  cells.emplace_back(line.substr(start));
  return cells;
}

bool CSVReader::IsEmptyValues(std::span<const std::string> values) {
  for (const std::string& value : values) {
    if (!value.empty()) return false;
  }
  return true;
}

namespace {

// Every pair of double quotes as one, left to right.
std::string UndoubleQuotes(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    out.push_back(s[i]);
    // Skips the second quote of a pair, so three quotes in a row give two.
    if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::optional<std::vector<CSVReader::Row>> CSVReader::ReadString(
    std::optional<std::string_view> _data, bool useType) {
  if (!_data) return std::nullopt;
  std::vector<Row> list;
  const std::vector<std::string> lines = SplitLines(*_data);
  if (lines.size() < 2) return list;

  const std::vector<std::string> header = SplitCells(lines[0]);
  for (size_t i = useType ? 2 : 1; i < lines.size(); ++i) {
    const std::vector<std::string> values = SplitCells(lines[i]);
    // This looks at the raw cells, so a line holding just a quoted empty cell ("") is not skipped
    // and gives a row with an empty value.
    if (IsEmptyValues(values)) continue;
    Row entry;
    // Stops at the shorter of the two: cells past the header are dropped, and columns missing from
    // a short line are absent from the row.
    for (size_t j = 0; j < header.size() && j < values.size(); ++j) {
      std::string_view value = values[j];
      if (value.empty()) continue;
      if (value.front() == '"' && value.back() == '"') {
        if (value.size() < 2) {
          // A lone quote both opens and closes the cell: the split fails here.
          engine::log::error("CSVReader: a cell of line " + std::to_string(i) +
                             " is a lone double quote");
          if (OnSplitFailure) OnSplitFailure();
          return list;
        }
        value = value.substr(1, value.size() - 2);
      }
      // The outer quotes are gone by now, so "say ""hi""" is stored as say "hi".
      entry.insert_or_assign(header[j], UndoubleQuotes(value));
    }
    list.push_back(std::move(entry));
  }
  return list;
}

std::optional<std::vector<CSVReader::Row>> CSVReader::Read(const std::string& file, bool useType) {
  const std::optional<std::string> text =
      TableData::CSVTableReader::Source().LoadResourceText(file);
  if (!text) return std::nullopt;
  return ReadString(std::string_view(*text), useType);
}

engine::Result<std::optional<CSVReader::Row>> CSVReader::ReadDic(
    std::optional<std::string_view> data) {
  if (!data) return std::optional<Row>();
  Row dic;
  const std::vector<std::string> lines = SplitLines(*data);
  // Even a single line with two cells, such as a,b, gives an empty map.
  if (lines.size() <= 1) return std::optional<Row>(std::move(dic));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> cells = SplitCells(lines[i]);
    if (cells[0].empty()) continue;
    if (cells.size() < 2) {
      return engine::Error("CSVReader: line " + std::to_string(i) + " has no second cell");
    }
    // Cells past the second are ignored, and both stored cells keep their quotes.
    if (!dic.try_add(cells[0], cells[1])) {
      return engine::Error("CSVReader: the key " + cells[0] + " repeats");
    }
  }
  return std::optional<Row>(std::move(dic));
}

engine::Result<std::pair<std::vector<std::string>, std::vector<std::string>>>
CSVReader::ReadColumnWithType(const std::filesystem::path& _path) {
  engine::Result<std::vector<std::string>> lines = engine::fs::read_lines(_path, 2);
  if (!lines) return lines.error();
  if (lines->size() < 2) {
    return engine::Error("CSVReader: " + _path.string() + " has no line of column types");
  }
  return std::make_pair(SplitCells((*lines)[0]), SplitCells((*lines)[1]));
}
