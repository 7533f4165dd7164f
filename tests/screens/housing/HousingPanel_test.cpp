// The edit mode's panel of stored and buyable furniture over the house: the storage sets per sort
// tab with their counts (a kind naming no tab only under ALL), a stored row chosen raises the
// furniture choice with its first record, the tutorial finds a stored row by furniture id; the
// shop rows with the bought count against the limit, the sold-out marker, the badge and the sale
// line, and a shop row chosen raises the choice to buy; the drop-down menu opens its popups and
// visits a random house.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/driver.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/housing/HousingShopPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingSubMenu.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/housing/HousingVisitEntity.h"
#include "screens/housing/HousingWastePopup.h"
#include "screens/quest/tutorial/TutorialWindow.h"
#include "tables/rows/FurnitureTables.h"

namespace {

namespace drv = engine::ui::driver;
using Panel = HousingObjectSimpleMenu;
using PanelSel = DefineHousing::SELECT_TYPE;

// Stored: two stools (30, 31), a wall frame (32), a floor tile (33) and a rug (34).
constexpr const char* kPanelPieces =
    R"("housingobjs":[{"housingobjid":30,"tableid":1002},{"housingobjid":31,"tableid":1002},)"
    R"({"housingobjid":32,"tableid":1005},{"housingobjid":33,"tableid":603},)"
    R"({"housingobjid":34,"tableid":1010}],"housingwastes":[])";

class HousingPanelTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kPanelPieces; }
  void AddRows(TableData::TableGroup& g) const override {
    auto rug = registrytest::AddRow(g.FurnitureTable);
    rug->FurnitureID = 1010;
    rug->FurnitureType = "Carpet";
    rug->Furniture_Grade = "A";
    struct G {
      int32_t group;
      const char* end;
    };
    for (const G& s : {G{5, "2024-03-10"}, G{6, ""}}) {
      auto row = registrytest::AddRow(g.FurnitureShopTable);
      row->index = s.group;
      row->FurnitureGroup = s.group;
      row->Furniture_GroupSalePeriodEnd = s.end;
    }
    struct S {
      int32_t index, group, furniture, limit;
      const char* discount;
    };
    // 82's group has no row: the shop lists it nowhere, a row bound to it shows no sale line;
    // 83 names no furniture row either.
    for (const S& s : {S{80, 5, 1001, 3, "SALE;30"}, S{81, 6, 1002, 0, ""}, S{82, 99, 1001, 0, ""},
                       S{83, 99, 4343, 0, ""}}) {
      auto row = registrytest::AddRow(g.FurnitureShopListTable);
      row->index = s.index;
      row->FurnitureShopGroup = s.group;
      row->FurnitureID = s.furniture;
      row->Furniture_SalePrice = "CURRENCY,GOLD,100";
      row->Furniture_BuyLimit = s.limit;
      row->Furniture_SaleDiscount = s.discount;
    }
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    ASSERT_NE(Open(), nullptr);
    Housing().GetSellList(true);
    engine::SceneObject* obj = engine::instantiate(Panel::kTemplate, &popup->object());
    ASSERT_NE(obj, nullptr);
    panel = obj->get_component<Panel>();
    ASSERT_NE(panel, nullptr);
    choice = HousingManager::OnClickFurniture.add(
        [this](PanelSel type, int32_t id) { chosen.emplace_back(type, id); });
  }
  void TearDown() override {
    HousingManager::OnClickFurniture.remove(choice);
    HousingViewTest::TearDown();
  }
  template <class Row>
  std::vector<Row*> Rows(const ScrollContent<Row>& list) {
    world().tick();
    std::vector<Row*> out;
    for (const auto& row : list.GetInstnaceList()) {
      if (row && row->object().active_self()) out.push_back(row.get());
    }
    return out;
  }
  std::vector<int32_t> StoredIds() {
    std::vector<int32_t> ids;
    for (const HousingObjSet& set : panel->m_storageList) ids.push_back(set.tableId);
    return ids;
  }
  bool Tab(const char* group, const char* name) {
    const bool ok = drv::click(panel->object().find_child(group)->find_child(name));
    RunSeconds(0.05);
    return ok;
  }

  Panel* panel = nullptr;
  engine::Connection choice{};
  std::vector<std::pair<PanelSel, int32_t>> chosen;
};

