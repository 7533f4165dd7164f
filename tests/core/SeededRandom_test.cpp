// The seeded generator against the subtractive sequence written out plainly, its seeds of either
// sign, its unit draw and its bounded draw.

#include "core/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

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

TEST(SeededRandom, MatchesThePlainSequenceOverTenThousandDraws) {
  for (int32_t seed : {0, 1, -1, 12345, -12345, 2147483647, std::numeric_limits<int32_t>::min()}) {
    SeededRandom generator(seed);
    PlainSubtractive plain(seed);
    for (int k = 0; k < 10000; ++k) {
      const int32_t got = generator.Next();
      ASSERT_EQ(got, plain.Next()) << "seed " << seed << " draw " << k;
      ASSERT_GE(got, 0);
      ASSERT_LT(got, SeededRandom::MBIG);
    }
  }
}

TEST(SeededRandom, SignAndLowestIntSeedLikeTheirAbsoluteValue) {
  const std::pair<int32_t, int32_t> same[] = {
      {12345, -12345}, {1, -1}, {std::numeric_limits<int32_t>::min(), 2147483647}};
  for (auto [a, b] : same) {
    SeededRandom ga(a), gb(b);
    for (int k = 0; k < 100; ++k) ASSERT_EQ(ga.Next(), gb.Next()) << a << " vs " << b;
  }
  SeededRandom g0(0), g1(1);
  EXPECT_NE(g0.Next(), g1.Next());
}

TEST(SeededRandom, UnitDrawIsTheDrawOverMbigInDouble) {
  SeededRandom a(77), b(77);
  for (int k = 0; k < 100; ++k) {
    const double d = a.NextDouble();
    EXPECT_EQ(d, static_cast<double>(b.Next()) * (1.0 / 2147483647.0));
    EXPECT_LT(d, 1.0);
  }
}

TEST(SeededRandom, BoundedDrawIsTheWholePartOfTheUnitDrawTimesTheBound) {
  SeededRandom a(2024), b(2024);
  for (int32_t n : {1, 2, 3, 7, 100, 2147483647}) {
    for (int k = 0; k < 50; ++k) {
      const double d = b.NextDouble();
      const int32_t got = a.Next(n);
      EXPECT_EQ(got, static_cast<int32_t>(d * static_cast<double>(n))) << n;
      EXPECT_GE(got, 0);
      EXPECT_LT(got, n);
    }
  }
  // A bound of 0 gives 0 and still takes its draw.
  EXPECT_EQ(a.Next(0), 0);
  b.Next();
  EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
