#include "battle/BattleRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

#include "battle/BattleMath.h"
#include "battle/InGameController.h"

namespace {

// The subtractive sequence written out plainly, in 64-bit arithmetic reduced to 32 bits by
// hand, to check the generator against an implementation that shares none of its helpers.
class PlainSubtractive {
 public:
  explicit PlainSubtractive(int32_t seed) {
    const int64_t a = seed == std::numeric_limits<int32_t>::min() ? 2147483647 : std::llabs(seed);
    int64_t mj = 161803398 - a;
    s_[55] = mj;
    int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
      const int ii = (21 * i) % 55;
      s_[ii] = mk;
      mk = Wrap32(mj - mk);
      if (mk < 0) mk += kMbig;
      mj = s_[ii];
    }
    for (int round = 0; round < 4; ++round) {
      for (int i = 1; i <= 55; ++i) {
        int64_t v = Wrap32(s_[i] - s_[1 + (i + 30) % 55]);
        if (v < 0) v += kMbig;
        s_[i] = v;
      }
    }
  }

  int64_t Next() {
    next_ = next_ == 55 ? 1 : next_ + 1;
    nextp_ = nextp_ == 55 ? 1 : nextp_ + 1;
    int64_t r = Wrap32(s_[next_] - s_[nextp_]);
    if (r == kMbig) r = kMbig - 1;
    if (r < 0) r += kMbig;
    s_[next_] = r;
    return r;
  }

 private:
  static constexpr int64_t kMbig = 2147483647;
  // Two's-complement reduction of an exact difference to a signed 32-bit value.
  static int64_t Wrap32(int64_t v) {
    int64_t m = ((v % 4294967296LL) + 4294967296LL) % 4294967296LL;
    return m >= 2147483648LL ? m - 4294967296LL : m;
  }

  int64_t s_[56] = {};
  int next_ = 0;
  int nextp_ = 21;
};

TEST(BattleRandom, MatchesThePlainSequenceOverTenThousandDraws) {
  for (int32_t seed : {0, 1, -1, 12345, -12345, 2147483647, std::numeric_limits<int32_t>::min()}) {
    Battle::BattleRandom generator(seed);
    PlainSubtractive plain(seed);
    for (int k = 0; k < 10000; ++k) {
      const int32_t got = generator.Next();
      ASSERT_EQ(got, plain.Next()) << "seed " << seed << " draw " << k;
      ASSERT_GE(got, 0);
      ASSERT_LT(got, Battle::BattleRandom::MBIG);
    }
  }
}

TEST(BattleRandom, SignAndLowestIntSeedLikeTheirAbsoluteValue) {
  const std::pair<int32_t, int32_t> same[] = {
      {12345, -12345}, {1, -1}, {std::numeric_limits<int32_t>::min(), 2147483647}};
  for (auto [a, b] : same) {
    Battle::BattleRandom ga(a), gb(b);
    for (int k = 0; k < 100; ++k) ASSERT_EQ(ga.Next(), gb.Next()) << a << " vs " << b;
  }
  Battle::BattleRandom g0(0), g1(1);
  EXPECT_NE(g0.Next(), g1.Next());
}

TEST(BattleRandom, UnitDrawIsTheDrawOverMbigInDouble) {
  Battle::BattleRandom a(77), b(77);
  for (int k = 0; k < 100; ++k) {
    const double d = a.NextDouble();
    EXPECT_EQ(d, static_cast<double>(b.Next()) * (1.0 / 2147483647.0));
    EXPECT_LT(d, 1.0);
  }
}

class ControllerDraws : public ::testing::Test {
 protected:
  void SetUp() override { InGameController::m_RandomClass = Battle::BattleRandom(4242); }
  void TearDown() override { InGameController::m_RandomClass = Battle::BattleRandom(0); }
};

TEST_F(ControllerDraws, FloatFormsComputeInSinglePrecision) {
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
  const Case cases[] = {{0, 10, 9}, {-5, 5, 4}, {3, 4, 3}, {5, 5, 5}};
  for (const Case& c : cases) {
    InGameController::m_RandomClass = Battle::BattleRandom(kSeed);
    Battle::BattleRandom mirror(kSeed);
    for (int k = 0; k < kIndex; ++k) {
      InGameController::m_RandomClass.Next();
      mirror.Next();
    }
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
    if (randomRadius) r = std::sqrt(static_cast<float>(mirror.NextDouble()));
    const float angle = static_cast<float>(d) * 3.1415927f * 2.0f;
    const engine::ui::Vec2 p = InGameController::GetRandomCircle(2.0f, randomRadius);
    EXPECT_EQ(p.x, Battle::Math::Cos(angle) * r * 2.0f);
    EXPECT_EQ(p.y, Battle::Math::Sin(angle) * r * 2.0f);
    EXPECT_EQ(InGameController::m_RandomClass.Next(), mirror.Next()) << randomRadius;
  }
}

}  // namespace
