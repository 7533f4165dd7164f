// The floor field of the house in a logged-in lobby against the loopback game server: the builders'
// grid stands where its lattice puts it; the own floor lays its patterns (the later tile wins, the
// wallpaper repaints the walls) and its pieces in depth order (equal heights left in front, a
// walker counted a little higher), sending what no longer fits back to storage once; the floor's
// heroes walk from free space to free space, leave for edit mode and HIDE_CHARACTER and talk once
// per 3 s when tapped, a visit shows the visited heroes and a preview none; the selected piece's
// layer decides which grids show and which spaces are marked; a sweep takes what its kinds take
// and keeps waste and levelling pieces; the bubbles over pieces keep their times and places.

#include "screens/housing/HousingField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/housing/HousingPlacement.h"
#include "engine/media/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingAmountNotify.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingIconNotify.h"
#include "screens/housing/HousingTalkNotify.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingTimeNotify.h"
#include "screens/housing/HousingViewPoints.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/lobby/LobbySources.h"
#include "support/AudioClips.h"
#include "ui/widgets/UIGridLineRenderer.h"

namespace {

namespace fdrv = engine::ui::driver;
namespace FieldView = HousingViewPoints;
using FDH = DefineHousing;
using FL = FDH::LAYER;
using FS = FDH::HOUSING_STATE;
using FPoint = FDH::Point;
using gametest::Action;
using gametest::Area;

// Floor 1: stools at (4, 10) (41) and (-4, 10) (50), a frame on the right wall (42) and one
// mirrored on the left (49), a carpet (43), a levelling stool (44), an effect piece (51), two
// floor tiles (45 then 46) and a wallpaper (47), a stool on the staircase (48, which no longer
// fits) and the untouched waste pile 5. Heroes 7 and 8 on floor 1, hero 9 on floor 2.
constexpr const char* kFieldPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":41,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":42,"tableid":1005,"loc":{"floor":1,"layer":3,"x":3,"y":9,"rot":0}},)"
    R"({"housingobjid":43,"tableid":1003,"loc":{"floor":1,"layer":4,"x":0,"y":6,"rot":0}},)"
    R"({"housingobjid":44,"tableid":1002,"loc":{"floor":1,"layer":1,"x":6,"y":16,"rot":0},)"
    R"("state":{"state":1,"arg":"1","time":"2030-03-01T11:00:02"}},)"
    R"({"housingobjid":45,"tableid":600,"loc":{"floor":1,"layer":5,"x":0,"y":0,"rot":0}},)"
    R"({"housingobjid":46,"tableid":603,"loc":{"floor":1,"layer":5,"x":0,"y":0,"rot":0}},)"
    R"({"housingobjid":47,"tableid":602,"loc":{"floor":1,"layer":5,"x":0,"y":0,"rot":0}},)"
    R"({"housingobjid":48,"tableid":1002,"loc":{"floor":1,"layer":1,"x":0,"y":0,"rot":0}},)"
    R"({"housingobjid":49,"tableid":1005,"loc":{"floor":1,"layer":2,"x":-3,"y":9,"rot":1}},)"
    R"({"housingobjid":50,"tableid":1002,"loc":{"floor":1,"layer":1,"x":-4,"y":10,"rot":0}},)"
    R"({"housingobjid":51,"tableid":100,"loc":{"floor":1,"layer":1,"x":-6,"y":14,"rot":0}}],)"
    R"("housingwastes":[{"wasteid":5,"floor":1}],)"
    R"("housingheroes":[{"floor":1,"tableid":7},{"floor":2,"tableid":9},{"floor":1,"tableid":8}])";

class HousingFieldTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kFieldPieces; }
  void SetUp() override {
    HousingViewTest::SetUp();
    ASSERT_NE(Open(), nullptr);
    field = popup->m_mainField.get();
    ASSERT_NE(field, nullptr);
  }
  std::vector<std::string> Removals() const { return SentValues("/Housing/Update", "unsetobjids"); }
  // The walkers shown, in the field's order.
  std::vector<HousingCharacter*> Walking() const {
    std::vector<HousingCharacter*> out;
    for (const auto& ref : field->m_characterList) {
      if (ref && ref->object().active_self()) out.push_back(ref.get());
    }
    return out;
  }
  std::vector<int32_t> WalkingHeroes() const {
    std::vector<int32_t> out;
    for (HousingCharacter* walker : Walking()) out.push_back(walker->m_oldTableId);
    return out;
  }
  static bool FigureShown(const HousingCharacter& walker) {
    return walker.m_characterSkel->object().active_self();
  }
  static float Alpha(const engine::Ref<engine::SceneObject>& group) {
    return group->get_component<engine::ui::CanvasGroup>()->alpha;
  }
  static HousingTileSpace* SpaceIn(const std::vector<engine::Ref<HousingTileSpace>>& list,
                                   FPoint p) {
    for (const auto& ref : list) {
      if (ref && ref->GetPoint() == p) return ref.get();
    }
    return nullptr;
  }
  // The ids of the pieces under a layer parent, in sibling order.
  std::vector<int32_t> SiblingIds(const engine::Ref<engine::SceneObject>& layer) const {
    std::vector<int32_t> ids;
    for (HousingObjectBase* piece : PiecesUnder(layer.get())) ids.push_back(piece->GetObjectId());
    return ids;
  }
  static int32_t Index(const engine::SceneObject* obj) { return obj->sibling_index(); }

  HousingField* field = nullptr;
};

TEST_F(HousingFieldTest, TheBuildersGridStandsOnItsLatticeWithRoomForEveryWastePlace) {
  const auto list = [this](FL layer) -> const std::vector<engine::Ref<HousingTileSpace>>& {
    switch (layer) {
      case FL::CARPET:
        return field->m_groundList;
      case FL::WALL_LEFT:
        return field->m_wallLeftSpaceList;
      case FL::WALL_RIGHT:
        return field->m_wallRightSpaceList;
      default:
        return field->m_spaceList;
    }
  };
  // Floor spaces at (135.75 / 2 x, -70 / 2 y), 155 x 77.5; wall spaces at
  // (135 / 2 x, 3.5 x' - 77 / 2 y) with x' = |x| on the left wall, 70 x 115.
  const struct {
    FL layer;
    FPoint point;
    engine::Vec3 at;
    engine::ui::Vec2 size;
  } cases[] = {
      {FL::HOUSING_OBJECT, {0, 0}, {0, 0, 0}, {155, 77.5f}},
      {FL::HOUSING_OBJECT, {3, 5}, {203.625f, -175, 0}, {155, 77.5f}},
      {FL::HOUSING_OBJECT, {-12, 20}, {-814.5f, -700, 0}, {155, 77.5f}},
      {FL::CARPET, {12, 20}, {814.5f, -700, 0}, {155, 77.5f}},
      {FL::WALL_RIGHT, {3, 9}, {202.5f, 10.5f - 346.5f, 0}, {70, 115}},
      {FL::WALL_RIGHT, {0, 0}, {0, 0, 0}, {70, 115}},
      {FL::WALL_LEFT, {-3, 9}, {-202.5f, 10.5f - 346.5f, 0}, {70, 115}},
      {FL::WALL_LEFT, {-15, 15}, {-1012.5f, 52.5f - 577.5f, 0}, {70, 115}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.layer)) + " at " + std::to_string(c.point.x) +
                 "," + std::to_string(c.point.y));
    HousingTileSpace* space = SpaceIn(list(c.layer), c.point);
    ASSERT_NE(space, nullptr);
    const engine::Vec3 at = FieldView::LocalPosition(space->object());
    EXPECT_FLOAT_EQ(at.x, c.at.x);
    EXPECT_FLOAT_EQ(at.y, c.at.y);
    EXPECT_EQ(engine::ui::rect_of(space->object()).size_delta, c.size);
    EXPECT_EQ(space->IsWall(), c.layer == FL::WALL_LEFT || c.layer == FL::WALL_RIGHT);
  }
  // Tile (i, j) at (135.75 (j - i), -70 (i + j)), stored at i * 9 + j.
  for (const auto [i, j] : {std::pair{0, 0}, std::pair{2, 5}, std::pair{8, 1}}) {
    const engine::Vec3 at = FieldView::LocalPosition(field->m_tiles[i * 9 + j]->object());
    EXPECT_FLOAT_EQ(at.x, 135.75f * static_cast<float>(j - i));
    EXPECT_FLOAT_EQ(at.y, -70.0f * static_cast<float>(i + j));
  }
  EXPECT_EQ(field->m_tiles.size(), 81u);
  // Both floor grids stand 84.81 up; every point once, on the even lattice, every waste place in.
  for (const auto* parent : {&field->m_spaceParent, &field->m_groundParent})
    EXPECT_NEAR(FieldView::LocalPosition(*parent->get()).y, 84.81f, 1e-3f);
  for (FL layer : {FL::HOUSING_OBJECT, FL::CARPET, FL::WALL_LEFT, FL::WALL_RIGHT}) {
    std::set<FPoint> seen;
    for (const auto& ref : list(layer)) {
      const FPoint p = ref->GetPoint();
      EXPECT_EQ((p.x + p.y) % 2, 0);
      EXPECT_TRUE(seen.insert(p).second) << p.x << "," << p.y;
    }
  }
  for (const FPoint& waste : FDH::WASTE_POINT) {
    EXPECT_NE(SpaceIn(field->m_spaceList, waste), nullptr);
    EXPECT_NE(SpaceIn(field->m_groundList, waste), nullptr);
  }
  EXPECT_EQ(field->m_wallRightSpaceList.size(), field->m_wallLeftSpaceList.size());
}

