#pragma once
// The mini-game indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/MiniGame.h read them; tests reach them here. Each is defined
// once, in tables/registry/MiniGame.cpp.

#include "tables/registry/Index.h"
#include "tables/registry/MiniGame.h"

namespace TableManager {

extern ListRef<TableData::TableData_Racetile> mRaceTile;
extern ListRef<TableData::TableData_Raceaccel> mRaceAccel;
extern ListRef<TableData::TableData_Racereward> mRaceReward;
extern RowMap<int32_t, TableData::TableData_Runlife> mRunLife;
// By UserLV, the player level at which each reward band starts.
extern RowMap<int32_t, TableData::TableData_Runreward> mRunReward;

extern RowMap<int32_t, TableData::TableData_Worldbossstep> mWorldBossStepMap;
extern GroupMap<int32_t, TableData::TableData_Worldbossmission> mWorldBossMission;
extern ListRef<TableData::TableData_Pvenoblity> mPveNoblity;
extern ListRef<TableData::TableData_Pveclearreward> mPveClearReward;
extern RowMap<int32_t, TableData::TableData_Pvenoblity> mPveNoblityMap;
// The levels of each challenge, in table order.
extern GroupMap<int32_t, TableData::TableData_Pvechallenge> mPveChallenge;
extern RowMap<int32_t, TableData::TableData_Pveclearreward> mPveClearRewardMap;

}  // namespace TableManager
