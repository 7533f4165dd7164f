#include "boot/GameManager.h"

#include "boot/GameSceneManager.h"
#include "boot/ReStart.h"
#include "tables/BalanceManager.h"
#include "tables/CSVReader.h"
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

int GameManager::CurrentTargetFrameRate() const {
  return object().world().application().target_frame_rate();
}

void GameManager::DoRestart() {
  if (!object().get_component<ReStart>()) object().add_component<ReStart>();
}