TEST_F(HousingFieldTest, TheFloorLaysItsPatternsTheLaterWinningAndItsPiecesInDepthOrder) {
  // The later floor tile and the wallpaper repaint the base patterns.
  EXPECT_EQ(field->m_tiles[1]->m_tileImage->GetImageName(), "TileC");
  EXPECT_EQ(field->m_tiles[0]->m_tileImage->GetImageName(), "Stair2");
  EXPECT_EQ(field->m_wallSprites, (std::array<std::string, 2>{"WallC", "WallD"}));
  // The stool on the staircase went back, its id sent once with its separator.
  EXPECT_EQ(PieceOf(48), nullptr);
  EXPECT_EQ(Removals(), std::vector<std::string>{"48;"});
  EXPECT_EQ(Housing().m_loadFailedList, std::vector<int32_t>{48});
  // The levelling stool carries its countdown.
  EXPECT_NE(Housing().FindFollowNotify<HousingTimeNotify>(PieceOf(44)), nullptr);
  // The first in depth order is drawn in front, the last among its siblings: the floor's highest
  // first, the two stools as high as each other right then left; the walls' lowest first, the two
  // frames as high as each other right then left.
  // The pile (at (-12, 14)) and the effect piece are as high as each other too.
  EXPECT_EQ(SiblingIds(field->m_sortLayer), (std::vector<int32_t>{41, 50, 51, -5, 44}));
  EXPECT_EQ(SiblingIds(field->m_wallParent), (std::vector<int32_t>{42, 49}));
  EXPECT_EQ(SiblingIds(field->m_backLayer), (std::vector<int32_t>{43}));
}

TEST_F(HousingFieldTest, AWalkerAsLowAsAPieceCountsHigherAndIsDrawnBehindIt) {
  ASSERT_FALSE(Walking().empty());
  HousingCharacter* walker = Walking()[0];
  walker->Clear();
  // On the free space (-2, 10), between the two stools and exactly as low as they are.
  FieldView::SetWorldPosition(walker->object(),
                              FieldView::WorldPosition(*SpaceAt(FL::HOUSING_OBJECT, {-2, 10})));
  field->SortLayer(static_cast<int32_t>(FL::HOUSING_OBJECT));
  EXPECT_LT(Index(&walker->object()), Index(&PieceOf(41)->object()));
  EXPECT_LT(Index(&walker->object()), Index(&PieceOf(50)->object()));
  // A space lower, it stands in front of both.
  FieldView::SetWorldPosition(walker->object(),
                              FieldView::WorldPosition(*SpaceAt(FL::HOUSING_OBJECT, {-1, 11})));
  field->SortLayer(static_cast<int32_t>(FL::HOUSING_OBJECT));
  EXPECT_GT(Index(&walker->object()), Index(&PieceOf(41)->object()));
  EXPECT_GT(Index(&walker->object()), Index(&PieceOf(50)->object()));
}

