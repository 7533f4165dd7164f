// The confirmations before spending, worked through the UI driver with a logged-in player: the
// plain box's answers and amounts, the guild-point box, the payment list, the fast idle box's
// countdown, question and day change, and the purchase notice.

#include "screens/shop/BuyConfirmPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "account/AccountEnvironment.h"
#include "account/TimeEventManager.h"
#include "content/guild/GuildManager.h"
#include "engine/media/particles.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::Currency;

// Each prefix leads to one popup's frame; the tests append a button name to click it or a text
// name to read it.
constexpr const char* kBox = "Front/BuyConfirmPopup/Frame/";
constexpr const char* kGuildBox = "Front/BuyConfirmPopup_GuildPoint/Frame/";
constexpr const char* kIdleBox = "Front/BuyConfirmPopup_IdleReward/Frame/";
constexpr const char* kPaymentBox = "Front/BuyConfirmPaymentPopup/Frame/";
constexpr const char* kQuestion = "Front/ConfirmPopup/Frame/";

// Shared ground for the confirmation boxes: prices in the tables, readable texts, and hooks that
// let the code under test read this fixture's wallet and bonus. The tests vary what the player
// owns, press a button and compare the recorded answers and the toast.
class BuyConfirmTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The first use in a day is free, the second costs 200 and the third 300; the day change test
    // expects these prices back.
    for (auto [index, cash] : {std::pair{1, 0}, std::pair{2, 200}, std::pair{3, 300}}) {
      auto row = registrytest::AddRow(group->FastIdleTable);
      row->Index = index;
      row->FastIdleCash = cash;
    }
    // Slot purchases of 5 from 100 slots: 100 stars, 50 more after every second purchase.
    auto system =
        std::make_shared<TableData::TableData_Systembasic>(*group->SystemBasicTable->List.front());
    system->UNIT_SLOT_DIA = 100;
    system->UNIT_SLOT_EXT_DIA = 50;
    system->UNIT_SLOT_EXT = 5;
    system->UNIT_SLOT_CNT = 2;
    system->UNIT_SLOT_DEF = 100;
    // The row is a copy of the group's first one, so fields not set above keep their values while
    // the shared original stays untouched. It must be in place before Init.
    group->SystemBasicTable->List.front() = system;
    ASSERT_TRUE(TableManager::Init(group).ok());
    BuyConfirmPopup::Register();
    BuyConfirmPopup_IdleReward::Register();
    texts_["ui_localize_not_enought_any"] = "not enough <%1%>";
    texts_["ui_localize_guild_point"] = "guild points";
    texts_["ui_localize_Initialization_time"] = "renews in <%1%>";
    texts_["ui_localize_remain_value"] = "<%1%> left";
    texts_["ui_localize_fastidle_use_desc"] = "use for <%1%>?";
    // The hook reads vipBonus when it is called, not when it is installed, so a test may change
    // the bonus with a box already open.
    AccountEnvironment::GetFastIdleAddCount = [this] { return vipBonus; };
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
  }
  void TearDown() override {
    // The bonus hook captures this fixture, so it must not stay installed after the test object is
    // gone. The wallet, reward UI and guild are also static state and would carry over to the next
    // test.
    AccountEnvironment::GetFastIdleAddCount = nullptr;
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::SetUi(nullptr);
    GuildManager::Instance()->m_playerGuild = nullptr;
    ShopScreenTest::TearDown();
  }

  // Sets the balances straight on the account, with no request, so request counts are not
  // affected.
  static void Own(int64_t star, int64_t gold) {
    AccountManager::Instance()->GetCurrency()->star = star;
    AccountManager::Instance()->GetCurrency()->gold = gold;
  }
  static std::string Text(const std::string& path) { return drv::text_of(path); }
  template <class P>
  static bool Shown() {
    // A popup that was never created and one that is found but inactive both count as not shown.
    auto* popup = GuiManager::Instance()->Find<P>();
    return popup && popup->object().active_self();
  }
  // The recorded answers of one callback.
  std::function<void(bool)> Recorder() {
    // Only actual calls are recorded, so an empty list means the callback never ran, which differs
    // from a recorded false. The callback uses this fixture and must not be called after the test.
    return [this](bool yes) { answers.push_back(yes); };
  }

  std::vector<bool> answers;
  // The extra fast idle uses reported by the hook; zero unless a test changes it.
  int32_t vipBonus = 0;
};

