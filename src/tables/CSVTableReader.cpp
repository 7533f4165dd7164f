#include "tables/CSVTableReader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/base/strings.h"
#include "engine/io/csv.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TableData {
namespace {

// The source before start-up installs one: nothing is built in and the bank is empty.
class NoCSVTableSource final : public CSVTableSource {
 public:
  bool IsBuiltinBalance() const override { return false; }
  std::optional<std::string> LoadResourceText(const std::string&) override { return std::nullopt; }
  void UnloadResourceText(const std::string&) override {}
  std::optional<std::string> LoadBalanceText(const std::string&) override { return std::nullopt; }
  const BankRows* FindBankRows(const std::string&) override { return nullptr; }
  void RemoveBankRows(const std::string&) override {}
};

thread_local CSVTableReader::Prefetched* tPrefetched = nullptr;

std::shared_ptr<CSVTableSource>& SourceSlot() {
  static std::shared_ptr<CSVTableSource> source = std::make_shared<NoCSVTableSource>();
  return source;
}

// Joins a folder prefix and a file name, inserting "/" when the prefix does not end in a
// separator. An empty prefix gives the name alone, and a rooted name stands for itself.
std::string JoinPath(const std::string& prefix, std::string_view file) {
  if (prefix.empty() || (!file.empty() && (file[0] == '/' || file[0] == '\\'))) {
    return std::string(file);
  }
  std::string path = prefix;
  if (path.back() != '/' && path.back() != '\\') path.push_back('/');
  path.append(file);
  return path;
}

// The file name without its extension ("UnitBase.csv" -> "UnitBase").
std::string WithoutExtension(const std::string& file) {
  const size_t dot = file.rfind('.');
  const size_t slash = file.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file;
  return file.substr(0, dot);
}

}  // namespace

// ---- One read ------------------------------------------------------------------------------

CSVTableReader::Reader::Reader() {
  parse_string_ = [this](std::string_view column) -> engine::Result<std::string> {
    engine::Result<std::string_view> cell = Cell(column);
    if (!cell) return cell.error();
    return std::string(*cell);
  };
  parse_int_ = [this](std::string_view column) {
    return ParseNumber<int32_t>(column, &engine::parse_int32, true);
  };
  parse_bool_ = [this](std::string_view column) {
    return ParseNumber<bool>(column, &engine::parse_bool, false);
  };
  parse_long_ = [this](std::string_view column) {
    return ParseNumber<int64_t>(column, &engine::parse_int64, false);
  };
  parse_float_ = [this](std::string_view column) {
    return ParseNumber<float>(column, &engine::parse_float, false);
  };
}

engine::Result<void> CSVTableReader::Reader::Read(std::string_view file, const RowCallback& func,
                                                  bool resources,
                                                  std::span<const std::string> columns) {
  Sink sink;
  sink.named = &func;
  positional_ = {};
  return ReadFrom(file, resources, columns, sink);
}

engine::Result<void> CSVTableReader::Reader::ReadColumns(std::string_view file,
                                                         std::span<const std::string> columns,
                                                         const ColumnRowCallback& func,
                                                         bool resources) {
  Sink sink;
  sink.positional = &func;
  positional_ = columns;
  engine::Result<void> read = ReadFrom(file, resources, columns, sink);
  SyncColumnName();
  return read;
}

