// The dungeon's road through the UI driver on the manual clock against the loopback game server:
// the lobby's dungeon building loads the dungeons (Dungeon/Enter) and opens the list, an open row
// opens the information, whose travel starts the exploration (Dungeon/ExploreStart) and enters the
// dungeon scene, which opens the dungeon screen with its music; presses and releases on the touch
// surface walk the party tile by tile (Dungeon/Move), the minimap follows the progress, a heal
// tile's box is answered (Dungeon/Heal); the fast switch is stored, and the back button asks for
// the main scene, whose return shows the lobby with the list again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "account/AccountManager.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/input.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/stage/DungeonStageInfoPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ImageConfirmPopup.h"

namespace dungeontest {
namespace {

constexpr const char* kDungeonBuilding = "Back/AreaMainWindow/Dungeon";

class DungeonRoad : public DungeonWalkTest {
 protected:
  void SetUp() override {
    DungeonWalkTest::SetUp();
    MainUserWindow::Register();
    DungeonMainPopup::Register();
    MainUserWindow::OpenedLog.clear();
    testsupport::PrepareUiSounds({{TrackPlayType::BGM, testsupport::MakeClip("Dungeon", 10.0f)}});
    ownMap = false;
    // As the client's services wire them: the building's entry request, and the scene changes
    // into the dungeon (its scene with the camera, then the screen) and back to the lobby (the
    // adventure area with the dungeon list).
    LobbySources::DungeonEnter = [](std::function<void()> entered) {
      DungeonManager::Instance()->Send_Enter(std::move(entered));
    };
    DungeonSceneHooks::GotoDungeonScene = [this](int32_t id) {
      scenes.push_back("dungeon " + std::to_string(id));
      GuiManager::Instance()->Hide<AreaMainWindow>();
      GuiManager::Instance()->Hide<DungeonStagePopup>();
      world()
          .create_object(std::string(DungeonMap::kSceneCameraName))
          ->add_component<engine::ui::Camera>();
      EXPECT_TRUE(DungeonMainPopup::Open(id));
    };
    DungeonSceneHooks::GotoMainScene = [this] {
      scenes.push_back("main");
      GuiManager* gui = GuiManager::Instance();
      gui->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true);
      if (auto* list = gui->Show<DungeonStagePopup>(GuiManager::ELayerType::Front, true))
        list->InitPopup();
    };
  }
  void TearDown() override {
    LobbySources::DungeonEnter = nullptr;
    DungeonSceneHooks::GotoDungeonScene = nullptr;
    DungeonSceneHooks::GotoMainScene = nullptr;
    MainUserWindow::OpenedLog.clear();
    engine::ComponentCopiers::remove(typeid(DungeonMinimapTile));
    engine::ComponentCopiers::remove(typeid(DungeonFullMapTile));
    DungeonWalkTest::TearDown();
  }

  // Where the tile shows on the screen through the dungeon scene's camera.
  engine::ui::Vec2 ScreenPointOf(DungeonMap& shown, GridPoint p) {
    const engine::Vec3 local =
        shown.GetTile(p)->transform().local_position() * shown.GetZoomValue();
    const engine::Vec3 view = shown.m_camera->transform().local_position();
    engine::SceneObject* camera = world().find_object(DungeonMap::kSceneCameraName);
    const engine::Vec3 at = engine::ui::world_to_viewport_point(
        *camera->get_component<engine::ui::Camera>(), {local.x + view.x, local.y + view.y, 0});
    return {at.x * engine::ui::kScreenWidth, at.y * engine::ui::kScreenHeight};
  }
  // A press and its release on the touch surface a frame apart, well within a tap's time.
  void TapScreen(engine::ui::Vec2 at) {
    engine::ui::InputSim::press(at);
    world().tick();
    engine::ui::InputSim::release(at);
    world().tick();
  }
  // The tile's box: its picture box, else the plain one.
  static ConfirmPopup* Box() {
    for (ConfirmPopup* box : {static_cast<ConfirmPopup*>(
                                  GuiManager::Instance()->Find<ImageConfirmPopup>()),
                              GuiManager::Instance()->Find<ConfirmPopup>()})
      if (box && box->object().active_self()) return box;
    return nullptr;
  }

