/*
 * Runs the coroutines that components start. Starting one puts it in a record slot and runs it to
 * its first wait; the wait's awaiter files an entry with the scheduler, and a later pass picks out
 * the due entries and resumes their sequences. current_slot_ ties an awaiter to its record, so a
 * wait can only be filed from code running inside resume(). Stopping does not search the wait
 * lists: entries carry a generation and a wait number, and stale ones are dropped when a pass
 * reaches them. A started sequence ends through release(), which frees the slot before destroying
 * the coroutine frame.
 */
#include "engine/core/sequence.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

// The most recently constructed scheduler. Awaiters and handles carry no scheduler pointer and
// find it through here.
Scheduler* g_scheduler = nullptr;
uint32_t g_next_generation = 1;  // never reused, so stale handles of an old world stay stale

// Waits this long or longer never fire (the "largest float" idiom for an endless wait).
constexpr double kNeverSeconds = 1e30;

}  // namespace

// ---- Sequence -------------------------------------------------------------------------------

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  // A child hands control straight to the parent that awaited it. A root has no continuation, so
  // the no-op handle returns control to Scheduler::resume(). Either way the frame stays suspended
  // at its end, which keeps done() and the stored error readable.
  auto next = h.promise().continuation;
  return next ? next : std::noop_coroutine();
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<> parent) noexcept {
  // The child runs under the same scheduler slot as its parent. When it waits, its own handle
  // becomes the record's resume_point, so a pass resumes the innermost coroutine directly and the
  // parents continue one by one as children end.
  h_.promise().continuation = parent;
  return h_;
}

void Sequence::await_resume() {
  // Passes a child's exception on to the parent, level by level, until it is caught or reaches the
  // root, where finish() logs it. h_ is null when an empty sequence was awaited, since
  // await_ready() lets that through.
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

// ---- Records --------------------------------------------------------------------------------

struct Scheduler::Record {
  // The outermost coroutine, whose frame the record owns; resume_point may be a child nested
  // inside it.
  Sequence::Handle root;
  std::coroutine_handle<> resume_point;
  Ref<Component> owner;
  const Component* owner_ptr = nullptr;
  std::string name;
  uint32_t generation = 0;
  bool alive = false;
  bool running = false;
  // Set instead of releasing when a stop arrives while the body is executing; finish() acts on it.
  bool stop_requested = false;
  WaitKind kind = WaitKind::None;
  // Number of the current wait, 0 when there is none. An entry counts only while its number
  // matches.
  uint64_t wait_seq = 0;
  int64_t await_frame = 0;
  const Pollable* poll = nullptr;
  const ManualClock* clock = nullptr;
  double clock_deadline = 0;
};

Scheduler::Scheduler(const Time& time) : time_(time) {
  records_.push_back(std::make_unique<Record>());  // slot 0 is the empty handle
  g_scheduler = this;
}

Scheduler::~Scheduler() {
  stop_everything();
  // A newer scheduler may have taken over as current and must stay so.
  if (g_scheduler == this) g_scheduler = nullptr;
}

Scheduler* Scheduler::current() { return g_scheduler; }

// Resolves a handle, or returns null for an empty or stale one. If slot 3 was released at
// generation 7 and reused at generation 12, {3, 7} finds nothing while {3, 12} finds the new
// sequence.
Scheduler::Record* Scheduler::record(uint32_t slot, uint32_t generation) {
  if (slot == 0 || slot >= records_.size()) return nullptr;
  Record* r = records_[slot].get();
  return (r->alive && r->generation == generation) ? r : nullptr;
}

const Scheduler::Record* Scheduler::record(uint32_t slot, uint32_t generation) const {
  return const_cast<Scheduler*>(this)->record(slot, generation);
}

bool Scheduler::entry_valid(const Entry& e) const {
  const Record* r = record(e.slot, e.generation);
  return r && !r->stop_requested && r->wait_seq == e.wait_seq;
}

SequenceHandle Scheduler::start(Component& owner, Sequence seq, std::string_view name) {
  if (owner.life_.dead || !owner.object().active_in_hierarchy()) {
    log::warning("sequence " + std::string(name) +
                 " not started: " + demangled_type_name(typeid(owner)) + " is not active");
    return {};  // seq is destroyed here without running its body
  }
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(records_.size());
    records_.push_back(std::make_unique<Record>());
  }
  Record& r = *records_[slot];
  // A reused slot still holds fields of its previous sequence, such as stop_requested, so
  // everything is reset.
  r = Record{};
  r.root = seq.release();
  r.resume_point = r.root;
  r.owner = Ref<Component>(&owner);
  r.owner_ptr = &owner;
  r.name = std::string(name);
  r.generation = g_next_generation++;
  r.alive = true;
  ++live_;
  SequenceHandle h{slot, r.generation};
  // Must come before resume(): a body that ends without waiting is released inside that call,
  // which erases this handle from the owner. The handle returned below is then already stale.
  owner.sequences_.push_back(h);
  resume(slot);
  return h;
}

