// The walk over the shop, gacha, growth, manufacture and mini-game calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/AtticRecords.h"
#include "net/protocol/CashShopRecords.h"
#include "net/protocol/ContentShopRecords.h"
#include "net/protocol/GachaRecords.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/ManufactureRecords.h"
#include "net/protocol/RaceRecords.h"
#include "net/protocol/RunGameRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_CashShop(ZK_WALK_ROW)
ZK_CALLS_ContentShop(ZK_WALK_ROW)
ZK_CALLS_Gacha(ZK_WALK_ROW)
ZK_CALLS_Attic(ZK_WALK_ROW)
ZK_CALLS_Growth(ZK_WALK_ROW)
ZK_CALLS_Manufacture(ZK_WALK_ROW)
ZK_CALLS_Race(ZK_WALK_ROW)
ZK_CALLS_RunGame(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
