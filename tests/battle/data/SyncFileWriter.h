#pragma once
// Writes animation sync files byte by byte, as the animation tool does, for tests that ship them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace synctest {

// Writes sync files the way the animation tool does.
struct SyncFile {
  std::string bytes;

  SyncFile& Int(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
  }
  SyncFile& Float(float v) { return Int(std::bit_cast<int32_t>(v)); }
  SyncFile& Varint(uint32_t v) {
    do {
      uint8_t b = v & 0x7F;
      v >>= 7;
      if (v) b |= 0x80;
      bytes.push_back(static_cast<char>(b));
    } while (v);
    return *this;
  }
  SyncFile& Str(const std::string& s) {
    Varint(static_cast<uint32_t>(s.size()));
    bytes += s;
    return *this;
  }
  // One record of the current layout; version 8 appends the owner.
  SyncFile& Record(int32_t version, const std::string& clip, const std::string& type,
                   const std::string& owner = "TARGET") {
    Str(clip).Float(1.5f).Float(0.25f).Float(0.5f);
    Str(type).Str("fx_slash").Str("TARGET").Str("Sfx_UI").Str("snd_hit").Float(0.1f);
    Str("HEAD").Str("arrow").Str("DISSOLVE").Float(0.75f).Str("CRUSADER_1_FX3");
    Float(0.3f).Float(0.4f).Float(1.0f).Float(0.45f);
    if (version >= 8) Str(owner);
    return *this;
  }
  SyncFile& PadTo(size_t n) {
    if (bytes.size() < n) bytes.resize(n, '\0');
    return *this;
  }
};

}  // namespace synctest
