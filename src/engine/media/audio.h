#pragma once
// Sound as a time model: clips know their name, channels, sample rate and length, and sources
// play them on a clock, but nothing is decoded and nothing reaches a speaker. The mixer records
// what would be heard, so game code can be checked for which clip is audible at which gain in any
// frame.
//
// Clips: "wav" and "ogg" files, read with libsndfile from memory for their header and length
// only. A truncated, empty or foreign file is refused with an error naming the asset.
//
// Sources: a source plays its clip from time 0; its time runs by the unscaled frame delta (sound
// does not slow with the game's time scale) while it plays and is not paused, in the animate
// phase. A source that does not loop stops once its clip's length has passed; a looping one wraps.
// While presentation is off, play does nothing (the layer's safety net for battles simulated
// without display). play, stop, pause, unpause and volume changes are logged (AudioLog).
//
// Mixer: in the end-of-frame pass (after the end-of-frame waits) it lists the audible sources,
// playing and not paused, with clip, position and gain (the source's volume), one record a frame.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/result.h"
#include "engine/core/component.h"

namespace engine {

struct AudioClip {
  std::string name;
  int32_t channels = 0;
  int32_t sample_rate = 0;
  int64_t frames = 0;
  float length = 0.0f;  // seconds
};

// The clip in the bytes of a WAV or Ogg file: its header and length. An error naming the asset
// for an empty, truncated or foreign file, or one without samples.
Result<AudioClip> read_audio_clip(std::string_view name, std::string_view bytes);

// A clip as a loadable asset (bundle kind "audioclip"). Sources hold the clip itself, which
// outlives the asset's bundle.
class AudioClipAsset final : public Asset {
 public:
  static constexpr std::string_view kKind = "audioclip";
  // wav and ogg (ASCII case ignored).
  static bool accepts_extension(std::string_view ext);
  // None (logged) when the bytes are no clip.
  static std::unique_ptr<AudioClipAsset> from_bytes(std::string name, std::string bytes);

  AudioClipAsset(std::string name, std::shared_ptr<const AudioClip> clip)
      : Asset(std::move(name)), clip_(std::move(clip)) {}

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

 private:
  std::shared_ptr<const AudioClip> clip_;
};

class AudioMixer;

class AudioSource : public Component {
 public:
  AudioSource();

  // A number of its own for the logs, unique in the process.
  uint32_t id() const { return id_; }

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // A new clip stops the source and puts its time back to 0 (the same clip changes nothing).
  void set_clip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to 0..1; a change is logged.
  void set_volume(float volume);
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  // From time 0, also when it was playing or paused; nothing without a clip or with presentation
  // off.
  void play();
  // Stops and puts the time back to 0 (logged when it was playing or paused).
  void stop();
  // Holds a playing source where it is.
  void pause();
  // Lets a paused source go on.
  void unpause();
  bool is_playing() const { return playing_ && !paused_; }
  bool is_paused() const { return paused_; }
  // Seconds into the clip.
  float time() const { return time_; }

  // Advances a playing, unpaused source by dt seconds (the mixer does it every frame).
  void advance(float dt);

 protected:
  void on_create() override;
  void on_destroy() override;

 private:
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  uint32_t id_;
  friend struct AudioSourceCopier;
};

// The world's sources, on a persistent object made when the first source is created: it advances
// them in the animate phase and records the audible ones at the end of every frame.
class AudioMixer : public Component {
 public:
  // The current world's mixer, made when missing; none without a world.
  static AudioMixer* ensure();

  const std::vector<AudioSource*>& sources() const { return sources_; }

 protected:
  void on_create() override;
  void on_destroy() override;

 private:
  friend class AudioSource;
  void add(AudioSource* s) { sources_.push_back(s); }
  void remove(AudioSource* s);
  void advance_all();
  void record();

  std::vector<AudioSource*> sources_;  // creation order
  uint64_t animate_hook_ = 0;
  uint64_t end_hook_ = 0;
};

enum class AudioAction : uint8_t { Play, Stop, Pause, Unpause, Volume };
std::string_view audio_action_name(AudioAction a);

struct AudioLogEntry {
  int64_t frame = 0;
  uint32_t source = 0;
  std::shared_ptr<const AudioClip> clip;  // none when the source had none
  AudioAction action = AudioAction::Play;
  float volume = 0.0f;
  bool loop = false;

  const std::string& clip_name() const;
};

// One audible source of a frame.
struct AudioVoice {
  uint32_t source = 0;
  std::shared_ptr<const AudioClip> clip;
  float position = 0.0f;  // seconds into the clip
  float gain = 0.0f;
};

struct AudioMixFrame {
  int64_t frame = 0;
  std::vector<AudioVoice> voices;  // in the sources' creation order

  // The gain of the first voice of the clip, or a negative value when the clip is not heard.
  float gain_of(std::string_view clip) const;
};

// The record of source calls and of the mixer's frames that tests read; both bounded like the
// animation log (the oldest go first). Recording a call allocates nothing after the first (the
// clip is shared, not copied).
class AudioLog {
 public:
  static constexpr size_t kMaxEntries = 4096;
  static constexpr size_t kMaxFrames = 4096;
  static void record(const AudioSource& source, AudioAction action);
  // The calls kept, oldest first (a copy).
  static std::vector<AudioLogEntry> entries();
  static const std::deque<AudioMixFrame>& frames();
  static void record_frame(AudioMixFrame frame);
  // Empties both.
  static void clear();
  // "action clip" per entry ("play Btn_Main", "volume Battle 0.5625"), optionally one action only.
  static std::vector<std::string> calls();
  static std::vector<std::string> calls(AudioAction only);
};

}  // namespace engine
