// The loopback game server's codecs of the dungeon and labyrinth calls.

#include "net/protocol/DungeonRecords.h"
#include "net/protocol/MazeRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddDungeonCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Dungeon(ZK_CODEC_ADD)
  ZK_CALLS_Maze(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
