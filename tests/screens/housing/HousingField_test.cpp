// The floor field of the house in a logged-in lobby against the loopback game server: the own
// floor lays its patterns (the later tile wins, the wallpaper repaints the walls) and its pieces
// in depth order, sending what no longer fits back to storage once; the floor's heroes walk on
// free spaces, leave for edit mode and HIDE_CHARACTER and talk once per 3 s when tapped; a
// selected ground piece marks only the blocked ground spaces; a sweep takes what it may and
// keeps wall pieces, waste and levelling pieces, or resets the patterns.

#include "screens/housing/HousingField.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "content/housing/HousingPlacement.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingCharacter.h"
#include "screens/housing/HousingTalkNotify.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingViewPoints.h"
#include "screens/housing/HousingViewTest.h"
#include "ui/widgets/UIGridLineRenderer.h"

namespace {

namespace drv = engine::ui::driver;
using DH = DefineHousing;
using L = DH::LAYER;
using S = DH::HOUSING_STATE;
using Point = DH::Point;

// Floor 1: a stool (41), a right-wall frame (42), a carpet (43), a levelling stool (44), two floor
// tiles (45 then 46) and a wallpaper (47), a stool on the staircase (48, which no longer fits) and
// the untouched waste pile 5. Heroes 7 and 8 on floor 1, hero 9 on floor 2.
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
    R"({"housingobjid":48,"tableid":1002,"loc":{"floor":1,"layer":1,"x":0,"y":0,"rot":0}}],)"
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
  std::vector<std::string> Sent(const std::string& path, const std::string& key) const {
    std::vector<std::string> out;
    for (const auto& r : game_.requests()) {
      if (r.path != path) continue;
      for (const auto& [k, v] : r.fields) {
        if (k == key) out.push_back(v);
      }
    }
    return out;
  }
  std::vector<HousingCharacter*> Walking() const {
    std::vector<HousingCharacter*> out;
    for (const auto& ref : field->m_characterList) {
      if (ref && ref->object().active_self()) out.push_back(ref.get());
    }
    return out;
  }
  static float Alpha(engine::SceneObject* group) {
    return group->get_component<engine::ui::CanvasGroup>()->alpha;
  }
  HousingTileSpace* SpaceOf(const std::vector<engine::Ref<HousingTileSpace>>& list, Point p) const {
    for (const auto& ref : list) {
      if (ref && ref->GetPoint() == p) return ref.get();
    }
    return nullptr;
  }

  HousingField* field = nullptr;
};

TEST_F(HousingFieldTest, TheFloorLaysItsPatternsTheLaterWinningAndItsPiecesInDepthOrder) {
  // The later floor tile and the wallpaper repaint the base patterns.
  EXPECT_EQ(field->m_tiles[1]->m_tileImage->GetImageName(), "TileC");
  EXPECT_EQ(field->m_tiles[0]->m_tileImage->GetImageName(), "Stair2");
  EXPECT_EQ(field->m_wallSprites, (std::array<std::string, 2>{"WallC", "WallD"}));
  // The stool on the staircase went back, its id sent once with its separator.
  EXPECT_EQ(PieceOf(48), nullptr);
  EXPECT_EQ(Sent("/Housing/Update", "unsetobjids"), std::vector<std::string>{"48;"});
  // Later siblings are drawn in front: their centres are no higher than the earlier ones'.
  float last = std::numeric_limits<float>::infinity();
  for (HousingObjectBase* piece : PiecesUnder(field->m_sortLayer.get())) {
    const float y = HousingViewPoints::WorldPosition(piece->GetCenterSpcae()->object()).y;
    EXPECT_LE(y, last) << piece->GetObjectId();
    last = y;
  }
  // The builders made every point once, with room for every waste place.
  for (const Point& waste : DH::WASTE_POINT) {
    EXPECT_NE(SpaceOf(field->m_spaceList, waste), nullptr);
    EXPECT_NE(SpaceOf(field->m_groundList, waste), nullptr);
  }
  EXPECT_EQ(field->m_wallRightSpaceList.size(), field->m_wallLeftSpaceList.size());
  const HousingTileSpace* wall = SpaceOf(field->m_wallLeftSpaceList, {-3, 9});
  ASSERT_NE(wall, nullptr);
  const engine::Vec3 at = HousingViewPoints::LocalPosition(wall->object());
  EXPECT_FLOAT_EQ(at.x, 135.0f / 2 * -3);
  EXPECT_FLOAT_EQ(at.y, 3.5f * 3 - 77.0f / 2 * 9);
}

