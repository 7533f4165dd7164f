// The labyrinth's services start-up installs: the labyrinth scene's load waits for the labyrinth
// manager's entry request instead of going on at once, every scene change's end reaches the
// manager's hook, and the floor logs go to the publisher layer.

#include <gtest/gtest.h>

#include "account/AccountEnvironment.h"
#include "boot/ClientServicesWorld.h"
#include "boot/GameSceneManager.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/dungeon/labyrinth/MazeHooks.h"

namespace {

using ClientMazeServices = boottest::ClientServicesWorld;

TEST_F(ClientMazeServices, TheSceneLoadWaitsForTheEntryAndSceneEndsReachTheLabyrinth) {
  bool entered = false;
  SceneChangeServices::Get().SendMazeEnter([&entered] { entered = true; });
  // The stand-in answered at once; the entry request answers only with the server's reply.
  EXPECT_FALSE(entered);

  int ends = 0;
  engine::Connection heard = MazeHooks::OnChangedSceneEnd.add([&ends] { ++ends; });
  GameSceneManager::OnChangeScene_End();
  EXPECT_EQ(ends, 1);
  MazeHooks::OnChangedSceneEnd.remove(heard);
  EXPECT_TRUE(AccountEnvironment::LogLabyrinth);
  SceneChangeServices::Reset();
}

}  // namespace
