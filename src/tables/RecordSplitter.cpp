#include "tables/RecordSplitter.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TableData {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

RecordSplitter::RecordSplitter(std::string_view text) : text_(text) {
  if (text_.substr(0, kBom.size()) == kBom) pos_ = kBom.size();
}

size_t RecordSplitter::BreakAt(size_t p) const {
  if (p >= text_.size() || !IsBreak(text_[p])) return 0;
  if (p + 1 < text_.size() && IsBreak(text_[p + 1]) && text_[p + 1] != text_[p]) return 2;
  return 1;
}

bool RecordSplitter::Next(std::vector<std::string_view>& cells) {
  cells.clear();
  // Empty lines hold no record.
  while (size_t b = BreakAt(pos_)) pos_ += b;
  const size_t size = text_.size();
  if (pos_ >= size) return false;

  if (!SplitPlainLine(cells)) SplitRecord(cells);
  return true;
}

bool RecordSplitter::SplitPlainLine(std::vector<std::string_view>& cells) {
  const char* const data = text_.data();
  const size_t size = text_.size();
  size_t start = pos_;  // the current cell's first byte
  // One byte of the line: a comma ends a cell, the line feed the record; a double quote or a
  // carriage return before the line feed leaves the record to the general rules.
  enum class Seen { Cell, Line, Other };
  auto take = [&](size_t at) {
    const char c = data[at];
    if (c == ',') {
      cells.emplace_back(data + start, at - start);
      start = at + 1;
      return Seen::Cell;
    }
    if (c == '\n') {
      cells.emplace_back(data + start, at - start);
      pos_ = at + BreakAt(at);
      return Seen::Line;
    }
    cells.clear();
    return Seen::Other;
  };
  size_t p = pos_;
#if defined(__SSE2__)
  // Sixteen bytes at a time: a mask of the bytes that matter, taken lowest first.
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  for (; p + 16 <= size; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, lineFeed)),
                     _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, carriageReturn)));
    for (unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(hits)); bits; bits &= bits - 1) {
      const Seen seen = take(p + static_cast<size_t>(std::countr_zero(bits)));
      if (seen != Seen::Cell) return seen == Seen::Line;
    }
  }
#endif
  for (; p < size; ++p) {
    const char c = data[p];
    if (c != ',' && c != '\n' && c != '"' && c != '\r') continue;
    const Seen seen = take(p);
    if (seen != Seen::Cell) return seen == Seen::Line;
  }
  cells.emplace_back(data + start, size - start);
  pos_ = size;
  return true;
}

void RecordSplitter::SplitRecord(std::vector<std::string_view>& cells) {
  general_.clear();
  scratch_.clear();
  const size_t size = text_.size();
  for (;;) {
    if (pos_ < size && text_[pos_] == '"') {
      general_.push_back(QuotedCell());
    } else {
      // An unquoted cell runs to the next separator or line break.
      const size_t start = pos_;
      while (pos_ < size && text_[pos_] != ',' && !IsBreak(text_[pos_])) ++pos_;
      general_.push_back({false, start, pos_ - start});
    }
    if (pos_ < size && text_[pos_] == ',') {
      ++pos_;
      continue;
    }
    pos_ += BreakAt(pos_);
    break;
  }
  for (const Cell& c : general_) {
    cells.push_back((c.owned ? std::string_view(scratch_) : text_).substr(c.offset, c.length));
  }
}

RecordSplitter::Cell RecordSplitter::QuotedCell() {
  ++pos_;  // the opening quote
  const size_t start = pos_;
  Cell cell{false, start, 0};
  size_t seg = start;  // start of the text not yet copied when the cell is owned

  auto own = [&](size_t upto) {
    // Switches the cell to owned storage, copying what was read so far.
    if (!cell.owned) {
      cell.owned = true;
      cell.offset = scratch_.size();
      scratch_.append(text_.substr(start, upto - start));
    } else {
      scratch_.append(text_.substr(seg, upto - seg));
    }
  };

  size_t viewEnd = start;  // end of the cell when it stays a view into the text
  for (;;) {
    const size_t q = text_.find('"', pos_);
    if (q == std::string_view::npos) {
      // Never closed: the cell runs to the end of the text.
      if (cell.owned) own(text_.size());
      viewEnd = text_.size();
      pos_ = text_.size();
      break;
    }
    if (q + 1 < text_.size() && text_[q + 1] == '"') {
      own(q + 1);  // keeps one of the two quotes
      pos_ = q + 2;
      seg = pos_;
      continue;
    }
    // The closing quote.
    if (cell.owned) own(q);
    viewEnd = q;
    pos_ = q + 1;
    // Text between the closing quote and the next separator stays part of the cell.
    const size_t tail = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsBreak(text_[pos_])) ++pos_;
    if (pos_ > tail) {
      if (!cell.owned) own(q);
      scratch_.append(text_.substr(tail, pos_ - tail));
    }
    break;
  }
  cell.length = cell.owned ? scratch_.size() - cell.offset : viewEnd - start;
  return cell;
}

}  // namespace TableData