TEST_F(BuyConfirmTest, ThePlainBoxAnswersTrueOnlyForAConfirmedPriceThePlayerCanPay) {
  struct Case {
    const char* what;
    std::vector<std::string> params;
    int64_t star;
    const char* button;
    std::vector<bool> answers;
    std::string toast;
  };
  // The price is 100 throughout. A refusal, a balance of 50 and a missing parameter all leave the
  // answers empty: the callback is not called with false in these cases.
  const Case cases[] = {
      {"enough", {"title", "desc"}, 150, "Confirm", {true}, "-"},
      {"short", {"title", "desc"}, 50, "Confirm", {}, "not enough STAR"},
      {"no", {"title", "desc"}, 150, "Cancel", {}, "-"},
      {"fewer than two parameters", {"title"}, 150, "Confirm", {}, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the toast of the previous case, so that "-" below means this case raised none.
    CloseToast();
    answers.clear();
    Own(c.star, 0);
    auto* box = GuiManager::Instance()->Show<BuyConfirmPopup>(GuiManager::ELayerType::Front, true,
                                                              c.params);
    ASSERT_NE(box, nullptr);
    // An earlier case may have left 100 here. Starting from 0 shows whether the fill wrote the
    // amount or stopped early.
    box->m_nAmount = 0;
    box->InitalizeConfirm(Currency::STAR, 100, Recorder(), ButtonSound::Effect_Lock,
                          ButtonSound::Effect_Back);
    EXPECT_EQ(box->m_nAmount, c.params.size() < 2 ? 0 : 100) << "nothing is kept without two";
    ASSERT_TRUE(drv::click(std::string(kBox) + c.button));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(ToastKey(), c.toast);
    EXPECT_FALSE(Shown<BuyConfirmPopup>()) << "every answer closes the box";
  }
}

TEST_F(BuyConfirmTest, TheOwnStarShowsInFullAndOtherCurrenciesShortened) {
  struct Case {
    Currency currency;
    int64_t price;
    std::string priceText, haveText;
  };
  // Only the owned STAR amount is written out, as 12345; the STAR price of 15000 still becomes
  // 15K. Owned gold of 54321 becomes 54K, with the remainder cut off, and 900 is too small to
  // shorten.
  const Case cases[] = {
      {Currency::STAR, 15000, "15K", "12345"},
      {Currency::GOLD, 900, "900", "54K"},
  };
  Own(12345, 54321);
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.currency));
    auto* box = GuiManager::Instance()->Show<BuyConfirmPopup>(
        GuiManager::ELayerType::Front, true, std::vector<std::string>{"title", "desc"});
    ASSERT_NE(box, nullptr);
    // No callback is needed because the box is only read and then cancelled.
    box->InitalizeConfirm(c.currency, c.price, nullptr, ButtonSound::None, ButtonSound::None);
    EXPECT_EQ(Text(std::string(kBox) + "Price"), c.priceText);
    EXPECT_EQ(Text(std::string(kBox) + "Have"), c.haveText);
    EXPECT_EQ(box->m_Title->Key(), "title");
    EXPECT_EQ(box->m_Description->Key(), "desc");
    ASSERT_TRUE(drv::click(std::string(kBox) + "Cancel"));
  }
}

