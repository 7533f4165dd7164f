// The housing view's parts inside an open house: a pooled piece taken again starts clean while a
// record's wall piece keeps its wall, the mirror re-checks a piece's place, a wall piece on the
// wall ground takes the floor in front of it and gives it back, bubbles follow their targets
// (hidden but counting over a hidden target, gone for good when a target goes), the talk balloon
// lasts its talk plus half a second, and the press gauge fills over its time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/housing/HousingPlacement.h"
#include "core/AssetBundleType.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingObjectSpace.h"
#include "screens/housing/HousingPressImage.h"
#include "screens/housing/HousingTalkNotify.h"
#include "screens/housing/HousingTemplates.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingTimeNotify.h"
#include "screens/housing/HousingViewPoints.h"
#include "screens/housing/HousingViewTest.h"

namespace {

namespace drv = engine::ui::driver;
namespace View = HousingViewPoints;
using DH = DefineHousing;
using L = DH::LAYER;
using Point = DH::Point;

// Floor 1: a frame mirrored on the left wall (15) and one on the right (14), a stool (13).
constexpr const char* kPartsPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":13,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":14,"tableid":1005,"loc":{"floor":1,"layer":3,"x":3,"y":9,"rot":0}},)"
    R"({"housingobjid":15,"tableid":1005,"loc":{"floor":1,"layer":2,"x":-3,"y":9,"rot":1}}],)"
    R"("housingwastes":[])";

// The fixture for the view's parts: SetUp opens a house holding the three pieces above, and the
// tests then fetch them by record id or take new ones from the pool. A place is checked through
// the grid's block state per layer, a bubble's life through the notify list. The layer numbers in
// the records are the values of LAYER: 1 is the ground, 2 the left wall, 3 the right wall.
class HousingPiecesTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kPartsPieces; }
  void SetUp() override {
    HousingViewTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can count on an open
    // house without asking again.
    ASSERT_NE(Open(), nullptr);
  }
  static bool Blocked(L layer, Point p) {
    return Housing().IsBlock(static_cast<int32_t>(layer), p);
  }
  // Being listed and being shown are separate states: a bubble may be hidden and still be in the
  // list, so the tests check both. Objects are compared by address.
  static bool Listed(const engine::SceneObject* bubble) {
    for (const auto& ref : Housing().GetNotifyList()) {
      if (ref.get() == bubble) return true;
    }
    return false;
  }
  // Builds a piece's record as the server would hand it over, for InitObject's overload that takes
  // a record. The floor is fixed to 1; rot 1 means mirrored, as on the left wall's frame.
  static Shared<ZKShare::Define::SHousingObj> Record(int32_t id, int32_t table, int32_t layer,
                                                     Point at, int32_t rot) {
    auto obj = std::make_shared<ZKShare::Define::SHousingObj>();
    obj->housingobjid = id;
    obj->tableid = table;
    obj->loc = std::make_shared<ZKShare::Define::SHousingObjLocation>();
    obj->loc->floor = 1;
    obj->loc->layer = layer;
    obj->loc->x = at.x;
    obj->loc->y = at.y;
    obj->loc->rot = rot;
    return obj;
  }
};

TEST_F(HousingPiecesTest, TheSamplesHousingBundleNamesEveryPooledTemplateByItsBuilder) {
  // Only the builders' names are sorted here. The bundle's names are compared as they come, so
  // they have to be in ascending order, and a name on just one side fails the test.
  std::vector<std::string> names = HousingTemplates::PoolNames();
  std::ranges::sort(names);
  EXPECT_EQ(housingview::SampleBundleNames(), names);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::SceneObject* obj =
        ObjectPoolManager::Instance()->GetItem(name, AssetBundleType::Prefab_UI_Housing);
    ASSERT_NE(obj, nullptr);
    // A template carries one of two components: those named "Base..." a piece, the others a
    // bubble. Checking both directions catches a name bound to the wrong builder.
    const bool piece = obj->get_component<HousingObjectBase>() != nullptr;
    EXPECT_EQ(piece, name.starts_with("Base"));
    EXPECT_EQ(obj->get_component<HousingNotifyBase>() != nullptr, !piece);
    ObjectPoolManager::Instance()->ReturnItem(obj, AssetBundleType::Prefab_UI_Housing, false);
  }
}