TEST_F(HousingFieldTest, TheFloorsHeroesWalkStepByStepOnFreeSpacesFacingTheirWay) {
  EXPECT_EQ(WalkingHeroes(), (std::vector<int32_t>{7, 8})) << "hero 9 is on floor 2";
  for (HousingCharacter* walker : Walking()) {
    EXPECT_TRUE(FigureShown(*walker));
    EXPECT_FALSE(Housing().IsBlock(1, walker->GetPoint()));
  }
  // A step lasts a second: every quarter of one, a walker under way goes to a free neighbour of
  // its point, unmirrored going left and mirrored otherwise.
  int steps = 0;
  std::vector<std::pair<FPoint, FPoint>> seen(Walking().size());
  for (int quarter = 0; quarter < 30 * 4; ++quarter) {
    RunSeconds(0.25);
    for (size_t k = 0; k < Walking().size(); ++k) {
      HousingCharacter* walker = Walking()[k];
      const FPoint from = walker->GetPoint(), to = walker->m_dest;
      if (to == from) continue;
      steps += seen[k] != std::pair{from, to};
      seen[k] = {from, to};
      SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
      EXPECT_EQ(std::abs(to.x - from.x), 1);
      EXPECT_EQ(std::abs(to.y - from.y), 1);
      EXPECT_FALSE(Housing().IsBlock(1, to));
      EXPECT_NE(Housing().FindSpace(1, to), nullptr);
      EXPECT_EQ(walker->transform().local_scale().x, to.x < from.x ? 1.0f : -1.0f);
    }
  }
  EXPECT_GT(steps, 4);
  // Edit mode hides them where they stand; leaving it places them again.
  Housing().AddState(true, {FS::EDIT_WINDOW});
  ASSERT_EQ(Walking().size(), 2u);
  for (HousingCharacter* walker : Walking()) EXPECT_FALSE(FigureShown(*walker));
  Housing().RemoveState(true, {FS::EDIT_WINDOW});
  for (HousingCharacter* walker : Walking()) EXPECT_TRUE(FigureShown(*walker));
  Housing().AddState(true, {FS::HIDE_CHARACTER});
  EXPECT_TRUE(Walking().empty());
  Housing().RemoveState(true, {FS::HIDE_CHARACTER});
  EXPECT_EQ(WalkingHeroes(), (std::vector<int32_t>{7, 8}));
}

TEST_F(HousingFieldTest, AWalkerKeepsItsPointAcrossALayUnlessBlockedAndASurroundedOneStays) {
  ASSERT_FALSE(Walking().empty());
  HousingCharacter* walker = Walking()[0];
  RunSeconds(3.3);
  // A walker stopped ends its step: its point is where it was going.
  const FPoint kept = walker->m_dest;
  Housing().ChangeFloorNotChecked(1);
  Done();
  ASSERT_EQ(Walking()[0], walker);
  EXPECT_EQ(walker->GetPoint(), kept);
  // Its point blocked, a refresh of the heroes draws it a new free one.
  Housing().AddBlock(1, kept);
  HousingManager::OnCharacterRefresh.raise();
  EXPECT_NE(walker->GetPoint(), kept);
  EXPECT_FALSE(Housing().IsBlock(1, walker->GetPoint()));
  // With its four neighbours blocked it never leaves its point.
  walker->Clear();
  const FPoint here = walker->GetPoint();
  for (FDH::ARROW arrow :
       {FDH::ARROW::LEFT, FDH::ARROW::RIGHT, FDH::ARROW::TOP, FDH::ARROW::BOTTOM})
    Housing().AddBlock(1, HousingManager::ConvertPoint(here, arrow));
  walker->InitCharacter(walker->m_oldTableId, false);
  for (int quarter = 0; quarter < 40; ++quarter) {
    RunSeconds(0.25);
    ASSERT_EQ(walker->GetPoint(), here);
    ASSERT_EQ(walker->m_dest, here);
  }
}

