/*
 * Indexes the race, runner, world boss and PvE ranking tables and serves lookups in them. The two
 * build steps fill file-level lists, maps keyed by one column and groups of rows sharing a key;
 * the finders read that shared state and change nothing, so they depend on the build having run.
 * Whole-table finders return a reference, while lookups by key return a pointer that is null when
 * nothing matches. Two lookups do more than fetch a key: the runner reward picks a level band, and
 * the highest challenge level relies on row order.
 */
#include "tables/registry/MiniGame.h"

#include <limits>

#include "engine/base/enum.h"
#include "tables/registry/Build.h"
#include "tables/registry/Lookup.h"
#include "tables/registry/MiniGameFields.h"

namespace TableManager {

ListRef<TableData::TableData_Racetile> mRaceTile;
ListRef<TableData::TableData_Raceaccel> mRaceAccel;
ListRef<TableData::TableData_Racereward> mRaceReward;
RowMap<int32_t, TableData::TableData_Runlife> mRunLife;
RowMap<int32_t, TableData::TableData_Runreward> mRunReward;
RowMap<int32_t, TableData::TableData_Worldbossstep> mWorldBossStepMap;
GroupMap<int32_t, TableData::TableData_Worldbossmission> mWorldBossMission;
ListRef<TableData::TableData_Pvenoblity> mPveNoblity;
ListRef<TableData::TableData_Pveclearreward> mPveClearReward;
RowMap<int32_t, TableData::TableData_Pvenoblity> mPveNoblityMap;
GroupMap<int32_t, TableData::TableData_Pvechallenge> mPveChallenge;
RowMap<int32_t, TableData::TableData_Pveclearreward> mPveClearRewardMap;

namespace Build {

engine::Result<void> MiniGames(Group& group) {
  using namespace TableData;
  // The race tables are kept as plain lists with no key, so unlike the keyed maps below they have
  // no repeated key to fail on.
  mRaceTile = Index::ListOf(group.RaceTileTable);
  mRaceAccel = Index::ListOf(group.RaceAccelTable);
  mRaceReward = Index::ListOf(group.RaceRewardTable);

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.RunLifeTable), "RunLife", ZK_FIELD(mRunLife),
                         [](const TableData_Runlife& r) { return r.Unit_ID; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.RunRewardTable), "RunReward", ZK_FIELD(mRunReward),
                         [](const TableData_Runreward& r) { return r.UserLV; }));
  return engine::ok();
}

engine::Result<void> WorldBossAndPve(Group& group) {
  using namespace TableData;
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.WorldBossStepTable), "WorldBossStep",
                         ZK_FIELD(mWorldBossStepMap),
                         [](const TableData_Worldbossstep& r) { return r.StepID; }));
  mWorldBossMission =
      Index::GroupBy<int32_t>(Index::RowsOf(group.WorldBossMissionTable),
                              [](const TableData_Worldbossmission& r) { return r.StepID; });

  // PveNoblity and PveClearReward are each indexed twice, as a list for reading the whole table
  // and as a map for lookup by key. Both forms must be filled from the same table, or FindAll and
  // Find would disagree.
  mPveNoblity = Index::ListOf(group.PveNoblityTable);
  mPveClearReward = Index::ListOf(group.PveClearRewardTable);
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.PveNoblityTable), "PveNoblity",
                         ZK_FIELD(mPveNoblityMap),
                         [](const TableData_Pvenoblity& r) { return r.idx; }));
  // Many rows may share a Challenge_ID, one for each level, so they are grouped instead of mapped.
  // Their order within the group matters to FindMaxChallengeLv.
  mPveChallenge =
      Index::GroupBy<int32_t>(Index::RowsOf(group.PveChallengeTable),
                              [](const TableData_Pvechallenge& r) { return r.Challenge_ID; });
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.PveClearRewardTable), "PveClearReward",
                         ZK_FIELD(mPveClearRewardMap),
                         [](const TableData_Pveclearreward& r) { return r.ClearCount; }));
  return engine::ok();
}

}  // namespace Build

