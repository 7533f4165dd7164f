#pragma once
// The benchmarks' long-played roster: `count` heroes cycling through the unit types `first` to
// `first + types - 1` (type of hero i: (i × 7) mod types), with grades and levels spread over
// their ranges; with `wearPiece` every hero wears one piece.

#include <cstdint>
#include <memory>
#include <utility>

#include "model/define/HeroRecords.h"

namespace benchroster {

inline SharedList<Shared<ZKShare::Define::SHero>> CyclingRoster(int32_t count, int32_t first,
                                                                int32_t types, bool wearPiece) {
  auto roster = MakeSharedList<Shared<ZKShare::Define::SHero>>();
  for (int32_t i = 0; i < count; ++i) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = i + 1;
    hero->tableid = first + (i * 7) % types;
    hero->grade = 1 + (i * 13) % 25;
    hero->level = 1 + (i * 31) % 300;
    if (wearPiece) {
      hero->equips = MakeSharedList<Shared<ZKShare::Define::SEquip>>();
      hero->equips->push_back(std::make_shared<ZKShare::Define::SEquip>());
    }
    roster->push_back(std::move(hero));
  }
  return roster;
}

}  // namespace benchroster