TEST_F(HousingPiecesTest, APooledPieceStartsCleanAndARecordsWallPieceKeepsItsWall) {
  HousingObjectBase* left = PieceOf(15);
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->m_snapLeft) << "a record's wall is its last snap";
  // CleanData puts the piece back on the wall of its last snap. Had the record not set m_snapLeft,
  // cleaning would move this frame to the right wall, as it does for the reused piece below.
  left->CleanData();
  EXPECT_EQ(left->m_layer, L::WALL_LEFT);
  EXPECT_TRUE(left->IsReverse());
  // The fields are record id, layer, x, y and mirror, so the frame reads back just as its record
  // gave it: 15 on layer 2 at (-3, 9), rot 1.
  EXPECT_EQ(left->ConvertSaveString(false), "15,2,-3,9,1");
  engine::SceneObject* used = &left->object();
  // With true the removal both frees the grid cell and returns the object to the pool, which is
  // what lets the next request hand it out again.
  left->RemovePlace(true);
  EXPECT_FALSE(Blocked(L::WALL_LEFT, {-3, 9}));
  // The same object from the pool as a new frame from the shop: unmirrored, on the right wall.
  auto* reused = Housing().GetPoolObjectBase<HousingObjectBase>("Base1x1");
  // The checks that follow mean something only if this is the very object that was mirrored on the
  // left wall; with another one, state left over from its former use would go unnoticed.
  ASSERT_EQ(&reused->object(), used);
  reused->InitObject(1005);
  EXPECT_FALSE(reused->IsReverse());
  EXPECT_FALSE(reused->m_snapLeft);
  EXPECT_EQ(reused->GetSnapSpace(), nullptr);
  EXPECT_EQ(reused->GetLayer(), L::WALL_RIGHT);
  reused->CleanData();
  EXPECT_EQ(reused->m_layer, L::WALL_RIGHT);
  EXPECT_FALSE(reused->IsReverse());
  EXPECT_EQ(reused->transform().local_scale().x, 1.0f);
  // Placed on the right wall from a record, it stays there.
  reused->InitObject(Record(30, 1005, 3, {5, 11}, 0));
  EXPECT_FALSE(reused->m_snapLeft);
  reused->CleanData();
  EXPECT_EQ(reused->m_layer, L::WALL_RIGHT);
  EXPECT_TRUE(reused->PlacePoint({5, 11}));
  EXPECT_TRUE(Blocked(L::WALL_RIGHT, {5, 11}));
}

TEST_F(HousingPiecesTest, TheMirrorRechecksThePlaceAtTheSnapSpaceOrElseAtTheFootprintsCentre) {
  auto* shelf = Housing().GetPoolObjectBase<HousingObjectBase>("Base1x2");
  ASSERT_NE(shelf, nullptr);
  shelf->InitObject(1002);  // a ground piece that was never snapped: its centre is (0, 0)
  // Reverse returns the new mirror state, not whether the place is good: true here although the
  // place is refused and the picture turns red, and false on the second call.
  EXPECT_TRUE(shelf->Reverse());
  // (0, 0) and (-1, 1) lie under the staircase.
  EXPECT_EQ(shelf->GetAtlasImage()->Parent()->color, (engine::Color{0.85f, 0.1f, 0.2f, 1.0f}));
  // With true the list comes back mirrored: x changes its sign, so the footprint's (1, 1) becomes
  // (-1, 1) while the centre stays.
  EXPECT_EQ(shelf->m_space->GetSpacePointList(true), (std::vector<Point>{{0, 0}, {-1, 1}}));
  EXPECT_FALSE(shelf->Reverse());
  EXPECT_EQ(shelf->transform().local_scale().x, 1.0f);
  // Mirrored, the footprint reaches over to the left.
  EXPECT_TRUE(shelf->PlacePoint({2, 8}));
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {3, 9}));
  // The mirror changes which cells the footprint covers, so the piece leaves the grid before it is
  // turned and is placed anew afterwards. With false it is not pooled and can still be used.
  shelf->RemovePlace(false);
  shelf->SetReverse(true);
  EXPECT_TRUE(shelf->PlacePoint({2, 8}));
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {1, 9}));
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {3, 9}));
  // Removing a piece that is not on the grid unblocks nothing, and still pools it.
  auto* stray = Housing().GetPoolObjectBase<HousingObjectBase>("Base1x1");
  stray->InitObject(1002);
  // A centre point alone does not put a piece on the grid. The block at (6, 10) is the test's own,
  // so a removal that went by the centre instead of by what the piece had placed would free it.
  stray->SetCenterPoint({6, 10});
  Housing().AddBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {6, 10});
  stray->RemovePlace(true);
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {6, 10}));
  EXPECT_FALSE(stray->object().active_in_hierarchy());
}

