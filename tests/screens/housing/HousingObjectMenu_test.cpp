// The menu beside the selected piece in the house popup against the loopback game server: its
// buttons by selection kind, the mirror locked for wall pieces and listed ids, the sell button by
// grade and price; placing a moved piece where it does not fit toasts and sends nothing, on a free
// space it sends the housing update and stays there; storing sends only the id to unset; a piece
// bought for stars asks first, one bought for gold does not; the place limits of pieces from the
// shop or storage; a wall piece's cancelled move back where it hung, the walls' shared corner, and
// a removed piece freeing only its own cells.

#include "screens/housing/HousingObjectMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingViewTest.h"
#include "tables/registry/Housing.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/HousingTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ToastMessagePopup.h"

namespace {

namespace drv = engine::ui::driver;
using DH = DefineHousing;
using L = DH::LAYER;
using Sel = DH::SELECT_TYPE;
using Point = DH::Point;
using gametest::Action;
using gametest::Area;

// Floor 1: a chair (11), a stool (13) and a wall frame (14); stored: a piece with a sell price
// (30), one of a dismantled grade (31) and one limited to a single placed piece (32), with a second
// of that id placed on floor 2 (33).
constexpr const char* kMenuPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":11,"tableid":1001,"loc":{"floor":1,"layer":1,"x":0,"y":6,"rot":0}},)"
    R"({"housingobjid":13,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":14,"tableid":1005,"loc":{"floor":1,"layer":3,"x":3,"y":9,"rot":0}},)"
    R"({"housingobjid":30,"tableid":1006},{"housingobjid":31,"tableid":1007},)"
    R"({"housingobjid":32,"tableid":1008},)"
    R"({"housingobjid":33,"tableid":1008,"loc":{"floor":2,"layer":1,"x":2,"y":6,"rot":0}}],)"
    R"("housingwastes":[])";

class HousingObjectMenuTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kMenuPieces; }
  void AddRows(TableData::TableGroup& g) const override {
    struct F {
      int32_t id;
      const char* grade;
      int32_t sellPrice, placeLimit;
    };
    for (const F& f : {F{1006, "B", 50, 0}, F{1007, "S", 50, 0}, F{1008, "B", 0, 1}}) {
      auto row = registrytest::AddRow(g.FurnitureTable);
      row->FurnitureID = f.id;
      row->FurniturePrefab = "Base1x1";
      row->FurnitureLayerType = "FURNITURE";
      row->FurnitureType = "Furniture";
      row->Furniture_Grade = f.grade;
      row->Furniture_SellPrice = f.sellPrice;
      row->Furniture_PlaceLimit = f.placeLimit;
    }
    auto dismiss = registrytest::AddRow(g.HousingDismissTable);
    dismiss->FurnitureGrade = "S";
    dismiss->DismissReward = "CURRENCY,GOLD,5";
    auto locked = registrytest::AddRow(g.HousingTable);
    locked->Name = "Nonrotating.Furniture";
    locked->Value = "1002,abc,205";
    struct S {
      int32_t index, furniture;
      const char* price;
    };
    for (const S& s : {S{70, 1001, "CURRENCY,STAR,10"}, S{71, 1001, "CURRENCY,GOLD,100"}}) {
      auto row = registrytest::AddRow(g.FurnitureShopListTable);
      row->index = s.index;
      row->FurnitureShopGroup = 1;
      row->FurnitureID = s.furniture;
      row->Furniture_SalePrice = s.price;
    }
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    AccountManager::Instance()->GetCurrency()->star = 100;
  }

  // What the edit window does when it makes a piece the selection.
  void Select(HousingObjectBase* piece, Sel type, int32_t shopIndex = -1) {
    ASSERT_NE(piece, nullptr);
    Housing().HandleOnClickFurniture(type, shopIndex);
    if (type == Sel::MOVE) piece->SelectObject();
    Housing().SetEditSelectObject(piece, type, true);
    Housing().AddState(true, {DH::HOUSING_STATE::OBJECT_SELECT, DH::HOUSING_STATE::EDIT_WINDOW});
    RunSeconds(0.05);
    menu = HousingObjectMenu::Find();
    ASSERT_NE(menu, nullptr);
  }
  // A new piece of a table id or record, as the shop and storage lists hand them over.
  HousingObjectBase* NewPiece(int32_t tableId, int32_t recordId = 0,
                              const char* prefab = "Base2x2") {
    auto* piece = Housing().GetPoolObjectBase<HousingObjectBase>(prefab);
    if (!piece) return nullptr;
    if (recordId != 0) {
      piece->InitObject(Housing().FindHousingObj(recordId));
    } else {
      piece->InitObject(tableId);
    }
    return piece;
  }
  static void SnapTo(HousingObjectBase& piece, Point p) {
    engine::SceneObject* space = SpaceAt(L::HOUSING_OBJECT, p);
    ASSERT_NE(space, nullptr);
    piece.m_snapSpace = space->get_component<HousingTileSpace>();
  }
  std::set<std::string> ShownButtons() const {
    std::set<std::string> out;
    for (const char* name : {"Collocate", "Info", "Reverse", "Keep", "Sell", "Cancel"}) {
      engine::SceneObject* b = menu->object().find_child(name);
      if (b && b->active_self()) out.insert(name);
    }
    return out;
  }
  bool Tap(const char* button) {
    const bool ok = drv::click(menu->object().find_child(button));
    RunSeconds(0.05);
    return ok;
  }
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
    return toast->m_ViewText->key;
  }
  size_t Sent() const { return game_.requests().size(); }

  HousingObjectMenu* menu = nullptr;
};

