// The dungeon's road through the UI driver on the manual clock against the loopback game server:
// the lobby's dungeon building loads the dungeons (Dungeon/Enter) and opens the list, an open row
// opens the information, whose travel starts the exploration (Dungeon/ExploreStart) and enters the
// dungeon scene, which opens the dungeon screen with its music; presses and releases on the touch
// surface walk the party tile by tile (Dungeon/Move), the minimap follows the progress, a heal
// tile's box is answered (Dungeon/Heal), a bomb tile brings the counter and the arrows, the mission
// button shows the missions' progress (Dungeon/Progress), the full map shows the map's fog; the
// fast switch is stored, and the back button asks for the main scene, whose return shows the lobby
// with the list again.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "account/AccountManager.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/input.h"
#include "screens/dungeon/DungeonBombUI.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/DungeonNaviArrow.h"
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
    for (ConfirmPopup* box :
         {static_cast<ConfirmPopup*>(GuiManager::Instance()->Find<ImageConfirmPopup>()),
          GuiManager::Instance()->Find<ConfirmPopup>()})
      if (box && box->object().active_self()) return box;
    return nullptr;
  }

  std::vector<std::string> scenes;
};

TEST_F(DungeonRoad, FromTheLobbyIntoADungeonTapByTapAndBackToTheLobby) {
  // A map-clear mission on the tile at (4, 0).
  editGroup = [](TableData::TableGroup& group) {
    auto row = registrytest::AddRow(group.DungeonRewardTable);
    row->DungeonID = 1, row->PositionX = 4, row->PositionY = 0;
    row->Reward = "CURRENCY,GOLD,1", row->OpenCondition = "MAP_CLEAR;50";
  };
  Build({{{2, 0}, T::HEAL}, {{3, 0}, T::BOMB}, {{5, 2}, T::BOMBCLEAR}});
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

  // The bomb tile's box lights the bomb: the counter shows its steps and an arrow turns toward
  // the tile that clears it.
  DungeonBombUI* bomb = screen->m_dungeonBombUI.get();
  ASSERT_NE(bomb, nullptr);
  EXPECT_FALSE(bomb->m_parent->object().active_self());
  AnswerKind(Action::Move, "ResDungeonMove_Bomb", R"("posx":3,"posy":0,"bombcount":5)");
  TapScreen(ScreenPointOf(*shown, {3, 0}));
  ASSERT_TRUE(RunUntil([&] { return Box() != nullptr; }));
  Done();
  Box()->OnConfirm();
  ASSERT_TRUE(RunUntil([&] { return Idle(); }));
  EXPECT_EQ(dungeon().GetBombCount(), 5);
  EXPECT_TRUE(bomb->m_parent->object().active_self());
  EXPECT_EQ(bomb->m_countText->GetText(), "5");
  ASSERT_FALSE(screen->m_naviArrows.empty());
  EXPECT_EQ(screen->m_naviArrows[0]->m_targetPoint, (GridPoint{5, 2}));

  // The mission button asks for the missions' progress and shows it in a box.
  Answer(Area::Dungeon, Action::Progress,
         R"("progresses":[{"posx":4,"posy":0,"score":3550,"goalscore":10000}])");
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/Mission"));
  Done();
  ConfirmPopup* missions = Box();
  ASSERT_NE(missions, nullptr);
  ASSERT_TRUE(missions->GetParams());
  ASSERT_GE(missions->GetParams()->size(), 2u);
  EXPECT_NE(missions->GetParams()->back().find("35%"), std::string::npos)
      << missions->GetParams()->back();
  missions->OnConfirm();

  // The full map shows every tile under the fog the run has recorded: seen tiles lit, blurred
  // ones hidden, the others deep in the fog.
  ASSERT_TRUE(drv::click("Front/DungeonMainPopup/FullMap"));
  ASSERT_NE(DungeonFullMapPopup::Shown(), nullptr);
  DungeonFullMap* full = DungeonFullMapPopup::Shown()->GetDungeonFullMap();
  ASSERT_NE(full, nullptr);
  using S = DefineDungeon::SHOWTYPE;
  std::set<S> kinds;
  for (int32_t x = 0; x < 10; ++x) {
    for (int32_t y = 0; y < 10; ++y) {
      const auto* mirrored = full->GetTile({x, y});
      if (!shown->GetTile({x, y}) || !mirrored) continue;
      const S recorded = dungeon().IsSeeTile({x, y})    ? S::LIGHT
                         : dungeon().IsBlurTile({x, y}) ? S::HIDE
                                                        : S::DEEPHIDE;
      EXPECT_EQ(mirrored->m_showType, recorded) << x << "," << y;
      kinds.insert(recorded);
    }
  }
  EXPECT_TRUE(kinds.contains(S::LIGHT));
  EXPECT_GE(kinds.size(), 2u);
  DungeonFullMapPopup::Shown()->OnExit();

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
                                      "/Dungeon/Move", "/Dungeon/Heal", "/Dungeon/Move",
                                      "/Dungeon/Progress"}));
}

}  // namespace
}  // namespace dungeontest
