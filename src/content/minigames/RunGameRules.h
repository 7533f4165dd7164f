#pragma once
// The run mini game's arithmetic outside the run, as plain functions: the reward kind of a reward
// column, the clear bonus, a run's rewards and its clear bonus, the time to the daily reset and
// whether the day changed, and the heroes' rest times from their run records.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "model/content/minigames/RunGameTypes.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"

namespace RunGameRules {

// How long a hero rests before it may run again.
struct RunHeroSpanTime {
  int32_t tableID = 0;        // the hero's table id
  double remainCooltime = 0;  // seconds; keeps going below 0
};

// The reward kind (1 to 4) of Reward{k}_One, or of Reward{k}_Max; 0 for any other column.
int32_t KindOfOne(RunRewardColumn column);
int32_t KindOfMax(RunRewardColumn column);

// The clear bonus factor c from the configured text: a win pays the pickups c times. 1 (no
// bonus) when the text is missing, is not an integer or is below 1.
int32_t ClearBonus(const std::optional<std::string>& text);

// A run's rewards: for kind k = 1 to 4, what one pickup gives times the run's pickups of the kind
// into `rewards`, and that times (clearBonus - 1) into `bonus`. Both lists are emptied first; a
// kind whose pickup gives no reward is left out of both.
void ResultRewards(const std::array<std::optional<Rewards>, 4>& perPickup,
                   const std::array<int32_t, 4>& counts, int32_t clearBonus, RewardList& rewards,
                   RewardList& bonus);

// The time from `now` to the next midnight (00:00 of the next day).
engine::TimeSpan UntilNextReset(engine::DateTime now);
// Whether `now` falls on a later calendar day than `latest`.
bool IsLaterDay(engine::DateTime now, engine::DateTime latest);

// The rest list from the heroes' run records at `now`: each record whose run is less than
// `restSeconds` ago rests the time left, in the records' order. Absent records are skipped.
std::vector<RunHeroSpanTime> RestTimes(
    const std::vector<Shared<ZKShare::Define::SRunHero>>& records, engine::DateTime now,
    double restSeconds);

}  // namespace RunGameRules
