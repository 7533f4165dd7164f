#pragma once
// A logged-in player (contenttest::LogIn) against the loopback game server, with the client's
// services installed as start-up installs them, for the tests of what the installed hooks send
// and open; the network's boxes and toasts stay the recording stand-in's. The tear-down takes
// back the hooks the services set in the lower layers.

#include "boot/ClientServices.h"
#include "boot/ClientServicesWorld.h"
#include "content/RequestFixture.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "net/NetworkManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace boottest {

class ClientServerWorld : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ClientServices::Install();
    NetworkManager::SetUi(ui_);
    contenttest::LogIn(game_);
  }
  void TearDown() override {
    GuiManager::ClearAll();
    ClientServicesWorld::TakeBackHooks();
    RequestTestOn::TearDown();
  }

  GuiManager* gui = nullptr;
};

}  // namespace boottest
