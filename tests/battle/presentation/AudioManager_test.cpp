// The audio manager: the volume rules of a play by name, the reuse of tracks (the duplicate flag),
// exact and case-blind names, one uncached voice a frame, the play with a callback (cached,
// loaded, failed), the type volumes and the saved ones, the release, and the ducking of music and
// effects under a battle voice, frame by frame as the mixer heard it.
#include "battle/presentation/AudioManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/presentation/Helper_Audio.h"
#include "core/AssetBundleManager.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "engine/media/audio.h"
#include "model/DataStorage/Option_Sound.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/AudioClips.h"
#include "support/BundleWorld.h"

namespace {

using engine::AudioLog;
using testsupport::MakeClip;

class AudioManagerTest : public testsupport::BundleWorld {
 protected:
  void SetUp() override {
    BundleWorld::SetUp();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    audio = AudioManager::Instance();
    audio->PrepareClipGroups({{TrackPlayType::SFX, MakeClip("Btn_Main", 0.5f)},
                              {TrackPlayType::SFX, MakeClip("Hit", 0.2f)},
                              {TrackPlayType::BGM, MakeClip("Battle", 60.0f)},
                              {TrackPlayType::VOICE, MakeClip("Voice_Cached", 3.0f)}});
    AudioLog::clear();
  }
  void TearDown() override {
    AudioLog::clear();
    BundleWorld::TearDown();
  }

  // A voice bundle shipped with WAV clips of 1 s under these names (read as the ".ogg" entries the
  // voice track asks for), and "Voice_Broken", a clip cut short.
  void ShipVoices(const std::vector<std::string>& names) {
    const std::string clip = testsupport::WavFile(8000, 1, 8000);
    std::vector<engine::BundleFile> files;
    for (const std::string& n : names) files.push_back({n, "audioclip", "ogg", clip});
    files.push_back({"Voice_Broken", "audioclip", "ogg", clip.substr(0, clip.size() / 2)});
    ShipBundle(AssetBundleManager::GetBundleName(AssetBundleType::Voice_UnitGeneral, {"ogg"}),
               files);
  }
  size_t Tracks(TrackPlayType t) { return audio->dicTrackList[static_cast<int32_t>(t)].size(); }
  AudioManager::AudioTrack& Track(TrackPlayType t, size_t i = 0) {
    return audio->dicTrackList[static_cast<int32_t>(t)].at(i);
  }
  size_t Cached(TrackPlayType t) {
    for (const AudioManager::ListClip& g : audio->m_Clips)
      if (g.type == t) return g.clips.size();
    return 0;
  }
  std::vector<std::string> Heard() { return testsupport::HeardClips(); }
  void tick(int frames = 1) { world().run_frames(frames); }

  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, APlayByNameScalesUnitAndUiEffectsAndAllMusicByThreeQuarters) {
  struct Case {
    const char* what;
    AssetBundleType bundle;
    TrackPlayType track;
    const char* clip;
    float volume, typeVolume;
    float gain;       // applied to the source
    float laterType;  // a later volume of the type...
    float later;      // ...gives originalVolume x that
  };
  const Case cases[] = {
      {"a UI button sound", AssetBundleType::Sfx_UI, TrackPlayType::SFX, "Btn_Main", 1.0f, 0.5f,
       0.375f, 1.0f, 0.75f},
      {"a unit's effect", AssetBundleType::Sfx_Unit, TrackPlayType::SFX, "Hit", 1.0f, 1.0f, 0.75f,
       0.2f, 0.15f},
      {"music of any bundle", AssetBundleType::Bgm, TrackPlayType::BGM, "Battle", 0.75f, 1.0f,
       0.5625f, 0.5f, 0.28125f},
      {"an effect of another bundle", AssetBundleType::Effect, TrackPlayType::SFX, "Hit", 0.5f,
       0.8f, 0.4f, 1.0f, 0.5f},
      {"a voice", AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_Cached", 1.0f,
       0.6f, 0.6f, 0.3f, 0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio->dicTrackList.clear();
    audio->SetSoundVolume(c.track, c.typeVolume);
    audio->Play(c.bundle, c.track, c.clip, false, false, c.volume);
    ASSERT_EQ(Tracks(c.track), 1u);
    const AudioManager::AudioTrack& t = Track(c.track);
    EXPECT_FLOAT_EQ(t.audioSource.get()->volume(), c.gain);
    EXPECT_FLOAT_EQ(t.changeVolume, c.gain);
    audio->SetSoundVolume(c.track, c.laterType);
    EXPECT_FLOAT_EQ(t.audioSource.get()->volume(), c.later);
  }
  // The button-sound form names the clip after the value.
  audio->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, ButtonSound::Btn_Tap, false, false,
              1.0f);
  audio->PrepareClipGroups({{TrackPlayType::SFX, MakeClip("Btn_Tap", 0.1f)}});
  tick(3);  // the first request had to load (there is no bundle): nothing heard
  audio->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, ButtonSound::Btn_Tap, false, false,
              1.0f);
  EXPECT_EQ(Heard().back(), "Btn_Tap");
}

