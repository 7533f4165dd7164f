// The bag through the UI driver against the loopback game server: opened from the top menu on
// All with items, then equipment groups, then furniture; the tabs switched with their counts and
// the empty text; a box used from a bag slot refreshing the bag in place once per frame; and the
// inventory's red dot refreshed on closing.

#include "screens/items/ItemInventoryPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/EquipManager.h"
#include "screens/items/ItemPopupFixture.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/TopMenuBase.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using namespace itempopups::ids;
using ItemInventoryPopupTest = itempopups::ItemPopupTest;
using Tab = ItemInventoryType;

constexpr const char* kBag = "Front/ItemInventoryPopup/Frame/";

// Replaces the whole equipment list. Ids run from 1 in the order given, so two entries with the
// same table id and level remain separate pieces and it is left to the bag to group them.
void Pieces(std::vector<std::pair<int32_t, int32_t>> pieces) {  // (table id, level)
  auto list = MakeSharedList<Shared<D::SEquip>>();
  int32_t id = 1;
  for (auto [tableid, lv] : pieces) {
    auto piece = std::make_shared<D::SEquip>();
    piece->equipid = id++;
    piece->tableid = tableid;
    piece->lv = lv;
    list->push_back(piece);
  }
  EquipManager::Instance()->SetEquipList(list);
}

// Calls the menu button's handler directly on a fresh object under the given parent. Returns null
// when the bag is missing or inactive, so callers assert on the result before using it.
ItemInventoryPopup* OpenFromTopMenu(engine::SceneObject& parent) {
  auto* menu = engine::create_object("Inventory", &parent)->add_component<TopMenuInventory>();
  menu->ButtonEvent();
  auto* bag = GuiManager::Instance()->Find<ItemInventoryPopup>();
  return bag && bag->object().active_self() ? bag : nullptr;
}

// What each shown row holds, in list order: "item id", "equip id xAmount" or "furniture id".
std::vector<std::string> Rows(ItemInventoryPopup& bag) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < bag.m_ScrollContent->itemCount(); ++i) {
    ItemInfoSlot* slot = bag.m_ScrollContent->GetInstance(i);
    // Stops at the first row without an instance, so the result can be shorter than the item
    // count; the caller checks its size before indexing.
    if (!slot) break;
    // An index above zero marks the kind a slot holds. The three checks are independent, so a slot
    // still carrying an index from another kind would add an extra line and show up in the
    // comparison.
    if (slot->m_nItemIndex > 0) out.push_back("item " + std::to_string(slot->m_nItemIndex));
    if (slot->m_nEquipIndex > 0) out.push_back("equip " + std::to_string(slot->m_nEquipIndex));
    if (slot->m_nFurnitureIndex > 0)
      out.push_back("furniture " + std::to_string(slot->m_nFurnitureIndex));
  }
  return out;
}

// Two item stacks, two equipment groups and one furniture set make the five rows of All; the other
// tabs must show 2, 2 and 1 of them.
TEST_F(ItemInventoryPopupTest, TheTopMenuOpensAllAndEachTabCountsItsOwnRows) {
  Own(kFixed, 2);
  Own(kSoulStone, 3);
  // Two identical pieces of 301 make one group; 302 (grade 5) sorts first.
  Pieces({{301, 0}, {302, 0}, {301, 0}});
  // The bag's furniture comes through this hook; the single set returned is the Furniture tab's
  // one row.
  ItemInventoryPopup::FurnitureSets = [] {
    HousingObjSet set;
    set.tableId = 77;
    set.lv = 1;
    return std::vector<HousingObjSet>{set};
  };
  ItemInventoryPopup* bag = OpenFromTopMenu(*counterRoot);
  ASSERT_NE(bag, nullptr);
  RunFrames();
  EXPECT_EQ(bag->m_eInventoryType, Tab::ALL);
  EXPECT_TRUE(bag->m_Toggle_All->is_on());
  ASSERT_EQ(bag->m_liEquipSetItem.size(), 2u);
  EXPECT_EQ(bag->m_liEquipSetItem[0].Table->Index, 302);
  EXPECT_EQ(bag->m_liEquipSetItem[1].Amount, 2);
  EXPECT_EQ(bag->m_ScrollContent->itemCount(), 5);
  const std::vector<std::string> all = Rows(*bag);
  ASSERT_EQ(all.size(), 5u);
  // Only the kind is compared for the first two rows, which leaves the order of the two items
  // open.
  EXPECT_EQ(all[0].substr(0, 4), "item");
  EXPECT_EQ(all[1].substr(0, 4), "item");
  EXPECT_EQ(all[2], "equip 302");
  EXPECT_EQ(all[3], "equip 301");
  EXPECT_FALSE(drv::visible(std::string(kBag) + "Empty"));

  struct Case {
    const char* toggle;
    Tab tab;
    int32_t rows;
  };
  // All comes last so that the tap after the loop lands on the tab already shown.
  for (const Case& c : {Case{"Equipment", Tab::EQUIPMENT, 2}, Case{"Item", Tab::ITEM, 2},
                        Case{"Furniture", Tab::FURNITURE, 1}, Case{"All", Tab::ALL, 5}}) {
    SCOPED_TRACE(c.toggle);
    ASSERT_TRUE(Click(std::string(kBag) + c.toggle));
    EXPECT_EQ(bag->m_eInventoryType, c.tab);
    EXPECT_EQ(bag->m_ScrollContent->itemCount(), c.rows);
    EXPECT_EQ(drv::visible(std::string(kBag) + "Empty"), c.rows == 0);
    // Counts the toggles that are on: exactly one may be, so a tab that failed to switch the
    // previous one off gives 2.
    int32_t on = 0;
    for (auto* t : {bag->m_Toggle_All.get(), bag->m_Toggle_Item.get(),
                    bag->m_Toggle_Equipment.get(), bag->m_Toggle_Furniture.get()}) {
      on += t->is_on();
    }
    EXPECT_EQ(on, 1);
  }
  // Tapping the shown tab again keeps it.
  ASSERT_TRUE(Click(std::string(kBag) + "All"));
  EXPECT_TRUE(bag->m_Toggle_All->is_on());
}

