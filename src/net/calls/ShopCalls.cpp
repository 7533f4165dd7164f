// The Send_ methods of the shop, gacha, growth, manufacture and mini-game calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/AtticRecords.h"
#include "net/protocol/CashShopRecords.h"
#include "net/protocol/ContentShopRecords.h"
#include "net/protocol/GachaRecords.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/ManufactureRecords.h"
#include "net/protocol/RaceRecords.h"
#include "net/protocol/RunGameRecords.h"

// clang-format off
ZK_CALLS_CashShop(ZK_SEND_DEFINE)
ZK_CALLS_ContentShop(ZK_SEND_DEFINE)
ZK_CALLS_Gacha(ZK_SEND_DEFINE)
ZK_CALLS_Attic(ZK_SEND_DEFINE)
ZK_CALLS_Growth(ZK_SEND_DEFINE)
ZK_CALLS_Manufacture(ZK_SEND_DEFINE)
ZK_CALLS_Race(ZK_SEND_DEFINE)
ZK_CALLS_RunGame(ZK_SEND_DEFINE)
    // clang-format on
