// The house popup in a logged-in lobby against the loopback game server: the lobby's house button
// opens it on the own first floor with the first data's pieces standing on their cells (those
// that no longer fit sent back to storage), the staircase and the floor pattern laid, the upper
// floors' walls and the currencies shown; holding a piece for the press time selects it, a drag
// snaps it from space to space with its tint, a finished waste pile tapped sends its cleaning's end
// and leaves the grid, a finished upgrade its completion; the edit state hides, fades and marks
// the pieces; the back key leaves a visit, then edit mode, then closes the house behind the wipe;
// opening again builds the house anew, subscribed once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/housing/HousingPlacement.h"
#include "content/items/ItemManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/media/audio.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingEffectNotify.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingIconNotify.h"
#include "screens/housing/HousingObjectSpace.h"
#include "screens/housing/HousingPressImage.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingTimeNotify.h"
#include "screens/housing/HousingViewPoints.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/lobby/LobbySources.h"
#include "support/AudioClips.h"
#include "ui/widgets/DragPressEvent.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
namespace View = HousingViewPoints;
using DH = DefineHousing;
using L = DH::LAYER;
using S = DH::HOUSING_STATE;
using Point = DH::Point;
using gametest::Action;
using gametest::Area;

// Floor 1: a chair (11) with a carpet under it (12), a stool (13), a frame on each wall (14 on the
// right, 15 mirrored on the left), a second chair overlapping the first (16), a piece without a
// furniture row (17), a stored stool (18), a stool on floor 2 (19), an effect piece (20) and a
// stool whose upgrade ends two seconds after the login (21); waste 3 cleaned by 11:00, waste 4
// cleaning until 12:30 and waste 5 untouched. The login is at 12:00.
constexpr const char* kFloorPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":11,"tableid":1001,"loc":{"floor":1,"layer":1,"x":0,"y":6,"rot":0}},)"
    R"({"housingobjid":12,"tableid":1003,"loc":{"floor":1,"layer":4,"x":0,"y":6,"rot":0}},)"
    R"({"housingobjid":13,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":14,"tableid":1005,"loc":{"floor":1,"layer":3,"x":3,"y":9,"rot":0}},)"
    R"({"housingobjid":15,"tableid":1005,"loc":{"floor":1,"layer":2,"x":-3,"y":9,"rot":1}},)"
    R"({"housingobjid":16,"tableid":1001,"loc":{"floor":1,"layer":1,"x":1,"y":7,"rot":0}},)"
    R"({"housingobjid":17,"tableid":9999,"loc":{"floor":1,"layer":1,"x":6,"y":12,"rot":0}},)"
    R"({"housingobjid":18,"tableid":1002},)"
    R"({"housingobjid":19,"tableid":1002,"loc":{"floor":2,"layer":1,"x":2,"y":6,"rot":0}},)"
    R"({"housingobjid":20,"tableid":100,"loc":{"floor":1,"layer":1,"x":-4,"y":8,"rot":0}},)"
    R"({"housingobjid":21,"tableid":1002,"loc":{"floor":1,"layer":1,"x":6,"y":16,"rot":0},)"
    R"("state":{"state":1,"arg":"1","time":"2024-03-01T11:00:02"}}],)"
    R"("housingwastes":[{"wasteid":3,"floor":1,"time":"2024-03-01T10:00:00"},)"
    R"({"wasteid":4,"floor":1,"time":"2024-03-01T11:30:00"},{"wasteid":5,"floor":1}])";

class HousingPopupTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kFloorPieces; }
  void SetUp() override {
    HousingViewTest::SetUp();
    ASSERT_NE(Open(), nullptr);
    field = popup->m_mainField.get();
    ASSERT_NE(field, nullptr);
  }
  std::vector<int32_t> Ids(engine::SceneObject* layer) const {
    std::vector<int32_t> ids;
    for (HousingObjectBase* piece : PiecesUnder(layer)) ids.push_back(piece->GetObjectId());
    std::ranges::sort(ids);
    return ids;
  }
  static bool Blocked(L layer, Point p) {
    return Housing().IsBlock(static_cast<int32_t>(layer), p);
  }
  static engine::Vec3 OverlayWorld(HousingObjectBase& piece) {
    return View::WorldPosition(*piece.m_spaceParent.get());
  }
  static engine::Color PictureColor(HousingObjectBase& piece) {
    return piece.GetAtlasImage()->Parent()->color;
  }
  size_t SentTo(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == path;
    return n;
  }
  gametest::Fields LastFields(const std::string& path) const {
    gametest::Fields fields;
    for (const auto& r : game_.requests()) {
      if (r.path == path) fields = r.fields;
    }
    return fields;
  }
  // Holds the stool (13) for the press time: it is selected for moving.
  HousingObjectBase* SelectStool() {
    HousingObjectBase* stool = PieceOf(13);
    if (!stool || !drv::hold(stool->GetImageObject(), 0.55)) return nullptr;
    return stool;
  }

  HousingField* field = nullptr;
};

TEST_F(HousingPopupTest, TheFirstDataPiecesStandOnTheirCellsAndWhatNoLongerFitsGoesToStorage) {
  // Ground furniture, carpets and wall pieces under their layers; the waste piles on the ground.
  EXPECT_EQ(Ids(field->m_sortLayer.get()), (std::vector<int32_t>{-5, -4, -3, 11, 13, 20, 21}));
  EXPECT_EQ(Ids(field->m_backLayer.get()), std::vector<int32_t>{12});
  EXPECT_EQ(Ids(field->m_wallParent.get()), (std::vector<int32_t>{14, 15}));
  const struct {
    int32_t id;
    Point centre;
    L stored, standing;
    std::vector<Point> cells;
  } placed[] = {
      {11, {0, 6}, L::HOUSING_OBJECT, L::HOUSING_OBJECT, {{0, 6}, {1, 7}, {-1, 7}, {0, 8}}},
      {12, {0, 6}, L::CARPET, L::CARPET, {{0, 6}, {1, 7}, {-1, 7}, {0, 8}}},
      {13, {4, 10}, L::HOUSING_OBJECT, L::HOUSING_OBJECT, {{4, 10}}},
      {14, {3, 9}, L::WALL_RIGHT, L::WALL_RIGHT, {{3, 9}}},
      {15, {-3, 9}, L::WALL_LEFT, L::WALL_LEFT, {{-3, 9}}},
      {-3, DH::WASTE_POINT[3], L::HOUSING_OBJECT, L::HOUSING_OBJECT, {DH::WASTE_POINT[3]}},
  };
  for (const auto& c : placed) {
    SCOPED_TRACE(c.id);
    HousingObjectBase* piece = PieceOf(c.id);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetCenterPoint(), c.centre);
    EXPECT_EQ(piece->m_layer, c.stored);
    EXPECT_EQ(piece->GetLayer(), c.standing);
    EXPECT_TRUE(Housing().BePlaceObject(static_cast<int32_t>(c.stored), c.centre));
    for (const Point& cell : c.cells)
      EXPECT_TRUE(Blocked(c.stored, cell)) << cell.x << "," << cell.y;
    // The footprint's origin stands on the centre's space; the overlay is hidden.
    engine::SceneObject* space = SpaceAt(c.stored, c.centre);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(OverlayWorld(*piece), View::WorldPosition(*space));
    EXPECT_FALSE(piece->m_spaceParent->active_self());
    EXPECT_EQ(PictureColor(*piece), (engine::Color{}));
  }
  // The mirrored frame hangs on the left wall; only rotation 1 mirrors.
  EXPECT_TRUE(PieceOf(15)->IsReverse());
  EXPECT_EQ(PieceOf(15)->transform().local_scale().x, -1.0f);
  EXPECT_FALSE(PieceOf(14)->IsReverse());
  // The chair overlapping the first went back to the pool and to storage, once; the piece without
  // a row, the stored piece and the second floor's piece were not laid.
  EXPECT_EQ(PieceOf(16), nullptr);
  EXPECT_EQ(PieceOf(17), nullptr);
  EXPECT_EQ(PieceOf(18), nullptr);
  EXPECT_EQ(PieceOf(19), nullptr);
  EXPECT_EQ(SentTo("/Housing/Update"), 1u);
  const gametest::Fields update = LastFields("/Housing/Update");
  EXPECT_NE(std::ranges::find(update, std::pair<std::string, std::string>{"unsetobjids", "16;"}),
            update.end());
  EXPECT_NE(std::ranges::find(update, std::pair<std::string, std::string>{"floor", "1"}),
            update.end());
  // The pieces at work carry their countdowns: the levelling stool and the piles being cleaned.
  ASSERT_EQ(CountNotify<HousingTimeNotify>(), 3);
  EXPECT_NE(Housing().FindFollowNotify<HousingTimeNotify>(PieceOf(-3)), nullptr);
  EXPECT_NE(Housing().FindFollowNotify<HousingTimeNotify>(PieceOf(-4)), nullptr);
  EXPECT_EQ(Housing().FindFollowNotify<HousingTimeNotify>(PieceOf(-5)), nullptr);
  auto* countdown = Housing().FindFollowNotify<HousingTimeNotify>(PieceOf(21));
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown, Housing().FindFollowNotify<HousingTimeNotify>(&PieceOf(21)->object()));
}

