/*
 * Checks the arithmetic around costs and yields: scaling a price, testing whether the account can
 * pay, reading owned against given amounts, and working out what idling earns per minute. The
 * account side is faked through the fixture's wallet and stacks and through the RewardEnvironment
 * callbacks, which a test sets before it calls Helper_Reward. Toasts land in ui->shown, where the
 * tests count them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

#include "support/RegistryFixture.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardBuilders.h"
#include "tables/rewards/RewardWorld.h"
#include "tables/rows/ItemGachaTables.h"

namespace {

using rewardtest::Gold;
using rewardtest::OfKind;
using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

class RewardCosts : public rewardtest::RewardWorld {
 protected:
  void SetUp() override {
    RewardWorld::SetUp();
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = 1001;
    item->Name = "item_name_1001";
    InitOk();
    // Item() passes this row to the builder, so its rewards point to the item with Index 1001, the
    // key under which the tests fill stacks.
    itemRow = group->ItemTable->List[0];
  }
  Rewards Item(int64_t amount) { return rewardtest::Item(itemRow, amount); }

  Shared<const TableData::TableData_Item> itemRow;
};

// Reads the currency part for anything but an item, so it suits only the two kinds that scaling
// changes.
int64_t CostAmountOf(const Rewards& r) {
  return r.wealth == Wealth::ITEM ? r.Item.Amount : r.Currency.Amount;
}

TEST_F(RewardCosts, DiscountsAndImpressionsTruncate) {
  // Discount keeps 100 minus the percentage, Impression adds the percentage, and both drop the
  // fraction: 50% off 999 leaves 499, and 3 items plus 50% make 4. A discount below 0 or above 100
  // and a negative impression leave the reward as it was, so 100.5 is ignored while 100 gives 0.
  struct Case {
    const char* name;
    Rewards reward;
    // A plain function pointer, to which lambdas without captures convert. The literal inside the
    // lambda picks the overload: 15 takes the integer form, 12.5f the float form.
    Rewards (*scale)(Rewards);
    int64_t expected;
  };
  const Case cases[] = {
      {"15% off 1000", Gold(1000), [](Rewards r) { return Helper_Reward::Discount(r, 15); }, 850},
      {"50% off 999", Gold(999), [](Rewards r) { return Helper_Reward::Discount(r, 50); }, 499},
      {"101% is ignored", Gold(1000), [](Rewards r) { return Helper_Reward::Discount(r, 101); },
       1000},
      {"-5% is ignored", Gold(1000), [](Rewards r) { return Helper_Reward::Discount(r, -5); },
       1000},
      {"100% off", Gold(1000), [](Rewards r) { return Helper_Reward::Discount(r, 100); }, 0},
      {"item 30% off 10", Item(10), [](Rewards r) { return Helper_Reward::Discount(r, 30); }, 7},
      {"12.5% off 1000", Gold(1000), [](Rewards r) { return Helper_Reward::Discount(r, 12.5f); },
       875},
      {"float 101% is ignored", Gold(1000),
       [](Rewards r) { return Helper_Reward::Discount(r, 100.5f); }, 1000},
      // 0.7 is not exact in single precision: 99.3f × 3 truncates to 297, not 297.9.
      {"0.7% off 3", Gold(3), [](Rewards r) { return Helper_Reward::Discount(r, 0.7f); }, 2},
      {"20% on 1000", Gold(1000), [](Rewards r) { return Helper_Reward::Impression(r, 20); }, 1200},
      {"item 50% on 3", Item(3), [](Rewards r) { return Helper_Reward::Impression(r, 50); }, 4},
      {"-1% is ignored", Gold(1000), [](Rewards r) { return Helper_Reward::Impression(r, -1); },
       1000},
      {"2.5% on 1000", Gold(1000), [](Rewards r) { return Helper_Reward::Impression(r, 2.5f); },
       1025},
      {"float -0.5% is ignored", Gold(1000),
       [](Rewards r) { return Helper_Reward::Impression(r, -0.5f); }, 1000},
      // In single precision 16777217 is 16777216: the bonus comes from the rounded amount.
      {"100% on 16777217", Gold(16777217),
       [](Rewards r) { return Helper_Reward::Impression(r, 100.0f); }, 16777217 + 16777216},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CostAmountOf(c.scale(c.reward)), c.expected) << c.name;
  }
  // Other kinds come back as they were; the caller's reward is never changed.
  const Rewards exp = rewardtest::UserExp(100);
  EXPECT_EQ(Helper_Reward::Discount(exp, 50).UserExp.Amount, 100);
  EXPECT_EQ(Helper_Reward::Impression(exp, 50.0f).UserExp.Amount, 100);
  const Rewards price = Gold(1000);
  (void)Helper_Reward::Discount(price, 50);
  EXPECT_EQ(price.Currency.Amount, 1000);
}

TEST_F(RewardCosts, OnlyItemsAndCurrenciesAreChecked) {
  wallet->gold = 100;
  stacks[1001] = 5;
  // An item with an amount but no table row. Nothing says which stack would pay for it, so it
  // counts as not payable.
  Rewards rowless = rewardtest::OfKind(Wealth::ITEM);
  rowless.Item.Amount = 1;
  struct Case {
    const char* name;
    RewardList costs;
    // True means the costs can be paid, and both functions answer in the same sense. A skin is
    // passed over, so a list holding only a skin is payable.
    bool payable;
  };
  const Case cases[] = {
      {"empty", {}, true},
      {"skin only", {OfKind(Wealth::SKIN)}, true},
      {"gold equal", {Gold(100)}, true},
      {"gold short", {Gold(101)}, false},
      {"items equal", {Item(5), Gold(1)}, true},
      {"items short", {Gold(1), Item(6)}, false},
      {"item without its row", {rowless}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Helper_Reward::IsNotVaildRewards(c.costs), c.payable) << c.name;
    EXPECT_EQ(Helper_Reward::IsNotVaildRewardsNotice(c.costs), c.payable) << c.name;
  }
  // One notice per failed check, for the first entry that cannot be paid.
  ASSERT_EQ(ui->shown.size(), 3u);
  // Three of the seven cases cannot be paid and both functions ran on each, so three toasts also
  // show that the plain check stays silent.
  for (const auto& shown : ui->shown) {
    EXPECT_EQ(shown.kind, RecordingRewardUi::Kind::Toast);
    EXPECT_EQ(shown.text, "ui_localize_not_enought_any");
    EXPECT_EQ(shown.value, 1.0f);
  }
  ui->shown.clear();
  // The form for a single reward: 1000 exceeds the 100 gold held and raises a toast, 10 is covered
  // and raises none.
  EXPECT_FALSE(Helper_Reward::IsNotVaildRewardsNotice(Gold(1000)));
  EXPECT_TRUE(Helper_Reward::IsNotVaildRewardsNotice(Gold(10)));
  EXPECT_EQ(ui->shown.size(), 1u);
}

TEST_F(RewardCosts, OwnedAndGivenAmounts) {
  wallet->crystal = 40;
  stacks[1001] = 3;
  RewardEnvironment::VipPoint = [] { return int64_t{77}; };
  struct Case {
    const char* name;
    Rewards reward;
    // The owned amount comes first, the given amount second. Equipment answers 1 and 1 although no
    // stack is set for it, while heroes and skins answer 0 twice.
    std::pair<int64_t, int64_t> amounts;
  };
  const Case cases[] = {
      {"currency", Gold(9, Currency::CRYSTAL), {40, 9}},
      {"item", Item(2), {3, 2}},
      {"equipment", OfKind(Wealth::EQUIP), {1, 1}},
      {"vip", rewardtest::VipPoint(5), {77, 5}},
      {"hero", OfKind(Wealth::HERO), {0, 0}},
      {"skin", OfKind(Wealth::SKIN), {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Helper_Reward::GetRewardAmount(c.reward), c.amounts) << c.name;
  }
}

TEST_F(RewardCosts, IdleYieldPerMinute) {
  // The number of payouts per minute is cut to a whole number: 60 / 7 gives 8, so 3 hero
  // experience becomes 24. The result holds gold, hero experience and user experience, in that
  // order. An interval of 0 yields nothing at all.
  struct Case {
    const char* name;
    int32_t cd;
    const char* basic;
    int32_t userExp;
    // Training counts in whole percent, vip and housing as fractions: on a base of 100, 15 adds 15
    // and 0.1 adds 10.
    float training, vip, housing;
    std::tuple<int32_t, int32_t, int32_t> expected;
  };
  const Case cases[] = {
      {"no bonuses", 10, "CURRENCY,GOLD,2", 5, 0, 0, 0, {12, 0, 30}},
      {"no interval", 0, "CURRENCY,GOLD,2,CURRENCY,HERO_EXP,3", 5, 0, 0, 0, {0, 0, 0}},
      {"7 seconds give 8", 7, "CURRENCY,HERO_EXP,3,CURRENCY,GOLD,1", 1, 0, 0, 0, {8, 24, 8}},
      {"first gold only", 60, "CURRENCY,GOLD,10,CURRENCY,GOLD,99", 0, 0, 0, 0, {10, 0, 0}},
      // 100 + 100·15/100 + 100·0.1 + 100·0.05 in float: 130 for both.
      {"bonuses", 60, "CURRENCY,GOLD,100,CURRENCY,HERO_EXP,100", 0, 15, 0.1f, 0.05f, {130, 130, 0}},
      // 10 + 0.7 truncates to 10.
      {"truncated", 60, "CURRENCY,GOLD,10", 0, 7, 0, 0, {10, 0, 0}},
  };
  TableData::TableData_Stageidle row;
  // The callback refers to the row itself, so refilling the row in the loop is enough for the next
  // case.
  RewardEnvironment::CurrentStageIdle = [&row] { return &row; };
  for (const Case& c : cases) {
    row.BasicRewardCD = c.cd;
    row.BasicReward = c.basic;
    row.UserExp = c.userExp;
    // The bonus values are copied into the callbacks, which therefore do not depend on the loop's
    // case object.
    RewardEnvironment::TrainingStat = [t = c.training](Currency) { return t; };
    RewardEnvironment::IdleGoldAddPercent =
        RewardEnvironment::IdleHeroExpAddPercent = [v = c.vip] { return v; };
    RewardEnvironment::HousingGoldPercent =
        RewardEnvironment::HousingHeroExpPercent = [h = c.housing] { return h; };
    EXPECT_EQ(Helper_Reward::GetIdleMinutesRewards(), c.expected) << c.name;
  }
  // Clearing the callback also drops its reference to the local row.
  RewardEnvironment::CurrentStageIdle = nullptr;  // no stage: nothing
  EXPECT_EQ(Helper_Reward::GetIdleMinutesRewards(), std::make_tuple(0, 0, 0));
}

}  // namespace
