// The walk over the account, advertising, developer console, balance download and gate calls.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/secret.h"
#include "model/define/ServerEnums.h"
#include "net/calls/CallWalk.h"
#include "net/protocol/ADRecords.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/AdminRecords.h"
#include "net/protocol/BalanceRecords.h"
#include "net/protocol/GateRecords.h"
#include "tables/BalanceManager.h"

namespace calltest {

// clang-format off
ZK_CALLS_Account(ZK_WALK_ROW)
ZK_CALLS_AD(ZK_WALK_ROW)
ZK_CALLS_Admin(ZK_WALK_ROW)
ZK_CALLS_Balance(ZK_WALK_ROW)
ZK_CALLS_Gate(ZK_WALK_ROW)
    // clang-format on

    // The gate calls and the balance download have methods of their own; they reach the same
    // server.
    TEST_F(CallWalk, HandWrittenCallsReachTheServerWithTheirRecords) {
  // Three calls run one after another, each awaited before the next starts, so the order of the
  // requests checked further down is fixed: zone, init, data. The callbacks write to locals by
  // reference, which live until the test ends.
  bool zoned = false;
  net().Send_GateZone([&] { zoned = true; });
  ASSERT_TRUE(Pump([&] { return zoned; }));

  bool inited = false;
  // Both callback arguments are ignored: the test asks whether an answer came, not what it said.
  net().Send_GateInit(false, [&](bool, ZKShare::Define::ErrorCode) { inited = true; });
  ASSERT_TRUE(Pump([&] { return inited; }));

  // The optional tells "no answer yet" from an answer with an empty body.
  std::optional<std::string> bytes;
  net().Send_BalanceData(false, ServerProtocol::ReqBalanceData("c0ffee"),
                         [&](std::string b) { bytes = std::move(b); });
  ASSERT_TRUE(Pump([&] { return bytes.has_value(); }));
  EXPECT_EQ(*bytes, game_.default_body(gametest::Area::Balance, gametest::Action::Data));

  std::vector<gametest::ServerRequest> got = game_.requests();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].path, "/Gate/Zone");
  EXPECT_TRUE(got[0].fields.empty());
  EXPECT_EQ(got[1].path, "/Gate/Init");
  // `as` gives null when the request does not fit the record, and the next line dereferences the
  // result, so this check has to stop the test. The streamed error then says what went wrong.
  ASSERT_NE(got[1].as<ServerProtocol::ReqGateInit>(), nullptr) << got[1].error;
  EXPECT_EQ(got[1].as<ServerProtocol::ReqGateInit>()->ver, NetworkManager::kClientVersion);
  EXPECT_EQ(got[2].path, "/Balance/Data");
  ASSERT_NE(got[2].as<ServerProtocol::ReqBalanceData>(), nullptr) << got[2].error;
  EXPECT_EQ(got[2].as<ServerProtocol::ReqBalanceData>()->md5, "c0ffee");
}

// The balance manager downloads its texts through the text call, as it does its tables.
TEST_F(CallWalk, TheBalanceManagersDownloadsUseTheBalanceCalls) {
  NetworkManager::InstallBalanceSenders();
  std::vector<std::string> bodies;
  // A missing body is stored as a marker text, so it still counts as an answer and ends the wait,
  // and the comparison at the end then shows it.
  BalanceManager::SendLocalizeRequest(
      "ENGLISH", [&](BalanceManager::ReplyBody b) { bodies.push_back(b.value_or("<none>")); });
  ASSERT_TRUE(Pump([&] { return bodies.size() == 1; }));
  BalanceManager::SendBalanceRequest(
      "c0ffee", [&](BalanceManager::ReplyBody b) { bodies.push_back(b.value_or("<none>")); });
  ASSERT_TRUE(Pump([&] { return bodies.size() == 2; }));
  std::vector<engine::testing::LoopbackServer::Received> got = server_.received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].target, "/Balance/Localize?code=ENGLISH&");
  EXPECT_EQ(got[1].target, "/Balance/Data?md5=c0ffee&");
  EXPECT_EQ(bodies[0], game_.default_body(gametest::Area::Balance, gametest::Action::Localize));
}

// A build without the developer console sends none of the developer calls.
TEST_F(CallWalk, DeveloperCallsAreNotSentByOtherBuilds) {
  DefineManager::DebuggingMode = DefineManager::DEBUGGING_MODE::EXCLUDE_DEBUGGING;
  // One counter serves the three callbacks, so an answer to any of them would show.
  int answered = 0;
  net().Send_AdminConsole(false, FullRequest<ServerProtocol::ReqAdminConsole>(),
                          [&](Shared<ServerProtocol::ResAdminConsole>) { ++answered; });
  net().Send_AdminExport(false, FullRequest<ServerProtocol::ReqAdminExport>(),
                         [&](std::string) { ++answered; });
  net().Send_AdminImport(false, FullRequest<ServerProtocol::ReqAdminImport>(),
                         [&](Shared<ServerProtocol::ResAdminImport>) { ++answered; });
  // There is no event to wait for; the ticks and `Settle` give a request sent by mistake time to
  // reach the server before the count is read.
  tick(20);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(server_.received_count(), 0u);
  EXPECT_EQ(answered, 0);
}

// The console's words travel joined by ";": a space anywhere in a text, the token's included.
TEST_F(CallWalk, ConsoleWordsAreJoinedBySeparatorsBeforeTheQueryIsBuilt) {
  ServerProtocol::ReqAdminConsole request;
  request.token = engine::Secret("to ken");
  request.input = "add item 3";
  bool answered = false;
  net().Send_AdminConsole(false, request,
                          [&](Shared<ServerProtocol::ResAdminConsole>) { answered = true; });
  ASSERT_TRUE(Pump([&] { return answered; }));
  std::vector<engine::testing::LoopbackServer::Received> got = server_.received();
  ASSERT_EQ(got.size(), 1u);
  // Separators go in first, then the encoding: "add item 3" becomes "add;item;3" and then
  // "add%3Bitem%3B3". In the other order the spaces would already be %20, and there would be none
  // left to replace.
  EXPECT_EQ(got[0].target, "/Admin/Console?input=add%3Bitem%3B3&token=to%3Bken&");
}

}  // namespace calltest
