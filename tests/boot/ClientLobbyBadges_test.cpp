// The lobby's badges through the client's own installation against the loopback game server:
// every button the lobby's table names carries its kind on the lobby, the camp hub and the
// adventure hub; the account news lights the guild building and the bounty board with the camp
// and adventure menus that sum them up, and puts them out again; the fast idle count lights its
// button; and every button of the adventure hub plays the main button sound first.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kBadgeMenus = "Front/MainUserWindow/MainButtonWindow/Bottom/Menus/";
constexpr const char* kBadgeTown = "Back/CampMainWindow/Town/";
constexpr const char* kBadgeArea = "Back/AreaMainWindow/";

// A logged-in lobby on the campaign menu with the guild, the bounty board and the mini games
// unlocked by always-open quest steps.
class ClientLobbyBadges : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddContentUnlock(*group, "Guild", 1, "Gacha");
    registrytest::AddContentUnlock(*group, "Bounty", 2, "Gacha");
    registrytest::AddContentUnlock(*group, "Minigame", 3, "Gacha");
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    testsupport::PrepareUiSounds();
    RedDotManager::Instance()->Initialize();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    Menu(MainMenuType::CampainMainWindow);
    Done();
  }

  void Menu(MainMenuType menu) { lobby->InitalizeMenu(static_cast<int32_t>(menu), false); }
  // The account news as the game server answers it on entering the lobby.
  void News(bool guild, bool bounty) {
    Answer(Area::Account, Action::New,
           std::string("\"newguild\":") + (guild ? "true" : "false") +
               ",\"newbounty\":" + (bounty ? "true" : "false"));
    AccountManager::Instance()->Send_AccountNew(nullptr);
    Done();
  }
  static const RedDotBase* Badge(const std::string& button) {
    const engine::SceneObject* dot = drv::find(button + "/RedDot");
    return dot ? dot->get_component<RedDotBase>() : nullptr;
  }
  static bool Lit(const std::string& button) {
    const RedDotBase* badge = Badge(button);
    return badge && badge->IsDotShown();
  }

  MainUserWindow* lobby = nullptr;
};

TEST_F(ClientLobbyBadges, EveryButtonTheTableNamesCarriesItsKind) {
  struct Window {
    std::string_view name;
    MainMenuType menu;  // the menu that shows it
    const char* path;
  };
  const Window windows[] = {
      {LobbyBadges::kLobby, MainMenuType::CampainMainWindow, "Front/MainUserWindow"},
      {LobbyBadges::kCamp, MainMenuType::CampMainWindow, "Back/CampMainWindow"},
      {LobbyBadges::kArea, MainMenuType::AreaMainWindow, "Back/AreaMainWindow"},
  };
  size_t checked = 0;
  for (const Window& w : windows) {
    Menu(w.menu);
    const engine::SceneObject* root = drv::find(w.path);
    ASSERT_NE(root, nullptr) << w.path;
    for (const LobbyBadges::Badge& row : LobbyBadges::All()) {
      if (row.window != w.name) continue;
      SCOPED_TRACE(std::string(row.window) + " " + std::string(row.button));
      std::vector<std::string> kinds;
      for (const RedDotBase* dot : root->components_in_children<RedDotBase>(true)) {
        const engine::SceneObject* button = dot->object().parent();
        if (button && button->name() == row.button)
          kinds.push_back(engine::TypeRegistry::name_of(*dot));
      }
      EXPECT_EQ(kinds, std::vector<std::string>{std::string(row.kind)});
      ++checked;
    }
  }
  EXPECT_EQ(checked, LobbyBadges::All().size());
}

TEST_F(ClientLobbyBadges, TheAccountNewsLightsTheGuildAndTheBountyWithTheirHubsMenus) {
  Menu(MainMenuType::CampMainWindow);
  News(true, false);
  EXPECT_TRUE(Lit(std::string(kBadgeTown) + "Guild"));
  EXPECT_TRUE(Lit(std::string(kBadgeMenus) + "CampMainWindow")) << "the camp sums up the guild";
  EXPECT_FALSE(Lit(std::string(kBadgeMenus) + "AreaMainWindow"));
  Menu(MainMenuType::AreaMainWindow);
  News(false, true);
  EXPECT_TRUE(Lit(std::string(kBadgeArea) + "BountyBoard"));
  EXPECT_TRUE(Lit(std::string(kBadgeMenus) + "AreaMainWindow"))
      << "the adventure sums up the bounty";
  EXPECT_FALSE(Lit(std::string(kBadgeMenus) + "CampMainWindow"));
  News(false, false);
  EXPECT_FALSE(Lit(std::string(kBadgeArea) + "BountyBoard"));
  EXPECT_FALSE(Lit(std::string(kBadgeMenus) + "AreaMainWindow"));
  Menu(MainMenuType::CampMainWindow);
  EXPECT_FALSE(Lit(std::string(kBadgeTown) + "Guild"));
}

TEST_F(ClientLobbyBadges, TheFastIdleButtonShowsTheFastIdlesLeft) {
  const std::string fastIdle = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/FastIdle";
  AccountManager::Instance()->UpdateFastIdleCount(2);
  RedDotManager::Instance()->AllRefresh();
  EXPECT_TRUE(Lit(fastIdle));
  AccountManager::Instance()->UpdateFastIdleCount(0);
  RedDotManager::Instance()->AllRefresh();
  EXPECT_FALSE(Lit(fastIdle));
}

TEST_F(ClientLobbyBadges, EveryAdventureButtonPlaysTheMainButtonSoundFirst) {
  Menu(MainMenuType::AreaMainWindow);
  for (const char* button :
       {"KingsTower", "Maze", "AreaHeroes", "BountyBoard", "Minigame", "Dungeon", "PveRanking"}) {
    SCOPED_TRACE(button);
    engine::AudioLog::clear();
    ASSERT_TRUE(drv::click_direct(drv::find(std::string(kBadgeArea) + button)));
    const std::vector<std::string> played = testsupport::HeardClips();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.front(), "Btn_Main");
    GuiManager::Instance()->HideGuiBaseAll(true);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    Menu(MainMenuType::AreaMainWindow);
    Done();
  }
}

}  // namespace
