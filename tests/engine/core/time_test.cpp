// The frame clocks: scaled and unscaled deltas, the stall cap, and the fixed-step pass.

#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

class Clocks : public testing::Harness {};

// Frame by frame: real time that passes (the frame step plus any stall before it), the time
// scale in force, and the unscaled delta the frame must see.
TEST_F(Clocks, DeltasAndTimesFollowTheScaleAndTheStallCap) {
  struct Frame {
    const char* what;
    double stall;  // real seconds passing between frames, before the step
    float scale;
    double unscaled;
  };
  constexpr double kStep = 1.0 / 60.0;
  const Frame frames[] = {
      {"normal", 0, 1.0f, kStep},
      {"half speed", 0, 0.5f, kStep},
      {"paused", 0, 0.0f, kStep},
      {"paused through a short stall", 0.1, 0.0f, 0.1 + kStep},
      {"double speed", 0, 2.0f, kStep},
      {"long stall capped", 5.0, 1.0f, Time::kMaxDelta},
      {"long stall while paused", 5.0, 0.0f, Time::kMaxDelta},
      {"normal again", 0, 1.0f, kStep},
  };
  const Time& t = world().time();
  double game = 0, unscaled = 0, real = 0;
  int64_t count = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    world().time().set_time_scale(f.scale);
    manual_time().advance(f.stall);
    real += f.stall;
    // Real time is read live; the frame clocks only move at the next frame.
    EXPECT_NEAR(t.realtime_since_startup(), real, 1e-5);
    EXPECT_NEAR(t.time_d(), game, 1e-9);

    tick();
    real += kStep;
    game += f.unscaled * f.scale;
    unscaled += f.unscaled;
    ++count;
    EXPECT_EQ(t.frame_count(), count);
    EXPECT_NEAR(t.unscaled_delta(), f.unscaled, 1e-6);
    EXPECT_NEAR(t.delta(), f.unscaled * f.scale, 1e-6);
    EXPECT_NEAR(t.time_d(), game, 1e-9);
    EXPECT_NEAR(t.unscaled_time_d(), unscaled, 1e-9);
    EXPECT_NEAR(t.realtime_since_startup_d(), real, 1e-9);
  }
}

TEST_F(Clocks, FrameCountStartsAtZeroAndCountsTicks) {
  EXPECT_EQ(world().time().frame_count(), 0);
  world().run_frames(3);
  EXPECT_EQ(world().time().frame_count(), 3);
}

// Fixed steps of 0.02 s are taken from the accumulated game time; the remainder carries over.
struct FixedCase {
  const char* name;
  float scale;
  std::vector<double> steps;  // real seconds per frame
  std::vector<int> fixed;     // fixed updates expected in each frame
  double stall_before_first = 0;
};

class FixedUpdates : public testing::Harness, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedUpdates, CountPerFrame) {
  const FixedCase& c = GetParam();
  ASSERT_EQ(c.steps.size(), c.fixed.size());
  int count = 0;
  auto* r = world().create_object("o")->add_component<testing::Recorder>();
  r->actions.fixed_update = [&] { ++count; };
  // A frame of zero length runs the start pass, so every counted frame has a started component.
  manual_time().set_step(0);
  tick();
  world().time().set_time_scale(c.scale);
  manual_time().advance(c.stall_before_first);

  std::vector<int> got;
  for (double step : c.steps) {
    manual_time().set_step(step);
    count = 0;
    tick();
    got.push_back(count);
  }
  EXPECT_EQ(got, c.fixed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedUpdates,
    ::testing::Values(FixedCase{"SixtiethFrames",
                                1.0f,
                                {1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0},
                                {0, 1, 1, 1, 1}},
                      FixedCase{"LongAndShortFrames", 1.0f, {0.05, 0.013, 0.023}, {2, 1, 1}},
                      FixedCase{"DoubleSpeed", 2.0f, {1 / 60.0, 1 / 60.0}, {1, 2}},
                      FixedCase{"Paused", 0.0f, {0.05, 0.05, 0.05}, {0, 0, 0}},
                      // A 5 s stall counts as a third of a second: 16 steps, not 250.
                      FixedCase{"StallIsCapped", 1.0f, {1 / 60.0}, {16}, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
