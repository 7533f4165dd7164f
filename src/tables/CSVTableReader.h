#pragma once
// Reads one balance table (or localization table) and hands each data row to a row callback,
// which pulls the cells it wants by column name through five typed parse functions.
//
// A table is CSV text: line 1 is the header of column names, line 2 is never data, every further
// line is one row. The text comes from the caller itself (a text beginning "Index,"), from a
// built-in text asset, from the built-in balance folder, or from the bank of unpacked downloads
// (see CSVTableSource). The first failure of the process leaves its location (file, row, column)
// in TraceMessage() for the start-up's error box.
//
// Cells: an empty cell reads as the integer 0 and as the empty text, and as nothing else (an
// empty cell asked for as long, float or bool fails). Numbers are culture-independent with "."
// as the decimal point; bools are "true" and "false" in any letter case.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/result.h"
#include "tables/CSVTableSource.h"

namespace TableData {

class CSVTableReader {
 public:
  // The five parse functions: each takes a column name and answers the cell of the current row
  // as one type, or fails (the column is not in the header, or the cell is not of that type).
  using ParseString = std::function<engine::Result<std::string>(std::string_view)>;
  using ParseInt = std::function<engine::Result<int32_t>(std::string_view)>;
  using ParseBool = std::function<engine::Result<bool>(std::string_view)>;
  using ParseLong = std::function<engine::Result<int64_t>(std::string_view)>;
  using ParseFloat = std::function<engine::Result<float>(std::string_view)>;

  // Called once per data row, in file order. A failure it returns ends the read unchanged.
  using RowCallback = std::function<engine::Result<void>(
      const ParseString&, const ParseInt&, const ParseBool&, const ParseLong&, const ParseFloat&)>;

  class Reader;
  // Called once per data row of a read by column position, in file order, with the reader whose
  // getters read the row's cells. A failure it returns ends the read unchanged.
  using ColumnRowCallback = std::function<engine::Result<void>(Reader&)>;

  // Codes of the reader's own failures; their message is the reader's trace text.
  static constexpr int kSourceMissing = 1;  // no text asset, balance resource or bank entry
  static constexpr int kNoHeader = 2;       // the text holds no record at all
  static constexpr int kColumnMissing = 3;  // a column asked for is not in the header
  static constexpr int kDuplicateColumn = 4;
  static constexpr int kShortRow = 5;  // a data row with fewer cells than the header
  static constexpr int kBadCell = 6;   // a cell that is not of the type asked for

  // The path prefix of built-in text assets, joined in front of the file name; absent until a
  // caller sets it. Callers assign it directly or through SetPath.
  static inline std::optional<std::string> mPath;

  // The state of one read.
  class Reader {
   public:
    Reader();
    // The parse functions it hands out refer to it.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The file given to the read (for a text given directly, the whole text).
    std::string CsvFileName;
    // -1 until the header is read, then the number of the data row being handed over, from 1.
    int32_t Row = -1;
    // The column last asked for through a parse function.
    std::string ColName;

    engine::Result<void> Read(std::string_view file, const RowCallback& func, bool resources,
                              std::span<const std::string> columns = {});

    // A read by column position, for callers that know their columns up front (the loaders):
    // every name of `columns` must be in the header, and func reads the current row's cell of
    // columns[k] with the getters below, by k, without looking the name up again. Sources,
    // cells, failures, row numbers and trace text are those of Read with the parse functions,
    // the column last read standing for the column last asked for.
    engine::Result<void> ReadColumns(std::string_view file, std::span<const std::string> columns,
                                     const ColumnRowCallback& func, bool resources = false);

    // The current row's cell of columns[k] as one type, by the rules of the parse functions.
    // False when it fails: the failure is then CellError() and ends the read, and every later
    // getter of the row fails too. The loaders call them for every cell of a table, so the
    // common cells (plain integers, texts) are read inline and the rest out of line. A text is
    // the cell itself, valid until the next row is read: the caller keeps what it needs of it.
    bool GetText(size_t k, std::string_view& out) {
      const std::string_view* cell = PositionalCell(k);
      if (!cell) return false;
      out = *cell;
      return true;
    }
    bool GetInt(size_t k, int32_t& out) {
      const std::string_view* cell = PositionalCell(k);
      return cell && (PlainInteger<int32_t, 9>(*cell, out) || IntCell(*cell, out));
    }
    bool GetLong(size_t k, int64_t& out) {
      const std::string_view* cell = PositionalCell(k);
      return cell && (PlainInteger<int64_t, 18>(*cell, out) || LongCell(*cell, out));
    }
    bool GetFloat(size_t k, float& out) {
      const std::string_view* cell = PositionalCell(k);
      return cell && (ShortDecimal(*cell, out) || FloatCell(*cell, out));
    }
    bool GetBool(size_t k, bool& out) {
      const std::string_view* cell = PositionalCell(k);
      return cell && (PlainBool(*cell, out) || BoolCell(*cell, out));
    }
    const engine::Error& CellError() const { return *parse_error_; }

