// The loopback game server's codecs of the shop, gacha, growth, manufacture and mini-game calls.

#include "net/protocol/AtticRecords.h"
#include "net/protocol/CashShopRecords.h"
#include "net/protocol/ContentShopRecords.h"
#include "net/protocol/GachaRecords.h"
#include "net/protocol/GrowthRecords.h"
#include "net/protocol/ManufactureRecords.h"
#include "net/protocol/RaceRecords.h"
#include "net/protocol/RunGameRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddShopCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_CashShop(ZK_CODEC_ADD)
  ZK_CALLS_ContentShop(ZK_CODEC_ADD)
  ZK_CALLS_Gacha(ZK_CODEC_ADD)
  ZK_CALLS_Attic(ZK_CODEC_ADD)
  ZK_CALLS_Growth(ZK_CODEC_ADD)
  ZK_CALLS_Manufacture(ZK_CODEC_ADD)
  ZK_CALLS_Race(ZK_CODEC_ADD)
  ZK_CALLS_RunGame(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