TEST_F(HousingPiecesTest, AWallPieceOnTheWallGroundTakesTheFloorInFrontOfItAndGivesItBack) {
  auto* shelf = Housing().GetPoolObjectBase<HousingObjectBase>("Base1x2");
  ASSERT_NE(shelf, nullptr);
  shelf->InitObject(1004);
  EXPECT_EQ(shelf->GetLayer(), L::WALL_RIGHT);
  // At (2, 8) the shelf hangs too high to touch the floor, so the list is empty, and for this kind
  // of piece an empty list means the place is refused. At (2, 12) it reaches the floor and needs
  // two cells there.
  EXPECT_TRUE(shelf->FindWallGroundBlockList({2, 8}).empty());
  EXPECT_FALSE(shelf->CheckPlacePoint({2, 8})) << "not reaching the floor row";
  EXPECT_EQ(shelf->FindWallGroundBlockList({2, 12}), (std::vector<Point>{{2, 2}, {3, 3}}));
  // Only this one floor cell changes between the refusal and the successful placing at the same
  // point, so the refusal comes from the floor and not from the wall.
  Housing().AddBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {3, 3});
  EXPECT_FALSE(shelf->CheckPlacePoint({2, 12})) << "a ground piece in front";
  Housing().RemoveBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {3, 3});
  ASSERT_TRUE(shelf->PlacePoint({2, 12}));
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {2, 2}));
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {3, 3}));
  // The shelf holds cells on the ground layer too, yet it is still parented among the wall pieces.
  EXPECT_EQ(shelf->object().parent(), popup->m_mainField->m_wallParent.get());
  shelf->RemovePlace(false);
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {2, 2}));
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {3, 3}));
  EXPECT_FALSE(Blocked(L::WALL_RIGHT, {2, 12}));
  // The drag's feedback marks the floor spaces in front of the shelf, green while they are free.
  EXPECT_TRUE(shelf->UpdateWallGroundPoint({2, 12}, true));
  auto* front = dynamic_cast<HousingTileSpace*>(Housing().FindSpace(1, {2, 2}));
  // (4, 4) continues the row (2, 2), (3, 3) but lies beyond the shelf's width, so it must stay
  // unmarked.
  auto* aside = dynamic_cast<HousingTileSpace*>(Housing().FindSpace(1, {4, 4}));
  ASSERT_NE(front, nullptr);
  ASSERT_NE(aside, nullptr);
  EXPECT_TRUE(front->m_notifyImage->object().active_self());
  EXPECT_EQ(front->m_notifyImage->Parent()->color, DH::OBJECT_OK);
  EXPECT_FALSE(aside->m_notifyImage->object().active_self());
  // The second argument is a verdict passed in, and it is combined with the floor's own state: the
  // floor is as free as before, yet false marks the cells as refused and comes back as the result.
  EXPECT_FALSE(shelf->UpdateWallGroundPoint({2, 12}, false));
  EXPECT_EQ(front->m_notifyImage->Parent()->color, DH::OBJECT_NO);
}

