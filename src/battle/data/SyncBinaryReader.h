#pragma once
// A little-endian reader over the bytes of a downloaded file that never reads past the end: every
// read checks the bytes left first and fails (false, nothing consumed after the failure point
// counts) when they are too few. Strings are a byte length as a 7-bit variable-length integer
// (low seven bits first, at most five bytes) and that many UTF-8 bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/core/math.h"

class SyncBinaryReader {
 public:
  explicit SyncBinaryReader(std::string_view bytes) : bytes_(bytes) {}

  bool ReadInt32(int32_t& out);
  bool ReadFloat(float& out);
  bool ReadBool(bool& out);  // one byte, not 0 is true
  // A varint of at most five bytes whose value fits 32 bits.
  bool Read7BitEncodedInt(uint32_t& out);
  // The string as stored.
  bool ReadString(std::string& out);
  bool ReadVector3(engine::Vec3& out);  // three floats
  bool ReadColor(engine::Color& out);   // four floats r, g, b, a

  size_t Remaining() const { return bytes_.size() - pos_; }
  size_t Position() const { return pos_; }

 private:
  bool Take(size_t n, const char*& out);

  std::string_view bytes_;
  size_t pos_ = 0;
};
