// The battle controller's draws from its seeded generator: the float and int forms, the clamp of a
// draw rounding to one, and the circle point.

#include "battle/BattleRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

#include "battle/BattleMath.h"
#include "battle/InGameController.h"

namespace {

// The generator is a static member of the controller, shared by the whole test program. It is
// seeded before each test and put back to seed 0 afterwards, so no draw sequence leaks into
// another test.
class ControllerDraws : public ::testing::Test {
 protected:
  void SetUp() override { InGameController::m_RandomClass = Battle::BattleRandom(4242); }
  void TearDown() override { InGameController::m_RandomClass = Battle::BattleRandom(0); }
};

TEST_F(ControllerDraws, FloatFormsComputeInSinglePrecision) {
  // The mirror starts from the same seed and draws once for each controller call. If a call took
  // more or fewer draws, every later comparison would be out of step.
  Battle::BattleRandom mirror(4242);
  for (int k = 0; k < 200; ++k) {
    const float key = static_cast<float>(mirror.NextDouble());
    EXPECT_EQ(InGameController::GetRandom(2.5f, 7.0f), (7.0f - 2.5f) * key + 2.5f);
  }
  const float key = static_cast<float>(mirror.NextDouble());
  EXPECT_EQ(InGameController::GetRandom(), key);
  EXPECT_EQ(InGameController::GetRandomKeyValue(), static_cast<float>(mirror.NextDouble()));
}

TEST_F(ControllerDraws, IntFormPicksWithinTheRangeAndTruncatesTowardZero) {
  std::map<int32_t, int> seen;
  for (int k = 0; k < 20000; ++k) {
    const int32_t v = InGameController::GetRandomInt(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 9);
    ++seen[v];
  }
  EXPECT_EQ(seen.size(), 10u);

  // -5..5 truncates toward zero: (-1, 1) both give 0, so 0 comes about twice as often.
  std::map<int32_t, int> around;
  // The smallest result is -4, since -5 would need a draw of exactly 0. Zero gathers the span from
  // -1 to 1, about 8000 of the 40000 draws, against about 4000 for 3, so the factor of 1.5 leaves
  // a wide margin.
  for (int k = 0; k < 40000; ++k) ++around[InGameController::GetRandomInt(-5, 5)];
  EXPECT_EQ(around.begin()->first, -4);
  EXPECT_EQ(around.rbegin()->first, 4);
  EXPECT_GT(around[0], around[3] * 3 / 2);

  Battle::BattleRandom mirror(1);
  InGameController::m_RandomClass = Battle::BattleRandom(1);
  for (int k = 0; k < 100; ++k) {
    const float key = static_cast<float>(mirror.NextDouble());
    EXPECT_EQ(InGameController::GetRandomInt(-3, 17),
              static_cast<int32_t>(std::trunc(key * 20.0f + -3.0f)));
  }
}

// Seed 12345 reaches, at draw 2824422, a unit draw that rounds to 1.0 in single precision.
TEST_F(ControllerDraws, ADrawRoundingToOneIsClampedBelowTheEndWithoutAnotherDraw) {
  constexpr int32_t kSeed = 12345;
  constexpr int kIndex = 2824422;
  struct Case {
    int32_t min, max, expected;
  };
  // With a unit draw of 1.0, the range 0 to 10 computes 10 and is clamped to 9, and -5 to 5 gives
  // 4. The empty range 5 to 5 must return 5, not 4.
  const Case cases[] = {{0, 10, 9}, {-5, 5, 4}, {3, 4, 3}, {5, 5, 5}};
  for (const Case& c : cases) {
    InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
    Battle::BattleRandom mirror(kSeed);
    for (int k = 0; k < kIndex; ++k) {
      InGameController::m_RandomClass.Next();
      mirror.Next();
    }
    // Fatal on purpose: if the draw is not 1.0, the clamp is never reached and the checks below
    // prove nothing.
    ASSERT_EQ(static_cast<float>(mirror.NextDouble()), 1.0f);
    EXPECT_EQ(InGameController::GetRandomInt(c.min, c.max), c.expected) << c.min << ".." << c.max;
    // The clamp took no draw of its own.
    EXPECT_EQ(InGameController::m_RandomClass.Next(), mirror.Next());
  }
  // The float form keeps the full value.
  InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
  for (int k = 0; k < kIndex; ++k) InGameController::m_RandomClass.Next();
  EXPECT_EQ(InGameController::GetRandom(0.0f, 10.0f), 10.0f);
}

TEST_F(ControllerDraws, CirclePointDrawsTwiceOnlyWithARandomRadius) {
  for (bool randomRadius : {false, true}) {
    InGameController::m_RandomClass = Battle::BattleRandom(99);
    Battle::BattleRandom mirror(99);
    const double d = mirror.NextDouble();
    float r = 1.0f;
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives radius 0.5,
    // and the inner half-radius holds a quarter of the area.
    if (randomRadius) r = std::sqrt(static_cast<float>(mirror.NextDouble()));
    const float angle = static_cast<float>(d) * 3.1415927f * 2.0f;
    const engine::ui::Vec2 p = InGameController::GetRandomCircle(2.0f, randomRadius);
    EXPECT_EQ(p.x, Battle::Math::Cos(angle) * r * 2.0f);
    EXPECT_EQ(p.y, Battle::Math::Sin(angle) * r * 2.0f);
    // Equal next values show that the call took exactly one draw for a fixed radius and two for a
    // random one.
    EXPECT_EQ(InGameController::m_RandomClass.Next(), mirror.Next()) << randomRadius;
  }
}

}  // namespace
