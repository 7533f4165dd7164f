/*
 * Ties scene names to builder functions, each of which fills a world with the objects and
 * components of one scene. The builders only create and wire: the work starts later, in the
 * callbacks of the added components, so references a component reads there must be set before its
 * object becomes active. Lookup goes by name, while BuildList gives some of the same names fixed
 * positions.
 */
#include "boot/Scenes.h"

#include "battle/setup/BattleSystemInit.h"
#include "boot/GameManager.h"
#include "boot/GameSceneManager.h"
#include "boot/ReStart.h"
#include "boot/ServerSelect.h"
#include "boot/startup/LogoScene.h"
#include "engine/core/world.h"
#include "model/DefineScene.h"
#include "ui/widgets/ScreenOverlays.h"

namespace Scenes {

void Register(engine::SceneRegistry& registry) {
  registry.add(std::string(DefineScene::LOGO_SCENE),
               [](engine::World& world) { LogoScene::Build(world); });
  registry.add(std::string(DefineScene::RESTART_SCENE), [](engine::World& world) {
    world.create_object("ReStart")->add_component<ReStart>();
  });
  // This scene holds nothing but the teardown component. Its on_start releases the managers and
  // then loads SERVERSELECT_SCENE, so the window below is built after the release.
  registry.add(std::string(DefineScene::START_SERVERSELECT_SCENE), [](engine::World& world) {
    world.create_object("StartServerSelect")->add_component<StartServerSelect>();
  });
  registry.add(std::string(DefineScene::START_SYNCTOOL_SCENE), [](engine::World& world) {
    world.create_object("StartSyncTool")->add_component<StartSyncTool>();
  });
  // The server window and its start button; the fields are set before the objects start.
  registry.add(std::string(DefineScene::SERVERSELECT_SCENE), [](engine::World& world) {
    engine::SceneObject* root = world.create_object("ServerSelect");
    // ServerSelectWindow runs Setup from on_create and reads both of its references there. Keeping
    // the root inactive holds that back until they are assigned; otherwise Setup would find them
    // empty and skip the drop-down and the id field.
    root->set_active(false);
    auto* start = world.create_object("StartButton", root)->add_component<engine::ui::Button>();
    auto* input = world.create_object("GuestId", root)->add_component<engine::ui::InputField>();
    auto* dropDown = world.create_object("Servers", root)->add_component<DropDown>();
    auto* init = root->add_component<ServerSelectSceneInitializer>();
    init->m_StartButton = engine::Ref<engine::ui::Button>(start);
    auto* window = root->add_component<ServerSelectWindow>();
    window->m_inputTextField = engine::Ref<engine::ui::InputField>(input);
    window->m_DropDown = engine::Ref<DropDown>(dropDown);
    root->set_active(true);
  });
}

void RegisterLobby(engine::SceneRegistry& registry) {
  registry.add(std::string(DefineScene::MAIN_SCENE),
               [](engine::World& world) { LogoScene::BuildMain(world); });
  // The battle scene has the screen overlays too: touches play their effect there, an operator
  // notice shows, and a player's notice arriving in battle scrolls by hidden.
  registry.add(std::string(DefineScene::BATTLE_SCENE), [](engine::World& world) {
    BattleSystemInit::BuildBattleScene(world);
    ScreenOverlays::Build(world).root->set_active(true);
  });
  registry.add(std::string(DefineScene::MAZE_SCENE),
               [](engine::World& world) { LogoScene::BuildMaze(world); });
  registry.add(std::string(DefineScene::DUNGEON_SCENE),
               [](engine::World& world) { LogoScene::BuildDungeon(world); });
}

// Positions count from 0: the logo scene is 0, the restart scene 1 and SYNCTOOL_SCENE 5. Inserting
// a name in the middle shifts every later position. The list is built on the first call, and the
// returned reference stays valid afterwards.
const std::vector<std::string>& BuildList() {
  static const std::vector<std::string> list = {
      std::string(DefineScene::LOGO_SCENE),
      std::string(DefineScene::RESTART_SCENE),
      std::string(DefineScene::START_SERVERSELECT_SCENE),
      std::string(DefineScene::SERVERSELECT_SCENE),
      std::string(DefineScene::START_SYNCTOOL_SCENE),
      std::string(DefineScene::SYNCTOOL_SCENE),
  };
  return list;
}

}  // namespace Scenes
