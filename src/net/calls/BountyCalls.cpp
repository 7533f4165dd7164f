// The Send_ methods of the bounty and mercenary calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/BountyRecords.h"
#include "net/protocol/MercenaryRecords.h"

// clang-format off
ZK_CALLS_Bounty(ZK_SEND_DEFINE)
ZK_CALLS_Mercenary(ZK_SEND_DEFINE)
    // clang-format on
