// The walk over the campaign, hard campaign, rank board and tower calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/BoardRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "net/protocol/TowerRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Campaign(ZK_WALK_ROW)
ZK_CALLS_HardCampaign(ZK_WALK_ROW)
ZK_CALLS_Board(ZK_WALK_ROW)
ZK_CALLS_Tower(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
