#include "engine/io/csv.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::csv {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool is_break(char c) { return c == '\r' || c == '\n'; }

// The bytes that end an unquoted cell: the separator and the two line-break characters.
constexpr auto kCellEnds = [] {
  std::array<bool, 256> ends{};
  ends[static_cast<unsigned char>(',')] = true;
  ends[static_cast<unsigned char>('\r')] = true;
  ends[static_cast<unsigned char>('\n')] = true;
  return ends;
}();

// Line breaks in s, counting CRLF and LFCR pairs once.
size_t count_breaks(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (!is_break(c)) continue;
    ++n;
    if (i + 1 < s.size() && is_break(s[i + 1]) && s[i + 1] != c) ++i;
  }
  return n;
}

// The position of the first byte from p on that ends an unquoted cell, or size when none does.
// Eight bytes at a time: a byte equal to one of the three is found as a zero byte of the word
// xor-ed with that byte in every lane.
size_t plain_cell_end(const unsigned char* data, size_t p, size_t size) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    auto zero_bytes = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    while (p + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, data + p, 8);
      const uint64_t hits = zero_bytes(word ^ (kOnes * ',')) | zero_bytes(word ^ (kOnes * '\n')) |
                            zero_bytes(word ^ (kOnes * '\r'));
      // The lowest flagged lane is exact (flags above a true zero byte may be false).
      if (hits) return p + static_cast<size_t>(std::countr_zero(hits) / 8);
      p += 8;
    }
  }
  while (p < size && !kCellEnds[data[p]]) ++p;
  return p;
}

}  // namespace

Reader::Reader(std::string_view text) : text_(text) {
  if (text_.substr(0, kBom.size()) == kBom) pos_ = kBom.size();
}

size_t Reader::break_at(size_t p) const {
  if (p >= text_.size() || !is_break(text_[p])) return 0;
  if (p + 1 < text_.size() && is_break(text_[p + 1]) && text_[p + 1] != text_[p]) return 2;
  return 1;
}

bool Reader::next() {
  count_ = 0;
  owned_.clear();
  scratch_.clear();
  record_line_ = 0;

  // Empty lines hold no record.
  while (size_t b = break_at(pos_)) {
    pos_ += b;
    ++pos_line_;
  }
  if (pos_ >= text_.size()) return false;

  record_line_ = pos_line_;
  if (next_plain_line()) return true;
  const unsigned char* const data = reinterpret_cast<const unsigned char*>(text_.data());
  const size_t size = text_.size();
  for (;;) {
    if (pos_ < size && data[pos_] == '"') {
      read_quoted_cell();
    } else {
      // An unquoted cell runs to the next separator or line break.
      const size_t start = pos_;
      pos_ = plain_cell_end(data, pos_, size);
      add_cell(text_.substr(start, pos_ - start));
    }
    // pos_ is now at a comma, a line break or the end.
    if (pos_ < text_.size() && text_[pos_] == ',') {
      ++pos_;
      continue;
    }
    if (size_t b = break_at(pos_)) {
      pos_ += b;
      ++pos_line_;
    }
    break;
  }
  // scratch_ no longer moves: its cells become views of it.
  for (const OwnedCell& cell : owned_) {
    cells_[cell.index] = std::string_view(scratch_.data() + cell.offset, cell.length);
  }
  return true;
}

void Reader::grow() { cells_.resize(cells_.empty() ? 64 : 2 * cells_.size()); }

std::string_view* Reader::more_room(size_t filled) {
  count_ = filled;
  grow();
  return cells_.data();
}

