// Sound as a time model: the clip reader (header and length of WAV and Ogg files, refusing empty,
// truncated and foreign files), sources on the unscaled clock, the presentation switch, the log and
// the mixer's record of what is audible at the end of each frame.
#include "engine/media/audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "support/ClipFixtures.h"

namespace engine {
namespace {

// Highest byte first, the order this format uses: 8000 (0x1f40) becomes 00 00 1f 40.
void put32be(std::string& s, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
}

// A Sun/NeXT audio file: a format libsndfile reads that no bundle carries.
std::string Au(uint32_t frames) {
  std::string s = ".snd";
  // Offset of the samples: the signature and five fields of 4 bytes each make 24.
  put32be(s, 24);
  // Size of the samples in bytes: one channel with 2 bytes per frame.
  put32be(s, frames * 2);
  put32be(s, 3);  // 16-bit linear
  put32be(s, 8000);
  put32be(s, 1);
  s += std::string(frames * 2, '\0');
  return s;
}

TEST(AudioClipReader, ReadsTheHeaderAndLengthAndRefusesWhatIsNoWholeClip) {
  const std::string wav = testsupport::WavFile(8000, 1, 4000);
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    int32_t channels, rate;
    float length;
    const char* error;  // in the message, beside the asset's name
  };
  // 4000 frames at 8000 per second last 0.5 s. The clip with its samples cut short keeps a header
  // that still announces all 4000 frames. The last case is a well-formed file, so it is refused
  // for its format and not for damage.
  const Case cases[] = {
      {"mono WAV", wav, true, 1, 8000, 0.5f, ""},
      {"stereo WAV", testsupport::WavFile(22050, 2, 22050 * 3), true, 2, 22050, 3.0f, ""},
      {"empty file", "", false, 0, 0, 0, "empty"},
      {"header cut short", wav.substr(0, 30), false, 0, 0, 0, ""},
      {"samples cut short", wav.substr(0, wav.size() - 100), false, 0, 0, 0, "truncated"},
      {"no samples", testsupport::WavFile(8000, 1, 0), false, 0, 0, 0, ""},
      {"text", "just some words in a file", false, 0, 0, 0, ""},
      {"picture", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, 'x'), false, 0, 0, 0, ""},
      {"a sound format no bundle carries", Au(800), false, 0, 0, 0, "neither WAV nor Ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Result<AudioClip> clip = read_audio_clip("Btn_Main", c.bytes);
    // Stops the test on a mismatch, so the code below uses the error or the clip only where it
    // exists.
    ASSERT_EQ(clip.ok(), c.ok) << (clip.ok() ? "" : clip.error().message);
    if (!c.ok) {
      EXPECT_NE(clip.error().message.find("Btn_Main"), std::string::npos) << clip.error().message;
      EXPECT_NE(clip.error().message.find(c.error), std::string::npos) << clip.error().message;
      // The asset reports the same refusal as a null pointer, without a message.
      EXPECT_EQ(AudioClipAsset::from_bytes("Btn_Main", c.bytes), nullptr);
      continue;
    }
    EXPECT_EQ(clip->name, "Btn_Main");
    EXPECT_EQ(clip->channels, c.channels);
    EXPECT_EQ(clip->sample_rate, c.rate);
    EXPECT_FLOAT_EQ(clip->length, c.length);
    auto asset = AudioClipAsset::from_bytes("Btn_Main", c.bytes);
    ASSERT_NE(asset, nullptr);
    EXPECT_FLOAT_EQ(asset->clip()->length, c.length);
  }
  EXPECT_TRUE(AudioClipAsset::accepts_extension("OGG"));
  EXPECT_TRUE(AudioClipAsset::accepts_extension("wav"));
  EXPECT_FALSE(AudioClipAsset::accepts_extension("mp3"));
}

class AudioModel : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // The log is static and outlives a test, so it is cleared on both sides. The base SetUp has to
    // run first because world() is used next.
    AudioLog::clear();
    host = world().create_object("Audio");
  }
  void TearDown() override {
    AudioLog::clear();
    Harness::TearDown();
  }
  // Each call adds one more source to the same host object, so the sources of a test exist side by
  // side.
  AudioSource* Source(const std::string& clip, float length, bool loop = false) {
    auto* s = host->add_component<AudioSource>();
    s->set_clip(testsupport::MakeClip(clip, length));
    s->set_loop(loop);
    return s;
  }
  // Call it only after a tick: back() needs at least one recorded frame.
  const AudioMixFrame& LastFrame() { return AudioLog::frames().back(); }

  SceneObject* host = nullptr;
};