TEST_F(HousingFieldTest, AVisitShowsTheVisitedHeroesAndAPreviewNone) {
  Answer(Area::Housing, Action::Visit,
         R"("toplayer":{"playerid":55},"curfloor":1,"openfloor":1,)"
         R"("housingobjs":[{"housingobjid":90,"tableid":1002,)"
         R"("loc":{"floor":1,"layer":1,"x":0,"y":10,"rot":0}}],)"
         R"("heroes":[{"tableid":10},{"tableid":8,"skinid":0}])");
  Housing().Send_Visit(55, 1, FDH::VISIT_TYPE::IN_HOUSE, [] { LobbySources::OpenHousingPopup(); });
  Done();
  ASSERT_TRUE(Housing().IsVisit());
  EXPECT_EQ(WalkingHeroes(), (std::vector<int32_t>{10, 8}));
  for (HousingCharacter* walker : Walking()) EXPECT_TRUE(FigureShown(*walker));
  EXPECT_EQ(Removals().size(), 1u) << "what a visit cannot place is not sent";
  // Back home, then the preview of a saved layout: its piece stands, no hero walks.
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  Wipe();
  ASSERT_EQ(WalkingHeroes(), (std::vector<int32_t>{7, 8}));
  Answer(Area::Housing, Action::SaveList,
         R"("housingsaves":[{"slot":1,"name":"one","housingobjs":[)"
         R"({"housingobjid":41,"layer":1,"x":2,"y":12,"rot":0}]}])");
  Housing().Send_SaveList([](const auto&) {});
  Done();
  Housing().JoinLoadMode(1);
  EXPECT_TRUE(Walking().empty());
  ASSERT_NE(PieceOf(41), nullptr);
  EXPECT_EQ(PieceOf(41)->GetCenterPoint(), (FPoint{2, 12}));
}

TEST_F(HousingFieldTest, AWalkerTappedTwiceWithinThreeSecondsTalksOnce) {
  ASSERT_FALSE(Walking().empty());
  HousingCharacter* walker = Walking()[0];
  engine::SceneObject* touch = walker->m_characterSkel->object().find_child("Touch");
  ASSERT_NE(touch, nullptr);
  // Beside the stool, in the view, whatever space the walker drew; the other walkers out of the
  // way.
  for (HousingCharacter* other : Walking()) {
    if (other != walker) other->HideCharacter();
  }
  walker->Clear();
  FieldView::SetWorldPosition(
      walker->object(), FieldView::WorldPosition(PieceOf(41)->object()) + engine::Vec3{220, 0, 0});
  ASSERT_TRUE(fdrv::click(touch));
  EXPECT_EQ(CountNotify<HousingTalkNotify>(), 1);
  auto* talk = Housing().FindFollowNotify<HousingTalkNotify>(walker);
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->m_characterId, 7);
  RunSeconds(1.0);
  int before = CountNotify<HousingTalkNotify>();
  ASSERT_TRUE(fdrv::click(touch));
  EXPECT_EQ(CountNotify<HousingTalkNotify>(), before) << "within the cool-down";
  RunSeconds(2.1);
  EXPECT_FALSE(walker->IsTalking());
  before = CountNotify<HousingTalkNotify>();
  ASSERT_TRUE(fdrv::click(touch));
  EXPECT_TRUE(walker->IsTalking());
  EXPECT_EQ(CountNotify<HousingTalkNotify>(), before + 1);
  // A hidden walker takes no tap.
  walker->HideCharacter();
  before = CountNotify<HousingTalkNotify>();
  fdrv::click(touch);
  EXPECT_FALSE(walker->IsTalking());
  EXPECT_EQ(CountNotify<HousingTalkNotify>(), before);
}

