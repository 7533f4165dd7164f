// Timed sequences: in which frame and pass each wait resumes, how sequences nest and are
// ordered, and every way one is stopped.

#include "engine/core/sequence.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using testing::Recorder;
using Events = std::vector<std::string>;

// The sequences below are free functions with no access to the fixture, so they reach the world
// this way. It dereferences the pointer unchecked and therefore needs a current world.
World& current_world() { return *World::current(); }
int64_t current_frame() { return current_world().time().frame_count(); }

// What a test sequence reports: whether its frame's locals exist and how far it got.
struct Probe {
  // Written by an Alive inside the sequence, so it falls back to false when the coroutine frame is
  // destroyed, even in the middle of a wait.
  bool alive = false;
  int steps = 0;
};

// Sets *alive while it exists: shows whether a suspended frame's locals were destroyed.
class Alive {
 public:
  explicit Alive(bool* flag) : flag_(flag) { *flag_ = true; }
  ~Alive() { *flag_ = false; }
  // A copy would clear the flag on its own destruction while the original still existed, so
  // copying is ruled out.
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;

 private:
  bool* flag_;
};

// A frame step of 1/64 s is exact in binary, so a deadline that falls on a frame is reached
// exactly and the expected frames below do not depend on rounding.
constexpr double kStep = 1.0 / 64.0;

class Sequences : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // Every frame count expected below assumes this step; a wait of 0.5 s is 32 frames only
    // because the clock moves by kStep per tick.
    manual_time().set_step(kStep);
    world().time().set_fixed_delta(1000.0);  // no fixed updates in the traces
    // Added without a trace or name: here it serves as an owner for sequences and as a place to
    // hang update actions.
    host_ = world().create_object("host")->add_component<Recorder>();
  }

  // Owned by the fixture, so sequences still suspended when the test ends (and destroyed with
  // the world in TearDown) write to live memory.
  Probe& probe() { return probes_.emplace_back(); }

  Recorder* host_ = nullptr;

 private:
  // A deque keeps references to its elements valid when more are added at the end. Tests hold
  // several Probe references at once and sequences hold pointers to them, which a growing vector
  // would break.
  std::deque<Probe> probes_;
};

// ---- Resumption of each wait ----------------------------------------------------------------

enum class Wait {
  NextFrame,
  Frames3,
  EndOfFrame,
  Seconds,
  SecondsZero,
  RealSeconds,
  HugeSeconds,
  Forever
};
// Where the wait begins: between frames (the test body), in on_update, in the sequence pass
// (after a next_frame), in on_late_update, or in the end-of-frame pass (after an end_of_frame).
enum class When { BetweenFrames, Update, SequencePass, LateUpdate, EndOfFrame };

struct Stamp {
  // Stays at -1 until the sequence writes the stamp, and is tested for as "has not resumed yet".
  int64_t frame = -1;
  Phase phase = Phase::Idle;
};

// Both stamps belong to the caller and must live as long as the sequence can still resume.
// Destroying the suspended frame does not write to them, so an endless wait may be torn down after
// the test body has returned.
Sequence AwaitOne(Wait wait, When when, Stamp* began, Stamp* resumed) {
  // These first waits move the body into the wanted pass before it stamps the beginning. Launched
  // from the update of frame 2, the SequencePass case begins in frame 3, while the EndOfFrame case
  // still begins in frame 2.
  if (when == When::SequencePass) co_await next_frame();
  if (when == When::EndOfFrame) co_await end_of_frame();
  *began = {current_frame(), current_world().phase()};
  switch (wait) {
    case Wait::NextFrame:
      co_await next_frame();
      break;
    case Wait::Frames3:
      co_await frames(3);
      break;
    case Wait::EndOfFrame:
      co_await end_of_frame();
      break;
    case Wait::Seconds:
      co_await seconds(0.5f);
      break;
    case Wait::SecondsZero:
      co_await seconds(0.0f);
      break;
    case Wait::RealSeconds:
      co_await real_seconds(0.5f);
      break;
    case Wait::HugeSeconds:
      // Close to the largest float but finite, so this checks a deadline too far off to be
      // reached, as opposed to a wait without one.
      co_await seconds(3.4e38f);
      break;
    case Wait::Forever:
      co_await forever();
      break;
  }
  *resumed = {current_frame(), current_world().phase()};
}

