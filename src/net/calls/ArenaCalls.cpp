// The Send_ methods of the arena, world arena, PvE ranking and world boss calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "net/protocol/WorldArenaRecords.h"
#include "net/protocol/WorldBossRecords.h"

// clang-format off
ZK_CALLS_Arena(ZK_SEND_DEFINE)
ZK_CALLS_WorldArena(ZK_SEND_DEFINE)
ZK_CALLS_PveRanking(ZK_SEND_DEFINE)
ZK_CALLS_WorldBoss(ZK_SEND_DEFINE)
    // clang-format on
