// The loopback game server's codecs of the arena, world arena, PvE ranking and world boss calls.

#include "net/protocol/ArenaRecords.h"
#include "net/protocol/PveRankingRecords.h"
#include "net/protocol/WorldArenaRecords.h"
#include "net/protocol/WorldBossRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddArenaCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Arena(ZK_CODEC_ADD)
  ZK_CALLS_WorldArena(ZK_CODEC_ADD)
  ZK_CALLS_PveRanking(ZK_CODEC_ADD)
  ZK_CALLS_WorldBoss(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
