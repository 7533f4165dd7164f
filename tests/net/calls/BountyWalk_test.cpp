// The walk over the bounty and mercenary calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/BountyRecords.h"
#include "net/protocol/MercenaryRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Bounty(ZK_WALK_ROW)
ZK_CALLS_Mercenary(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
