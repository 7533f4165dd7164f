/*
 * Keeps a server clock, derives the time left to resets from it, turns those spans into countdown
 * texts and holds the game and battle speeds. SetBaseTime anchors the clock to a server time, and
 * GetServerNow adds the real time elapsed since that mark. The span methods start from
 * GetServerNow, and the text methods pass their spans through GetLeftTime to FormatLeft. The
 * battle speed runs separately: a change of type updates the scale, stores the type and then tells
 * the listeners.
 */
#include "core/TimeManager.h"

#include "core/Localize.h"
#include "core/TimeEnvironment.h"
#include "core/Utils_Date.h"
#include "engine/base/device_clock.h"
#include "engine/core/world.h"

namespace {

using Utils::D2;

// Adds up the span's parts and drops fractions of a second. For 1 day 02:03:04 it gives 93784 with
// days and 7384 without.
int32_t WholeSeconds(engine::TimeSpan span, bool withDays) {
  const int64_t days = withDays ? span.days() : 0;
  return static_cast<int32_t>(days * 86400 + span.hours() * 3600 + span.minutes() * 60 +
                              span.seconds());
}

}  // namespace

TimeManager::TimeManager() { _battleTimeScale = BATTLE_TIME_SCALE_X1; }

bool TimeManager::InitInstance() {
  // The order matters: ParseDayOfWeek answers the index, which counts from Sunday as 0 like
  // day_of_week in the weekly reset.
  for (const char* day : {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}) {
    m_dayShortList.emplace_back(day);
  }
  m_startTime = RealTimeNow();
  return true;
}

void TimeManager::ReleaseInstance() {
  OnChangedTimeScale.clear();
  OnChangedBattleTimeScale.clear();
}

// Reads 0 while there is no current world, so a mark taken then counts from startup.
float TimeManager::RealTimeNow() {
  engine::World* w = engine::World::current();
  return w ? w->time().realtime_since_startup() : 0.0f;
}

// ---- The server clock ----

void TimeManager::SetBaseTime(engine::DateTime time) {
  m_baseTime = time;
  // Without a new mark the clock would run ahead by the time since the last one; without a new
  // offset device times would stay on the base the first reading happened to see.
  InitStartTime();
  // Server minus device local time, in seconds: a server at 12:00:00 and a device at 11:59:30 give
  // 30.
  timeOffest = (m_baseTime - engine::DeviceClock::local_now()).total_seconds();
}

void TimeManager::InitStartTime() { m_startTime = RealTimeNow(); }

engine::DateTime TimeManager::GetServerNow() {
  // An offset of exactly 0 stands for "not computed yet". The offset does not enter the result
  // below, which rests only on the base and the elapsed real time.
  if (timeOffest == 0.0) {
    timeOffest = (m_baseTime - engine::DeviceClock::local_now()).total_seconds();
  }
  const float elapsed = RealTimeNow() - m_startTime;
  return m_baseTime.add_seconds(static_cast<double>(elapsed));
}

engine::DateTime TimeManager::GetServerNow(engine::DateTime time) const {
  // Subtracting the offset takes a server time to device local time: with an offset of 30,
  // 12:00:00 becomes 11:59:30. The offset is not computed here, so while it is still 0 the time
  // comes back unchanged.
  return time.add_seconds(-timeOffest);
}

// ---- Spans to the resets ----

engine::TimeSpan TimeManager::GetLeftTimeSpanByNextDay() {
  // At midnight exactly, a full day is left rather than zero.
  return engine::TimeSpan::from_days(1) - GetServerNow().time_of_day();
}

engine::TimeSpan TimeManager::GetLeftTimeSpanByNextWeek() {
  // One reading serves both the weekday and the time of day; two readings could fall on either
  // side of midnight and disagree.
  const engine::DateTime now = GetServerNow();
  const int d = now.day_of_week();
  // Hours from today's midnight to the coming Monday's: Monday (1) gives 168 and Saturday (6)
  // gives 48. Sunday is 0 and needs its own case, as the formula would give 192. On a Wednesday at
  // 18:00, 120 - 18 leaves 102 hours.
  const int hours = d == 0 ? 24 : 192 - 24 * d;
  return engine::TimeSpan::from_hours(hours) - now.time_of_day();
}

engine::TimeSpan TimeManager::GetLeftTimeSpanByNextMonth() {
  const engine::DateTime now = GetServerNow();
  // Full days after today, 0 on the last day of the month. On the 28th of a 30-day month at 06:00,
  // 2 days plus the 18 hours left today remain.
  const int left = engine::DateTime::days_in_month(now.year(), now.month()) - now.day();
  return engine::TimeSpan::from_days(1) - now.time_of_day() + engine::TimeSpan::from_days(left);
}

