// The back key as the game manager hands it to the window stack, and the load-begin event that
// start-up connects to the window manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/effects/MainCameraManager.h"
#include "boot/ClientServices.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "core/AssetBundleManager.h"
#include "core/Localize.h"
#include "engine/core/presentation.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/GameServer.h"
#include "net/NetworkManager.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "support/SingletonWorld.h"
#include "tables/GameDataManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace driver = engine::ui::driver;
using Layer = GuiManager::ELayerType;

// Drives the back key through simulated input: a case sets a scene name, a load flag or a shown
// window, presses back and reads what the windows or event handlers answered. Two cases go beyond
// the key: the load-begin event, which must clear the windows once the client services are
// installed, and the camera switch for a battle without display. Much of the state involved is
// static, so SetUp starts from the scene "Main" and TearDown puts the load flag, text lookups and
// interfaces back.
class BackKeyTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::ui::InputSim::reset();
    // The result is dropped; the call makes sure the manager exists before the first press.
    GameManager::Instance();
    GameSceneManager::Instance()->SetSceneName("Main");
    gui = GuiManager::Instance();
  }
  void TearDown() override {
    // The start-up services some cases install make the language manager the text service;
    // later tests see the plain lookup again.
    Localize::SetLookup(nullptr);
    Localize::SetApplyToTarget(nullptr);
    Localize::SetFontLookup(nullptr);
    LoadTaskManager::isLoading = false;
    NetworkManager::SetUi(nullptr);
    GameDataManager::Ui = nullptr;
    SingletonWorld::TearDown();
  }
  // The press is handled within the tick, so a caller can check its effects as soon as this
  // returns.
  void PressBack() {
    engine::ui::InputSim::back();
    world().tick();
  }
  GuiManager* gui = nullptr;
};