    // A read by position that walks a fixed list of cells for every row (the loaders) reads the
    // current row's cells directly: the cell of columns[k] is RowCells()[ColumnCells()[k]], valid
    // until the next row is read. The readers below take such a cell: the common ones are read
    // at once, without marking the column, and any other goes to the getter of k, which marks it
    // and fails as it does. They are for a row with no failed getter yet (the caller stops at
    // the first failure), whose cells are then exactly what the getters would read; MarkRead
    // names the column the caller read last, as a getter of it would have.
    std::span<const size_t> ColumnCells() const { return positional_cells_; }
    const std::string_view* RowCells() const { return cells_.data(); }
    bool ReadInt(std::string_view cell, size_t k, int32_t& out) {
      return PlainInteger<int32_t, 9>(cell, out) || GetInt(k, out);
    }
    bool ReadLong(std::string_view cell, size_t k, int64_t& out) {
      return PlainInteger<int64_t, 18>(cell, out) || GetLong(k, out);
    }
    bool ReadFloat(std::string_view cell, size_t k, float& out) {
      return ShortDecimal(cell, out) || GetFloat(k, out);
    }
    bool ReadBool(std::string_view cell, size_t k, bool& out) {
      return PlainBool(cell, out) || GetBool(k, out);
    }
    void MarkRead(size_t k) { last_positional_ = k; }
    // How many data rows are still to come, the current one included, as the text's lines tell:
    // never fewer, unless the lines end in lone carriage returns among line feeds; more when
    // quoted cells span lines or lines are empty. For sizing what a read fills.
    size_t RowsLeft() const;

    // The location of the current position: file, row and column, one per line.
    std::string TraceMessage() const;

   private:
    // What a read hands each row to: the parse functions' callback or the positional one.
    struct Sink {
      const RowCallback* named = nullptr;
      const ColumnRowCallback* positional = nullptr;
    };

    engine::Result<void> ReadFrom(std::string_view file, bool resources,
                                  std::span<const std::string> columns, const Sink& sink);
    engine::Result<void> ReadText(std::string_view text, const Sink& sink,
                                  std::span<const std::string> columns);
    engine::Result<void> ReadBank(const CSVTableSource::BankRows& rows, const Sink& sink,
                                  std::span<const std::string> columns);
    engine::Result<void> TakeHeader(std::vector<std::string> header,
                                    std::span<const std::string> columns);
    // Takes the current row's cells, read in place, and hands the row to the sink.
    engine::Result<void> TakeRow(std::span<const std::string_view> cells, const Sink& sink);
    engine::Error Fail(int code);
    // The cell of columns[k] for a getter, marking k as the column last asked for; null after a
    // failed getter of the row.
    const std::string_view* PositionalCell(size_t k) {
      if (parse_error_) return nullptr;
      last_positional_ = k;
      return &cells_[positional_cells_[k]];
    }
    // The common integer cell, digits with an optional minus sign and too few of them to
    // overflow, read directly; false for anything else, which the general parser decides.
    template <class T, size_t kMaxDigits>
    static bool PlainInteger(std::string_view s, T& out) {
      size_t i = 0;
      const bool negative = !s.empty() && s[0] == '-';
      if (negative) i = 1;
      if (s.size() == i || s.size() - i > kMaxDigits) return false;
      int64_t value = 0;
      for (; i < s.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(s[i]) - unsigned{'0'};
        if (digit > 9) return false;
        value = value * 10 + digit;
      }
      out = static_cast<T>(negative ? -value : value);
      return true;
    }
    // A short decimal, an optional minus sign, digits and an optional point followed by digits,
    // seven digits at most: its value is the integer of its digits over a power of ten, both
    // exact in a float, and one division rounds that quotient to the nearest float, as the
    // general conversion does. False for any other cell, which the general parser decides.
    static bool ShortDecimal(std::string_view s, float& out) {
      // The exact powers of ten a float holds, up to the largest a short decimal needs.
      static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
      size_t i = s.empty() || s[0] != '-' ? 0 : 1;
      uint32_t digits = 0;
      uint32_t value = 0;
      size_t point = SIZE_MAX;
      for (; i < s.size(); ++i) {
        const unsigned digit = static_cast<unsigned char>(s[i]) - unsigned{'0'};
        if (digit <= 9) {
          value = value * 10 + digit;
          ++digits;
        } else if (s[i] == '.' && point == SIZE_MAX && digits > 0) {
          point = digits;
        } else {
          return false;
        }
      }
      if (digits == 0 || digits > 7 || point == digits) return false;
      const size_t fraction = point == SIZE_MAX ? 0 : digits - point;
      const float magnitude = static_cast<float>(value) / kPowersOfTen[fraction];
      out = s[0] == '-' ? -magnitude : magnitude;
      return true;
    }
    // The common bool cell, "true" or "false" in any letter case with no blanks around, read
    // directly; false for anything else, which the general parser decides.
    static bool PlainBool(std::string_view s, bool& out) {
      if (s.size() != 4 && s.size() != 5) return false;
      // Setting bit 5 makes every letter of the two words lower case and makes no other byte one
      // of their letters.
      constexpr uint32_t kLower = 0x20202020;
      uint32_t word = 0;
      std::memcpy(&word, s.data(), 4);
      word |= kLower;
      uint32_t literal = 0;
      if (s.size() == 4) {
        std::memcpy(&literal, "true", 4);
        if (word != literal) return false;
        out = true;
        return true;
      }
      std::memcpy(&literal, "fals", 4);
      if (word != literal || (s[4] | 0x20) != 'e') return false;
      out = false;
      return true;
    }
    // The getters' cells that are not read inline, by the rules of the parse functions.
    bool IntCell(std::string_view cell, int32_t& out);
    bool LongCell(std::string_view cell, int64_t& out);
    bool FloatCell(std::string_view cell, float& out);
    bool BoolCell(std::string_view cell, bool& out);
    bool FailCell(int code);
    template <class T>
    bool TakeParsed(std::string_view cell, std::optional<T> (*parse)(std::string_view), T& out,
                    bool emptyIsZero);
    // Names the column last read by position in ColName.
    void SyncColumnName();

