#pragma once
// The client's clocks. The server clock tells the current server time as the last server time
// received plus the real time elapsed since it arrived; the device clock is never game time. On
// it stand the spans to the daily (00:00), weekly (Monday 00:00) and monthly (the 1st, 00:00)
// resets and to the end of custom periods counted in days from an anchor, all on the server
// time's own calendar fields without any zone conversion, and their localized countdown texts.
// It also wraps the engine's global time scale and keeps the battle speed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/core/signal.h"

// The battle speed buttons' steps; x0 plays at the speed of x1.
#define ZK_ENUM_BattleTimeScaleType(X) X(x1, 0) X(x2, 1) X(x0, 2) X(End, 3)
ENGINE_ENUM(BattleTimeScaleType, int32_t, ZK_ENUM_BattleTimeScaleType)

class TimeManager : public Singleton::Data::SingletonData<TimeManager> {
 public:
  static constexpr std::string_view BATTLE_TIME_SCALE_TYPE_SAVE_KEY = "battle_time_scale_type";
  static constexpr float BATTLE_TIME_SCALE_X0 = 0.0f;
  static constexpr float BATTLE_TIME_SCALE_X1 = 1.0f;
  static constexpr float BATTLE_TIME_SCALE_X2 = 2.0f;

  // Anchors of the custom periods.
  static inline const engine::DateTime ArenaDefaultTime =
      *engine::DateTime::from_fields(2020, 1, 6);
  static inline const engine::DateTime HousingDefaultTime =
      *engine::DateTime::from_fields(2020, 1, 6);
  static inline const engine::DateTime GuildWarDefaultTime =
      *engine::DateTime::from_fields(2020, 1, 13);
  // Year 1 until GetPveRankingDefaultTime reads it from the configuration.
  static inline engine::DateTime PveRankingDefaultTime;

  // Raised with the new scale by SetTimeScale.
  static inline engine::Signal<float> OnChangedTimeScale;
  // Raised with the new battle speed and its scale when the speed changes.
  static inline engine::Signal<BattleTimeScaleType, float> OnChangedBattleTimeScale;

  TimeManager();

  // ---- The server clock ----

  // Replaces the base time (the gate's and the login's server time). The real-time mark and the
  // device offset are taken anew with it, so the clock is exact to the reply's arrival from
  // either reply on, and device times of chat messages follow the latest base.
  void SetBaseTime(engine::DateTime time);
  engine::DateTime BaseTime() const { return m_baseTime; }
  // The base time plus the real time elapsed since the mark (single precision seconds).
  engine::DateTime GetServerNow();
  // The device time of a server time: `time` minus the server's lead over the device.
  engine::DateTime GetServerNow(engine::DateTime time) const;
  // Takes the real-time mark from which the base time counts.
  void InitStartTime();

  // ---- Spans to the resets ----

  engine::TimeSpan GetLeftTimeSpanByNextDay();
  engine::TimeSpan GetLeftTimeSpanByNextWeek();
  engine::TimeSpan GetLeftTimeSpanByNextMonth();
  // `offset` plus the span's whole hours, minutes and seconds; the day part is not counted.
  int32_t GetLeftSecByNextDay(int32_t offset);
  // `offset` plus the span's whole days, hours, minutes and seconds.
  int32_t GetLeftSecByNextWeek(int32_t offset);
  int32_t GetLeftSecByNextMonth(int32_t offset);
  // From now until 00:00 of the day `_day` days ahead (negative for 0).
  engine::TimeSpan GetServerInitializationTime(int32_t _day);
  // Until the end of the current period of `terms` days counted from `defaultTime`: whole days
  // since the anchor truncated toward zero, so before the anchor the first period ends `terms`
  // days after it; with terms 0 or below the end is the anchor itself.
  engine::TimeSpan GetLeftTimeSpanByCustom(engine::DateTime defaultTime, int32_t terms);
  // The PvE ranking anchor, read once from "PveRank.StartDay"; year 1 (and read again next
  // time) while the key is missing or not a date.
  engine::DateTime GetPveRankingDefaultTime();

  // ---- Countdown texts ----

  std::string GetLeftStringByNextDay(std::string_view normalKey, std::string_view secKey,
                                     bool isShowDay);
  std::string GetLeftStringByNextWeek(std::string_view normalKey, std::string_view secKey);
  std::string GetLeftStringByNextMonth(std::string_view normalKey, std::string_view secKey);
  std::string GetLeftStringByCustomDay(std::string_view normalKey, std::string_view secKey,
                                       int32_t day);
  std::string GetLeftStringByCustomDay(std::string_view normalKey, std::string_view secKey,
                                       engine::DateTime defaultTime, int32_t terms);
  std::string GetLeftStringByCustomDay(std::string_view normalKey, std::string_view secKey,
                                       engine::DateTime defaultTime, int32_t terms, int32_t season);
  std::string GetLeftStringByExpire(std::string_view normalKey, std::string_view secKey,
                                    engine::DateTime expire);
  // More than 60 seconds: `normalKey` with days (only with isShowDay), hours within the day and
  // minutes, each with at least two digits; otherwise `secKey` with the whole seconds, 0 for a
  // span of zero or less.
  std::string GetLeftTime(std::string_view normalKey, std::string_view secKey,
                          engine::TimeSpan timeSpan, bool isShowDay) const;
  // The same with the season number as the first parameter of either key.
  std::string GetLeftTime(std::string_view normalKey, int32_t season, std::string_view secKey,
                          engine::TimeSpan timeSpan, bool isShowDay) const;
  // Hours, minutes and seconds of a number of seconds, always all three pieces.
  std::string GetTimeLocalize(int32_t totalSec) const;
  // The weekday (Sunday 0 to Saturday 6) of an exact short name ("MON"); Sunday for any other.
  int32_t ParseDayOfWeek(std::string_view name) const;

  // ---- Time scales ----

  void SetTimeScale(float _time_scale);
  float GetTimeScale() const;
  // Puts the global time scale back to 1 when it is not 1, without raising OnChangedTimeScale,
  // and the battle speed back to x1.
  void SetDefaultTimeScale();

  float battleTimeScale() const { return _battleTimeScale; }
  BattleTimeScaleType curBattleTimeScaleType() const { return _curBattleTimeScaleType; }
  // A different speed is stored, saved and announced; the same one changes nothing.
  void curBattleTimeScaleType(BattleTimeScaleType value);
  void SaveBattleScaleType(BattleTimeScaleType newType);
  void SetBattleTimeScale(BattleTimeScaleType scaleType);
  // x1, x2, x0, then x1 again.
  void DoNextScale();
  BattleTimeScaleType GetBattleTimeScale() const { return _curBattleTimeScaleType; }
  bool IsVaildMapType() const { return true; }

  // The server's lead over the device clock in seconds.
  double timeOffest = 0.0;
  // Real time since start-up, in seconds, when the base time was taken.
  float m_startTime = 0.0f;
  // SUN, MON, ... SAT.
  std::vector<std::string> m_dayShortList;

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  static float RealTimeNow();
  static float ScaleOf(BattleTimeScaleType type) {
    return type == BattleTimeScaleType::x2 ? BATTLE_TIME_SCALE_X2 : BATTLE_TIME_SCALE_X1;
  }

  engine::DateTime m_baseTime;
  float _battleTimeScale = BATTLE_TIME_SCALE_X1;
  BattleTimeScaleType _curBattleTimeScaleType = BattleTimeScaleType::x1;
};
