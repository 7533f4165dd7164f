// The friend screens through the client's own installation against the loopback game server: the
// top menu's friend button fetches the friend list, then opens the friend popup behind the wipe;
// a friend row's player icon opens the other player's profile from Account/Detail; the return
// from a friend battle and a quest's move to friends open the popup initialised; the openers are
// the client's, not a test's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/ClientServerWorld.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/friends/FriendManager.h"
#include "engine/ui/driver.h"
#include "model/content/quest/DefineQuest.h"
#include "screens/ShownRows.h"
#include "screens/friends/FriendPopup.h"
#include "screens/friends/OtherProfileInfomationPopup.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/quest/QuestMove.h"
#include "support/AudioClips.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// Starts each test with the lobby up and a friend list of one player, 21, ready on the server.
class ClientFriendScreens : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    // This row gives the top menu the friend button that FriendButton() looks for.
    uitest::AddTopMenuRows(*group, {{"FRIEND", "TopMenuFriend", "RedDotFriend"}});
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    Done();
    Answer(Area::Friend, Action::Friends,
           R"("friendlist":[{"playerid":21,"nickname":"Neighbour","cp":1500}])");
  }
  // Counts exact path matches over all requests since the server started, including those made
  // during set-up.
  size_t Sent(const std::string& path) const {
    size_t n = 0;
    for (const auto& got : game_.requests()) n += got.path == path ? 1 : 0;
    return n;
  }
  // Gives no rows while the popup is absent or hidden, so rows left in a hidden popup cannot pass
  // for shown ones and the lookup does not go through a null popup.
  std::vector<FriendEntity*> Rows() const {
    auto* popup = gui->Find<FriendPopup>();
    if (!popup || !gui->IsShowExistGUI<FriendPopup>()) return {};
    return screenstest::ShownRows(*popup->m_FriendWindow->m_ScrollContent_FriendList.get());
  }
  // Picks the button by its menu type and not by its place in the menu; null when the lobby has
  // none.
  TopMenuChild* FriendButton() const {
    for (TopMenuChild* child : lobby->object().components_in_children<TopMenuChild>(true)) {
      if (child->MenuType == TopMenuType::FRIEND) return child;
    }
    return nullptr;
  }

  MainUserWindow* lobby = nullptr;
};

// Checks the order of the steps: request, reply, wipe, popup, and then the profile from the row.
TEST_F(ClientFriendScreens, TheTopMenusFriendButtonFetchesTheListThenOpensThePopup) {
  ASSERT_TRUE(TopMenuSources::OpenFriends) << "the friend popup's registration installs it";
  TopMenuChild* button = FriendButton();
  ASSERT_NE(button, nullptr);
  // Calls the button's handler directly; nothing may open until Done() has let the reply in and
  // the wipe has run.
  button->ButtonEvent();
  EXPECT_FALSE(gui->IsShowExistGUI<FriendPopup>()) << "not before the list arrived";
  Done();
  RunSeconds(0.7);
  // One press must cost one fetch, so a popup that fetched the list again on opening would fail
  // here.
  EXPECT_EQ(Sent("/Friend/Friends"), 1u);
  ASSERT_TRUE(gui->IsShowExistGUI<FriendPopup>());
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->m_PlayerName->text(), "Neighbour");

  // The row's player icon opens the profile from the player's details.
  Answer(Area::Account, Action::Detail,
         R"("basic":{"playerid":21,"nickname":"Neighbour"},"relation":1)");
  ASSERT_TRUE(drv::click(rows[0]->object().find_child("Profile")));
  Done();
  world().tick();
  EXPECT_EQ(Sent("/Account/Detail"), 1u);
  ASSERT_TRUE(gui->IsShowExistGUI<OtherProfileInfomationPopup>());
  // The reply's relation of 1 makes the button offer removing the friend. Comparing the key keeps
  // the check independent of the language.
  EXPECT_EQ(gui->Find<OtherProfileInfomationPopup>()->m_InfomationSubWindow->m_InviteBtnText->Key(),
            "ui_localize_remove_friend");
}

// Reaches the popup by two other roads, a scene change's text line and a quest's move, and expects
// the same filled state from both.
TEST_F(ClientFriendScreens, TheBattlesReturnAndAQuestsMoveOpenThePopupInitialised) {
  // Loaded beforehand because just one tick follows Open, with no wait for a server reply.
  FriendManager::Instance()->Send_FriendList(nullptr);
  Done();
  SceneChangeServices::Get().Open("FriendPopup::InitializePopup");
  world().tick();
  ASSERT_TRUE(gui->IsShowExistGUI<FriendPopup>());
  EXPECT_EQ(Rows().size(), 1u);
  // The selected friend tab shows that the popup was initialised as well as shown.
  EXPECT_TRUE(gui->Find<FriendPopup>()->m_FriendToggle->is_on());

  // Hidden first, so the checks after the quest's move cannot be met by the popup still standing
  // from the first half.
  gui->Hide("FriendPopup");
  QuestMove::MoveContent(DefineQuest::MoveContentsType::Friend);
  Done();
  world().tick();
  ASSERT_TRUE(gui->IsShowExistGUI<FriendPopup>());
  EXPECT_EQ(Rows().size(), 1u);
  // Finding the popup's line last in the log would mean the opening was merely noted there. The
  // empty test comes first because back() on an empty log is undefined.
  EXPECT_TRUE(MainUserWindow::OpenedLog.empty() ||
              MainUserWindow::OpenedLog.back() != "FriendPopup::InitializePopup");
}

}  // namespace