    template <class T>
    engine::Result<T> ParseNumber(std::string_view column,
                                  std::optional<T> (*parse)(std::string_view), bool emptyIsZero);
    engine::Result<std::string_view> Cell(std::string_view column);

    std::vector<std::string> header_;
    std::unordered_map<std::string_view, size_t> index_;  // column name -> first header cell
    size_t duplicate_ = SIZE_MAX;                         // header cell that repeats a name
    // The current row's cells, read in place: in the text, or in bank_cells_.
    std::span<const std::string_view> cells_;
    std::vector<std::string_view> bank_cells_;  // a bank row's cells as views
    std::optional<engine::Error> parse_error_;  // the first failed parse of the row
    // A read by column position: its columns, the header cell of each, and the one last read.
    std::span<const std::string> positional_;
    std::vector<size_t> positional_cells_;
    size_t last_positional_ = SIZE_MAX;
    size_t expected_rows_ = 0;  // data rows the text's lines promise
    ParseString parse_string_;
    ParseInt parse_int_;
    ParseBool parse_bool_;
    ParseLong parse_long_;
    ParseFloat parse_float_;
  };

  // Reads a whole table, calling func once per data row. `columns`, when given, must all be in
  // the header (the loaders pass every column they declare). On failure the first failure of the
  // process is kept as the trace text, and the failure is handed back unchanged.
  static engine::Result<void> Read(std::string_view file, const RowCallback& func, bool resources,
                                   std::span<const std::string> columns = {});
  // The same for a read by column position (Reader::ReadColumns).
  static engine::Result<void> ReadColumns(std::string_view file,
                                          std::span<const std::string> columns,
                                          const ColumnRowCallback& func, bool resources = false);

  // A table text fetched ahead of its read on another thread (the parallel group load). While
  // one is set on a thread, a table read there from the balance tables (neither a text given
  // directly nor a resource) takes its text instead of asking the source, and a failed read keeps
  // its trace text in it instead of the process's.
  struct Prefetched {
    std::optional<std::string> text;  // none: the source holds no such table
    std::string trace;                // the trace text of the read when it failed
  };
  // Asks the source for a balance table's text as its read would; false, fetching nothing, when
  // the source does not read the built-in balance tables (the bank is read in place).
  static bool Prefetch(std::string_view file, Prefetched& out);
  // Sets the prefetched table the current thread's reads take (nullptr: none).
  static void SetPrefetched(Prefetched* prefetched);
  // Keeps a trace text as the process's, as a failed read does: only when none is kept yet.
  static void KeepTrace(const std::string& trace);

  static void SetPath(std::optional<std::string> path);

  // The location of the first table failure of the process; empty until a table fails.
  static const std::string& TraceMessage();

  // The source of table texts; with none installed every table is missing.
  static void SetSource(std::shared_ptr<CSVTableSource> source);
  static CSVTableSource& Source();
  // The installed source itself, for a caller that puts another in place for a while.
  static std::shared_ptr<CSVTableSource> SharedSource();

 private:
  // Keeps a failed read's trace: in the thread's prefetched table when there is one, else as the
  // process's when none is kept yet.
  static void KeepReadTrace(std::string trace);

  static inline std::string mTraceMessage;
};

}  // namespace TableData
