/*
 * Plays named sounds on audio sources added to the manager's own scene object, one source per
 * track. A request by name looks in the type's clip group first: a hit plays at once through
 * PlayCached, a miss starts a load whose callback caches the clip and then plays it. Tracks are
 * kept per type and reused by name, and their loudness is the track's own volume times the type's
 * volume. UpdateForIngameVoice lowers BGM and SFX while a voice duration runs and raises them
 * afterwards. A type needs its clip group before it can play.
 */
#include "battle/presentation/AudioManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/presentation/Helper_Audio.h"
#include "core/ResourceManager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

// ---- AudioTrack ------------------------------------------------------------------------------

AudioManager::AudioTrack::AudioTrack(std::string _audioName, engine::AudioSource* _audioSource,
                                     Clip _clip, float _originalVolume, float _changeVolume,
                                     bool _isLoop)
    : audioName(std::move(_audioName)),
      audioSource(_audioSource),
      originalVolume(_originalVolume),
      changeVolume(_changeVolume) {
  // The source gets the scaled volume only; originalVolume is the value before the type's volume
  // and is kept for later rescaling. The initializer list has set audioSource by now, which this
  // call reads.
  SetAudioSource(_clip, _changeVolume, _isLoop);
}

void AudioManager::AudioTrack::SetAudioSource(const Clip& _clip, float _volume, bool _isLoop) {
  engine::AudioSource* s = audioSource.get();
  // A track whose source is gone stays in its list; its calls then do nothing and IsPlaying is
  // false.
  if (s == nullptr) return;
  s->set_clip(_clip);
  s->set_volume(_volume);
  s->set_loop(_isLoop);
}

void AudioManager::AudioTrack::SetVolume(float _volume) {
  // originalVolume stays untouched, so RefreshVolume can scale from it again.
  changeVolume = _volume;
  if (engine::AudioSource* s = audioSource.get()) s->set_volume(_volume);
}

void AudioManager::AudioTrack::Play() {
  if (engine::AudioSource* s = audioSource.get()) s->play();
}

void AudioManager::AudioTrack::Stop() {
  if (engine::AudioSource* s = audioSource.get()) s->stop();
}

void AudioManager::AudioTrack::Pause() {
  if (engine::AudioSource* s = audioSource.get()) s->pause();
}

void AudioManager::AudioTrack::UnPause() {
  if (engine::AudioSource* s = audioSource.get()) s->unpause();
}

bool AudioManager::AudioTrack::IsPlaying() const {
  const engine::AudioSource* s = audioSource.get();
  return s != nullptr && s->is_playing();
}

const std::string& AudioManager::AudioTrack::ClipName() const {
  // The function returns a reference, so the empty name has to outlive the call.
  static const std::string none;
  const engine::AudioSource* s = audioSource.get();
  return s != nullptr && s->clip() ? s->clip()->name : none;
}

// ---- Playing ---------------------------------------------------------------------------------

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names equal ignoring ASCII case. Hit sounds are played several times a frame against dozens of
// tracks and clips: the length and the last letter rule out nearly every other name before the
// whole comparison.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Has to come before back(), which is undefined on an empty view.
  if (a.empty()) return true;
  if (LowerAscii(a.back()) != LowerAscii(b.back())) return false;
  return engine::iequals_ascii(a, b);
}

// The first clip of the group with the name, ignoring case.
const AudioManager::Clip* FindClip(const AudioManager::ListClip& group, std::string_view name) {
  for (const AudioManager::Clip& c : group.clips) {
    // The result points into the group's vector and may dangle once another clip is added, so it
    // is for immediate use.
    if (c && SameName(c->name, name)) return &c;
  }
  return nullptr;
}

int64_t CurrentFrame() {
  engine::World* w = engine::World::current();
  return w != nullptr ? w->time().frame_count() : 0;
}

const Battle::BattleConstantsGroup& BattleSettings() {
  // Stands in until the battle constants are loaded. The loaded ones are looked up on each call,
  // so they take over as soon as they exist.
  static const Battle::BattleConstantsGroup defaults{};
  const auto& loaded = Battle::Constants::BattleConstants;
  return loaded ? *loaded : defaults;
}

}  // namespace

