// The lobby window through the UI driver: a menu button wipes to its window on the Back layer
// and pauses the idle battle, the hub's back key returns to the campaign without a wipe, the
// interface view of each menu, and the hidden support sequence that only opens its question.
#include "screens/lobby/MainUserWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "model/DataStorage/Environment.h"
#include "platform/DravManager.h"
#include "screens/lobby/DialogManager.h"
#include "screens/lobby/GreetingRows.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/LobbyWorld.h"
#include "support/ClockFixture.h"
#include "tables/TableManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using engine::SceneObject;

constexpr const char* kGreeting = "DialogPopup 103 voice_GREETING_103";

class MainUserWindowTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    // The player's one hero greets with a voice line.
    auto group = registrytest::MakeMinimalGroup();
    AddVoicedUnits(*group, {103}, {103});
    ASSERT_TRUE(TableManager::Init(group).ok());
    SetHeroes({{103, 0}});
    DialogManager::OpenedLog.clear();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    panel = lobby->m_MainButtonWindow.get();
  }
  void TearDown() override {
    ServiceManager::OpenImageBannerPopup = nullptr;
    DataStorage::Environment::DeviceNow = nullptr;
    LobbySources::MainMenuTutorialReady = nullptr;
    LobbySources::BeginTutorial = nullptr;
    LobbySources::BeginLimitBreak = nullptr;
    LobbySources::StartChat = nullptr;
    DialogManager::OpenedLog.clear();
    LobbyWorld::TearDown();
  }
  static std::string Button(MainMenuType menu) {
    return "Front/MainUserWindow/MainButtonWindow/Bottom/Menus/" + engine::enum_name(menu);
  }
  static bool BackShows(const std::string& window) {
    return drv::visible(drv::find("Back/" + window));
  }
  bool TopShown() const { return panel->m_TopParent->active_self(); }
  bool BottomShown() const { return panel->m_BottomParent->active_self(); }
  bool BarsShown() const { return panel->m_TopMenuContorller->IsMenusShown(); }

  MainUserWindow* lobby = nullptr;
  MainButtonWindow* panel = nullptr;
};

TEST_F(MainUserWindowTest, TheStartOpensTheCampaignWithoutAWipeAndAsksForTheTheme) {
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_TRUE(panel->m_BottomCampainParent->active_self());
  // The theme shows behind the lobby, and the player's hero greets once.
  EXPECT_TRUE(drv::visible(drv::find("Back/ThemePopup")));
  EXPECT_EQ(DialogManager::OpenedLog, std::vector<std::string>{kGreeting});
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  EXPECT_EQ(DialogManager::OpenedLog, std::vector<std::string>{kGreeting});
}

TEST_F(MainUserWindowTest, TheEntryEventsPutAReadyMainMenuTutorialBeforeTheBannersOrTheGreeting) {
  struct Case {
    const char* name;
    bool banners;
    std::optional<int32_t> tutorial;  // the priority of the ready main-menu tutorial
    bool bannersShown, begun, greeted;
  } cases[] = {
      {"nothing waits", false, std::nullopt, false, false, true},
      {"banners then the greeting", true, std::nullopt, true, false, true},
      {"a first tutorial skips the banners", true, 1, false, true, false},
      {"banners then a later tutorial", true, 0, true, true, false},
      {"a later tutorial without banners", false, 0, false, true, false},
  };
  ServiceManager* service = ServiceManager::Instance();
  std::function<void()> closeBanners;
  ServiceManager::OpenImageBannerPopup = [&](const ServiceManager::Banners&, bool,
                                             std::function<void()> onExit) {
    closeBanners = std::move(onExit);
  };
  int begun = 0;
  LobbySources::BeginTutorial = [&](const std::string& startType) {
    EXPECT_EQ(startType, "JoinMainMenu");
    ++begun;
  };
  // A day after year 1: the banners are not hidden for today.
  DataStorage::Environment::DeviceNow = [] { return testsupport::At(2025, 6, 1); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainUserWindow::OpenedLog.clear();
    DialogManager::OpenedLog.clear();
    DialogManager::Instance()->Init();  // a new run: the greeting is due
    closeBanners = nullptr;
    begun = 0;
    auto banners = std::make_shared<std::vector<Shared<ZKShare::Define::SImageBanner>>>();
    if (c.banners) banners->push_back(std::make_shared<ZKShare::Define::SImageBanner>());
    service->SetImageBannerList(banners);
    service->bReadImageBanner = false;
    LobbySources::MainMenuTutorialReady = [&c](int32_t priority) {
      return c.tutorial && *c.tutorial >= priority;
    };
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
    ASSERT_EQ(closeBanners != nullptr, c.bannersShown);
    if (closeBanners) {
      // Nothing follows before the banners close.
      EXPECT_EQ(begun, 0);
      EXPECT_TRUE(DialogManager::OpenedLog.empty());
      closeBanners();
    }
    EXPECT_EQ(begun, c.begun ? 1 : 0);
    EXPECT_EQ(DialogManager::OpenedLog,
              c.greeted ? std::vector<std::string>{kGreeting} : std::vector<std::string>{});
    // A tutorial stands in for the greeting: it is no longer due either.
    EXPECT_FALSE(DialogManager::Instance()->IsShowWellComeDialog());
  }
  // Another menu runs no entry events.
  DialogManager::OpenedLog.clear();
  DialogManager::Instance()->Init();
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::AreaMainWindow), true);
  EXPECT_TRUE(DialogManager::OpenedLog.empty());
  EXPECT_TRUE(DialogManager::Instance()->IsShowWellComeDialog());
}

