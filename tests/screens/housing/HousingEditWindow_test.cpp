// The housing edit window in a logged-in lobby against the loopback game server: a pinch zooms
// the view within its bounds and keeps the zoom in the settings, a drag after a pinch waits for a
// frame without touches, a drag pans; the tabs add and remove the layer-hiding and effect-icon
// states; holding a second piece swaps the selection; cancelling returns a piece by the kind of
// its selection; a shop pick previews at the view's centre, a storage pick takes the piece from
// storage and a stored pattern is placed at once in place of the floor's own; the state shows the
// main, edit or view controls; the screenshot zooms out, captures the screen and shows it in the
// share popup; a waste pile or a levelling piece opens its popup with the piece.

#include "screens/housing/HousingEditWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/housing/HousingManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/housing/HousingField.h"
#include "screens/housing/HousingObjectBase.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingTile.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/housing/HousingWastePopup.h"
#include "screens/housing/SharePopup.h"
#include "support/TableGroups.h"
#include "tables/rows/FurnitureTables.h"
#include "ui/widgets/DragPressEvent.h"
#include "ui/widgets/SingleTab.h"

namespace housing_edit_window_test {

namespace drv = engine::ui::driver;
using DH = DefineHousing;
using L = DH::LAYER;
using S = DH::HOUSING_STATE;
using Select = DH::SELECT_TYPE;
using engine::ui::InputSim;
using gametest::Action;
using gametest::Area;

// Floor 1: two stools (13 at (4, 10), 14 at (-2, 10)), a stool levelling until 13:00 (21), the
// floor tile 41 (600) and the untouched waste pile 5; stored: a stool (18), a floor tile (40, 603)
// and a wallpaper (42, 602). The login is at 12:00.
constexpr const char* kEditPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":13,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":14,"tableid":1002,"loc":{"floor":1,"layer":1,"x":-2,"y":10,"rot":0}},)"
    R"({"housingobjid":41,"tableid":600,"loc":{"floor":1,"layer":5,"x":0,"y":0,"rot":0}},)"
    R"({"housingobjid":21,"tableid":1002,"loc":{"floor":1,"layer":1,"x":6,"y":16,"rot":0},)"
    R"("state":{"state":1,"arg":"1","time":"2024-03-01T13:00:00"}},)"
    R"({"housingobjid":18,"tableid":1002},{"housingobjid":40,"tableid":603},)"
    R"({"housingobjid":42,"tableid":602}],"housingwastes":[{"wasteid":5,"floor":1}])";

class HousingEditWindowTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kEditPieces; }
  void AddRows(TableData::TableGroup& g) const override {
    // Shop offers 7 (a stool) and 8 (the floor tile 603).
    for (auto [index, furniture] : {std::pair{7, 1002}, std::pair{8, 603}}) {
      auto row = registrytest::AddRow(g.FurnitureShopListTable);
      row->index = index;
      row->FurnitureID = furniture;
    }
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    window = popup->m_editWindow.get();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    InputSim::touches({});
    HousingViewTest::TearDown();
  }
  HousingObjectBase* HoldPiece(int32_t id) {
    HousingObjectBase* piece = PieceOf(id);
    if (!piece || !drv::hold(piece->GetImageObject(), 0.55)) return nullptr;
    return piece;
  }
  engine::Vec3 CameraScale() const { return window->m_camera->transform().local_scale(); }
  engine::Vec3 CameraAt() const { return window->m_camera->transform().local_position(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) RunSeconds(1.0 / 60.0);
  }

  HousingEditWindow* window = nullptr;
};

