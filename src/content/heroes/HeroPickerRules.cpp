/*
 * Picks heroes for the run game's picker without keeping any state: a hero list is cut to one
 * record per table id, and a default is chosen from the rows built for display. The results share
 * the caller's records and copy none.
 */
#include "content/heroes/HeroPickerRules.h"

#include <algorithm>
#include <cmath>

#include "model/HeroSorters.h"

namespace D = ZKShare::Define;

namespace HeroPickerRules {

std::vector<Shared<D::SHero>> BestPerKind(const SharedList<Shared<D::SHero>>& list) {
  std::vector<Shared<D::SHero>> best;
  if (!list) return best;
  for (const auto& hero : *list) {
    if (!hero || hero->tableid > kMaxRunnerTableID) continue;
    auto same = std::find_if(best.begin(), best.end(),
                             [&](const auto& b) { return b->tableid == hero->tableid; });
    if (same == best.end()) {
      // The first hero of a table id takes the place; a later one replaces it only when strictly
      // better, so full ties keep the earlier record.
      best.push_back(hero);
    } else if (hero->grade > (*same)->grade ||
               (hero->grade == (*same)->grade && hero->level > (*same)->level)) {
      *same = hero;
    }
  }
  std::ranges::stable_sort(best, HeroInventory_Sort{});
  return best;
}

int32_t RestSeconds(std::optional<double> remaining) {
  if (!remaining) return 0;
  // 4.2 and 4.0 both give 5, while -1.5 gives 0.
  return static_cast<int32_t>(std::trunc(*remaining)) + 1;
}

Shared<D::SHero> DefaultRunner(const std::vector<RunnerRow>& rows, int32_t previousTableID) {
  if (previousTableID > 0) {
    for (const RunnerRow& row : rows) {
      if (row.hero && !row.resting && row.hero->tableid == previousTableID) return row.hero;
    }
  }
  Shared<D::SHero> chosen;
  for (const RunnerRow& row : rows) {
    if (!row.hero || row.resting) continue;
    // On equal grade and table id the earlier row stays.
    if (!chosen || row.hero->grade > chosen->grade ||
        (row.hero->grade == chosen->grade && row.hero->tableid < chosen->tableid)) {
      chosen = row.hero;
    }
  }
  return chosen;
}

}  // namespace HeroPickerRules