AudioManager::ListClip* AudioManager::FindGroup(TrackPlayType _eType) {
  for (ListClip& g : m_Clips) {
    if (g.type == _eType) return &g;
  }
  return nullptr;
}

void AudioManager::Play(AssetBundleType _eBundleType, TrackPlayType _eType,
                        const std::string& _soundName, bool _isLoop, bool _isDuplicate,
                        float _volume) {
  PlayByName(_eBundleType, _eType, _soundName, _isLoop, _isDuplicate, _volume, true, nullptr);
}

void AudioManager::Play(AssetBundleType _eBundleType, TrackPlayType _eType, ButtonSound _soundType,
                        bool _isLoop, bool _isDuplicate, float _volume) {
  // The name is read in place: a cached clip plays without a copy of it.
  const std::string_view name = engine::enum_table<ButtonSound>().name_of(_soundType);
  // A value without a name in the table goes through the string overload with the text enum_name
  // gives for it.
  if (name.empty()) {
    Play(_eBundleType, _eType, engine::enum_name(_soundType), _isLoop, _isDuplicate, _volume);
    return;
  }
  PlayByName(_eBundleType, _eType, name, _isLoop, _isDuplicate, _volume, true, nullptr);
}

void AudioManager::PlayCallBack(AssetBundleType _eBundleType, TrackPlayType _eType,
                                const std::string& _soundName, bool _isLoop, bool _isDuplicate,
                                float _volume, std::function<void(float)> callBack) {
  // Passing false for the voice rule means a voice requested with a callback is loaded and played
  // even when another voice load began in the same frame.
  PlayByName(_eBundleType, _eType, _soundName, _isLoop, _isDuplicate, _volume, false,
             std::move(callBack));
}

void AudioManager::PlayByName(AssetBundleType _eBundleType, TrackPlayType _eType,
                              std::string_view _soundName, bool _isLoop, bool _isDuplicate,
                              float _volume, bool _voiceRule, std::function<void(float)> callBack) {
  // Applied once per request even when both the bundle and the type qualify: BGM at 1.0 becomes
  // 0.75. The reduced value is what the load callback captures, so a later play does not reduce it
  // again.
  if (_eBundleType == AssetBundleType::Sfx_Unit || _eBundleType == AssetBundleType::Sfx_UI ||
      _eType == TrackPlayType::BGM) {
    _volume *= 0.75f;
  }
  if (ListClip* group = FindGroup(_eType)) {
    if (const Clip* clip = FindClip(*group, _soundName)) {
      PlayCached(_eType, _soundName, *clip, _isLoop, _isDuplicate, _volume);
      // PlayCached has just stored this clip's length, so the callback gets the duration of the
      // sound that started. For a cached clip it runs before this function returns.
      if (callBack) callBack(m_fRecentPlayClipDuration);
      return;
    }
  }
  // Only clips not yet cached get here, so cached voices are not limited. If two uncached voices
  // are asked for in frame 120, the first is loaded and played and the second only fetched; a
  // request in frame 121 is loaded and played again.
  if (_voiceRule && _eType == TrackPlayType::VOICE) {
    const auto frame = static_cast<int32_t>(CurrentFrame());
    if (m_isPlayingVoice && m_recentFrameCount == frame) {
      // A voice load has started in this frame already: fetch this clip as well, but neither
      // cache nor play it. (The bundle load does nothing without a result action, so it gets one
      // that does nothing.)
      ResourceManager::Instance()->LoadAsync_Asset<engine::AudioClipAsset>(
          this, [](engine::Ref<engine::AudioClipAsset>) {}, _eBundleType, std::string(_soundName),
          {GetResExtension(_eType)});
      return;
    }
    m_isPlayingVoice = true;
    m_recentFrameCount = frame;
  }
  engine::Ref<AudioManager> self(this);
  // The load ends later: the callback keeps its own copy of the name.
  auto onLoaded = [self, _eBundleType, _eType, soundName = std::string(_soundName), _isLoop,
                   _isDuplicate, _volume,
                   callBack = std::move(callBack)](engine::Ref<engine::AudioClipAsset> asset) {
    // The load may end after the manager is gone, so the reference is checked before any member is
    // used.
    AudioManager* manager = self.get();
    if (manager == nullptr) return;
    engine::AudioClipAsset* loaded = asset.get();
    if (loaded == nullptr || !loaded->clip()) {
      // After a failed load the caller's callback is not run, so a caller must not wait for it.
      manager->ReportMissingClip(_eBundleType, soundName);
      return;
    }
    ListClip* group = manager->FindGroup(_eType);
    // A type without a group plays nothing.
    if (group == nullptr) return;
    group->clips.push_back(loaded->clip());
    // This looks the clip up again by name, so it is heard only if the loaded clip's own name
    // equals the requested one, case aside.
    manager->Play(_eType, soundName, _isLoop, _isDuplicate, _volume);
    if (callBack) callBack(manager->m_fRecentPlayClipDuration);
  };
  ResourceManager::Instance()->LoadAsync_Asset<engine::AudioClipAsset>(
      this, std::move(onLoaded), _eBundleType, std::string(_soundName), {GetResExtension(_eType)});
}

