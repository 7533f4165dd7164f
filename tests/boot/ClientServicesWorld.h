#pragma once
// A world with the client's services installed, as start-up installs them, for the tests of what
// they open; its tear-down takes back the hooks they set in the lower layers (the text lookups,
// the network's and the game data's boxes), so later tests of the program see none of them.
#include "account/AccountManager.h"
#include "boot/ClientServices.h"
#include "core/Localize.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "support/SingletonWorld.h"
#include "tables/GameDataManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace boottest {

class ClientServicesWorld : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ClientServices::Install();
  }
  void TearDown() override {
    TakeBackHooks();
    SingletonWorld::TearDown();
  }

 public:
  // The hooks the client's services set in the lower layers, taken back (also for a test that
  // runs the client's start-up in a world of its own).
  static void TakeBackHooks() {
    Localize::SetLookup(nullptr);
    Localize::SetApplyToTarget(nullptr);
    Localize::SetFontLookup(nullptr);
    NetworkManager::SetUi(nullptr);
    GameDataManager::Ui = nullptr;
    AccountManager::SetUi(nullptr);
  }

 protected:
  GuiManager* gui = nullptr;
};

}  // namespace boottest