namespace Race {

const Rows<TableData::TableData_Racetile>& TileAll() { return ListOrEmpty(mRaceTile); }
const Rows<TableData::TableData_Raceaccel>& AccelAll() { return ListOrEmpty(mRaceAccel); }
const Rows<TableData::TableData_Racereward>& RewardAll() { return ListOrEmpty(mRaceReward); }

const TableData::TableData_Racetile* FindTile(RaceTileType type) {
  // TileType is stored as text, so the enum value is turned into its name once, before the scan,
  // and compared exactly, including case.
  const std::string name = engine::enum_name(type);
  for (const auto& row : TileAll()) {
    if (row && row->TileType == name) return row.get();
  }
  return nullptr;
}

}  // namespace Race

namespace Run {

const TableData::TableData_Runlife* FindLife(int32_t unitId) {
  return Index::RowOrNull(mRunLife, unitId);
}

const TableData::TableData_Runreward* FindReward(int32_t userLevel) {
  // Without this check an empty map would leave both limits at their starting values and the
  // clamping below would work on meaningless bounds.
  if (mRunReward.empty()) return nullptr;
  // The limits start at the opposite extremes so that the first key read replaces both of them.
  int32_t lowest = std::numeric_limits<int32_t>::max();
  int32_t highest = std::numeric_limits<int32_t>::min();
  // All keys are visited because the map iterates in insertion order, so its first and last
  // entries need not be the lowest and highest levels.
  for (const auto& [level, row] : mRunReward) {
    if (level < lowest) lowest = level;
    if (level > highest) highest = level;
  }
  // Integer division drops the last digit. With UserLV keys 10, 20 and 30, level 25 gives 20,
  // level 7 gives 0 and is raised to 10, and level 99 gives 90 and is lowered to 30.
  int32_t band = userLevel / 10 * 10;
  if (band < lowest) band = lowest;
  if (band > highest) band = highest;
  // Clamping only guarantees a band within the limits, not an existing one: with keys 10 and 30,
  // level 25 gives 20 and the result is null.
  return Index::RowOrNull(mRunReward, band);
}

}  // namespace Run

namespace WorldBoss {
namespace Step {
const TableData::TableData_Worldbossstep* Find(int32_t stepId) {
  return Index::RowOrNull(mWorldBossStepMap, stepId);
}
}  // namespace Step
namespace Mission {
const Rows<TableData::TableData_Worldbossmission>* FindMany(int32_t stepId) {
  return mWorldBossMission.find(stepId);
}
}  // namespace Mission
}  // namespace WorldBoss

namespace PVE_Ranking {

namespace Noblity {
const TableData::TableData_Pvenoblity* Find(int32_t idx) {
  return Index::RowOrNull(mPveNoblityMap, idx);
}
const Rows<TableData::TableData_Pvenoblity>& FindAll() { return ListOrEmpty(mPveNoblity); }
}  // namespace Noblity

namespace Challenge {

const Rows<TableData::TableData_Pvechallenge>* FindAll(int32_t challengeId) {
  return mPveChallenge.find(challengeId);
}

const TableData::TableData_Pvechallenge* Find(int32_t challengeId, int32_t challengeLv) {
  const auto* levels = FindAll(challengeId);
  if (!levels) return nullptr;
  for (const auto& row : *levels) {
    if (row && row->Challenge_Lv == challengeLv) return row.get();
  }
  return nullptr;
}

int32_t FindMaxChallengeLv(int32_t challengeId) {
  // An unknown challenge has no last level to read.
  const auto* levels = FindAll(challengeId);
  // Reads the last row without comparing levels, so the answer is the highest level only when the
  // table lists a challenge's levels in ascending order. Rows with levels 1, 2, 3 give 3.
  if (!levels || levels->empty() || !levels->back()) return -1;
  return levels->back()->Challenge_Lv;
}

}  // namespace Challenge

namespace ClearReward {
const Rows<TableData::TableData_Pveclearreward>& FindAll() { return ListOrEmpty(mPveClearReward); }
const TableData::TableData_Pveclearreward* Find(int32_t clearCount) {
  return Index::RowOrNull(mPveClearRewardMap, clearCount);
}
}  // namespace ClearReward

}  // namespace PVE_Ranking

}  // namespace TableManager
