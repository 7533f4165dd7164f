#pragma once
// Timed sequences: C++20 coroutines owned by a component and resumed by the world's sequence pass.
//
//   engine::Sequence CoBlink(Image* img) {
//     for (;;) { img->hide(); co_await engine::seconds(0.5f); img->show(); co_await
//     engine::next_frame(); }
//   }
//   engine::SequenceHandle h = component.start(CoBlink(img));  // runs to its first wait at once
//
// A sequence is stopped by stop(), by its owner's stop_all_sequences(), or when the owner's object
// is deactivated or destroyed; disabling the component alone leaves it running. A stopped
// sequence never resumes and its frame is destroyed (locals' destructors run). Bodies must not be
// capturing lambdas, and should take their parameters by value: the frame outlives the caller.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class ManualClock;
class Time;

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;  // the parent sequence awaiting this one
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Awaiting a sequence runs it at once to its first wait; the parent resumes when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume();

  Handle release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  explicit Sequence(Handle h) : h_(h) {}
  Handle h_;
};

// Names a started sequence; an empty or stale handle does nothing.
struct SequenceHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool running() const;
  void stop() const;
  explicit operator bool() const { return running(); }
  friend bool operator==(SequenceHandle, SequenceHandle) = default;
};

enum class WaitKind {
  None,
  NextFrame,
  Frames,
  EndOfFrame,
  Seconds,
  RealSeconds,
  Clock,
  Poll,
  Forever
};
const char* wait_kind_name(WaitKind k);

// A condition checked once per sequence pass.
class Pollable {
 public:
  virtual bool ready() const = 0;

 protected:
  ~Pollable() = default;
};

// The sequences of one world. Game code reaches it through Component::start and the waits below.
class Scheduler {
 public:
  explicit Scheduler(const Time& time);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  static Scheduler* current();

  SequenceHandle start(Component& owner, Sequence seq, std::string_view name);
  void stop(SequenceHandle h);
  void stop_all(const Component& owner);
  bool running(SequenceHandle h) const;

  struct Info {
    std::string name;
    WaitKind wait;
  };
  std::vector<Info> running_of(const Component& owner) const;
  size_t count() const { return live_; }

  // Called by the awaiters of the current sequence.
  void wait_frames(std::coroutine_handle<> h, int64_t frames, WaitKind kind);
  void wait_end_of_frame(std::coroutine_handle<> h);
  void wait_seconds(std::coroutine_handle<> h, double seconds, bool real);
  void wait_clock(std::coroutine_handle<> h, const ManualClock& clock, double seconds);
  void wait_poll(std::coroutine_handle<> h, const Pollable& p);
  void wait_forever(std::coroutine_handle<> h);

  // Frame passes, run by the world.
  void run_pass();
  void run_end_of_frame_pass();
  bool in_end_of_frame_pass() const { return in_eof_pass_; }
  // Stops every sequence (world teardown).
  void stop_everything();

 private:
  struct Record;
  struct Entry {
    double key;  // frame number or deadline
    uint64_t wait_seq;
    uint32_t slot;
    uint32_t generation;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.key != b.key ? a.key > b.key : a.wait_seq > b.wait_seq;
    }
  };

  Record* record(uint32_t slot, uint32_t generation);
  const Record* record(uint32_t slot, uint32_t generation) const;
  bool entry_valid(const Entry& e) const;
  Record* begin_wait(std::coroutine_handle<> h, WaitKind kind, Entry& out);
  void resume(uint32_t slot);
  void finish(uint32_t slot);
  void release(uint32_t slot);

  const Time& time_;
  std::vector<std::unique_ptr<Record>> records_;
  std::vector<uint32_t> free_;
  std::vector<Entry> frame_heap_, game_heap_, real_heap_;
  std::vector<Entry> polls_, end_of_frame_;
  // Scratch lists of the passes, kept so that a frame allocates nothing.
  std::vector<Entry> ready_, too_early_, eof_due_;
  uint32_t current_slot_ = 0;
  uint64_t next_wait_seq_ = 1;
  size_t live_ = 0;
  bool in_eof_pass_ = false;
};

// Restarting through a slot stops the previous sequence first, so loops never stack.
class SequenceSlot {
 public:
  void start(Component& owner, Sequence seq, std::string_view name = "sequence");
  void stop();
  bool running() const { return handle_.running(); }
  SequenceHandle handle() const { return handle_; }

 private:
  SequenceHandle handle_;
};

// ---- Waits --------------------------------------------------------------------------------

struct NextFrameWait {
  int64_t frames = 1;
  WaitKind kind = WaitKind::NextFrame;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline NextFrameWait next_frame() { return {}; }
// Resumes in the sequence pass n frames later (at least one).
inline NextFrameWait frames(int64_t n) { return {n < 1 ? 1 : n, WaitKind::Frames}; }

struct EndOfFrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// This frame's end-of-frame pass; awaited during that pass, the next frame's.
inline EndOfFrameWait end_of_frame() { return {}; }

struct SecondsWait {
  double seconds;
  bool real;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Game seconds (held at time scale 0). Resumes in the first pass of a later frame whose time has
// reached the deadline; t <= 0 still waits a frame. Absurdly long waits never fire.
inline SecondsWait seconds(float t) { return {t, false}; }
// Seconds of real time, unaffected by the time scale.
inline SecondsWait real_seconds(float t) { return {t, true}; }

struct ClockWait {
  const ManualClock* clock;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
inline ClockWait seconds_on(const ManualClock& clock, double t) { return {&clock, t}; }

struct PredicateWait final : Pollable {
  std::function<bool()> pred;
  bool expect;
  PredicateWait(std::function<bool()> p, bool e) : pred(std::move(p)), expect(e) {}
  bool ready() const override { return pred && pred() == expect; }
  bool await_ready() const { return ready(); }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Checked at once, then once in the sequence pass of every following frame.
inline PredicateWait until(std::function<bool()> pred) { return {std::move(pred), true}; }
inline PredicateWait wait_while(std::function<bool()> pred) { return {std::move(pred), false}; }

struct ForeverWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Never resumes; the sequence ends only when it is stopped.
inline ForeverWait forever() { return {}; }

// The completion record of an operation that finishes in a later frame (scene loads, I/O).
class AsyncOperation {
 public:
  bool done() const { return done_; }
  float progress() const { return progress_; }
  void set_progress(float p) { progress_ = p; }
  void complete() {
    progress_ = 1.0f;
    done_ = true;
  }

 private:
  bool done_ = false;
  float progress_ = 0.0f;
};

struct AsyncWait final : Pollable {
  std::shared_ptr<AsyncOperation> op;
  explicit AsyncWait(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
  bool ready() const override { return !op || op->done(); }
  bool await_ready() const { return ready(); }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};
// Resumes at once when done, else in the sequence pass after completion.
inline AsyncWait wait_for(std::shared_ptr<AsyncOperation> op) { return AsyncWait(std::move(op)); }

}  // namespace engine
