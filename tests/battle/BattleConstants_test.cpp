#include "battle/BattleConstants.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The step time and the simulated step length are distinct single-precision numbers: a build
// that folded them into one would change every battle's step count.
TEST(BattleConstants, StepConstantsStayDistinctFloats) {
  static_assert(std::is_same_v<decltype(Battle::Constants::TARGET_DELTA_TIME), const float>);
  static_assert(std::is_same_v<decltype(Battle::Constants::DELTA_TIME_SYNC), const float>);
  EXPECT_NE(Battle::Constants::TARGET_DELTA_TIME, Battle::Constants::DELTA_TIME_SYNC);
  EXPECT_EQ(Battle::Constants::DELTA_TIME_SYNC, Battle::Constants::DELTA_TIME_REAL);
}

}  // namespace
