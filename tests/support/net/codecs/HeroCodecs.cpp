// The loopback game server's codecs of the hero, equipment, item, skin and relation calls.

#include "net/protocol/EquipRecords.h"
#include "net/protocol/HeroCallRecords.h"
#include "net/protocol/ItemRecords.h"
#include "net/protocol/RelationRecords.h"
#include "net/protocol/SkinRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddHeroCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Hero(ZK_CODEC_ADD)
  ZK_CALLS_Equip(ZK_CODEC_ADD)
  ZK_CALLS_Item(ZK_CODEC_ADD)
  ZK_CALLS_Skin(ZK_CODEC_ADD)
  ZK_CALLS_Relation(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