TEST_F(BackKeyTest, ThePressReachesTheTopWindowUnlessALoadOrAWipeBlocksIt) {
  std::vector<bool> answers;
  auto open = [&] {
    // The callback appends once per answer, so the size of answers tells whether a press got
    // through to the box.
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
      {"ignored in the first scene", [] { GameSceneManager::Instance()->SetSceneName("Logo"); },
       false},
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
    // The box is already open when the blocking condition sets in, so a blocked press fails on the
    // condition and not for want of a window.
    c.arrange();
    PressBack();
    // The exact count also catches a press that answers the box twice.
    EXPECT_EQ(answers.size(), c.answered ? 1u : 0u);
    LoadTaskManager::isLoading = false;
    GameSceneManager::Instance()->SetSceneName("Main");
    // A wipe still playing would block the press of whatever follows.
    world().run_seconds(1.0);  // any wipe completes
    // Blocked cases leave their box open. It has to go, or the last press below would answer it
    // instead of asking whether to quit.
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
  GameServer::URL[GameServer::URL_BUNDLE] = "http://bundles.example/";
  // The address was set after Install and still comes back, so it is read when asked for, not
  // fixed at start-up.
  EXPECT_EQ(AssetBundleManager::baseDownloadURL(), "http://bundles.example/");
  EXPECT_FALSE(AssetBundleManager::AssetDirectMode);
  GameServer::URL[GameServer::URL_BUNDLE].clear();
  gui->ShowMessageBox(Layer::Front, nullptr, false, false, {"t", "m"});
  gui->ShowToastMessage("toast", 1.0f);
  // One window is hidden before the event and the toast is left up, so the checks below cover both
  // states.
  gui->Hide<ConfirmPopup>();
  LoadTaskManager::OnEventBeginLoad.raise();
  EXPECT_TRUE(gui->ShownStack().empty());
  EXPECT_FALSE(gui->IsCached("ConfirmPopup"));
  EXPECT_FALSE(gui->IsCached("ToastMessagePopup"));
  // Leaving the cache is not enough: the windows' objects must be gone from the canvas too.
  EXPECT_EQ(gui->GetCanvasChildCount(Layer::Front, true), 0);
}

TEST_F(BackKeyTest, InTheLabyrinthOnlyItsRequestIsRaised) {
  int requests = 0, escapes = 0;
  std::vector<bool> answers;
  engine::Connection escape = GameManager::OnInputEscapeEvent.add([&] { ++escapes; });
  GameSceneManager::SetSceneName("Maze");
  gui->ShowMessageBox(Layer::Front, [&](bool yes) { answers.push_back(yes); }, true, false,
                      {"t", "m"});
  PressBack();  // no handler: nothing happens, the window stack is not asked
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(escapes, 0);
  engine::Connection maze = MazeWindow::OnRequestEscape.add([&] { ++requests; });
  PressBack();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(answers.empty());
  // The event is static and its handler captures a local by reference, so it must be removed
  // before the test returns.
  MazeWindow::OnRequestEscape.remove(maze);

  // Elsewhere the escape event comes first, then the top window answers.
  GameSceneManager::SetSceneName("Main");
  // This handler runs during the event; finding answers still empty there proves that the event
  // precedes the window's answer.
  engine::Connection order =
      GameManager::OnInputEscapeEvent.add([&] { EXPECT_TRUE(answers.empty()); });
  PressBack();
  // Three presses were made, but the two in "Maze" did not raise this event, so the count is 1.
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  GameManager::OnInputEscapeEvent.remove(order);
  GameManager::OnInputEscapeEvent.remove(escape);
}

TEST_F(BackKeyTest, OnTheVeryFirstStartTheEmptySceneNameReachesTheQuitQuestion) {
  Localize::SetLookup(nullptr);  // texts show their keys
  Localize::SetApplyToTarget(nullptr);
  // An empty name is not treated like "Logo", where the press is ignored.
  GameSceneManager::SetSceneName("");
  PressBack();
  EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Title"), "ui_localize_Termination");
}

TEST_F(BackKeyTest, CameraSwitchForABattleSimulatedWithoutDisplay) {
  GameManager* gm = GameManager::Instance();
  MainCameraManager* mcm = MainCameraManager::Instance();
  // The switch turns the presentation off; the tests after this one run with it as it was.
  const engine::PresentationGuard keepPresentation(true);
  engine::SceneObject* camObj = world().create_object("MainCamera");
  mcm->m_MainCamera = engine::Ref<engine::ui::Camera>(camObj->add_component<engine::ui::Camera>());
  LoadTaskManager* loading = LoadTaskManager::Instance();
  std::vector<bool> raised;
  gm->OnCemeraSetActive.add([&](bool on) { raised.push_back(on); });
  struct Case {
    bool active, fasten, front;
  };
  // The first row switches all but the front canvas off and locks the camera, the second switches
  // everything on and unlocks, the third switches everything off, front canvas included.
  for (const Case& c :
       {Case{false, true, false}, Case{true, false, true}, Case{false, false, true}}) {
    SCOPED_TRACE(std::to_string(c.active) + std::to_string(c.fasten) + std::to_string(c.front));
    // Rows with front false expect the canvas to stay as it was, so it has to start switched on.
    gui->FrontCanvas()->object().set_active(true);
    gm->SetActiveAllCamerasForBattleSimulation(c.active, c.fasten, c.front);
    // The flag is the inverse of the argument: active false gives a flag of true and a raised
    // value of false.
    EXPECT_EQ(GameManager::ALL_CAMERA_DISENABLED, !c.active);
    EXPECT_EQ(raised.back(), c.active);
    EXPECT_EQ(gui->BackCanvas()->object().active_self(), c.active);
    EXPECT_EQ(gui->BackCanvas()->camera->object().active_self(), c.active);
    // The front canvas switches only when asked; its camera always.
    EXPECT_EQ(gui->FrontCanvas()->object().active_self(), c.front ? c.active : true);
    EXPECT_EQ(gui->FrontCanvas()->camera->object().active_self(), c.active);
    EXPECT_EQ(camObj->active_self(), c.active);
    EXPECT_EQ(mcm->m_bFastenCameraEnable, c.fasten);
    EXPECT_EQ(loading->GetCamera()->object().active_self(), c.active);
  }
  // The lock holds the camera through a load's begin event; without it the load turns it on.
  ClientServices::Install();
  // The last row left the camera unlocked, so this call sets the lock again while keeping the
  // camera off.
  gm->SetActiveAllCamerasForBattleSimulation(false, true, false);
  LoadTaskManager::OnEventBeginLoad.raise();
  EXPECT_FALSE(camObj->active_self());
  // Only the lock changes here; the same event as before now switches the camera on.
  mcm->FastenCurrentCameraEnableState(false);
  LoadTaskManager::OnEventBeginLoad.raise();
  EXPECT_TRUE(camObj->active_self());
  // The last switch left this static flag true, and later tests would start with it.
  GameManager::ALL_CAMERA_DISENABLED = false;
}

}  // namespace
