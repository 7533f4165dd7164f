#include "net/protocol/HousingObjRecords.h"

#include <vector>

#include "engine/io/crypto.h"

namespace ServerProtocol {

std::string BuildHousingObjFeedIds(std::span<const int32_t> housingobjids) {
  std::vector<uint8_t> bytes;
  bytes.reserve(housingobjids.size() * 4);
  for (const int32_t id : housingobjids) {
    const auto bits = static_cast<uint32_t>(id);
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<uint8_t>(bits >> shift));
  }
  return engine::crypto::base64_encode(bytes);
}

std::string BuildHousingObjPurchaseLoc(const HousingObjPurchaseLocation& location) {
  return std::to_string(location.floor) + ';' + std::to_string(location.layer) + ';' +
         std::to_string(location.x) + ';' + std::to_string(location.y) + ';' +
         (location.mirrored ? '1' : '0');
}

std::string BuildHousingObjIds(std::span<const int32_t> housingobjids) {
  std::string text;
  for (const int32_t id : housingobjids) {
    if (!text.empty()) text += ';';
    text += std::to_string(id);
  }
  return text;
}

}  // namespace ServerProtocol