void Scheduler::resume(uint32_t slot) {
  Record* r = records_[slot].get();
  if (!r->owner.present()) {  // the owner is gone: the sequence ends with it
    release(slot);
    return;
  }
  // Cleared so that finish() can tell whether the body filed a new wait, and so that entries of
  // the old wait stop matching.
  r->kind = WaitKind::None;
  r->wait_seq = 0;
  r->running = true;
  // Calls nest when a body starts another sequence. If slot 2 starts slot 5, current_slot_ goes 2,
  // 5, 2, and the next wait of slot 2 is filed under the right record.
  const uint32_t previous = current_slot_;
  current_slot_ = slot;
  std::coroutine_handle<> point = r->resume_point;
  point.resume();
  current_slot_ = previous;
  records_[slot]->running = false;  // the vector may have grown meanwhile
  finish(slot);
}

void Scheduler::finish(uint32_t slot) {
  Record* r = records_[slot].get();
  if (!r->alive) return;
  // Tested before stop_requested, so a body that fails after being asked to stop still has its
  // error logged.
  if (r->root.done()) {
    if (auto err = r->root.promise().error) {
      std::string what = "unknown error";
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        what = e.what();
      } catch (...) {
      }
      std::string owner = r->owner ? demangled_type_name(typeid(*r->owner.get())) : "(gone)";
      log::error("sequence " + r->name + " of " + owner + " failed: " + what);
    }
    release(slot);
  } else if (r->stop_requested) {
    // The body suspended on an awaiter that did not go through begin_wait(), so no pass would ever
    // resume it.
    release(slot);
  } else if (r->kind == WaitKind::None) {
    log::error("sequence " + r->name + " suspended on an unknown wait; stopped");
    release(slot);
  }
}

void Scheduler::release(uint32_t slot) {
  Record* r = records_[slot].get();
  if (!r->alive) return;
  // Cleared first, so a nested release of the same slot returns at once.
  r->alive = false;
  --live_;
  if (Component* owner = r->owner.get()) {
    std::erase(owner->sequences_, SequenceHandle{slot, r->generation});
  }
  // The record is emptied and its slot offered for reuse before the frame is destroyed, because a
  // destructor may start a sequence that takes this very slot. Nothing may touch r after the
  // destroy. Destroying the root also destroys the child sequences held in its frame.
  Sequence::Handle root = r->root;
  r->root = nullptr;
  r->resume_point = nullptr;
  r->poll = nullptr;
  r->clock = nullptr;
  free_.push_back(slot);
  if (root) root.destroy();  // may run destructors that start or stop other sequences
}

void Scheduler::stop(SequenceHandle h) {
  Record* r = record(h.slot, h.generation);
  if (!r) return;
  // A coroutine frame must not be destroyed while it is executing, so a sequence that stops
  // itself, directly or through code it calls, runs on to its next suspension.
  if (r->running) {
    r->stop_requested = true;  // takes effect when it next suspends
    return;
  }
  release(h.slot);
}

void Scheduler::stop_all(const Component& owner) {
  if (owner.sequences_.empty()) return;
  // A stop may run destructors that start or stop sequences of this owner: walk a copy.
  std::vector<SequenceHandle> list = owner.sequences_;
  for (SequenceHandle h : list) stop(h);
}

bool Scheduler::running(SequenceHandle h) const {
  const Record* r = record(h.slot, h.generation);
  // A sequence with a pending stop already counts as not running, even while its body is still
  // executing.
  return r && !r->stop_requested;
}

std::vector<Scheduler::Info> Scheduler::running_of(const Component& owner) const {
  std::vector<Info> out;
  for (SequenceHandle h : owner.sequences_) {
    if (const Record* r = record(h.slot, h.generation); r && !r->stop_requested) {
      out.push_back(Info{r->name, r->kind});
    }
  }
  return out;
}

void Scheduler::stop_everything() {
  // The size is read again on each step, as destructors run by release() may append records. Slot
  // 0 is skipped.
  for (uint32_t slot = 1; slot < records_.size(); ++slot) {
    Record* r = records_[slot].get();
    if (r->alive) {
      if (r->running)
        r->stop_requested = true;
      else
        release(slot);
    }
  }
}

// ---- Waits ----------------------------------------------------------------------------------

