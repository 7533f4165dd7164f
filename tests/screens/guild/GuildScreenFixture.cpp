/*
 * Gives the client and the loopback server the same table digest, then builds the windows from an
 * emptied window manager; TearDown drops the guild record and the windows before the network
 * fixture goes.
 */
#include "GuildScreenFixture.h"

namespace guildscreentest {

GuildScreenTest::GuildScreenTest() = default;
GuildScreenTest::~GuildScreenTest() = default;

void GuildScreenTest::SetUp() {
  NetTest::SetUp();
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
  game_.set_table_digest(kDigest);
  engine::ui::InputSim::reset();
  GuiManager::Instance();
  GuiManager::ClearAll();
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  PopupTemplates::RegisterCommonPopups();
  testsupport::PrepareUiSounds();
}

void GuildScreenTest::TearDown() {
  GuildManager::Instance()->m_playerGuild = nullptr;
  GuiManager::ClearAll();
  NetTest::TearDown();
}

// "basic" is already closed when `members` is appended, so these land beside it; the comma is
// added only when there are some, which keeps the JSON valid.
void GuildScreenTest::LogIn(const std::string& members) {
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":")" + std::string(nettest::kToken) +
          R"(","now":"2024-03-01T12:00:00","basic":{"playerid":7})" + (members.empty() ? "" : ",") +
          members + "}"));
}

gametest::Reply GuildScreenTest::Ok(const std::string& members) {
  return gametest::Reply(200, std::string("{\"result\":0,\"table\":\"") + kDigest + "\"" +
                                  (members.empty() ? "" : ",") + members + "}");
}

}  // namespace guildscreentest
