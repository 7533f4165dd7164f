// The dungeon's minimap and full map beside the main map: the explored percentage, the zoom
// buttons' strict bounds, the colours under the fog, the floods and moves they mirror from the
// main map, and the full map reopened without building; and the guide arrows' turn.

#include "screens/dungeon/DungeonMinimap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonNaviArrow.h"
#include "ui/popups/PopupTemplates.h"

namespace dungeontest {
namespace {

using S = DefineDungeon::SHOWTYPE;

// The text is twice the progress minus the reward, held at zero: 50 and 10 give 100 - 10 = 90,
// 12.5 and 5 give 25 - 5 = 20, and 10 and 50 would give -30 and so show 0.00%.
TEST(DungeonMinimapPercent, TheShownShareNeverFallsBelowZero) {
  struct Case {
    float progress, reward;
    const char* text;
  };
  for (const Case& c : {Case{10, 50, "0.00%"}, Case{30, 0, "60.00%"}, Case{50, 10, "90.00%"},
                        Case{0, 0, "0.00%"}, Case{12.5f, 5, "20.00%"}})
    EXPECT_EQ(DungeonMinimap::PercentText(c.progress, c.reward), c.text) << c.progress;
}

// Having been seen matters for HIDE alone: DEEPHIDE is concealed even when seen, and LIGHT and
// NULL_ keep the base colour even when not. The minimap conceals by dropping alpha to 0, the full
// map by a fixed grey, and there a view reward outranks both.
TEST(DungeonMinimapColours, HiddenTilesFadeOrGreyAndAViewRewardIsYellow) {
  const engine::Color base{0.2f, 0.4f, 0.6f, 0.8f};
  struct Case {
    S show;
    bool seen;
    float minimapAlpha;
    bool fullGrey;
  };
  for (const Case& c : {Case{S::DEEPHIDE, true, 0.0f, true}, Case{S::HIDE, false, 0.0f, true},
                        Case{S::HIDE, true, 0.8f, false}, Case{S::LIGHT, false, 0.8f, false},
                        Case{S::NULL_, false, 0.8f, false}}) {
    const std::string what = std::to_string(static_cast<int>(c.show)) + (c.seen ? " seen" : "");
    EXPECT_FLOAT_EQ(DungeonMinimapTile::ShadeColor(base, c.show, c.seen).a, c.minimapAlpha) << what;
    EXPECT_EQ(DungeonFullMapTile::FullMapColor(base, c.show, c.seen, false),
              c.fullGrey ? DungeonFullMapTile::kHiddenColor : base)
        << what;
    EXPECT_EQ(DungeonFullMapTile::FullMapColor(base, c.show, c.seen, true),
              DungeonFullMapTile::kViewRewardColor)
        << what;
  }
}

// Angles grow counter-clockwise from straight up, so left is 90, down 180 and right 270. Straight
// up itself comes out as 360 and not as 0, and the comparison does not treat the two as equal.
TEST(DungeonNaviArrowTurn, TheArrowTurnsFromStraightUpTowardTheTarget) {
  struct Case {
    engine::Vec3 target;
    float rotation;
  };
  for (const Case& c : {Case{{0, 200, 0}, 360}, Case{{200, 0, 0}, 270}, Case{{-200, 0, 0}, 90},
                        Case{{0, -200, 0}, 180}, Case{{200, 200, 0}, 315}})
    EXPECT_NEAR(DungeonNaviArrow::Rotation(c.target, {0, 0, 0}), c.rotation, 1e-3)
        << c.target.x << "," << c.target.y;
}

class DungeonMinimapTest : public DungeonWalkTest {
 protected:
  // Serves the minimap and the full map, which differ here in their view and tile types. It wires
  // a view but does not initialise it, and it shares the main map's setting object, so a test that
  // changes a setting changes it for every view.
  template <class M, class Tile>
  M* MakeView(const char* name) {
    engine::ComponentCopiers::add<Tile>();
    engine::SceneObject* templ = world().create_object(std::string(name) + "Tile");
    templ->add_component<Tile>();
    templ->set_active(false);
    engine::SceneObject* root = world().create_object(name);
    M* view = root->add_component<M>();
    engine::SceneObject* camera = world().create_object("View", root);
    engine::SceneObject* layer = world().create_object("Layer", camera);
    view->m_camera = camera;
    view->m_layerParent = layer;
    view->m_tileLayer = world().create_object("Tiles", layer);
    view->m_interval = {2, 1, 0};
    view->m_baseTileTemplate = templ->get_component<Tile>();
    view->m_dungeonSetting = setting;
    view->m_characterPointer = world().create_object("Pointer", layer);
    return view;
  }
  void TearDown() override {
    // Both types are removed whichever views the test made; most tests here never register the
    // full map's tile.
    engine::ComponentCopiers::remove(typeid(DungeonMinimapTile));
    engine::ComponentCopiers::remove(typeid(DungeonFullMapTile));
    DungeonWalkTest::TearDown();
  }
  // Builds the grid with the minimap on the map.
  void BuildWithMinimap() {
    // Build comes first because the map must exist before the minimap can be attached to it. The
    // following InitMap then sets up the minimap together with the main map, which is how it gets
    // its tiles.
    Build();
    minimap = MakeView<DungeonMinimap, DungeonMinimapTile>("Minimap");
    map->m_dungeonMinimap = minimap;
    map->InitMap(1);
  }
  DungeonMinimap* minimap = nullptr;
};

TEST_F(DungeonMinimapTest, TheMinimapMirrorsTheMainMapsFogAndFollowsTheParty) {
  BuildWithMinimap();
  ASSERT_EQ(minimap->GetTileList().size(), 18u);
  for (const auto& ref : map->GetTileList()) {
    const DungeonTileBase* tile = ref.get();
    const S main = tile->m_showType;
    // The minimap has no super-light look; the rest matches.
    const S mirrored = minimap->GetTile(tile->GetTilePoint())->m_showType;
    EXPECT_EQ(mirrored, main == S::SUPERLIGHT ? S::LIGHT : main)
        << DefineDungeon::PointToText(tile->GetTilePoint());
  }
  // A walk moves the minimap's camera; its point changes only when the follow ends.
  AnswerMoveTo({3, 0});
  Tap({3, 0});
  // The follow is already running after the tap, yet the camera point still names the old tile.
  // The extra second after the walk gives the follow time to finish, and only then is the new
  // point expected.
  EXPECT_TRUE(minimap->m_followCoroutine);
  EXPECT_EQ(minimap->GetCameraPoint(), (GridPoint{0, 0}));
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  world().run_seconds(1.0);
  EXPECT_EQ(minimap->GetCameraPoint(), (GridPoint{3, 0}));
  EXPECT_EQ(minimap->GetTile({3, 0})->m_showType, S::LIGHT);
  EXPECT_EQ(minimap->GetTile({5, 0})->m_showType, map->GetTile({5, 0})->m_showType);
}

TEST_F(DungeonMinimapTest, AShadeChangeFadesOverTheShadeTimeUnlessFast) {
  BuildWithMinimap();
  // Half a second lets the test look once in the middle, at 0.25, and once well past the end, at
  // 0.75 in total.
  setting->tileShadeTime = 0.5f;
  DungeonMinimapTile* tile = minimap->GetTile({5, 2});
  auto* image = tile->object().add_component<engine::ui::Image>();
  tile->m_tileImage = tile->object().add_component<AtlasImage>();
  // Starting from fully transparent makes progress visible: midway the alpha has to lie strictly
  // between 0 and that of the end colour.
  image->color = {0, 0, 0, 0};
  dungeon().AddSeeTile({5, 2});
  tile->SetShowType(S::LIGHT, false);
  const engine::Color end = DungeonMinimapTile::ShadeColor(
      DungeonFunction::GetColor({5, 2}, tile->m_tileID, tile->m_tileViewType, tile->m_tileType,
                                DefineDungeon::DungeonColorType::MINIMAP),
      S::LIGHT, true);
  EXPECT_TRUE(tile->IsShading());
  world().run_seconds(0.25);
  EXPECT_GT(image->color.a, 0.0f);
  EXPECT_LT(image->color.a, end.a);
  world().run_seconds(0.5);
  EXPECT_EQ(image->color, end);
  EXPECT_FALSE(tile->IsShading());
  // Fast: at once, also over a shade under way.
  tile->SetShowType(S::DEEPHIDE, false);
  tile->SetShowType(S::LIGHT, true);
  EXPECT_EQ(image->color, end);
  world().run_seconds(0.6);
  EXPECT_EQ(image->color, end);
}

TEST_F(DungeonMinimapTest, TheZoomButtonsStayStrictlyBetweenTheBounds) {
  BuildWithMinimap();
  setting->zoomMin = 0.7f;
  setting->zoomMax = 1.0f;
  struct Case {
    float zoom;
    bool isPlus;
    float after;
  };
  // A click changes the zoom by 0.1 and is dropped if the result would reach a bound. From 0.9 a
  // plus would give 1.0, the upper bound, so the zoom stays, while a minus gives 0.8 and is
  // accepted.
  for (const Case& c : {Case{0.8f, false, 0.8f},  // 0.8 - 0.1 lands on the bound: refused
                        Case{0.9f, false, 0.8f}, Case{0.9f, true, 0.9f}, Case{0.8f, true, 0.9f}}) {
    minimap->m_zoomValue = c.zoom;
    minimap->OnClickZoom(c.isPlus);
    EXPECT_FLOAT_EQ(minimap->m_zoomValue, c.after) << c.zoom << (c.isPlus ? " +" : " -");
  }
  // The minimap stores its zoom under a value of its own, and the last accepted click left 0.9
  // there.
  EXPECT_FLOAT_EQ(DataStorage::DATA_DUNGEON::GetMinimapZoomValue(), 0.9f);
  // Refused while following.
  minimap->StartFollowPoint({1, 0});
  // The step to 0.8 would be within the bounds, so it is the running follow that refuses it.
  minimap->OnClickZoom(false);
  EXPECT_FLOAT_EQ(minimap->m_zoomValue, 0.9f);
}

TEST_F(DungeonMinimapTest, ThePercentLabelFollowsTheRunsProgress) {
  BuildWithMinimap();
  minimap->m_percentText = PopupTemplates::Label(minimap->object(), "Percent", {0, 0}, {200, 50});
  // The label is not refreshed by hand: the progress update has to reach the minimap by itself.
  // Progress 30 with no reward share to subtract shows as 2 × 30 = 60.
  dungeon().UpdateProcessPercent(1, 30.0f);
  EXPECT_EQ(minimap->m_percentText->GetText(), "60.00%");
}

TEST_F(DungeonMinimapTest, TheFullMapReopensOnItsTilesAndFollowsOnlyWhileShown) {
  BuildWithMinimap();
  GuiManager::Instance();
  DungeonFullMap* full = MakeView<DungeonFullMap, DungeonFullMapTile>("FullMap");
  auto* popup = world().create_object("FullMapPopup")->add_component<DungeonFullMapPopup>();
  popup->m_dungeonFullMap = full;
  popup->InitPopup();
  ASSERT_EQ(full->GetTileList().size(), 18u);
  // Kept to compare addresses after reopening, since an equal tile count alone would not show that
  // the tiles were reused.
  const DungeonFullMapTile* first = full->GetTileList().front().get();
  EXPECT_EQ(DungeonMap::GetDungeonFullMap(), full);
  // A flood of the main map reaches the shown full map.
  map->StartSpreadTile({5, 2}, 0, 0, DefineDungeon::SPREADTYPE::LIGHT);
  EXPECT_EQ(full->GetTile({5, 2})->m_showType, S::LIGHT);
  popup->OnExit();
  EXPECT_FALSE(full->object().active_self());
  EXPECT_EQ(DungeonMap::GetDungeonFullMap(), nullptr);
  // Closing hides the full map and withdraws it from DungeonMap, but the object lives on, so it
  // can still be asked to follow and has to decline.
  full->StartFollowPoint({1, 0});
  EXPECT_FALSE(full->m_followCoroutine);
  // Reopened: the same tiles, set up again from their rows and the recorded fog.
  dungeon().AddSeeTile({5, 1});
  popup->InitPopup();
  EXPECT_EQ(full->GetTileList().size(), 18u);
  EXPECT_EQ(full->GetTileList().front().get(), first);
  EXPECT_EQ(full->GetTile({5, 1})->m_showType, S::LIGHT);
}

}  // namespace
}  // namespace dungeontest
