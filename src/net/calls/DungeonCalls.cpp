// The Send_ methods of the dungeon and labyrinth calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/DungeonRecords.h"
#include "net/protocol/MazeRecords.h"

// clang-format off
ZK_CALLS_Dungeon(ZK_SEND_DEFINE)
ZK_CALLS_Maze(ZK_SEND_DEFINE)
    // clang-format on
