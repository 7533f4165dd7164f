// The chat screens as start-up installs them, against the loopback game server and the loopback
// chat hub: the lobby's chat button carries the badge of the unread messages, opens the chat
// window on the hub's login rooms, where a message that arrives is appended to the shown list, and
// the badge goes once they are read; every hook the chat state and the chat badges read is
// installed.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "boot/Scenes.h"
#include "content/chat/ChatComponent.h"
#include "content/chat/ChatHooks.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineScene.h"
#include "screens/chat/ChatChannelParent.h"
#include "screens/chat/ChatMainWindow.h"
#include "screens/chat/ChatScreens.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackChatHub.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/ScreenOverlays.h"

namespace {

namespace drv = engine::ui::driver;
namespace Method = ChatApp::Shared::Hubs::Method;
using gametest::LoopbackChatHub;

std::string Str(const std::string& s) {
  std::string out;
  LoopbackChatHub::WriteStr(out, s);
  return out;
}
std::string Int(int64_t v) {
  std::string out;
  LoopbackChatHub::WriteInt(out, v);
  return out;
}
std::string Arr(uint32_t n) {
  std::string out;
  LoopbackChatHub::WriteArray(out, n);
  return out;
}
std::string Msg(int64_t sender, const std::string& nick, const std::string& text) {
  std::string out = Arr(5);
  LoopbackChatHub::WriteTimestamp(out, 1709294460, 0);  // a minute after the login
  return out + Int(sender) + Str(nick) + Str("1;1;1") + Str(text);
}

class ClientChatWindow : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    auto hero = registrytest::AddRow(group->UnitBaseTable);
    hero->Index = hero->ID = kLuckyHero;
    hero->Name = "hero_300";
    hero->INITGrade = 6;
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    // Notices queued by an earlier program's test (a world's chat) are not this one's.
    WorldNoticeWindow::ClearNotice();
    temp_.emplace();
    const auto dir = temp_->paths().resources / "UI" / "Popup";
    std::filesystem::create_directories(dir);
    // The client's built-in resource naming the message row (assets/Resources).
    std::filesystem::copy_file(std::filesystem::path(ZK_SAMPLE_DIR) / "Resources" / "UI" / "Popup" /
                                   "ChatMessage.template",
                               dir / "ChatMessage.template");
    ASSERT_TRUE(hub_.start());
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok","now":"2024-03-01T12:00:00","chatip":")" + hub_.address() +
            R"(","basic":{"playerid":7,"nickname":"Me"}})"));
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
  }
  void TearDown() override {
    WorldNoticeWindow::ClearNotice();
    if (gui) gui->HideGuiBaseAll(true);
    GuiManager::ClearAll();
    // The chat service's release logs out and closes the stream before the hub stops.
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    gui = nullptr;
    Wait([&] { return hub_.open_streams() == 0; });
    hub_.stop();
    ClientServerWorld::TearDown();
    temp_.reset();
  }
  bool Wait(const std::function<bool()>& pred) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world().tick();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  bool Login() {
    return !hub_.calls().empty() && hub_.calls().front().method_id == Method::LoginAsync;
  }

  static constexpr int32_t kLuckyHero = 300;
  LoopbackChatHub hub_;
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(ClientChatWindow, TheLobbysChatButtonOpensTheChatWindowOnTheHubsRooms) {
  EXPECT_TRUE(ChatHooks::MaskFilteredWords && ChatHooks::UnitGradeName &&
              ChatHooks::HeroGradeColor && ChatHooks::LuckyNotice && ChatHooks::AdminNotice &&
              ChatHooks::IsOpenChatWindow && ChatHooks::ChannelInitalize &&
              Assets::Scripts::ChatComponent::UpdateChatList && RedDotSources::ChatLoggerExists &&
              RedDotSources::ChatChannelKeys && RedDotSources::LobbyMainMenu);
  EXPECT_FALSE(RedDotSources::ChatLoggerExists()) << "no chat service before the lobby";

  auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  ASSERT_TRUE(Wait([&] { return Login(); })) << "the lobby started the chat";
  std::string rooms = Arr(2) + Int(0) + Arr(2);
  rooms += Arr(5) + Int(0) + Str("Area") + Int(0) + Str("") + Arr(1) + Msg(42, "Kim", "hello");
  rooms += Arr(5) + Int(1) + Str("") + Int(42) + Str("Kim") + Arr(0);
  ASSERT_TRUE(hub_.push(Arr(2) + Int(Method::OnLogin) + rooms));
  ASSERT_TRUE(Wait([] { return RedDotSources::ChatChannelKeys().size() == 2; }));
  EXPECT_EQ(RedDotSources::ChatChannelKeys(), (std::vector<std::string>{"Area", "42"}));
  EXPECT_EQ(RedDotSources::LobbyMainMenu(), static_cast<int32_t>(MainMenuType::CampainMainWindow));
  EXPECT_FALSE(ChatHooks::IsOpenChatWindow());

  // The lobby's chat button shows the unread messages.
  const auto chatBadge = [] {
    const engine::SceneObject* dot =
        drv::find("Front/MainUserWindow/MainButtonWindow/Bottom/Menus/ChatMainWindow/RedDot");
    const RedDotBase* badge = dot ? dot->get_component<RedDotBase>() : nullptr;
    return badge && badge->IsDotShown();
  };
  RedDotManager::Refresh(RedDotType::CHAT);
  EXPECT_TRUE(chatBadge()) << "Kim's message is unread";
  // Kim whispers too: the whisper's channel is unread as well.
  ASSERT_TRUE(
      hub_.push(Arr(2) + Int(Method::OnPrivateChat) + Arr(2) + Int(0) + Msg(42, "Kim", "psst")));
  ASSERT_TRUE(Wait([] { return DataStorage::DATA_CHATTING::GetReadInChattingCount("42") == 1; }));
  ASSERT_TRUE(drv::click("Front/MainUserWindow/MainButtonWindow/Bottom/Menus/ChatMainWindow"));
  ASSERT_TRUE(Wait([] { return drv::visible("Back/ChatMainWindow"); }));
  EXPECT_TRUE(ChatHooks::IsOpenChatWindow());
  world().run_seconds(0.1);
  auto* window = gui->Find<ChatMainWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->m_cLoopScroll->ItemCount(), 1);
  ASSERT_TRUE(hub_.push(Arr(2) + Int(Method::OnGroupChat) + Arr(3) + Int(0) + Str("Area") +
                        Msg(42, "Kim", "still there?")));
  ASSERT_TRUE(Wait([&] { return window->m_cLoopScroll->ItemCount() == 2; }))
      << "the arrived message is appended to the shown list";

  // The shown channel was read on opening; the channel list's button tells of the whisper, and
  // its row shows the count. Tapping the row shows the whisper and puts the badge out.
  const auto tabBadge = [] {
    const engine::SceneObject* dot = drv::find("Back/ChatMainWindow/ChannelList/RedDot");
    const RedDotBase* badge = dot ? dot->get_component<RedDotBase>() : nullptr;
    return badge && badge->IsDotShown();
  };
  EXPECT_TRUE(tabBadge());
  // A tap reaches the button once the opening's wipe is over.
  ASSERT_TRUE(Wait([] {
    const engine::SceneObject* button = drv::find("Back/ChatMainWindow/ChannelList");
    const engine::ui::Graphic* hit = engine::ui::raycast(drv::world_rect(button).center());
    return hit && &hit->object() == button;
  }));
  ASSERT_TRUE(drv::click("Back/ChatMainWindow/ChannelList"));
  world().run_seconds(0.1);
  ChatChannelEntity* whisper = nullptr;
  auto* rows = window->m_ChatChannelParent->m_ScrollContent.get();
  for (int32_t i = 0; i < rows->itemCount(); ++i) {
    engine::SceneObject* obj = rows->GetInstanceObject(i);
    auto* row = obj ? obj->get_component<ChatChannelEntity>() : nullptr;
    if (row && row->channelInfo && row->channelInfo->uniquekey == "42") whisper = row;
  }
  ASSERT_NE(whisper, nullptr) << "the list shows the whisper's channel";
  EXPECT_TRUE(drv::visible(whisper->m_RedDot.get()));
  EXPECT_EQ(drv::text_of(&whisper->m_NonReadCount->object()), "1");
  ASSERT_TRUE(drv::click(&whisper->m_Background->object()));
  world().run_seconds(0.1);
  EXPECT_EQ(window->m_cLoopScroll->ItemCount(), 1) << "the whisper channel's one message";
  EXPECT_EQ(DataStorage::DATA_CHATTING::GetReadInChattingCount("42"), 0);
  EXPECT_FALSE(tabBadge());

  // The back key closes it, and the lobby returns to the campaign; what was read is no longer
  // counted.
  window->OnExit();
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  RedDotManager::Refresh(RedDotType::CHAT);
  EXPECT_FALSE(chatBadge()) << "the messages were read in the window";
}

