#pragma once
// The older CSV utility: splits CSV text line by line and cell by cell into rows of
// column-name-to-text maps. The localization manager reads its font list with it; balance
// tables go through TableData::CSVTableReader instead.
//
// Lines end at CR LF, LF CR, LF or CR. A cell ends at a comma that is followed, up to the end of
// its line, by an even number of double quotes (on a line with balanced quotes: a comma outside
// quotes). Cells keep their quotes until ReadString cleans them.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/result.h"
#include "engine/core/hook.h"

class CSVReader {
 public:
  // The line break and the cell separator, as regular expressions.
  static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
  static constexpr std::string_view SPLIT_RE = ",(?=(?:[^\"]*\"[^\"]*\")*(?![^\"]*\"))";

  using Row = engine::OrderedMap<std::string, std::string>;

  // Called when splitting a text fails; start-up points it at the game's restart.
  static inline engine::Hook<void()> OnSplitFailure{"CSVReader::OnSplitFailure"};

  // The rows of a CSV text: line 0 is the header; data start at line 2 when useType (line 1
  // then holds the column types), else at line 1. A line whose cells are all empty is skipped.
  // Empty cells are left out of a row; a cell in double quotes loses them, and doubled quotes
  // read as one; a later column of the same name overwrites an earlier one. An absent text gives
  // none, a text of fewer than two lines no rows. A cell that is a lone double quote fails the
  // split: OnSplitFailure runs and the rows before that line are returned.
  static std::optional<std::vector<Row>> ReadString(std::optional<std::string_view> _data,
                                                    bool useType);

  // ReadString over the built-in text asset at the resource path; none when there is no asset.
  static std::optional<std::vector<Row>> Read(const std::string& file, bool useType);

  // True when every value is empty, and for no values.
  static bool IsEmptyValues(std::span<const std::string> values);

  // A two-column text as a map from the first cell to the second, every line included; lines
  // with an empty first cell are skipped. An absent text gives none, one line or fewer an empty
  // map. A repeated first cell, or a line with a first cell and no second, fails.
  static engine::Result<std::optional<Row>> ReadDic(std::optional<std::string_view> data);

  // The cells of the first two lines of a file: the column names and the column types. A
  // missing file or one with fewer than two lines fails.
  static engine::Result<std::pair<std::vector<std::string>, std::vector<std::string>>>
  ReadColumnWithType(const std::filesystem::path& _path);

  // The lines of a text at every line break; a break at the end leaves an empty last line.
  static std::vector<std::string> SplitLines(std::string_view text);
  // The cells of one line at every separating comma; empty cells are kept.
  static std::vector<std::string> SplitCells(std::string_view line);
};