TEST_F(HousingFieldTest, TheSelectedPiecesLayerDecidesTheGridsShownAndTheSpacesMarked) {
  // The staircase blocks (0, 0) on the ground and the carpets; the left frame blocks (-3, 9).
  const struct {
    int32_t piece;
    // The alphas of the furniture, carpet, left and right wall groups.
    std::array<float, 4> alphas;
    bool outline;
    const std::vector<engine::Ref<HousingTileSpace>>* list;
    FPoint blocked, free;
    engine::Color blockColor;
    bool freeShown;  // as a grid mark in SPACE_NORMAL
  } cases[] = {
      {41, {1, 0, 0, 0}, true, &field->m_spaceList, {0, 0}, {2, 20}, FDH::SPACE_BLOCK, false},
      {43, {0, 1, 0, 0}, true, &field->m_groundList, {0, 0}, {2, 20}, FDH::GROUND_BLOCK, false},
      {42,
       {1, 0, 1, 1},
       false,
       &field->m_wallLeftSpaceList,
       {-3, 9},
       {-5, 9},
       FDH::WALL_BLOCK,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    HousingObjectBase* piece = PieceOf(c.piece);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(fdrv::hold(piece->GetImageObject(), 0.55));
    ASSERT_EQ(Housing().GetEditSelectObject(), piece);
    EXPECT_EQ(Alpha(field->m_spaceParent), c.alphas[0]);
    EXPECT_EQ(Alpha(field->m_groundParent), c.alphas[1]);
    EXPECT_EQ(Alpha(field->m_wallSpaceLeft), c.alphas[2]);
    EXPECT_EQ(Alpha(field->m_wallSpaceRight), c.alphas[3]);
    EXPECT_EQ(field->m_groundLine->object().active_self(), c.outline);
    HousingTileSpace* blocked = SpaceIn(*c.list, c.blocked);
    HousingTileSpace* open = SpaceIn(*c.list, c.free);
    ASSERT_TRUE(blocked && open);
    EXPECT_TRUE(blocked->m_notifyImage->object().active_self());
    EXPECT_EQ(blocked->m_notifyImage->Parent()->color, c.blockColor);
    EXPECT_EQ(open->m_notifyImage->object().active_self(), c.freeShown);
    if (c.freeShown) EXPECT_EQ(open->m_notifyImage->Parent()->color, FDH::SPACE_NORMAL);
    // The walkers leave for edit mode; the selected piece is drawn in front of all.
    for (HousingCharacter* walker : Walking()) EXPECT_FALSE(FigureShown(*walker));
    RunSeconds(0.6);
    EXPECT_EQ(piece->object().parent(), field->m_mostFront.get());
    // Leaving edit mode: every group shown, no space marked, the walkers back.
    ASSERT_TRUE(GuiManager::Instance()->OnEscape());
    ASSERT_EQ(Housing().GetEditSelectObject(), nullptr);
    for (const auto* group : {&field->m_spaceParent, &field->m_groundParent,
                              &field->m_wallSpaceLeft, &field->m_wallSpaceRight})
      EXPECT_EQ(Alpha(*group), 1.0f);
    EXPECT_FALSE(field->m_groundLine->object().active_self());
    EXPECT_FALSE(blocked->m_notifyImage->object().active_self());
    EXPECT_FALSE(open->m_notifyImage->object().active_self());
    for (HousingCharacter* walker : Walking()) EXPECT_TRUE(FigureShown(*walker));
  }
}

TEST_F(HousingFieldTest, ASweepTakesItsKindsAndKeepsWastePilesAndLevellingPieces) {
  const struct {
    std::vector<FDH::SWEEP> sweeps;
    std::string sent;
    std::vector<int32_t> gone;
  } cases[] = {
      // Carpets, then walls, then the floor, each in sibling order.
      {{FDH::SWEEP::GROUND}, "43;41;50;51", {43, 41, 50, 51}},
      {{FDH::SWEEP::WALL}, "42;49", {42, 49}},
      {{FDH::SWEEP::EFFECT}, "51", {51}},
      {{FDH::SWEEP::GROUND, FDH::SWEEP::WALL}, "43;42;49;41;50;51", {43, 42, 49, 41, 50, 51}},
      {{FDH::SWEEP::WALL_TILE}, "45;46;47", {}},
  };
  int ended = 0;
  auto conn = HousingManager::OnSweepEventEnd.add_scoped([&] { ++ended; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    ended = 0;
    const size_t before = Removals().size();
    switch (c.sweeps.size()) {
      case 1:
        HousingManager::SweepEvent({c.sweeps[0]});
        break;
      default:
        HousingManager::SweepEvent({c.sweeps[0], c.sweeps[1]});
        break;
    }
    EXPECT_EQ(ended, 0) << "before the reply";
    Done();
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(Removals().size(), before + 1);
    EXPECT_EQ(Removals().back(), c.sent);
    for (int32_t id : {41, 42, 43, 44, 49, 50, 51, -5}) {
      const bool gone = std::ranges::find(c.gone, id) != c.gone.end();
      EXPECT_EQ(PieceOf(id) == nullptr, gone) << id;
    }
    if (c.sweeps[0] == FDH::SWEEP::WALL_TILE) {
      EXPECT_EQ(field->m_wallSprites, (std::array<std::string, 2>{"WallA", "WallB"}));
      EXPECT_EQ(field->m_tiles[1]->m_tileImage->GetImageName(), "TileB");
    }
    // The own pieces keep their places: laying the floor again brings them back (and sends the
    // staircase's stool back to storage again).
    Housing().ChangeFloorNotChecked(1);
    Done();
  }
  // Nothing of the kind left on the floor: no update without ids, the sweep ends at once.
  HousingManager::SweepEvent({FDH::SWEEP::EFFECT});
  Done();
  ended = 0;
  const size_t sent = game_.requests().size();
  HousingManager::SweepEvent({FDH::SWEEP::EFFECT});
  EXPECT_EQ(ended, 1);
  Done();
  EXPECT_EQ(game_.requests().size(), sent);
  Housing().ChangeFloorNotChecked(1);
  Done();
}

TEST_F(HousingFieldTest, EffectBubblesEndOnceOnTimeAndTheCleaningSwingsTwice) {
  testsupport::PrepareUiSounds({{TrackPlayType::SFX, testsupport::MakeClip("15_Swing", 0.2f)}});
  HousingObjectBase* stool = PieceOf(41);
  const struct {
    HousingEffectNotify::EFFECT_TYPE type;
    const char* name;
    int swings;
  } cases[] = {
      {HousingEffectNotify::EFFECT_TYPE::WASTE_CLEAN, "HousingWasteEffectNotify", 2},
      {HousingEffectNotify::EFFECT_TYPE::LEVEL_UP, "HousingLevelupEffectNotify", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::AudioLog::clear();
    auto* bubble = Housing().CreateNotify<HousingEffectNotify>(c.name);
    ASSERT_NE(bubble, nullptr);
    int ended = 0;
    bubble->InitNotify(stool, c.type, [&](HousingObjectBase* piece) { ended += piece == stool; });
    const size_t first = c.swings > 0 ? 1 : 0;
    RunSeconds(0.05);
    EXPECT_EQ(testsupport::HeardClips().size(), first);
    RunSeconds(0.4);
    EXPECT_EQ(testsupport::HeardClips().size(), first);
    RunSeconds(0.1);
    EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>(c.swings, "15_Swing"));
    RunSeconds(0.3);
    EXPECT_EQ(ended, 0);
    EXPECT_NE(Housing().FindFollowNotify<HousingEffectNotify>(stool), nullptr);
    RunSeconds(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Housing().FindFollowNotify<HousingEffectNotify>(stool), nullptr);
    bubble->EndNotify();
    EXPECT_EQ(ended, 1) << "ended once";
  }
}

TEST_F(HousingFieldTest, TheIconStaysOverItsPieceAndTheAmountRisesAHundredASecond) {
  Housing().AddState(true, {FS::EFFECT_ICON_VIEW_MODE});
  HousingObjectBase* effect = PieceOf(51);
  auto* icon = Housing().FindFollowNotify<HousingIconNotify>(effect);
  ASSERT_NE(icon, nullptr);
  RunSeconds(30.0);
  ASSERT_EQ(Housing().FindFollowNotify<HousingIconNotify>(effect), icon) << "it never expires";
  const float half = engine::ui::rect_of(*effect->GetImageObject()).rect().height * 0.5f;
  const engine::Vec3 expected = FieldView::LocalPosition(effect->object()) +
                                engine::Vec3{0, half, 0} + icon->m_followInterval;
  EXPECT_FLOAT_EQ(FieldView::LocalPosition(icon->object()).x, expected.x);
  EXPECT_FLOAT_EQ(FieldView::LocalPosition(icon->object()).y, expected.y);

  auto* amount = Housing().CreateNotify<HousingAmountNotify>("HousingAmountNotify");
  ASSERT_NE(amount, nullptr);
  Rewards price;
  price.Currency.Amount = 500;
  const engine::Vec3 start{100, -200, 0};
  amount->InitNotify(start, 1.0f, price);
  EXPECT_EQ(FieldView::LocalPosition(amount->object()), start + amount->m_followInterval);
  RunSeconds(0.5);
  EXPECT_NEAR(FieldView::LocalPosition(amount->object()).y,
              start.y + amount->m_followInterval.y + 50.0f, 2.0f);
  EXPECT_TRUE(amount->object().active_self());
  RunSeconds(0.55);
  EXPECT_FALSE(amount->object().active_self());
}

}  // namespace