TEST_F(HousingFieldTest, TheFloorsHeroesWalkOnFreeSpacesAndLeaveForEditModeAndHideCharacter) {
  ASSERT_EQ(Walking().size(), 2u);
  EXPECT_EQ(Walking()[0]->m_oldTableId, 7);
  EXPECT_EQ(Walking()[1]->m_oldTableId, 8);
  RunSeconds(20.0);
  for (HousingCharacter* walker : Walking()) {
    EXPECT_FALSE(Housing().IsBlock(1, walker->GetPoint()));
    EXPECT_NE(Housing().FindSpace(1, walker->GetPoint()), nullptr);
    EXPECT_TRUE(walker->m_characterSkel->object().active_self());
  }
  Housing().AddState(true, {S::EDIT_WINDOW});
  for (HousingCharacter* walker : Walking())
    EXPECT_FALSE(walker->m_characterSkel->object().active_self());
  Housing().RemoveState(true, {S::EDIT_WINDOW});
  EXPECT_EQ(Walking().size(), 2u);
  Housing().AddState(true, {S::HIDE_CHARACTER});
  EXPECT_TRUE(Walking().empty());
  Housing().RemoveState(true, {S::HIDE_CHARACTER});
  EXPECT_EQ(Walking().size(), 2u);
}

TEST_F(HousingFieldTest, AWalkerTappedTwiceWithinThreeSecondsTalksOnce) {
  ASSERT_FALSE(Walking().empty());
  HousingCharacter* walker = Walking()[0];
  engine::SceneObject* touch = walker->object().find_child("Touch");
  ASSERT_NE(touch, nullptr);
  // Beside the stool, in the view, whatever space the walker drew.
  walker->Clear();
  HousingViewPoints::SetWorldPosition(
      walker->object(),
      HousingViewPoints::WorldPosition(PieceOf(41)->object()) + engine::Vec3{220, 0, 0});
  int talks = 0;
  ASSERT_TRUE(drv::click(touch));
  for (const auto& ref : Housing().GetNotifyList())
    talks += ref && ref->get_component<HousingTalkNotify>();
  EXPECT_EQ(talks, 1);
  ASSERT_TRUE(drv::click(touch));
  talks = 0;
  for (const auto& ref : Housing().GetNotifyList())
    talks += ref && ref->get_component<HousingTalkNotify>();
  EXPECT_EQ(talks, 1);
  EXPECT_TRUE(walker->IsTalking());
  RunSeconds(3.1);
  EXPECT_FALSE(walker->IsTalking());
}

TEST_F(HousingFieldTest, ASelectedGroundPieceMarksOnlyTheBlockedGroundSpaces) {
  HousingObjectBase* stool = PieceOf(41);
  ASSERT_NE(stool, nullptr);
  ASSERT_TRUE(drv::hold(stool->GetImageObject(), 0.55));
  ASSERT_TRUE(Housing().IsState(S::OBJECT_SELECT));
  EXPECT_EQ(Alpha(field->m_spaceParent.get()), 1.0f);
  EXPECT_EQ(Alpha(field->m_groundParent.get()), 0.0f);
  EXPECT_EQ(Alpha(field->m_wallSpaceLeft.get()), 0.0f);
  EXPECT_TRUE(field->m_groundLine->object().active_self());
  // The staircase's spaces are blocked and marked; a free space is not.
  HousingTileSpace* stair = SpaceOf(field->m_spaceList, {0, 0});
  HousingTileSpace* open = SpaceOf(field->m_spaceList, {2, 20});
  ASSERT_TRUE(stair && open);
  EXPECT_TRUE(stair->m_notifyImage->object().active_self());
  EXPECT_EQ(stair->m_notifyImage->Parent()->color, DH::SPACE_BLOCK);
  EXPECT_FALSE(open->m_notifyImage->object().active_self());
  // The selected piece is drawn in front of all.
  field->SortLayer(1);
  EXPECT_EQ(stool->object().parent(), field->m_mostFront.get());
}

TEST_F(HousingFieldTest, ASweepOfTheGroundKeepsWallsWasteAndLevellingPiecesAndEndsAfterItsReply) {
  int ended = 0;
  auto conn = HousingManager::OnSweepEventEnd.add_scoped([&] { ++ended; });
  HousingManager::SweepEvent({DH::SWEEP::GROUND});
  EXPECT_EQ(ended, 0);
  Done();
  EXPECT_EQ(ended, 1);
  const std::vector<std::string> sent = Sent("/Housing/Update", "unsetobjids");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], "43;41");
  EXPECT_EQ(PieceOf(41), nullptr);
  EXPECT_EQ(PieceOf(43), nullptr);
  EXPECT_NE(PieceOf(42), nullptr);
  EXPECT_NE(PieceOf(44), nullptr);
  EXPECT_NE(PieceOf(-5), nullptr);
}

TEST_F(HousingFieldTest, ASweepOfWallsAndTilesResetsThePatternsToTheBase) {
  HousingManager::SweepEvent({DH::SWEEP::WALL_TILE});
  Done();
  const std::vector<std::string> sent = Sent("/Housing/Update", "unsetobjids");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], "45;46;47");
  EXPECT_EQ(field->m_wallSprites, (std::array<std::string, 2>{"WallA", "WallB"}));
  EXPECT_EQ(field->m_tiles[1]->m_tileImage->GetImageName(), "TileB");
  EXPECT_NE(PieceOf(41), nullptr);
  EXPECT_NE(PieceOf(42), nullptr);
}

}  // namespace