Scheduler::Record* Scheduler::begin_wait(std::coroutine_handle<> h, WaitKind kind, Entry& out) {
  if (current_slot_ == 0) {
    log::error("a wait was awaited outside a running sequence; it will never resume");
    return nullptr;
  }
  Record* r = records_[current_slot_].get();
  // The handle of whichever coroutine awaited, possibly a nested child rather than the root.
  r->resume_point = h;
  r->kind = kind;
  r->wait_seq = next_wait_seq_++;
  r->await_frame = time_.frame_count();
  out = Entry{0, r->wait_seq, current_slot_, r->generation};
  return r;
}

void Scheduler::wait_frames(std::coroutine_handle<> h, int64_t frames, WaitKind kind) {
  Entry e;
  if (!begin_wait(h, kind, e)) return;
  // Awaited in frame 10 with frames = 1, the key is 11 and the pass of frame 11 takes it.
  e.key = static_cast<double>(time_.frame_count() + frames);
  frame_heap_.push_back(e);
  // Later inverts the order, so the heap's front is the smallest key and, among equal keys, the
  // earliest wait.
  std::push_heap(frame_heap_.begin(), frame_heap_.end(), Later{});
}

void Scheduler::wait_end_of_frame(std::coroutine_handle<> h) {
  Entry e;
  if (!begin_wait(h, WaitKind::EndOfFrame, e)) return;
  // Awaited in frame 10 before the end-of-frame pass, the key is 10; awaited during that pass it
  // is 11, so a loop on this wait runs once a frame.
  e.key = static_cast<double>(time_.frame_count() + (in_eof_pass_ ? 1 : 0));
  end_of_frame_.push_back(e);
}

void Scheduler::wait_seconds(std::coroutine_handle<> h, double seconds, bool real) {
  // The second test catches NaN, which would break the ordering of the heap.
  if (seconds >= kNeverSeconds || seconds != seconds) {
    wait_forever(h);
    return;
  }
  Entry e;
  if (!begin_wait(h, real ? WaitKind::RealSeconds : WaitKind::Seconds, e)) return;
  if (real) {
    e.key = time_.realtime_since_startup_d() + seconds;
    real_heap_.push_back(e);
    std::push_heap(real_heap_.begin(), real_heap_.end(), Later{});
  } else {
    e.key = time_.time_d() + seconds;
    game_heap_.push_back(e);
    std::push_heap(game_heap_.begin(), game_heap_.end(), Later{});
  }
}

void Scheduler::wait_clock(std::coroutine_handle<> h, const ManualClock& clock, double seconds) {
  Entry e;
  Record* r = begin_wait(h, WaitKind::Clock, e);
  if (!r) return;
  r->clock = &clock;
  // The deadline is fixed on the given clock, which has its own time and so cannot share a heap
  // with the others. The clock must outlive the wait.
  r->clock_deadline = clock.now() + seconds;
  polls_.push_back(e);
}

void Scheduler::wait_poll(std::coroutine_handle<> h, const Pollable& p) {
  Entry e;
  Record* r = begin_wait(h, WaitKind::Poll, e);
  if (!r) return;
  // p is the awaiter itself, which lives in the suspended coroutine's frame, so the pointer holds
  // exactly as long as the wait does.
  r->poll = &p;
  polls_.push_back(e);
}

void Scheduler::wait_forever(std::coroutine_handle<> h) {
  Entry e;
  begin_wait(h, WaitKind::Forever, e);  // registered nowhere: only a stop ends it
}

