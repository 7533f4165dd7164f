/*
 * Paces frames against the steady clock and turns real time into the frame's scaled and unscaled
 * clocks.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <thread>

namespace engine {

RealTimeSource::RealTimeSource() : start_(std::chrono::steady_clock::now()) {}

double RealTimeSource::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealTimeSource::wait_next_frame(int target_fps) {
  if (target_fps <= 0) return;
  double interval = 1.0 / target_fps;
  double t = now();
  // At 50 fps with the next frame due at 1.00 and t = 0.99, this sleeps 10 ms and the following
  // frame is due at 1.02.
  if (next_frame_at_ > t) {
    std::this_thread::sleep_for(std::chrono::duration<double>(next_frame_at_ - t));
    t = now();
  }
  // After a long stall, pace from now instead of rushing frames to catch up.
  next_frame_at_ = std::max(next_frame_at_ + interval, t);
}

void Time::begin_frame() {
  ++frame_count_;
  double real = realtime_since_startup_d();
  double raw = std::max(0.0, real - last_real_);
  // Takes the full reading, not the capped one, so the part of a stall beyond kMaxDelta is
  // dropped, not carried into later frames.
  last_real_ = real;
  unscaled_delta_ = std::min(raw, kMaxDelta);
  delta_ = unscaled_delta_ * static_cast<double>(time_scale_);
  time_ += delta_;
  unscaled_time_ += unscaled_delta_;
}

}  // namespace engine