// A floor cell with a second holder (another piece whose cells overlap it) stays taken when the
// wall piece in front of it leaves, and is free once both have left.
TEST_F(HousingPiecesTest, AWallPieceLeavingFreesOnlyTheFloorCellsNobodyElseHolds) {
  auto* shelf = Housing().GetPoolObjectBase<HousingObjectBase>("Base1x2");
  ASSERT_NE(shelf, nullptr);
  shelf->InitObject(1004);
  ASSERT_TRUE(shelf->PlacePoint({2, 12}));
  const auto floor = static_cast<int32_t>(L::HOUSING_OBJECT);
  // Blocks are counted per cell. The shelf holds (3, 3) once and this makes two; the first removal
  // leaves one, the second must leave it at one because the shelf is already off the grid, and
  // RemoveBlock brings it to zero. (2, 2) had the shelf as its only holder and is free at once.
  Housing().AddBlock(floor, {3, 3});
  shelf->RemovePlace(false);
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {2, 2}));
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {3, 3}));
  shelf->RemovePlace(false);  // a second removal frees nothing more
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {3, 3}));
  Housing().RemoveBlock(floor, {3, 3});
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {3, 3}));
}

TEST_F(HousingPiecesTest, AWallPieceSnapsToTheNearerWallAndTheLeftWallWinsATie) {
  HousingObjectBase* frame = PieceOf(14);
  ASSERT_NE(frame, nullptr);
  frame->SelectObject();
  Housing().SetEditSelectObject(frame, DH::SELECT_TYPE::MOVE, false);
  // Drives a drag by hand: the world position of a space serves as the pointer's position, and the
  // result is the space the piece snapped to.
  const auto snapAt = [&](engine::Vec3 world) {
    engine::ui::PointerEvent pointer;
    pointer.position = {world.x, world.y};
    return frame->SnapFollow(&pointer, true);
  };
  auto* left = dynamic_cast<HousingTileSpace*>(Housing().FindSpace(2, {-4, 10}));
  auto* right = dynamic_cast<HousingTileSpace*>(Housing().FindSpace(3, {4, 10}));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  const engine::Vec3 l = View::WorldPosition(left->object());
  const engine::Vec3 r = View::WorldPosition(right->object());
  EXPECT_EQ(snapAt(r), right);
  EXPECT_FALSE(frame->IsReverse());
  EXPECT_FALSE(frame->m_snapLeft);
  // With true the string gives the snapped place, before anything is placed: the record of 14 says
  // (3, 9), the string (4, 10). Crossing to the left wall then changes layer, x and mirror
  // together.
  EXPECT_EQ(frame->ConvertSaveString(true), "14,3,4,10,0");
  EXPECT_EQ(snapAt(l), left);
  EXPECT_TRUE(frame->IsReverse());
  EXPECT_TRUE(frame->m_snapLeft);
  EXPECT_EQ(frame->ConvertSaveString(true), "14,2,-4,10,1");
  // Both walls meet in the column x = 0, whose spaces stand on the same place: the left wall's.
  auto* leftCorner = dynamic_cast<HousingTileSpace*>(Housing().FindSpace(2, {0, 10}));
  auto* rightCorner = dynamic_cast<HousingTileSpace*>(Housing().FindSpace(3, {0, 10}));
  ASSERT_NE(leftCorner, nullptr);
  ASSERT_NE(rightCorner, nullptr);
  ASSERT_EQ(View::WorldPosition(leftCorner->object()), View::WorldPosition(rightCorner->object()));
  // Back to the right wall first. The frame was last on the left, so without this step the tie
  // could seem to go to the left only because nothing had changed.
  EXPECT_EQ(snapAt(r), right);
  EXPECT_EQ(snapAt(View::WorldPosition(rightCorner->object())), leftCorner);
  EXPECT_TRUE(frame->IsReverse());
  EXPECT_TRUE(frame->m_snapLeft);
  // The last snap decides here, not the record: 14 was loaded on the right wall and is cleaned
  // onto the left one.
  frame->CleanData();
  EXPECT_EQ(frame->m_layer, L::WALL_LEFT);
}

