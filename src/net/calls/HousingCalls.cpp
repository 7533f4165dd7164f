// The Send_ methods of the housing and furniture calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"

// clang-format off
ZK_CALLS_Housing(ZK_SEND_DEFINE)
ZK_CALLS_HousingObj(ZK_SEND_DEFINE)
    // clang-format on
