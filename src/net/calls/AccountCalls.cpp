// The Send_ methods of the account, advertising, developer console, balance download and gate
// calls.

#include "net/calls/CallSenders.h"
#include "net/protocol/ADRecords.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "net/protocol/BalanceRecords.h"
#include "net/protocol/GateRecords.h"

// clang-format off
ZK_CALLS_Account(ZK_SEND_DEFINE)
ZK_CALLS_AD(ZK_SEND_DEFINE)
ZK_CALLS_Admin(ZK_SEND_DEFINE)
ZK_CALLS_Balance(ZK_SEND_DEFINE)
ZK_CALLS_Gate(ZK_SEND_DEFINE)
    // clang-format on
