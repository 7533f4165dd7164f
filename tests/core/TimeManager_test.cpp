/*
 * Checks the server clock, the reset countdowns, the countdown texts and the battle speed of
 * TimeManager. Most tests set the server time with ServerAt, or move real time with Advance, and
 * then compare what clock() returns with values worked out by hand. ServerAt has to come before
 * the reading it affects, because the countdowns are measured from the current server time. Other
 * tests put lambdas into static hooks or events to record what the manager saves, asks for or
 * announces.
 */
#include "core/TimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/ClockFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using testsupport::At;

class TimeManagerTest : public testsupport::ClockWorld {};

// Builds a span from its parts; a negative span is written as -Span(...). Seconds and milliseconds
// are widened to 64 bits before they are multiplied into ticks, so the product is not computed in
// int.
TimeSpan Span(int d, int h, int m = 0, int s = 0, int ms = 0) {
  return TimeSpan::from_days(d) + TimeSpan::from_hours(h) + TimeSpan::from_minutes(m) +
         TimeSpan(static_cast<int64_t>(s) * TimeSpan::kTicksPerSecond +
                  static_cast<int64_t>(ms) * TimeSpan::kTicksPerMillisecond);
}

// Days end at midnight, weeks at Monday 00:00 and months at the first. A time exactly on a
// boundary has the whole next period left, not zero: Monday 1 January 00:00 gives 1, 7 and 31
// days. Sunday 7 January 23:00 has one hour left for both day and week, but 24 days and 1 hour
// until 1 February.
TEST_F(TimeManagerTest, ResetSpansFollowTheServerCalendar) {
  struct Case {
    const char* what;
    DateTime now;
    TimeSpan day, week, month;
  };
  const Case cases[] = {
      {"Monday 10:00", At(2024, 1, 1, 10), Span(0, 14), Span(6, 14), Span(30, 14)},
      {"Monday 00:00", At(2024, 1, 1), Span(1, 0), Span(7, 0), Span(31, 0)},
      {"Sunday 23:00", At(2024, 1, 7, 23), Span(0, 1), Span(0, 1), Span(24, 1)},
      {"Saturday noon", At(2026, 6, 6, 12), Span(0, 12), Span(1, 12), Span(24, 12)},
      {"31 January 18:00", At(2024, 1, 31, 18), Span(0, 6), Span(4, 6), Span(0, 6)},
      {"1 February of 28 days", At(2026, 2, 1), Span(1, 0), Span(1, 0), Span(28, 0)},
      {"1 February of a leap year", At(2024, 2, 1), Span(1, 0), Span(4, 0), Span(29, 0)},
      {"29 February noon", At(2024, 2, 29, 12), Span(0, 12), Span(3, 12), Span(0, 12)},
      {"31 December 23:59:59.5", At(2025, 12, 31, 23, 59, 59, 500), Span(0, 0, 0, 0, 500),
       Span(4, 0, 0, 0, 500), Span(0, 0, 0, 0, 500)},
  };
  for (const Case& c : cases) {
    ServerAt(c.now);
    EXPECT_EQ(clock().GetLeftTimeSpanByNextDay(), c.day) << c.what;
    EXPECT_EQ(clock().GetLeftTimeSpanByNextWeek(), c.week) << c.what;
    EXPECT_EQ(clock().GetLeftTimeSpanByNextMonth(), c.month) << c.what;
  }
}

// The offset is added to the seconds left: at 23:00 with offset 5 the day gives 3600 + 5 = 3605.
// Fractions are cut, not rounded, so 22:58:30.999 leaves 3689.001 seconds and gives 3689. Week and
// month counts keep their whole days.
TEST_F(TimeManagerTest, SecondCountsDropFractionsAndTheDailyDayPart) {
  struct Case {
    DateTime now;
    int32_t offset, day, week, month;
  };
  const Case cases[] = {
      {At(2025, 12, 31, 23, 59, 59, 500), 0, 0, 4 * 86400, 0},
      {At(2024, 1, 1), 0, 0, 7 * 86400, 31 * 86400},  // the day part of a full day is dropped
      {At(2024, 1, 1, 23), 5, 3605, 6 * 86400 + 3605, 30 * 86400 + 3605},
      {At(2024, 1, 7, 22, 58, 30, 999), 0, 3689, 3689, 24 * 86400 + 3689},
  };
  for (const Case& c : cases) {
    ServerAt(c.now);
    EXPECT_EQ(clock().GetLeftSecByNextDay(c.offset), c.day) << c.now.to_iso();
    EXPECT_EQ(clock().GetLeftSecByNextWeek(c.offset), c.week) << c.now.to_iso();
    EXPECT_EQ(clock().GetLeftSecByNextMonth(c.offset), c.month) << c.now.to_iso();
  }
}

