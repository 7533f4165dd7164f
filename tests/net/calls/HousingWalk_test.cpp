// The walk over the housing and furniture calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Housing(ZK_WALK_ROW)
ZK_CALLS_HousingObj(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
