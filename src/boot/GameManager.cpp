/*
 * Ties the application's life to the game's managers: sleep and frame rate at the start, saving on
 * pause, the back key on each update, and the camera switch for battles without display.
 * AwakeInstance also fills two hooks of the tables library, so those hooks have their handlers
 * once this object has awoken. The handlers run at any later time, even during the quit, so
 * managers that may be gone are tested with IsQuitting or looked up in the world before use.
 */
#include "boot/GameManager.h"

#include "battle/presentation/effects/MainCameraManager.h"
#include "boot/GameSceneManager.h"
#include "boot/ReStart.h"
#include "boot/loading/LoadTaskManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/NativeDravonel.h"
#include "core/ResourceManager.h"
#include "engine/core/presentation.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/DefineScene.h"
#include "screens/dungeon/labyrinth/MazeWindow.h"
#include "tables/BalanceManager.h"
#include "tables/CSVReader.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

// On the game manager's object: at the application's quit the named pools are forgotten, as at a
// restart; their objects go with the world.
class NamedPoolsQuitRelease : public engine::Component {
 protected:
  void on_application_quit() override {
    if (ResourceManager* resources = ResourceManager::ExistingInstance()) resources->ReleaseData();
  }
};

}  // namespace

void GameManager::on_application_pause(bool paused) {
  if (paused) DataStorage::PrefsManager::Save();
}

void GameManager::AwakeInstance() {
  // The test keeps a single quit handler on the object, however often this runs.
  if (!object().get_component<NamedPoolsQuitRelease>()) {
    object().add_component<NamedPoolsQuitRelease>();
  }
  engine::Application& app = object().world().application();
  app.set_sleep_timeout(engine::SleepTimeout::NeverSleep);
  app.set_target_frame_rate(kTargetFrameRate);
  // The game manager's object hosts the archive writing and unpacking, and a table text that
  // cannot be split restarts the game; the tables library reaches both through these hooks.
  BalanceManager::SequenceHost = []() -> engine::Component* {
    // Null once the manager is quitting, so the hook's caller must be ready to go without a host.
    return GameManager::IsQuitting() ? nullptr : GameManager::Instance();
  };
  CSVReader::OnSplitFailure = [] { GameSceneManager::Instance()->GotoRestart(); };
}

void GameManager::on_enable() { Singleton::AbleInstance::isAble = true; }

int GameManager::CurrentTargetFrameRate() const {
  return object().world().application().target_frame_rate();
}

void GameManager::DoRestart() {
  if (!object().get_component<ReStart>()) object().add_component<ReStart>();
}

void GameManager::OnEscapeProcess() {
  if (!engine::ui::Input::back_pressed() || LoadTaskManager::IsLoading()) return;
  const std::string& scene = GameSceneManager::GetSceneName();
  if (scene == DefineScene::LOGO_SCENE) return;
  if (TutorialManager::BlockEscapeKey()) return;
  // With no effect manager in the world the press simply goes on to the next test.
  if (auto* wipes = engine::find_object_of_type<UIScreenEffectManager>(true);
      wipes && wipes->IsPlayingEffect()) {
    return;
  }
  if (scene == DefineScene::MAZE_SCENE) {
    MazeWindow::OnRequestEscape.raise();
    return;
  }
  if (GuiManager::IsQuitting()) return;
  // Listeners cannot hold the press back: whatever they do, the window stack gets it next.
  OnInputEscapeEvent.raise();
  GuiManager* gui = GuiManager::Instance();
  if (!gui->OnEscape()) gui->ShowExitMessageBox();
}

namespace {

// Takes null, because either canvas or its camera may be missing.
void SetObjectActive(engine::Component* c, bool active) {
  if (c) c->object().set_active(active);
}

engine::ui::Camera* CameraOf(engine::ui::Canvas* canvas) {
  return canvas ? canvas->camera.get() : nullptr;
}

}  // namespace

void GameManager::SetActiveAllCamerasForBattleSimulation(bool bActive, bool bFasten,
                                                         bool bEffectFrontCanvas) {
  // Set before the event is raised, so a listener that reads the flag sees the new state. The
  // cameras themselves are switched after the event.
  ALL_CAMERA_DISENABLED = !bActive;
  engine::presentation().set_enabled(bActive);
  OnCemeraSetActive.raise(bActive);
  if (auto* gui = engine::find_object_of_type<GuiManager>(true)) {
    engine::ui::Canvas* back = gui->BackCanvas();
    engine::ui::Canvas* front = gui->FrontCanvas();
    // The cameras are read before their canvases are switched off.
    engine::ui::Camera* backCamera = CameraOf(back);
    engine::ui::Camera* frontCamera = CameraOf(front);
    SetObjectActive(back, bActive);
    SetObjectActive(backCamera, bActive);
    // With bActive and bEffectFrontCanvas both false the front canvas object stays active and only
    // its camera goes off.
    if (bEffectFrontCanvas) SetObjectActive(front, bActive);
    SetObjectActive(frontCamera, bActive);
  }
  if (MainCameraManager::IsQuitting()) return;
  MainCameraManager* mainCamera = MainCameraManager::Instance();
  SetObjectActive(mainCamera->MainCamera(), bActive);
  // The lock of an earlier call is cleared first so that it cannot hold this switch back. A call
  // with (false, true) leaves the camera off and locked; a later one with (true, false) unlocks
  // it, switches it on and leaves it unlocked.
  mainCamera->FastenCurrentCameraEnableState(false);
  mainCamera->SetEnableCamera(bActive);
  mainCamera->FastenCurrentCameraEnableState(bFasten);
  if (auto* loading = engine::find_object_of_type<LoadTaskManager>(true)) {
    SetObjectActive(loading->GetCamera(), bActive);
  }
}

void GameManager::DoQuit() { Dravonel::NativeDravonel::ApplicationQuit(); }