TEST_F(HousingObjectMenuTest, TheButtonsFollowTheSelectionKindTheMirrorLockAndTheSellGrade) {
  using Set = std::set<std::string>;
  struct Case {
    const char* name;
    Sel type;
    int32_t id, tableId, shop;
    Set shown;
    const char* placeLabel;
  };
  const Case cases[] = {
      // The stool's id is listed in "Nonrotating.Furniture"; no sell price hides the sell button.
      {"listed id", Sel::MOVE, 13, 0, -1, Set{"Collocate", "Info", "Keep", "Cancel"},
       "ui_housing_furniture_menu_fit"},
      {"wall piece", Sel::MOVE, 14, 0, -1, Set{"Collocate", "Info", "Keep", "Cancel"},
       "ui_housing_furniture_menu_fit"},
      {"placed chair", Sel::MOVE, 11, 0, -1, Set{"Collocate", "Info", "Reverse", "Keep", "Cancel"},
       "ui_housing_furniture_menu_fit"},
      {"stored, sold", Sel::COLLOCATE, 30, 0, -1,
       Set{"Collocate", "Info", "Reverse", "Sell", "Cancel"}, "ui_housing_furniture_menu_fit"},
      {"stored, dismantled", Sel::COLLOCATE, 31, 0, -1,
       Set{"Collocate", "Info", "Reverse", "Cancel"}, "ui_housing_furniture_menu_fit"},
      {"from the shop", Sel::BUY, 0, 1001, 71, Set{"Collocate", "Info", "Reverse", "Cancel"},
       "ui_localize_buy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HousingObjectBase* piece = c.type == Sel::MOVE ? PieceOf(c.id) : NewPiece(c.tableId, c.id);
    Select(piece, c.type, c.shop);
    EXPECT_TRUE(menu->object().active_self());
    EXPECT_EQ(menu->m_target.get(), piece);
    EXPECT_EQ(ShownButtons(), c.shown);
    EXPECT_EQ(menu->m_collocateText->key, c.placeLabel);
    if (c.id == 30) EXPECT_EQ(menu->m_sellText->key, "ui_housing_furniture_menu_sell");
    if (c.id == 31) EXPECT_EQ(menu->m_sellText->key, "ui_localize_decomposition");
    ASSERT_TRUE(Tap("Cancel"));
    EXPECT_FALSE(menu->object().active_self());
    EXPECT_EQ(menu->m_target.get(), nullptr);
  }
  EXPECT_TRUE(HousingObjectMenu::IsLockRotate(205));
  EXPECT_FALSE(HousingObjectMenu::IsLockRotate(1001));
}

TEST_F(HousingObjectMenuTest, AMovedPieceIsPlacedOnlyWhereItFitsThroughTheHousingUpdate) {
  HousingObjectBase* stool = PieceOf(13);
  Select(stool, Sel::MOVE);
  // Onto the chair's cell: refused, nothing sent, still selected.
  SnapTo(*stool, {0, 6});
  const size_t before = Sent();
  ASSERT_TRUE(Tap("Collocate"));
  EXPECT_EQ(ToastKey(), HousingObjectMenu::kNotFitToast);
  EXPECT_EQ(Sent(), before);
  EXPECT_EQ(Housing().GetEditSelectObject(), stool);
  // Onto a free space: the update carries the snap text and the stool stays there.
  SnapTo(*stool, {2, 12});
  Answer(Area::Housing, Action::Update, R"("housingobjs":[])");
  ASSERT_TRUE(Tap("Collocate"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/Update", "setobjs"), std::vector<std::string>{"13,1,2,12,0"});
  // An empty text is left out of the request.
  EXPECT_TRUE(SentValues("/Housing/Update", "unsetobjids").empty());
  EXPECT_EQ(stool->GetCenterPoint(), (Point{2, 12}));
  EXPECT_TRUE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {2, 12}));
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_FALSE(menu->object().active_self());
}

TEST_F(HousingObjectMenuTest, StoringSendsOnlyTheIdToUnsetAndTakesThePieceOffTheView) {
  Select(PieceOf(13), Sel::MOVE);
  Answer(Area::Housing, Action::Update, R"("housingobjs":[{"housingobjid":13,"tableid":1002}])");
  ASSERT_TRUE(Tap("Keep"));
  Done();
  RunSeconds(0.05);
  EXPECT_TRUE(SentValues("/Housing/Update", "setobjs").empty());
  EXPECT_EQ(SentValues("/Housing/Update", "unsetobjids"), std::vector<std::string>{"13"});
  EXPECT_EQ(PieceOf(13), nullptr);
  EXPECT_FALSE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {4, 10}));
  EXPECT_FALSE(Housing().IsState(DH::HOUSING_STATE::OBJECT_SELECT));
}

