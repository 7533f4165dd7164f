#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
  engine::Random a(42), b(42), c(43);
  std::vector<uint32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(a.next_u32());
  bool differs = false;
  for (uint32_t v : first) {
    EXPECT_EQ(v, b.next_u32());
    differs |= v != c.next_u32();
  }
  EXPECT_TRUE(differs);
  a.reseed(42);
  EXPECT_EQ(a.next_u32(), first[0]);
}

TEST(Random, RangesStayInsideTheirBounds) {
  engine::Random r;
  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    const float f = r.range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
    const int32_t n = r.range(10, 15);
    ASSERT_GE(n, 10);
    ASSERT_LT(n, 15);
    ++seen[static_cast<size_t>(n - 10)];
    const auto [x, y] = r.inside_unit_circle();
    ASSERT_LE(x * x + y * y, 1.0f);
  }
  for (int count : seen) EXPECT_GT(count, 800);  // every value drawn, roughly evenly
  EXPECT_EQ(r.range(7, 7), 7);
  EXPECT_EQ(r.range(7, 3), 7);
  EXPECT_EQ(r.range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
}

TEST(Random, ShuffleKeepsTheElements) {
  engine::Random r(7);
  std::vector<int> v(20);
  std::iota(v.begin(), v.end(), 0);
  r.shuffle_by_keys(std::span<int>(v));
  std::vector<int> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
  std::vector<int> identity(20);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_NE(v, identity);
}

}  // namespace
