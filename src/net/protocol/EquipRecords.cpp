/*
 * Encodes the two feed lists of ReqEquipReinforce through different shared helpers, so their texts
 * are not interchangeable.
 */
#include "net/protocol/EquipRecords.h"

#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string ReinforceFeedEquipIds(std::span<const int32_t> feedequipids) {
  return PackedIdsText(feedequipids);
}

std::string ReinforceFeedItemIds(std::span<const int32_t> feeditemids) {
  return JoinIds(feeditemids);
}

}  // namespace ServerProtocol