struct WaitCase {
  const char* name;
  Wait wait;
  When when;
  // Time scale for the whole test: 0 pauses game time and 2 doubles it, while the real time per
  // tick stays at kStep.
  float scale;
  int frames_later;  // after the frame the wait began in; -1: never
  Phase phase;       // of the resumption
};

// The fixture already derives from Harness through Sequences, so the parameter comes from
// WithParamInterface, not from TestWithParam, which would bring in a second testing::Test base.
class WaitResumption : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

// Launches the sequence in frame 2 at the point the case names, then ticks until it resumes. The
// result is compared as a distance from the frame the wait began in, because some cases begin a
// frame after their launch.
TEST_P(WaitResumption, ResumesInTheExpectedFrameAndPass) {
  const WaitCase& c = GetParam();
  world().time().set_time_scale(c.scale);
  Stamp began, resumed;
  SequenceHandle h;
  auto launch = [&] { h = host_->start(AwaitOne(c.wait, c.when, &began, &resumed)); };
  constexpr int64_t kLaunchFrame = 2;
  host_->actions.update = [&] {
    // The SequencePass and EndOfFrame cases are launched from here too; their own first wait
    // carries them on to the right pass.
    if (current_frame() == kLaunchFrame && c.when != When::BetweenFrames &&
        c.when != When::LateUpdate) {
      launch();
    }
  };
  host_->actions.late_update = [&] {
    if (current_frame() == kLaunchFrame && c.when == When::LateUpdate) launch();
  };
  tick(2);
  // The frame count is still 2 but the world is idle, and frame 2 has already had its passes. That
  // is why EndOfFrameBetweenFrames expects one frame later and not zero.
  if (c.when == When::BetweenFrames) launch();
  // The longest finite case needs 32 frames, so the limit of 300 leaves ample room. The cases that
  // never resume run through all 300.
  for (int i = 0; i < 300 && resumed.frame < 0; ++i) tick();

  // Indexed by the value of When, so the entries must keep the order of its enumerators.
  const Phase began_in[] = {Phase::Idle, Phase::Update, Phase::Sequences, Phase::Late,
                            Phase::EndOfFrame};
  EXPECT_EQ(began.phase, began_in[static_cast<int>(c.when)]);
  if (c.frames_later < 0) {
    EXPECT_EQ(resumed.frame, -1);
    // Not having resumed could also mean that the sequence died; it must still be there, waiting.
    EXPECT_TRUE(h.running());
    return;
  }
  EXPECT_EQ(resumed.frame - began.frame, c.frames_later);
  EXPECT_EQ(resumed.phase, c.phase);
  EXPECT_FALSE(h.running());
}

constexpr Phase kSeq = Phase::Sequences;
constexpr Phase kEnd = Phase::EndOfFrame;

