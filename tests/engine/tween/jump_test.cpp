// Jumps: the point of a jump at its start, its hops' tops and their landings and its end, with
// a count below 1 hopping once, and the tween handing the points to its setter on game time.

#include "engine/tween/jump.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

namespace tw = engine::tween;

TEST(TweenJump, PointsAtTheStartTheTopsTheLandingsAndTheEnd) {
  struct Case {
    const char* what;
    int jumps;
    float t;
    Vec3 at;
  };
  const Vec3 from{0, 0, 0}, to{100, 40, 8};
  const Case cases[] = {
      {"the start", 1, 0.0f, {0, 0, 0}},
      {"one hop's top", 1, 0.5f, {50, 20 + 30, 4}},
      {"the end", 1, 1.0f, {100, 40, 8}},
      {"beyond the end holds it", 1, 2.0f, {100, 40, 8}},
      {"the first of two hops' top", 2, 0.25f, {25, 10 + 30, 2}},
      {"two hops meet the line between them", 2, 0.5f, {50, 20, 4}},
      {"no hops count as one", 0, 0.5f, {50, 20 + 30, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 p = tw::jump_point(from, to, 30.0f, c.jumps, c.t);
    EXPECT_NEAR(p.x, c.at.x, 1e-4f);
    EXPECT_NEAR(p.y, c.at.y, 1e-4f);
    EXPECT_NEAR(p.z, c.at.z, 1e-4f);
  }
}

class TweenJumpTest : public testing::Harness {};

TEST_F(TweenJumpTest, TheTweenHandsEveryPointToItsSetterAndLandsAtTheEnd) {
  manual_time().set_step(0.25);
  std::vector<float> heights;
  Vec3 last;
  tw::jump(nullptr, {0, 0, 0}, {40, 0, 0}, 10.0f, 1, 1.0f, [&](Vec3 p) {
    last = p;
    heights.push_back(p.y);
  });
  for (int i = 0; i < 5; ++i) tick();
  EXPECT_EQ(heights, (std::vector<float>{7.5f, 10.0f, 7.5f, 0.0f}));
  EXPECT_EQ(last, (Vec3{40, 0, 0}));
  EXPECT_TRUE(tw::active().empty());
}

}  // namespace
}  // namespace engine
