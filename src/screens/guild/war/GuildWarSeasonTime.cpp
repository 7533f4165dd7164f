/*
 * Runs the countdown as one coroutine that asks GuildManager for the phase each frame and writes
 * the time left to a LocalizeString. InitializeTime stores both actions before StartTimer launches
 * the coroutine, so its first step already finds them.
 */
#include "screens/guild/war/GuildWarSeasonTime.h"

#include <string>
#include <utility>
#include <vector>

#include "content/guild/GuildManager.h"

namespace {

std::vector<std::string> SeasonDayHourMinute(engine::TimeSpan t) {
  return {std::to_string(t.days()), std::to_string(t.hours()), std::to_string(t.minutes())};
}

}  // namespace

void GuildWarSeasonTime::on_create() {
  if (!timeText) timeText = object().get_component<LocalizeString>();
}

void GuildWarSeasonTime::InitializeTime(std::function<void()> endTimeCallback,
                                        std::function<void()> tickCallback) {
  onEndTimeCallback = std::move(endTimeCallback);
  onTickTimeCallback = std::move(tickCallback);
  StartTimer();
}

void GuildWarSeasonTime::StartTimer() {
  // Stopping first keeps a single countdown per component, so a repeated InitializeTime cannot
  // leave two coroutines calling the actions.
  m_timer.stop();
  m_timer.start(*this, CoTimer(), "season time");
}

void GuildWarSeasonTime::Show(const char* key, std::vector<std::string> params) {
  LocalizeString* label = timeText.get();
  if (!label) return;
  if (label->key == key && label->paramList && *label->paramList == params) return;
  label->SetLocaleKey(key, std::move(params));
}

engine::Sequence GuildWarSeasonTime::CoTimer() {
  const GuildManager& guild = *GuildManager::Instance();
  bool sawBattle = false;
  // The label reads whole seconds: it is built again only when the second or the phase changes.
  int64_t shownSecond = -1;
  bool shownBattle = false;
  for (;;) {
    const bool battle = guild.IsPossiableGuildWar();
    // This test comes before the tick, so the last frame calls the end action alone. Without
    // sawBattle, a countdown begun in the ready phase would end at once, since battle is false
    // then too.
    if (sawBattle && !battle) {
      if (onEndTimeCallback) onEndTimeCallback();
      co_return;
    }
    if (onTickTimeCallback) onTickTimeCallback();
    sawBattle = sawBattle || battle;
    const engine::TimeSpan t =
        battle ? guild.GetGuildWarBattleTime() : guild.GetGuildWarReadyTime();
    const int64_t second = t.ticks() / engine::TimeSpan::kTicksPerSecond;
    // Going from 42.9 to 42.1 seconds keeps second at 42 and skips the label; 41.9 builds it
    // again. The phase is compared as well, because both phases can stand at the same second.
    if (second != shownSecond || battle != shownBattle) {
      shownSecond = second;
      shownBattle = battle;
      const bool longer = t > engine::TimeSpan::from_minutes(1);
      if (battle) {
        if (longer) {
          Show("ui_localize_desc_arena_seasontime", SeasonDayHourMinute(t));
        } else {
          Show("ui_localize_arena_season_end_time_sec", {std::to_string(t.seconds())});
        }
      } else if (longer) {
        Show("ui_localize_arena_season_start_time", SeasonDayHourMinute(t));
      } else {
        Show("ui_localize_arena_season_start_time_sec", {std::to_string(t.seconds())});
      }
    }
    co_await engine::next_frame();
  }
}
