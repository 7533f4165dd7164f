#pragma once
// Clocks of the frame loop. One TimeSource gives real time; the world turns it into frame deltas,
// game time (scaled) and unscaled time. Nothing else in the client reads the wall clock.

#include <chrono>
#include <cstdint>

namespace engine {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Seconds of monotonic real time since the source was made; read live.
  virtual double now() const = 0;
  // Blocks (or steps) until the next frame may begin; target_fps <= 0 means "as fast as possible".
  virtual void wait_next_frame(int target_fps) = 0;
};

// Advances a fixed step per frame and never sleeps: tests drive frames exactly.
class ManualTimeSource final : public TimeSource {
 public:
  explicit ManualTimeSource(double step = 1.0 / 60.0) : step_(step) {}
  double now() const override { return now_; }
  void wait_next_frame(int) override { now_ += step_; }
  void set_step(double step) { step_ = step; }
  double step() const { return step_; }
  // Real time passing outside any frame (a stall, a slow call).
  void advance(double seconds) { now_ += seconds; }

 private:
  double step_;
  double now_ = 0.0;
};

// The steady clock, paced to the target frame rate.
class RealTimeSource final : public TimeSource {
 public:
  RealTimeSource();
  double now() const override;
  void wait_next_frame(int target_fps) override;

 private:
  std::chrono::steady_clock::time_point start_;
  double next_frame_at_ = 0.0;
};

// The real clock without frame pacing: every frame starts at once (benchmarks, the developer
// run of the start-up road).
class UnpacedRealTimeSource final : public TimeSource {
 public:
  double now() const override { return clock_.now(); }
  void wait_next_frame(int) override {}

 private:
  RealTimeSource clock_;
};

// A clock advanced by game code (for example a battle's own time), for waits on that clock.
class ManualClock {
 public:
  double now() const { return now_; }
  void advance(double seconds) { now_ += seconds; }
  void set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0.0;
};

// The frame's clocks. Values are those of the frame's start; the real clock is read live.
class Time {
 public:
  static constexpr double kMaxDelta = 1.0 / 3.0;  // a long stall counts as one third of a second
  static constexpr double kDefaultFixedDelta = 0.02;

  float delta() const { return static_cast<float>(delta_); }
  float unscaled_delta() const { return static_cast<float>(unscaled_delta_); }
  float time() const { return static_cast<float>(time_); }
  float unscaled_time() const { return static_cast<float>(unscaled_time_); }
  float realtime_since_startup() const { return static_cast<float>(realtime_since_startup_d()); }
  int64_t frame_count() const { return frame_count_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float scale) { time_scale_ = scale > 0.0f ? scale : 0.0f; }
  float fixed_delta() const { return static_cast<float>(fixed_delta_); }
  void set_fixed_delta(double d) { fixed_delta_ = d > 0 ? d : kDefaultFixedDelta; }

  // Double-precision forms, for waits and the fixed-step accumulator.
  double time_d() const { return time_; }
  double unscaled_time_d() const { return unscaled_time_; }
  double realtime_since_startup_d() const { return source_ ? source_->now() - origin_ : 0.0; }

 private:
  friend class World;
  void attach(const TimeSource* source) {
    source_ = source;
    origin_ = source->now();
    last_real_ = 0.0;
  }
  // Starts a frame: counts it and advances the clocks by the real time since the last frame.
  void begin_frame();

  const TimeSource* source_ = nullptr;
  double origin_ = 0.0;
  double last_real_ = 0.0;
  double delta_ = 0.0;
  double unscaled_delta_ = 0.0;
  double time_ = 0.0;
  double unscaled_time_ = 0.0;
  double fixed_delta_ = kDefaultFixedDelta;
  double fixed_accumulator_ = 0.0;
  int64_t frame_count_ = 0;
  float time_scale_ = 1.0f;
};

}  // namespace engine
