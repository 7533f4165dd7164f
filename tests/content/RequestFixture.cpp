/*
 * Puts one checksum in three places, the client's saved balance data, the game server and each
 * scripted reply, so that they agree, then logs a player in and checks requests one at a time.
 */
#include "content/RequestFixture.h"

namespace contenttest {

void LogIn(gametest::LoopbackGameServer& game) {
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
  game.set_table_digest(kDigest);
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":")" + std::string(nettest::kToken) +
          R"(","now":"2024-03-01T12:00:00","currency":{"gold":500},"lastidle":"2024-03-01T10:00:00",
          "basic":{"playerid":7}})"));
}

void Answer(gametest::LoopbackGameServer& game, gametest::Area area, gametest::Action action,
            const std::string& members) {
  // The separating comma is written only when there are members, because a trailing comma would
  // make the body invalid JSON.
  game.answer(area, action,
              gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"" +
                                       (members.empty() ? "" : ",") + members + "}"));
}

void ExpectEachSent(gametest::LoopbackGameServer& game, std::span<const SentCall> calls,
                    const std::function<void()>& settle) {
  size_t seen = game.requests().size();
  for (const SentCall& c : calls) {
    SCOPED_TRACE(c.path);
    c.send();
    settle();
    const auto got = game.requests();
    // Asserted, because the lines below index the new request.
    ASSERT_EQ(got.size(), seen + 1);
    EXPECT_EQ(got[seen].path, c.path);
    EXPECT_EQ(got[seen].method, c.method);
    EXPECT_EQ(got[seen].fields, c.fields);
    EXPECT_TRUE(got[seen].record) << got[seen].error;
    seen = got.size();
  }
}

}  // namespace contenttest
