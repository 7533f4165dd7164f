// The walk over the resonance, ability and troop calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/AbilityRecords.h"
#include "net/protocol/ResonanceRecords.h"
#include "net/protocol/TroopRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Resonance(ZK_WALK_ROW)
ZK_CALLS_Ability(ZK_WALK_ROW)
ZK_CALLS_Troop(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
