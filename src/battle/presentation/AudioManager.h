#pragma once
// The client-wide way to make a sound. For now the sounds go nowhere: the tracks, clips and
// volumes join the manager with the audio layer. Every request is kept, in order, so screens can
// be checked for the sounds they make.

#include <string>
#include <vector>

#include "battle/presentation/ButtonSound.h"
#include "battle/presentation/TrackPlayType.h"
#include "core/AssetBundleType.h"
#include "core/Singleton.h"

class AudioManager : public Singleton::Component::SingletonComponent<AudioManager> {
 public:
  struct PlayCall {
    AssetBundleType bundle = AssetBundleType::None;
    TrackPlayType track{};
    ButtonSound sound = ButtonSound::None;
    bool loop = false;
    bool duplicate = false;
    float volume = 1.0f;
  };

  // Plays the UI sound named by the value from the bundle kind on a track of the given type.
  void Play(AssetBundleType _eBundleType, TrackPlayType _eType, ButtonSound _soundType,
            bool _isLoop, bool _isDuplicate, float _volume) {
    Played.push_back(PlayCall{_eBundleType, _eType, _soundType, _isLoop, _isDuplicate, _volume});
  }

  // The requests so far, oldest first.
  std::vector<PlayCall> Played;

  // A clip named by text (music, voices, effects of the scenes) on a track.
  struct NamedPlayCall {
    TrackPlayType track{};
    std::string clip;
    bool loop = false;
    bool duplicate = false;
    float volume = 1.0f;
  };
  void Play(TrackPlayType _eType, std::string _clipName, bool _isLoop, bool _isDuplicate,
            float _volume) {
    PlayedNamed.push_back(NamedPlayCall{_eType, std::move(_clipName), _isLoop, _isDuplicate, _volume});
  }
  std::vector<NamedPlayCall> PlayedNamed;

  // How often the saved volumes were applied (Helper_Audio::RefreshAudioVolume).
  int volumeRefreshes = 0;

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    Played.clear();
    PlayedNamed.clear();
  }
};

namespace Helper_Audio {
// Applies the saved track volumes to the audio manager's tracks.
inline void RefreshAudioVolume() { ++AudioManager::Instance()->volumeRefreshes; }
}  // namespace Helper_Audio
