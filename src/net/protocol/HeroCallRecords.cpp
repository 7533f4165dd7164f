/*
 * Builds the id texts that hero requests carry: joined text for one promotion, Base64 of packed
 * bytes for several promotions or a dismissal.
 */
#include "net/protocol/HeroCallRecords.h"

#include "engine/io/crypto.h"
#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string PromoteFeedHeroIds(std::span<const int32_t> feedheroids) {
  return JoinSlotIds(feedheroids);
}

std::string PromoteMultiHeroIds(std::span<const PromoteMultiEntry> entries) {
  std::vector<uint8_t> bytes;
  for (const PromoteMultiEntry& entry : entries) {
    AppendInt32LE(bytes, entry.heroid);
    // Ids follow without separators, so this count marks where the next entry starts; with no
    // feeds the entry is five bytes, ending in 0.
    bytes.push_back(static_cast<uint8_t>(entry.feedheroids.size() & 0xFF));
    for (const int32_t feed : entry.feedheroids) AppendInt32LE(bytes, feed);
  }
  return engine::crypto::base64_encode(bytes);
}

std::string DismissHeroIds(std::span<const int32_t> heroids) { return PackedIdsText(heroids); }

}  // namespace ServerProtocol
