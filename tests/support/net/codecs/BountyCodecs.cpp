// The loopback game server's codecs of the bounty and mercenary calls.

#include "net/protocol/BountyRecords.h"
#include "net/protocol/MercenaryRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddBountyCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Bounty(ZK_CODEC_ADD)
  ZK_CALLS_Mercenary(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
