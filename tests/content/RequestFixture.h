#pragma once
// What the content managers' request tests share: a logged-in player (the test token, 500 gold,
// player id 7) whose loopback game server answers with the balance checksum the client holds,
// and the scripted reply of a call with result 0, that checksum and the given members.

#include <string>

#include "account/AccountManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"

namespace contenttest {

inline constexpr const char* kDigest = "0f343b0931126a20f133d67c2b018a3b";

inline void LogIn(gametest::LoopbackGameServer& game) {
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
  game.set_table_digest(kDigest);
  AccountManager::Instance()->SetUserDataInfo(testsupport::Decode<
                                              ServerProtocol::ResAccountLogin_Normal>(
      R"({"result":0,"token":")" + std::string(nettest::kToken) +
      R"(","now":"2024-03-01T12:00:00","currency":{"gold":500},"lastidle":"2024-03-01T10:00:00",
          "basic":{"playerid":7}})"));
}

// `members`: the reply's own members as JSON text without braces ("" for none).
inline void Answer(gametest::LoopbackGameServer& game, gametest::Area area,
                   gametest::Action action, const std::string& members) {
  game.answer(area, action,
              gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"" +
                                       (members.empty() ? "" : ",") + members + "}"));
}

}  // namespace contenttest
