#pragma once
// Splits a table's text into records of cells by the rules of engine::csv::Reader (quoted cells,
// the four line breaks, empty lines skipped, a byte-order mark at the start skipped, its lenient
// reading of broken quotes), for the table reader's hot path. A record on one line without a
// double quote or a carriage return, the common line of a balance table, is split in one scan,
// sixteen bytes at a time, for its commas and its line feed; any other record takes the general
// path.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace TableData {

class RecordSplitter {
 public:
  explicit RecordSplitter(std::string_view text);

  // Moves to the next record and puts its cells in `cells` (at least one); false at the end of
  // the text. The cells are views into the text or into the splitter's own storage, valid until
  // the next call.
  bool Next(std::vector<std::string_view>& cells);

 private:
  // A cell of the general path: in the text, or unescaped into scratch_.
  struct Cell {
    bool owned = false;
    size_t offset = 0;
    size_t length = 0;
  };

  size_t BreakAt(size_t p) const;
  // The record from pos_ when it is one line without a double quote or a carriage return before
  // its line feed (or the text's end): its cells, and pos_ past its break. False, with no cells
  // and pos_ unchanged, for any other record.
  bool SplitPlainLine(std::vector<std::string_view>& cells);
  // The general path for one record, from pos_.
  void SplitRecord(std::vector<std::string_view>& cells);
  Cell QuotedCell();

  std::string_view text_;
  size_t pos_ = 0;
  std::vector<Cell> general_;
  std::string scratch_;
};

}  // namespace TableData
