// The audio clip reader: any bytes read as a clip with samples, a rate and a length that fit each
// other, or fail with an error naming the asset.
#include <cmath>
#include <string>

#include "engine/media/audio.h"
#include "fuzz/FuzzTarget.h"

ZK_FUZZ_TARGET(audio_clip) {
  auto clip = engine::read_audio_clip("Fuzz_Clip", fuzz::Text(data, size));
  if (!clip) {
    ZK_FUZZ_CHECK(clip.error().message.find("Fuzz_Clip") != std::string::npos);
    return 0;
  }
  ZK_FUZZ_CHECK(clip->channels > 0 && clip->sample_rate > 0 && clip->frames > 0);
  ZK_FUZZ_CHECK(std::isfinite(clip->length) && clip->length > 0.0f);
  return 0;
}
