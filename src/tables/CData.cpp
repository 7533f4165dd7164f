/*
 * Turns integers, floats and texts into little-endian bytes and back, inside an array whose size
 * stays fixed. Every operation asks Fits first, then moves the bytes and advances the caller's
 * offset, so consecutive calls walk through a record. Nothing in the bytes marks a field's type,
 * so a record must be read in the order and with the types it was written.
 */
#include "tables/CData.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/base/utf8.h"

namespace {

// Shifts build the value, so the result does not depend on the host's byte order: bytes 34 12 give
// 0x1234. Callers check the range with Fits beforehand, and size must stay at 4 or less to fit the
// 32-bit result.
uint32_t ReadLittle(const std::vector<uint8_t>& data, size_t at, size_t size) {
  uint32_t v = 0;
  for (size_t i = 0; i < size; ++i) v |= static_cast<uint32_t>(data[at + i]) << (8 * i);
  return v;
}

void WriteLittle(uint32_t v, std::vector<uint8_t>& data, size_t at, size_t size) {
  for (size_t i = 0; i < size; ++i) data[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// The text as written: invalid sequences become U+FFFD, and a leading byte-order mark is
// content like any other character (the general repair would drop it).
std::string DecodeUtf8(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string text;
  // Each leading mark is copied by hand before the repair sees the rest, so a text starting with
  // two marks keeps both.
  while (bytes.starts_with(kByteOrderMark)) {
    text += kByteOrderMark;
    bytes.remove_prefix(kByteOrderMark.size());
  }
  return text + engine::repair_utf8(bytes);
}

}  // namespace

bool CData::Fits(const Bytes& data, int32_t offset, size_t size) {
  // The order matters: a negative offset is refused before the cast, and an offset past the end
  // before the subtraction, which would otherwise wrap. With 10 bytes and offset 8, 2 remain, so a
  // size of 4 does not fit.
  return offset >= 0 && static_cast<size_t>(offset) <= data.size() &&
         data.size() - static_cast<size_t>(offset) >= size;
}

int16_t CData::readInt16(const Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 2)) return 0;
  const auto v = static_cast<uint16_t>(ReadLittle(data, static_cast<size_t>(offset), 2));
  offset += 2;
  return std::bit_cast<int16_t>(v);
}

int32_t CData::readInt32(const Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 4)) return 0;
  const uint32_t v = ReadLittle(data, static_cast<size_t>(offset), 4);
  offset += 4;
  return std::bit_cast<int32_t>(v);
}

float CData::readFloat(const Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 4)) return 0.0f;
  const uint32_t v = ReadLittle(data, static_cast<size_t>(offset), 4);
  offset += 4;
  return std::bit_cast<float>(v);
}

std::string CData::readString(const Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 2)) return {};
  // The count is signed, so the bytes FF FF mean -1 and take the empty branch below.
  const auto count = std::bit_cast<int16_t>(
      static_cast<uint16_t>(ReadLittle(data, static_cast<size_t>(offset), 2)));
  if (count < 1) {
    offset += 2;
    return {};
  }
  // The whole text must be there; a count running past the end reads nothing.
  if (!Fits(data, offset + 2, static_cast<size_t>(count))) return {};
  const auto* begin = reinterpret_cast<const char*>(data.data()) + offset + 2;
  std::string text = DecodeUtf8(std::string_view(begin, static_cast<size_t>(count)));
  // The step uses the stored count, not text.size(), because the repair can change the length: one
  // invalid byte becomes the three bytes of U+FFFD.
  offset += 2 + count;
  return text;
}

void CData::writeInt16(int16_t value, Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 2)) return;
  WriteLittle(std::bit_cast<uint16_t>(value), data, static_cast<size_t>(offset), 2);
  offset += 2;
}

void CData::writeInt32(int32_t value, Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 4)) return;
  WriteLittle(std::bit_cast<uint32_t>(value), data, static_cast<size_t>(offset), 4);
  offset += 4;
}

void CData::writeFloat(float value, Bytes& data, int32_t& offset) {
  if (!Fits(data, offset, 4)) return;
  WriteLittle(std::bit_cast<uint32_t>(value), data, static_cast<size_t>(offset), 4);
  offset += 4;
}

void CData::writeString(std::string_view value, Bytes& data, int32_t& offset) {
  if (value.empty()) {
    writeInt16(0, data, offset);
    return;
  }
  const size_t count = value.size();
  // Count and text are checked together before either is written, so a count never lands without
  // its text.
  if (count > static_cast<size_t>(INT16_MAX) || !Fits(data, offset, 2 + count)) return;
  WriteLittle(static_cast<uint32_t>(count), data, static_cast<size_t>(offset), 2);
  std::memcpy(data.data() + offset + 2, value.data(), count);
  offset += static_cast<int32_t>(2 + count);
}
