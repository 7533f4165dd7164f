// The amount-buy base's quantity clamp and texts (a wrapping 32-bit total included) and the
// single-reward list's order: merged kinds, heroes last and merged by hero and grade.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/ItemAmountBuyBase.h"
#include "ui/widgets/ItemSlotWorld.h"
#include "ui/widgets/TableRewardController.h"

namespace uitest {
namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

// Builds the popup by hand: a bare object with the component and the three labels that the checks
// read. They are assigned before the first InitializePopup, which writes into them.
class AmountBuyTest : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    wallet = std::make_shared<ZKShare::Define::SCurrency>();
    // Hands out the fixture's own wallet, so a test can change gold or star between calls and the
    // popup sees it the next time it asks.
    RewardEnvironment::Wallet = [this] { return wallet; };
    engine::SceneObject* root = engine::create_object("AmountBuy", &gui->FrontCanvas()->object());
    popup = root->add_component<ItemAmountBuyBase>();
    popup->m_ItemAmount = PopupTemplates::Label(*root, "Amount", {0, 0}, {100, 30});
    popup->m_ItemPrice = PopupTemplates::Label(*root, "Price", {0, -40}, {100, 30});
    popup->m_UseCurrency = PopupTemplates::Label(*root, "Held", {0, -80}, {100, 30});
  }
  void TearDown() override {
    // The function above captures the fixture, so it must not stay behind when the fixture is
    // destroyed.
    RewardEnvironment::Wallet = nullptr;
    ItemSlotWorld::TearDown();
  }
  Shared<ZKShare::Define::SCurrency> wallet;
  ItemAmountBuyBase* popup = nullptr;
};