// With a single gem owned, Equipment and Furniture are empty while Item and All are not. Removing
// the gem then empties All as well.
TEST_F(ItemInventoryPopupTest, TheEmptyTextShowsExactlyForAnEmptyTab) {
  Own(kGem, 1);
  ItemInventoryPopup* bag = OpenFromTopMenu(*counterRoot);
  ASSERT_NE(bag, nullptr);
  RunFrames();
  struct Case {
    const char* toggle;
    bool empty;
  };
  for (const Case& c : {Case{"Equipment", true}, Case{"Furniture", true}, Case{"Item", false},
                        Case{"All", false}}) {
    SCOPED_TRACE(c.toggle);
    ASSERT_TRUE(Click(std::string(kBag) + c.toggle));
    EXPECT_EQ(drv::visible(std::string(kBag) + "Empty"), c.empty);
  }
  // All is still the open tab, as the loop ended on it. The item list is swapped for an empty one,
  // and the change event followed by some frames brings the open bag up to date.
  ItemManager::Instance()->SetItemList(MakeSharedList<Shared<D::SItem>>());
  ItemManager::OnChangeItemValue.raise();
  RunFrames();
  EXPECT_TRUE(drv::visible(std::string(kBag) + "Empty")) << "All with all three lists empty";
}

TEST_F(ItemInventoryPopupTest, ABoxUsedFromTheBagRefreshesItInPlaceOncePerFrame) {
  for (int32_t id : {kFixed, kSoulStone, kConsumable, kGem, kEventItem, kRandom, kTimer})
    Own(id, 3);
  ItemInventoryPopup* bag = OpenFromTopMenu(*counterRoot);
  ASSERT_NE(bag, nullptr);
  RunFrames();
  // The box's slot opens its popup above the bag.
  ItemInfoSlot* box = nullptr;
  // Null instances are skipped here, not taken as the end of the list.
  for (int32_t i = 0; i < bag->m_ScrollContent->itemCount(); ++i) {
    ItemInfoSlot* slot = bag->m_ScrollContent->GetInstance(i);
    if (slot && slot->m_nItemIndex == kFixed) box = slot;
  }
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(drv::click(&box->object()));
  RunFrames();
  ASSERT_NE(Find<ItemFixedPopup>(), nullptr);
  // Read after the box's popup has opened, so rebuilds up to that point do not count.
  const int32_t rebuilds = bag->m_nRebuildCount;
  bag->m_ScrollContent->scrollRect->set_vertical_normalized_position(0.5f);
  // The position is read back instead of assuming 0.5, so the later check compares with what the
  // list really reports.
  const float place = bag->m_ScrollContent->scrollRect->vertical_normalized_position();
  // Queued before the press that sends the request. One of the three boxes is used, so the reply
  // leaves a count of 2, and the gain touches two further stacks.
  Answer(
      gametest::Area::Item, gametest::Action::Use,
      R"("tableid":204,"count":2,"gain":{"items":[{"tableid":206,"count":2},{"tableid":203,"count":1}]})");
  ASSERT_TRUE(Click("Front/ItemFixedPopup/Frame/Use"));
  Done();
  // A single frame is enough for the pending rebuild. Rebuilding on each change instead would
  // raise the counter by more than one.
  world().run_frames(1);
  EXPECT_EQ(Uses(), std::vector<std::string>{"tableid=204 count=1 "});
  // The stack and the gain raise several changes; the bag is rebuilt once, in place.
  EXPECT_EQ(bag->m_nRebuildCount, rebuilds + 1);
  EXPECT_FLOAT_EQ(bag->m_ScrollContent->scrollRect->vertical_normalized_position(), place);
  EXPECT_TRUE(RewardShown());
}

// The listener is added only once the bag is open, so refreshes caused by opening are not
// recorded. Closing may refresh other dots too; the inventory's only has to be among them.
TEST_F(ItemInventoryPopupTest, ClosingRefreshesTheInventoryRedDot) {
  ItemInventoryPopup* bag = OpenFromTopMenu(*counterRoot);
  ASSERT_NE(bag, nullptr);
  std::vector<RedDotType> refreshed;
  auto connection = RedDotManager::OnRefresh.add([&](RedDotType t) { refreshed.push_back(t); });
  ASSERT_TRUE(Click(std::string(kBag) + "Close"));
  RedDotManager::OnRefresh.remove(connection);
  EXPECT_FALSE(bag->object().active_self());
  EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), RedDotType::INVENTORY), refreshed.end());
}

}  // namespace