TEST_F(HousingPanelTest, StoredSetsAreListedPerSortTabAndAChosenRowTakesItsFirstRecord) {
  panel->InitMenu(Panel::TABTYPE::STORAGE, Panel::SORTTAB::ALL);
  RunSeconds(0.05);
  EXPECT_EQ(panel->m_storageList.size(), 4u);
  struct Case {
    const char* tab;
    std::vector<int32_t> ids;
  };
  // The rug's "Carpet" names no sort tab: it is listed under ALL only.
  for (const Case& c : {Case{"FURNITURE", {1002, 1005}}, Case{"TILE", {603}}, Case{"DECO", {}},
                        Case{"ALL", {1002, 1005, 603, 1010}}}) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(Tab("SortTabs", c.tab));
    std::vector<int32_t> ids = StoredIds();
    std::ranges::sort(ids);
    std::vector<int32_t> want = c.ids;
    std::ranges::sort(want);
    EXPECT_EQ(ids, want);
  }
  HousingStorageSlot* stools = nullptr;
  for (HousingStorageSlot* row : Rows(*panel->m_storageScrollContent))
    if (row->GetTableId() == 1002) stools = row;
  ASSERT_NE(stools, nullptr);
  EXPECT_EQ(stools->m_amount->GetText(), "x2");
  EXPECT_EQ(FindTutorialTarget(TutorialButtonType::HousingStorageSlot, "1002"), &stools->object());
  // No shown slot of the id, or no id: the scene's last storage slot, shown or not.
  const std::vector<HousingStorageSlot*> all =
      engine::find_objects_of_type<HousingStorageSlot>(true);
  ASSERT_GE(all.size(), 2u);
  engine::SceneObject& last = all.back()->object();
  last.set_active(false);
  for (const char* name : {"4242", ""})
    EXPECT_EQ(FindTutorialTarget(TutorialButtonType::HousingStorageSlot, name), &last) << name;
  last.set_active(true);
  ASSERT_TRUE(drv::click(stools->object().find_child("Tap")));
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].first, PanelSel::COLLOCATE);
  EXPECT_EQ(chosen[0].second, stools->m_objSet.ObjectList.front()->housingobjid);
  // The sort tab already shown rebuilds nothing.
  panel->m_storageList.clear();
  ASSERT_TRUE(Tab("SortTabs", "ALL"));
  EXPECT_TRUE(panel->m_storageList.empty());
}

