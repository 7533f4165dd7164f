// The walk over the arena, world arena, PvE ranking and world boss calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "net/protocol/WorldArenaRecords.h"
#include "net/protocol/WorldBossRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Arena(ZK_WALK_ROW)
ZK_CALLS_WorldArena(ZK_WALK_ROW)
ZK_CALLS_PveRanking(ZK_WALK_ROW)
ZK_CALLS_WorldBoss(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
