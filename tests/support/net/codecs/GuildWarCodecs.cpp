// The loopback game server's codecs of the guild war calls.

#include "net/protocol/GuildWarRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddGuildWarCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_GuildWar(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
