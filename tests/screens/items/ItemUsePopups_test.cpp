// The item counters and the item use popups through the UI driver against the loopback game
// server: the stack counter's start, steps, clamps and text per kind, the choice-entry counter and
// the typed amount; a fixed box stepped to 4 and opened, a random box's chances, a soul stone's
// slider and its not-enough notice, decompose with a typed text, back on the typed panel, a failed
// use, and the new heroes announced after the reward popup.

#include "screens/items/ItemUsePopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/items/ItemManager.h"
#include "screens/items/ItemChangeAmount.h"
#include "screens/items/ItemPopupFixture.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using itempopups::Amount;
using namespace itempopups::ids;
using ItemUsePopupsTest = itempopups::ItemPopupTest;

// The three paths end in a slash so that a child's name can be appended directly.
constexpr const char* kUse = "Front/ItemUsePopup/Frame/";
constexpr const char* kFixedBox = "Front/ItemFixedPopup/Frame/";
constexpr const char* kDecompose = "Front/ItemDecomposePopup/Frame/";

TEST_F(ItemUsePopupsTest, TheStackCounterStartsStepsAndClampsByKind) {
  struct Case {
    const char* what;
    int32_t item, held;
    bool view;
    // The starting amount and the limit that steps clamp to, both counted in items, while
    // startText may count uses.
    int32_t startAmount, startMax;
    std::string startText;
    std::vector<int32_t> steps;    // applied in turn
    std::vector<int32_t> amounts;  // after each step
    // The maximum passed to listeners, which can differ from startMax: a soul stone announces the
    // 10 of a single use even when its stack allows 30.
    int32_t announcedMax;
  };
  // In the first case 37 held at 10 a use gives 3 uses and a limit of 30. The counter starts at
  // 10, a step of 1 adds a whole use for 20, a step of 5 would reach 70 and stops at 30, and a
  // step of -5 stops at the lowest use, 10. With 7 held there is no whole use, so the amount stays
  // at 7 and the text reads 0/0.
  const Case cases[] = {
      {"soul stone held 37: one use of three, in whole uses",
       kSoulStone,
       37,
       false,
       10,
       30,
       Amount(1, 3),
       {1, 5, -5, -5},
       {20, 30, 10, 10},
       10},
      {"soul stone held 7: short of a use, every step stays",
       kSoulStone,
       7,
       false,
       7,
       7,
       Amount(0, 0),
       {1, -1, 10},
       {7, 7, 7},
       10},
      {"consumable held 5", kConsumable, 5, true, 1, 5, Amount(1, 5), {10, -10, 2}, {5, 1, 3}, 5},
      {"enhance item held 3", kGem, 3, false, 1, 3, Amount(1, 3), {1, 1, 1}, {2, 3, 3}, 3},
      {"an event item does not move", kEventItem, 4, false, 1, 4, Amount(1, 4), {1, 2}, {1, 1}, 4},
      {"not held: nothing to count", kConsumable, 0, false, 0, 0, Amount(0, 0), {1}, {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the inventory between cases. The last case expects no consumables, yet an earlier
    // one put 5 there.
    ItemManager::Instance()->SetItemList(MakeSharedList<Shared<D::SItem>>());
    if (c.held > 0) Own(c.item, c.held);
    auto* counter = ItemAmountTemplates::StackCounter(*counterRoot, "Counter", {0, 0}, 2);
    std::vector<std::pair<int32_t, int32_t>> heard;
    // The callback writes to heard, a local of this loop pass, so it has to be removed before the
    // pass ends.
    auto connection = ItemChangeAmountWindow::OnChangeValue.add(
        [&](int32_t amount, int32_t maximum) { heard.emplace_back(amount, maximum); });
    const auto* row = TableManager::Item::Find(c.item);
    counter->InitializeWindow(ItemManager::GetItemType(row->Type), row, c.view);
    EXPECT_EQ(counter->GetAmount(), c.startAmount);
    EXPECT_EQ(counter->m_nMaxAmount, c.startMax);
    EXPECT_EQ(counter->m_Amount->GetText(), c.startText);
    // Has to be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(heard.empty());
    // Only the last announcement counts; the set-up may announce more than once.
    EXPECT_EQ(heard.back(), std::make_pair(c.startAmount, c.announcedMax));
    std::vector<int32_t> amounts;
    for (int32_t step : c.steps) {
      counter->ChangeAmount(step);
      amounts.push_back(counter->GetAmount());
      // Compares the latest pair heard, so a clamped step passes whether or not it announces the
      // same amount again.
      EXPECT_EQ(heard.back(), std::make_pair(counter->GetAmount(), c.announcedMax));
    }
    EXPECT_EQ(amounts, c.amounts);
    ItemChangeAmountWindow::OnChangeValue.remove(connection);
    // Destroyed at once, so the next pass does not find an older counter beside its own on the
    // same root.
    world().destroy_immediate(&counter->object());
    RunFrames();
  }
}

TEST_F(ItemUsePopupsTest, TheChoiceCounterAndTheTypedAmount) {
  struct Step {
    const char* what;
    // free is the room left on top of the entry's own amount, not a total limit: amount 2 with 1
    // free can rise to 3, and with 0 free it stays at 2.
    int32_t amount, step, free, result;
  };
  for (const Step& c :
       {Step{"at 0, a step down stays at 0", 0, -1, 3, 0},
        Step{"nothing free: a step up keeps the amount", 2, 1, 0, 2},
        Step{"nothing free: a step down still lowers", 2, -1, 0, 1},
        Step{"free left: a step up", 2, 1, 1, 3}, Step{"far below 0 to 0", 3, -10, 5, 0}}) {
    SCOPED_TRACE(c.what);
    // The component is added on its own here, so its label is set by hand for the text check
    // further down.
    auto* entry = counterRoot->add_component<SelectItemChangeAmountWindow>();
    entry->m_Amount = PopupTemplates::Label(*counterRoot, "Amount", {0, 0}, {10, 10});
    std::vector<std::string> heard;
    auto connection = SelectItemChangeAmountWindow::OnChangeValue.add([&](int32_t i, int32_t id,
                                                                          int32_t amount) {
      heard.push_back(std::to_string(i) + " " + std::to_string(id) + " " + std::to_string(amount));
    });
    // 4 and 1001 are the entry's index and id; they come back unchanged in each announcement.
    entry->InitailizeAmount(4, 1001, c.amount, c.free);
    EXPECT_TRUE(heard.empty());  // the set-up announces nothing
    entry->ChangeAmount(c.step);
    EXPECT_EQ(entry->GetAmount(), c.result);
    // Comparing the whole list demands exactly one announcement for a step, even when the amount
    // did not change, as in the first two cases.
    EXPECT_EQ(heard, std::vector<std::string>{"4 1001 " + std::to_string(c.result)});
    EXPECT_EQ(entry->m_Amount->GetText(),
              "<color=#795A3A><b>" + std::to_string(c.result) + "</b></color>");
    SelectItemChangeAmountWindow::OnChangeValue.remove(connection);
    // Removes the component only and keeps counterRoot for the next pass. The label is a separate
    // child and has to be destroyed as well, since it is found by name.
    world().destroy_immediate(entry);
    world().destroy_immediate(counterRoot->find_child("Amount"));
  }
  struct Typed {
    const char* text;
    int32_t amount;
  };
  // Blanks around a number are accepted. Text that is no whole number, or a number too large for
  // 32 bits, gives 1. A negative number comes through as it is, so the range is not limited at
  // this step.
  for (const Typed& c : {Typed{"abc", 1}, Typed{"25", 25}, Typed{" 7 ", 7}, Typed{"", 1},
                         Typed{"99999999999", 1}, Typed{"-3", -3}, Typed{"2.5", 1}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ItemAmountRules::TypedAmount(c.text), c.amount);
  }
}

TEST_F(ItemUsePopupsTest, TimerYieldsAndIdleScaling) {
  // One use of 2 hours: 7200 s over a first item interval of 600 s gives 12 of the item.
  EXPECT_EQ(ItemAmountRules::TimerItemYield(2, 600), 12);
  // An interval of 0 gives 0 items instead of a division by zero.
  EXPECT_EQ(ItemAmountRules::TimerItemYield(2, 0), 0);
  EXPECT_EQ(ItemAmountRules::TimerIdleScale(2), 360);
  EXPECT_EQ(ItemAmountRules::TimerIdleScale(0), 0);
  // The timer popup in view mode: the idle row's gold times the scale, the item by the interval;
  // stepping to 3 triples both.
  TableData::TableData_Stageidle idle;
  idle.BasicReward = "CURRENCY,GOLD,5";
  idle.ItemCDN = {600};
  // Set before the tap, because the popup works out its prices from this row. The hook hands out a
  // pointer to a local of this test, and TearDown drops the hook.
  RewardEnvironment::CurrentStageIdle = [&idle] { return &idle; };
  Own(kTimer, 3);
  Tap(kTimer);
  auto* popup = Find<ItemUsePopup>();
  ASSERT_NE(popup, nullptr);
  auto price = [](int i) {
    return drv::text_of(std::string(kUse) + "Counter/TotalAmount/Price" + std::to_string(i) +
                        "/Amount");
  };
  EXPECT_EQ(Text(std::string(kUse) + "Counter/Amount"), Amount(1, 3));
  EXPECT_EQ(price(0), "1800") << "5 x 360 gold";
  EXPECT_EQ(price(1), "12");
  // The kTimer row lists two contents, so there is no third price.
  EXPECT_FALSE(drv::visible(std::string(kUse) + "Counter/TotalAmount/Price2"));
  EXPECT_FALSE(drv::visible(std::string(kUse) + "Slider"));
  // From 1, a step of 10 stops at the 3 held, giving 5 x 360 x 3 = 5400 gold and 12 x 3 = 36
  // items.
  ASSERT_TRUE(Click(std::string(kUse) + "Counter/Plus10"));
  EXPECT_EQ(Text(std::string(kUse) + "Counter/Amount"), Amount(3, 3));
  EXPECT_EQ(price(0), "5400");
  EXPECT_EQ(price(1), "36");
}

TEST_F(ItemUsePopupsTest, AFixedBoxSteppedToFourOpensFourAndTheRewardPopupShowsTheGain) {
  Own(kFixed, 5);
  Tap(kFixed);
  auto* popup = Find<ItemFixedPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(std::string(kFixedBox) + "Counter/Amount"), Amount(1, 5));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click(std::string(kFixedBox) + "Counter/Plus"));
  ASSERT_EQ(popup->rewardInfo.size(), 2u);
  // The popup's list follows the counter: 4 boxes of 100 gold make 400, and 4 times 2 of item 206
  // make 8.
  EXPECT_EQ(popup->rewardInfo[0].Currency.Amount, 400);
  EXPECT_EQ(popup->rewardInfo[1].Item.Amount, 8);

  // The reply is put in place before the tap that sends the request. Its count is what remains of
  // the stack, 5 - 4 = 1, while the count in the request is the number opened.
  Answer(gametest::Area::Item, gametest::Action::Use,
         R"("tableid":204,"count":1,"gain":{"items":[{"tableid":206,"count":8}]})");
  ASSERT_TRUE(Click(std::string(kFixedBox) + "Use"));
  Done();
  RunFrames();
  // The four boxes go out as one request, and a use without a choice sends no choice field.
  EXPECT_EQ(Uses(), std::vector<std::string>{"tableid=204 count=4 "});
  EXPECT_EQ(Find<ItemFixedPopup>(), nullptr);
  EXPECT_TRUE(RewardShown());
  EXPECT_EQ(Held(kFixed), 1);
  EXPECT_EQ(Held(kGem), 8);
}

