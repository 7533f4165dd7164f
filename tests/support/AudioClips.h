#pragma once
// Sounds for tests of the screens and managers that play them: the audio manager's groups
// prepared with clips as a bundle would give them (so plays of those names are heard at once,
// without a load), and what the platform layer's audio log heard (header only: it needs the
// battle presentation layer, which the shared test support does not link).

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/AudioManager.h"
#include "battle/presentation/ButtonSound.h"
#include "engine/media/audio.h"
#include "support/ClipFixtures.h"

namespace testsupport {

// The audio manager with its groups, the effects group holding every UI sound (0.1 s each) and
// the given other clips, and an empty audio log.
inline AudioManager* PrepareUiSounds(
    std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips = {}) {
  for (const auto& m : engine::enum_table<ButtonSound>().members()) {
    if (m.value != ButtonSound::None)
      clips.emplace_back(TrackPlayType::SFX, MakeClip(std::string(m.name), 0.1f));
  }
  AudioManager* audio = AudioManager::Instance();
  audio->PrepareClipGroups(clips);
  engine::AudioLog::clear();
  return audio;
}

// The clips of the log's calls of one kind (plays by default), oldest first.
inline std::vector<std::string> HeardClips(engine::AudioAction action = engine::AudioAction::Play) {
  return engine::AudioLog::calls(action);
}

}  // namespace testsupport
