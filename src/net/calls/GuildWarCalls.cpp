// The Send_ methods of the guild war calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/GuildWarRecords.h"

// clang-format off
ZK_CALLS_GuildWar(ZK_SEND_DEFINE)
    // clang-format on
