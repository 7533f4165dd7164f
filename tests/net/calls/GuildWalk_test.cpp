// The walk over the guild calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/GuildRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Guild(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