TEST_F(AudioModel, TimeRunsOnTheUnscaledClockUntilTheClipEndsOrWrapsWhenLooping) {
  // 1/60 s frames; a clip of 0.5 s lasts 30 frames.
  struct Case {
    const char* what;
    bool loop;
    float timeScale;
    int frames;
    bool playing;
    float time;
  };
  // 15 frames are 15/60 = 0.25 s. Looping for 45 frames gives 0.75 s, which wraps once at 0.5 s
  // and leaves 0.25 s. A clip that has ended reads 0 again.
  const Case cases[] = {
      {"half way", false, 1.0f, 15, true, 0.25f},
      {"the game's time scale does not slow sound", false, 0.5f, 15, true, 0.25f},
      {"a paused game still plays sound", false, 0.0f, 15, true, 0.25f},
      {"ended: stopped by itself", false, 1.0f, 30, false, 0.0f},
      {"looping wraps", true, 1.0f, 45, true, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world().time().set_time_scale(c.timeScale);
    AudioSource* s = Source("Title", 0.5f, c.loop);
    s->play();
    tick(c.frames);
    EXPECT_EQ(s->is_playing(), c.playing);
    EXPECT_NEAR(s->time(), c.time, 1e-4f);
    // The sources stay on the host between cases, so the looping one would otherwise play on.
    s->stop();
  }
}

TEST_F(AudioModel, CallsAreLoggedWhenTheyChangeTheSourceAndPauseHoldsTheTime) {
  AudioSource* s = Source("Battle", 10.0f);
  s->stop();     // not playing: nothing to log
  s->unpause();  // not paused
  s->play();
  s->set_volume(0.5f);
  s->set_volume(0.5f);  // no change
  tick(6);
  s->pause();
  // The second pause changes nothing, and so adds no entry to the list below.
  s->pause();
  const float held = s->time();
  tick(6);
  EXPECT_FLOAT_EQ(s->time(), held);
  EXPECT_FALSE(s->is_playing());
  s->unpause();
  tick(6);
  EXPECT_NEAR(s->time(), held + 0.1f, 1e-4f);
  s->set_volume(2.0f);  // clamped to 1
  s->play();            // restarts from 0
  // Read before any tick, so it shows that play() itself resets the time.
  EXPECT_EQ(s->time(), 0.0f);
  s->stop();
  EXPECT_EQ(AudioLog::calls(),
            (std::vector<std::string>{"play Battle", "volume Battle 0.5", "pause Battle",
                                      "unpause Battle", "volume Battle 1", "play Battle",
                                      "stop Battle"}));
  EXPECT_EQ(AudioLog::entries().front().source, s->id());
  EXPECT_EQ(AudioLog::entries().front().frame, 0);
  // Entry 2 is the first pause, made after six ticks.
  EXPECT_EQ(AudioLog::entries()[2].frame, 6);
}

TEST_F(AudioModel, TheLogKeepsTheLatestCallsOldestFirst) {
  AudioSource* s = Source("Battle", 10.0f);
  // The two values alternate because setting the same volume again is not logged.
  for (size_t i = 0; i < AudioLog::kMaxEntries + 10; ++i) {
    s->set_volume(i % 2 == 0 ? 0.5f : 0.25f);  // each a change
  }
  const std::vector<AudioLogEntry> kept = AudioLog::entries();
  ASSERT_EQ(kept.size(), AudioLog::kMaxEntries);
  // The first ten went; the eleventh (an even one) is now the oldest.
  EXPECT_EQ(kept.front().volume, 0.5f);
  // The last index is kMaxEntries + 9, which is odd, and so gives 0.25, as long as kMaxEntries is
  // even.
  EXPECT_EQ(kept.back().volume, 0.25f);
  AudioLog::clear();
  EXPECT_TRUE(AudioLog::entries().empty());
  s->play();
  EXPECT_EQ(AudioLog::calls(), (std::vector<std::string>{"play Battle"}));
}

TEST_F(AudioModel, TheMixerListsTheAudibleSourcesWithPositionAndGainAtTheEndOfEachFrame) {
  AudioSource* music = Source("Battle", 10.0f, true);
  // 0.05 s is three frames, so the hit is heard in the first frame and is over after the fourth.
  AudioSource* hit = Source("Hit", 0.05f);
  AudioSource* idle = Source("Idle", 1.0f);
  (void)idle;  // never played: never heard
  music->set_volume(0.5625f);
  music->play();
  hit->play();
  tick();
  ASSERT_EQ(LastFrame().voices.size(), 2u);
  EXPECT_EQ(LastFrame().frame, 1);
  EXPECT_EQ(LastFrame().voices[0].source, music->id());
  EXPECT_FLOAT_EQ(LastFrame().voices[0].gain, 0.5625f);
  EXPECT_NEAR(LastFrame().voices[0].position, 1.0f / 60.0f, 1e-6f);
  EXPECT_FLOAT_EQ(LastFrame().gain_of("Hit"), 1.0f);
  tick(3);  // the hit of 0.05 s has ended
  // gain_of gives a negative value for a clip that is not among the voices, which keeps it apart
  // from a gain of 0.
  EXPECT_LT(LastFrame().gain_of("Hit"), 0.0f);
  music->pause();
  tick();
  EXPECT_TRUE(LastFrame().voices.empty());
  // 1 + 3 + 1 ticks: a frame without voices is recorded too.
  EXPECT_EQ(AudioLog::frames().size(), 5u);

  // A sound started by a sequence resumed at the end of the frame is heard in that frame.
  music->stop();
  struct Host : Component {};
  auto* h = host->add_component<Host>();
  // The source is passed as a parameter, not captured. A coroutine keeps copies of its parameters,
  // while captures live in the lambda object, which is gone at the end of this statement, before
  // the sequence resumes.
  h->start([](AudioSource* s) -> Sequence {
    co_await end_of_frame();
    s->play();
  }(music));
  tick();
  // Holds only if the mixer takes its record after the sequences waiting for the end of the frame
  // have resumed.
  EXPECT_GT(LastFrame().gain_of("Battle"), 0.0f);
}

TEST_F(AudioModel, WithPresentationOffNothingPlaysAndTheLogsStayEmpty) {
  AudioSource* s = Source("Battle", 10.0f);
  {
    // Lasts to the end of the block, so the play() after it works again.
    PresentationGuard off(false);
    s->play();
    s->set_volume(0.3f);
    tick(3);
    EXPECT_FALSE(s->is_playing());
  }
  EXPECT_TRUE(AudioLog::entries().empty());
  // Frames may be recorded while presentation is off, but none of them may hold a voice.
  for (const AudioMixFrame& f : AudioLog::frames()) EXPECT_TRUE(f.voices.empty());
  s->play();
  tick();
  EXPECT_TRUE(s->is_playing());
}

TEST_F(AudioModel, ADestroyedSourceLeavesTheMixer) {
  AudioSource* s = Source("Battle", 10.0f);
  s->play();
  AudioMixer* mixer = AudioMixer::ensure();
  ASSERT_EQ(mixer->sources().size(), 1u);
  // s must not be used after this; the checks go through the mixer, and only after a tick.
  destroy(s);
  tick();
  EXPECT_TRUE(mixer->sources().empty());
  EXPECT_TRUE(LastFrame().voices.empty());
}

}  // namespace
}  // namespace engine