TEST_F(HousingObjectMenuTest, AStarPurchaseAsksFirstAndAGoldOneBuysAtOnce) {
  struct Case {
    int32_t shop;
    bool asks;
  };
  for (const Case& c : {Case{71, false}, Case{70, true}}) {
    SCOPED_TRACE(c.shop);
    HousingObjectBase* piece = NewPiece(1001);
    Select(piece, Sel::BUY, c.shop);
    SnapTo(*piece, {2, 12});
    Answer(Area::HousingObj, Action::Purchase,
           R"("housingobj":{"housingobjid":)" + std::to_string(c.shop + 100) +
               R"(,"tableid":1001,"loc":{"floor":1,"layer":1,"x":2,"y":12,"rot":0}})");
    const size_t before = Sent();
    ASSERT_TRUE(Tap("Collocate"));
    EXPECT_EQ(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>(), c.asks);
    if (c.asks) {
      EXPECT_EQ(Sent(), before);
      ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
    }
    Done();
    RunSeconds(0.05);
    ASSERT_EQ(Sent(), before + 1);
    const auto last = game_.requests().back();
    EXPECT_EQ(last.path, "/HousingObj/Purchase");
    gametest::Fields want{
        {"index", std::to_string(c.shop)}, {"loc", "1;1;2;12;0"}, {"unsetid", "0"}};
    for (const auto& field : want)
      EXPECT_NE(std::ranges::find(last.fields, field), last.fields.end()) << field.first;
    EXPECT_EQ(piece->GetObjectId(), c.shop + 100);
    EXPECT_EQ(piece->GetCenterPoint(), (Point{2, 12}));
    // The next case buys onto the same space.
    piece->RemovePlace(true);
  }
}

