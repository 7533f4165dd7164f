// The labyrinth's services start-up installs: the labyrinth scene's load waits for the labyrinth
// manager's entry request instead of going on at once, every scene change's end reaches the
// manager's hook, the floor logs go to the publisher layer, the scene's load opens the board
// on the Front layer, and the board's shop button sends the content shops' entry before the
// labyrinth's shop opens behind the wipe.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountEnvironment.h"
#include "boot/ClientServerWorld.h"
#include "boot/ClientServicesWorld.h"
#include "boot/GameSceneManager.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/dungeon/labyrinth/MazeHooks.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "model/content/shop/DefineContentShop.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "screens/shop/ContentShopPopup.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

using ClientMazeServices = boottest::ClientServicesWorld;

TEST_F(ClientMazeServices, TheSceneLoadWaitsForTheEntryAndSceneEndsReachTheLabyrinth) {
  bool entered = false;
  bool refused = false;
  SceneChangeServices::Get().SendMazeEnter([&entered] { entered = true; },
                                           [&refused](int32_t) { refused = true; });
  // The stand-in answered at once; the entry request answers only with the server's reply.
  EXPECT_FALSE(entered);
  EXPECT_FALSE(refused);

  int ends = 0;
  engine::Connection heard = MazeHooks::OnChangedSceneEnd.add([&ends] { ++ends; });
  GameSceneManager::OnChangeScene_End();
  EXPECT_EQ(ends, 1);
  MazeHooks::OnChangedSceneEnd.remove(heard);
  EXPECT_TRUE(AccountEnvironment::LogLabyrinth);
  SceneChangeServices::Reset();
}

TEST_F(ClientMazeServices, TheLoadFromTheLobbyOpensTheBoardOnTheFrontLayer) {
  SceneChangeServices::OpenedLog.clear();
  LoadTask_MainToMazeScene::HandlerShowPopupEvent();
  EXPECT_EQ(MazeManager::Instance()->GetPrevSceneName(), "Main");
  ASSERT_TRUE(gui->IsShowExistGUI<MazeWindow>());
  EXPECT_EQ(gui->GetCurrentGUIName(), "MazeWindow");
  EXPECT_EQ(engine::ui::canvas_of(gui->Find<MazeWindow>()->object()), gui->FrontCanvas());
  // What has no window yet is still logged.
  EXPECT_EQ(SceneChangeServices::OpenedLog, std::vector<std::string>{"Sound Effect_Maze_Entry"});
  EXPECT_TRUE(MazeSceneHooks::GotoMainScene && MazeSceneHooks::CurrentSceneName &&
              MazeSceneHooks::IsLoading);
  gui->Hide<MazeWindow>();
  SceneChangeServices::Reset();
}

using ClientMazeShop = boottest::ClientServerWorld;

TEST_F(ClientMazeShop, TheShopButtonSendsTheShopsEntryThenOpensTheLabyrinthShopBehindTheWipe) {
  ASSERT_NE(gui->Show<MazeWindow>(GuiManager::ELayerType::Front, true), nullptr);
  const size_t before = game_.requests().size();
  Answer(gametest::Area::ContentShop, gametest::Action::Enter, "");
  ASSERT_TRUE(engine::ui::driver::click("Front/MazeWindow/Shop"));
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect()) << "nothing before the reply";
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Enter"});
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  world().run_seconds(1.0);
  auto* shop = gui->Find<ContentShopPopup>();
  ASSERT_TRUE(shop && gui->IsShowExistGUI<ContentShopPopup>());
  EXPECT_EQ(shop->m_currCategoryType, DefineContentShop::ContentShopCategoryType::MAZE);
  gui->HideGuiBaseAll(true);
}

}  // namespace
