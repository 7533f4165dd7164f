// The run game screens' numbers: the stat bars at the ends of their ranges and beyond, the play
// time's texts, the order in which a frame's keys are read, the limit bar's values on the way from
// the amount before the run to today's, the count-down of a result slot and the help placement.

#include "content/minigames/RunGameScreenRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace R = RunGameScreenRules;

TEST(RunGameScreenRules, TheStatBarsSpanTheirRangesAndClamp) {
  struct Case {
    float mov, jump, inv;
    float speed, jumpBar, invincible;
  };
  const Case cases[] = {
      {2.8f, 1.0f, 0.9f, 0.0f, 0.0f, 0.0f},    // the low ends
      {3.6f, 0.8f, 2.3f, 1.0f, 1.0f, 1.0f},    // the high ends
      {3.2f, 0.9f, 1.6f, 0.5f, 0.5f, 0.5f},    // the middles
      {2.0f, 1.5f, 0.1f, 0.0f, 0.0f, 0.0f},    // below: empty
      {400.0f, 0.2f, 9.0f, 1.0f, 1.0f, 1.0f},  // beyond: full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mov << " " << c.jump << " " << c.inv);
    const R::SpecBars bars = R::SpecBarsOf(c.mov, c.jump, c.inv);
    EXPECT_NEAR(bars.speed, c.speed, 1e-5f);
    EXPECT_NEAR(bars.jump, c.jumpBar, 1e-5f);
    EXPECT_NEAR(bars.invincible, c.invincible, 1e-5f);
  }
}

TEST(RunGameScreenRules, ThePlayTimeReadsMinutesAndTwoDigitSeconds) {
  const struct {
    int32_t seconds;
    const char* text;
  } cases[] = {{0, "0:00"},  {9, "0:09"},    {10, "0:10"},   {59, "0:59"},
               {65, "1:05"}, {600, "10:00"}, {3671, "61:11"}};
  for (const auto& c : cases) EXPECT_EQ(R::PlayTimeText(c.seconds), c.text) << c.seconds;
}

TEST(RunGameScreenRules, AFramesKeysGiveOneActionJumpFirst) {
  using A = R::KeyAction;
  const struct {
    bool space, w, up, s, down;
    A action;
  } cases[] = {
      {false, false, false, false, false, A::None}, {true, false, false, false, false, A::Jump},
      {true, true, false, false, false, A::Jump},   {true, false, true, true, true, A::Jump},
      {false, true, false, false, false, A::Up},    {false, false, true, false, false, A::Up},
      {false, true, false, true, false, A::Up},     {false, false, false, true, false, A::Down},
      {false, false, false, false, true, A::Down},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(R::KeyActionOf(c.space, c.w, c.up, c.s, c.down), c.action)
        << c.space << c.w << c.up << c.s << c.down;
  }
}

TEST(RunGameScreenRules, ALimitBarMovesFromTheAmountBeforeToTodaysCappedAtTheMaximum) {
  const struct {
    int64_t before, today;
    float ratio;
    int64_t max, value;
  } cases[] = {
      {3, 10, 0.0f, 50, 3},    // the amount before the run
      {3, 10, 1.0f, 50, 10},   // today's
      {3, 10, 0.5f, 50, 6},    // 3.5 truncated
      {3, 10, 0.14f, 50, 3},   // 0.98 truncated
      {10, 3, 0.5f, 50, 7},    // a lower amount today (a new day): -3.5 toward zero
      {40, 80, 1.0f, 50, 50},  // above the maximum: the maximum
      {40, 80, 0.2f, 50, 48},  // on the way, below it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(R::LimitBarValue(c.before, c.today, c.ratio, c.max), c.value)
        << c.before << " " << c.today << " " << c.ratio;
  }
}

TEST(RunGameScreenRules, TheCountDownTakesTheRoundedUpShareOfTheEarnedAmount) {
  // 7 earned: 6 at r = 2 and 4, 3 at 50, 0 at 100.
  std::vector<int64_t> seven;
  for (int32_t r = 2; r <= 100; r += 2) seven.push_back(R::CountDownAmount(7, r));
  ASSERT_EQ(seven.size(), 50u);
  EXPECT_EQ(seven[0], 6);
  EXPECT_EQ(seven[1], 6);
  EXPECT_EQ(seven[24], 3);
  EXPECT_EQ(seven.back(), 0);
  for (size_t i = 1; i < seven.size(); ++i) EXPECT_LE(seven[i], seven[i - 1]) << i;
  const struct {
    int64_t amount;
    int32_t r;
    int64_t shown;
  } cases[] = {{1, 2, 0}, {100, 2, 98}, {100, 50, 50}, {1000, 100, 0}, {0, 50, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(R::CountDownAmount(c.amount, c.r), c.shown) << c.amount << " at " << c.r;
}

TEST(RunGameScreenRules, TheHelpPanelsCornerSitsAtTheButton) {
  const struct {
    float w, h, x, y;
  } cases[] = {{600, 400, 300, -200}, {0, 0, 0, 0}, {101, 51, 50.5f, -25.5f}};
  for (const auto& c : cases) {
    const R::Offset o = R::HelpPanelOffset(c.w, c.h);
    EXPECT_FLOAT_EQ(o.x, c.x);
    EXPECT_FLOAT_EQ(o.y, c.y);
  }
}

}  // namespace