void Scheduler::run_pass() {
  if (frame_heap_.empty() && game_heap_.empty() && real_heap_.empty() && polls_.empty()) return;
  const int64_t frame = time_.frame_count();
  std::vector<Entry>& ready = ready_;
  ready.clear();

  while (!frame_heap_.empty() && frame_heap_.front().key <= static_cast<double>(frame)) {
    std::pop_heap(frame_heap_.begin(), frame_heap_.end(), Later{});
    Entry e = frame_heap_.back();
    frame_heap_.pop_back();
    if (entry_valid(e)) ready.push_back(e);
  }

  // Moves due entries to ready, except those awaited in this same frame. With seconds(0) awaited
  // in frame 10 at time 4.0, the key 4.0 is already due, but await_frame is not below 10, so it
  // waits for frame 11. Such entries go back only after the loop, which would otherwise pop them
  // again without end.
  auto drain = [&](std::vector<Entry>& heap, double now) {
    std::vector<Entry>& too_early = too_early_;  // reached in the frame they were awaited
    too_early.clear();
    while (!heap.empty() && heap.front().key <= now) {
      std::pop_heap(heap.begin(), heap.end(), Later{});
      Entry e = heap.back();
      heap.pop_back();
      if (!entry_valid(e)) continue;
      if (records_[e.slot]->await_frame < frame)
        ready.push_back(e);
      else
        too_early.push_back(e);
    }
    for (const Entry& e : too_early) {
      heap.push_back(e);
      std::push_heap(heap.begin(), heap.end(), Later{});
    }
  };
  drain(game_heap_, time_.time_d());
  drain(real_heap_, time_.realtime_since_startup_d());

  // Closes up the list in place, keeping unsatisfied waits in order and dropping stale ones.
  size_t keep = 0;
  for (size_t i = 0; i < polls_.size(); ++i) {
    const Entry e = polls_[i];
    if (!entry_valid(e)) continue;
    const Record& r = *records_[e.slot];
    bool satisfied = false;
    if (r.await_frame < frame) {
      if (r.kind == WaitKind::Clock) {
        satisfied = r.clock->now() >= r.clock_deadline;
      } else {
        try {
          satisfied = r.poll->ready();
        } catch (const std::exception& ex) {
          log::error("sequence " + r.name + " wait condition failed: " + ex.what());
          // A condition that throws ends its own sequence, and the entry is not kept; the pass
          // goes on with the rest.
          stop(SequenceHandle{e.slot, e.generation});
          continue;
        }
      }
    }
    if (satisfied)
      ready.push_back(e);
    else
      polls_[keep++] = e;
  }
  polls_.resize(keep);

  // Merges the frame, timer and poll results into the order in which they were awaited: wait 4
  // from a timer resumes before wait 9 from a poll.
  std::sort(ready.begin(), ready.end(),
            [](const Entry& a, const Entry& b) { return a.wait_seq < b.wait_seq; });
  for (const Entry& e : ready) {
    // Checked again because a sequence resumed earlier in this loop may have stopped this one.
    if (entry_valid(e)) resume(e.slot);
  }
}

void Scheduler::run_end_of_frame_pass() {
  if (end_of_frame_.empty()) return;
  const double frame = static_cast<double>(time_.frame_count());
  // Makes wait_end_of_frame() choose the next frame for sequences resumed below.
  in_eof_pass_ = true;
  std::vector<Entry>& due = eof_due_;
  due.clear();
  size_t keep = 0;
  for (const Entry& e : end_of_frame_) {
    if (!entry_valid(e)) continue;
    if (e.key <= frame)
      due.push_back(e);
    else
      end_of_frame_[keep++] = e;
  }
  end_of_frame_.resize(keep);
  // Walks a separate list because resumed bodies may append to end_of_frame_.
  for (const Entry& e : due) {
    if (entry_valid(e)) resume(e.slot);
  }
  in_eof_pass_ = false;
}

// ---- Awaiters -------------------------------------------------------------------------------

void NextFrameWait::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_frames(h, frames, kind);
}
void EndOfFrameWait::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_end_of_frame(h);
}
void SecondsWait::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_seconds(h, seconds, real);
}
void ClockWait::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_clock(h, *clock, seconds);
}
void PredicateWait::await_suspend(std::coroutine_handle<> h) const {
  // The awaiter passes itself as the condition; await_ready() has already found it false once.
  Scheduler::current()->wait_poll(h, *this);
}
void AsyncWait::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_poll(h, *this);
}
void ForeverWait::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_forever(h);
}

// ---- Handles --------------------------------------------------------------------------------

bool SequenceHandle::running() const {
  Scheduler* s = Scheduler::current();
  // With no scheduler left, a handle reads as not running.
  return s && s->running(*this);
}

void SequenceHandle::stop() const {
  if (Scheduler* s = Scheduler::current()) s->stop(*this);
}

void SequenceSlot::start(Component& owner, Sequence seq, std::string_view name) {
  stop();
  // handle_ is assigned only after the new sequence has run to its first wait; until then the slot
  // reads as not running.
  handle_ = owner.start(std::move(seq), name);
}

void SequenceSlot::stop() {
  handle_.stop();
  handle_ = {};
}

const char* wait_kind_name(WaitKind k) {
  switch (k) {
    case WaitKind::None:
      return "none";
    case WaitKind::NextFrame:
      return "next_frame";
    case WaitKind::Frames:
      return "frames";
    case WaitKind::EndOfFrame:
      return "end_of_frame";
    case WaitKind::Seconds:
      return "seconds";
    case WaitKind::RealSeconds:
      return "real_seconds";
    case WaitKind::Clock:
      return "clock";
    case WaitKind::Poll:
      return "poll";
    case WaitKind::Forever:
      return "forever";
  }
  return "unknown";
}

}  // namespace engine
