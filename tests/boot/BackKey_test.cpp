// The back key as the game manager hands it to the window stack, and the load-begin event that
// start-up connects to the window manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/ClientServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "support/SingletonWorld.h"
#include "tables/GameDataManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace driver = engine::ui::driver;
using Layer = GuiManager::ELayerType;

class BackKeyTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::ui::InputSim::reset();
    GameManager::Instance();
    GameSceneManager::Instance()->SetSceneName("Main");
    gui = GuiManager::Instance();
  }
  void TearDown() override {
    LoadTaskManager::isLoading = false;
    NetworkManager::SetUi(nullptr);
    GameDataManager::Ui = nullptr;
    SingletonWorld::TearDown();
  }
  void PressBack() {
    engine::ui::InputSim::back();
    world().tick();
  }
  GuiManager* gui = nullptr;
};

TEST_F(BackKeyTest, ThePressReachesTheTopWindowUnlessALoadOrAWipeBlocksIt) {
  std::vector<bool> answers;
  auto open = [&] {
    gui->ShowMessageBox(Layer::Front, [&](bool yes) { answers.push_back(yes); }, true, false,
                        {"t", "m"});
  };
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool answered;
  };
  UIScreenEffectManager* fx = UIScreenEffectManager::Instance();
  ASSERT_TRUE(fx->Initialize());
  const Case cases[] = {
      {"a shown box answers no", [] {}, true},
      {"ignored while a load runs", [] { LoadTaskManager::isLoading = true; }, false},
      {"ignored in the first scene",
       [] { GameSceneManager::Instance()->SetSceneName("Logo"); }, false},
      {"ignored while a wipe plays",
       [&] {
         fx->PlayScreenEffect(DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE,
                              DefineUIScreenEffect::WIPE, nullptr,
                              DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    open();
    c.arrange();
    PressBack();
    EXPECT_EQ(answers.size(), c.answered ? 1u : 0u);
    LoadTaskManager::isLoading = false;
    GameSceneManager::Instance()->SetSceneName("Main");
    world().run_seconds(1.0);  // any wipe completes
    gui->HideGuiBaseAll(false);
  }
  // With no window shown, the press asks whether to quit.
  PressBack();
  EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Title"), "ui_localize_Termination");
  EXPECT_TRUE(driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_TRUE(world().application().quit_requested());
}

TEST_F(BackKeyTest, ALoadBatchHidesAndDestroysEveryWindow) {
  ClientServices::Install();
  gui->ShowMessageBox(Layer::Front, nullptr, false, false, {"t", "m"});
  gui->ShowToastMessage("toast", 1.0f);
  gui->Hide<ConfirmPopup>();
  LoadTaskManager::OnEventBeginLoad.raise();
  EXPECT_TRUE(gui->ShownStack().empty());
  EXPECT_FALSE(gui->IsCached("ConfirmPopup"));
  EXPECT_FALSE(gui->IsCached("ToastMessagePopup"));
  EXPECT_EQ(gui->GetCanvasChildCount(Layer::Front, true), 0);
}

}  // namespace
