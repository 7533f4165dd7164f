// The loopback game server's codecs of the friend and mail calls.

#include "net/protocol/FriendRecords.h"
#include "net/protocol/MailRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddFriendCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Friend(ZK_CODEC_ADD)
  ZK_CALLS_Mail(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