TEST_F(BuyConfirmTest, TheGuildPointBoxPaysWithTheSpendablePoints) {
  struct Case {
    const char* what;
    int32_t points;
    const char* button;
    std::vector<bool> answers;
    std::string toast;
  };
  // The price is 200 points, so 12000 covers it and 150 does not.
  const Case cases[] = {
      {"enough", 12000, "Confirm", {true}, "-"},
      {"short", 150, "Confirm", {}, "ui_localize_not_enought_any"},
      {"no", 12000, "Cancel", {}, "-"},
  };
  auto guild = std::make_shared<ZKShare::Define::SGuild>();
  GuildManager::Instance()->m_playerGuild = guild;
  Own(0, 0);  // the price is not in gold, whatever the fill's currency
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseToast();
    answers.clear();
    // The account refers to this same guild object, so changing the points here is enough; it
    // happens before the box is filled because the fill writes them into Have.
    guild->point = c.points;
    auto* box = GuiManager::Instance()->Show<BuyConfirmPopup_GuildPoint>(
        GuiManager::ELayerType::Front, true, std::vector<std::string>{"title", "desc"});
    ASSERT_NE(box, nullptr);
    box->InitializeConfirm_GuildPoint(200, Recorder(), ButtonSound::Effect_Lock,
                                      ButtonSound::Effect_Back);
    EXPECT_EQ(Text(std::string(kGuildBox) + "Have"), std::to_string(c.points));
    EXPECT_EQ(box->m_Icon->GetImageName(), BuyConfirmPopup_GuildPoint::kIcon);
    EXPECT_EQ(box->m_IconToTypeUse->GetImageName(), BuyConfirmPopup_GuildPoint::kIcon);
    ASSERT_TRUE(drv::click(std::string(kGuildBox) + c.button));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(ToastKey(), c.toast);
    // Unlike the plain box's toast, this one is reported by its key, so the finished text needs
    // its own check: the guild point name is looked up first and then put into "not enough <%1%>".
    if (c.toast != "-") {
      auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
      EXPECT_EQ(toast->m_ViewText->GetText(), "not enough guild points");
    }
    EXPECT_FALSE(Shown<BuyConfirmPopup_GuildPoint>());
  }
}

TEST_F(BuyConfirmTest, ThePaymentListAnswersTrueOnlyWhenEveryCostCanBePaid) {
  struct Case {
    const char* what;
    int64_t star;
    const char* button;
    std::vector<bool> answers;
    std::string toast;
  };
  // Gold is 500 in each case and covers its cost of 100, so the stars decide: 60 pays the 50 asked
  // and 10 does not. The toast names the currency that falls short, even though the first cost
  // could be paid.
  const Case cases[] = {
      {"every cost held", 60, "Confirm", {true}, "-"},
      {"the second cost missing", 10, "Confirm", {}, "not enough STAR"},
      {"no", 60, "Cancel", {}, "-"},
  };
  RewardList costs;
  for (const char* cost : {"CURRENCY,GOLD,100", "CURRENCY,STAR,50"}) {
    // Each string yields a list of rewards, and its first entry becomes one cost in the box.
    costs.push_back(Helper_Reward::ReturnRewards(cost, 0, 0)->front());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseToast();
    answers.clear();
    Own(c.star, 500);
    auto* box =
        GuiManager::Instance()->Show<BuyConfirmPaymentPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(box, nullptr);
    box->InitalizeConfirm("ui_localize_consume_material", costs, Recorder(),
                          ButtonSound::Effect_Lock, ButtonSound::Effect_Back);
    // The list is given a frame before its entries are counted.
    world().tick();
    EXPECT_EQ(box->m_Title->Key(), "ui_localize_consume_material");
    EXPECT_EQ(box->m_scrollContent->itemCount(), 2);
    ASSERT_TRUE(drv::click(std::string(kPaymentBox) + c.button));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(ToastKey(), c.toast);
    EXPECT_FALSE(Shown<BuyConfirmPaymentPopup>());
  }
}

