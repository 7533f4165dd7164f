// The walk over the campaign, hard campaign, rank board, tower, bounty and mercenary calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "net/protocol/BoardRecords.h"
#include "net/protocol/TowerRecords.h"
#include "net/protocol/BountyRecords.h"
#include "net/protocol/MercenaryRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Campaign(ZK_WALK_ROW)
ZK_CALLS_HardCampaign(ZK_WALK_ROW)
ZK_CALLS_Board(ZK_WALK_ROW)
ZK_CALLS_Tower(ZK_WALK_ROW)
ZK_CALLS_Bounty(ZK_WALK_ROW)
ZK_CALLS_Mercenary(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
