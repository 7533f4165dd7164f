#pragma once
// Definitions of the dungeon. For now: the tile kinds, whose names form the keys of their popup
// switches and which the tile table names.

#include <cstdint>

#include "engine/base/enum.h"

namespace DefineDungeon {

// The tile kinds but the last one. `NULL` (34) is a macro in C++, so that member is spelled
// NULL_; its name in texts and keys stays "NULL", which is what the name table holds.
#define ZK_ENUM_DefineDungeon_TILETYPE(X)                                                     \
  X(NORMAL, 0) X(RANDOM, 1) X(BATTLE, 2) X(BATTLEBOSS, 3) X(REVIVAL, 4) X(HEAL, 5)           \
  X(BUFFATK, 6) X(BUFFDEFENCE, 7) X(DEBUFFATK, 8) X(DEBUFFDEFENCE, 9) X(RANDOMREWARD, 10)    \
  X(JAIL, 11) X(ESCAPE, 12) X(MOVEUP, 13) X(MOVEDOWN, 14) X(MOVELEFT, 15) X(MOVERIGHT, 16)   \
  X(EXPLORE, 17) X(TRAP, 18) X(COINREWARD, 19) X(CONDITIONREWARD, 20) X(WALL, 21)            \
  X(START, 22) X(BLOCK, 23) X(MATE, 24) X(BUFFRESET, 25) X(CLIENT_FREEZE, 26) X(BROKEN, 27)  \
  X(BOMB, 28) X(BOMBCLEAR, 29) X(WALL_FIRE, 30) X(WALL_NATURAL, 31) X(WALL_WATER, 32)        \
  X(WALL_WIND, 33)

enum class TILETYPE : int32_t { ZK_ENUM_DefineDungeon_TILETYPE(ENGINE_ENUM_MEMBER_) NULL_ = 34 };
inline const ::engine::EnumTable<TILETYPE>& engine_enum_table(TILETYPE*) {
  using EngineEnumSelf_ = TILETYPE;
  static const ::engine::EnumTable<TILETYPE> table(
      {ZK_ENUM_DefineDungeon_TILETYPE(ENGINE_ENUM_ENTRY_){"NULL", TILETYPE::NULL_}}, "TILETYPE");
  return table;
}

}  // namespace DefineDungeon
