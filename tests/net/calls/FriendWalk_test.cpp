// The walk over the friend and mail calls.

#include "net/calls/CallWalk.h"
#include "net/protocol/FriendRecords.h"
#include "net/protocol/MailRecords.h"

namespace calltest {

// clang-format off
ZK_CALLS_Friend(ZK_WALK_ROW)
ZK_CALLS_Mail(ZK_WALK_ROW)
// clang-format on

}  // namespace calltest
