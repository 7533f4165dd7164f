#include "boot/ReStart.h"

#include "boot/GameSceneManager.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"
#include "model/DefineScene.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

// Steps 1 and 2, shared by the restart and the developer start sequences.
engine::Sequence CoReleaseAll() {
  TimeManager::Instance()->SetDefaultTimeScale();
  co_await engine::next_frame();
  Singleton::AbleInstance::isAble = false;
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  co_await engine::next_frame();
  // A frame after the release: the released managers are freed now, when no hook or callback of
  // theirs is still on the stack.
  Singleton::Data::SingletonData<>::CollectReleased();
}

engine::Sequence CoStartDeveloperScene(std::string scene) {
  co_await CoReleaseAll();
  engine::World::current()->load_scene_async(scene);
}

}  // namespace

void ReStart::on_start() { start(CoRestart(), "CoRestart"); }

engine::Sequence ReStart::CoRestart() {
  co_await CoReleaseAll();
  Helper_Reward::ResetLastCurrentLevel();
  GameSceneManager::Instance()->SetSceneName(std::string(DefineScene::LOGO_SCENE));
  object().world().load_scene_async(DefineScene::LOGO_SCENE);
}

void StartServerSelect::on_start() {
  start(CoStartDeveloperScene(std::string(DefineScene::SERVERSELECT_SCENE)), "CoStart");
}

void StartSyncTool::on_start() {
  start(CoStartDeveloperScene(std::string(DefineScene::SYNCTOOL_SCENE)), "CoStart");
}
