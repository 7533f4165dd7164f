/*
 * Turns ids and a placement into request field texts, leaving the id lists to shared helpers.
 */
#include "net/protocol/HousingObjRecords.h"

#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string BuildHousingObjFeedIds(std::span<const int32_t> housingobjids) {
  return PackedIdsText(housingobjids);
}

std::string BuildHousingObjPurchaseLoc(const HousingObjPurchaseLocation& location) {
  // The parentheses are needed because + binds tighter than ?:, and both branches are characters,
  // so one digit is appended.
  return std::to_string(location.floor) + ';' + std::to_string(location.layer) + ';' +
         std::to_string(location.x) + ';' + std::to_string(location.y) + ';' +
         (location.mirrored ? '1' : '0');
}

std::string BuildHousingObjIds(std::span<const int32_t> housingobjids) {
  return JoinIds(housingobjids);
}

}  // namespace ServerProtocol
