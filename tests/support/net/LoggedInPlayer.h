#pragma once
// A player logged in with the network tests' token, whose stored balance checksum is the one the
// loopback game server answers with, so that no reply asks for a table refresh. For the test
// programs of the account layer and above (header only: it needs the account manager).

#include <string>
#include <string_view>

#include "account/AccountManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/net/LoopbackGameServer.h"

namespace gametest {

inline void LogInWithTestToken(LoopbackGameServer& game, std::string_view digest) {
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5(digest);
  game.set_table_digest(std::string(digest));
  ServerProtocol::ResAccountLogin_Normal login;
  login.token = std::string(nettest::kToken);
  AccountManager::Instance()->SetUserDataInfo(login);
}

}  // namespace gametest