bool Reader::next_plain_line() {
#if !defined(__SSE2__)
  // Without the vector unit the general rules' scan of eight bytes at a time is the faster one.
  return false;
#else
  const char* const data = text_.data();
  const size_t size = text_.size();
  const char* start = data + pos_;  // the current cell's first byte
  // The cells are written through locals, which a store of a cell cannot change, and count_ is
  // set once the line is read. The adding is inlined wherever it is used, so that the locals stay
  // in registers.
  size_t n = 0;
  std::string_view* room = cells_.data();
  size_t room_size = cells_.size();
  auto add = [&](const char* end) __attribute__((always_inline)) {
    if (n == room_size) [[unlikely]] {
      room = more_room(n);
      room_size = cells_.size();
    }
    room[n++] = std::string_view(start, static_cast<size_t>(end - start));
    start = end + 1;
  };
  // The line's end: a line feed ends the record; a double quote or a carriage return before it
  // leaves the record to the general rules.
  auto finish = [&](const char* at) {
    if (*at != '\n') {
      count_ = 0;
      return false;
    }
    add(at);
    count_ = n;
    pos_ = static_cast<size_t>(at - data) + break_at(static_cast<size_t>(at - data));
    ++pos_line_;
    return true;
  };
  const char* p = start;
  const char* const end = data + size;
  // Sixteen bytes at a time: the commas of a block are taken lowest first up to the first byte
  // that ends the line or leaves it to the general rules; most blocks hold commas only.
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i line_feed = _mm_set1_epi8('\n');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i carriage_return = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    unsigned commas = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, comma)));
    const unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(v, line_feed),
                     _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, carriage_return)))));
    if (stops) commas &= (stops & (0U - stops)) - 1;  // the commas before the first stop
    for (; commas; commas &= commas - 1) add(p + std::countr_zero(commas));
    if (stops) return finish(p + std::countr_zero(stops));
  }
  for (; p < end; ++p) {
    const char c = *p;
    if (c == ',') {
      add(p);
    } else if (c == '\n' || c == '"' || c == '\r') {
      return finish(p);
    }
  }
  add(end);
  count_ = n;
  pos_ = size;
  return true;
#endif
}

void Reader::read_quoted_cell() {
  ++pos_;  // the opening quote
  const size_t start = pos_;
  bool owned = false;  // unescaped into scratch_ rather than a view of the text
  size_t offset = 0;   // its first byte in scratch_ when owned
  size_t seg = start;  // start of the text not yet copied when the cell is owned

  auto own = [&](size_t upto) {
    // Switches the cell to owned storage, copying what was read so far.
    if (!owned) {
      owned = true;
      offset = scratch_.size();
      scratch_.append(text_.substr(start, upto - start));
    } else {
      scratch_.append(text_.substr(seg, upto - seg));
    }
  };

  size_t view_end = start;  // end of the cell when it stays a view into the text
  for (;;) {
    const size_t q = text_.find('"', pos_);
    if (q == std::string_view::npos) {
      // Never closed: the cell runs to the end of the text.
      pos_line_ += count_breaks(text_.substr(pos_));
      if (owned) own(text_.size());
      view_end = text_.size();
      pos_ = text_.size();
      break;
    }
    pos_line_ += count_breaks(text_.substr(pos_, q - pos_));
    if (q + 1 < text_.size() && text_[q + 1] == '"') {
      own(q + 1);  // keeps one of the two quotes
      pos_ = q + 2;
      seg = pos_;
      continue;
    }
    // The closing quote.
    if (owned) own(q);
    view_end = q;
    pos_ = q + 1;
    // Text between the closing quote and the next separator stays part of the cell.
    const size_t tail = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !is_break(text_[pos_])) ++pos_;
    if (pos_ > tail) {
      if (!owned) own(q);
      scratch_.append(text_.substr(tail, pos_ - tail));
    }
    break;
  }

  if (owned) {
    owned_.push_back({count_, offset, scratch_.size() - offset});
    add_cell({});  // made a view of scratch_ once the record is complete
  } else {
    add_cell(text_.substr(start, view_end - start));
  }
}

Result<std::string_view> Reader::cell(size_t i) const {
  if (i >= count_) {
    return Error("csv: cell " + std::to_string(i) + " is past the end of the record at line " +
                 std::to_string(record_line_) + " (" + std::to_string(count_) + " cells)");
  }
  return cells_[i];
}

std::vector<std::string> split_at_unquoted_commas(std::string_view line) {
  std::vector<std::string> parts;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ',' && !quoted) {
      parts.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.emplace_back(line.substr(start));
  return parts;
}

}  // namespace engine::csv
