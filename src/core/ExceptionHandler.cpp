#include "core/ExceptionHandler.h"

#include <cstdint>
#include <vector>

#include "engine/base/utf16.h"
#include "engine/base/utf8.h"
#include "engine/core/world.h"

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
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ExceptionHandler::StrToHex(std::string_view text, TextEncoding encoding) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : BytesOf(text, encoding)) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
  }
  return out;
}

std::string ExceptionHandler::HexToStr(std::string_view hex, TextEncoding encoding) {
  if (hex.size() < 2) return {};
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    bytes.push_back(hi < 0 || lo < 0 ? ' ' : static_cast<char>(hi * 16 + lo));
  }
  if (encoding == TextEncoding::UTF8) return engine::repair_utf8(bytes);
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    units.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) |
                                          (static_cast<uint8_t>(bytes[i + 1]) << 8)));
  }
  return engine::from_utf16(units);
}
