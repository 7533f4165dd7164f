// The item description popups through the UI driver: the button by mode, kind and Count, the
// decomposition it leads to, the choice boxes' entries listed as rewards of one, a random box's
// chances, and the description opened at its top.

#include "screens/items/ItemDescriptionPopups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/items/ItemPopupFixture.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using namespace itempopups::ids;
using ItemDescriptionPopupsTest = itempopups::ItemPopupTest;

constexpr const char* kPlain = "Front/ItemDescriptionPopup/Frame/";

// Opens the description in both ways, through the information hook and through a tap in the
// inventory, and compares the button with the table. The consumable appears in both modes because
// the mode alone changes its button from decomposition to Check.
TEST_F(ItemDescriptionPopupsTest, TheButtonFollowsModeKindAndCount) {
  struct Case {
    const char* what;
    int32_t item;
    bool fromAnySlot;  // information mode, else the inventory's tap
    bool shown;
    // Null where the button is hidden; the label is then not compared.
    const char* key;
  };
  const Case cases[] = {
      {"Count 0 from the inventory", kNoUse, false, true, "ui_localize_Check"},
      {"a consumable from the inventory", kConsumable, false, true, "ui_localize_decomposition"},
      {"an enhance item from the inventory", kGem, false, false, nullptr},
      {"an event item from the inventory", kEventItem, false, false, nullptr},
      {"a consumable from any slot", kConsumable, true, true, "ui_localize_Check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own(c.item, 3);
    const auto* row = TableManager::Item::Find(c.item);
    if (c.fromAnySlot) {
      InfoPopups::OpenItemDescription(ItemManager::GetItemType(row->Type), row);
      RunFrames();
    } else {
      Tap(c.item);
    }
    auto* popup = Find<ItemDescriptionPopup>();
    ASSERT_NE(popup, nullptr);
    // Compares pointers: the popup must hold the table's own row, not merely one with the same
    // index.
    EXPECT_EQ(popup->m_ItemInfo, row);
    EXPECT_EQ(drv::visible(std::string(kPlain) + "Button"), c.shown);
    if (c.key) {
      EXPECT_EQ(popup->m_ButtonText->key, c.key);
    }
    EXPECT_EQ(popup->m_ItemName->key, row->Name);
    // The shown flag has to be tested first. A hidden button has a null key, and comparing a null
    // pointer with a std::string is undefined, so the short circuit keeps that row out of the
    // comparison.
    if (c.shown && c.key == std::string("ui_localize_Check")) {
      ASSERT_TRUE(Click(std::string(kPlain) + "Button"));
      EXPECT_EQ(Find<ItemDescriptionPopup>(), nullptr);
      EXPECT_EQ(Find<ItemDecomposePopup>(), nullptr) << "Check only closes";
    } else {
      // Rows with the decomposition button or none are closed directly, since pressing the button
      // would lead on to another popup; the next test follows that path.
      popup->OnExit();
      RunFrames();
    }
  }
}

// One press must both close the description and hand its item on, so the old popup is checked as
// gone before the new one's row and type are read.
TEST_F(ItemDescriptionPopupsTest, TheDecompositionButtonOpensTheDecompositionOfTheSameItem) {
  Own(kConsumable, 4);
  Tap(kConsumable);
  ASSERT_TRUE(Click(std::string(kPlain) + "Button"));
  EXPECT_EQ(Find<ItemDescriptionPopup>(), nullptr);
  auto* decompose = Find<ItemDecomposePopup>();
  ASSERT_NE(decompose, nullptr);
  EXPECT_EQ(decompose->m_ItemInfo, TableManager::Item::Find(kConsumable));
  EXPECT_EQ(decompose->m_eItemType, ItemType::Consumable);
}

TEST_F(ItemDescriptionPopupsTest, BoxesListTheirContentsChoicesAsOneEachAndChances) {
  struct Case {
    int32_t item;
    std::vector<std::string> listed;  // "kind id amount"
  };
  // Turns a reward into comparable text. A missing table row prints id 0 instead of being
  // dereferenced, and whatever is neither item nor hero falls to the currency form, which carries
  // an amount but no id.
  auto line = [](const Rewards& r) {
    switch (r.wealth) {
      case D::Wealth::ITEM:
        return "item " + std::to_string(r.Item.tItem ? r.Item.tItem->Index : 0) + " " +
               std::to_string(r.Item.Amount);
      case D::Wealth::HERO:
        return "hero " + std::to_string(r.Hero.tUnit ? r.Hero.tUnit->ID : 0) + " " +
               std::to_string(r.Hero.Amount);
      default:
        return "currency " + std::to_string(r.Currency.Amount);
    }
  };
  // The expected order is the order of listing, not sorted by id: 206 comes before 203 and 201.
  // Choice entries count one each, while the fixed box keeps its own amounts, such as two of item
  // 206.
  const Case cases[] = {
      {kChoiceItem, {"item 206 1", "item 203 1", "item 201 1"}},  // "x" is skipped
      {kChoiceHero, {"hero 100 1", "hero 101 1"}},
      {kFixed, {"currency 100", "item 206 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto* row = TableManager::Item::Find(c.item);
    InfoPopups::OpenItemDescription(ItemManager::GetItemType(row->Type), row);
    RunFrames();
    auto* popup = Find<ItemDescriptionFixedPopup>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> listed;
    for (const Rewards& r : popup->liRewards) listed.push_back(line(r));
    EXPECT_EQ(listed, c.listed);
    // The scroll list must have as many entries as the reward list, so a skipped entry leaves no
    // blank row.
    EXPECT_EQ(popup->m_ScrollContent->itemCount(), static_cast<int32_t>(c.listed.size()));
    popup->OnExit();
    RunFrames();
  }
  const auto* random = TableManager::Item::Find(kRandomSplit);
  InfoPopups::OpenItemDescription(ItemType::Random, random);
  RunFrames();
  auto* popup = Find<ItemDescriptionRandomPopup>();
  ASSERT_NE(popup, nullptr);
  // The vectors are compared exactly, which works because 50, 30 and 20 have exact float values.
  EXPECT_EQ(popup->percents, (std::vector<float>{50, 30, 20}));
}

// Position 1 is the top and 0 the bottom. The first opening is left scrolled to the bottom, so the
// second passes only if opening resets the position rather than keeping the old one.
TEST_F(ItemDescriptionPopupsTest, TheDescriptionOpensAtItsTopAFrameLater) {
  Own(kGem, 1);
  Tap(kGem);
  auto* popup = Find<ItemDescriptionPopup>();
  ASSERT_NE(popup, nullptr);
  popup->m_descScrollRect->set_vertical_normalized_position(0.0f);
  popup->OnExit();
  RunFrames();
  Tap(kGem);
  EXPECT_FLOAT_EQ(popup->m_descScrollRect->vertical_normalized_position(), 1.0f);
}

}  // namespace
