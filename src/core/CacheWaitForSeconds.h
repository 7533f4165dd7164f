#pragma once
// A wait of some seconds of game time that one timed sequence can await again and again: when a
// wait ends the object re-arms itself with its default time, so no new wait is made per loop.
//
//   CacheWaitForSeconds tick(1.0f);
//   for (;;) { co_await tick; Refresh(); }   // the object must outlive the sequence's waits
//
// Each frame's sequence pass asks keepWaiting once, from the frame after the wait began.

#include <coroutine>

#include "engine/core/sequence.h"

class CacheWaitForSeconds final : public engine::Pollable {
 public:
  explicit CacheWaitForSeconds(float _time) : defaultTime(_time), time(_time) {}

  // A new default and remaining time.
  void SetTime(float value) {
    defaultTime = value;
    time = value;
  }

  // Takes the frame's scaled game time off the remaining time; when nothing is left, re-arms
  // with the default time and answers false (the wait is over).
  bool keepWaiting() const;

  float defaultTime;
  mutable float time;

  // Awaiting the object.
  bool ready() const override { return !keepWaiting(); }
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const {
    engine::Scheduler::current()->wait_poll(h, *this);
  }
  void await_resume() const noexcept {}
};
