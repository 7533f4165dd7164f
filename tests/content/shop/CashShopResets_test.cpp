// The cash shop's timed work: the daily, weekly and monthly resets of the purchase counts (with
// the subscriptions' daily claim against the loopback game server and the first-purchase bonuses
// opened again), each waiting real seconds to its server-time boundary + 1 whatever the device's
// own clock says, and the end of the beginner offer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "ShopRecords.h"
#include "account/AccountManager.h"
#include "content/shop/CashShopManager.h"
#include "core/TimeManager.h"
#include "engine/base/device_clock.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using DefineCashShop::CashShopTabType;
using engine::DateTime;
using gametest::Action;
using gametest::Area;
using Tab = CashShopTabType;
using shoptest::Goods;
using shoptest::Subscription;
using shoptest::When;

class CashShopResetTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    group->CashShopDailyTable = std::make_shared<TableData::CashShopDailyTable>();
    registrytest::AddRow(group->CashShopDailyTable)->PackageId = "daily";
    group->CashShopWeeklyTable = std::make_shared<TableData::CashShopWeeklyTable>();
    registrytest::AddRow(group->CashShopWeeklyTable)->PackageId = "weekly";
    group->CashShopMonthlyTable = std::make_shared<TableData::CashShopMonthlyTable>();
    registrytest::AddRow(group->CashShopMonthlyTable)->PackageId = "monthly";
    group->CashShopStarTable = std::make_shared<TableData::CashShopStarTable>();
    for (const auto& [id, reset] : {std::pair{"cash_weekly", "Weekly"},
                                    std::pair{"cash_monthly", "Monthly"}, std::pair{"cash", ""}}) {
      auto row = registrytest::AddRow(group->CashShopStarTable);
      row->PackageId = id;
      row->FirstReset = reset;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    refreshes = 0;
    connection = CashShopManager::OnRefreshEndShop.add([this] { ++refreshes; });
  }
  void TearDown() override {
    CashShopManager::OnRefreshEndShop.remove(connection);
    CashShopHooks::RefreshMailReddot = nullptr;
    engine::DeviceClock::use_system();
    RequestTestOn::TearDown();
  }

  static CashShopManager& shop() { return *CashShopManager::Instance(); }
  // Every package bought once this period and once before; three subscriptions of 0, 1 and 2
  // days left.
  static void Bought() {
    shop().SetPurchaseDataList(std::make_shared<std::vector<Shared<ZKShare::Define::SGoods>>>(
        std::vector{Goods("daily", 1), Goods("weekly", 1), Goods("monthly", 1), Goods("daily", 1),
                    Goods("other", 1)}));
    shop().SetPurchaseOnceHistoryList({"cash_weekly", "cash_monthly", "cash", "daily"});
  }
  static std::vector<int32_t> Counts() {
    std::vector<int32_t> out;
    for (const auto& g : shop().GetPurchaseDataList()) out.push_back(g->purchasecount);
    return out;
  }
  static std::vector<std::string> Reopened() {
    std::vector<std::string> out;
    for (const char* id : {"cash_weekly", "cash_monthly", "cash", "daily"})
      if (shop().IsFirstPurchasePackage(id)) out.emplace_back(id);
    return out;
  }
  // Real time passing by `seconds` in one step, then a frame.
  void Pass(double seconds) {
    time_->advance(seconds);
    tick();
  }

  int refreshes = 0;
  engine::Connection connection{};
};