TEST_F(HousingPiecesTest, APieceFromAListSnapsToTheSpaceAtTheViewsCentre) {
  auto* stool = Housing().GetPoolObjectBase<HousingObjectBase>("Base1x1");
  ASSERT_NE(stool, nullptr);
  stool->object().set_parent(popup->m_mainField->m_sortLayer.get(), false);
  stool->InitObject(1002);
  // The view panned: its centre is the negated local position of the view root.
  engine::SceneObject* camera = popup->m_camera.get();
  View::SetLocalPosition(*camera, {-150.0f, 300.0f, 0.0f});
  std::vector<engine::Vec3> places;
  const auto& spaces = Housing().GetSpaceList(static_cast<int32_t>(L::HOUSING_OBJECT));
  // The places are read after the pan and in the order of the space list, so one index serves both
  // lists.
  for (HousingGridSpace* space : spaces)
    places.push_back(View::WorldPosition(dynamic_cast<HousingTileSpace*>(space)->object()));
  // The root stands at (-150, 300), so the centre lies at (150, -300) from it.
  const engine::Vec3 centre = View::WorldPosition(*camera) + engine::Vec3{150.0f, -300.0f, 0.0f};
  const int32_t nearest = HousingPlacement::NearestSpace(places, centre);
  // A negative index means that no space was found; it has to stop the test here, since the cast
  // to size_t below would turn it into a huge index.
  ASSERT_GE(nearest, 0);
  // Without a pointer event there is no finger to follow, so the snap starts from the view's
  // centre.
  HousingTileSpace* snapped = stool->SnapFollow(nullptr, false);
  ASSERT_NE(snapped, nullptr);
  EXPECT_EQ(snapped, spaces[static_cast<size_t>(nearest)]);
  EXPECT_EQ(View::WorldPosition(*stool->m_spaceParent.get()), places[static_cast<size_t>(nearest)]);
  EXPECT_TRUE(stool->m_spaceParent->active_self());
}