TEST_F(HousingPopupTest, TheFirstFloorsStaircaseBlocksItsSpacesAndTheFloorIsLaidAsACheckerboard) {
  const std::vector<Point> stair{{0, 0}, {1, 1}, {-1, 1}, {0, 2}};
  ASSERT_GE(field->m_tiles.size(), 10u);
  HousingTile* stairTile = field->m_tiles[0].get();
  EXPECT_TRUE(stairTile->m_isStair);
  EXPECT_EQ(stairTile->m_tileImage->GetImageName(), "Stair1");
  EXPECT_EQ(stairTile->transform().local_scale().x, -1.0f);
  // Tile (0, 1) stands at (1, 1), tile (1, 1) at (0, 2).
  EXPECT_EQ(field->m_tiles[1]->m_tileImage->GetImageName(), "TileB");
  EXPECT_EQ(field->m_tiles[10]->m_tileImage->GetImageName(), "TileA");
  for (const Point& p : stair) {
    EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, p));
    EXPECT_TRUE(Blocked(L::CARPET, p));
  }
  // On the second floor the same tile shows the pattern and blocks nothing.
  Housing().ChangeFloorNotChecked(2);
  EXPECT_EQ(stairTile->m_tileImage->GetImageName(), "TileA");
  EXPECT_EQ(stairTile->transform().local_scale().x, 1.0f);
  for (const Point& p : stair) EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, p));
  EXPECT_EQ(Ids(field->m_sortLayer.get()), std::vector<int32_t>{19});
}

TEST_F(HousingPopupTest, UpperFloorsShowUpToTwoWallPiecesAndMoveTheBackgroundDown) {
  const struct {
    int32_t floor;
    int shown;
    float y;
  } cases[] = {{1, 0, 160.0f}, {2, 1, -397.0f}, {3, 2, -954.0f}, {5, 2, -954.0f}, {1, 0, 160.0f}};
  ASSERT_EQ(popup->m_walls.size(), 2u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.floor);
    Housing().ChangeFloorNotChecked(c.floor);
    int shown = 0;
    for (const auto& wall : popup->m_walls) shown += wall->active_self();
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(popup->m_walls[0]->active_self() || c.shown == 0);
    EXPECT_EQ(View::LocalPosition(*popup->m_bg.get()), (engine::Vec3{10.0f, c.y, 0.0f}));
  }
}

