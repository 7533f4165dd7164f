// The Send_ methods of the quest, event and mission calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/EventRecords.h"
#include "net/protocol/MissionRecords.h"
#include "net/protocol/QuestRecords.h"

// clang-format off
ZK_CALLS_Quest(ZK_SEND_DEFINE)
ZK_CALLS_Event(ZK_SEND_DEFINE)
ZK_CALLS_Mission(ZK_SEND_DEFINE)
    // clang-format on