// The offset is in seconds and is simply added, so a negative one can take the result below 0.
int32_t TimeManager::GetLeftSecByNextDay(int32_t offset) {
  return offset + WholeSeconds(GetLeftTimeSpanByNextDay(), false);
}

int32_t TimeManager::GetLeftSecByNextWeek(int32_t offset) {
  return offset + WholeSeconds(GetLeftTimeSpanByNextWeek(), true);
}

int32_t TimeManager::GetLeftSecByNextMonth(int32_t offset) {
  return offset + WholeSeconds(GetLeftTimeSpanByNextMonth(), true);
}

engine::TimeSpan TimeManager::GetServerInitializationTime(int32_t _day) {
  const engine::DateTime now = GetServerNow();
  // Counts to the midnight _day days after today's: at 18:00, 1 gives 6 hours and 0 gives -18
  // hours.
  return now.date().add_days(_day) - now;
}

// Time left in the current period of terms days, with periods laid end to end from defaultTime.
// With 7-day periods and 17.5 days gone, 17 / 7 gives period 2, which ends on day 21, so 3.5 days
// are left. Exactly on day 14 the next period has begun and 7 days are left.
engine::TimeSpan TimeManager::GetLeftTimeSpanByCustom(engine::DateTime defaultTime, int32_t terms) {
  const engine::DateTime now = GetServerNow();
  // A period without a length (0, or the -1 of a length missing from the configuration) has no
  // end but the anchor; counting periods of it would step before the first date there is.
  if (terms <= 0) return defaultTime - now;
  const int64_t elapsedDays = (now - defaultTime).days();
  const int64_t period = elapsedDays / terms;  // toward zero, as the days are
  // Widened before multiplying so that the product is formed in 64 bits.
  const engine::DateTime end =
      defaultTime.add(engine::TimeSpan::from_days(static_cast<int64_t>(terms) * (period + 1)));
  return end - now;
}

engine::DateTime TimeManager::GetPveRankingDefaultTime() {
  // Year 1 marks a date that has not been read; once a date of another year is held, the
  // configuration is not asked again.
  if (PveRankingDefaultTime.year() == 1) {
    std::optional<std::string> text = TimeEnvironment::GetConfigText("PveRank.StartDay");
    std::optional<engine::DateTime> parsed = text ? engine::DateTime::parse(*text) : std::nullopt;
    PveRankingDefaultTime = parsed.value_or(engine::DateTime());
  }
  return PveRankingDefaultTime;
}

// ---- Countdown texts ----

std::string TimeManager::GetLeftStringByNextDay(std::string_view normalKey, std::string_view secKey,
                                                bool isShowDay) {
  return GetLeftTime(normalKey, secKey, GetLeftTimeSpanByNextDay(), isShowDay);
}

std::string TimeManager::GetLeftStringByNextWeek(std::string_view normalKey,
                                                 std::string_view secKey) {
  return GetLeftTime(normalKey, secKey, GetLeftTimeSpanByNextWeek(), true);
}

std::string TimeManager::GetLeftStringByNextMonth(std::string_view normalKey,
                                                  std::string_view secKey) {
  return GetLeftTime(normalKey, secKey, GetLeftTimeSpanByNextMonth(), true);
}

std::string TimeManager::GetLeftStringByCustomDay(std::string_view normalKey,
                                                  std::string_view secKey, int32_t day) {
  return GetLeftTime(normalKey, secKey, GetServerInitializationTime(day), true);
}

std::string TimeManager::GetLeftStringByCustomDay(std::string_view normalKey,
                                                  std::string_view secKey,
                                                  engine::DateTime defaultTime, int32_t terms) {
  return GetLeftTime(normalKey, secKey, GetLeftTimeSpanByCustom(defaultTime, terms), true);
}

std::string TimeManager::GetLeftStringByCustomDay(std::string_view normalKey,
                                                  std::string_view secKey,
                                                  engine::DateTime defaultTime, int32_t terms,
                                                  int32_t season) {
  // The season reaches the text as its first parameter, ahead of the time parts.
  return GetLeftTime(normalKey, season, secKey, GetLeftTimeSpanByCustom(defaultTime, terms), true);
}

std::string TimeManager::GetLeftStringByExpire(std::string_view normalKey, std::string_view secKey,
                                               engine::DateTime expire) {
  // An expiry already past makes the span negative, which is shown as 0 seconds.
  return GetLeftTime(normalKey, secKey, expire - GetServerNow(), true);
}

