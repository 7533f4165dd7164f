// The housing edit window with its edit mode's panel against the loopback game server: entering
// edit mode shows the panel; a shop row chosen there becomes the selection bought through the
// selected piece's menu, and a stored row chosen there becomes the selection placed through it;
// both send their requests, apply the replies and bring the panel back. The drop-down menu opens
// from its button and closes on its own button or a press on the view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingObjectMenu.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingTileSpace.h"
#include "screens/housing/HousingViewTest.h"
#include "support/TableGroups.h"
#include "tables/rows/FurnitureTables.h"

namespace housing_edit_lists_test {

namespace drv = engine::ui::driver;
using DH = DefineHousing;
using L = DH::LAYER;
using S = DH::HOUSING_STATE;
using Select = DH::SELECT_TYPE;
using Point = DH::Point;
using gametest::Action;
using gametest::Area;

// Nothing placed; stored: a stool (18). The shop sells a stool for gold (offer 90).
constexpr const char* kListPieces =
    R"("housingobjs":[{"housingobjid":18,"tableid":1002}],"housingwastes":[])";

class HousingEditListsTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kListPieces; }
  void AddRows(TableData::TableGroup& g) const override {
    auto group = registrytest::AddRow(g.FurnitureShopTable);
    group->index = 9;
    group->FurnitureGroup = 9;
    auto offer = registrytest::AddRow(g.FurnitureShopListTable);
    offer->index = 90;
    offer->FurnitureShopGroup = 9;
    offer->FurnitureID = 1002;
    offer->Furniture_SalePrice = "CURRENCY,GOLD,100";
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    AccountManager::Instance()->GetCurrency()->gold = 1000;
    Housing().GetSellList(true);
    window = popup->m_editWindow.get();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->m_simpleMenu.get(), nullptr);
    ASSERT_NE(window->m_housingObjectMenu.get(), nullptr);
    panel = window->m_simpleMenu.get();
  }
  bool Tap(engine::SceneObject* obj) {
    const bool ok = drv::click(obj);
    RunSeconds(0.05);
    return ok;
  }
  bool PanelShown() const { return panel->object().active_in_hierarchy(); }
  bool MenuShown() const { return window->m_housingObjectMenu->object().active_in_hierarchy(); }
  // The first shown row of a panel list.
  template <class Row>
  Row* FirstRow(const ScrollContent<Row>& list) {
    world().tick();
    for (const auto& row : list.GetInstnaceList()) {
      if (row && row->object().active_self()) return row.get();
    }
    return nullptr;
  }
  // The selection snapped onto a free space, as a drag would leave it.
  HousingObjectBase* SelectedAt(Select kind, Point p) {
    auto* piece = dynamic_cast<HousingObjectBase*>(Housing().GetEditSelectObject());
    if (!piece || Housing().GetSelectType() != kind) return nullptr;
    engine::SceneObject* space = SpaceAt(L::HOUSING_OBJECT, p);
    if (!space) return nullptr;
    piece->m_snapSpace = space->get_component<HousingTileSpace>();
    return piece;
  }
  engine::SceneObject* MenuButton(const char* name) const {
    return window->m_housingObjectMenu->object().find_child(name);
  }

  HousingEditWindow* window = nullptr;
  HousingObjectSimpleMenu* panel = nullptr;
};

TEST_F(HousingEditListsTest, AShopRowAndAStoredRowChosenInThePanelAreBoughtAndPlaced) {
  EXPECT_FALSE(PanelShown());
  ASSERT_TRUE(Tap(window->m_mainWindow->find_child("Edit")));
  EXPECT_TRUE(Housing().IsState(S::EDIT_WINDOW));
  ASSERT_TRUE(PanelShown());
  EXPECT_FALSE(MenuShown());

  // Buying: the shop row makes the stool the selection, the panel gives way to the piece's menu,
  // and its buy button sends the purchase; the reply's record becomes the piece's.
  ASSERT_TRUE(Tap(panel->object().find_child("MainTabs")->find_child("Shop")));
  HousingShopSlot* offer = FirstRow(*panel->m_shopScrollContent);
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(Tap(offer->object().find_child("Tap")));
  HousingObjectBase* bought = SelectedAt(Select::BUY, {2, 12});
  ASSERT_NE(bought, nullptr);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(MenuShown());
  Answer(Area::HousingObj, Action::Purchase,
         R"("housingobj":{"housingobjid":77,"tableid":1002,)"
         R"("loc":{"floor":1,"layer":1,"x":2,"y":12,"rot":0}})");
  ASSERT_TRUE(Tap(MenuButton("Collocate")));
  Done();
  RunSeconds(0.05);
  const auto buy = game_.requests().back();
  EXPECT_EQ(buy.path, "/HousingObj/Purchase");
  for (const gametest::Fields::value_type& field :
       gametest::Fields{{"index", "90"}, {"loc", "1;1;2;12;0"}})
    EXPECT_NE(std::ranges::find(buy.fields, field), buy.fields.end()) << field.first;
  EXPECT_EQ(bought->GetObjectId(), 77);
  EXPECT_EQ(bought->GetCenterPoint(), (Point{2, 12}));
  EXPECT_TRUE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {2, 12}));
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_FALSE(MenuShown());
  EXPECT_TRUE(PanelShown());

  // Placing: the stored row makes the stored stool the selection; placing it sends the update.
  ASSERT_TRUE(Tap(panel->object().find_child("MainTabs")->find_child("Storage")));
  HousingStorageSlot* stored = FirstRow(*panel->m_storageScrollContent);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetTableId(), 1002);
  ASSERT_TRUE(Tap(stored->object().find_child("Tap")));
  HousingObjectBase* placed = SelectedAt(Select::COLLOCATE, {-2, 10});
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetObjectId(), 18);
  EXPECT_TRUE(MenuShown());
  Answer(Area::Housing, Action::Update,
         R"("housingobjs":[{"housingobjid":18,"tableid":1002,)"
         R"("loc":{"floor":1,"layer":1,"x":-2,"y":10,"rot":0}}])");
  ASSERT_TRUE(Tap(MenuButton("Collocate")));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/Update", "setobjs"), std::vector<std::string>{"18,1,-2,10,0"});
  EXPECT_EQ(PieceOf(18), placed);
  EXPECT_TRUE(Housing().IsBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {-2, 10}));
  EXPECT_EQ(Housing().GetEditSelectObject(), nullptr);
  EXPECT_TRUE(PanelShown());
}

TEST_F(HousingEditListsTest, TheDropDownMenuOpensFromItsButtonAndClosesOnItsOwnOrOnAPress) {
  HousingSubMenu* menu = window->m_subMenu.get();
  ASSERT_NE(menu, nullptr);
  const auto shown = [menu] { return menu->object().active_in_hierarchy(); };
  EXPECT_FALSE(shown());
  ASSERT_TRUE(Tap(window->m_mainWindow->find_child("SubMenu")));
  EXPECT_TRUE(shown());
  EXPECT_EQ(menu->m_housingEditWindow.get(), window);
  ASSERT_TRUE(Tap(menu->object().find_child("Remove")));
  EXPECT_FALSE(shown());
  // A press on the view closes it too.
  ASSERT_TRUE(Tap(window->m_mainWindow->find_child("SubMenu")));
  ASSERT_TRUE(shown());
  window->HandleDownEvent();
  EXPECT_FALSE(shown());
}

}  // namespace housing_edit_lists_test