TEST_F(AmountBuyTest, TheQuantityStaysBetweenOneAndTheMostThePlayerCanPay) {
  struct Case {
    const char* what;
    Currency currency;
    int64_t held;
    int32_t price, asked;
    int32_t amount;
    const char* priceText;
    bool red;
  };
  // The result is the asked amount held between 1 and held / price, and never below 1. 1,000 / 300
  // allows 3, so five become three for 900. 299 / 300 allows none, yet the amount stays 1 and the
  // price turns red.
  const Case cases[] = {
      {"five asked, three payable", Currency::GOLD, 1'000, 300, 5, 3, "900", false},
      {"none asked", Currency::GOLD, 1'000, 300, 0, 1, "300", false},
      {"a negative ask", Currency::GOLD, 1'000, 300, -4, 1, "300", false},
      {"not even one payable", Currency::GOLD, 299, 300, 3, 1, "300", true},
      {"STAR totals in full", Currency::STAR, 100'000, 12'345, 1, 1, "12345", false},
      {"gold totals shortened", Currency::GOLD, 100'000, 12'345, 1, 1, "12K", false},
      // 100,000 x 50,000 wraps in 32 bits to 705,032,704, which 10^9 gold would pay.
      {"a total past 32 bits is not payable", Currency::GOLD, 1'000'000'000, 100'000, 50'000,
       10'000, "1000M", false},
      {"a billion payable at price 1", Currency::GOLD, 1'000'000'000, 1, INT_MAX, 1'000'000'000,
       "1000M", false},
      {"the largest quantity at the largest price", Currency::STAR, int64_t{INT_MAX} * 2, INT_MAX,
       INT_MAX, 2, "4294967294", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The currency not in use is set to 0, so a popup that looked at the wrong one would allow too
    // little.
    wallet->gold = k.currency == Currency::GOLD ? k.held : 0;
    wallet->star = k.currency == Currency::STAR ? k.held : 0;
    popup->InitializePopup(nullptr, k.currency, k.price);
    // Comes after InitializePopup, because the limit is worked out from the currency and price
    // given there.
    popup->InitAmount(k.asked);
    EXPECT_EQ(popup->nItemAmount, k.amount);
    EXPECT_EQ(popup->m_ItemAmount->GetText(), std::to_string(k.amount));
    EXPECT_EQ(popup->m_ItemPrice->GetText(), k.priceText);
    const engine::Color expected = k.red ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    EXPECT_EQ(popup->m_ItemPrice->localizeTarget->color(), expected);
  }
  wallet->gold = 1'000;
  popup->InitializePopup(nullptr, Currency::GOLD, 300);
  // SetAmount adds to the current quantity instead of replacing it. InitializePopup starts at 1,
  // so this gives 2; adding 5 gives 7, cut to 3; taking 10 away stops at 1.
  popup->SetAmount(1);
  EXPECT_EQ(popup->nItemAmount, 2);
  popup->SetAmount(5);
  EXPECT_EQ(popup->nItemAmount, 3);
  popup->SetAmount(-10);
  EXPECT_EQ(popup->nItemAmount, 1);
  // The held amount follows the same rule as the price: gold is shortened, STAR is written in
  // full.
  wallet->gold = 123'456;
  popup->InitializePopup(nullptr, Currency::GOLD, 300);
  EXPECT_EQ(popup->m_UseCurrency->GetText(), "123K");
  wallet->star = 123'456;
  popup->InitializePopup(nullptr, Currency::STAR, 300);
  EXPECT_EQ(popup->m_UseCurrency->GetText(), "123456");
}

// Sets no kind, as a new Rewards already counts as CURRENCY; the expected texts below depend on
// that.
Rewards Gold(int64_t amount) {
  Rewards r;
  r.Currency.Amount = amount;
  return r;
}
Rewards Hero(const Shared<const TableData::TableData_Unitbase>& unit, int32_t grade,
             int64_t amount = 1) {
  Rewards r;
  r.wealth = Wealth::HERO, r.Hero.tUnit = unit, r.Hero.grade = grade, r.Hero.Amount = amount;
  return r;
}

// Turns the list into texts so that order and content are compared at once. Amounts are written
// for heroes and currency only; other kinds give just their name. A hero entry needs its unit set,
// because the ID is read from it.
std::vector<std::string> Describe(const RewardList& list) {
  std::vector<std::string> out;
  for (const Rewards& r : list) {
    std::string s = engine::enum_name(r.wealth);
    if (r.wealth == Wealth::HERO) {
      s += " " + std::to_string(r.Hero.tUnit->ID) + "/g" + std::to_string(r.Hero.Grade()) + " x" +
           std::to_string(r.Hero.Amount);
    } else if (r.wealth == Wealth::CURRENCY) {
      s += " " + std::to_string(r.Currency.Amount);
    }
    out.push_back(s);
  }
  return out;
}

TEST(TableRewardOrder, HeroesComeLastOnePerHeroAndGradeInOrderOfFirstAppearance) {
  auto a = std::make_shared<TableData::TableData_Unitbase>();
  a->ID = 1;
  auto b = std::make_shared<TableData::TableData_Unitbase>();
  b->ID = 2;
  Rewards item;
  item.wealth = Wealth::USEREXP, item.UserExp.Amount = 4;
  // Hero 1 appears at grade 3 twice, with 1 and 2, and becomes one entry of 3 in the place of the
  // first. At grade 4 it stays an entry of its own. The two gold entries remain apart while the
  // flag is false.
  const RewardList bag{Gold(10), Hero(a, 3), Hero(b, 5), item, Hero(a, 3, 2), Hero(a, 4), Gold(5)};
  EXPECT_EQ(Describe(TableRewardController::Arrange(bag, false)),
            (std::vector<std::string>{"CURRENCY 10", "USEREXP", "CURRENCY 5", "HERO 1/g3 x3",
                                      "HERO 2/g5 x1", "HERO 1/g4 x1"}));
  const auto merged = Describe(TableRewardController::Arrange(bag, true));
  // With the flag true, 10 and 5 become a single entry of 15. Its place in the list is left open;
  // the next check only asks that a hero still comes last.
  EXPECT_EQ(std::count(merged.begin(), merged.end(), "CURRENCY 15"), 1);
  EXPECT_EQ(merged.back().substr(0, 4), "HERO");
}

}  // namespace
}  // namespace uitest
