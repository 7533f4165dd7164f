/*
 * Turns id lists into request texts: both joiners share JoinIdItems and differ only in which ids
 * become empty items, while PackedIdsText gathers all bytes before encoding them once.
 */
#include "net/protocol/RequestIdTexts.h"

#include "engine/base/strings.h"
#include "engine/io/crypto.h"

namespace ServerProtocol {

std::string JoinIds(std::span<const int32_t> ids) {
  return JoinIdItems(ids, [](int32_t) { return false; });
}

std::string JoinSlotIds(std::span<const int32_t> ids) {
  return JoinIdItems(ids, [](int32_t id) { return id == 0; });
}

std::vector<int32_t> SplitSlotIds(std::string_view text) {
  std::vector<int32_t> ids;
  // JoinSlotIds writes {0} as "" too, so a single empty slot reads back as no slots.
  if (text.empty()) return ids;
  for (const std::string& item : engine::split(text, ';')) {
    ids.push_back(engine::parse_int32(item).value_or(0));
  }
  return ids;
}

void AppendInt32LE(std::vector<uint8_t>& bytes, int32_t value) {
  // Unsigned bits keep the shifts free of sign extension: 256 appends 0, 1, 0, 0.
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.push_back(static_cast<uint8_t>(bits >> shift));
  }
}

std::string PackedIdsText(std::span<const int32_t> ids) {
  std::vector<uint8_t> bytes;
  bytes.reserve(ids.size() * 4);
  for (const int32_t id : ids) AppendInt32LE(bytes, id);
  return engine::crypto::base64_encode(bytes);
}

}  // namespace ServerProtocol