TEST_F(ItemUsePopupsTest, ARandomBoxListsEqualOrGivenChancesAndDoesNotScaleItsList) {
  struct Case {
    int32_t item;
    std::vector<float> percents;
  };
  // Both boxes have the same three entries and differ only in their chances: 100 shared by three
  // gives 33 each, without the remainder, while the second row's own numbers are taken over.
  for (const Case& c : {Case{kRandom, {33, 33, 33}}, Case{kRandomSplit, {50, 30, 20}}}) {
    SCOPED_TRACE(c.item);
    Own(c.item, 4);
    Tap(c.item);
    auto* popup = Find<ItemRandomPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->percents, c.percents);
    ASSERT_TRUE(Click("Front/ItemRandomPopup/Frame/Counter/Plus"));
    EXPECT_EQ(popup->m_amountWindow->GetAmount(), 2);
    // Entry 1 is 2 gold for a single box. Had the list been scaled by the 2 boxes chosen, it would
    // read 4.
    EXPECT_EQ(popup->rewardInfo[1].Currency.Amount, 2);  // a random box's list stays
    // Closed before the next case, so that the popup found there was opened by its own tap.
    popup->OnExit();
    RunFrames();
  }
}

TEST_F(ItemUsePopupsTest, ASoulStoneUsesWholeUsesOrToastsShort) {
  Own(kSoulStone, 25);
  Tap(kSoulStone);
  ASSERT_NE(Find<ItemUsePopup>(), nullptr);
  EXPECT_TRUE(drv::visible(std::string(kUse) + "Slider"));
  // The slider compares the stack with one use and stops at full: 25 held still reads 10 of 10.
  // The colour in the tag changes when the stack is short, as the second half shows.
  EXPECT_EQ(Text(std::string(kUse) + "Slider/Text"), "<color=#73EF37>10</color>/10");
  Answer(gametest::Area::Item, gametest::Action::Use, R"("tableid":201,"count":15)");
  ASSERT_TRUE(Click(std::string(kUse) + "Use"));
  Done();
  RunFrames();
  // The count sent is in items, not uses: one use goes out as 10, and 25 - 10 leaves 15.
  EXPECT_EQ(Uses(), std::vector<std::string>{"tableid=201 count=10 "});
  EXPECT_EQ(Held(kSoulStone), 15);

  Own(kSoulStone, 6);
  Tap(kSoulStone);
  ASSERT_NE(Find<ItemUsePopup>(), nullptr);
  EXPECT_EQ(Text(std::string(kUse) + "Slider/Text"), "<color=#DA0305>6</color>/10");
  ASSERT_TRUE(Click(std::string(kUse) + "Use"));
  EXPECT_EQ(Toast(), "ui_localize_not_enought_item");
  // The one request is still the earlier use; the tap with 6 held sent nothing.
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_NE(Find<ItemUsePopup>(), nullptr);
}

