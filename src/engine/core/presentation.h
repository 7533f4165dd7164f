#pragma once
// The presentation switch. Arena and guild-war results come from battles simulated without
// display: while presentation is off nothing is shown (rendering, audio, video, particles are
// the layer's to skip), and everything that affects a result runs unchanged: objects, sequences,
// tweens, skeleton timelines, clocks and random generators. Game code checks its own flag first;
// this switch is the layer's safety net.

namespace engine {

class Presentation {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool on) { enabled_ = on; }

 private:
  bool enabled_ = true;
};

// The process's presentation switch (one world runs at a time).
Presentation& presentation();

// Sets the switch for a scope and puts the earlier state back when it ends.
class PresentationGuard {
 public:
  explicit PresentationGuard(bool enabled) : previous_(presentation().enabled()) {
    presentation().set_enabled(enabled);
  }
  ~PresentationGuard() { presentation().set_enabled(previous_); }
  PresentationGuard(const PresentationGuard&) = delete;
  PresentationGuard& operator=(const PresentationGuard&) = delete;

 private:
  bool previous_;
};

}  // namespace engine
