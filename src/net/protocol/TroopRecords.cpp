#include "net/protocol/TroopRecords.h"

#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string TroopHeroIds(std::span<const int32_t> slotheroids) {
  return JoinSlotIds(slotheroids);
}

std::vector<int32_t> ReadTroopHeroIds(std::string_view heroids) { return SplitSlotIds(heroids); }

}  // namespace ServerProtocol