// Frame waits ignore the time scale, so they resume even when paused. Game seconds follow it: at
// double speed a frame is worth 2/64 s, and 0.5 s passes in 16 frames. Real seconds take 32 frames
// at either scale. A wait of zero seconds still costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitResumption,
    ::testing::Values(
        WaitCase{"NextFrameFromUpdate", Wait::NextFrame, When::Update, 1, 1, kSeq},
        WaitCase{"NextFrameFromSequencePass", Wait::NextFrame, When::SequencePass, 1, 1, kSeq},
        WaitCase{"NextFrameFromLateUpdate", Wait::NextFrame, When::LateUpdate, 1, 1, kSeq},
        WaitCase{"NextFrameFromEndOfFrame", Wait::NextFrame, When::EndOfFrame, 1, 1, kSeq},
        WaitCase{"NextFrameBetweenFrames", Wait::NextFrame, When::BetweenFrames, 1, 1, kSeq},
        WaitCase{"NextFramePaused", Wait::NextFrame, When::Update, 0, 1, kSeq},
        WaitCase{"Frames3FromUpdate", Wait::Frames3, When::Update, 1, 3, kSeq},
        WaitCase{"Frames3FromSequencePass", Wait::Frames3, When::SequencePass, 1, 3, kSeq},
        WaitCase{"Frames3FromEndOfFrame", Wait::Frames3, When::EndOfFrame, 1, 3, kSeq},
        WaitCase{"EndOfFrameFromUpdate", Wait::EndOfFrame, When::Update, 1, 0, kEnd},
        WaitCase{"EndOfFrameFromSequencePass", Wait::EndOfFrame, When::SequencePass, 1, 0, kEnd},
        WaitCase{"EndOfFrameFromLateUpdate", Wait::EndOfFrame, When::LateUpdate, 1, 0, kEnd},
        WaitCase{"EndOfFrameFromEndOfFrame", Wait::EndOfFrame, When::EndOfFrame, 1, 1, kEnd},
        WaitCase{"EndOfFrameBetweenFrames", Wait::EndOfFrame, When::BetweenFrames, 1, 1, kEnd},
        // 0.5 s is 32 steps of 1/64 s.
        WaitCase{"SecondsFromUpdate", Wait::Seconds, When::Update, 1, 32, kSeq},
        WaitCase{"SecondsFromEndOfFrame", Wait::Seconds, When::EndOfFrame, 1, 32, kSeq},
        WaitCase{"SecondsBetweenFrames", Wait::Seconds, When::BetweenFrames, 1, 32, kSeq},
        WaitCase{"SecondsDoubleSpeed", Wait::Seconds, When::Update, 2, 16, kSeq},
        WaitCase{"SecondsPaused", Wait::Seconds, When::Update, 0, -1, kSeq},
        WaitCase{"SecondsZeroFromUpdate", Wait::SecondsZero, When::Update, 1, 1, kSeq},
        WaitCase{"SecondsZeroFromSequencePass", Wait::SecondsZero, When::SequencePass, 1, 1, kSeq},
        WaitCase{"SecondsZeroPaused", Wait::SecondsZero, When::Update, 0, 1, kSeq},
        WaitCase{"RealSeconds", Wait::RealSeconds, When::Update, 1, 32, kSeq},
        WaitCase{"RealSecondsPaused", Wait::RealSeconds, When::Update, 0, 32, kSeq},
        WaitCase{"RealSecondsFromSequencePass", Wait::RealSeconds, When::SequencePass, 0, 32, kSeq},
        WaitCase{"HugeSecondsNever", Wait::HugeSeconds, When::Update, 1, -1, kSeq},
        WaitCase{"ForeverNever", Wait::Forever, When::Update, 1, -1, kSeq}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, SecondsHeldWhilePausedResumeAfterTheScaleIsRestored) {
  Stamp began, resumed;
  world().time().set_time_scale(0);
  tick();
  SequenceHandle h = host_->start(AwaitOne(Wait::Seconds, When::BetweenFrames, &began, &resumed));
  // A hundred frames of real time pass, far more than 0.5 s, but game time stands still and the
  // deadline comes no closer.
  tick(100);
  EXPECT_EQ(resumed.frame, -1);
  ASSERT_TRUE(h.running());

  world().time().set_time_scale(1);
  // 31 steps are 31/64 s, one short of the 32/64 s asked for; the single tick after it reaches the
  // deadline exactly.
  tick(31);
  EXPECT_EQ(resumed.frame, -1);
  tick();
  // One frame before the start, 100 paused and 32 at normal speed: frame 133.
  EXPECT_EQ(resumed.frame, 1 + 100 + 32);
}

TEST_F(Sequences, EndlessWaitsStopAndDestroyTheirFrame) {
  for (Wait w : {Wait::Forever, Wait::HugeSeconds}) {
    Stamp began, resumed;
    SequenceHandle h = host_->start(AwaitOne(w, When::BetweenFrames, &began, &resumed));
    tick(3);
    ASSERT_TRUE(h.running());
    // Must come before the stamps go out of scope at the end of this pass through the loop. The
    // tick that follows would show a stopped sequence that still resumed.
    h.stop();
    EXPECT_FALSE(h.running());
    tick();
    EXPECT_EQ(resumed.frame, -1);
  }
  EXPECT_EQ(world().sequences().count(), 0u);
}

// ---- Conditions -----------------------------------------------------------------------------

Sequence AwaitCondition(bool use_while, std::function<bool()> pred, Stamp* resumed) {
  // The predicate is a by-value parameter and so lives in the coroutine frame. Callers pass
  // lambdas that are gone once start() returns, yet later passes go on calling it.
  if (use_while)
    co_await wait_while(pred);
  else
    co_await until(pred);
  *resumed = {current_frame(), current_world().phase()};
}