TEST_F(AudioManagerTest, TheDuplicateFlagRestartsAPlayingCopyOrLetsASecondOnePlay) {
  struct Case {
    const char* what;
    bool duplicate;
    int framesBetween;  // the clip lasts 0.5 s: 30 frames
    size_t tracks;
    bool firstRestarted;
  };
  const Case cases[] = {
      {"again while playing, no re-trigger: a second copy", false, 5, 2, false},
      {"again while playing, re-trigger: the first restarts", true, 5, 1, true},
      {"again after it ended: the track is reused", false, 40, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio->dicTrackList.clear();
    audio->Play(TrackPlayType::SFX, "Btn_Main", false, c.duplicate, 0.8f);
    tick(c.framesBetween);
    // Another spelling reuses the track, which keeps its name and the volume it started with.
    audio->Play(TrackPlayType::SFX, "btn_main", false, c.duplicate, 0.4f);
    ASSERT_EQ(Tracks(TrackPlayType::SFX), c.tracks);
    AudioManager::AudioTrack& first = Track(TrackPlayType::SFX);
    EXPECT_EQ(first.audioName, "Btn_Main");
    EXPECT_FLOAT_EQ(first.originalVolume, 0.8f);
    EXPECT_EQ(first.audioSource.get()->time() == 0.0f, c.firstRestarted);
    EXPECT_TRUE(first.IsPlaying());
    if (c.tracks == 2) {
      EXPECT_EQ(Track(TrackPlayType::SFX, 1).audioName, "btn_main");
    }
  }
  EXPECT_FLOAT_EQ(audio->m_fRecentPlayClipDuration, 0.5f);
  // Sources are never removed: the object keeps the largest number of copies that played at once.
  EXPECT_EQ(engine::AudioMixer::ensure()->sources().size(), 4u);
}

TEST_F(AudioManagerTest, StopsAndTheirQuestionsCompareNamesExactlyWhilePlaysIgnoreCase) {
  struct Case {
    const char* what;
    void (*act)(AudioManager&);
    bool playing;
  };
  const Case cases[] = {
      {"stop by type and the name in another case",
       [](AudioManager& a) { a.Stop(TrackPlayType::SFX, "btn_main"); }, true},
      {"stop by type and the exact name",
       [](AudioManager& a) { a.Stop(TrackPlayType::SFX, "Btn_Main"); }, false},
      {"stop by the clip's name in another case", [](AudioManager& a) { a.Stop("BTN_MAIN"); },
       true},
      {"stop by the clip's exact name", [](AudioManager& a) { a.Stop("Btn_Main"); }, false},
      {"stop another type", [](AudioManager& a) { a.Stop(TrackPlayType::VOICE); }, true},
      {"stop the type", [](AudioManager& a) { a.Stop(TrackPlayType::SFX); }, false},
      {"pause the type", [](AudioManager& a) { a.Pause(TrackPlayType::SFX, true); }, false},
      {"pause and resume",
       [](AudioManager& a) {
         a.Pause(TrackPlayType::SFX, true), a.Pause(TrackPlayType::SFX, false);
       },
       true},
  };
  audio->Play(TrackPlayType::SFX, "Btn_Main", true, false, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio->Play(TrackPlayType::SFX, "btn_MAIN", true, true,
                1.0f);  // (re)starts the "Btn_Main" track
    c.act(*audio);
    EXPECT_EQ(audio->IsPlaying(TrackPlayType::SFX, "Btn_Main"), c.playing);
  }
  ASSERT_EQ(Tracks(TrackPlayType::SFX), 1u);
  EXPECT_EQ(Track(TrackPlayType::SFX).audioName, "Btn_Main");
  EXPECT_FALSE(audio->IsPlaying(TrackPlayType::SFX, "btn_main"));
}

TEST_F(AudioManagerTest, OneUncachedVoiceIsHeardPerFrameWhileCachedVoicesAreNotLimited) {
  ShipVoices({"Voice_A", "Voice_B", "Voice_C"});
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_A", false, false,
              1.0f);
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_B", false, false,
              1.0f);
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_Cached", false,
              false, 1.0f);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Voice_Cached"}));
  tick(3);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Voice_Cached", "Voice_A"}));
  EXPECT_EQ(Cached(TrackPlayType::VOICE), 2u);  // Voice_Cached and Voice_A
  // The second load still fetched its clip from the bundle.
  LoadedAssetBundle* bundle = AssetBundleManager::Instance()->GetLoadedBundle(
      AssetBundleManager::GetBundleName(AssetBundleType::Voice_UnitGeneral, {"ogg"}));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->assetBundle->loaded_count(), 2u);
  // In a later frame the next uncached voice loads and plays.
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_C", false, false,
              1.0f);
  tick(3);
  EXPECT_EQ(Heard().back(), "Voice_C");
}

