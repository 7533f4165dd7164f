#pragma once
// The rules of the run game's hero picker: the best copy of each hero kind, a resting kind's
// seconds and the runner chosen by default.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

namespace HeroPickerRules {

// The kinds with a table id above this are not runners.
inline constexpr int32_t kMaxRunnerTableID = 900;

// One hero per table id, the highest grade then the highest level, without the table ids above
// kMaxRunnerTableID, in hero-inventory order.
std::vector<Shared<ZKShare::Define::SHero>> BestPerKind(
    const SharedList<Shared<ZKShare::Define::SHero>>& list);

// The whole seconds a resting kind shows: its remaining time truncated toward zero plus 1, 0
// without a rest entry (0 or less: free).
int32_t RestSeconds(std::optional<double> remaining);

struct RunnerRow {
  Shared<ZKShare::Define::SHero> hero;
  bool resting = false;
};
// The previous runner's kind when a free row shows it; else among the free rows the highest
// grade, then the lowest table id; none without a free row.
Shared<ZKShare::Define::SHero> DefaultRunner(const std::vector<RunnerRow>& rows,
                                             int32_t previousTableID);

}  // namespace HeroPickerRules