TEST_F(ItemUsePopupsTest, AFailedUseLeavesThePopupOpenAndTheInventoryUnchanged) {
  Own(kFixed, 5);
  Tap(kFixed);
  ASSERT_TRUE(Click(std::string(kFixedBox) + "Counter/Plus"));
  // The server answers with result 7 in place of a stack and a gain, so there is nothing to take
  // into the inventory.
  game_.answer_result(gametest::Area::Item, gametest::Action::Use, 7);
  ASSERT_TRUE(Click(std::string(kFixedBox) + "Use"));
  Done();
  RunFrames();
  auto* popup = Find<ItemFixedPopup>();
  ASSERT_NE(popup, nullptr);
  // The chosen 2 is kept, so the use can be tried again without counting up anew.
  EXPECT_EQ(popup->m_amountWindow->GetAmount(), 2);
  EXPECT_EQ(Held(kFixed), 5);
  EXPECT_FALSE(RewardShown());
}

TEST_F(ItemUsePopupsTest, DecomposeTakesATypedTextAsOneAndBackClosesThePanelFirst) {
  Own(kConsumable, 6);
  ASSERT_TRUE(InfoPopups::Handles("ItemDecomposePopup"));
  // Opened by name, with the kind and the item id in one comma-separated text, not through a slot.
  InfoPopups::Request("ItemDecomposePopup", "InitializePopup", "Consumable,203");
  RunFrames();
  auto* popup = Find<ItemDecomposePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(std::string(kDecompose) + "InputWindow"));
  // 1 + 10 stops at the 6 held. This also moves the amount away from 1, so the later fall back to
  // 1 can be told from a panel that changed nothing.
  ASSERT_TRUE(Click(std::string(kDecompose) + "Counter/Plus10"));
  EXPECT_EQ(popup->m_nAmount, 6);
  // Back with the panel open closes only the panel.
  ASSERT_TRUE(Click(std::string(kDecompose) + "CustomAmount"));
  EXPECT_TRUE(drv::visible(std::string(kDecompose) + "InputWindow"));
  popup->OnExit();
  RunFrames();
  EXPECT_FALSE(drv::visible(std::string(kDecompose) + "InputWindow"));
  EXPECT_NE(Find<ItemDecomposePopup>(), nullptr);
  // A typed text that is no number sets 1.
  ASSERT_TRUE(Click(std::string(kDecompose) + "CustomAmount"));
  ASSERT_TRUE(drv::type(drv::find(std::string(kDecompose) + "InputWindow/Input"), "abc"));
  ASSERT_TRUE(Click(std::string(kDecompose) + "InputWindow/Confirm"));
  EXPECT_EQ(popup->m_nAmount, 1);
  EXPECT_EQ(Text(std::string(kDecompose) + "Counter/Amount"), Amount(1, 6));
  // One of item 203 contains 3 of item 206, so the price follows the typed amount as well.
  EXPECT_EQ(Text(std::string(kDecompose) + "Counter/TotalAmount/Price0/Amount"), "3");
  Answer(gametest::Area::Item, gametest::Action::Use,
         R"("tableid":203,"count":5,"gain":{"items":[{"tableid":206,"count":3}]})");
  ASSERT_TRUE(Click(std::string(kDecompose) + "Decompose"));
  Done();
  RunFrames();
  // Decomposing goes through the same Item/Use request as the other popups.
  EXPECT_EQ(Uses(), std::vector<std::string>{"tableid=203 count=1 "});
  EXPECT_EQ(Find<ItemDecomposePopup>(), nullptr);
  EXPECT_TRUE(RewardShown());
}

TEST_F(ItemUsePopupsTest, NewHeroesAreAnnouncedInOrderAfterTheRewardPopupOpened) {
  Own(kSoulStone, 20);
  Tap(kSoulStone);
  std::vector<std::string> trace;
  auto connection = HeroManager::Instance()->OnShowNewHero.add([&](int32_t id) {
    // Whether the reward popup is visible is read inside the callback, at the moment of the
    // announcement. Checked after the reply, it would be visible in either order.
    trace.push_back(std::to_string(id) + (RewardShown() ? " after the reward popup" : ""));
  });
  // The same hero is gained twice on purpose: each gain has to be announced, without merging equal
  // ones.
  Answer(gametest::Area::Item, gametest::Action::Use,
         R"("tableid":201,"count":10,"gain":{"heroes":[{"tableid":100},{"tableid":100}]})");
  ASSERT_TRUE(Click(std::string(kUse) + "Use"));
  Done();
  // Removed while trace is still alive, since the callback holds a reference to it.
  HeroManager::Instance()->OnShowNewHero.remove(connection);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"100 after the reward popup", "100 after the reward popup"}));
}

}  // namespace
