/*
 * Works out the run game's rewards, daily reset and hero rests from the values passed in, and
 * keeps no state between calls. The factor from ClearBonus is meant for ResultRewards, which needs
 * it to be at least 1.
 */
#include "content/minigames/RunGameRules.h"

#include "engine/base/strings.h"

namespace RunGameRules {

int32_t KindOfOne(RunRewardColumn column) {
  const auto v = static_cast<int32_t>(column);
  // Columns 5 to 8 map to kinds 1 to 4, so column 6 gives kind 2.
  return v >= 5 && v <= 8 ? v - 4 : 0;
}

int32_t KindOfMax(RunRewardColumn column) {
  const auto v = static_cast<int32_t>(column);
  return v >= 1 && v <= 4 ? v : 0;
}

int32_t ClearBonus(const std::optional<std::string>& text) {
  if (!text) return 1;
  const std::optional<int32_t> value = engine::parse_int32(*text);
  // A factor below 1 would take pickups away; it pays no bonus instead.
  return value && *value >= 1 ? *value : 1;
}

void ResultRewards(const std::array<std::optional<Rewards>, 4>& perPickup,
                   const std::array<int32_t, 4>& counts, int32_t clearBonus, RewardList& rewards,
                   RewardList& bonus) {
  rewards.clear();
  bonus.clear();
  for (size_t k = 0; k < perPickup.size(); ++k) {
    if (perPickup[k]) rewards.push_back(*perPickup[k] * counts[k]);
  }
  // The pickups themselves are already in rewards, so only the surplus goes here: 40 earned with a
  // factor of 3 adds 80. A factor of 1 still adds one entry per reward, each multiplied by 0.
  const int64_t extra = static_cast<int64_t>(clearBonus) - 1;
  for (const Rewards& reward : rewards) bonus.push_back(reward * extra);
}

engine::TimeSpan UntilNextReset(engine::DateTime now) { return now.date().add_days(1) - now; }

bool IsLaterDay(engine::DateTime now, engine::DateTime latest) {
  return now.date() > latest.date();
}

std::vector<RunHeroSpanTime> RestTimes(
    const std::vector<Shared<ZKShare::Define::SRunHero>>& records, engine::DateTime now,
    double restSeconds) {
  std::vector<RunHeroSpanTime> out;
  for (const auto& record : records) {
    if (!record) continue;
    const double elapsed = (now - record->time).total_seconds();
    if (restSeconds > elapsed) out.push_back({record->heroid, restSeconds - elapsed});
  }
  return out;
}

}  // namespace RunGameRules
