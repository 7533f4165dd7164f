/*
 * Answers the race's questions from its arguments alone: no function here keeps state between
 * calls, so the same input gives the same answer. Input that cannot be used is answered with an
 * empty optional, -1 or 0 instead of an exception, and VotingWindow also hands back the reason as
 * text. RunStep is the one that changes its argument: it counts down the caller's Phases through
 * CountDown. CountDown in turn rests on RoundedCountDown, which the simulation in
 * RaceSimulrator.cpp calls too, so that replay and simulation round their timers alike.
 */
#include "content/minigames/RaceRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/strings.h"

namespace RaceRules {

float VotePercent(const std::vector<int32_t>& votes, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= votes.size()) return 0.0f;
  float sum = 0.0f;
  for (int32_t v : votes) sum += static_cast<float>(v);
  // Without this return, a field without votes would divide 0 by 0 and show NaN.
  if (sum == 0.0f) return 0.0f;
  return static_cast<float>(votes[static_cast<size_t>(index)]) / sum * 100.0f;
}

namespace {

// "H:MM" as hours and minutes.
std::optional<engine::TimeSpan> ParseClock(std::string_view text) {
  const std::vector<std::string> parts = engine::split(text, ':');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int32_t> h = engine::parse_int32(parts[0]);
  const std::optional<int32_t> m = engine::parse_int32(parts[1]);
  if (!h || !m) return std::nullopt;
  return engine::TimeSpan::from_hours(*h) + engine::TimeSpan::from_minutes(*m);
}

}  // namespace

