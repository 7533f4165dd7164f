// The loopback game server's codecs of the account, advertising, developer console, balance
// download and gate calls.

#include "net/protocol/ADRecords.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "net/protocol/BalanceRecords.h"
#include "net/protocol/GateRecords.h"
#include "support/net/CallCodec.h"
#include "support/net/codecs/CodecGroups.h"

namespace gametest::codec {

void AddAccountCodecs(CodecTable& table) {
  // clang-format off
  ZK_CALLS_Account(ZK_CODEC_ADD)
  ZK_CALLS_AD(ZK_CODEC_ADD)
  ZK_CALLS_Admin(ZK_CODEC_ADD)
  ZK_CALLS_Balance(ZK_CODEC_ADD)
  ZK_CALLS_Gate(ZK_CODEC_ADD)
  // clang-format on
}

}  // namespace gametest::codec
