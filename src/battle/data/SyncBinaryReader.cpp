/*
 * Decodes values from a byte view, with Take as the one place that checks the length and moves the
 * position. Larger reads are built from smaller ones: floats from integers, vectors and colours
 * from floats.
 */
#include "battle/data/SyncBinaryReader.h"

#include <bit>
#include <cstring>

bool SyncBinaryReader::Take(size_t n, const char*& out) {
  if (n > Remaining()) {
    // Jumping to the end makes the reads after a short one fail too, instead of decoding leftover
    // bytes.
    pos_ = bytes_.size();
    return false;
  }
  out = bytes_.data() + pos_;
  pos_ += n;
  return true;
}

bool SyncBinaryReader::ReadInt32(int32_t& out) {
  const char* p = nullptr;
  if (!Take(4, p)) return false;
  uint32_t v = 0;
  // Starts at the highest byte: 01 02 00 00 gives 0x201, 513. The unsigned cast prevents sign
  // extension.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(p[i]);
  out = static_cast<int32_t>(v);
  return true;
}

bool SyncBinaryReader::ReadFloat(float& out) {
  int32_t bits = 0;
  if (!ReadInt32(bits)) return false;
  out = std::bit_cast<float>(bits);
  return true;
}

bool SyncBinaryReader::ReadBool(bool& out) {
  const char* p = nullptr;
  if (!Take(1, p)) return false;
  out = *p != 0;
  return true;
}

bool SyncBinaryReader::Read7BitEncodedInt(uint32_t& out) {
  uint32_t value = 0;
  for (int i = 0; i < 5; ++i) {
    const char* p = nullptr;
    if (!Take(1, p)) return false;
    const auto b = static_cast<uint8_t>(*p);
    // The fifth byte holds the top four bits only.
    if (i == 4 && (b & 0xF0) != 0) return false;
    // AC 02 gives 44 | (2 << 7) = 300.
    value |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
    if ((b & 0x80) == 0) {
      out = value;
      return true;
    }
  }
  return false;  // a sixth byte would follow
}

bool SyncBinaryReader::ReadString(std::string& out) {
  uint32_t length = 0;
  if (!Read7BitEncodedInt(length)) return false;
  const char* p = nullptr;
  // The length is checked before the string allocates anything.
  if (!Take(length, p)) return false;
  out.assign(p, length);
  return true;
}

bool SyncBinaryReader::ReadVector3(engine::Vec3& out) {
  return ReadFloat(out.x) && ReadFloat(out.y) && ReadFloat(out.z);
}

bool SyncBinaryReader::ReadColor(engine::Color& out) {
  return ReadFloat(out.r) && ReadFloat(out.g) && ReadFloat(out.b) && ReadFloat(out.a);
}