namespace {

// Shared by both GetLeftTime overloads; params arrives with whatever must precede the time parts.
// Without isShowDay whole days are left out, not added to the hours, so 1 day 2 hours would show 2
// hours.
std::string FormatLeft(std::string_view normalKey, std::string_view secKey, engine::TimeSpan span,
                       bool isShowDay, std::vector<std::string> params) {
  const double total = span.total_seconds();
  // Exactly 60 seconds still uses the seconds text and shows 60; normalKey starts above that and
  // drops the seconds.
  if (total > 60.0) {
    if (isShowDay) params.push_back(D2(span.days()));
    params.push_back(D2(span.hours()));
    params.push_back(D2(span.minutes()));
    return Localize::TextOrKey(normalKey, params);
  }
  params.push_back(std::to_string(total > 0.0 ? static_cast<int64_t>(total) : 0));
  return Localize::TextOrKey(secKey, params);
}

}  // namespace

std::string TimeManager::GetLeftTime(std::string_view normalKey, std::string_view secKey,
                                     engine::TimeSpan timeSpan, bool isShowDay) const {
  return FormatLeft(normalKey, secKey, timeSpan, isShowDay, {});
}

std::string TimeManager::GetLeftTime(std::string_view normalKey, int32_t season,
                                     std::string_view secKey, engine::TimeSpan timeSpan,
                                     bool isShowDay) const {
  return FormatLeft(normalKey, secKey, timeSpan, isShowDay, {std::to_string(season)});
}

// Joins three localized parts, each shown even when 0: 3725 gives 1, 2 and 5. Hours do not roll
// over into days, so 90000 gives 25 hours.
std::string TimeManager::GetTimeLocalize(int32_t totalSec) const {
  const int32_t hours = totalSec / 3600;
  const int32_t minutes = totalSec / 60 - hours * 60;
  const int32_t seconds = totalSec % 60;
  return Localize::TextOrKey("ui_localize_time_hour", {std::to_string(hours)}) +
         Localize::TextOrKey("ui_localize_time_min", {std::to_string(minutes)}) +
         Localize::TextOrKey("ui_localize_time_sec", {std::to_string(seconds)});
}

// The match is exact and case-sensitive. An unknown name answers 0, the same as "SUN", and so does
// every name before InitInstance has filled the list.
int32_t TimeManager::ParseDayOfWeek(std::string_view name) const {
  for (size_t i = 0; i < m_dayShortList.size(); ++i) {
    if (m_dayShortList[i] == name) return static_cast<int32_t>(i);
  }
  return 0;
}

// ---- Time scales ----

void TimeManager::SetTimeScale(float _time_scale) {
  // Without a world the scale is kept nowhere, yet the listeners are still told.
  if (engine::World* w = engine::World::current()) w->time().set_time_scale(_time_scale);
  OnChangedTimeScale.raise(_time_scale);
}

float TimeManager::GetTimeScale() const {
  engine::World* w = engine::World::current();
  return w ? w->time().time_scale() : 1.0f;
}

void TimeManager::SetDefaultTimeScale() {
  engine::World* w = engine::World::current();
  // Set directly on the world, so OnChangedTimeScale is not raised here, unlike in SetTimeScale.
  if (w && w->time().time_scale() != 1.0f) w->time().set_time_scale(1.0f);
  curBattleTimeScaleType(BattleTimeScaleType::x1);
}

void TimeManager::curBattleTimeScaleType(BattleTimeScaleType value) {
  if (value == _curBattleTimeScaleType) return;
  _curBattleTimeScaleType = value;
  // Must come before the raise: it updates _battleTimeScale, which the listeners receive with the
  // new type.
  SaveBattleScaleType(value);
  OnChangedBattleTimeScale.raise(value, _battleTimeScale);
}

void TimeManager::SaveBattleScaleType(BattleTimeScaleType newType) {
  _battleTimeScale = ScaleOf(newType);
  TimeEnvironment::StoreInt(BATTLE_TIME_SCALE_TYPE_SAVE_KEY, static_cast<int32_t>(newType));
}

void TimeManager::SetBattleTimeScale(BattleTimeScaleType scaleType) {
  // Changes the scale alone: the current type and the stored value stay as they were and no
  // listener is told.
  _battleTimeScale = ScaleOf(scaleType);
}

void TimeManager::DoNextScale() {
  const int32_t next = static_cast<int32_t>(_curBattleTimeScaleType) + 1;
  // End lies past the last usable type, so stepping on from the last one wraps to x1.
  curBattleTimeScaleType(next >= static_cast<int32_t>(BattleTimeScaleType::End)
                             ? BattleTimeScaleType::x1
                             : static_cast<BattleTimeScaleType>(next));
}