TEST_F(MainUserWindowTest, TheCampButtonBeginsTheLimitBreakTutorialEvenOnTheCamp) {
  int limitBreaks = 0;
  LobbySources::BeginLimitBreak = [&] { ++limitBreaks; };
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  ASSERT_TRUE(drv::click(Button(MainMenuType::AreaMainWindow)));
  world().run_seconds(0.7);
  EXPECT_EQ(limitBreaks, 0);
  ASSERT_TRUE(drv::click(Button(MainMenuType::CampMainWindow)));
  EXPECT_EQ(limitBreaks, 1);
  world().run_seconds(0.7);
  ASSERT_TRUE(drv::click(Button(MainMenuType::CampMainWindow)));  // the menu on screen
  EXPECT_EQ(limitBreaks, 2);
}

TEST_F(MainUserWindowTest, TheLobbyStartsTheChatOnceWhenItIsMadeNotEachTimeItShows) {
  GuiManager::Instance()->HideGuiBaseAll(true);  // the lobby is made again below
  int starts = 0;
  LobbySources::StartChat = [&] { ++starts; };
  GuiManager* gui = GuiManager::Instance();
  ASSERT_NE(gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true), nullptr);
  EXPECT_EQ(starts, 1);
  gui->Hide("MainUserWindow");
  ASSERT_NE(gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true), nullptr);
  EXPECT_EQ(starts, 1);
}

TEST_F(MainUserWindowTest, TheCampButtonWipesToTheCampPausingTheIdleBattleAndTheBackKeyReturns) {
  InGameController* battle = InGameController::Instance();
  std::vector<bool> pauses;
  battle->OnPauseGame_PasuePopup.add([&](bool p) { pauses.push_back(p); });
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  pauses.clear();

  ASSERT_TRUE(drv::click(Button(MainMenuType::CampMainWindow)));
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_FALSE(BackShows("CampMainWindow"));  // not before the screen is covered
  world().run_seconds(0.7);
  EXPECT_TRUE(BackShows("CampMainWindow"));
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampMainWindow);
  EXPECT_FALSE(panel->m_BottomCampainParent->active_self());
  // The pause waits for the end of the battle's current step, and no battle steps here: the camp
  // never resumes it.
  world().tick();
  EXPECT_TRUE(pauses.empty());

  // Pressing the current menu again plays no wipe.
  ASSERT_TRUE(drv::click(Button(MainMenuType::CampMainWindow)));
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());

  // The back key closes the camp and returns to the campaign without a wipe, resuming the battle.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(BackShows("CampMainWindow"));
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_EQ(lobby->GetCurrentMenuType(), MainMenuType::CampainMainWindow);
  EXPECT_EQ(pauses, std::vector<bool>{false});
}

TEST_F(MainUserWindowTest, EachMenuShowsItsInterfaceView) {
  struct Case {
    MainMenuType menu;
    MainParentType view;
    bool top, bottom, bars;
  } cases[] = {
      {MainMenuType::CampainMainWindow, MainParentType::ALL, true, true, true},
      {MainMenuType::ChatMainWindow, MainParentType::ONLYBOTTOM, false, true, true},
      {MainMenuType::AreaMainWindow, MainParentType::ALL, true, true, true},
      {MainMenuType::HeroMainWindow, MainParentType::ALLHIDEMENU, true, true, false},
      {MainMenuType::CampMainWindow, MainParentType::ALL, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.menu));
    EXPECT_EQ(InterfaceViewOf(c.menu), c.view);
    // A rebuild re-initializes the row's spreading menu with its button count.
    MenuSpread* spread =
        panel->m_TopMenuContorller->GetMenu(TopMenuPosition::RIGHT)->m_MenuSpread.get();
    spread->m_nMaxItemCount = -1;
    panel->SelectMenu(c.menu);
    EXPECT_EQ(TopShown(), c.top);
    EXPECT_EQ(BottomShown(), c.bottom);
    EXPECT_EQ(BarsShown(), c.bars);
    EXPECT_EQ(panel->m_BottomMainParent->active_self(), c.menu != MainMenuType::ChatMainWindow);
    // ALL rebuilds both bars; the other views leave them as they are.
    EXPECT_EQ(spread->m_nMaxItemCount, c.view == MainParentType::ALL ? 6 : -1);
  }
  struct ViewCase {
    MainParentType view;
    bool top, bottom, bars;
  } views[] = {
      {MainParentType::NONE, false, false, true},
      {MainParentType::ONLYTOP, true, false, true},
      {MainParentType::ONLYTOPHIDEMENU, true, false, false},
      {MainParentType::ONLYBOTTOM, false, true, true},
      {MainParentType::ALL, true, true, true},
      {MainParentType::ALLHIDEMENU, true, true, false},
  };
  for (const ViewCase& v : views) {
    SCOPED_TRACE(engine::enum_name(v.view));
    panel->SetInterfaceView(v.view);
    EXPECT_EQ(TopShown(), v.top);
    EXPECT_EQ(BottomShown(), v.bottom);
    EXPECT_EQ(BarsShown(), v.bars);
  }
}

