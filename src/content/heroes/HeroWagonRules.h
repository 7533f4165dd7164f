#pragma once
// The rules of the dismantle popup's hero tabs: which heroes each tab lists and in which order,
// and the dismissal's configured reward preview. They read the unit tables and the configuration
// only; the screens add the heroes' reset materials to the preview.

#include <cstdint>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"

namespace HeroWagonRules {

using HeroRef = Shared<ZKShare::Define::SHero>;

// A hero can be given up: its unit row exists and starts at grade C or below, the hero is at most
// B_Plus (grade 3) and holds its own level (not lent by resonance).
bool IsDismissable(const ZKShare::Define::SHero& hero);
// The dismissable heroes of `heroes`, grade and level descending, then faction id ascending and
// table id descending. Locked heroes are listed.
std::vector<HeroRef> DismissList(const std::vector<HeroRef>& heroes);

// The number of grade-1 heroes that make one hero of `grade`: 1 at grade 1 or below, else the
// product of (1 + the grade row's CostQTY) over the grades below; a missing row counts 0.
int64_t GetDismissMinGradeAmount(int32_t grade);
// The configured rewards ("Dismiss.Slime.Rewards", per grade-1 hero) for dismissing `heroes`,
// each scaled by its grade's amount; items and currencies only. Empty without the value.
Shared<ZKShare::Define::SProperty> DismissConfiguredRewards(const std::vector<HeroRef>& heroes);
// Adds the configured rewards of one grade-1 hero `times` over to the bag: items by their table
// index, currencies by kind; other kinds and a missing value add nothing.
void AddConfiguredDismissReward(ZKShare::Define::SProperty& bag, int64_t times);

// The reset list: heroes above level 1 that hold their own level, in the given order.
std::vector<HeroRef> ResetList(const std::vector<HeroRef>& heroes);
// A hero may lose a grade: at least grade S (6) and its unit row starts above grade 3.
bool PassesRevertTest(const ZKShare::Define::SHero& hero);
// The revert list. Normally one hero per table id that has more than one hero passing the test:
// the lowest copy above grade 5 (grade, level, hero id), ordered grade and level ascending, table
// id descending. With `revertFree` every passing hero, by table id, grade, level and hero id.
std::vector<HeroRef> RevertList(const std::vector<HeroRef>& heroes, bool revertFree);

}  // namespace HeroWagonRules
