#pragma once
// The client's single sound player. It plays music, effect sounds and voices by clip name and
// keeps one list of tracks per track type; a track is an audio source on the manager's object
// with the name of what it plays. Clips come from the asset bundles on first use and then stay
// cached in the manager's clip groups. Each type has its volume, and during a battle voices lower
// music and effects while they speak (ducking) and let them rise again afterwards.
//
// The clip groups (one per track type that is played: BGM, SFX, VOICE) come prepared with the
// manager: start-up fills them with the title's clips from the built-in resources
// (PrepareClipGroups). Nothing else creates a group, and a type without a group plays nothing.
//
// The sources are the platform layer's (engine/media/audio.h): nothing reaches a speaker; what is
// audible at which gain is in engine::AudioLog.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/presentation/ButtonSound.h"
#include "battle/presentation/TrackPlayType.h"
#include "core/AssetBundleType.h"
#include "core/Singleton.h"
#include "engine/media/audio.h"

class AudioManager : public Singleton::Component::SingletonComponent<AudioManager> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // One clip group: the cached clips of a track type.
  struct ListClip {
    TrackPlayType type = TrackPlayType::NONE;
    std::vector<Clip> clips;
  };

  class AudioTrack {
   public:
    // Stores the fields and gives the source the clip, the applied volume and the loop flag.
    AudioTrack(std::string _audioName, engine::AudioSource* _audioSource, Clip _clip,
               float _originalVolume, float _changeVolume, bool _isLoop);

    void SetAudioSource(const Clip& _clip, float _volume, bool _isLoop);
    void SetVolume(float _volume);
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // The name of the clip the source holds now (empty without one).
    const std::string& ClipName() const;

    std::string audioName;  // the name the track was created for
    engine::Ref<engine::AudioSource> audioSource;
    float originalVolume = 1.0f;  // the caller's volume, before the type's volume
    float changeVolume = 1.0f;    // the volume last applied to the source
  };

  // ---- Playing ----
  // Plays a clip by name: from the type's group when cached, else after loading it from the
  // bundle type (with GetResExtension). Effects of the unit and UI sound bundles and all music
  // play at 0.75 of the volume. At most one uncached voice is heard per frame: a second voice load
  // started in the same frame still fetches its clip but neither caches nor plays it. A clip the
  // bundle type does not hold plays nothing, and the first such play of each name logs a warning.
  void Play(AssetBundleType _eBundleType, TrackPlayType _eType, const std::string& _soundName,
            bool _isLoop, bool _isDuplicate, float _volume);
  // The same with the clip named as the UI sound ("Btn_Main").
  void Play(AssetBundleType _eBundleType, TrackPlayType _eType, ButtonSound _soundType,
            bool _isLoop, bool _isDuplicate, float _volume);
  // Plays a clip of the type's group. The first track of that name (ignoring case) that is not
  // playing is reused, or the first of that name at all when _isDuplicate is set (which restarts
  // a playing copy); otherwise a new source plays a second copy beside the first. A clip missing
  // from the group plays nothing.
  void Play(TrackPlayType _eType, const std::string& _soundName, bool _isLoop, bool _isDuplicate,
            float _volume);
  // Plays like Play by name (without the voice rule), then calls callBack with the clip's length:
  // at once for a cached clip, after the load otherwise, never when the load gives no clip.
  void PlayCallBack(AssetBundleType _eBundleType, TrackPlayType _eType,
                    const std::string& _soundName, bool _isLoop, bool _isDuplicate, float _volume,
                    std::function<void(float)> callBack);

  // ---- Stopping and pausing ----
  void Stop(TrackPlayType _eType);
  // The type's tracks whose audioName is exactly the name (case-sensitive).
  void Stop(TrackPlayType _eType, const std::string& _soundName);
  // The tracks of every type whose source holds a clip of exactly that name.
  void Stop(const std::string& _soundName);
  // Pauses (true) or resumes (false) every track of the type.
  void Pause(TrackPlayType _eType, bool _pause);
  // A track of the type with exactly that audioName is playing.
  bool IsPlaying(TrackPlayType _eType, const std::string& _soundName) const;

  // ---- Volumes ----
  // The type's volume; 1 when never set, and that 1 is stored.
  float GetSoundVolume(TrackPlayType _ePlayType);
  // Stores the volume, reapplies it to the type's tracks, then takes the saved music and effect
  // volumes as the in-battle base volumes.
  void SetSoundVolume(TrackPlayType _ePlayType, float _volume);
  // Sets each track of the type to its originalVolume times the type's volume.
  void RefreshVolume(TrackPlayType _ePlayType);

  // ---- In battle ----
  // When asked, applies the three saved volumes first; then the saved music and effect volumes
  // become the base volumes that recovery returns to.
  void SetOriginalVolumeForIngame(bool _bRefresh);
  // Plays at volume 1 without re-trigger and, with _bReduceSFX, extends the ducking to the clip's
  // length. Returns the length, or 0 when the clip still has to load (such a voice does not duck).
  float PlayForIngameVoice(AssetBundleType _eBundleType, TrackPlayType _eType,
                           const std::string& _soundName, bool _bReduceSFX, bool _bLoop);
  // Raises the owed ducking time to the given seconds when that is longer.
  void AddVoiceDuration(float _fDuration);
  // One step: while ducking time is owed, it runs down by _fDurationDeltaTime and music and
  // effects sink by _fLerpDeltaTime towards their battle targets; otherwise each rises by
  // _fDurationDeltaTime back to its base volume.
  void UpdateForIngameVoice(float _fLerpDeltaTime, float _fDurationDeltaTime);

  // "ogg" for BGM and VOICE, "wav" for every other type.
  static std::string GetResExtension(TrackPlayType _eType);

  // The clip groups the manager comes with: one empty group per played track type, then the
  // given clips added to their type's group. For start-up and tests; nothing else makes a group.
  void PrepareClipGroups(const std::vector<std::pair<TrackPlayType, Clip>>& clips = {});

  // ---- State ----
  std::vector<ListClip> m_Clips;
  std::map<int32_t, std::vector<AudioTrack>> dicTrackList;
  std::map<int32_t, float> dicSoundVolume;
  float m_fOriginVolumeBGM = 0.0f;
  float m_fOriginVolumeSFX = 0.0f;
  float m_fRecentPlayClipDuration = 0.0f;
  float m_fCurVoiceDuration = 0.0f;
  bool m_isPlayingVoice = false;
  int32_t m_recentFrameCount = 0;

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  // Empties every track list (without stopping the sources), every group's clips, the groups and
  // both maps, in this order.
  void ReleaseInstance() override;

 private:
  ListClip* FindGroup(TrackPlayType _eType);
  // The cached play of a clip found in the type's group.
  void PlayCached(TrackPlayType _eType, std::string_view _soundName, const Clip& clip, bool _isLoop,
                  bool _isDuplicate, float _volume);
  // A clip its bundle does not hold is logged once per bundle type and name: a missing hit sound is
  // asked for on every hit.
  void ReportMissingClip(AssetBundleType _eBundleType, const std::string& _soundName);
  std::set<std::pair<AssetBundleType, std::string>> m_ReportedMissingClips;
  // Play by name, with or without the voice rule, and the callback of PlayCallBack.
  void PlayByName(AssetBundleType _eBundleType, TrackPlayType _eType, std::string_view _soundName,
                  bool _isLoop, bool _isDuplicate, float _volume, bool _voiceRule,
                  std::function<void(float)> callBack);
};