void AudioManager::ReportMissingClip(AssetBundleType _eBundleType, const std::string& _soundName) {
  // The insertion fails for a pair of bundle and name already in the set, so a missing sound that
  // is requested repeatedly is logged once.
  if (!m_ReportedMissingClips.emplace(_eBundleType, _soundName).second) return;
  engine::log::warning("audio: the clip " + _soundName + " of " +
                       std::string(engine::enum_name(_eBundleType)) +
                       " is missing; it is not played");
}

void AudioManager::Play(TrackPlayType _eType, const std::string& _soundName, bool _isLoop,
                        bool _isDuplicate, float _volume) {
  // The type's track list exists from the first play of the type on.
  dicTrackList.try_emplace(static_cast<int32_t>(_eType));
  const ListClip* group = FindGroup(_eType);
  const Clip* clip = group != nullptr ? FindClip(*group, _soundName) : nullptr;
  // The callers name cached clips only; a clip missing from its group would play a source
  // without a clip, so nothing plays and no track is made.
  if (clip == nullptr) return;
  PlayCached(_eType, _soundName, *clip, _isLoop, _isDuplicate, _volume);
}

void AudioManager::PlayCached(TrackPlayType _eType, std::string_view _soundName, const Clip& clip,
                              bool _isLoop, bool _isDuplicate, float _volume) {
  std::vector<AudioTrack>& tracks = dicTrackList[static_cast<int32_t>(_eType)];
  AudioTrack* reuse = nullptr;
  for (AudioTrack& t : tracks) {
    // An idle track of the name is always reusable; a playing one only with _isDuplicate, which
    // restarts it. Without the flag a second "hit" during the first skips the busy track and gets
    // a new one, so both are heard together.
    if (SameName(t.audioName, _soundName) && (!t.IsPlaying() || _isDuplicate)) {
      reuse = &t;
      break;
    }
  }
  // Stored for both the reused and the new track, because PlayForIngameVoice and the callbacks
  // read it right after the play.
  m_fRecentPlayClipDuration = clip->length;
  // A type volume of 0.5 and a request of 0.75 give 0.375.
  const float volume = GetSoundVolume(_eType) * _volume;
  if (reuse != nullptr) {
    // The track keeps the name and originalVolume it was made with.
    reuse->SetAudioSource(clip, volume, _isLoop);
    reuse->Play();
    return;
  }
  // Reached only when no track of the name could be reused, so the sources for one name grow with
  // the number of its plays that overlap.
  engine::AudioSource* source = object().add_component<engine::AudioSource>();
  // The unscaled _volume becomes originalVolume and the product becomes changeVolume; swapping
  // them would apply the type's volume twice on the next refresh.
  tracks.emplace_back(std::string(_soundName), source, clip, _volume, volume, _isLoop);
  tracks.back().Play();
}

// ---- Stopping and pausing --------------------------------------------------------------------

