// The Send_ methods of the friend and mail calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/FriendRecords.h"
#include "net/protocol/MailRecords.h"

// clang-format off
ZK_CALLS_Friend(ZK_SEND_DEFINE)
ZK_CALLS_Mail(ZK_SEND_DEFINE)
    // clang-format on
