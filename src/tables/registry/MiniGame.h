#pragma once
// The mini-game indexes (the race's tiles, speed draws and rewards; the runner game's lives and
// rewards by player level), the world boss's steps and missions, and the PvE ranking's leagues,
// challenges and clear rewards.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/MiniGameFields.h).

#include <cstdint>

#include "model/RaceTileType.h"
#include "tables/registry/Index.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace TableManager {

namespace Race {
const Rows<TableData::TableData_Racetile>& TileAll();
const Rows<TableData::TableData_Raceaccel>& AccelAll();
const Rows<TableData::TableData_Racereward>& RewardAll();
// The first tile row whose TileType is exactly the kind's name; none when absent.
const TableData::TableData_Racetile* FindTile(RaceTileType type);
}  // namespace Race

namespace Run {
const TableData::TableData_Runlife* FindLife(int32_t unitId);
// The reward row of a player level's band: the level cut down to a multiple of ten, held
// between the lowest and the highest UserLV of the table; none when that band has no row or the
// table is empty.
const TableData::TableData_Runreward* FindReward(int32_t userLevel);
}  // namespace Run

namespace WorldBoss {
namespace Step {
const TableData::TableData_Worldbossstep* Find(int32_t stepId);
}  // namespace Step
namespace Mission {
const Rows<TableData::TableData_Worldbossmission>* FindMany(int32_t stepId);
}  // namespace Mission
}  // namespace WorldBoss

namespace PVE_Ranking {
namespace Noblity {
const TableData::TableData_Pvenoblity* Find(int32_t idx);
const Rows<TableData::TableData_Pvenoblity>& FindAll();
}  // namespace Noblity
namespace Challenge {
// The levels of a challenge; none when absent.
const Rows<TableData::TableData_Pvechallenge>* FindAll(int32_t challengeId);
// The first level row of a challenge with that Challenge_Lv; none when the challenge or the
// level is absent.
const TableData::TableData_Pvechallenge* Find(int32_t challengeId, int32_t challengeLv);
// The Challenge_Lv of the challenge's last row; -1 for an absent challenge.
int32_t FindMaxChallengeLv(int32_t challengeId);
}  // namespace Challenge
namespace ClearReward {
const Rows<TableData::TableData_Pveclearreward>& FindAll();
const TableData::TableData_Pveclearreward* Find(int32_t clearCount);
}  // namespace ClearReward
}  // namespace PVE_Ranking

}  // namespace TableManager