void AudioManager::Stop(TrackPlayType _eType) {
  // A lookup with find creates no list for a type that has never played. Stopped tracks stay in
  // the list for reuse.
  auto it = dicTrackList.find(static_cast<int32_t>(_eType));
  if (it == dicTrackList.end()) return;
  for (AudioTrack& t : it->second) t.Stop();
}

void AudioManager::Stop(TrackPlayType _eType, const std::string& _soundName) {
  auto it = dicTrackList.find(static_cast<int32_t>(_eType));
  if (it == dicTrackList.end()) return;
  for (AudioTrack& t : it->second) {
    // The comparison is exact, unlike the one used for playing: the name must have the case the
    // track was made with.
    if (t.audioName == _soundName) t.Stop();
  }
}

void AudioManager::Stop(const std::string& _soundName) {
  for (auto& [type, tracks] : dicTrackList) {
    for (AudioTrack& t : tracks) {
      // Searches the tracks of every type and compares the name of the clip on the source, not the
      // name the track was requested under.
      if (t.ClipName() == _soundName) t.Stop();
    }
  }
}

void AudioManager::Pause(TrackPlayType _eType, bool _pause) {
  auto it = dicTrackList.find(static_cast<int32_t>(_eType));
  if (it == dicTrackList.end()) return;
  // The pause is not remembered: it reaches the tracks that exist now, and a sound started
  // afterwards plays normally.
  for (AudioTrack& t : it->second) {
    if (_pause) {
      t.Pause();
    } else {
      t.UnPause();
    }
  }
}

bool AudioManager::IsPlaying(TrackPlayType _eType, const std::string& _soundName) const {
  auto it = dicTrackList.find(static_cast<int32_t>(_eType));
  if (it == dicTrackList.end()) return false;
  // One name can have several tracks after overlapping plays, so a single playing one is enough.
  return std::any_of(it->second.begin(), it->second.end(), [&](const AudioTrack& t) {
    return t.audioName == _soundName && t.IsPlaying();
  });
}

// ---- Volumes ---------------------------------------------------------------------------------

float AudioManager::GetSoundVolume(TrackPlayType _ePlayType) {
  // Reading a type for the first time also stores 1.0 for it; a volume already set is returned
  // unchanged.
  return dicSoundVolume.try_emplace(static_cast<int32_t>(_ePlayType), 1.0f).first->second;
}

void AudioManager::SetSoundVolume(TrackPlayType _ePlayType, float _volume) {
  dicSoundVolume[static_cast<int32_t>(_ePlayType)] = _volume;
  // The new volume has to be stored first, since RefreshVolume reads it back.
  RefreshVolume(_ePlayType);
  // The origin volumes are read from Helper_Audio and not taken from _volume: UpdateForIngameVoice
  // passes lowered values through here, and using those as the origin would leave nothing to rise
  // back to.
  m_fOriginVolumeBGM = Helper_Audio::GetSavedVolumeBGM();
  m_fOriginVolumeSFX = Helper_Audio::GetSavedVolumeSFX();
}

void AudioManager::RefreshVolume(TrackPlayType _ePlayType) {
  auto it = dicTrackList.find(static_cast<int32_t>(_ePlayType));
  if (it == dicTrackList.end()) return;
  const float volume = GetSoundVolume(_ePlayType);
  // Scaling starts from originalVolume each time, so changes do not pile up: a track of 0.75 goes
  // to 0.375 at type volume 0.5 and returns to 0.75 at 1.0.
  for (AudioTrack& t : it->second) t.SetVolume(t.originalVolume * volume);
}

// ---- In battle -------------------------------------------------------------------------------

void AudioManager::SetOriginalVolumeForIngame(bool _bRefresh) {
  // The refresh comes first so that the origin volumes are read after it.
  if (_bRefresh) Helper_Audio::RefreshAudioVolume();
  m_fOriginVolumeBGM = Helper_Audio::GetSavedVolumeBGM();
  m_fOriginVolumeSFX = Helper_Audio::GetSavedVolumeSFX();
}

