#pragma once
// The loopback game server's admin console, for an administrator's developer console (tests and
// local runs only): Admin/Console runs a few account commands on the account the server serves,
// and Account/First serves that account, each login's first data in turn, with what they granted.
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
#include <vector>

#include "support/net/LoopbackGameServer.h"

namespace gametest {

// Routes Admin/Console and Account/First: `firsts` are the Account/First reply bodies before any
// grant, one for each login in turn (the last answers every later login), each with a top-level
// "currency" record and "herolist" list. The Account/First a hero grant's reply makes the client
// ask for gives the account again; any other moves it on to the next login's. A grant holds for
// every later login too: its heroes follow that login's own, its currency is added to that
// login's, and a granted hero's id is above every id of every login. Serving again starts from a
// new account.
void ServeAdminConsole(LoopbackGameServer& game, std::vector<std::string> firsts);

}  // namespace gametest
