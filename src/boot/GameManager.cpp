#include "boot/GameManager.h"

#include "boot/ReStart.h"
#include "engine/core/world.h"

void GameManager::AwakeInstance() {
  engine::Application& app = object().world().application();
  app.set_sleep_timeout(engine::SleepTimeout::NeverSleep);
  app.set_target_frame_rate(kTargetFrameRate);
}

void GameManager::on_enable() { Singleton::AbleInstance::isAble = true; }

int GameManager::CurrentTargetFrameRate() const {
  return object().world().application().target_frame_rate();
}

void GameManager::DoRestart() {
  if (!object().get_component<ReStart>()) object().add_component<ReStart>();
}