// The period end is anchor + (elapsed / terms + 1) * terms, with the division cut toward zero. On
// 15 January 12:00, 9.5 days / 7 gives 1, so the end is day 14 and 4.5 days are left. Seventeen
// days before the anchor, -17 / 7 gives -2, the end is 7 days before the anchor and 10 days are
// left; rounding down would give 3.
TEST_F(TimeManagerTest, CustomPeriodsTruncateTowardZero) {
  const DateTime anchor = TimeManager::ArenaDefaultTime;
  // The expected spans below are worked out from this date, so a different anchor stops the test
  // here.
  ASSERT_EQ(anchor, At(2020, 1, 6));
  struct Case {
    const char* what;
    DateTime now;
    int32_t terms;
    TimeSpan left;
  };
  const Case cases[] = {
      {"inside the second week", At(2020, 1, 15, 12), 7, Span(4, 12)},
      {"at the anchor", At(2020, 1, 6), 7, Span(7, 0)},
      {"two days before", At(2020, 1, 4), 7, Span(9, 0)},
      {"seventeen days before", At(2019, 12, 20), 7, Span(10, 0)},
      {"terms 0 ends at the anchor", At(2020, 1, 15, 12), 0, -Span(9, 12)},
      {"terms below 0 end at the anchor", At(2020, 1, 15, 12), -1, -Span(9, 12)},
      {"a 14-day season", At(2020, 2, 3), 14, Span(14, 0)},
  };
  for (const Case& c : cases) {
    ServerAt(c.now);
    EXPECT_EQ(clock().GetLeftTimeSpanByCustom(anchor, c.terms), c.left) << c.what;
  }
  // The argument counts days from today's midnight: at 10:00, 1 leaves 14 hours, 0 lies 10 hours
  // in the past and 3 leaves 2 days and 14 hours.
  ServerAt(At(2024, 1, 1, 10));
  EXPECT_EQ(clock().GetServerInitializationTime(1), Span(0, 14));
  EXPECT_EQ(clock().GetServerInitializationTime(0), -Span(0, 10));
  EXPECT_EQ(clock().GetServerInitializationTime(3), Span(2, 14));
}