TEST_F(BuyConfirmTest, TheHeroSlotPriceGrowsAfterEveryStepOfPurchases) {
  struct Case {
    int32_t slots;
    int64_t need;
  };
  // The step is the slots above 100, divided by 5 per purchase and then by 2 purchases, rounded
  // down. For 105 slots that is one purchase and no step, so 100; for 110 it is two purchases and
  // one step, so 150; for 120 it is four purchases and two steps, so 200.
  const Case cases[] = {{100, 100}, {105, 100}, {110, 150}, {120, 200}};
  Own(777, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    // The owned slots must be set before the box is filled, as the price is worked out from them.
    AccountManager::Instance()->UpdateHeroSlot(c.slots);
    auto* box = GuiManager::Instance()->Show<BuyConfirmPopup_HeroIncreaseSlot>(
        GuiManager::ELayerType::Front, true);
    ASSERT_NE(box, nullptr);
    box->InitalizeSlotPopup();
    EXPECT_EQ(box->m_nNeedAmount, c.need);
    EXPECT_EQ(Text("Front/BuyConfirmPopup_HeroIncreaseSlot/Frame/Price"), std::to_string(c.need));
    EXPECT_EQ(Text("Front/BuyConfirmPopup_HeroIncreaseSlot/Frame/Have"), "777");
    EXPECT_EQ(box->m_Description->Key(), "ui_localize_hero_addslot_desc");
    ASSERT_TRUE(drv::click("Front/BuyConfirmPopup_HeroIncreaseSlot/Frame/Cancel"));
  }
}

