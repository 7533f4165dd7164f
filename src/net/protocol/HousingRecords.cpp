/*
 * Builds the text fields of housing requests from plain values; the builders keep no state, and
 * their separator rules differ, so they are not interchangeable.
 */
#include "net/protocol/HousingRecords.h"

#include "core/Utils_Text.h"
#include "engine/io/crypto.h"

namespace ServerProtocol {

ReqHousingSaveName::ReqHousingSaveName(engine::Secret _token, int32_t _slot, std::string_view _name)
    : IRequestCommon{std::move(_token)}, slot(_slot), name(Utils::SafeHttlString(_name)) {}

std::string BuildHousingSetObjs(std::span<const HousingObjPlacement> placements) {
  std::string text;
  for (const HousingObjPlacement& p : placements) {
    // An entry is never empty, so empty text marks the first one and no separator leads or trails.
    if (!text.empty()) text += ';';
    text += std::to_string(p.housingobjid) + ',' + std::to_string(p.layer) + ',' +
            std::to_string(p.x) + ',' + std::to_string(p.y) + ',' + std::to_string(p.rot);
  }
  return text;
}

std::string BuildHousingUnsetObjIds(std::span<const int32_t> housingobjids) {
  // Only a lone id goes without the trailing ";"; an empty span falls through to the loop and
  // gives empty text.
  if (housingobjids.size() == 1) return std::to_string(housingobjids.front());
  std::string text;
  for (const int32_t id : housingobjids) text += std::to_string(id) + ';';
  return text;
}

std::string BuildHousingSetHeroes(std::span<const HousingHeroPlacement> heroes) {
  std::string text;
  for (const HousingHeroPlacement& h : heroes) {
    if (!text.empty()) text += ';';
    text += std::to_string(h.tableid) + ',' + std::to_string(h.floor);
  }
  return text;
}

std::string BuildHousingUnsetUnitIds(std::span<const int32_t> tableids) {
  std::string text;
  // Unlike BuildHousingUnsetObjIds, a single id keeps its ";" here: "1001;".
  for (const int32_t id : tableids) text += std::to_string(id) + ';';
  return text;
}

// The length is worked out before encoding: 22497 bytes give 29996 characters and pass, 22498 give
// 30000 and are refused.
std::optional<std::string> BuildHousingThumb(std::span<const uint8_t> jpeg) {
  // Base64 makes four characters of every three bytes, the last group padded.
  if ((jpeg.size() + 2) / 3 * 4 >= kHousingThumbLimit) return std::nullopt;
  return engine::crypto::base64_encode(jpeg);
}

}  // namespace ServerProtocol
