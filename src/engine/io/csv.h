#pragma once
// Comma-separated tables (RFC 4180), read one record at a time.
//
//   csv::Reader r(text);
//   while (r.next()) { auto id = r.cell(0); ... }
//
// Cells are separated by commas. A cell that starts with a double quote runs to the matching
// closing quote and may hold commas, line breaks and doubled quotes (""), which read as one quote.
// Line breaks are CRLF, LFCR, LF or CR, each counting as one line. Empty lines are skipped, so a
// record always has at least one cell; a trailing comma gives an empty last cell. A UTF-8
// byte-order mark at the start is skipped.
//
// Lenient where the format is broken, never failing: text after a closing quote is kept as part
// of the cell ("ab"c reads as abc), a quote inside an unquoted cell is an ordinary character, and
// a quote that is never closed runs to the end of the text.
//
// Cells are views. Unquoted cells and quoted cells without doubled quotes point into the text
// (which must outlive the reader); the others are unescaped into storage the reader owns. Either
// way a view stays valid only until the next call to next().

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace engine::csv {

class Reader {
 public:
  explicit Reader(std::string_view text);
  // The cells are views, unescaped ones into the reader's own room: a copy or a move would leave
  // them pointing into the room it came from.
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Moves to the next record; false at the end of the text.
  bool next();

  // Cells of the current record (0 before the first record and after the last).
  size_t size() const { return count_; }
  // The cells of the current record, in order, read in place.
  std::span<const std::string_view> cells() const { return {cells_.data(), count_}; }

  // The cell at index i of the current record; an index past the record's end fails with an
  // error naming the index and the record's line.
  Result<std::string_view> cell(size_t i) const;
  // The cell at index i, which must be below size().
  std::string_view cell_at(size_t i) const { return cells_[i]; }

  // The 1-based source line where the current record starts (0 when there is none). Line breaks
  // inside quoted cells count, so this is the line a text editor shows.
  size_t line() const { return record_line_; }

 private:
  // A cell unescaped into scratch_, which may move while the record is read: its place among
  // the cells and its bytes in scratch_, made a view once the record is complete.
  struct OwnedCell {
    size_t index;
    size_t offset;
    size_t length;
  };

  size_t break_at(size_t p) const;
  // Appends a cell to the current record, making room when the record outgrows it.
  void add_cell(std::string_view cell) {
    if (count_ == cells_.size()) grow();
    cells_[count_++] = cell;
  }
  void grow();
  // Grows the room of a line whose first `filled` cells are written, answering the room.
  std::string_view* more_room(size_t filled);
  void read_quoted_cell();
  // The record from pos_ when it is one line with no double quote and no carriage return before
  // its line feed (the common line of a table): its cells in one scan, each a view of the text
  // written in place, and pos_ past its break. False, with no cells and pos_ unchanged, for any
  // other record, and always where there is no SSE2 vector unit.
  bool next_plain_line();

  std::string_view text_;
  size_t pos_ = 0;
  size_t pos_line_ = 1;  // line number at pos_
  size_t record_line_ = 0;
  // The room for the cells, of which the first count_ are the current record's: it only grows,
  // so that each record reuses it without clearing or filling it.
  std::vector<std::string_view> cells_;
  size_t count_ = 0;
  std::vector<OwnedCell> owned_;  // the current record's cells in scratch_
  std::string scratch_;
};

// Splits one line at the commas outside double quotes. The quotes stay in the parts as written and
// doubled quotes are not unescaped; empty parts are kept ("a,,b," gives four parts).
std::vector<std::string> split_at_unquoted_commas(std::string_view line);

}  // namespace engine::csv
