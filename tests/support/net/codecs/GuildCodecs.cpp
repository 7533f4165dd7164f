// The loopback game server's codecs of the guild calls.

#include "net/protocol/GuildRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddGuildCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Guild(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
