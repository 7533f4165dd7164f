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

}  // namespace Scenes
