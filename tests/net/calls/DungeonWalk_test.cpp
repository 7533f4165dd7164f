// The walk over the dungeon and labyrinth calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/DungeonRecords.h"
#include "net/protocol/MazeRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Dungeon(ZK_WALK_ROW)
ZK_CALLS_Maze(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
