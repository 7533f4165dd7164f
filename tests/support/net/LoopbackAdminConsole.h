#pragma once
// The loopback game server's admin console, for an administrator's developer console (tests and
// local runs only): Admin/Console runs a few account commands on the account the server serves,
// and Account/First serves that account with what they granted.
//
//   help                          this server's commands (the client adds its own after them)
//   genhero;<unit id>[;<count>]   that many new heroes of the unit (1 to 100; default 1), level 1
//   gold;<amount>, star;<amount>, crystal;<amount>
//                                 the currency raised by the amount (1 to 1,000,000,000)
//
// A granted hero's reply (key GENHERO) makes the client fetch the account again; a currency
// grant's (GOLD, STAR, CRYSTAL) carries the fourteen new amounts. A command with a missing, empty
// or unreadable number is refused with WRONG_NUMBER, one with a count or amount out of its range
// (or a currency beyond 10^15) with WRONG_COUNT; a refusal changes nothing. Any other line is
// answered with key UNKNOWN and changes nothing.

#include <string>

#include "support/net/LoopbackGameServer.h"

namespace gametest {

// Routes Admin/Console and Account/First: `first` is the Account/First reply body before any
// grant, with a top-level "currency" record and "herolist" list. Serving again starts from a
// new account.
void ServeAdminConsole(LoopbackGameServer& game, std::string first);

}  // namespace gametest
