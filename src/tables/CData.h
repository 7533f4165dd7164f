#pragma once
// The base of records stored as bytes: little-endian 16- and 32-bit integers, 32-bit floats and
// texts (a 16-bit byte count, then the UTF-8 bytes) read and written one after the other at a
// running offset, and the record's checksum.
//
// The byte array is sized by the caller (for example from the sum of getDataLength over the
// record's values); the operations never grow it. A value that does not fit between the offset
// and the end of the array is neither read nor written: a read gives 0 (the empty text) and the
// offset stays where it was, so a short or damaged record never reads past its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CData {
 public:
  virtual ~CData() = default;

  // The record's checksum over its own content.
  virtual int32_t CalculateCRC() = 0;

 protected:
  using Bytes = std::vector<uint8_t>;

  static int16_t readInt16(const Bytes& data, int32_t& offset);
  static int32_t readInt32(const Bytes& data, int32_t& offset);
  static float readFloat(const Bytes& data, int32_t& offset);
  // A count below 1 gives the empty text (the offset moves past the count only).
  static std::string readString(const Bytes& data, int32_t& offset);

  static void writeInt16(int16_t value, Bytes& data, int32_t& offset);
  static void writeInt32(int32_t value, Bytes& data, int32_t& offset);
  static void writeFloat(float value, Bytes& data, int32_t& offset);
  // An absent or empty text is the count 0 alone. A text longer than 32767 bytes, the most the
  // signed count can give back, is not written at all (the offset stays), since its count would
  // make the reader lose its place in everything that follows.
  static void writeString(std::string_view value, Bytes& data, int32_t& offset);
  static void writeString(const std::string& value, Bytes& data, int32_t& offset) {
    writeString(std::string_view(value), data, offset);
  }
  static void writeString(const char* value, Bytes& data, int32_t& offset) {
    writeString(value ? std::string_view(value) : std::string_view(), data, offset);
  }
  static void writeString(const std::optional<std::string>& value, Bytes& data, int32_t& offset) {
    writeString(value ? std::string_view(*value) : std::string_view(), data, offset);
  }

  // The bytes a value takes: 2 for a 16-bit integer, 2 plus the UTF-8 byte count for a text (2
  // when absent or empty), 4 for an absent value and for every other value.
  static int32_t getDataLength(int16_t) { return 2; }
  static int32_t getDataLength(std::string_view value) {
    return 2 + static_cast<int32_t>(value.size());
  }
  static int32_t getDataLength(const std::string& value) {
    return getDataLength(std::string_view(value));
  }
  static int32_t getDataLength(const char* value) {
    return value ? getDataLength(std::string_view(value)) : 2;
  }
  static int32_t getDataLength(const std::optional<std::string>& value) {
    return value ? getDataLength(*value) : 2;
  }
  static int32_t getDataLength(std::nullptr_t) { return 4; }
  template <class T>
  static int32_t getDataLength(const T&) {
    return 4;
  }

 private:
  static bool Fits(const Bytes& data, int32_t offset, size_t size);
};
