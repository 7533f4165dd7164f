// The walk over the hero, equipment, item, skin and relation calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/EquipRecords.h"
#include "net/protocol/HeroCallRecords.h"
#include "net/protocol/ItemRecords.h"
#include "net/protocol/RelationRecords.h"
#include "net/protocol/SkinRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Hero(ZK_WALK_ROW)
ZK_CALLS_Equip(ZK_WALK_ROW)
ZK_CALLS_Item(ZK_WALK_ROW)
ZK_CALLS_Skin(ZK_WALK_ROW)
ZK_CALLS_Relation(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
