// The loopback game server's codecs of the campaign, hard campaign, rank board and tower calls.

#include "net/protocol/BoardRecords.h"
#include "net/protocol/CampaignRecords.h"
#include "net/protocol/HardCampaignRecords.h"
#include "net/protocol/TowerRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddCampaignCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Campaign(ZK_CODEC_ADD)
  ZK_CALLS_HardCampaign(ZK_CODEC_ADD)
  ZK_CALLS_Board(ZK_CODEC_ADD)
  ZK_CALLS_Tower(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