// Up to and including 60 seconds the seconds key is used with an unpadded number; from 61 seconds
// on, the normal key takes two-digit hours and minutes. Without isShowDay the days are dropped
// rather than turned into hours, so 1 day 1 hour reads 01,00. Negative spans show as 0, and a
// season number goes in front of the other parameters.
TEST_F(TimeManagerTest, CountdownTextsChooseTheirKeyAndDigits) {
  struct Case {
    TimeSpan left;
    bool isShowDay;
    std::string plain, withSeason;
  };
  const Case cases[] = {
      {Span(0, 0, 1, 0), false, "sec[60]", "sec[4,60]"},
      {Span(0, 0, 1, 1), false, "normal[00,01]", "normal[4,00,01]"},
      {Span(0, 0, 1, 1), true, "normal[00,00,01]", "normal[4,00,00,01]"},
      {Span(1, 1), false, "normal[01,00]", "normal[4,01,00]"},
      {Span(1, 1), true, "normal[01,01,00]", "normal[4,01,01,00]"},
      {Span(12, 23, 59, 59), true, "normal[12,23,59]", "normal[4,12,23,59]"},
      {Span(0, 0, 0, 59, 900), true, "sec[59]", "sec[4,59]"},
      {Span(0, 0), true, "sec[0]", "sec[4,0]"},
      {-Span(0, 0, 0, 5), true, "sec[0]", "sec[4,0]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clock().GetLeftTime("normal", "sec", c.left, c.isShowDay), c.plain);
    EXPECT_EQ(clock().GetLeftTime("normal", 4, "sec", c.left, c.isShowDay), c.withSeason);
  }
  // Half a minute before Monday the day and the week end together, so both texts switch to the
  // seconds key.
  ServerAt(At(2024, 1, 7, 23, 59, 30));
  EXPECT_EQ(clock().GetLeftStringByNextDay("n", "s", false), "s[30]");
  EXPECT_EQ(clock().GetLeftStringByNextWeek("n", "s"), "s[30]");
  ServerAt(At(2024, 1, 1, 10));
  EXPECT_EQ(clock().GetLeftStringByNextDay("n", "s", true), "n[00,14,00]");
  EXPECT_EQ(clock().GetLeftStringByNextWeek("n", "s"), "n[06,14,00]");
  EXPECT_EQ(clock().GetLeftStringByNextMonth("n", "s"), "n[30,14,00]");
  EXPECT_EQ(clock().GetLeftStringByCustomDay("n", "s", 2), "n[01,14,00]");
  // A 14-day period from 25 December ends on 8 January, 6 days and 14 hours from now; the form
  // with a season puts the 9 first.
  EXPECT_EQ(clock().GetLeftStringByCustomDay("n", "s", At(2023, 12, 25), 14), "n[06,14,00]");
  EXPECT_EQ(clock().GetLeftStringByCustomDay("n", "s", At(2023, 12, 25), 14, 9), "n[9,06,14,00]");
  EXPECT_EQ(clock().GetLeftStringByExpire("n", "s", At(2024, 1, 1, 10, 0, 45)), "s[45]");
}

TEST_F(TimeManagerTest, TimeLocalizeAndWeekdayNames) {
  EXPECT_EQ(clock().GetTimeLocalize(3725),
            "ui_localize_time_hour[1]ui_localize_time_min[2]ui_localize_time_sec[5]");
  EXPECT_EQ(clock().GetTimeLocalize(0),
            "ui_localize_time_hour[0]ui_localize_time_min[0]ui_localize_time_sec[0]");
  // Hours are not carried into days: 90061 = 25 * 3600 + 60 + 1.
  EXPECT_EQ(clock().GetTimeLocalize(90061),
            "ui_localize_time_hour[25]ui_localize_time_min[1]ui_localize_time_sec[1]");
  const std::pair<const char*, int32_t> days[] = {{"SUN", 0}, {"MON", 1}, {"WED", 3},
                                                  {"SAT", 6}, {"mon", 0}, {"Monday", 0},
                                                  {"", 0},    {"MON ", 0}};
  // Only the exact upper-case short names match. Other text gives 0, the same value as SUN, so the
  // result alone does not tell the two apart.
  for (const auto& [name, day] : days) EXPECT_EQ(clock().ParseDayOfWeek(name), day) << name;
}

TEST_F(TimeManagerTest, ServerTimeCountsRealTimeFromTheLatestBase) {
  // Before any reply the clock runs from year 1.
  Advance(2.5);
  EXPECT_EQ(clock().GetServerNow(), DateTime().add_seconds(2.5));
  // A base taken later counts from its own arrival, not from the manager's start.
  Advance(100.0);
  ServerAt(At(2024, 3, 1, 12));
  EXPECT_EQ(clock().GetServerNow(), At(2024, 3, 1, 12));
  Advance(90.5);
  EXPECT_EQ(clock().GetServerNow(), At(2024, 3, 1, 12, 1, 30, 500));
  // The time scale does not touch the server clock.
  clock().SetTimeScale(0.0f);
  // Sixty frames add one second to the server clock even at scale 0.
  world().run_frames(60);
  EXPECT_EQ(clock().GetServerNow(), At(2024, 3, 1, 12, 1, 31, 500));
  clock().SetTimeScale(1.0f);
  // A moved device clock does not move it either.
  engine::DeviceClock::set_local_now(At(1999, 1, 1));
  EXPECT_EQ(clock().GetServerNow(), At(2024, 3, 1, 12, 1, 31, 500));
}

TEST_F(TimeManagerTest, DeviceTimesFollowTheLatestBase) {
  engine::DeviceClock::set_local_now(At(2024, 3, 1, 9));
  // Reading once before the base arrives makes sure that an offset taken from the default time is
  // not kept.
  clock().GetServerNow();  // the first reading sees the year-1 default
  ServerAt(At(2024, 3, 1, 12));
  // The server is 3 hours ahead of the device, so server time 15:00 becomes device time 12:00.
  // With the device at 10:00 below, the offset is 2 hours and the result 13:00.
  EXPECT_EQ(clock().GetServerNow(At(2024, 3, 1, 15)), At(2024, 3, 1, 12));
  // The login reply replaces the gate's base; the offset follows it.
  engine::DeviceClock::set_local_now(At(2024, 3, 1, 10));
  ServerAt(At(2024, 3, 1, 12));
  EXPECT_EQ(clock().GetServerNow(At(2024, 3, 1, 15)), At(2024, 3, 1, 13));
}

// The type starts at x1, and DoNextScale goes x1, x2, x0, x1. Each step must save the type and
// raise the event exactly once. x0 runs at scale 1.0, the same as x1, so the scale alone does not
// identify the type.
TEST_F(TimeManagerTest, BattleSpeedCyclesSavesAndAnnounces) {
  std::vector<std::pair<std::string, int32_t>> saved;
  TimeEnvironment::SaveInt = [&](std::string_view key, int32_t v) {
    saved.emplace_back(std::string(key), v);
  };
  std::vector<std::pair<BattleTimeScaleType, float>> raised;
  auto conn = TimeManager::OnChangedBattleTimeScale.add(
      [&](BattleTimeScaleType t, float s) { raised.emplace_back(t, s); });
  (void)conn;
  clock().curBattleTimeScaleType(BattleTimeScaleType::x1);  // the same: silent
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(raised.empty());

  const std::pair<BattleTimeScaleType, float> steps[] = {{BattleTimeScaleType::x2, 2.0f},
                                                         {BattleTimeScaleType::x0, 1.0f},
                                                         {BattleTimeScaleType::x1, 1.0f}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    clock().DoNextScale();
    EXPECT_EQ(clock().GetBattleTimeScale(), steps[i].first);
    EXPECT_EQ(clock().battleTimeScale(), steps[i].second);
    // Asserted before raised[i] is read, since a missing event would make the index run past the
    // end.
    ASSERT_EQ(raised.size(), i + 1);
    EXPECT_EQ(raised[i], steps[i]);
    ASSERT_EQ(saved.size(), i + 1);
    EXPECT_EQ(saved[i], std::make_pair(std::string("battle_time_scale_type"),
                                       static_cast<int32_t>(steps[i].first)));
  }
  clock().SetBattleTimeScale(BattleTimeScaleType::x2);  // scale only
  EXPECT_EQ(clock().battleTimeScale(), 2.0f);
  EXPECT_EQ(clock().GetBattleTimeScale(), BattleTimeScaleType::x1);
  EXPECT_EQ(raised.size(), 3u);
  clock().curBattleTimeScaleType(BattleTimeScaleType::x2);
  // Set on the world's time directly, so the reset has to restore the engine's scale as well as
  // the battle type.
  world().time().set_time_scale(3.0f);
  clock().SetDefaultTimeScale();
  EXPECT_EQ(clock().GetTimeScale(), 1.0f);
  EXPECT_EQ(clock().GetBattleTimeScale(), BattleTimeScaleType::x1);
}

// A missing or unreadable value gives year 1 and is asked for again at the next call. The first
// value that parses is kept, so the later change to 2024-01-01 has no effect and four calls ask
// only three times.
TEST_F(TimeManagerTest, PveAnchorIsReadOnceItParses) {
  int asked = 0;
  std::optional<std::string> value;
  TimeEnvironment::ConfigText = [&](std::string_view key) -> std::optional<std::string> {
    EXPECT_EQ(key, "PveRank.StartDay");
    ++asked;
    return value;
  };
  EXPECT_EQ(clock().GetPveRankingDefaultTime().year(), 1);
  value = "not a date";
  EXPECT_EQ(clock().GetPveRankingDefaultTime().year(), 1);
  value = "2023-03-06";
  EXPECT_EQ(clock().GetPveRankingDefaultTime(), At(2023, 3, 6));
  value = "2024-01-01";
  EXPECT_EQ(clock().GetPveRankingDefaultTime(), At(2023, 3, 6));
  EXPECT_EQ(asked, 3);
}

// The events are static and do not go away with the instance, so releasing the singletons has to
// empty them. SetTimeScale raises only the first event, hence one call and not two.
TEST_F(TimeManagerTest, ReleaseClearsTheStaticEvents) {
  int calls = 0;
  auto a = TimeManager::OnChangedTimeScale.add([&](float) { ++calls; });
  auto b = TimeManager::OnChangedBattleTimeScale.add([&](BattleTimeScaleType, float) { ++calls; });
  (void)a;
  (void)b;
  clock().SetTimeScale(2.0f);
  EXPECT_EQ(calls, 1);
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  EXPECT_EQ(TimeManager::OnChangedTimeScale.count(), 0u);
  EXPECT_EQ(TimeManager::OnChangedBattleTimeScale.count(), 0u);
}

}  // namespace