  std::vector<std::string> scenes;
};

TEST_F(DungeonRoad, FromTheLobbyIntoADungeonTapByTapAndBackToTheLobby) {
  Build({{{2, 0}, T::HEAL}});
  GuiManager* gui = GuiManager::Instance();
  ASSERT_NE(gui->Show<AreaMainWindow>(GuiManager::ELayerType::Back, true), nullptr);

  // The building: the dungeons' state (no run under way), then the list behind the wipe.
  Answer(Area::Dungeon, Action::Enter,
         R"("playingid":0,"unlocks":[{"dungeonid":1,"progress":0,"makecoin":0}])");
  ASSERT_TRUE(drv::click(kDungeonBuilding));
  ASSERT_TRUE(RunUntil([&] { return gui->IsShowExistGUI<DungeonStagePopup>(); }));
  world().run_seconds(2.0);  // the wipe's end
  EXPECT_FALSE(dungeon().IsPlayingDungeon());
  auto* list = gui->Find<DungeonStagePopup>();
  ASSERT_GE(list->m_scrollContent->itemCount(), 2);
  engine::SceneObject* first = list->m_scrollContent->GetInstanceObject(0);
  ASSERT_NE(first, nullptr);

  // The open row's information, whose travel starts the run and enters the dungeon scene.
  ASSERT_TRUE(drv::click(first));
  auto* info = gui->Find<DungeonStageInfoPopup>();
  ASSERT_NE(info, nullptr);
  Answer(Area::Dungeon, Action::ExploreStart, R"("randomtileids":{})");
  ASSERT_TRUE(drv::click(info->object().find("Frame/Travel")));
  Done();
  EXPECT_EQ(scenes, (std::vector<std::string>{"dungeon 1"}));
  DungeonMainPopup* screen = gui->Find<DungeonMainPopup>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(AudioManager::Instance()->IsPlaying(TrackPlayType::BGM, "Dungeon"));
  DungeonMap* shown = screen->m_dungeonMap.get();
  ASSERT_NE(shown, nullptr);
  party = shown->m_dungeonFieldCharacter.get();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->m_standTile, (GridPoint{0, 0}));
  const std::string startPercent = screen->m_dungeonMinimap->m_percentText->GetText();

  // A tap on the next tile walks there; its Move reply's progress reaches the minimap.
  AnswerKind(Action::Move, "ResDungeonMove_Etc", R"("posx":1,"posy":0,"progress":30)");
  TapScreen(ScreenPointOf(*shown, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  EXPECT_EQ(Ways(), (std::vector<std::string>{"R"}));
  EXPECT_EQ(party->m_standTile, (GridPoint{1, 0}));
  EXPECT_EQ(screen->m_dungeonMinimap->m_percentText->GetText(), "60.00%");
  EXPECT_NE(startPercent, "60.00%");

  // The heal tile asks first; its yes sends the heal.
  AnswerKind(Action::Move, "ResDungeonMove_Etc", R"("posx":2,"posy":0,"progress":35)");
  Answer(Area::Dungeon, Action::Heal, "");
  TapScreen(ScreenPointOf(*shown, {2, 0}));
  ASSERT_TRUE(RunUntil([&] { return Box() != nullptr; }));
  EXPECT_EQ(Ways(), (std::vector<std::string>{"R", "R"}));
  Box()->OnConfirm();
  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  Done();
  EXPECT_EQ(party->m_standTile, (GridPoint{2, 0}));
  EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{2, 0}));
  EXPECT_TRUE(dungeon().IsUseTile({2, 0}));

  // The fast switch is kept on the device.
  DataStorage::DATA_DUNGEON::SetFast(false);
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/Fast"));
  EXPECT_TRUE(DataStorage::DATA_DUNGEON::IsFast());

  // Back: the screen closes and the main scene's return shows the lobby with the list.
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/Back"));
  EXPECT_EQ(scenes, (std::vector<std::string>{"dungeon 1", "main"}));
  EXPECT_EQ(gui->Find<DungeonMainPopup>(), nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<AreaMainWindow>());
  EXPECT_TRUE(gui->IsShowExistGUI<DungeonStagePopup>());
  std::vector<std::string> paths = Paths();
  const auto firstEnter = std::find(paths.begin(), paths.end(), "/Dungeon/Enter");
  ASSERT_NE(firstEnter, paths.end());
  EXPECT_EQ(std::vector<std::string>(firstEnter, paths.end()),
            (std::vector<std::string>{"/Dungeon/Enter", "/Dungeon/ExploreStart", "/Dungeon/Move",
                                      "/Dungeon/Move", "/Dungeon/Heal"}));
}

}  // namespace
}  // namespace dungeontest