TEST_F(HousingPiecesTest, StoringAPieceShrinksItsPictureAndThenCallsBack) {
  HousingObjectBase* stool = PieceOf(13);
  int calls = 0;
  stool->TweenEffectKeep([&] { ++calls; });
  EXPECT_TRUE(stool->m_sotrageTween.alive());
  // The two waits enclose the tween's end: nothing has been called at 0.1 s, and exactly one call
  // has come by 0.25 s.
  RunSeconds(0.1);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.15);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(stool->m_sotrageTween.alive());
  EXPECT_EQ(stool->GetImageObject()->transform().local_scale(), (engine::Vec3{0, 0, 0}));
  // The selection pop starts a little smaller and settles on the full size.
  stool->TweenEffectSelect();
  EXPECT_EQ(stool->GetImageObject()->transform().local_scale(),
            (engine::Vec3{0.95f, 0.95f, 0.95f}));
  RunSeconds(0.6);
  EXPECT_EQ(stool->GetImageObject()->transform().local_scale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(HousingPiecesTest, BubblesFollowTheirTargetCountOnWhileItIsHiddenAndEndWithoutOne) {
  engine::SceneObject* target = &PieceOf(13)->object();
  auto* bubble = Housing().CreateNotify<HousingTimeNotify>("HousingTimeNotify");
  ASSERT_NE(bubble, nullptr);
  // The end lies 100 seconds ahead, far beyond the test's run, so the bubble cannot disappear
  // because its time is up.
  bubble->InitNotify(target, TimeManager::Instance()->GetServerNow().add_seconds(100));
  RunSeconds(0.05);
  EXPECT_TRUE(bubble->object().active_self());
  EXPECT_EQ(View::LocalPosition(bubble->object()),
            View::LocalPosition(*target) + bubble->m_followInterval);
  EXPECT_TRUE(drv::visible(&bubble->object()));
  // Over a hidden target the bubble is hidden while its time counts down; it shows again with
  // its target.
  target->set_active(false);
  const float left = bubble->m_disableTime;
  RunSeconds(0.5);
  // The bubble's object stays active and only its display goes, which is why its time can run on.
  // The count may fall a little short of the 0.5 s waited, hence the bound of 0.4.
  EXPECT_TRUE(bubble->object().active_self());
  EXPECT_FALSE(drv::visible(&bubble->object()));
  EXPECT_LT(bubble->m_disableTime, left - 0.4f);
  target->set_active(true);
  RunSeconds(0.05);
  EXPECT_TRUE(drv::visible(&bubble->object()));
  // A bubble without a target hides on the next frame.
  auto* lost = Housing().CreateNotify<HousingTimeNotify>("HousingTimeNotify");
  ASSERT_NE(lost, nullptr);
  engine::SceneObject* gone = world().create_object("Gone");
  lost->InitNotify(gone, TimeManager::Instance()->GetServerNow().add_seconds(100));
  // The target is destroyed while the bubble still follows it. The bubble must notice this by
  // itself and switch its object off, unlike over a hidden target, where the object stays active.
  engine::destroy(gone);
  RunSeconds(0.05);
  EXPECT_FALSE(lost->object().active_self());
  EXPECT_TRUE(Listed(&lost->object())) << "it stays listed until the list is cleared";
}

TEST_F(HousingPiecesTest, ATalkBalloonLastsItsTalkPlusHalfASecondWithOrWithoutALine) {
  engine::SceneObject* hero = popup->m_mainField->m_sortLayer.get();
  // Hero 7 has a line and hero 8 has none; both must follow the same rule for their lifetime.
  for (const int32_t id : {8, 7}) {
    SCOPED_TRACE(id);
    auto* talk = Housing().CreateNotify<HousingTalkNotify>("HousingTalkNotify");
    ASSERT_NE(talk, nullptr);
    talk->InitNotify(hero, id);
    const float life = talk->m_dialogTalk->GetTotalPlayTime() + 0.5f;
    EXPECT_FLOAT_EQ(talk->m_disableTime, life);
    EXPECT_EQ(talk->m_dialogTalk->m_dialogText->key, id == 7 ? "hero7_line" : "");
    // The checks stand 0.2 s on either side of the end: still listed at life - 0.2, gone at life +
    // 0.2.
    RunSeconds(life - 0.2);
    EXPECT_TRUE(Listed(&talk->object()));
    RunSeconds(0.4);
    EXPECT_FALSE(Listed(&talk->object()));
    EXPECT_FALSE(talk->object().active_in_hierarchy()) << "back in the pool";
  }
}

TEST_F(HousingPiecesTest, TheCompletionBubbleIsFoundByItsPieceOrThePiecesObjectAndEndsOnce) {
  HousingObjectBase* stool = PieceOf(13);
  auto* effect = Housing().CreateNotify<HousingEffectNotify>("HousingLevelupEffectNotify");
  ASSERT_NE(effect, nullptr);
  int ended = 0;
  effect->InitNotify(stool, HousingEffectNotify::EFFECT_TYPE::LEVEL_UP,
                     [&](HousingObjectBase* piece) { ended += piece == stool; });
  EXPECT_EQ(Housing().FindFollowNotify<HousingEffectNotify>(stool), effect);
  EXPECT_EQ(Housing().FindFollowNotify<HousingEffectNotify>(&stool->object()), effect);
  // The search needs both the target and the bubble's type to match: another piece finds nothing,
  // and neither does another bubble type on the same piece.
  EXPECT_EQ(Housing().FindFollowNotify<HousingEffectNotify>(PieceOf(14)), nullptr);
  EXPECT_EQ(Housing().FindFollowNotify<HousingTalkNotify>(stool), nullptr);
  RunSeconds(1.2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Listed(&effect->object()));
  EXPECT_EQ(Housing().FindFollowNotify<HousingEffectNotify>(stool), nullptr);
}

TEST_F(HousingPiecesTest, ThePressGaugeFillsOverItsTimeThenCallsBackAndHides) {
  HousingPressImage* gauge = popup->m_editWindow->m_housingPressImage.get();
  int calls = 0;
  gauge->Init(0.5f, [&] { ++calls; });
  // Half of the 0.5 s has passed, so the fill should be near 0.5; the bounds leave room for the
  // length of a frame.
  RunSeconds(0.25);
  const float fill = gauge->m_image->Parent()->fill_amount;
  EXPECT_GT(fill, 0.4f);
  EXPECT_LT(fill, 0.6f);
  EXPECT_EQ(calls, 0);
  RunSeconds(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(gauge->m_image->object().active_self());
  gauge->Init(0.5f, [&] { ++calls; });
  // Hiding cancels the press as well as the picture: the wait of 0.6 s goes past the 0.5 s, and
  // the count stays at the one call from the first press.
  gauge->Hide();
  RunSeconds(0.6);
  EXPECT_EQ(calls, 1);
}

}  // namespace
