#pragma once
// The client's services as start-up installs them over a logged-in player (the request tests'
// player, id 7) whose loopback game server answers: for the tests of what the installed screens
// open and send. A test gives its tables in Tables(); its tear-down takes back the hooks the
// services set in the lower layers, as ClientServicesWorld's does.

#include <gtest/gtest.h>

#include "boot/ClientServices.h"
#include "boot/ClientServicesWorld.h"
#include "content/RequestFixture.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace boottest {

class ClientServicesNetWorld : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  virtual Shared<TableData::TableGroup> Tables() { return registrytest::MakeMinimalGroup(); }

  void SetUp() override {
    RequestTestOn::SetUp();
    const engine::Result<void> built = TableManager::Init(Tables());
    ASSERT_TRUE(built.ok()) << built.error().message;
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ClientServices::Install();
    // The tables are in memory: the game data manager's own load from the data folder, which a
    // screen may start by asking for the manager, finds no files, and its restart box would
    // cover the screens. Without its box the failure is only logged.
    GameDataManager::Ui = nullptr;
  }
  void TearDown() override {
    gui->HideGuiBaseAll(true);
    GuiManager::ClearAll();
    ClientServicesWorld::TakeBackHooks();
    RequestTestOn::TearDown();
  }

  // The frames of that much time on the network test's clock (a millisecond a frame).
  void RunSeconds(double seconds) {
    world().run_seconds(seconds, static_cast<int>(seconds * 1000) + 10);
  }

  GuiManager* gui = nullptr;
};

}  // namespace boottest