struct ConditionCase {
  const char* name;
  bool use_while;
  int satisfied_after;  // frames run before the condition holds; 0: holds at once
  // One check when awaited plus one per pass until it holds: after three unsatisfied frames that
  // is 1 + 3 + 1 = 5.
  int calls;            // checks of the predicate, in all
};

class Conditions : public Sequences, public ::testing::WithParamInterface<ConditionCase> {};

// The condition is checked when awaited (a condition that already holds does not suspend) and
// then once in each sequence pass until it holds.
TEST_P(Conditions, CheckedAtOnceThenOncePerPass) {
  const ConditionCase& c = GetParam();
  bool holds = c.satisfied_after == 0;
  int calls = 0;
  // Refers to the test's own flag and counter, so flipping holds below is seen by the next check.
  // For wait_while the answer is inverted, which lets both kinds of wait share the same steps and
  // the same expected counts.
  auto pred = [&holds, &calls, w = c.use_while] {
    ++calls;
    return w ? !holds : holds;
  };
  Stamp resumed;
  tick();
  SequenceHandle h = host_->start(AwaitCondition(c.use_while, pred, &resumed));
  if (c.satisfied_after == 0) {
    EXPECT_EQ(resumed.frame, 1);
    EXPECT_EQ(resumed.phase, Phase::Idle);  // ran on inside start()
    EXPECT_FALSE(h.running());
  }
  // Started after frame 1, the wait sees a false condition in frames 2, 3 and 4. It is met before
  // frame 5, which is the 1 + 3 + 1 expected below.
  for (int i = 0; i < c.satisfied_after; ++i) {
    tick();
    EXPECT_EQ(resumed.frame, -1);
  }
  holds = true;
  // More frames than needed, so a predicate still being called after the wait ended would push the
  // count past the expected one.
  tick(5);
  if (c.satisfied_after > 0) {
    EXPECT_EQ(resumed.frame, 1 + c.satisfied_after + 1);
    EXPECT_EQ(resumed.phase, Phase::Sequences);
  }
  EXPECT_EQ(calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(Cases, Conditions,
                         ::testing::Values(ConditionCase{"UntilAlreadyTrue", false, 0, 1},
                                           ConditionCase{"WhileAlreadyFalse", true, 0, 1},
                                           ConditionCase{"UntilAfterThreeFrames", false, 3, 5},
                                           ConditionCase{"WhileAfterThreeFrames", true, 3, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wait that suspended costs at least a frame: a condition that comes true later in the frame
// it was awaited in is first seen by the next frame's pass.
TEST_F(Sequences, ConditionMetInTheFrameItWasAwaitedResumesNextFrame) {
  bool holds = false;
  int calls = 0;
  Stamp resumed;
  // Created after host_, so its update comes second. In the other order the condition would
  // already hold when awaited, and the sequence would not suspend at all.
  auto* setter = world().create_object("setter")->add_component<Recorder>();
  tick();
  host_->actions.update = [&] {
    if (frame() == 2)
      host_->start(AwaitCondition(
          false, [&] { return ++calls, holds; }, &resumed));
  };
  setter->actions.update = [&] {
    if (frame() == 2) holds = true;
  };
  tick();
  // Frame 2 had its sequence pass after the condition came true, but the new wait was not checked
  // there: the count still shows just the check made when it was awaited.
  EXPECT_EQ(resumed.frame, -1);
  EXPECT_EQ(calls, 1);
  tick();
  EXPECT_EQ(resumed.frame, 3);
  EXPECT_EQ(calls, 2);
}

// The clock is passed by pointer and read in later passes, so it must outlive the sequence.
Sequence AwaitClock(const ManualClock* clock, double t, Stamp* resumed) {
  co_await seconds_on(*clock, t);
  *resumed = {current_frame(), current_world().phase()};
}

TEST_F(Sequences, SecondsOnAClockFollowThatClockOnly) {
  ManualClock clock;
  // A start other than zero shows that the wait counts from the clock's reading when it began: it
  // ends at 11, not at 1.
  clock.set(10);
  Stamp resumed;
  world().time().set_time_scale(0);  // game time does not matter
  tick();
  host_->start(AwaitClock(&clock, 1.0, &resumed));
  // Five frames with the clock untouched bring the frame count to 6. The two half-second advances
  // then take the clock to 10.5 in frame 7 and to 11 in frame 8.
  tick(5);
  clock.advance(0.5);
  tick();
  EXPECT_EQ(resumed.frame, -1);
  clock.advance(0.5);
  tick();
  EXPECT_EQ(resumed.frame, 8);
  EXPECT_EQ(resumed.phase, Phase::Sequences);
}

Sequence AwaitOperation(std::shared_ptr<AsyncOperation> op, Stamp* resumed) {
  co_await wait_for(std::move(op));
  *resumed = {current_frame(), current_world().phase()};
}

TEST_F(Sequences, WaitForAnOperation) {
  tick();
  {
    SCOPED_TRACE("pending until completed");
    auto op = std::make_shared<AsyncOperation>();
    Stamp resumed;
    host_->start(AwaitOperation(op, &resumed));
    tick(3);
    op->set_progress(0.5f);
    tick();
    EXPECT_EQ(resumed.frame, -1);
    // Completing the operation does not resume the waiter from inside this call; the next sequence
    // pass picks it up, hence one frame later.
    op->complete();
    const int64_t completed_at = frame();
    tick();
    EXPECT_EQ(resumed.frame, completed_at + 1);
    EXPECT_EQ(resumed.phase, Phase::Sequences);
  }
  struct Case {
    const char* what;
    std::shared_ptr<AsyncOperation> op;
  };
  auto done = std::make_shared<AsyncOperation>();
  done->complete();
  // A finished operation and a null one both let the sequence run on inside start(), which is why
  // the stamp shows the current frame and the idle phase.
  for (const Case& c : {Case{"already done", done}, Case{"no operation", nullptr}}) {
    SCOPED_TRACE(c.what);
    Stamp resumed;
    host_->start(AwaitOperation(c.op, &resumed));
    EXPECT_EQ(resumed.frame, frame());  // did not suspend
    EXPECT_EQ(resumed.phase, Phase::Idle);
  }
}

// ---- Nesting and order ----------------------------------------------------------------------

Sequence Child(Recorder* r, Probe* p, bool fail) {
  Alive a(&p->alive);
  r->record("child.begin");
  co_await next_frame();
  // Thrown after a wait, so the exception surfaces in a sequence pass and not inside start(), and
  // has to find its way to the parent from there.
  if (fail) throw std::runtime_error("child failed");
  r->record("child.end@" + std::to_string(current_frame()));
}

Sequence Parent(Recorder* r, Probe* child, bool child_fails) {
  r->record("parent.before");
  try {
    // The child is started by being awaited, and an exception that ends it comes out of this
    // expression, so an ordinary try block catches it.
    co_await Child(r, child, child_fails);
  } catch (const std::exception& e) {
    r->record(std::string("parent.caught ") + e.what());
  }
  r->record("parent.after@" + std::to_string(current_frame()));
  co_await next_frame();
  r->record("parent.end@" + std::to_string(current_frame()));
}

class Nested : public Sequences {
 protected:
  void SetUp() override {
    Sequences::SetUp();
    rec_ = world().create_object("rec")->add_component<Recorder>(trace(), "s");
    // Gets the recorder's on_start out of the way and brings the frame count to 1, so sequences
    // started in the tests first resume in frame 2.
    tick();
    trace().clear();
  }
  Recorder* rec_ = nullptr;
};

TEST_F(Nested, ChildRunsAtOnceAndTheParentResumesInThePassTheChildEnds) {
  Probe& child = probe();
  SequenceHandle h = rec_->start(Parent(rec_, &child, false));
  EXPECT_EQ(trace().take(), (Events{"s.parent.before", "s.child.begin"}));
  EXPECT_TRUE(child.alive);

  // Child and parent both move on in this one pass, between on_update and on_late_update. If the
  // parent waited for a pass of its own, its entry would read @3.
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"s.on_update", "s.child.end@2", "s.parent.after@2", "s.on_late_update"}));
  EXPECT_FALSE(child.alive);
  tick();
  EXPECT_EQ(trace().take(), (Events{"s.on_update", "s.parent.end@3", "s.on_late_update"}));
  EXPECT_FALSE(h.running());
}

TEST_F(Nested, ChildExceptionReachesTheParent) {
  Probe& child = probe();
  SequenceHandle h = rec_->start(Parent(rec_, &child, true));
  tick();
  EXPECT_EQ(trace().take(),
            (Events{"s.parent.before", "s.child.begin", "s.on_update",
                    "s.parent.caught child failed", "s.parent.after@2", "s.on_late_update"}));
  // The parent caught the exception, so it did not end with the child and is now in its own
  // next_frame.
  EXPECT_TRUE(h.running());
}

TEST_F(Nested, StoppingTheParentDestroysTheWaitingChild) {
  Probe& child = probe();
  SequenceHandle h = rec_->start(Parent(rec_, &child, false));
  ASSERT_TRUE(child.alive);
  // Stopping between frames destroys the suspended frames on the spot, the awaited child's
  // included, without waiting for a tick.
  h.stop();
  EXPECT_FALSE(child.alive);
  tick();
  EXPECT_FALSE(trace().contains("s.child.end@2"));
}

Sequence Waits(Recorder* r, std::string name, int kind) {
  // kind 0: frames(2); 1: next_frame twice; 2: seconds of two frames.
  if (kind == 0) co_await frames(2);
  if (kind == 1) {
    co_await next_frame();
    co_await next_frame();
  }
  if (kind == 2) co_await seconds(static_cast<float>(2 * kStep));
  r->record(name + "@" + std::to_string(current_frame()));
}

// All three resume in frame 3. X and Z began their last wait in frame 1, Y only in frame 2, so
// the order is X, Z, Y: neither start order nor the kind of wait.
TEST_F(Nested, SequencesDueTogetherResumeInTheOrderTheyBeganWaiting) {
  // Start order is X, Y, Z on purpose: it differs from the expected X, Z, Y, so a scheduler that
  // went by start order would fail.
  rec_->start(Waits(rec_, "X", 0));
  rec_->start(Waits(rec_, "Y", 1));
  rec_->start(Waits(rec_, "Z", 2));
  tick(3);
  std::vector<std::string> got;
  for (const std::string& e : trace().events()) {
    // Only what the sequences record carries an '@', so this drops the recorder's own update
    // entries.
    if (e.find('@') != std::string::npos) got.push_back(e);
  }
  EXPECT_EQ(got, (Events{"s.X@3", "s.Z@3", "s.Y@3"}));
}

// ---- Starting and stopping ------------------------------------------------------------------

Sequence Loop(Probe* p) {
  // The loop never ends by itself, so alive turns false only when something destroys the frame,
  // and steps counts the passes in which it was resumed.
  Alive a(&p->alive);
  for (;;) {
    co_await next_frame();
    ++p->steps;
  }
}

TEST_F(Sequences, StartOnAnInactiveObjectDoesNotRun) {
  SceneObject* parent = world().create_object("parent");
  SceneObject* child = world().create_object("child", parent);
  auto* on_child = child->add_component<Recorder>();
  auto* on_parent = parent->add_component<Recorder>();
  struct Case {
    const char* what;
    Recorder* owner;
  };
  // In the first case the owner's own object is inactive. In the second the child is active itself
  // and blocked only by its parent.
  for (const Case& c : {Case{"inactive self", on_parent}, Case{"inactive parent", on_child}}) {
    SCOPED_TRACE(c.what);
    parent->set_active(false);
    // Without this the message from the first case would satisfy the check in the second.
    log::clear_recent();
    Probe& p = probe();
    SequenceHandle h = c.owner->start(Loop(&p), "blocked");
    EXPECT_EQ(h, SequenceHandle{});
    EXPECT_FALSE(h);
    EXPECT_FALSE(p.alive);  // the body never began
    EXPECT_TRUE(log::recent_contains("sequence blocked not started"));
    // Activating the object must not start the refused sequence late, which the zero steps after
    // two frames confirm.
    parent->set_active(true);
    tick(2);
    EXPECT_EQ(p.steps, 0);
  }
}

TEST_F(Sequences, StopEndsOneSequenceAndDestroysItsLocals) {
  Probe& p1 = probe();
  Probe& p2 = probe();
  SequenceHandle h1 = host_->start(Loop(&p1));
  SequenceHandle h2 = host_->start(Loop(&p2));
  tick(2);
  ASSERT_TRUE(p1.alive && p2.alive);

  h1.stop();
  EXPECT_FALSE(h1.running());
  EXPECT_FALSE(p1.alive);
  EXPECT_TRUE(h2.running());
  tick(2);
  // Two steps were taken before the stop and none after, while the other sequence of the same
  // owner went on to four.
  EXPECT_EQ(p1.steps, 2);
  EXPECT_EQ(p2.steps, 4);

  // A stale handle names nothing, even once its slot is reused.
  Probe& p3 = probe();
  SequenceHandle h3 = host_->start(Loop(&p3));
  EXPECT_NE(h3, h1);
  // A second stop through the old handle must do nothing; in particular it must not hit the
  // sequence started since.
  h1.stop();
  EXPECT_TRUE(h3.running());
  EXPECT_TRUE(p3.alive);
}

TEST_F(Sequences, StopAllSequencesStopsOnlyThatComponents) {
  auto* other = world().create_object("other")->add_component<Recorder>();
  Probe& a = probe();
  Probe& b = probe();
  Probe& c = probe();
  host_->start(Loop(&a));
  host_->start(Loop(&b));
  SequenceHandle hc = other->start(Loop(&c));
  ASSERT_EQ(world().sequences().running_of(*host_).size(), 2u);

  host_->stop_all_sequences();
  EXPECT_FALSE(a.alive);
  EXPECT_FALSE(b.alive);
  EXPECT_TRUE(c.alive);
  EXPECT_TRUE(hc.running());
  EXPECT_TRUE(world().sequences().running_of(*host_).empty());
}

Sequence StopsItself(const SequenceHandle* self, Probe* p, bool* running_after_stop, Recorder* r) {
  Alive a(&p->alive);
  // This wait must come before self is used. start() runs the body up to here before it returns,
  // and only then does the caller assign the handle that self points to.
  co_await next_frame();
  // The body is executing, so its frame cannot be destroyed yet. The handle reports it as stopped
  // at once, and the frame goes when the body reaches its next co_await.
  self->stop();
  *running_after_stop = self->running();
  r->record("after stop");  // the body goes on to its next wait
  co_await next_frame();
  r->record("not reached");
}

TEST_F(Sequences, StoppingItselfTakesEffectAtTheNextSuspension) {
  auto* r = world().create_object("r")->add_component<Recorder>(trace(), "r");
  trace().clear();
  SequenceHandle h;
  Probe& p = probe();
  // Begins as true, so the check fails if the body never got as far as writing it.
  bool running_after_stop = true;
  h = r->start(StopsItself(&h, &p, &running_after_stop, r));
  tick();
  EXPECT_FALSE(running_after_stop);
  EXPECT_FALSE(p.alive);
  EXPECT_FALSE(h.running());
  tick(2);
  EXPECT_TRUE(trace().contains("r.after stop"));
  EXPECT_FALSE(trace().contains("r.not reached"));
}

// What happens to a running sequence when its owner changes state. Deferred destroys take
// effect in the next frame's destroy pass, after that frame's sequence pass.
struct OwnerCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing; they get
  // all they act on as arguments.
  void (*act)(World& w, SceneObject* parent, SceneObject* obj, Component* owner);
  bool keeps_running;
  int steps;  // steps taken in all, two of them before the change
};

class OwnerChange : public Sequences, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(OwnerChange, StopsTheSequenceUnlessOnlyTheComponentIsDisabled) {
  const OwnerCase& c = GetParam();
  SceneObject* parent = world().create_object("parent");
  SceneObject* obj = world().create_object("obj", parent);
  auto* owner = obj->add_component<Recorder>();
  // Some cases destroy one or both objects, after which the raw pointers must not be used.
  const Ref<SceneObject> parent_ref(parent), obj_ref(obj);
  Probe& p = probe();
  SequenceHandle h = owner->start(Loop(&p));
  tick(2);
  ASSERT_EQ(p.steps, 2);

  c.act(world(), parent, obj, owner);
  // Three frames after the first two steps: a sequence stopped at once stays at 2, one whose owner
  // has a deferred destroy gets one more pass and ends at 3, and one that keeps running reaches 5.
  tick(3);
  EXPECT_EQ(h.running(), c.keeps_running);
  EXPECT_EQ(p.alive, c.keeps_running);
  EXPECT_EQ(p.steps, c.steps);

  // Activating again does not bring a stopped sequence back.
  if (parent_ref) parent_ref->set_active(true);
  if (obj_ref) obj_ref->set_active(true);
  // The sequence of the disabled component takes a sixth step here; the others must not move, even
  // with their objects active again.
  tick();
  EXPECT_EQ(h.running(), c.keeps_running);
  EXPECT_EQ(p.steps, c.keeps_running ? c.steps + 1 : c.steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnerChange,
    ::testing::Values(
        OwnerCase{"DeactivateObject",
                  [](World&, SceneObject*, SceneObject* o, Component*) { o->set_active(false); },
                  false, 2},
        OwnerCase{"DeactivateParent",
                  [](World&, SceneObject* p, SceneObject*, Component*) { p->set_active(false); },
                  false, 2},
        OwnerCase{"DisableComponent",
                  [](World&, SceneObject*, SceneObject*, Component* c) { c->set_enabled(false); },
                  true, 5},
        OwnerCase{"DestroyComponent",
                  [](World& w, SceneObject*, SceneObject*, Component* c) { w.destroy(c); }, false,
                  3},
        OwnerCase{"DestroyObject",
                  [](World& w, SceneObject*, SceneObject* o, Component*) { w.destroy(o); }, false,
                  3},
        OwnerCase{
            "DestroyParentImmediately",
            [](World& w, SceneObject* p, SceneObject*, Component*) { w.destroy_immediate(p); },
            false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, SlotReplacesThePreviousSequence) {
  SequenceSlot slot;
  Probe& first = probe();
  Probe& second = probe();
  slot.start(*host_, Loop(&first));
  // A copy of the handle, taken because the slot itself will name the second sequence after the
  // next start.
  const SequenceHandle h1 = slot.handle();
  tick();
  // Starting through the slot ends the sequence it held, so the owner does not run both; the first
  // one's step count stays at 1 from here on.
  slot.start(*host_, Loop(&second));
  EXPECT_FALSE(h1.running());
  EXPECT_FALSE(first.alive);
  EXPECT_TRUE(second.alive);
  EXPECT_TRUE(slot.running());
  EXPECT_NE(slot.handle(), h1);
  tick();
  EXPECT_EQ(first.steps, 1);
  EXPECT_EQ(second.steps, 1);

  slot.stop();
  EXPECT_FALSE(second.alive);
  EXPECT_FALSE(slot.running());
  EXPECT_EQ(world().sequences().count(), 0u);
}

Sequence Throws(bool before_first_wait, Probe* p) {
  Alive a(&p->alive);
  // This throw happens while start() is still running the body, the later one in a sequence pass.
  // In both cases the exception must end up in the log and not reach the caller.
  if (before_first_wait) throw std::runtime_error("kaboom early");
  co_await next_frame();
  throw std::runtime_error("kaboom late");
}

TEST_F(Sequences, AnExceptionIsLoggedAndEndsTheSequence) {
  Probe& other = probe();
  host_->start(Loop(&other));
  struct Case {
    const char* what;
    bool early;
    const char* message;
  };
  for (const Case& c : {Case{"before the first wait", true, "kaboom early"},
                        Case{"after a wait", false, "kaboom late"}}) {
    SCOPED_TRACE(c.what);
    // Both cases use the same sequence name, so an old entry would make the checks pass without a
    // new failure.
    log::clear_recent();
    Probe& p = probe();
    SequenceHandle h = host_->start(Throws(c.early, &p), "exploder");
    tick(2);
    EXPECT_FALSE(h.running());
    EXPECT_FALSE(p.alive);
    EXPECT_TRUE(log::recent_contains("sequence exploder of"));
    EXPECT_TRUE(log::recent_contains(std::string("failed: ") + c.message));
  }
  // Two cases of two frames each: the failures beside it did not cost the other sequence a single
  // pass.
  EXPECT_EQ(other.steps, 4);
  EXPECT_TRUE(other.alive);
}

}  // namespace
}  // namespace engine
