// The dungeon's services start-up installs: the return from a dungeon to the lobby opens the
// dungeon list filled on the Front layer, the adventure area's dungeon building has its entry
// request, a dungeon started from the lobby loads the dungeon's scene among the lobby's scenes and
// opens the dungeon screen over it, and the dungeon's toasts show on the Front layer, raised above
// the standard place: a key door without a key and a mate confirmed with nobody chosen (its popup
// staying).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boot/ClientServerWorld.h"
#include "boot/ClientServicesWorld.h"
#include "boot/GameSceneManager.h"
#include "boot/Scenes.h"
#include "boot/loading/LoadTaskManager.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/scenes/SceneChangeServices.h"
#include "content/dungeon/DungeonManager.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineScene.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "screens/dungeon/DungeonTilePopups.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/lobby/LobbySources.h"
#include "support/TableGroups.h"
#include "tables/rows/DungeonTables.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/popups/ToastMessagePopup.h"

namespace {

using gametest::Action;
using gametest::Area;
using ClientDungeonServices = boottest::ClientServicesWorld;

TEST_F(ClientDungeonServices, TheReturnFromADungeonOpensTheFilledListOnTheFrontLayer) {
  SceneChangeServices::OpenedLog.clear();
  LoadTask_DungeonToMain::HandlerShowPopupEvent();
  ASSERT_TRUE(gui->IsShowExistGUI<DungeonStagePopup>());
  auto* list = gui->Find<DungeonStagePopup>();
  EXPECT_EQ(engine::ui::canvas_of(list->object()), gui->FrontCanvas());
  // Filled: at least the teaser row stands in the list.
  EXPECT_GE(list->m_scrollContent->itemCount(), DungeonStagePopup::DUMMY_COUNT);
  EXPECT_EQ(std::count(SceneChangeServices::OpenedLog.begin(), SceneChangeServices::OpenedLog.end(),
                       "DungeonStagePopup::InitPopup"),
            0);
  EXPECT_TRUE(LobbySources::DungeonEnter);
  gui->Hide<DungeonStagePopup>();
  SceneChangeServices::Reset();
}

// The toast on top: its key and parameters, seconds, raise above its standard place, and whether
// it stands on the Front layer; "none" without one.
std::string ShownToast(GuiManager& gui) {
  auto* toast = gui.Find<ToastMessagePopup>();
  if (!toast || !gui.IsShowExistGUI<ToastMessagePopup>()) return "none";
  std::string line = toast->m_ViewText->key;
  if (const auto& params = toast->m_ViewText->paramList) {
    for (const std::string& p : *params) line += " " + p;
  }
  const float raise =
      toast->m_ParentTransform->anchored_position.y - toast->m_defaultAnchoredPosition.y;
  line += " " + std::to_string(static_cast<int>(toast->fDuration_Time)) + "s raised " +
          std::to_string(static_cast<int>(raise));
  if (engine::ui::canvas_of(toast->object()) == gui.FrontCanvas()) line += " on Front";
  return line;
}

TEST_F(ClientDungeonServices, AMateConfirmedWithNobodyChosenToastsAndThePopupStays) {
  auto* mates = gui->Show<DungeonMatePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(mates, nullptr);
  mates->InitPopup(nullptr);
  mates->OnClickSelect();
  EXPECT_EQ(ShownToast(*gui), "toast_dungeon_tile_mate_not_select 1s raised 150 on Front");
  EXPECT_TRUE(gui->IsShowExistGUI<DungeonMatePopup>());
  gui->HideGuiBaseAll(true);
}

class ClientDungeonTiles : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    auto row = registrytest::AddRow(group->DungeonTable);
    row->DungeonID = 1, row->WallKeyUse = true;
    auto wall = registrytest::AddRow(group->DungeonTileTable);
    wall->Index = 121, wall->TileType = "WALL", wall->ObjectImage = "Wall", wall->TileValue = "0";
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    DataStorage::DATA_DUNGEON::Reset();
    DungeonManager::Instance()->Init();
    Answer(Area::Dungeon, Action::ExploreStart, "");
    DungeonManager::Instance()->Send_DungeonExploreStart(1, nullptr);
    Done();
  }
};

// The lobby's scenes as start-up registers them: the dungeon's travel (the hook the information
// popup's travel button calls) loads the dungeon's scene, with the camera the map reads taps
// through, and the scene change opens the dungeon screen over it, logging nothing at error level.
TEST_F(ClientDungeonTiles, ADungeonStartedFromTheLobbyLoadsItsSceneAndOpensTheScreen) {
  Scenes::RegisterLobby(world().scene_registry());
  std::vector<std::string> errors;
  const uint64_t listener =
      engine::log::add_listener([&errors](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
      });
  GameSceneManager::SetSceneName(std::string(DefineScene::MAIN_SCENE));
  ASSERT_TRUE(DungeonSceneHooks::GotoDungeonScene);
  DungeonSceneHooks::GotoDungeonScene(1);
  ASSERT_TRUE(LoadTaskManager::IsLoading());
  EXPECT_TRUE(world().run_until([] { return !LoadTaskManager::IsLoading(); }, 600));
  engine::log::remove_listener(listener);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(GameSceneManager::GetSceneName(), DefineScene::DUNGEON_SCENE);
  EXPECT_EQ(world().active_scene()->name(), DefineScene::DUNGEON_SCENE);
  EXPECT_NE(world().find_object(DungeonMap::kSceneCameraName), nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<DungeonMainPopup>());
  gui->HideGuiBaseAll(true);
  GameSceneManager::SetSceneName("");
}

TEST_F(ClientDungeonTiles, AKeyDoorWithoutAKeyToastsOnTheFrontLayerAfterTheTurnBack) {
  DungeonManager::Instance()->m_dungeonItem.keyAmount = 0;
  auto* tile = world().create_object("Tile")->add_component<DungeonTileBase>();
  tile->m_tilePoint = {2, 0};
  tile->m_tileType = DefineDungeon::TILETYPE::WALL;
  tile->m_tileID = 121;
  DungeonFunction::PressTile(nullptr, tile, nullptr, {1, 0}, true, nullptr);
  auto* box = gui->Find<ImageConfirmPopup>();
  ASSERT_TRUE(box && gui->IsShowExistGUI<ImageConfirmPopup>());
  Answer(Area::Dungeon, Action::Move, "");
  box->OnConfirm();
  Done();
  EXPECT_EQ(PathsSince(1), std::vector<std::string>{"/Dungeon/Move"});
  EXPECT_EQ(ShownToast(*gui), "toast_dungeon_tile_wall_nokey 1s raised 150 on Front");
}

}  // namespace