TEST_F(HousingObjectMenuTest, PiecesFromStorageObeyThePlaceLimitsAndAMoveNever) {
  // 1008 allows one placed piece and 33 stands on floor 2.
  HousingObjectBase* stored = NewPiece(0, 32);
  Select(stored, Sel::COLLOCATE);
  SnapTo(*stored, {2, 12});
  const size_t before = Sent();
  ASSERT_TRUE(Tap("Collocate"));
  EXPECT_EQ(ToastKey(), HousingObjectMenu::kSameLimitToast);
  EXPECT_EQ(Sent(), before);

  const auto* limited = TableManager::Housing::Furniture::Find(1008);
  const auto* chair = TableManager::Housing::Furniture::Find(1001);
  const auto* effect = TableManager::Housing::Furniture::Find(100);
  ASSERT_TRUE(limited && chair && effect);
  EXPECT_STREQ(HousingObjectMenu::CollocateLimitToast(*limited),
               HousingObjectMenu::kSameLimitToast);
  EXPECT_EQ(HousingObjectMenu::CollocateLimitToast(*chair), nullptr);  // no limit
  // Effect furniture against the open floors' allowance (1 + 2 + 3 + 4 for floors 0 to 3).
  EXPECT_EQ(Housing().GetLimitEffectFurnitureMaxCount(), 10);
  auto& owned = *Housing().m_housingObjs;
  const size_t kept = owned.size();
  for (int32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(HousingObjectMenu::CollocateLimitToast(*effect), nullptr) << i;
    auto piece = std::make_shared<ZKShare::Define::SHousingObj>();
    piece->housingobjid = 500 + i;
    piece->tableid = 100;
    piece->loc = std::make_shared<ZKShare::Define::SHousingObjLocation>();
    piece->loc->floor = 3;
    owned.push_back(piece);
  }
  EXPECT_STREQ(HousingObjectMenu::CollocateLimitToast(*effect), HousingObjectMenu::kEffectMaxToast);
  owned.resize(kept);
}

// Floor 1: a frame on the right wall (14) and one on the left wall's corner spot (15); floor 2: a
// stool in the back corner (16); stored: a frame (40) and the sellable piece (30).
constexpr const char* kWallPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":14,"tableid":1005,"loc":{"floor":1,"layer":3,"x":3,"y":9,"rot":0}},)"
    R"({"housingobjid":15,"tableid":1005,"loc":{"floor":1,"layer":2,"x":0,"y":8,"rot":1}},)"
    R"({"housingobjid":16,"tableid":1002,"loc":{"floor":2,"layer":1,"x":0,"y":0,"rot":0}},)"
    R"({"housingobjid":40,"tableid":1005},{"housingobjid":30,"tableid":1006}],)"
    R"("housingwastes":[])";

class HousingWallPiecesTest : public HousingObjectMenuTest {
 protected:
  std::string Pieces() const override { return kWallPieces; }
  static void SnapToWall(HousingObjectBase& piece, L wall, Point p) {
    engine::SceneObject* space = SpaceAt(wall, p);
    ASSERT_NE(space, nullptr);
    piece.m_snapSpace = space->get_component<HousingTileSpace>();
    // As the drag does: a snap on a wall turns the piece to face it.
    piece.m_snapLeft = wall == L::WALL_LEFT;
    piece.SetReverse(wall == L::WALL_LEFT);
  }
  static bool Blocked(L layer, Point p) {
    return Housing().IsBlock(static_cast<int32_t>(layer), p);
  }
};

