/*
 * Converts preset hero texts to and from slot ids, and compares, edits and tests them item by item
 * after splitting at ";". The functions share no state, and a rebuilt text keeps its item count,
 * so heroes stay in their slots.
 */
#include "net/protocol/TroopRecords.h"

#include "engine/base/strings.h"
#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string TroopHeroIds(std::span<const int32_t> slotheroids) { return JoinSlotIds(slotheroids); }

std::vector<int32_t> ReadTroopHeroIds(std::string_view heroids) { return SplitSlotIds(heroids); }

std::string NormalizedTroopHeroIds(std::string_view heroids,
                                   const std::function<bool(int32_t)>& owned) {
  std::string text;
  bool first = true;
  for (const std::string& item : engine::split(heroids, ';')) {
    if (!first) text.push_back(';');
    first = false;
    const std::optional<int32_t> id = engine::parse_int32(item);
    // The test of `owned` itself comes before the call because calling an empty std::function
    // throws; without a predicate every item becomes "0".
    text += id && owned && owned(*id) ? std::to_string(*id) : "0";
  }
  return text;
}

std::optional<std::string> TroopHeroIdsWithout(std::string_view heroids, int32_t heroid) {
  const std::string name = std::to_string(heroid);
  std::vector<std::string> items = engine::split(heroids, ';');
  bool found = false;
  for (std::string& item : items) {
    // Whole items are compared, so removing 12 leaves "112" alone.
    if (item != name) continue;
    item = "0";
    found = true;
  }
  if (!found) return std::nullopt;
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    // The index decides the separator since items may be empty: ";12" without 12 gives ";0".
    if (i > 0) text.push_back(';');
    text += items[i];
  }
  return text;
}

bool TroopHeroIdsHoldAny(std::string_view heroids) {
  for (const std::string& item : engine::split(heroids, ';')) {
    if (!item.empty() && item != "0") return true;
  }
  return false;
}

}  // namespace ServerProtocol
