#pragma once
// How tests give a unit the buff state targeting reads (charm, provoke, invisibility, removable
// crowd control and debuffs). The one place to change when the unit's buff container answers
// these queries itself.

#include <cstdint>
#include <utility>

#include "battle/character/CharacterBase.h"

namespace battletest {

inline void GiveBuffFlag(CharacterBase& unit, Battle::BuffFlag flag) {
  Utils::SetFlag(unit.StandIn_BuffFlags, flag, true);
}
inline void SetProvoker(CharacterBase& unit, CharacterBase* provoker) {
  GiveBuffFlag(unit, Battle::BuffFlag::PROVOKE);
  unit.StandIn_ProvokeTarget = provoker;
}
inline void SetRemovableDebuffCC(CharacterBase& unit, int32_t cc, int32_t debuffs) {
  unit.StandIn_DebuffCC = {cc, debuffs};
}

}  // namespace battletest