TEST_F(HousingEditWindowTest, APinchZoomsByTheChangeOfDistanceWithinItsBoundsAndStoresIt) {
  // The formula: zoom + (previous - current) x -0.05 x frame time.
  const struct {
    float zoom, previous, current, dt, expected;
  } formula[] = {{1.0f, 100, 300, 0.1f, 2.0f},   // spread: in
                 {1.0f, 300, 100, 0.1f, 0.0f},   // pinch: out
                 {0.5f, 200, 200, 0.5f, 0.5f}};  // still
  for (const auto& c : formula)
    EXPECT_FLOAT_EQ(HousingEditWindow::PinchZoom(c.zoom, c.previous, c.current, c.dt), c.expected);

  // Applied with exactly two touches, clamped and stored on every update.
  const struct {
    float start;
    std::vector<engine::ui::Vec2> at, delta;
    float expected;
  } cases[] = {
      {0.8f, {{340, 900}, {560, 900}}, {{-10, 0}, {10, 0}}, 0.85f},  // 200 to 220 apart
      {1.0f, {{300, 900}, {600, 900}}, {{-100, 0}, {100, 0}}, DH::ZOOM_MAX},
      {0.5f, {{400, 900}, {500, 900}}, {{100, 0}, {-100, 0}}, DH::ZOOM_MIN},
      {0.8f, {{300, 900}, {600, 900}, {700, 900}}, {{-100, 0}, {100, 0}, {0, 0}}, 0.8f},
      {0.8f, {{300, 900}}, {{-100, 0}}, 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.size());
    window->m_zoomValue = c.start;
    window->m_isZoomUpdate = false;
    DataStorage::DATA_HOUSING::SetZoomValue(c.start);
    window->Pinch(c.at, c.delta, 0.05f);
    EXPECT_FLOAT_EQ(window->m_zoomValue, c.expected);
    EXPECT_FLOAT_EQ(DataStorage::DATA_HOUSING::GetZoomValue(), c.expected);
    if (c.at.size() == 2) EXPECT_FLOAT_EQ(CameraScale().x, c.expected);
  }
  // No pinch while the saved layouts are listed.
  window->SetSaveViewMode(true);
  window->m_zoomValue = 0.8f;
  window->Pinch({{300, 900}, {600, 900}}, {{-100, 0}, {100, 0}}, 0.05f);
  EXPECT_FLOAT_EQ(window->m_zoomValue, 0.8f);
  EXPECT_FLOAT_EQ(CameraScale().x, HousingEditWindow::kSaveViewZoom);
  window->SetSaveViewMode(false);
  EXPECT_FLOAT_EQ(CameraScale().x, 0.8f);
}

TEST_F(HousingEditWindowTest, AfterAPinchTheViewPansOnlyOnceAFrameWentByWithoutTouches) {
  // Two real fingers spread: the zoom grows and the flag holds drags.
  const float before = window->m_zoomValue;
  InputSim::touches({{400, 900}, {500, 900}});
  Frames(2);
  InputSim::touches({{380, 900}, {520, 900}});
  Frames(1);
  EXPECT_GT(window->m_zoomValue, before);
  EXPECT_TRUE(window->m_isZoomUpdate);
  const engine::Vec3 at = CameraAt();
  window->HandleDragEvent({100, 50});
  EXPECT_EQ(CameraAt(), at);
  InputSim::touches({});
  Frames(2);
  EXPECT_FALSE(window->m_isZoomUpdate);
  window->HandleDragEvent({100, 50});
  EXPECT_FLOAT_EQ(CameraAt().x, at.x + 100 * HousingEditWindow::kPanSpeed);
  EXPECT_FLOAT_EQ(CameraAt().y, at.y + 50 * HousingEditWindow::kPanSpeed);
}

TEST_F(HousingEditWindowTest, TheTabsAddAndRemoveTheLayerAndIconStatesAndEditModesEndResetsThem) {
  Housing().AddState(true, {S::EDIT_WINDOW});
  const struct {
    int32_t index;
    bool ground, wall, furniture;
  } views[] = {{1, true, false, false}, {2, false, true, true}, {0, false, false, false}};
  SingleTab& viewTab = *window->m_viewModeTab.get();
  for (const auto& c : views) {
    SCOPED_TRACE(c.index);
    viewTab.OnClick();
    EXPECT_EQ(viewTab.m_currentIndex, c.index);
    EXPECT_EQ(Housing().IsState(S::HIDE_LAYER_GROUND), c.ground);
    EXPECT_EQ(Housing().IsState(S::HIDE_LAYER_WALL), c.wall);
    EXPECT_EQ(Housing().IsState(S::HIDE_LAYER_FURNITURE), c.furniture);
  }
  SingleTab& effectTab = *window->m_effectViewModeTab.get();
  effectTab.OnClick();
  EXPECT_TRUE(Housing().IsState(S::EFFECT_ICON_VIEW_MODE));
  viewTab.OnClick();
  EXPECT_TRUE(window->m_editWindow->active_self());
  EXPECT_FALSE(window->m_mainWindow->active_self());
  // Leaving edit mode shows everything again, the main controls and no icons.
  window->OnClickEndEditMode();
  EXPECT_FALSE(Housing().IsState(S::HIDE_LAYER_GROUND));
  EXPECT_FALSE(Housing().IsState(S::EFFECT_ICON_VIEW_MODE));
  EXPECT_EQ(viewTab.m_currentIndex, 0);
  EXPECT_EQ(effectTab.m_currentIndex, 0);
  EXPECT_TRUE(window->m_mainWindow->active_self());
  EXPECT_FALSE(window->m_editWindow->active_self());
  // The view mode hides both and shows the share button in the own house.
  window->OnClickViewMode();
  EXPECT_TRUE(window->m_viewWindow->active_self());
  EXPECT_FALSE(window->m_mainWindow->active_self());
  EXPECT_TRUE(window->m_shareButton->active_self());
  window->OnClickViewMode();
  EXPECT_FALSE(window->m_viewWindow->active_self());
  EXPECT_TRUE(window->m_mainWindow->active_self());
}