std::optional<Window> VotingWindow(int32_t seq, const Schedule& schedule, std::string* fault) {
  const auto fail = [fault](std::string why) -> std::optional<Window> {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  const std::vector<std::string> times = engine::split(schedule.breakTime, '~');
  std::optional<engine::TimeSpan> breakStart, breakEnd;
  if (times.size() == 2) {
    breakStart = ParseClock(times[0]);
    breakEnd = ParseClock(times[1]);
  }
  if (!breakStart || !breakEnd)
    return fail("the break \"" + schedule.breakTime + "\" does not parse");
  const std::optional<engine::DateTime> first = engine::DateTime::parse(schedule.startTime);
  if (!first) return fail("the start date \"" + schedule.startTime + "\" does not parse");
  if (schedule.openTerm < 1)
    return fail("the window of " + std::to_string(schedule.openTerm) + " hours is not positive");
  // A racing day that runs past midnight comes out negative: the break "4:00~6:00" gives -2, and
  // 24 more make 22 hours, from 6:00 to 4:00 the next morning.
  int32_t dayHours = static_cast<int32_t>((*breakStart - *breakEnd).total_hours());
  if (dayHours < 0) dayHours += 24;
  // This also keeps perDay at 1 or more, so the two divisions by it below cannot divide by zero.
  if (dayHours < schedule.openTerm)
    return fail("a racing day of " + std::to_string(dayHours) +
                " hours is shorter than a window of " + std::to_string(schedule.openTerm));
  const int32_t perDay = dayHours / schedule.openTerm;
  // With 22 hours and windows of 2, a day holds 11 races: race 11 falls on day 0 in slot 10, from
  // 2:00 to 4:00 after midnight, and race 12 opens day 1 at 6:00.
  const int32_t day = (seq - 1) / perDay;
  const int32_t slot = (seq - 1) % perDay;
  const engine::DateTime dayStart = first->date() + *breakEnd + engine::TimeSpan::from_days(day);
  return Window{dayStart + engine::TimeSpan::from_hours(int64_t{slot} * schedule.openTerm),
                dayStart + engine::TimeSpan::from_hours(int64_t{slot + 1} * schedule.openTerm)};
}

std::optional<size_t> RewardRowIndex(int32_t seq, size_t rows) {
  if (rows == 0) return std::nullopt;
  // Widened before the subtraction, so the lowest seq cannot overflow. With 7 rows, race 8 is back
  // at row 0.
  const int64_t at = (int64_t{seq} - 1) % static_cast<int64_t>(rows);
  if (at < 0) return std::nullopt;
  return static_cast<size_t>(at);
}

KeyText RemainText(engine::TimeSpan remain) {
  if (remain.total_seconds() >= 60.0)
    return {"ui_localize_race_timeremain",
            {std::to_string(remain.hours()), std::to_string(remain.minutes())}};
  return {"ui_localize_race_timeremain_sec", {std::to_string(remain.seconds())}};
}

std::optional<ReplayOffer> FirstFillOffer(bool breakTime, int32_t current, int32_t lastOffered) {
  const int32_t b = breakTime ? 1 : 0;
  // The stored number carries over the end of the break: in the break after race 10 the offer is
  // race 10 and 11 is stored; once race 11 is open, current + 0 is 11 again and race 10 is not
  // offered twice.
  if (lastOffered == current + b) return std::nullopt;
  return ReplayOffer{current - 1 + b, current + b};
}

int32_t PlaceOf(const std::vector<int32_t>& rank, int32_t track) {
  const auto found = std::find(rank.begin(), rank.end(), track);
  return found == rank.end() ? -1 : static_cast<int32_t>(found - rank.begin());
}

int32_t EarnedPlace(const std::vector<int32_t>& rank, int32_t pick, int32_t places) {
  const auto n = std::min(static_cast<int32_t>(rank.size()), places);
  for (int32_t i = 0; i < n; ++i)
    if (rank[static_cast<size_t>(i)] == pick) return i;
  return -1;
}

int32_t SpeedSegment(int32_t blockIndex, int32_t blockCount, int32_t accelTerm) {
  if (accelTerm < 1) return 0;
  const int32_t length = blockCount / accelTerm;
  if (length == 0) return 0;
  // The division leaves a remainder at the end of the track: 23 blocks in 5 segments give a length
  // of 4, and block 22 would land in segment 5 without the cap at 4.
  return std::min(blockIndex / length, accelTerm - 1);
}

float RoundedCountDown(float t, float dt) {
  // The rounding turns a tiny remainder of float steps, such as 0.000004, into exactly 0;
  // otherwise the phase would stay active for one more step.
  const double left = static_cast<double>(t) - static_cast<double>(dt);
  // std::nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(left * 100000.0) / 100000.0);
}

float CountDown(float t, float dt) {
  const float rounded = RoundedCountDown(t, dt);
  return rounded < 0.0f ? 0.0f : rounded;
}

float RunStep(Phases& phases, float originSpeed, float changeSpeed, float dt) {
  const float begin = phases.beginTime > 0.0f ? phases.beginSpeed : 1.0f;
  const float finish =
      phases.beginTime <= 0.0f && phases.finishTime > 0.0f ? phases.finishSpeed : 1.0f;
  phases.beginTime = CountDown(phases.beginTime, dt);
  // Reads beginTime after its count-down: the step that ends the first phase already takes dt from
  // the second. CalulationTime does the same, and the two must stay alike for a replay to match
  // the timing.
  phases.finishTime = CountDown(phases.finishTime, phases.beginTime > 0.0f ? 0.0f : dt);
  return (begin * finish) * (originSpeed * changeSpeed) * dt;
}

engine::Vec3 MoveTowards(engine::Vec3 current, engine::Vec3 target, float maxDelta) {
  const engine::Vec3 to = target - current;
  const float sqr = to.x * to.x + to.y * to.y + to.z * to.z;
  // A zero distance must return here, before the division by it. AtFinish relies on the exact
  // landing, as its bound is only about 0.00001 units.
  if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
  const float distance = std::sqrt(sqr);
  return {current.x + to.x / distance * maxDelta, current.y + to.y / distance * maxDelta,
          current.z + to.z / distance * maxDelta};
}

float PlanarDistance(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool AtFinish(engine::Vec3 runner, engine::Vec3 last) {
  const engine::Vec3 d = last - runner;
  return d.x * d.x + d.y * d.y + d.z * d.z < kFinishSqrDistance;
}

}  // namespace RaceRules