TEST_F(HousingPanelTest, ShopRowsShowTheirLimitBadgeSaleLineAndSoldOutMarker) {
  panel->InitMenu(Panel::TABTYPE::SHOP, Panel::SORTTAB::ALL);
  Housing().AddPuchaseCount(80);
  Housing().AddPuchaseCount(80);
  panel->UpdateTab();
  RunSeconds(0.05);
  HousingShopSlot* limited = nullptr;
  HousingShopSlot* plain = nullptr;
  for (HousingShopSlot* row : Rows(*panel->m_shopScrollContent)) {
    if (row->m_index == 80) limited = row;
    if (row->m_index == 81) plain = row;
  }
  ASSERT_TRUE(limited && plain);
  EXPECT_EQ(limited->m_limit->GetText(), "2/3");
  EXPECT_TRUE(limited->m_badgeParent->active_self());
  EXPECT_EQ(limited->m_badgeText->GetText(), "SALE 30%");
  EXPECT_TRUE(limited->m_sellPeriodParent->active_self());
  EXPECT_TRUE(limited->m_amountSlot->object().active_self());
  EXPECT_FALSE(limited->m_soldOut->active_self());
  EXPECT_FALSE(plain->m_limitParent->active_self());
  EXPECT_FALSE(plain->m_badgeParent->active_self());
  EXPECT_FALSE(plain->m_sellPeriodParent->active_self());
  // Bound again to a good whose group has no row, the row hides the sale line it showed.
  limited->InitSlot(82, nullptr);
  RunSeconds(0.05);
  EXPECT_FALSE(limited->m_sellPeriodParent->active_self());
  limited->InitSlot(80, nullptr);
  RunSeconds(0.05);
  EXPECT_TRUE(limited->m_sellPeriodParent->active_self());
  // Bound to a good without a shop or furniture row, the row shows nothing of the good before;
  // bound back, it shows its good again.
  for (int32_t missing : {9999, 83}) {
    SCOPED_TRACE(missing);
    limited->InitSlot(missing, nullptr);
    RunSeconds(0.05);
    EXPECT_FALSE(limited->m_itemInfoSlot->object().active_self());
    EXPECT_FALSE(limited->m_name->object().active_self());
    EXPECT_FALSE(limited->m_amountSlot->object().active_self());
    EXPECT_FALSE(limited->m_badgeParent->active_self());
    EXPECT_FALSE(limited->m_limitParent->active_self());
    EXPECT_FALSE(limited->m_sellPeriodParent->active_self());
  }
  limited->InitSlot(80, nullptr);
  RunSeconds(0.05);
  EXPECT_TRUE(limited->m_itemInfoSlot->object().active_self());
  EXPECT_TRUE(limited->m_name->object().active_self());
  EXPECT_TRUE(limited->m_sellPeriodParent->active_self());
  Housing().AddPuchaseCount(80);
  panel->UpdateTab();
  RunSeconds(0.05);
  EXPECT_TRUE(limited->m_soldOut->active_self());
  EXPECT_FALSE(limited->m_amountSlot->object().active_self());
  ASSERT_TRUE(drv::click(plain->object().find_child("Tap")));
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::make_pair(PanelSel::BUY, 81));
}

TEST_F(HousingPanelTest, TheDropDownOpensItsPopupsAndVisitsARandomHouse) {
  engine::SceneObject* obj = engine::instantiate(HousingSubMenu::kTemplate, &popup->object());
  ASSERT_NE(obj, nullptr);
  auto* menu = obj->get_component<HousingSubMenu>();
  auto press = [&](const char* button) {
    menu->InitMenu(popup->m_editWindow.get());
    RunSeconds(0.05);
    const bool ok = drv::click(obj->find_child(button));
    RunSeconds(0.05);
    return ok;
  };
  ASSERT_TRUE(press("Sweep"));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HousingSweepPopup>());
  EXPECT_FALSE(obj->active_self());
  GuiManager::Instance()->Hide<HousingSweepPopup>();
  ASSERT_TRUE(press("Shop"));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HousingShopPopup>());
  GuiManager::Instance()->Hide<HousingShopPopup>();
  Answer(gametest::Area::Housing, gametest::Action::History, R"("visitors":[])");
  ASSERT_TRUE(press("GuestBook"));
  Done();
  RunSeconds(0.05);
  EXPECT_EQ(SentValues("/Housing/History", "token").size(), 1u);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HousingHistoryPopup>());
  GuiManager::Instance()->Hide<HousingHistoryPopup>();
  Answer(gametest::Area::Housing, gametest::Action::Visit,
         R"("curfloor":2,"toplayer":{"playerid":77},"housingobjs":[],"housingwastes":[])");
  ASSERT_TRUE(press("Random"));
  Done();
  Wipe();
  RunSeconds(0.5);
  EXPECT_EQ(SentValues("/Housing/Visit", "toplayerid"), std::vector<std::string>{"-1"});
  EXPECT_TRUE(Housing().IsVisit());
  EXPECT_EQ(Housing().GetFloor(), 1);
  EXPECT_FALSE(obj->active_self());
}

}  // namespace