TEST_F(HousingEditWindowTest, HoldingAnotherPieceSwapsTheSelectionAndTheFirstGoesBack) {
  HousingObjectBase* first = HoldPiece(13);
  ASSERT_NE(first, nullptr);
  // Moved away, not placed.
  engine::SceneObject* target = SpaceAt(L::HOUSING_OBJECT, {2, 12});
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(drv::drag(first->GetImageObject(), {40, -40}, 6));
  HousingObjectBase* second = PieceOf(14);
  ASSERT_NE(second, nullptr);
  // A short press swaps nothing.
  ASSERT_TRUE(drv::hold(second->GetImageObject(), 0.2));
  EXPECT_EQ(Housing().GetEditSelectObject(), first);
  ASSERT_TRUE(drv::hold(second->GetImageObject(), 0.55));
  EXPECT_EQ(Housing().GetEditSelectObject(), second);
  EXPECT_EQ(Housing().GetSelectType(), Select::MOVE);
  EXPECT_EQ(window->m_selectObject.get(), second);
  // The first stands on its own cell again; the second is lifted.
  EXPECT_TRUE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {4, 10}));
  EXPECT_FALSE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {-2, 10}));
  EXPECT_EQ(first->GetCenterPoint(), (DH::Point{4, 10}));
}

// While a piece is selected to move, holding a levelling piece or a waste pile swaps nothing: the
// first stays selected as a move.
TEST_F(HousingEditWindowTest, HoldingALevellingPieceOrAWastePileKeepsTheMovedPieceSelected) {
  HousingObjectBase* first = HoldPiece(13);
  ASSERT_NE(first, nullptr);
  for (const int32_t held : {21, -5}) {
    SCOPED_TRACE(held);
    HousingObjectBase* other = PieceOf(held);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(drv::hold(other->GetImageObject(), 0.6));
    EXPECT_EQ(Housing().GetEditSelectObject(), first);
    EXPECT_EQ(Housing().GetSelectType(), Select::MOVE);
  }
}

TEST_F(HousingEditWindowTest, CancellingReturnsAPieceByTheKindOfItsSelection) {
  // A move goes back to its stored point; a shop or storage piece goes back to the pool.
  HousingObjectBase* moved = HoldPiece(13);
  ASSERT_NE(moved, nullptr);
  moved->Cancel();
  EXPECT_TRUE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {4, 10}));
  EXPECT_TRUE(moved->object().active_self());
  window->SetSelectObject(nullptr, false, Select::NULL_, false);

  const struct {
    Select kind;
    int32_t id;
  } fromLists[] = {{Select::BUY, 7}, {Select::COLLOCATE, 18}};
  for (const auto& c : fromLists) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    HousingManager::OnClickFurniture.raise(c.kind, c.id);
    auto* piece = dynamic_cast<HousingObjectBase*>(Housing().GetEditSelectObject());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(Housing().GetSelectType(), c.kind);
    EXPECT_EQ(piece->GetTableId(), 1002);
    EXPECT_TRUE(Housing().IsState(S::OBJECT_SELECT));
    EXPECT_EQ(window->m_dragPressEvent->m_longpressEventTime, 0.0f);
    engine::SceneObject* shownUnder = piece->object().parent();
    piece->Cancel();
    EXPECT_NE(piece->object().parent(), shownUnder);  // back in the pool
    window->SetSelectObject(nullptr, false, Select::NULL_, false);
    EXPECT_EQ(window->m_dragPressEvent->m_longpressEventTime, DH::PRESS_TIME);
  }
  // Nothing selected: nothing happens.
  moved->Cancel();
  EXPECT_TRUE(moved->object().active_self());
}

