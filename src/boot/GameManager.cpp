#include "boot/GameManager.h"

#include "boot/GameSceneManager.h"
#include "boot/loading/LoadTaskManager.h"
#include "engine/ui/input.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"
#include "boot/ReStart.h"
#include "tables/BalanceManager.h"
#include "tables/CSVReader.h"
#include "engine/core/presentation.h"
#include "engine/core/world.h"

void GameManager::AwakeInstance() {
  engine::Application& app = object().world().application();
  app.set_sleep_timeout(engine::SleepTimeout::NeverSleep);
  app.set_target_frame_rate(kTargetFrameRate);
  // The game manager's object hosts the archive writing and unpacking, and a table text that
  // cannot be split restarts the game; the tables library reaches both through these hooks.
  BalanceManager::SequenceHost = []() -> engine::Component* {
    return GameManager::IsQuitting() ? nullptr : GameManager::Instance();
  };
  CSVReader::OnSplitFailure = [] { GameSceneManager::Instance()->GotoRestart(); };
}

void GameManager::on_enable() { Singleton::AbleInstance::isAble = true; }

void GameManager::SetActiveAllCamerasForBattleSimulation(bool _bActive, bool /*_bFasten*/,
                                                         bool /*_bEffectFrontCanvas*/) {
  ALL_CAMERA_DISENABLED = !_bActive;
  engine::presentation().set_enabled(_bActive);
  if (!IsQuitting()) Instance()->OnCemeraSetActive.raise(_bActive);
}

int GameManager::CurrentTargetFrameRate() const {
  return object().world().application().target_frame_rate();
}

void GameManager::DoRestart() {
  if (!object().get_component<ReStart>()) object().add_component<ReStart>();
}

void GameManager::OnEscapeProcess() {
  if (!engine::ui::Input::back_pressed() || LoadTaskManager::IsLoading()) return;
  if (GameSceneManager::Instance()->GetSceneName() == "Logo") {
    return;
  }
  if (auto* wipes = engine::find_object_of_type<UIScreenEffectManager>(true);
      wipes && wipes->IsPlayingEffect()) {
    return;
  }
  if (GuiManager::IsQuitting()) return;
  OnInputEscapeEvent.raise();
  GuiManager* gui = GuiManager::Instance();
  if (!gui->OnEscape()) gui->ShowExitMessageBox();
}
