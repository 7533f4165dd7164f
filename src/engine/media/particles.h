#pragma once
// Particle systems as a time model: nothing is emitted or drawn, but a system knows whether it
// plays, is paused, still emits and is still alive, so game code can wait on effects and read
// their main duration.
//
// Model: time runs only while playing and not paused, by the frame delta (scaled, or unscaled when
// use_unscaled_time) times simulation_speed, after start_delay has passed; emission ends at
// duration unless looping; the system is alive until duration + max_lifetime (always while a
// looping system plays). While presentation is off, play does nothing (the layer's safety net for
// battles simulated without display); duration stays readable.
//
// The children forms walk the object's subtree in pre-order (inactive objects included), the
// system on the object itself first. Play and stop calls are logged (ParticleLog).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float duration = 1.0f;
  bool looping = false;
  float start_delay = 0.0f;
  float max_lifetime = 1.0f;
  float simulation_speed = 1.0f;
  bool use_unscaled_time = false;

  void play(bool with_children = true);
  void stop(bool with_children = true);
  void pause(bool with_children = true);
  // Stops and sets the system's time back to 0.
  void clear(bool with_children = true);
  // Advances the system's time by dt as if playing (restart: from 0 first).
  void simulate(float dt, bool with_children = true, bool restart = true);

  bool is_playing() const { return playing_ && !paused_; }
  bool is_paused() const { return paused_; }
  bool is_emitting() const;
  bool is_alive() const;
  // Seconds since the system started playing, the start delay included.
  float time() const { return time_; }

  // The first system of the object's subtree below the object itself, or none.
  ParticleSystem* first_child_system() const;

 protected:
  void on_update() override;

 private:
  template <class F>
  void each(bool with_children, F&& f);
  void advance(float dt);
  float active_time() const { return time_ > start_delay ? time_ - start_delay : 0.0f; }

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
};

struct ParticleLogEntry {
  int64_t frame = 0;
  std::string object;
  std::string call;  // play, stop, pause, clear
};

// The record of particle calls tests read; bounded like the animation log.
class ParticleLog {
 public:
  static constexpr size_t kMaxEntries = 4096;
  static void record(std::string_view object, std::string_view call);
  static const std::vector<ParticleLogEntry>& entries();
  static void clear();
  // "call object" per entry.
  static std::vector<std::string> calls();
};

}  // namespace engine