TEST_F(HousingPopupTest, TheAmountsShowTheCurrenciesAndFollowTheirChanges) {
  EXPECT_EQ(popup->m_goldAmount->m_amount->GetText(), "500");
  AccountManager::Instance()->GetCurrency()->gold = 25000;
  AccountManager::OnChangeUserInfo.raise();
  EXPECT_EQ(popup->m_goldAmount->m_amount->GetText(), "25K");
  AccountManager::Instance()->GetCurrency()->dismiss = 7;
  ItemManager::OnChangeItemValue.raise();
  EXPECT_EQ(popup->m_slimeAmount->m_amount->GetText(), "7");
}

TEST_F(HousingPopupTest, AHoldOfThePressTimeSelectsAPieceAndAShorterOneDoesNot) {
  HousingObjectBase* stool = PieceOf(13);
  ASSERT_NE(stool, nullptr);
  HousingPressImage* gauge = popup->m_editWindow->m_housingPressImage.get();
  ASSERT_TRUE(drv::press(stool->GetImageObject()));
  EXPECT_TRUE(gauge->IsFilling());
  EXPECT_TRUE(gauge->m_image->object().active_self());
  // The gauge stands above the pressed piece.
  EXPECT_EQ(View::WorldPosition(gauge->object()).y,
            View::WorldPosition(stool->object()).y + HousingEditWindow::kPressGaugeHeight);
  RunSeconds(0.3);
  ASSERT_TRUE(drv::release(stool->GetImageObject()));
  EXPECT_FALSE(gauge->IsFilling());
  EXPECT_FALSE(gauge->m_image->object().active_self());
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {4, 10}));

  engine::AudioLog::clear();
  ASSERT_EQ(SelectStool(), stool);
  EXPECT_EQ(Housing().GetEditSelectObject(), stool);
  EXPECT_EQ(Housing().GetSelectType(), DH::SELECT_TYPE::MOVE);
  EXPECT_TRUE(Housing().IsStates(
      {S::OBJECT_SELECT, S::SPACE_HOUSINGOBJECT, S::SPACE_GROUND, S::SPACE_WALL, S::EDIT_WINDOW}));
  EXPECT_EQ(popup->m_editWindow->m_dragPressEvent->m_longpressEventTime, 0.0f);
  // Lifted: off the grid, its overlay shown green over its old space.
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {4, 10}));
  EXPECT_FALSE(Housing().BePlaceObject(static_cast<int32_t>(L::HOUSING_OBJECT), {4, 10}));
  EXPECT_TRUE(stool->m_spaceParent->active_self());
  ASSERT_NE(stool->GetSnapSpace(), nullptr);
  EXPECT_EQ(stool->GetSnapSpace()->GetPoint(), (Point{4, 10}));
  EXPECT_EQ(PictureColor(*stool), (engine::Color{0.1f, 0.85f, 0.2f, 1.0f}));
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Btn_Main"});
  // Waste is never lifted.
  HousingObjectBase* pile = PieceOf(-5);
  ASSERT_TRUE(drv::hold(pile->GetImageObject(), 0.6));
  EXPECT_EQ(Housing().GetEditSelectObject(), stool);
}