TEST_F(AudioManagerTest, PlayCallBackGivesTheLengthAtOnceWhenCachedAfterTheLoadOrNever) {
  ShipVoices({"Voice_A", "Voice_B"});
  struct Case {
    const char* what;
    const char* clip;
    std::vector<float> atOnce, afterLoad;
    bool heard;
  };
  const Case cases[] = {
      {"cached", "Voice_Cached", {3.0f}, {3.0f}, true},
      {"loaded", "Voice_A", {}, {1.0f}, true},
      {"a second load in the same frame: no voice rule", "Voice_B", {}, {1.0f}, true},
      {"not in the bundle", "Voice_Missing", {}, {}, false},
      {"a clip cut short: refused by the reader", "Voice_Broken", {}, {}, false},
  };
  std::vector<std::vector<float>> got(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    audio->PlayCallBack(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, cases[i].clip,
                        false, false, 1.0f, [&got, i](float length) { got[i].push_back(length); });
  }
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(got[i], cases[i].atOnce) << cases[i].what;
  engine::log::set_echo(false);
  tick(3);
  engine::log::set_echo(true);
  const std::vector<std::string> heard = Heard();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(got[i], cases[i].afterLoad);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), cases[i].clip), cases[i].heard ? 1 : 0);
  }
}

TEST_F(AudioManagerTest, TwoLoadsOfOneClipStartedBeforeTheFirstEndsCacheAndPlayTwoCopies) {
  ShipVoices({"Voice_A"});
  for (int i = 0; i < 2; ++i) {
    audio->PlayCallBack(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_A", false,
                        false, 1.0f, nullptr);
  }
  tick(3);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Voice_A", "Voice_A"}));
  EXPECT_EQ(Cached(TrackPlayType::VOICE), 3u);
}

TEST_F(AudioManagerTest, ACachedPlayOfAClipMissingFromItsGroupPlaysNothingAndMakesNoTrack) {
  audio->Play(TrackPlayType::SFX, "Btn_Unknown", false, false, 1.0f);
  EXPECT_EQ(Tracks(TrackPlayType::SFX), 0u);
  EXPECT_TRUE(AudioLog::entries().empty());
  // And a type without a group plays nothing at all.
  audio->m_Clips.clear();
  audio->Play(TrackPlayType::SFX, "Btn_Main", false, false, 1.0f);
  EXPECT_TRUE(AudioLog::entries().empty());
}