float AudioManager::PlayForIngameVoice(AssetBundleType _eBundleType, TrackPlayType _eType,
                                       const std::string& _soundName, bool _bReduceSFX,
                                       bool _bLoop) {
  // Cleared so that a clip still loading returns 0 instead of the length of the sound played
  // before it.
  m_fRecentPlayClipDuration = 0.0f;
  Play(_eBundleType, _eType, _soundName, _bLoop, false, 1.0f);
  // Overlapping voices take the longest duration, not the sum: with 2.0 left, a new voice of 1.5
  // changes nothing and one of 3.0 raises it to 3.0.
  if (_bReduceSFX && m_fRecentPlayClipDuration > m_fCurVoiceDuration) {
    m_fCurVoiceDuration = m_fRecentPlayClipDuration;
  }
  return m_fRecentPlayClipDuration;
}

void AudioManager::AddVoiceDuration(float _fDuration) {
  // A shorter duration never cuts the running one: adding 2 with 3 left keeps 3.
  if (_fDuration > m_fCurVoiceDuration) m_fCurVoiceDuration = _fDuration;
}

void AudioManager::UpdateForIngameVoice(float _fLerpDeltaTime, float _fDurationDeltaTime) {
  float bgm = GetSoundVolume(TrackPlayType::BGM);
  float sfx = GetSoundVolume(TrackPlayType::SFX);
  if (m_fCurVoiceDuration > 0.0f) {
    m_fCurVoiceDuration -= _fDurationDeltaTime;
    const Battle::BattleConstantsGroup& settings = BattleSettings();
    if (bgm > settings.VolumeTargetBGM) {
      // The clamp stops exactly at the target: with a target of 0.3, a volume of 0.35 and a step
      // of 0.1 give 0.3. A volume already at or below the target is left alone, not raised to it.
      bgm = std::max(bgm - _fLerpDeltaTime, settings.VolumeTargetBGM);
      SetSoundVolume(TrackPlayType::BGM, bgm);
    }
    if (sfx > settings.VolumeTargetSFX) {
      sfx = std::max(sfx - _fLerpDeltaTime, settings.VolumeTargetSFX);
      SetSoundVolume(TrackPlayType::SFX, sfx);
    }
    // Removes the overshoot of the last step. This call still returns below, so the volumes begin
    // to rise on the next one.
    if (m_fCurVoiceDuration <= 0.0f) m_fCurVoiceDuration = 0.0f;
    return;
  }
  // The way up is stepped by _fDurationDeltaTime, the way down by _fLerpDeltaTime. Equality counts
  // too, so SetSoundVolume keeps running at the origin and rereads the saved volumes; a volume
  // above its origin is not pulled down.
  if (bgm <= m_fOriginVolumeBGM) {
    SetSoundVolume(TrackPlayType::BGM, std::min(bgm + _fDurationDeltaTime, m_fOriginVolumeBGM));
  }
  if (sfx <= m_fOriginVolumeSFX) {
    SetSoundVolume(TrackPlayType::SFX, std::min(sfx + _fDurationDeltaTime, m_fOriginVolumeSFX));
  }
}

std::string AudioManager::GetResExtension(TrackPlayType _eType) {
  return _eType == TrackPlayType::BGM || _eType == TrackPlayType::VOICE ? "ogg" : "wav";
}

// ---- Groups and release ----------------------------------------------------------------------

void AudioManager::PrepareClipGroups(const std::vector<std::pair<TrackPlayType, Clip>>& clips) {
  for (TrackPlayType t : {TrackPlayType::BGM, TrackPlayType::SFX, TrackPlayType::VOICE}) {
    // Existing groups are kept, so a second call adds clips to those already cached.
    if (FindGroup(t) == nullptr) m_Clips.push_back(ListClip{t, {}});
  }
  for (const auto& [type, clip] : clips) {
    // Null clips and clips of a type without a group are skipped.
    if (ListClip* g = FindGroup(type); g != nullptr && clip) g->clips.push_back(clip);
  }
}

void AudioManager::ReleaseInstance() {
  for (auto& [type, tracks] : dicTrackList) tracks.clear();
  for (ListClip& g : m_Clips) g.clips.clear();
  // With the groups gone, nothing plays until they are made again, and with the volumes cleared
  // below, each type starts over at 1.0.
  m_Clips.clear();
  dicTrackList.clear();
  dicSoundVolume.clear();
}