engine::Result<void> CSVTableReader::Reader::ReadFrom(std::string_view file, bool resources,
                                                      std::span<const std::string> columns,
                                                      const Sink& func) {
  CsvFileName = std::string(file);
  Row = -1;
  ColName.clear();
  header_.clear();
  index_.clear();
  duplicate_ = SIZE_MAX;
  cells_ = {};
  parse_error_.reset();
  positional_cells_.clear();
  last_positional_ = SIZE_MAX;
  expected_rows_ = 0;

  // A text that starts with the key column is the table itself.
  if (engine::starts_with(file, "Index,")) return ReadText(file, func, columns);

  // A table fetched ahead by the parallel group load, on this thread: the source was asked for it
  // as below, on the loading thread.
  if (tPrefetched && !resources) {
    if (!tPrefetched->text) return Fail(kSourceMissing);
    return ReadText(*tPrefetched->text, func, columns);
  }

  // Held for the whole read, so that a callback replacing the source cannot pull it away.
  const std::shared_ptr<CSVTableSource> held = SourceSlot();
  CSVTableSource& source = *held;
  if (resources) {
    if (!mPath) return Fail(kSourceMissing);
    const std::string path = JoinPath(*mPath, file);
    const std::optional<std::string> text = source.LoadResourceText(path);
    if (!text) return Fail(kSourceMissing);
    engine::Result<void> read = ReadText(*text, func, columns);
    if (!read) return read;  // a failed table keeps its asset loaded
    source.UnloadResourceText(path);
    return engine::ok();
  }
  if (source.IsBuiltinBalance()) {
    const std::optional<std::string> text = source.LoadBalanceText(WithoutExtension(CsvFileName));
    if (!text) return Fail(kSourceMissing);
    return ReadText(*text, func, columns);
  }
  const CSVTableSource::BankRows* rows = source.FindBankRows(CsvFileName);
  if (!rows) return Fail(kSourceMissing);
  engine::Result<void> read = ReadBank(*rows, func, columns);
  if (!read) return read;  // a failed table stays in the bank
  // Each bank entry is read once; its raw rows need not stay beside the row records.
  source.RemoveBankRows(CsvFileName);
  return engine::ok();
}

namespace {

// How many times a byte occurs in a text. Sixteen bytes at a time where there is a vector unit:
// each lane of a counter adds one per match, and the lanes are summed before any can overflow.
size_t CountByte(std::string_view text, char c) {
  size_t n = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(c);
  const __m128i zero = _mm_setzero_si128();
  while (end - p >= 16) {
    __m128i lanes = zero;
    for (int block = 0; block < 255 && end - p >= 16; ++block, p += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(v, needle));  // a match is -1
    }
    const __m128i sums = _mm_sad_epu8(lanes, zero);  // two sums of eight lanes
    n += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
         static_cast<size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
#endif
  for (; p < end; ++p) n += *p == c ? 1 : 0;
  return n;
}

// The lines of a text: its line feeds, or its carriage returns when it holds no line feed, and a
// last line without a break.
size_t CountLines(std::string_view text) {
  size_t lines = CountByte(text, '\n');
  if (lines == 0) lines = CountByte(text, '\r');
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
  return lines;
}

}  // namespace

size_t CSVTableReader::Reader::RowsLeft() const {
  const size_t handed = Row > 1 ? static_cast<size_t>(Row - 1) : 0;
  return expected_rows_ > handed ? expected_rows_ - handed : 0;
}

engine::Result<void> CSVTableReader::Reader::ReadText(std::string_view text, const Sink& func,
                                                      std::span<const std::string> columns) {
  const size_t lines = CountLines(text);
  expected_rows_ = lines > 2 ? lines - 2 : 0;
  engine::csv::Reader csv(text);
  if (!csv.next()) return Fail(kNoHeader);
  const std::span<const std::string_view> names = csv.cells();
  std::vector<std::string> header(names.begin(), names.end());
  if (engine::Result<void> taken = TakeHeader(std::move(header), columns); !taken) return taken;

  if (!csv.next()) return engine::ok();  // the second line is never data
  while (csv.next()) {
    if (engine::Result<void> row = TakeRow(csv.cells(), func); !row) return row;
    ++Row;
  }
  return engine::ok();
}

engine::Result<void> CSVTableReader::Reader::ReadBank(const CSVTableSource::BankRows& rows,
                                                      const Sink& func,
                                                      std::span<const std::string> columns) {
  if (rows.empty()) return Fail(kNoHeader);
  expected_rows_ = rows.size() - 1;
  if (engine::Result<void> taken = TakeHeader(rows[0], columns); !taken) return taken;
  for (size_t k = 1; k < rows.size(); ++k) {
    bank_cells_.assign(rows[k].begin(), rows[k].end());
    if (engine::Result<void> row = TakeRow(bank_cells_, func); !row) return row;
    ++Row;
  }
  return engine::ok();
}