// A hit sound is asked for on every hit: a clip its bundle lacks warns once, by bundle and name.
TEST_F(AudioManagerTest, AClipTheBundleLacksWarnsOnceForEveryPlayOfIt) {
  ShipVoices({"Voice_A"});
  engine::log::set_echo(false);
  engine::log::clear_recent();
  for (int i = 0; i < 3; ++i) {
    audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_Missing", false,
                false, 1.0f);
    audio->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, "Voice_Missing", false, false, 1.0f);
    tick(3);
  }
  audio->Play(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE, "Voice_A", false, false,
              1.0f);
  tick(3);
  engine::log::set_echo(true);
  std::vector<std::string> warnings;
  for (const auto& line : engine::log::recent())
    if (line.level == engine::log::Level::Warning) warnings.push_back(line.text);
  std::sort(warnings.begin(), warnings.end());
  EXPECT_EQ(
      warnings,
      (std::vector<std::string>{
          "audio: the clip Voice_Missing of Sfx_Unit is missing; it is not played",
          "audio: the clip Voice_Missing of Voice_UnitGeneral is missing; it is not played"}));
  EXPECT_EQ(Heard(), std::vector<std::string>{"Voice_A"});
}

TEST_F(AudioManagerTest, VolumesStoreOneOnFirstReadAndSettingOneRereadsTheSavedBases) {
  EXPECT_TRUE(audio->dicSoundVolume.empty());
  EXPECT_EQ(audio->GetSoundVolume(TrackPlayType::VOICE), 1.0f);
  EXPECT_EQ(audio->dicSoundVolume.at(static_cast<int32_t>(TrackPlayType::VOICE)), 1.0f);
  EXPECT_EQ(AudioManager::GetResExtension(TrackPlayType::BGM), "ogg");
  EXPECT_EQ(AudioManager::GetResExtension(TrackPlayType::VOICE), "ogg");
  EXPECT_EQ(AudioManager::GetResExtension(TrackPlayType::SFX), "wav");

  DataStorage::Option_Sound::SaveBGMVolume(0.25f);
  DataStorage::Option_Sound::SaveEffectVolume(0.5f);
  DataStorage::Option_Sound::SaveVoiceVolume(0.75f);
  audio->SetSoundVolume(TrackPlayType::VOICE, 0.9f);
  EXPECT_EQ(audio->m_fOriginVolumeBGM, 0.25f);
  EXPECT_EQ(audio->m_fOriginVolumeSFX, 0.5f);
  // The saved volumes applied: music, effects, voices.
  audio->Play(TrackPlayType::BGM, "Battle", true, false, 0.5f);
  Helper_Audio::RefreshAudioVolume();
  EXPECT_EQ(audio->GetSoundVolume(TrackPlayType::BGM), 0.25f);
  EXPECT_EQ(audio->GetSoundVolume(TrackPlayType::SFX), 0.5f);
  EXPECT_EQ(audio->GetSoundVolume(TrackPlayType::VOICE), 0.75f);
  EXPECT_FLOAT_EQ(Track(TrackPlayType::BGM).audioSource.get()->volume(), 0.125f);
  EXPECT_EQ(Helper_Audio::GetSavedVolumeBGM(), 0.25f);
  EXPECT_EQ(Helper_Audio::GetSavedVolumeSFX(), 0.5f);
}

TEST_F(AudioManagerTest, TheReleaseEmptiesTracksGroupsAndVolumesWithoutStoppingTheSources) {
  audio->Play(TrackPlayType::BGM, "Battle", true, false, 1.0f);
  audio->SetSoundVolume(TrackPlayType::SFX, 0.5f);
  engine::AudioSource* music = Track(TrackPlayType::BGM).audioSource.get();
  AudioManager* released = audio;
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_TRUE(released->dicTrackList.empty());
  EXPECT_TRUE(released->m_Clips.empty());
  EXPECT_TRUE(released->dicSoundVolume.empty());
  EXPECT_TRUE(music->is_playing());
}

// The battle controller's side of ducking: every frame one step with the frame time over the
// lerp time and the frame time (nothing else of the battle is needed).
class VoiceDucking : public engine::Component {
 public:
  float lerpTime = 0.3f;

