// The walk over the quest, event and mission calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/EventRecords.h"
#include "net/protocol/MissionRecords.h"
#include "net/protocol/QuestRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Quest(ZK_WALK_ROW)
ZK_CALLS_Event(ZK_WALK_ROW)
ZK_CALLS_Mission(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
