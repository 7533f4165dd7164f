#include <charconv>

#include "content/gacha/GachaRates.h"
#include "engine/base/strings.h"

// The readers of the drop pattern's and the wish list's texts, apart from the table lookups so
// that the fuzz target links them alone.
namespace GachaRates {

namespace {

std::string_view TrimRatePiece(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

template <class T>
T ReadRateNumber(std::string_view piece) {
  piece = TrimRatePiece(piece);
  T value{};
  const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
  return ec == std::errc() && end == piece.data() + piece.size() && !piece.empty() ? value : T{};
}

}  // namespace

std::vector<std::string> SplitOutsideQuotes(std::string_view text) {
  // A comma splits when an even number of quotes follows it, so count them from the end.
  std::vector<size_t> quotesAfter(text.size() + 1, 0);
  for (size_t i = text.size(); i > 0; --i)
    quotesAfter[i - 1] = quotesAfter[i] + (text[i - 1] == '"');
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',' || quotesAfter[i + 1] % 2 != 0) continue;
    pieces.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

int32_t ReadGrade(std::string_view piece) { return ReadRateNumber<int32_t>(piece); }

float ReadPercent(std::string_view piece) { return ReadRateNumber<float>(piece); }

std::optional<std::vector<int32_t>> ReadWishIds(const std::vector<std::string>& wishTexts) {
  std::vector<int32_t> ids;
  for (const std::string& text : wishTexts) {
    for (const std::string& piece : engine::split(text, ';')) {
      int32_t id = 0;
      const std::string_view p = TrimRatePiece(piece);
      const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), id);
      if (p.empty() || ec != std::errc() || end != p.data() + p.size()) return std::nullopt;
      ids.push_back(id);
    }
  }
  if (static_cast<int32_t>(ids.size()) < kWishCount) return std::nullopt;
  return ids;
}

}  // namespace GachaRates
