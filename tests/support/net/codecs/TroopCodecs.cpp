// The loopback game server's codecs of the resonance, ability and troop calls.

#include "net/protocol/AbilityRecords.h"
#include "net/protocol/ResonanceRecords.h"
#include "net/protocol/TroopRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddTroopCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Resonance(ZK_CODEC_ADD)
  ZK_CALLS_Ability(ZK_CODEC_ADD)
  ZK_CALLS_Troop(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
