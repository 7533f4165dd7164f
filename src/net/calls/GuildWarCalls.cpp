// The Send_ methods of the guild war calls.

#include "net/protocol/GuildWarRecords.h"

#include "net/calls/CallSenders.h"

// clang-format off
ZK_CALLS_GuildWar(ZK_SEND_DEFINE)
// clang-format on
