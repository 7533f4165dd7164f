// The chat client as start-up installs it, against the loopback chat hub: the lobby's start of the
// chat service connects and logs in with the player's token, and every hook that reaches the
// connection (the account's combat-power pushes, the guild manager's hub, the troop editor's
// defence deck, the draw's lucky broadcast) sends its call on the stream; closing the options
// sends the player to the hub each time, and tells no one without a connection.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "boot/ClientServicesWorld.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerManager.h"
#include "content/chat/InitialSettings.h"
#include "content/guild/GuildManager.h"
#include "net/protocol/AccountRecords.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/lobby/LobbySources.h"
#include "screens/options/OptionPopup.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackChatHub.h"

namespace {

namespace Method = ChatApp::Shared::Hubs::Method;
using gametest::HubCall;

// The fixture only runs the hub and signs the player in; it never starts the chat service, so each
// test can check the state without a connection first and then call StartChat itself.
class ClientChatServices : public boottest::ClientServicesWorld {
 protected:
  // The hub has to be listening before the login answer is built, because its address goes into
  // the answer's chatip field. The token tok-7 set here is the one the hub must later receive as
  // the login argument.
  void SetUp() override {
    ClientServicesWorld::SetUp();
    ASSERT_TRUE(hub_.start());
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-7","now":"2024-05-01T10:00:00","chatip":")" +
            hub_.address() + R"(","basic":{"playerid":7,"nickname":"Me"}})"));
  }
  void TearDown() override {
    // Releasing the singletons comes first so that the client's stream closes while the hub still
    // runs. The world is then ticked until the hub counts no open streams, and only after that
    // does the hub stop.
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    Pump([&] { return hub_.open_streams() == 0; });
    hub_.stop();
    ClientServicesWorld::TearDown();
  }

  // Ticks the world until the condition holds, for at most ten seconds of real time, and returns
  // whether it did. The condition is tested before the deadline and before any tick, so one that
  // already holds returns true at once. The short sleep gives the hub's side time to run between
  // ticks.
  bool Pump(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world().tick();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Str and Int encode a value with the hub's own writers, so an expected argument can be compared
  // byte for byte with what arrived.
  static std::string Str(const std::string& s) {
    std::string out;
    gametest::LoopbackChatHub::WriteStr(out, s);
    return out;
  }
  static std::string Int(int64_t v) {
    std::string out;
    gametest::LoopbackChatHub::WriteInt(out, v);
    return out;
  }

  gametest::LoopbackChatHub hub_;
};

