// The walk over the guild war calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/GuildWarRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_GuildWar(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
