#pragma once
// Audio clips for tests: the bytes of a small WAV file (16-bit PCM silence) for those that load
// clips, and a clip as a load gives it for those that play one.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/media/audio.h"

namespace testsupport {

namespace detail {
inline void PutLe(std::string& s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xffu);
}
}  // namespace detail

inline std::string WavFile(int32_t rate, int16_t channels, uint32_t frames) {
  const auto ch = static_cast<uint32_t>(channels);
  const uint32_t data = frames * 2u * ch;
  std::string s = "RIFF";
  detail::PutLe(s, 36 + data, 4);
  s += "WAVEfmt ";
  detail::PutLe(s, 16, 4);
  detail::PutLe(s, 1, 2);  // PCM
  detail::PutLe(s, ch, 2);
  detail::PutLe(s, static_cast<uint32_t>(rate), 4);
  detail::PutLe(s, static_cast<uint32_t>(rate) * 2u * ch, 4);
  detail::PutLe(s, 2u * ch, 2);
  detail::PutLe(s, 16, 2);
  s += "data";
  detail::PutLe(s, data, 4);
  s += std::string(data, '\0');
  return s;
}

// A loaded clip of that name and length (mono, 22050 Hz).
inline std::shared_ptr<const engine::AudioClip> MakeClip(const std::string& name,
                                                         float length = 1.0f) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->channels = 1;
  clip->sample_rate = 22050;
  clip->frames = static_cast<int64_t>(length * 22050.0f);
  clip->length = length;
  return clip;
}

}  // namespace testsupport