 protected:
  void on_update() override {
    const float dt = object().world().time().delta();
    AudioManager::Instance()->UpdateForIngameVoice(dt / lerpTime, dt);
  }
};

TEST_F(AudioManagerTest, ABattleVoiceDucksMusicAndEffectsFrameByFrameAndTheyRecover) {
  // Saved volumes of 1; the battle's targets 0.3 and a lerp time of 0.3 s (the settings' defaults).
  audio->SetOriginalVolumeForIngame(true);
  audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, "Battle", true, false, 0.75f);
  audio->Play(AssetBundleType::Effect, TrackPlayType::SFX, "Hit", true, false, 1.0f);
  EXPECT_EQ(audio->PlayForIngameVoice(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE,
                                      "Voice_Cached", true, false),
            3.0f);
  world().create_object("Battle")->add_component<VoiceDucking>();
  const float dt = 1.0f / 60.0f;
  const float step = dt / 0.3f;
  const int kDuck = 180;  // 3 s of 1/60 s frames
  AudioLog::clear();
  tick(kDuck + 60);
  ASSERT_EQ(AudioLog::frames().size(), static_cast<size_t>(kDuck + 60));
  auto frame = [](int n) -> const engine::AudioMixFrame& {
    return AudioLog::frames()[static_cast<size_t>(n - 1)];
  };
  // Down at 1 / lerp time per second to the target, while the voice speaks at full volume.
  for (int n = 1; n < kDuck; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    const float volume = std::max(1.0f - n * step, 0.3f);
    EXPECT_NEAR(frame(n).gain_of("Battle"), 0.5625f * volume, 2e-5f);
    EXPECT_NEAR(frame(n).gain_of("Hit"), volume, 2e-5f);
    EXPECT_FLOAT_EQ(frame(n).gain_of("Voice_Cached"), 1.0f);
  }
  // The owed time runs out with the 180th frame's step or, by the float sum, the next one's;
  // from the frame after, music and effects rise at 1 per second back to the saved volumes.
  int rise = kDuck;
  while (rise < kDuck + 60 && frame(rise).gain_of("Battle") <= 0.5625f * 0.3f + 1e-5f) ++rise;
  EXPECT_TRUE(rise == kDuck + 1 || rise == kDuck + 2) << rise;
  for (int n = rise; n <= kDuck + 60; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    const float volume = std::min(0.3f + (n - rise + 1) * dt, 1.0f);
    EXPECT_NEAR(frame(n).gain_of("Battle"), 0.5625f * volume, 2e-5f);
    EXPECT_NEAR(frame(n).gain_of("Hit"), volume, 2e-5f);
    EXPECT_LT(frame(n).gain_of("Voice_Cached"), 0.0f);  // its 3 s are over
  }
  // Back at the base, recovery changes nothing more.
  EXPECT_FLOAT_EQ(audio->GetSoundVolume(TrackPlayType::BGM), 1.0f);
  const size_t calls = AudioLog::entries().size();
  tick(5);
  EXPECT_EQ(AudioLog::entries().size(), calls);
}

TEST_F(AudioManagerTest, AVoiceThatHadToLoadReturnsZeroAndDoesNotDuck) {
  ShipVoices({"Voice_A"});
  audio->m_fRecentPlayClipDuration = 7.0f;
  EXPECT_EQ(audio->PlayForIngameVoice(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE,
                                      "Voice_A", true, false),
            0.0f);
  EXPECT_EQ(audio->m_fCurVoiceDuration, 0.0f);
  tick(3);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"Voice_A"}));
  EXPECT_EQ(audio->m_fCurVoiceDuration, 0.0f);
  // A shorter voice never shortens the owed time; AddVoiceDuration raises it only.
  audio->AddVoiceDuration(2.0f);
  audio->AddVoiceDuration(1.0f);
  EXPECT_EQ(audio->m_fCurVoiceDuration, 2.0f);
  EXPECT_EQ(audio->PlayForIngameVoice(AssetBundleType::Voice_UnitGeneral, TrackPlayType::VOICE,
                                      "Voice_A", true, false),
            1.0f);
  EXPECT_EQ(audio->m_fCurVoiceDuration, 2.0f);
}

}  // namespace