// Spread out, every button of a top bar takes a tap, also where a widget of the lobby's bottom
// part lies under it (the world boss's icons stand where the right bar spreads).
TEST_F(MainUserWindowTest, TheSpreadTopBarsLieOverTheLobbysWidgets) {
  auto group = registrytest::MakeMinimalGroup();
  AddTopMenuRows(*group, {{"EVENT", "TopMenuEvent", ""},
                          {"DAILY", "TopMenuDaily", ""},
                          {"SHOP", "TopMenuShop", ""},
                          {"POST", "TopMenuPost", ""},
                          {"FRIEND", "TopMenuFriend", ""},
                          {"INVENTORY", "TopMenuInventory", ""},
                          {"QUEST", "TopMenuQuest", ""},
                          {"NOTICE", "TopMenuNotice", ""}});
  ASSERT_TRUE(TableManager::Init(group).ok());
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  SceneObject* under = PopupTemplates::Stretched(*panel->m_BottomMainParent, "Under");
  under->add_component<engine::ui::Image>();
  for (TopMenuPosition side : {TopMenuPosition::LEFT, TopMenuPosition::RIGHT}) {
    SCOPED_TRACE(engine::enum_name(side));
    TopMenuBase* bar = panel->m_TopMenuContorller->GetMenu(side);
    ASSERT_NE(bar, nullptr);
    MenuSpread* spread = bar->m_MenuSpread.get();
    ASSERT_NE(spread, nullptr);
    spread->Show();
    for (int k = 0; k < 120 && spread->m_bPlayAnimate; ++k) world().tick();
    ASSERT_TRUE(spread->IsShowing());
    int32_t buttons = 0;
    for (TopMenuChild* child : bar->object().components_in_children<TopMenuChild>(false)) {
      if (!drv::visible(&child->object())) continue;
      ++buttons;
      const engine::ui::Graphic* hit =
          engine::ui::raycast(drv::world_rect(&child->object()).center());
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->object().component_in_parent<TopMenuChild>(), child)
          << engine::enum_name(child->MenuType) << " is covered by " << hit->object().name();
    }
    EXPECT_GT(buttons, 1);
  }
}

TEST_F(MainUserWindowTest, SelectingTheMenuOnScreenChangesNothing) {
  panel->SelectMenu(MainMenuType::AreaMainWindow);
  GuiBase* area = panel->m_CurMenu.get();
  ASSERT_NE(area, nullptr);
  panel->SetInterfaceView(MainParentType::NONE);
  panel->SelectMenu(MainMenuType::AreaMainWindow);
  EXPECT_EQ(panel->m_CurMenu.get(), area);
  EXPECT_FALSE(TopShown());  // the switch stopped at the window-name test
}

TEST_F(MainUserWindowTest, TheSixteenPressSequenceOnlyOpensTheQuestionAndRepeats) {
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  DravManager::Instance();
  const auto boxes = [] { return GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>() ? 1 : 0; };
  // A stray press first: the queue keeps only the last sixteen.
  panel->OnClickSelectMenu(2);
  for (size_t i = 0; i + 1 < MainButtonWindow::m_DetachCode.size(); ++i) {
    panel->OnClickSelectMenu(MainButtonWindow::m_DetachCode[i]);
    world().run_seconds(0.7);
    EXPECT_EQ(boxes(), 0) << i;
  }
  panel->OnClickSelectMenu(MainButtonWindow::m_DetachCode.back());
  world().run_seconds(0.7);
  EXPECT_EQ(boxes(), 1);
  // The question's default is no: closing it detaches nothing and sends no request.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_EQ(boxes(), 0);
}

}  // namespace
}  // namespace uitest
