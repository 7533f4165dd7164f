#include "tables/RecordSplitter.h"

#include <cstring>

namespace TableData {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// The position of the first c in [from, to), or `to` when there is none.
size_t Find(const char* data, size_t from, size_t to, char c) {
  const void* hit = std::memchr(data + from, c, to - from);
  return hit ? static_cast<size_t>(static_cast<const char*>(hit) - data) : to;
}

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

  const char* const data = text_.data();
  const size_t lineEnd = Find(data, pos_, size, '\n');
  if (Find(data, pos_, lineEnd, '"') == lineEnd && Find(data, pos_, lineEnd, '\r') == lineEnd) {
    // Unquoted cells up to the line feed: every comma separates.
    size_t start = pos_;
    for (;;) {
      const size_t comma = Find(data, start, lineEnd, ',');
      cells.emplace_back(data + start, comma - start);
      if (comma == lineEnd) break;
      start = comma + 1;
    }
    pos_ = lineEnd + BreakAt(lineEnd);
    return true;
  }
  SplitRecord(cells);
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