// A lucky draw told to the hub comes back to every player, this one too, as the notice that
// scrolls over the lobby.
TEST_F(ClientChatWindow, ALuckyDrawToldToTheHubScrollsOverTheLobby) {
  ASSERT_TRUE(GachaResultHooks::ChatLogined && GachaResultHooks::ChatLucky);
  hub_.echo_lucky(Method::LuckyAsync, Method::OnLucky);
  Scenes::RegisterLobby(world().scene_registry());
  world().load_scene(std::string(DefineScene::MAIN_SCENE));
  world().tick();
  auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  ASSERT_TRUE(Wait([&] { return Login(); }));
  const std::string rooms =
      Arr(2) + Int(0) + Arr(1) + Arr(5) + Int(0) + Str("Area") + Int(0) + Str("") + Arr(0);
  ASSERT_TRUE(hub_.push(Arr(2) + Int(Method::OnLogin) + rooms));
  ASSERT_TRUE(Wait([] { return GachaResultHooks::ChatLogined(); }));

  // The result popup tells the chat of a drawn hero above the lucky grade.
  GachaResultHooks::ChatLucky("Me", kLuckyHero);
  ASSERT_TRUE(Wait([&] { return !hub_.calls_of(Method::LuckyAsync).empty(); }));
  EXPECT_EQ(hub_.calls_of(Method::LuckyAsync).front().argument,
            Arr(2) + Str("Me") + Int(kLuckyHero));
  // The hub's event for every player comes back: its notice scrolls over the lobby.
  ASSERT_TRUE(Wait([] { return WorldNoticeWindow::qUserNoticeList.size() == 1; }))
      << "the hub's lucky event becomes a notice";
  ASSERT_TRUE(Wait([] { return drv::visible("ScreenOverlay/WorldNotice/Bar"); }))
      << "the notice scrolls";
}

}  // namespace