TEST_F(HousingPopupTest, ADragSnapsTheSelectedPieceToTheNearestSpaceAndTintsIt) {
  HousingObjectBase* stool = SelectStool();
  ASSERT_NE(stool, nullptr);
  const struct {
    Point to;
    bool fits;
  } cases[] = {{{2, 12}, true}, {{1, 7}, false}, {{-2, 10}, true}, {{0, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.x << "," << c.to.y);
    engine::SceneObject* target = SpaceAt(L::HOUSING_OBJECT, c.to);
    ASSERT_NE(target, nullptr);
    const engine::Vec3 at = View::WorldPosition(*target);
    const engine::ui::Vec2 from = drv::world_rect(stool->GetImageObject()).center();
    ASSERT_TRUE(drv::drag(stool->GetImageObject(), {at.x - from.x, at.y - from.y}, 12));
    ASSERT_NE(stool->GetSnapSpace(), nullptr);
    EXPECT_EQ(stool->GetSnapSpace()->GetPoint(), c.to);
    EXPECT_EQ(popup->m_editWindow->m_selectSpace.get(), stool->GetSnapSpace());
    EXPECT_EQ(OverlayWorld(*stool), at);
    const engine::Color tint = c.fits ? DH::OBJECT_OK : DH::OBJECT_NO;
    EXPECT_EQ(PictureColor(*stool), (engine::Color{tint.r, tint.g, tint.b, 1.0f}));
    const HousingTileSpace* centre = stool->GetCenterSpcae();
    EXPECT_EQ(centre->m_notifyImage->Parent()->color, tint);
    EXPECT_EQ(stool->ConvertSaveString(true),
              "13,1," + std::to_string(c.to.x) + "," + std::to_string(c.to.y) + ",0");
  }
  // Snapping lifts nothing and places nothing.
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {-2, 10}));
  EXPECT_EQ(Housing().GetEditSelectObject(), stool);
}

TEST_F(HousingPopupTest, TheBackKeyLeavesEditModeFirstThenClosesTheHouseBehindTheWipe) {
  HousingObjectBase* stool = SelectStool();
  ASSERT_NE(stool, nullptr);
  // Moved away and then left: the stool goes back where it stood.
  engine::SceneObject* target = SpaceAt(L::HOUSING_OBJECT, {2, 12});
  const engine::Vec3 at = View::WorldPosition(*target);
  const engine::ui::Vec2 from = drv::world_rect(stool->GetImageObject()).center();
  ASSERT_TRUE(drv::drag(stool->GetImageObject(), {at.x - from.x, at.y - from.y}, 12));
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(Housing().IsState(S::EDIT_WINDOW));
  EXPECT_FALSE(Housing().IsState(S::OBJECT_SELECT));
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {4, 10}));
  EXPECT_EQ(stool->GetCenterPoint(), (Point{4, 10}));
  EXPECT_EQ(OverlayWorld(*stool), View::WorldPosition(*SpaceAt(L::HOUSING_OBJECT, {4, 10})));
  EXPECT_EQ(popup->m_editWindow->m_dragPressEvent->m_longpressEventTime, DH::PRESS_TIME);

  engine::AudioLog::clear();
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_TRUE(Shown()) << "behind the wipe";
  Wipe();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Back"});
  EXPECT_TRUE(Housing().GetSpaceList(static_cast<int32_t>(L::HOUSING_OBJECT)).empty());
  EXPECT_EQ(Housing().GetCamera(), nullptr);
  EXPECT_TRUE(Housing().GetNotifyList().empty());
  EXPECT_FALSE(stool->object().active_in_hierarchy()) << "back in the pool";
}

TEST_F(HousingPopupTest, TheBackKeyInAVisitLeavesTheVisitAndKeepsTheHouseOpen) {
  Answer(
      Area::Housing, Action::Visit,
      R"("toplayer":{"playerid":55},"curfloor":1,"openfloor":1,)"
      R"("housingobjs":[{"housingobjid":90,"tableid":1002,"loc":{"floor":1,"layer":1,"x":0,"y":10,"rot":0}}])");
  Housing().Send_Visit(55, 1, DH::VISIT_TYPE::IN_HOUSE, [] { LobbySources::OpenHousingPopup(); });
  Done();
  ASSERT_TRUE(Housing().IsVisit());
  EXPECT_EQ(Ids(field->m_sortLayer.get()), std::vector<int32_t>{90});
  // Touches change nothing in a visited house.
  ASSERT_TRUE(drv::hold(PieceOf(90)->GetImageObject(), 0.6));
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_FALSE(Housing().IsVisit());
  Wipe();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Housing().GetFloor(), 1);
  EXPECT_NE(PieceOf(13), nullptr) << "the own house again";
}