// A confirmed and affordable purchase sends one request, updates the slot count from the reply and
// raises the event once. A refusal or a short balance sends nothing and raises nothing.
TEST_F(BuyConfirmTest, AHeroSlotYesBuysTheSlotsThenRaisesTheConfirmation) {
  constexpr const char* kSlotBox = "Front/BuyConfirmPopup_HeroIncreaseSlot/Frame/";
  int raised = 0;
  const engine::Connection raisedBy =
      BuyConfirmPopup_HeroIncreaseSlot::OnConfirmEvent.add([&] { ++raised; });
  struct Case {
    const char* what;
    int64_t star;
    const char* button;
    int requests;
    int raised;
    std::string toast;
  };
  // With 110 slots the price is 150, so 500 stars are enough and 50 are not.
  const Case cases[] = {
      {"no", 500, "Cancel", 0, 0, "-"},
      {"short", 50, "Confirm", 0, 0, "ui_localize_not_enought_currency"},
      {"enough", 500, "Confirm", 1, 1, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseToast();
    raised = 0;
    Own(c.star, 0);
    // Put back for every case, because a successful purchase moves the count to 115 and the
    // starting point should not depend on the order of the cases.
    AccountManager::Instance()->UpdateHeroSlot(110);
    // Requests pile up over the whole test, so each case compares the growth from here and not the
    // total.
    const size_t before = game_.requests().size();
    // The reply is prepared in the cases that send nothing too, so it is the missing request that
    // proves the box stayed quiet, not a missing answer. The 115 is the 110 owned plus one
    // purchase of 5.
    Answer(gametest::Area::Hero, gametest::Action::ExtendSlot, R"("heroslot":115)");
    auto* box = GuiManager::Instance()->Show<BuyConfirmPopup_HeroIncreaseSlot>(
        GuiManager::ELayerType::Front, true);
    ASSERT_NE(box, nullptr);
    box->InitalizeSlotPopup();
    ASSERT_TRUE(drv::click(std::string(kSlotBox) + c.button));
    // The box closes on the tap itself, before the reply has been handled.
    EXPECT_FALSE(Shown<BuyConfirmPopup_HeroIncreaseSlot>());
    Done();
    const auto got = game_.requests();
    ASSERT_EQ(got.size() - before, static_cast<size_t>(c.requests));
    if (c.requests) {
      EXPECT_EQ(got.back().path, "/Hero/ExtendSlot");
      EXPECT_EQ(AccountManager::Instance()->HeroSlot(), 115);
    }
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(ToastKey(), c.toast);
  }
  // The event is static and the listener holds a reference to a local counter, so it has to be
  // removed before that counter goes out of scope.
  BuyConfirmPopup_HeroIncreaseSlot::OnConfirmEvent.remove(raisedBy);
}

// Adds an opener for the fast idle box to the shared setup; its tests cover the countdown, the
// second question and the day change.
class IdleRewardBoxTest : public BuyConfirmTest {
 protected:
  // Opens the box in the order its fill expects: parameters with Show, then price and callback,
  // then the time left. The third parameter is the uses-left text shown in Remain.
  BuyConfirmPopup_IdleReward* Open(int64_t price, double hoursLeft = 24) {
    auto* box = GuiManager::Instance()->Show<BuyConfirmPopup_IdleReward>(
        GuiManager::ELayerType::Front, true,
        std::vector<std::string>{"ui_localize_fastidle_title", "ui_localize_fastidle_desc",
                                 "3 left"});
    if (!box) return nullptr;
    box->InitalizeConfirm(Currency::STAR, price, Recorder(), ButtonSound::Effect_Lock,
                          ButtonSound::Effect_Back);
    // The time is given in hours and may be a fraction, so 1.0 / 3600 * 61 hours becomes 61
    // seconds.
    box->SetRemainTime(engine::TimeSpan::from_seconds(hoursLeft * 3600));
    return box;
  }
  static std::string Countdown() { return Text(std::string(kIdleBox) + "RemainTime"); }
};

TEST_F(IdleRewardBoxTest, TheCountdownShowsTheTimeLeftWithoutDaysLoweredEverySecond) {
  struct Case {
    double hours;
    std::string first, second;
  };
  // The first text is already one second below the time set: 24 hours reads 23:59:59 and 61
  // seconds reads 00:01:00. Whole days are dropped, so 50 hours, two days and two hours, reads
  // 01:59:59.
  const Case cases[] = {
      {24, "renews in 23:59:59", "renews in 23:59:58"},
      {1.0 / 3600 * 61, "renews in 00:01:00", "renews in 00:00:59"},
      {50, "renews in 01:59:59", "renews in 01:59:58"},
  };
  Own(1000, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    ASSERT_NE(Open(200, c.hours), nullptr);
    EXPECT_EQ(Text(std::string(kIdleBox) + "Remain"), "3 left");
    EXPECT_EQ(Countdown(), c.first);
    // One simulated second must lower the text by exactly one.
    world().run_seconds(1.0, 1010);
    EXPECT_EQ(Countdown(), c.second);
  }
  // Closing stops the countdown.
  ASSERT_TRUE(drv::click(std::string(kIdleBox) + "Cancel"));
  // The text is read after the box has closed, so any later change could only come from a
  // countdown still running.
  const std::string last = Countdown();
  world().run_seconds(2.0, 2010);
  EXPECT_EQ(Countdown(), last);
}

TEST_F(IdleRewardBoxTest, AYesWithAPriceAsksOnceAndAFreeUseConfirmsAtOnce) {
  struct Case {
    const char* what;
    int64_t price;
    int64_t star;
    const char* question;  // the question's button; none when no question is expected
    std::vector<bool> answers;
    std::string toast;
  };
  // The balance is checked before the question: 100 stars against a price of 200 gives the toast
  // and no question. A price of 0 skips the question and confirms even with no stars.
  const Case cases[] = {
      {"a price, asked and confirmed", 200, 1000, "Confirm", {true}, "-"},
      {"a price, asked and refused", 200, 1000, "Cancel", {}, "-"},
      {"free", 0, 0, nullptr, {true}, "-"},
      {"short", 200, 100, nullptr, {}, "not enough STAR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CloseToast();
    answers.clear();
    Own(c.star, 0);
    ASSERT_NE(Open(c.price), nullptr);
    ASSERT_TRUE(drv::click(std::string(kIdleBox) + "Confirm"));
    EXPECT_FALSE(Shown<BuyConfirmPopup_IdleReward>());
    // The idle box has closed by now in every case; with a payable price the question takes its
    // place.
    EXPECT_EQ(Shown<ConfirmPopup>(), c.question != nullptr);
    if (c.question) {
      auto* question = GuiManager::Instance()->Find<ConfirmPopup>();
      // The price fills the placeholder of the question text, so the player sees 200 again before
      // paying.
      EXPECT_EQ(question->m_ConfirmMessage->GetText(), "use for 200?");
      EXPECT_TRUE(answers.empty()) << "nothing before the question's answer";
      ASSERT_TRUE(drv::click(std::string(kQuestion) + c.question));
      EXPECT_FALSE(Shown<ConfirmPopup>());
    }
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(ToastKey(), c.toast);
  }
}

TEST_F(IdleRewardBoxTest, TheDayChangeTakesThePriceAndTheUsesLeftAgain) {
  struct Case {
    int32_t vipBonus;
    int32_t usesLeft;
    std::string price, remain;
  };
  // The row is MAX_FASTIDLE (3) + the VIP bonus - the uses left + 1.
  const Case cases[] = {
      {0, 3, "0", "3 left"},
      {1, 4, "0", "4 left"},
      {1, 3, "200", "3 left"},
      {0, 1, "300", "1 left"},
  };
  Own(1000, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remain + " with a bonus of " + std::to_string(c.vipBonus));
    // No table row holds a price of 999, so the prices read below must come from the day change
    // and not from the opening.
    ASSERT_NE(Open(999, 2), nullptr);
    // The bonus and the uses left change while the box is open and before the event, which is when
    // the box has to pick them up.
    vipBonus = c.vipBonus;
    AccountManager::Instance()->UpdateFastIdleCount(c.usesLeft);
    TimeEventManager::OnDailyChange.raise();
    // With no bonus and 3 left the row is 3 + 0 - 3 + 1 = 1, which is free. A bonus of 1 with 4
    // left gives row 1 as well, with 3 left it gives row 2 at 200, and no bonus with 1 left gives
    // row 3 at 300.
    EXPECT_EQ(Text(std::string(kIdleBox) + "Price"), c.price);
    EXPECT_EQ(Text(std::string(kIdleBox) + "Remain"), c.remain);
    ASSERT_TRUE(drv::click(std::string(kIdleBox) + "Cancel"));
  }
  // A closed box no longer follows the day.
  AccountManager::Instance()->UpdateFastIdleCount(1);
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(Text(std::string(kIdleBox) + "Remain"), cases[3].remain);
  EXPECT_FALSE(Shown<BuyConfirmPopup_IdleReward>());
}

TEST_F(BuyConfirmTest, ThePurchaseNoticePlaysItsEffectEachTimeItShows) {
  // The second pass shows the notice again after it was closed, to check that the effect starts on
  // a repeated showing and not just on the first.
  for (int shown = 1; shown <= 2; ++shown) {
    auto* notice =
        GuiManager::Instance()->Show<PurchaseNotifyPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->m_purchaseParticle.get(), nullptr);
    // The particle system being checked sits on the child named Main, not on the object that holds
    // m_purchaseParticle.
    engine::SceneObject* main = notice->m_purchaseParticle->object().find_child("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->get_component<engine::ParticleSystem>()->is_playing()) << shown;
    EXPECT_FALSE(notice->m_purchaseParticle->IsLoop());
    notice->OnExit();
    EXPECT_FALSE(Shown<PurchaseNotifyPopup>());
    // Time passes between closing and the next showing, so the second pass does not follow in the
    // same moment.
    world().run_seconds(2.0, 2010);
  }
}

}  // namespace
