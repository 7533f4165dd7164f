// Whispering from another player's profile, against the loopback game server and chat hub: from
// the lobby it hides every window, puts the lobby on its chat menu and opens the chat window on a
// new private channel with the player, selected; with the chat window already open only the
// profile goes; on the own profile the button does nothing.

#include <gtest/gtest.h>

#include <string>

#include "content/chat/ChatServerManager.h"
#include "content/friends/FriendManager.h"
#include "screens/chat/ChatMainWindow.h"
#include "screens/chat/ChatWorld.h"
#include "screens/friends/FriendPopup.h"
#include "screens/friends/OtherProfileInfomationPopup.h"
#include "screens/mercenary/MercenaryPopups.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using namespace chattest;
using gametest::Action;
using gametest::Area;

constexpr const char* kWhisper =
    "Front/OtherProfileInfomationPopup/Frame/Information/Buttons/Whisper";

class ProfileWhisper : public ChatWorld {
 protected:
  void SetUp() override {
    ChatWorld::SetUp();
    StartChatLobby();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PopupTemplates::RegisterCommonPopups();
    MercenaryScreens::Register();
    FriendPopup::Register();
    LoginRooms({GroupRoom("Area")});
  }
  void TearDown() override {
    TopMenuSources::OpenFriends = nullptr;
    OtherInfomationSubWindow::OnChangeStateEvent.clear();
    ChatWorld::TearDown();
  }
  void OpenProfile(int64_t id) {
    Answer(Area::Account, Action::Detail,
           R"("basic":{"playerid":)" + std::to_string(id) + R"(,"nickname":"Kim"})");
    Helper_Account::HandlerOpenProfile(id);
    Done();
    world().tick();
    ASSERT_TRUE(drv::visible(kWhisper) || id == kMe);
  }
  static ChatServerLogger& Logger() { return *ChatServerManager::Logger(); }
  static MainUserWindow* Lobby() { return GuiManager::Instance()->Find<MainUserWindow>(); }
};

TEST_F(ProfileWhisper, FromTheLobbyTheChatOpensOnANewPrivateChannel) {
  ASSERT_TRUE(FriendPopup::Open());
  Done();
  OpenProfile(kKim);
  ASSERT_TRUE(drv::click(kWhisper));
  Run(0.1);
  EXPECT_TRUE(drv::visible("Back/ChatMainWindow"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<OtherProfileInfomationPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<FriendPopup>()) << "every window hidden";
  ASSERT_NE(Lobby(), nullptr);
  EXPECT_EQ(Lobby()->GetCurrentMenuType(), MainMenuType::ChatMainWindow);
  ASSERT_NE(Logger().GetCurrentChannel(), nullptr);
  EXPECT_EQ(Logger().GetCurrentChannel()->uniquekey, std::to_string(kKim));
  EXPECT_EQ(Logger().GetCurrentChannel()->channelname, "Kim");
  EXPECT_TRUE(Logger().GetCurrentChannel()->IsWhisper());
}

TEST_F(ProfileWhisper, WithTheChatOpenOnlyTheProfileGoes) {
  OpenChat();
  Run(1.0);  // the lobby's wipe to its chat menu
  OpenProfile(kKim);
  ASSERT_TRUE(drv::click(kWhisper));
  Run(0.1);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<OtherProfileInfomationPopup>());
  EXPECT_TRUE(drv::visible("Back/ChatMainWindow"));
  EXPECT_EQ(Logger().GetCurrentChannel()->uniquekey, std::to_string(kKim));
}

TEST_F(ProfileWhisper, OnTheOwnProfileThereIsNoWhisper) {
  OpenProfile(kMe);
  auto* popup = GuiManager::Instance()->Find<OtherProfileInfomationPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(kWhisper));
  popup->m_InfomationSubWindow->OnClickWispher();
  Run(0.1);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<OtherProfileInfomationPopup>());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ChatMainWindow>());
  EXPECT_EQ(Logger().FindChannelInfo(std::to_string(kMe)), nullptr);
}

}  // namespace
