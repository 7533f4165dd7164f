// The client's sound answers to the battle: the battle's voices, effects, music stops and
// in-battle volumes reach the audio manager (with their bundle types), and the result music stops
// the music track and plays once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InGameServices.h"
#include "battle/presentation/AudioManager.h"
#include "boot/ClientBattleResultServices.h"
#include "boot/ClientInGameServices.h"
#include "engine/io/settings.h"
#include "engine/media/audio.h"
#include "model/DataStorage/Option_Sound.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"

namespace {

using engine::AudioLog;
using testsupport::MakeClip;

class ClientAudio : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    audio = AudioManager::Instance();
    audio->PrepareClipGroups({{TrackPlayType::BGM, MakeClip("Battle", 60.0f)},
                              {TrackPlayType::BGM, MakeClip("Stage_Clear", 2.0f)},
                              {TrackPlayType::SFX, MakeClip("Hit", 0.5f)},
                              {TrackPlayType::VOICE, MakeClip("Voice_Win", 3.0f)}});
    AudioLog::clear();
  }
  void TearDown() override {
    AudioLog::clear();
    SingletonWorld::TearDown();
  }
  // The last log entry of the clip.
  engine::AudioLogEntry Last(const std::string& clip) {
    engine::AudioLogEntry found;
    for (const engine::AudioLogEntry& e : AudioLog::entries())
      if (e.clip_name() == clip) found = e;
    return found;
  }

  AudioManager* audio = nullptr;
};

TEST_F(ClientAudio, TheBattlesSoundRequestsReachTheAudioManager) {
  ClientInGameServices services;
  // A voice of a voice bundle speaks on the voice track and ducks; another bundle's on effects.
  struct VoiceCase {
    AssetBundleType bundle;
    const char* clip;
    TrackPlayType track;
    float length;
  };
  const VoiceCase voices[] = {
      {AssetBundleType::Voice_UnitGeneral, "Voice_Win", TrackPlayType::VOICE, 3.0f},
      {AssetBundleType::Sfx_Unit, "Hit", TrackPlayType::SFX, 0.5f},
  };
  for (const VoiceCase& c : voices) {
    SCOPED_TRACE(c.clip);
    audio->m_fCurVoiceDuration = 0.0f;
    EXPECT_EQ(services.PlayForIngameVoice(c.bundle, c.clip, false), c.length);
    EXPECT_TRUE(audio->IsPlaying(c.track, c.clip));
    EXPECT_EQ(audio->m_fCurVoiceDuration, c.length);
  }
  // A named sound keeps its bundle type: a unit's effect plays at three quarters.
  services.PlaySound(AssetBundleType::Sfx_Unit, InGameServices::kTrackSFX, "Hit", false, true,
                     1.0f);
  EXPECT_FLOAT_EQ(Last("Hit").volume, 0.75f);
  services.PlaySound(AssetBundleType::Bgm, InGameServices::kTrackBGM, "Battle", true, false, 1.0f);
  services.StopSound(InGameServices::kTrackBGM);
  EXPECT_FALSE(audio->IsPlaying(TrackPlayType::BGM, "Battle"));
  // The saved volumes become the base volumes; a step of ducking lowers the music.
  DataStorage::Option_Sound::SaveBGMVolume(0.8f);
  services.SetOriginalVolumeForIngame(true);
  EXPECT_EQ(audio->GetSoundVolume(TrackPlayType::BGM), 0.8f);
  EXPECT_EQ(audio->m_fOriginVolumeBGM, 0.8f);
  services.UpdateForIngameVoice(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(audio->GetSoundVolume(TrackPlayType::BGM), 0.7f);
}

TEST_F(ClientAudio, TheResultMusicStopsTheMusicTrackAndPlaysOnce) {
  audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, "Battle", true, false, 1.0f);
  ClientBattleResultServices services;
  services.PlayResultBgm(AssetBundleType::Bgm, "Stage_Clear");
  EXPECT_FALSE(audio->IsPlaying(TrackPlayType::BGM, "Battle"));
  EXPECT_TRUE(audio->IsPlaying(TrackPlayType::BGM, "Stage_Clear"));
  EXPECT_EQ(AudioLog::calls(engine::AudioAction::Play),
            (std::vector<std::string>{"Battle", "Stage_Clear"}));
  EXPECT_EQ(AudioLog::calls(engine::AudioAction::Stop), (std::vector<std::string>{"Battle"}));
  EXPECT_FALSE(Last("Stage_Clear").loop);
  EXPECT_FLOAT_EQ(Last("Stage_Clear").volume, 0.75f);
  world().run_frames(121);  // 2 s
  EXPECT_FALSE(audio->IsPlaying(TrackPlayType::BGM, "Stage_Clear"));
}

}  // namespace
