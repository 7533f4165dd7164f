// The labyrinth's services start-up installs: the labyrinth scene's load waits for the labyrinth
// manager's entry request instead of going on at once, every scene change's end reaches the
// manager's hook, the floor logs go to the publisher layer, and the scene's load opens the board
// on the Front layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountEnvironment.h"
#include "boot/ClientServicesWorld.h"
#include "boot/GameSceneManager.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/dungeon/labyrinth/MazeHooks.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/ui/canvas.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"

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

}  // namespace
