// The loopback game server's codecs of the quest, event and mission calls.

#include "net/protocol/EventRecords.h"
#include "net/protocol/MissionRecords.h"
#include "net/protocol/QuestRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddQuestCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Quest(ZK_CODEC_ADD)
  ZK_CALLS_Event(ZK_CODEC_ADD)
  ZK_CALLS_Mission(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