TEST_F(HousingEditWindowTest, AShopPieceStandsAtTheViewsCentreAndAShopPatternPreviewsOnTheFloor) {
  window->m_camera->transform().set_local_position({30, -20, 0});
  HousingManager::OnClickFurniture.raise(Select::BUY, 7);
  auto* stool = dynamic_cast<HousingObjectBase*>(Housing().GetEditSelectObject());
  ASSERT_NE(stool, nullptr);
  EXPECT_TRUE(stool->object().active_in_hierarchy());
  EXPECT_NE(stool->GetSnapSpace(), nullptr);  // snapped
  stool->Cancel();
  // The tile previews its pattern and is not snapped; cancelling lays the floor again.
  HousingManager::OnClickFurniture.raise(Select::BUY, 8);
  auto* tile = dynamic_cast<HousingObjectBase*>(Housing().GetEditSelectObject());
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->GetSnapSpace(), nullptr);
  EXPECT_EQ(popup->m_mainField->m_tiles[1]->m_tileImage->GetImageName(), "TileC");
  int floorChanges = 0;
  auto floors = HousingManager::OnFloorChange.add_scoped([&] { ++floorChanges; });
  tile->Cancel();
  EXPECT_EQ(floorChanges, 1);
  // Missing rows do nothing.
  HousingManager::OnClickFurniture.raise(Select::BUY, 99);
  HousingManager::OnClickFurniture.raise(Select::COLLOCATE, 99);
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
}

