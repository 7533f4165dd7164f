// The Send_ methods of the resonance, ability and troop calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/AbilityRecords.h"
#include "net/protocol/ResonanceRecords.h"
#include "net/protocol/TroopRecords.h"

// clang-format off
ZK_CALLS_Resonance(ZK_SEND_DEFINE)
ZK_CALLS_Ability(ZK_SEND_DEFINE)
ZK_CALLS_Troop(ZK_SEND_DEFINE)
    // clang-format on