engine::Result<void> CSVTableReader::Reader::TakeHeader(std::vector<std::string> header,
                                                        std::span<const std::string> columns) {
  header_ = std::move(header);
  for (size_t i = 0; i < header_.size(); ++i) {
    // A repeated name keeps its first cell; the read fails when the first row is handed over.
    if (!index_.try_emplace(header_[i], i).second && duplicate_ == SIZE_MAX) duplicate_ = i;
  }
  Row = 1;
  for (const std::string& column : columns) {
    if (!index_.contains(column)) {
      ColName = column;
      return Fail(kColumnMissing);
    }
  }
  if (!positional_.empty()) {
    positional_cells_.reserve(positional_.size());
    for (const std::string& column : positional_) positional_cells_.push_back(index_.at(column));
  }
  return engine::ok();
}

engine::Result<void> CSVTableReader::Reader::TakeRow(std::span<const std::string_view> cells,
                                                     const Sink& sink) {
  // Column by column the cell is taken first, then its name is entered, so a short row fails at
  // its first missing cell and a repeated name at its second occurrence, whichever comes first.
  if (cells.size() < header_.size() && cells.size() <= duplicate_) return Fail(kShortRow);
  if (duplicate_ < header_.size()) return Fail(kDuplicateColumn);
  // Cells past the header's are never read.
  cells_ = cells.first(header_.size());
  parse_error_.reset();
  engine::Result<void> handed = engine::ok();
  if (sink.positional) {
    if (*sink.positional) handed = (*sink.positional)(*this);
  } else if (*sink.named) {
    handed = (*sink.named)(parse_string_, parse_int_, parse_bool_, parse_long_, parse_float_);
  }
  // A failed parse ends the read even when the callback went on.
  if (parse_error_) return *parse_error_;
  return handed;
}

engine::Result<std::string_view> CSVTableReader::Reader::Cell(std::string_view column) {
  // After a failed parse the row is over: the trace keeps naming the column that failed.
  if (parse_error_) return *parse_error_;
  ColName.assign(column);
  const auto it = index_.find(column);
  if (it == index_.end() || it->second >= cells_.size()) {
    parse_error_ = Fail(kColumnMissing);
    return *parse_error_;
  }
  return cells_[it->second];
}

template <class T>
engine::Result<T> CSVTableReader::Reader::ParseNumber(std::string_view column,
                                                      std::optional<T> (*parse)(std::string_view),
                                                      bool emptyIsZero) {
  engine::Result<std::string_view> cell = Cell(column);
  if (!cell) return cell.error();
  std::optional<T> value;
  if (!cell->empty())
    value = parse(*cell);
  else if (emptyIsZero)
    value = T{};
  if (!value) {
    parse_error_ = Fail(kBadCell);
    return *parse_error_;
  }
  return *value;
}

engine::Error CSVTableReader::Reader::Fail(int code) {
  SyncColumnName();
  return engine::Error(code, TraceMessage());
}

void CSVTableReader::Reader::SyncColumnName() {
  if (last_positional_ < positional_.size()) ColName = positional_[last_positional_];
}

// ---- Cells by position ---------------------------------------------------------------------

namespace {

// Whether a character at either end of a cell is surely not part of a blank: printable ASCII
// other than the space (blanks are ASCII controls, the space, or bytes from 0x80 up).
bool PlainEdge(char c) { return c > ' ' && c < '\x7F'; }

// The common number cell that is no short decimal (those are read inline), with no blanks around
// and no thousands separator, read with the same conversion as the general parser; false for
// anything else, which that parser decides.
bool PlainFloat(std::string_view s, float& out, bool& ok) {
  if (s.empty() || !PlainEdge(s.front()) || !PlainEdge(s.back())) return false;
  if (s.find(',') != std::string_view::npos) return false;
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  const char* last = s.data() + s.size();
  float value{};
  const auto [p, ec] = std::from_chars(first, last, value, std::chars_format::general);
  ok = ec == std::errc() && p == last;
  if (ok) out = value;
  return true;
}

}  // namespace

