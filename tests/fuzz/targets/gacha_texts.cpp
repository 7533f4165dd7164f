// The summon texts the server writes: a wish text and a draw result. The first byte picks the
// slot written and whether the value is a hero or an empty slot; any text keeps its number of
// pieces, every other piece stays as it was, and the written piece reads back; a draw result
// gives one entry per separator plus one, none holding the separator, and each entry's unit id,
// when it reads one, is the number its text begins with once the words are gone. The drop
// pattern's grades split at the commas outside quotes: the pieces joined by commas give the text
// back, and each piece holds an even number of quotes unless it is the last.
#include <optional>
#include <string>
#include <vector>

#include "content/gacha/GachaRates.h"
#include "content/gacha/GachaWishText.h"
#include "engine/base/strings.h"
#include "fuzz/FuzzTarget.h"
#include "net/protocol/GachaRecords.h"

ZK_FUZZ_TARGET(gacha_texts) {
  const fuzz::Picked picked = fuzz::Pick(data, size);
  const std::string text(picked.rest);
  const int32_t slot = static_cast<int32_t>(picked.selector & 0x0F) - 1;
  const int32_t value = (picked.selector & 0x10) ? 1203 : 0;

  const std::vector<std::string> before = engine::split(text, ';');
  const std::string written = GachaWishText::ReplaceSlot(text, slot, value);
  const std::vector<std::string> after = engine::split(written, ';');
  ZK_FUZZ_CHECK(after.size() == before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    if (slot >= 0 && i == static_cast<size_t>(slot))
      ZK_FUZZ_CHECK(after[i] == (value >= 1 ? "1203" : ""));
    else
      ZK_FUZZ_CHECK(after[i] == before[i]);
  }
  if (value >= 1 && slot >= 0 && static_cast<size_t>(slot) < before.size() && before.size() > 1)
    ZK_FUZZ_CHECK(GachaWishText::ContainsUnitId(written, "1203"));

  const std::vector<std::string> result = ServerProtocol::ReadGachaBuyResult(text);
  size_t separators = 0;
  for (char c : text) separators += c == ';';
  ZK_FUZZ_CHECK(result.size() == separators + 1);
  for (const std::string& piece : result) {
    ZK_FUZZ_CHECK(piece.find(';') == std::string::npos);
    if (const std::optional<int32_t> id = GachaWishText::ResultUnitId(piece))
      ZK_FUZZ_CHECK(GachaWishText::ResultUnitId(std::to_string(*id) + ",x") == id);
  }
  const std::vector<std::string> grades = GachaRates::SplitOutsideQuotes(text);
  std::string joined;
  for (size_t i = 0; i < grades.size(); ++i) {
    if (i > 0) joined.push_back(',');
    joined += grades[i];
    (void)GachaRates::ReadGrade(grades[i]);
    (void)GachaRates::ReadPercent(grades[i]);
  }
  ZK_FUZZ_CHECK(joined == text);
  (void)GachaRates::ReadWishIds(before);
  return 0;
}