TEST_F(HousingPopupTest, OpeningAgainBuildsTheHouseAnewWithOneSubscriptionEach) {
  const int floors = HousingManager::OnFloorChange.count();
  const int info = AccountManager::OnChangeUserInfo.count();
  const int items = ItemManager::OnChangeItemValue.count();
  const int states = HousingManager::OnChangeState.count();
  const std::vector<int32_t> laid = Ids(field->m_sortLayer.get());
  engine::AudioLog::clear();
  LobbySources::OpenHousingPopup();
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Popup_Open"});
  EXPECT_EQ(HousingManager::OnFloorChange.count(), floors);
  EXPECT_EQ(AccountManager::OnChangeUserInfo.count(), info);
  EXPECT_EQ(ItemManager::OnChangeItemValue.count(), items);
  EXPECT_EQ(HousingManager::OnChangeState.count(), states);
  EXPECT_EQ(Ids(field->m_sortLayer.get()), laid);
  EXPECT_EQ(CountNotify<HousingTimeNotify>(), 3);
  EXPECT_EQ(GuiManager::Instance()->Find<HousingPopup>(), popup);
}

TEST_F(HousingPopupTest, AFinishedPileTappedCleansAfterItsBubbleAndLeavesTheGrid) {
  HousingObjectBase* pile = PieceOf(-3);
  ASSERT_NE(pile, nullptr);
  ASSERT_TRUE(pile->IsUpgradeComplete());
  const Point at = DH::WASTE_POINT[3];
  Answer(
      Area::Housing, Action::ClearEnd,
      R"("housingwastes":[{"wasteid":4,"floor":1,"time":"2024-03-01T11:30:00"},{"wasteid":5,"floor":1}])");
  ASSERT_TRUE(drv::click(pile->GetImageObject()));
  ASSERT_TRUE(drv::click(pile->GetImageObject()));  // tapped again: still one bubble
  EXPECT_EQ(CountNotify<HousingEffectNotify>(), 1);
  EXPECT_EQ(SentTo("/Housing/ClearEnd"), 0u);
  RunSeconds(10.1);
  Done();
  ASSERT_EQ(SentTo("/Housing/ClearEnd"), 1u);
  const gametest::Fields fields = LastFields("/Housing/ClearEnd");
  EXPECT_EQ(fields, (gametest::Fields{{"floor", "1"},
                                      {"wasteid", "3"},
                                      {"fast", "False"},
                                      {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(CountNotify<HousingEffectNotify>(), 0);
  EXPECT_EQ(PieceOf(-3), nullptr);
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, at));
  EXPECT_FALSE(Housing().BePlaceObject(static_cast<int32_t>(L::HOUSING_OBJECT), at));
  EXPECT_EQ(Housing().FindWaste(1, 3), nullptr);
  // A pile still being cleaned and an untouched one take no tap.
  for (int32_t id : {-4, -5}) {
    ASSERT_TRUE(drv::click(PieceOf(id)->GetImageObject()));
    EXPECT_EQ(CountNotify<HousingEffectNotify>(), 0);
  }
  RunSeconds(10.1);
  Done();
  EXPECT_EQ(SentTo("/Housing/ClearEnd"), 1u);
}

TEST_F(HousingPopupTest, ACleaningsReplyLeavesAFloorLaidMeanwhileAlone) {
  HousingObjectBase* pile = PieceOf(-3);
  ASSERT_NE(pile, nullptr);
  const Point at = DH::WASTE_POINT[3];
  Answer(Area::Housing, Action::ClearEnd, R"("housingwastes":[])");
  pile->Upgrade();
  // The floor is laid again before the reply: the old pile goes back to the pool, a new one stands
  // on the same cells.
  Housing().ChangeFloorNotChecked(1);
  HousingObjectBase* again = PieceOf(-3);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, pile);
  Done();
  EXPECT_EQ(SentTo("/Housing/ClearEnd"), 1u);
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, at)) << "the reply acts on the pile it was asked for";
  EXPECT_TRUE(again->object().active_in_hierarchy());
}

