#pragma once
// The client's services as start-up installs them over a logged-in player (contenttest::LogIn:
// the request tests' player, id 7) whose loopback game server answers, for the tests of what the
// installed hooks and screens open and send. A test gives its tables in Tables() (the fewest rows
// by default) and adds its own set-up in a subclass. The game-server client's loading cover,
// boxes and toasts go to the recording stand-in; a test ends with no box or toast shown there
// unless it takes them (clearing ui_->shown). The game data manager's own load from the data
// folder, which a screen may start by asking for the manager, finds no files: without its box the
// failure is only logged. The tear-down closes the windows and takes back the hooks the services
// set in the lower layers, as ClientServicesWorld's does.

#include <gtest/gtest.h>

#include "boot/ClientServices.h"
#include "boot/ClientServicesWorld.h"
#include "content/RequestFixture.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "net/NetworkManager.h"
#include "support/TableGroups.h"
#include "tables/GameDataManager.h"
#include "tables/TableGroup.h"
#include "tables/TableManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace boottest {

class ClientServerWorld : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  virtual Shared<TableData::TableGroup> Tables() { return registrytest::MakeMinimalGroup(); }

  void SetUp() override {
    RequestTestOn::SetUp();
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ClientServices::Install();
    NetworkManager::SetUi(ui_);
    GameDataManager::Ui = nullptr;
    const engine::Result<void> built = TableManager::Init(Tables());
    ASSERT_TRUE(built.ok()) << built.error().message;
    contenttest::LogIn(game_);
  }
  void TearDown() override {
    if (ui_) {
      for (const RecordingNetworkUi::Shown& shown : ui_->shown) {
        EXPECT_TRUE(shown.kind == nettest::Kind::Loading)
            << "the game-server client showed a box or a toast (kind "
            << engine::to_underlying(shown.kind) << "): " << shown.text
            << (shown.params.empty() ? "" : shown.params.front());
      }
    }
    if (gui) gui->HideGuiBaseAll(true);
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
