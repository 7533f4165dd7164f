// The choice box popup through the UI driver against the loopback game server: an item choice box
// spread over its entries with the free amount shared by the rows, an entry lowered to 0 leaving
// the choice text, nothing chosen sending nothing, a hero choice box sending the last hero picked,
// and an entry that is no number skipped.

#include "screens/items/ItemSelectUsePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/items/ItemPopupFixture.h"

namespace {

namespace drv = engine::ui::driver;
using namespace itempopups::ids;
using ItemSelectUsePopupTest = itempopups::ItemPopupTest;

constexpr const char* kPopup = "Front/ItemSelectUsePopup/Frame/";

ItemSelectEntity* Row(ItemSelectUsePopup& popup, int32_t i) {
  return popup.m_ScrollContent->GetInstance(i);
}
void Step(ItemSelectUsePopup& popup, int32_t i, int32_t step) {
  ItemSelectEntity* row = Row(popup, i);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(
      drv::click(row->m_SelectAmountWindow->object().find_child(step > 0 ? "Plus" : "Minus")));
}

TEST_F(ItemSelectUsePopupTest, AnItemChoiceSpreadsTheBoxesHeldAndSendsThemInTheOrderChosen) {
  Own(kChoiceItem, 5);
  Tap(kChoiceItem);
  auto* popup = Find<ItemSelectUsePopup>();
  ASSERT_NE(popup, nullptr);
  // The entry "x" is no id and is skipped.
  EXPECT_EQ(popup->m_arrReward, (std::vector<int32_t>{206, 203, 201}));
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "AmountWindow"));
  EXPECT_EQ(Text(std::string(kPopup) + "AmountWindow/Text"), "<b><color=white>0</color></b>/5");
  // Nothing chosen: confirm sends nothing and the popup stays.
  ASSERT_TRUE(Click(std::string(kPopup) + "Confirm"));
  EXPECT_TRUE(Uses().empty());
  EXPECT_NE(Find<ItemSelectUsePopup>(), nullptr);

  for (int i = 0; i < 2; ++i) Step(*popup, 1, +1);  // 2 of 203 first
  for (int i = 0; i < 3; ++i) Step(*popup, 0, +1);  // then 3 of 206
  RunFrames();
  EXPECT_EQ(popup->RemainAmount(), 0);
  EXPECT_EQ(Text(std::string(kPopup) + "AmountWindow/Text"), "<b><color=white>5</color></b>/5");
  Step(*popup, 2, +1);  // nothing free: the third entry stays at 0
  EXPECT_EQ(popup->GetIndexAmount(201), 0);
  EXPECT_EQ(Row(*popup, 2)->m_SelectAmountWindow->m_nMaxAmount, 0);
  Step(*popup, 0, -1);  // frees one again
  EXPECT_EQ(popup->RemainAmount(), 1);
  Step(*popup, 2, +1);
  EXPECT_EQ(popup->GetIndexAmount(201), 1);
  // Lowering an entry to 0 removes it from the choice.
  Step(*popup, 1, -1);
  Step(*popup, 1, -1);
  Step(*popup, 1, -1);
  EXPECT_EQ(popup->GetIndexAmount(203), 0);
  EXPECT_EQ(Row(*popup, 1)->m_SelectAmountWindow->GetAmount(), 0);

  Answer(gametest::Area::Item, gametest::Action::Use,
         R"("tableid":209,"count":2,"gain":{"items":[{"tableid":206,"count":2}]})");
  ASSERT_TRUE(Click(std::string(kPopup) + "Confirm"));
  EXPECT_EQ(Find<ItemSelectUsePopup>(), nullptr) << "closed at once";
  Done();
  RunFrames();
  EXPECT_EQ(Uses(), std::vector<std::string>{"tableid=209 count=3 choice=206;2;201;1 "});
  EXPECT_TRUE(RewardShown());
  EXPECT_EQ(Held(kChoiceItem), 2);
}

TEST_F(ItemSelectUsePopupTest, AHeroChoiceSendsTheLastHeroPickedOnce) {
  Own(kChoiceHero, 4);
  Tap(kChoiceHero);
  auto* popup = Find<ItemSelectUsePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "AmountWindow"));
  ASSERT_NE(Row(*popup, 1), nullptr);
  EXPECT_FALSE(Row(*popup, 0)->m_SelectAmountWindow->object().active_self());
  ASSERT_TRUE(drv::click(&Row(*popup, 0)->m_ItemBox->object()));
  ASSERT_TRUE(drv::click(&Row(*popup, 1)->m_ItemBox->object()));
  RunFrames();
  Answer(gametest::Area::Item, gametest::Action::Use, R"("tableid":210,"count":3)");
  ASSERT_TRUE(Click(std::string(kPopup) + "Confirm"));
  Done();
  EXPECT_EQ(Uses(), std::vector<std::string>{"tableid=210 count=1 choice=101;1 "});
  // Hiding cleared the choices.
  EXPECT_EQ(popup->GetAmount(), 0);
}

TEST_F(ItemSelectUsePopupTest, ABoxNotHeldOrWithoutARowSendsNothing) {
  // A hero can be picked from a box that is not held; confirming sends nothing.
  InfoPopups::Request("ItemSelectUsePopup", "InitializePopup", "Choicehero,210");
  RunFrames();
  auto* popup = Find<ItemSelectUsePopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(Row(*popup, 0), nullptr);
  ASSERT_TRUE(drv::click(&Row(*popup, 0)->m_ItemBox->object()));
  ASSERT_TRUE(Click(std::string(kPopup) + "Confirm"));
  EXPECT_TRUE(Uses().empty());
  // A row missing from the tables lists nothing.
  InfoPopups::Request("ItemSelectUsePopup", "InitializePopup", "Choiceitem,999");
  RunFrames();
  popup = Find<ItemSelectUsePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_ScrollContent->itemCount(), 0);
  ASSERT_TRUE(Click(std::string(kPopup) + "Confirm"));
  EXPECT_TRUE(Uses().empty());
}

}  // namespace
