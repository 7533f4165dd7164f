// The housing group text other players' records carry: Base64 of a count and (furniture id,
// level) entries. Any text reads or gives nothing; Base64 decodes or fails, and what decodes
// encodes back to the same bytes.
#include <string>

#include "account/Helper_Housing.h"
#include "engine/io/crypto.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(housing) {
  const std::string text(fuzz::Text(data, size));
  const auto list = Helper_Housing::GetHousingGroupDataList(text);
  if (list) {
    for (const auto& [id, level] : *list) {
      ZK_FUZZ_CHECK(id >= -32768 && id <= 32767);
      ZK_FUZZ_CHECK(level >= 0 && level <= 255);
    }
  }
  const auto bytes = engine::crypto::base64_decode(text);
  if (bytes) {
    const auto again = engine::crypto::base64_decode(engine::crypto::base64_encode(bytes.value()));
    ZK_FUZZ_CHECK(again.ok() && again.value() == bytes.value());
  }
  // The raw bytes as a well-formed text.
  const std::string encoded =
      engine::crypto::base64_encode(std::span<const uint8_t>(data, size));
  (void)Helper_Housing::GetHousingGroupDataList(encoded);
  return 0;
}
