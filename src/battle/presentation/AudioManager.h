#pragma once
// The client-wide way to make a sound. For now the sounds go nowhere: the tracks, clips and
// volumes join the manager with the audio layer. Every request is kept, in order, so screens can
// be checked for the sounds they make.

#include <map>
#include <utility>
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

  // Stores the volume of a track type for its tracks (each set kept, in order).
  void SetSoundVolume(TrackPlayType _eType, float _volume) {
    Volumes[_eType] = _volume;
    VolumeSets.emplace_back(_eType, _volume);
  }
  float GetSoundVolume(TrackPlayType _eType) const {
    auto it = Volumes.find(_eType);
    return it == Volumes.end() ? 1.0f : it->second;
  }

  struct PauseCall {
    TrackPlayType track{};
    bool pause = false;
  };
  // Pauses or resumes the track type's sounds (an ad on screen pauses them all).
  void Pause(TrackPlayType _eType, bool _bPause) { Paused.push_back(PauseCall{_eType, _bPause}); }

  // The requests so far, oldest first.
  std::vector<PlayCall> Played;
  std::map<TrackPlayType, float> Volumes;
  std::vector<std::pair<TrackPlayType, float>> VolumeSets;
  std::vector<PauseCall> Paused;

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

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    Played.clear();
    Volumes.clear();
    VolumeSets.clear();
    Paused.clear();
    PlayedNamed.clear();
  }
};

