/*
 * Creates the handler component on demand and converts text to hexadecimal and back. Both
 * conversions go through a byte string, with UTF-16 split into low and high bytes by hand, so the
 * result does not depend on the machine's byte order.
 */
#include "core/ExceptionHandler.h"

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/utf16.h"
#include "engine/base/utf8.h"
#include "engine/core/world.h"
#include "engine/io/crypto.h"

ExceptionHandler* ExceptionHandler::Instance() {
  if (ExceptionHandler* existing = _instance.get()) return existing;
  engine::SceneObject* obj = engine::create_object("ExceptionHandler");
  engine::mark_persistent(obj);
  ExceptionHandler* handler = obj->add_component<ExceptionHandler>();
  _instance = handler;
  return handler;
}

namespace {

std::string BytesOf(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::UTF8) return std::string(text);
  std::string bytes;
  for (char16_t unit : engine::to_utf16(text)) {
    // Low byte first: "A" (U+0041) becomes 41 00, so StrToHex gives "4100" for it.
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

}  // namespace

std::string ExceptionHandler::StrToHex(std::string_view text, TextEncoding encoding) {
  const std::string bytes = BytesOf(text, encoding);
  return engine::crypto::to_hex(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
      engine::crypto::Case::Upper);
}

std::string ExceptionHandler::HexToStr(std::string_view hex, TextEncoding encoding) {
  if (hex.size() < 2) return {};
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    auto pair = engine::crypto::from_hex(hex.substr(i, 2));
    // The space keeps the place of an unreadable pair. Dropping it would shift the later bytes
    // and, in UTF-16, join halves of different units.
    bytes.push_back(pair.ok() ? static_cast<char>((*pair)[0]) : ' ');
  }
  if (encoding == TextEncoding::UTF8) return engine::repair_utf8(bytes);
  std::u16string units;
  // Two bytes make one unit and a last single byte is dropped: 41 00 42 gives only "A".
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // The casts to uint8_t stop a byte of 0x80 or more from being sign-extended over the other
    // half.
    units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                          (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  return engine::from_utf16(units);
}