bool CSVTableReader::Reader::FailCell(int code) {
  parse_error_ = Fail(code);
  return false;
}

// The general parser's answer for a cell, an empty one failing unless it reads as zero.
template <class T>
bool CSVTableReader::Reader::TakeParsed(std::string_view cell,
                                        std::optional<T> (*parse)(std::string_view), T& out,
                                        bool emptyIsZero) {
  const std::optional<T> value =
      cell.empty() ? (emptyIsZero ? std::optional<T>(T{}) : std::nullopt) : parse(cell);
  if (!value) return FailCell(kBadCell);
  out = *value;
  return true;
}

bool CSVTableReader::Reader::IntCell(std::string_view cell, int32_t& out) {
  return TakeParsed<int32_t>(cell, &engine::parse_int32, out, true);
}

bool CSVTableReader::Reader::LongCell(std::string_view cell, int64_t& out) {
  return TakeParsed<int64_t>(cell, &engine::parse_int64, out, false);
}

bool CSVTableReader::Reader::FloatCell(std::string_view cell, float& out) {
  bool ok = false;
  if (PlainFloat(cell, out, ok)) return ok || FailCell(kBadCell);
  return TakeParsed<float>(cell, &engine::parse_float, out, false);
}

bool CSVTableReader::Reader::BoolCell(std::string_view cell, bool& out) {
  return TakeParsed<bool>(cell, &engine::parse_bool, out, false);
}

std::string CSVTableReader::Reader::TraceMessage() const {
  std::string text = "에러발생지점\r\n";
  text += CsvFileName;
  text += " 파일\r\n";
  text += std::to_string(Row);
  text += "번째행\r\n";
  text += ColName;
  text += " 컬럼";
  return text;
}

// ---- The static reader -----------------------------------------------------------------------

engine::Result<void> CSVTableReader::Read(std::string_view file, const RowCallback& func,
                                          bool resources, std::span<const std::string> columns) {
  Reader reader;
  engine::Result<void> read = reader.Read(file, func, resources, columns);
  // Only the first failure of the process is shown; later ones leave it.
  if (!read) KeepReadTrace(reader.TraceMessage());
  return read;
}

void CSVTableReader::KeepReadTrace(std::string trace) {
  if (tPrefetched) {
    tPrefetched->trace = std::move(trace);
  } else if (mTraceMessage.empty()) {
    mTraceMessage = std::move(trace);
  }
}

bool CSVTableReader::Prefetch(std::string_view file, Prefetched& out) {
  const std::shared_ptr<CSVTableSource> held = SourceSlot();
  if (!held->IsBuiltinBalance()) return false;
  out.text = held->LoadBalanceText(WithoutExtension(std::string(file)));
  return true;
}

void CSVTableReader::SetPrefetched(Prefetched* prefetched) { tPrefetched = prefetched; }

void CSVTableReader::KeepTrace(const std::string& trace) {
  if (mTraceMessage.empty()) mTraceMessage = trace;
}

engine::Result<void> CSVTableReader::ReadColumns(std::string_view file,
                                                 std::span<const std::string> columns,
                                                 const ColumnRowCallback& func, bool resources) {
  Reader reader;
  engine::Result<void> read = reader.ReadColumns(file, columns, func, resources);
  if (!read) KeepReadTrace(reader.TraceMessage());
  return read;
}

void CSVTableReader::SetPath(std::optional<std::string> path) { mPath = std::move(path); }

const std::string& CSVTableReader::TraceMessage() { return mTraceMessage; }

void CSVTableReader::SetSource(std::shared_ptr<CSVTableSource> source) {
  SourceSlot() = source ? std::move(source) : std::make_shared<NoCSVTableSource>();
}

CSVTableSource& CSVTableReader::Source() { return *SourceSlot(); }
std::shared_ptr<CSVTableSource> CSVTableReader::SharedSource() { return SourceSlot(); }

}  // namespace TableData
