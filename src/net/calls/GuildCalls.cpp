// The Send_ methods of the guild calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/GuildRecords.h"

// clang-format off
ZK_CALLS_Guild(ZK_SEND_DEFINE)
    // clang-format on