TEST_F(CashShopResetTest, EachResetZeroesItsTabAndReopensItsFirstPurchases) {
  struct Case {
    const char* name;
    void (CashShopManager::*reset)();
    std::vector<int32_t> counts;  // daily, weekly, monthly, the second daily record, other
    std::vector<std::string> reopened;
  };
  const Case cases[] = {
      {"daily", &CashShopManager::DailyReset, {0, 1, 1, 1, 1}, {}},
      {"weekly", &CashShopManager::WeeklyReset, {1, 0, 1, 1, 1}, {"cash_weekly"}},
      {"monthly", &CashShopManager::MonthlyReset, {1, 1, 0, 1, 1}, {"cash_monthly"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shop().BuildCatalogue();
    Bought();
    refreshes = 0;
    (shop().*c.reset)();
    EXPECT_EQ(Counts(), c.counts);
    EXPECT_EQ(Reopened(), c.reopened);
    EXPECT_EQ(refreshes, 1);
  }
  // Without subscriptions the daily reset claims nothing.
  Done();
  EXPECT_TRUE(game_.requests().empty());
}

TEST_F(CashShopResetTest, DailyResetClaimsTheSubscriptionsAndCountsTheirDays) {
  struct Case {
    bool newrecv;
    bool mailFlag;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.newrecv);
    AccountManager::Instance()->UpdateNewMail(false);
    int mailDots = 0;
    CashShopHooks::RefreshMailReddot = [&] { ++mailDots; };
    shop().BuildCatalogue();
    shop().SetSubScriptPurchaseDataList(
        std::make_shared<std::vector<Shared<ZKShare::Define::SSubscriptGoods>>>(
            std::vector{Subscription("ended", 0), Subscription("month", 1)}));
    Answer(Area::CashShop, Action::Claim, c.newrecv ? R"("newrecv":true)" : "");
    const size_t before = game_.requests().size();
    shop().DailyReset();
    // The subscription of 0 days ends; the one of 1 day has its last day left.
    ASSERT_EQ(shop().GetSubscriptPurchaseDataList().size(), 1u);
    EXPECT_EQ(shop().GetSubscriptPurchaseDataList()[0]->packageid, "month");
    EXPECT_EQ(shop().GetSubscriptPurchaseDataList()[0]->subscriptioncount, 0);
    Done();
    const auto sent = game_.requests();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent[before].path, "/CashShop/Claim");
    EXPECT_EQ(sent[before].fields, (gametest::Fields{{"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(AccountManager::Instance()->GetUserData().newmail, c.mailFlag);
    EXPECT_EQ(mailDots, c.mailFlag ? 1 : 0);
  }
}

struct BoundaryCase {
  const char* name;
  DateTime server;
  DateTime device;  // the device's own clock, in whatever zone it is set to
  Tab tab;
  double seconds;  // real seconds to the reset
};
constexpr double kDay = 86400;
const BoundaryCase kBoundaries[] = {
    {"DailyBeforeMidnight", When(2024, 3, 1, 23, 59, 50), When(2024, 3, 1, 23, 59, 50), Tab::Daily,
     11},
    {"DailyDeviceAZoneAhead", When(2024, 3, 1, 23, 59, 50), When(2024, 3, 2, 8, 59, 50), Tab::Daily,
     11},
    // The day's whole seconds leave out whole days: at 00:00:00 the wait is the 1 s added alone.
    {"DailyAtMidnight", When(2024, 3, 2), When(2024, 3, 1, 15), Tab::Daily, 1},
    {"WeeklyOnSundayNight", When(2024, 3, 3, 23, 59, 50), When(2024, 3, 3, 23, 59, 50), Tab::Weekly,
     11},
    {"WeeklyOnMonday", When(2024, 3, 4, 0, 0, 10), When(2024, 3, 3, 14), Tab::Weekly, 7 * kDay - 9},
    {"MonthlyInALeapFebruary", When(2024, 2, 28, 23, 59, 50), When(2024, 2, 28, 23, 59, 50),
     Tab::Monthly, kDay + 11},
    {"MonthlyAtTheYearsEnd", When(2024, 12, 31, 23, 59, 50), When(2025, 1, 1, 5), Tab::Monthly, 11},
};

class CashShopBoundaryTest : public CashShopResetTest,
                             public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(CashShopBoundaryTest, ResetWaitsForTheServerClocksBoundary) {
  const BoundaryCase& c = GetParam();
  engine::DeviceClock::set_local_now(c.device);
  TimeManager::Instance()->SetBaseTime(c.server);
  ASSERT_TRUE(shop().Initialize());
  Bought();
  const size_t slot = c.tab == Tab::Daily ? 0 : c.tab == Tab::Weekly ? 1 : 2;
  Pass(c.seconds - 0.5);
  EXPECT_EQ(Counts()[slot], 1);
  Pass(1.0);
  EXPECT_EQ(Counts()[slot], 0);
  // The reset waits for its next boundary again, until the restart's release stops it.
  CashShopManager* const released = &shop();
  EXPECT_TRUE(released->IsResetRunning(c.tab));
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_FALSE(released->IsResetRunning(c.tab));
  tick();
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CashShopBoundaryTest, ::testing::ValuesIn(kBoundaries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CashShopResetTest, BeginnerEndRefreshesTheShopOnceWhenAhead) {
  TimeManager::Instance()->SetBaseTime(When(2024, 3, 1, 12));
  shop().SetBeginnerEndTime(When(2024, 3, 1, 11));
  Pass(5.0);
  EXPECT_EQ(refreshes, 0);
  shop().SetBeginnerEndTime(When(2024, 3, 1, 12, 0, 30));
  EXPECT_EQ(shop().GetBeginnerEndTime(), When(2024, 3, 1, 12, 0, 30));
  Pass(24.0);
  EXPECT_EQ(refreshes, 0);
  Pass(2.0);
  EXPECT_EQ(refreshes, 1);
  Pass(100.0);
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
