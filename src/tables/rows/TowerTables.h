#pragma once
// The tower tables: the towers (the normal tower and the four faction towers) with their open
// days and daily limits, and one floor table per tower. The floor tables share one row layout.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/shared.h"
#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_Tower(C, A)                                                                      \
  C(Int, Index) C(Text, TowerId) C(Text, EnterDay) C(Int, UseFaction) C(Int, DailyChallengeFloor) \
  C(Text, ContentId)
// clang-format on
#define ZK_TABLE_Towerfloor(C, A) C(Int, FloorID) C(Int, BattleID) C(Bool, Enable) C(Text, Rewards)
// Every floor table reads all the floor columns.
#define ZK_TABLE_TowerNormal(C, A) ZK_TABLE_Towerfloor(C, A)
#define ZK_TABLE_TowerFire(C, A) ZK_TABLE_Towerfloor(C, A)
#define ZK_TABLE_TowerWind(C, A) ZK_TABLE_Towerfloor(C, A)
#define ZK_TABLE_TowerNatural(C, A) ZK_TABLE_Towerfloor(C, A)
#define ZK_TABLE_TowerWater(C, A) ZK_TABLE_Towerfloor(C, A)

namespace TableData {

ZK_TABLE(Tower, Tower, ZK_TABLE_Tower)

ZK_TABLE_ROW(Towerfloor, ZK_TABLE_Towerfloor)
ZK_TABLE_DERIVED(TowerNormal, Towernormal, Towerfloor, ZK_TABLE_TowerNormal)
ZK_TABLE_DERIVED(TowerFire, Towerfire, Towerfloor, ZK_TABLE_TowerFire)
ZK_TABLE_DERIVED(TowerWind, Towerwind, Towerfloor, ZK_TABLE_TowerWind)
ZK_TABLE_DERIVED(TowerNatural, Towernatural, Towerfloor, ZK_TABLE_TowerNatural)
ZK_TABLE_DERIVED(TowerWater, Towerwater, Towerfloor, ZK_TABLE_TowerWater)

// Whether a tower whose open days are `enterDay` is open on the weekday `today` (Sunday = 0).
// The brackets are dropped and the rest split at ","; a piece "ALL" in any case opens every day,
// any other piece names the day whose upper-case three-letter name (SUN ... SAT) it is exactly.
// As with the server clock's day parser, a piece that is no such name (lower case, padded,
// anything else) stands for Sunday. An empty or blank text is never open.
bool IsUnlockDay(std::string_view enterDay, int32_t today);

// The highest floor number with Enable set, 0 when none is: the tower screen shows the floors up
// to it, so disabled floors at the end of a table stay hidden.
template <class Row>
int32_t HighestEnabledFloor(const std::vector<Shared<const Row>>& floors) {
  int32_t highest = 0;
  for (const auto& floor : floors) {
    if (floor && floor->Enable && floor->FloorID > highest) highest = floor->FloorID;
  }
  return highest;
}

}  // namespace TableData

// clang-format off
#define ZK_TABLES_Tower(X) \
  X(Tower) X(TowerNormal) X(TowerFire) X(TowerWind) X(TowerNatural) X(TowerWater)
// clang-format on