TEST_F(HousingPopupTest, AFinishedUpgradeTappedCompletesAfterItsBubbleAndTheFloorIsLaidAgain) {
  HousingObjectBase* stool = PieceOf(21);
  ASSERT_NE(stool, nullptr);
  EXPECT_FALSE(stool->IsUpgradeComplete());
  auto* countdown = Housing().FindFollowNotify<HousingTimeNotify>(stool);
  ASSERT_NE(countdown, nullptr);
  RunSeconds(2.5);
  // The countdown shows the completion and stays on its piece.
  EXPECT_TRUE(stool->IsUpgradeComplete());
  EXPECT_EQ(countdown->m_leftTime->key, HousingTimeNotify::kCompletion);
  EXPECT_TRUE(countdown->object().active_in_hierarchy());
  Answer(
      Area::HousingObj, Action::Complete,
      R"("housingobj":{"housingobjid":21,"tableid":1002,"lv":1,"loc":{"floor":1,"layer":1,"x":6,"y":16,"rot":0}})");
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(stool->GetImageObject()));
  RunSeconds(1.1);
  Done();
  ASSERT_EQ(SentTo("/HousingObj/Complete"), 1u);
  EXPECT_EQ(
      LastFields("/HousingObj/Complete"),
      (gametest::Fields{
          {"housingobjid", "21"}, {"fast", "False"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Levelup_Hero"});
  HousingObjectBase* again = PieceOf(21);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetLv(), 1);
  EXPECT_FALSE(again->IsUpgradeProgress());
  EXPECT_EQ(Housing().FindFollowNotify<HousingTimeNotify>(again), nullptr);
  EXPECT_EQ(CountNotify<HousingTimeNotify>(), 2) << "the piles' countdowns only";
}

TEST_F(HousingPopupTest, TheEditStateFadesHidesAndMarksThePiecesButNeverTheSelectedOne) {
  HousingObjectBase* stool = SelectStool();
  ASSERT_NE(stool, nullptr);
  HousingObjectBase* chair = PieceOf(11);
  HousingObjectBase* carpet = PieceOf(12);
  HousingObjectBase* frame = PieceOf(14);
  const auto opacity = [](HousingObjectBase* p) { return p->GetAtlasImage()->Parent()->color.a; };
  const auto shown = [](HousingObjectBase* p) { return p->GetImageObject()->active_self(); };
  Housing().AddState(true, {S::HIDE_OBJECT});
  EXPECT_EQ(opacity(chair), 0.0f);
  EXPECT_EQ(opacity(stool), 1.0f);
  Housing().RemoveState(true, {S::HIDE_OBJECT});
  EXPECT_EQ(opacity(chair), 1.0f);
  Housing().AddState(true, {S::HIDE_LAYER_FURNITURE, S::HIDE_LAYER_WALL});
  EXPECT_FALSE(shown(chair));
  EXPECT_FALSE(shown(frame));
  EXPECT_TRUE(shown(carpet));
  EXPECT_TRUE(shown(stool));
  Housing().RemoveState(true, {S::HIDE_LAYER_FURNITURE, S::HIDE_LAYER_WALL});
  EXPECT_TRUE(shown(chair));
  // The effect view puts one icon over each effect piece, however often it is added; the
  // selected piece gets none.
  stool->m_tableData = PieceOf(20)->m_tableData;
  Housing().AddState(true, {S::EFFECT_ICON_VIEW_MODE});
  Housing().AddState(true, {S::EFFECT_ICON_VIEW_MODE});
  EXPECT_EQ(CountNotify<HousingIconNotify>(), 1);
  auto* icon = Housing().FindFollowNotify<HousingIconNotify>(PieceOf(20));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(PieceOf(20)->m_tmp.get(), icon);
  Housing().RemoveState(true, {S::EFFECT_ICON_VIEW_MODE});
  EXPECT_EQ(CountNotify<HousingIconNotify>(), 0);
  EXPECT_EQ(PieceOf(20)->m_tmp.get(), nullptr);
}

}  // namespace