TEST_F(ClientChatServices, TheLobbysStartConnectsAndEveryInstalledHookReachesTheStream) {
  const auto& options = Assets::Scripts::InitialSettings::ChannelOptions();
  EXPECT_EQ(options.keepalive_time_ms, 5000) << "set once at the application's start";
  EXPECT_EQ(options.keepalive_timeout_ms, 5000);
  EXPECT_FALSE(AccountEnvironment::ChatConnected()) << "no chat service yet";
  EXPECT_FALSE(GachaResultHooks::ChatLogined());

  LobbySources::StartChat();
  // No tick runs between the start and this check, whereas the login call below has to be waited
  // for.
  EXPECT_TRUE(AccountEnvironment::ChatConnected()) << "the connection exists at once";
  ASSERT_TRUE(Pump([&] { return !hub_.calls_of(Method::LoginAsync).empty(); }));
  EXPECT_EQ(hub_.calls_of(Method::LoginAsync)[0].argument, Str("tok-7"));
  EXPECT_TRUE(GachaResultHooks::ChatLogined());
  LobbySources::StartChat();  // the service initializes once per life

  // Each power has its own hub method: 1200 goes to UpdateAllCpAsync and 3400 to
  // UpdateWorldArenaCpAsync, while the 0 between them must produce no arena call.
  AccountManager::Instance()->Send_AccountUpdateCP(nullptr, 1200, 0, 3400);
  GachaResultHooks::ChatLucky("Me", 1001);
  WarJoinInfo deck;
  deck.playerid = 7;
  deck.heroid = 12;
  deck.cp = 900;
  TroopEditorServices::UpdateGuildWarDefenseDeck({deck});
  GuildManager::Instance()->Send_GuildWarUpdateMyCp(77);
  GuildManager::Instance()->Send_WarHeroId(8);
  // The second deck call comes from Send_WarHeroId, the last request made. All requests share one
  // stream, so once it has arrived the earlier ones have too, and the missing arena call below is
  // a real absence rather than a late one.
  ASSERT_TRUE(
      Pump([&] { return hub_.calls_of(Method::UpdateGuildWarDefenseDeckAsync).size() == 2; }));

  // Still one stream after two StartChat calls.
  EXPECT_EQ(hub_.streams_opened(), 1);
  ASSERT_EQ(hub_.calls_of(Method::UpdateAllCpAsync).size(), 1u);
  EXPECT_EQ(hub_.calls_of(Method::UpdateAllCpAsync)[0].argument, Int(1200));
  EXPECT_TRUE(hub_.calls_of(Method::UpdateArenaCpAsync).empty()) << "a power of 0 is not pushed";
  ASSERT_EQ(hub_.calls_of(Method::UpdateWorldArenaCpAsync).size(), 1u);
  EXPECT_EQ(hub_.calls_of(Method::UpdateWorldArenaCpAsync)[0].argument, Int(3400));
  ASSERT_EQ(hub_.calls_of(Method::LuckyAsync).size(), 1u);
  // The leading byte is a MessagePack array header: 0x92 opens an array of two, the nickname and
  // the hero.
  EXPECT_EQ(hub_.calls_of(Method::LuckyAsync)[0].argument, "\x92" + Str("Me") + Int(1001));
  const auto decks = hub_.calls_of(Method::UpdateGuildWarDefenseDeckAsync);
  // 0x91 is a list of one deck and 0x93 its three fields, in the order player 7, hero 12, power
  // 900.
  EXPECT_EQ(decks[0].argument, "\x91\x93" + Int(7) + Int(12) + Int(900));
  EXPECT_EQ(decks[1].argument, "\x91\x93" + Int(8) + Int(0) + Int(0));
  ASSERT_EQ(hub_.calls_of(Method::UpdateGuildWarCpAsync).size(), 1u);
  EXPECT_EQ(hub_.calls_of(Method::UpdateGuildWarCpAsync)[0].argument, Int(77));

  ChatServerLogger* logger = ChatServerManager::Logger();
  ASSERT_NE(logger, nullptr);
  // The room is added by hand because the hub pushes no login rooms in this test. The list must be
  // empty as soon as the kick notice returns, without a tick.
  logger->AddChannelInfo(std::make_shared<ChatSystem::ChannelInfo>("Guild.7"));
  GuildManager::Instance()->NoticeKickGuild();
  EXPECT_TRUE(logger->GetInfoList().empty()) << "the guild's room left with the guild";
}

TEST_F(ClientChatServices, ClosingTheOptionsSendsThePlayerToTheHubAlsoWithoutChanges) {
  // Without a connection the close tells no one.
  LobbySources::OpenOptionPopup();
  ASSERT_TRUE(gui->IsShowExistGUI<OptionPopup>());
  gui->Find<OptionPopup>()->OnClick_Exit();
  EXPECT_FALSE(gui->IsShowExistGUI<OptionPopup>());

  LobbySources::StartChat();
  ASSERT_TRUE(Pump([&] { return !hub_.calls_of(Method::LoginAsync).empty(); }));
  // The second round shows that the update is sent on every close, not just the first. Counting
  // from the calls already received makes each round wait for exactly one more.
  for (int close = 0; close < 2; ++close) {
    const size_t before = hub_.calls_of(Method::UpdatePlayerAsync).size();
    LobbySources::OpenOptionPopup();
    ASSERT_TRUE(gui->IsShowExistGUI<OptionPopup>());
    // This close goes through the escape key, while the one without a connection used the exit
    // button.
    EXPECT_TRUE(gui->OnEscape());
    EXPECT_FALSE(gui->IsShowExistGUI<OptionPopup>());
    ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::UpdatePlayerAsync).size() == before + 1; }))
        << "close " << close;
  }
}

}  // namespace
