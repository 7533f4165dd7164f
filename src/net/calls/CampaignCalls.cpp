// The Send_ methods of the campaign, hard campaign, rank board and tower calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/BoardRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "net/protocol/TowerRecords.h"

// clang-format off
ZK_CALLS_Campaign(ZK_SEND_DEFINE)
ZK_CALLS_HardCampaign(ZK_SEND_DEFINE)
ZK_CALLS_Board(ZK_SEND_DEFINE)
ZK_CALLS_Tower(ZK_SEND_DEFINE)
    // clang-format on