TEST_F(HousingWallPiecesTest, ACancelledMoveToTheOtherWallHangsThePieceBackWhereItWas) {
  const struct {
    const char* name;
    Point onLeftWall;
    int32_t refusal;  // of the housing update; 0: the drop is refused before sending
  } cases[] = {{"onto the other frame", {0, 8}, 0}, {"a refused update", {-2, 10}, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HousingObjectBase* frame = PieceOf(14);
    ASSERT_NE(frame, nullptr);
    Select(frame, Sel::MOVE);
    EXPECT_FALSE(Blocked(L::WALL_RIGHT, {3, 9})) << "lifted for the move";
    SnapToWall(*frame, L::WALL_LEFT, c.onLeftWall);
    const size_t before = Sent();
    if (c.refusal != 0) game_.answer_result(Area::Housing, Action::Update, c.refusal);
    ASSERT_TRUE(Tap("Collocate"));
    Done();
    RunSeconds(0.05);
    EXPECT_EQ(Sent(), before + (c.refusal != 0 ? 1 : 0));
    if (c.refusal == 0) EXPECT_EQ(ToastKey(), HousingObjectMenu::kNotFitToast);
    ASSERT_EQ(Housing().GetEditSelectObject(), frame);
    ASSERT_TRUE(Tap("Cancel"));
    // Back on the right wall, facing it, on its own spot; the left wall keeps only frame 15.
    EXPECT_EQ(frame->GetLayer(), L::WALL_RIGHT);
    EXPECT_EQ(frame->m_layer, L::WALL_RIGHT);
    EXPECT_FALSE(frame->IsReverse());
    EXPECT_EQ(frame->GetCenterPoint(), (Point{3, 9}));
    EXPECT_TRUE(Blocked(L::WALL_RIGHT, {3, 9}));
    EXPECT_FALSE(Blocked(L::WALL_LEFT, {3, 9}));
    EXPECT_FALSE(Blocked(L::WALL_LEFT, {-2, 10}));
    EXPECT_TRUE(Blocked(L::WALL_LEFT, {0, 8}));
    EXPECT_EQ(PiecesUnder(frame->object().parent()).size(), 2u);
  }
}

TEST_F(HousingWallPiecesTest, TheCornerSpotTakesOneFrameWhicheverWallItHangsOn) {
  HousingObjectBase* stored = NewPiece(0, 40, "Base1x1");
  Select(stored, Sel::COLLOCATE);
  // The right wall's (0, 8) is the left wall's (0, 8), where frame 15 hangs.
  SnapToWall(*stored, L::WALL_RIGHT, {0, 8});
  size_t before = Sent();
  ASSERT_TRUE(Tap("Collocate"));
  EXPECT_EQ(ToastKey(), HousingObjectMenu::kNotFitToast);
  EXPECT_EQ(Sent(), before);
  // The corner spot below it is free on both walls.
  SnapToWall(*stored, L::WALL_RIGHT, {0, 10});
  Answer(Area::Housing, Action::Update, R"("housingobjs":[])");
  before = Sent();
  ASSERT_TRUE(Tap("Collocate"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(Sent(), before + 1);
  EXPECT_TRUE(Blocked(L::WALL_RIGHT, {0, 10}));
}

TEST_F(HousingWallPiecesTest, RemovingAPieceNeverPlacedFreesNoOtherPiecesCells) {
  Housing().ChangeFloorNotChecked(2);
  RunSeconds(0.05);
  ASSERT_NE(PieceOf(16), nullptr);
  ASSERT_TRUE(Blocked(L::HOUSING_OBJECT, {0, 0}));
  // A stored piece's centre reads (0, 0), the stool's: its refused sale takes it off the view.
  HousingObjectBase* stored = NewPiece(0, 30);
  Select(stored, Sel::COLLOCATE);
  ASSERT_EQ(stored->GetCenterPoint(), (Point{0, 0}));
  game_.answer_result(Area::HousingObj, Action::Sell, 5);
  HousingInfoPopup* info = HousingInfoPopup::Show();
  ASSERT_NE(info, nullptr);
  info->InitPopup(stored->GetData(), HousingInfoPopup::POPUP_TYPE::SELL);
  info->OnClickSell();
  Done();
  RunSeconds(0.05);
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {0, 0}));
  EXPECT_TRUE(Housing().BePlaceObject(static_cast<int32_t>(L::HOUSING_OBJECT), {0, 0}));
  // Removed twice (a swap lifts a piece before its selection lifts it again), a placed piece
  // frees its own cells once and nothing after.
  HousingObjectBase* stool = PieceOf(16);
  ASSERT_NE(stool, nullptr);
  stool->RemovePlace(false);
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {0, 0}));
  HousingObjectBase* other = NewPiece(1002);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->PlacePoint({0, 0}));
  stool->RemovePlace(false);
  EXPECT_TRUE(Blocked(L::HOUSING_OBJECT, {0, 0}));
  other->RemovePlace(true);
  EXPECT_FALSE(Blocked(L::HOUSING_OBJECT, {0, 0}));
}

}  // namespace
