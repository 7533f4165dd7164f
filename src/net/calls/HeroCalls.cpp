// The Send_ methods of the hero, equipment, item, skin and relation calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/EquipRecords.h"
#include "net/protocol/HeroCallRecords.h"
#include "net/protocol/ItemRecords.h"
#include "net/protocol/RelationRecords.h"
#include "net/protocol/SkinRecords.h"

// clang-format off
ZK_CALLS_Hero(ZK_SEND_DEFINE)
ZK_CALLS_Equip(ZK_SEND_DEFINE)
ZK_CALLS_Item(ZK_SEND_DEFINE)
ZK_CALLS_Skin(ZK_SEND_DEFINE)
ZK_CALLS_Relation(ZK_SEND_DEFINE)
    // clang-format on