TEST_F(HousingEditWindowTest, AStoredPatternIsPlacedAtOnceInPlaceOfTheFloorsOwn) {
  const struct {
    int32_t id;
    const char* removed;
  } cases[] = {{40, "41"}, {42, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const size_t before = SentValues("/Housing/Update", "setobjs").size();
    Answer(Area::Housing, Action::Update, R"("housingobjs":[])");
    HousingManager::OnClickFurniture.raise(Select::COLLOCATE, c.id);
    Done();
    const auto sets = SentValues("/Housing/Update", "setobjs");
    ASSERT_EQ(sets.size(), before + 1);
    EXPECT_EQ(sets.back(), std::to_string(c.id) + ",5,0,0,0");
    // An empty removal may be left out of the request.
    std::string unset;
    for (const auto& r : game_.requests()) {
      if (r.path != "/Housing/Update") continue;
      unset.clear();
      for (const auto& [k, v] : r.fields) {
        if (k == "unsetobjids") unset = v;
      }
    }
    EXPECT_EQ(unset, c.removed);
    EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  }
}

TEST_F(HousingEditWindowTest, TheScreenshotZoomsOutCapturesTheScreenAndKeepsTheShareRectangle) {
  window->m_camera->transform().set_local_position({40, 40, 0});
  window->OnClickCam();
  EXPECT_TRUE(window->IsCapturing());
  RunSeconds(1.0);
  EXPECT_FALSE(window->IsCapturing());
  ASSERT_NE(window->m_shareTexture, nullptr);
  EXPECT_EQ(window->m_shareTexture->width(), engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  EXPECT_FLOAT_EQ(window->m_shareRect.y, 0.1f * h);
  EXPECT_FLOAT_EQ(window->m_shareRect.height, 0.8f * h);
  EXPECT_FLOAT_EQ(window->m_shareRect.width, static_cast<float>(engine::Screen::width()));
  // The zoom is back, the view stays centred, the controls are opaque again.
  EXPECT_FLOAT_EQ(CameraScale().x, window->m_zoomValue);
  EXPECT_EQ(CameraAt(), (engine::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(window->m_mainCanvasGroup->alpha, 1.0f);
  EXPECT_FLOAT_EQ(window->m_flashImage->color.a, 0.0f);
  // The share popup shows the capture.
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<SharePopup>());
  EXPECT_EQ(GuiManager::Instance()->Find<SharePopup>()->m_shareTexture, window->m_shareTexture);
}

TEST_F(HousingEditWindowTest, AWastePileOrALevellingPieceOpensItsPopupAndSelectsNothing) {
  auto* gui = GuiManager::Instance();
  // The waste pile 5 on floor 1: the waste popup with the pile.
  HousingObjectBase* pile = PieceOf(-5);
  ASSERT_NE(pile, nullptr);
  ASSERT_TRUE(drv::hold(pile->GetImageObject(), 0.6));
  ASSERT_TRUE(gui->IsShowExistGUI<HousingWastePopup>());
  auto* waste = gui->Find<HousingWastePopup>();
  ASSERT_NE(waste->m_waste, nullptr);
  EXPECT_EQ(waste->m_waste->wasteid, 5);
  EXPECT_EQ(waste->m_housingObject.get(), pile);
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_EQ(window->m_selectObject.get(), nullptr);
  gui->Hide<HousingWastePopup>();
  // The levelling stool 21: the upgrade popup with its record and the piece.
  HousingObjectBase* levelling = PieceOf(21);
  ASSERT_NE(levelling, nullptr);
  ASSERT_TRUE(drv::hold(levelling->GetImageObject(), 0.6));
  ASSERT_TRUE(gui->IsShowExistGUI<HousingUpgradePopup>());
  auto* upgrade = gui->Find<HousingUpgradePopup>();
  EXPECT_EQ(upgrade->m_target, levelling->GetData());
  EXPECT_EQ(upgrade->m_upgradeTargetObj.get(), levelling);
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_EQ(window->m_selectObject.get(), nullptr);
}

TEST_F(HousingEditWindowTest, ARandomVisitShowsTheVisitMenusAndALikeIsSentToTheVisitedPlayer) {
  // The own house: the edit and random buttons, no visit menu, the effect counter.
  for (const auto& ref : window->m_visitModeDisables) EXPECT_TRUE(ref->active_self());
  for (const auto& ref : window->m_visitModeEnables) EXPECT_FALSE(ref->active_self());
  EXPECT_EQ(window->m_limitEffectFurnitureTexts[0]->GetText(), "0/10");
  // A like outside a visit asks nothing.
  window->OnClickLike();
  Done();
  EXPECT_TRUE(SentValues("/Housing/SendPoint", "toplayerid").empty());

  Answer(
      Area::Housing, Action::Visit,
      R"("toplayer":{"playerid":55,"nickname":"<size=400>Neighbour"},"curfloor":1,"openfloor":2,)"
      R"("housingobjs":[],"acclikerecv":31)");
  window->OnClickRandom();
  Done();
  EXPECT_EQ(SentValues("/Housing/Visit", "toplayerid"), std::vector<std::string>{"-1"});
  EXPECT_EQ(SentValues("/Housing/Visit", "floor"), std::vector<std::string>{"1"});
  Wipe();
  ASSERT_TRUE(Housing().IsVisit());
  EXPECT_EQ(Housing().GetFloor(), 1);
  for (const auto& ref : window->m_visitModeDisables) EXPECT_FALSE(ref->active_self());
  for (const auto& ref : window->m_visitModeEnables) EXPECT_TRUE(ref->active_self());
  EXPECT_EQ(window->m_totalLikeText->GetText(), "31");
  EXPECT_EQ(window->m_likeText->GetText(), "(0/10)");
  EXPECT_EQ(window->m_visitNameText->key, "ui_housing_random_visit_user_name");
  EXPECT_EQ(window->m_visitNameText->paramList,
            (std::vector<std::string>{"<\u200Bsize=400>Neighbour"}))
      << "the owner's name shows as typed, never as markup";

  Answer(Area::Housing, Action::SendPoint, R"("toplayerid":55,"todaylikesend":1)");
  window->OnClickLike();
  Done();
  EXPECT_EQ(SentValues("/Housing/SendPoint", "toplayerid"), std::vector<std::string>{"55"});
  EXPECT_EQ(window->m_totalLikeText->GetText(), "32");
  EXPECT_EQ(window->m_likeText->GetText(), "(1/10)");
  // In a visit the view mode has no share button.
  window->OnClickViewMode();
  EXPECT_TRUE(window->m_viewWindow->active_self());
  EXPECT_FALSE(window->m_shareButton->active_self());
}

TEST_F(HousingEditWindowTest, TheObjectSwapDropsTheSelectionAndHidesThePiecesAndALayoutPreviews) {
  HousingObjectBase* stool = HoldPiece(13);
  ASSERT_NE(stool, nullptr);
  window->OnClickShowModeSwap();
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_FALSE(Housing().IsState(S::OBJECT_SELECT));
  EXPECT_TRUE(Housing().IsState(S::HIDE_OBJECT));
  EXPECT_TRUE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {4, 10}));
  window->OnClickShowModeSwap();
  EXPECT_FALSE(Housing().IsState(S::HIDE_OBJECT));
  // The saved layouts' list: the heroes hidden, the view small and centred; closing it restores.
  window->m_camera->transform().set_local_position({50, 50, 0});
  window->SetSaveViewMode(true);
  EXPECT_TRUE(Housing().IsState(S::HIDE_CHARACTER));
  EXPECT_FALSE(window->m_mainWindow->active_self());
  EXPECT_EQ(CameraAt(), (engine::Vec3{0, 0, 0}));
  window->SetSaveViewMode(false);
  EXPECT_FALSE(Housing().IsState(S::HIDE_CHARACTER));
  EXPECT_TRUE(window->m_mainWindow->active_self());
  EXPECT_FALSE(window->m_isSaveMode);
}

}  // namespace housing_edit_window_test
