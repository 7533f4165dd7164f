#pragma once
// The fixed troop of the opening tutorial battles: one hero per TutorialBattleHero row.

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

namespace TutorialOpening {

// Every TutorialBattleHero row in file order as a new hero record: its hero type, grade and
// level, the faction of the type's UnitBase row (0 without one) and one piece of equipment per
// id of the row's equipment columns (an empty cell, 0, is none); every other field as a new record
// has it.
SharedList<Shared<ZKShare::Define::SHero>> MakeOpeningTroop();

}  // namespace TutorialOpening
