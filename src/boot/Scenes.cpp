#include "boot/Scenes.h"

#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/ReStart.h"
#include "engine/core/world.h"
#include "model/DefineScene.h"

namespace Scenes {

void Register(engine::SceneRegistry& registry) {
  registry.add(std::string(DefineScene::LOGO_SCENE), [](engine::World& world) {
    world.create_object("GameManager")->add_component<GameManager>();
  });
  registry.add(std::string(DefineScene::RESTART_SCENE), [](engine::World& world) {
    world.create_object("ReStart")->add_component<ReStart>();
  });
}

const std::vector<std::string>& BuildList() {
  static const std::vector<std::string> list = {
      std::string(DefineScene::LOGO_SCENE),          std::string(DefineScene::RESTART_SCENE),
      std::string(DefineScene::START_SERVERSELECT_SCENE), std::string(DefineScene::SERVERSELECT_SCENE),
      std::string(DefineScene::START_SYNCTOOL_SCENE), std::string(DefineScene::SYNCTOOL_SCENE),
  };
  return list;
}

}  // namespace Scenes
