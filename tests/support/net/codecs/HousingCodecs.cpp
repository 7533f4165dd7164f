// The loopback game server's codecs of the housing and furniture calls.

#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddHousingCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Housing(ZK_CODEC_ADD)
  ZK_CALLS_HousingObj(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
