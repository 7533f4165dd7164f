// A cash-shop purchase end to end over the local store service: the game server's check, the
// store's payment, then the purchase with the store's token in the form body, against the
// loopback game server. The token reaches no log line and no line of the services' log.

#include "platform/StoreService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "content/RequestFixture.h"
#include "content/shop/CashShopPurchase.h"

namespace {

using gametest::Action;
using gametest::Area;

class StoreServiceTest : public contenttest::RequestTestOn<platformtest::PlatformWorld> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    StoreService::Install();
    secrets_.push_back(kTokenMark);
  }
  void TearDown() override {
    CashShopStore::Purchase = nullptr;
    RequestTestOn::TearDown();
  }
  // Buys the package and lets the check, the store's answer and the purchase arrive.
  void Buy(const char* packageId) {
    DefineCashShop::Purchase(
        packageId,
        [this](const std::string& id, int32_t vip, int32_t premium) {
          trace.push_back("bought " + id + " vip " + std::to_string(vip) + " premium " +
                          std::to_string(premium));
        },
        [this] { trace.push_back("failed"); });
    for (int i = 0; i < 3; ++i) {
      Done();
      tick(3);
    }
    Done();
  }
  std::vector<std::string> PathsSince(size_t before) const {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) out.push_back(got[i].path);
    return out;
  }

  static constexpr const char* kTokenMark = "local-purchase-token";
  std::vector<std::string> trace;
};

TEST_F(StoreServiceTest, PurchasedPackageReachesThePurchaseWithTheStoresToken) {
  Answer(Area::CashShop, Action::Purchase, R"("packageid":"pkg_gem","vippoint":300,"premiumid":0)");
  Buy("pkg_gem");
  const auto got = game_.requests();
  ASSERT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check", "/CashShop/Purchase"}));
  EXPECT_EQ(got[1].method, "POST");
  EXPECT_EQ(got[1].fields, (gametest::Fields{{"packageid", "pkg_gem"},
                                             {"type", "1"},
                                             {"purchasetoken", "local-purchase-token-1"},
                                             {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(trace, (std::vector<std::string>{"bought pkg_gem vip 300 premium 0"}));
  // Without a shop index row the store sells the package under its own id.
  EXPECT_EQ(local->log.count("store.purchase"), 1);
  EXPECT_TRUE(local->log.contains("store.purchase(pkg_gem)"));
  EXPECT_TRUE(local->log.contains("store.purchased(pkg_gem, purchased, ***)"));
}

TEST_F(StoreServiceTest, UnpaidOrRefusedPurchasesSendNoPurchase) {
  struct Case {
    const char* name;
    const char* outcome;  // the store's setting for the product; "" for purchased
    bool storeFails;
    bool refuseCheck;
    int payments;
    std::vector<std::string> trace;
  };
  const Case cases[] = {
      {"cancelled", "cancelled", false, false, 1, {"failed"}},
      {"failed outcome", "failed", false, false, 1, {"failed"}},
      {"store unreachable", "", true, false, 1, {"failed"}},
      {"pending waits for the store", "pending", false, false, 1, {}},
      {"refused check", "", false, true, 0, {"failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    local->settings.store_outcomes = {};
    if (*c.outcome) local->settings.store_outcomes.insert_or_assign("pkg_gem", c.outcome);
    local->settings.failures = c.storeFails ? std::vector<std::string>{"store.purchase"}
                                            : std::vector<std::string>{};
    local->log.clear();
    trace.clear();
    const size_t before = game_.requests().size();
    if (c.refuseCheck) game_.answer_result(Area::CashShop, Action::Check, 5);
    Buy("pkg_gem");
    EXPECT_EQ(PathsSince(before), (std::vector<std::string>{"/CashShop/Check"}));
    EXPECT_EQ(local->log.count("store.purchase"), c.payments);
    EXPECT_EQ(trace, c.trace);
  }
}

TEST_F(StoreServiceTest, WithoutAStoreServiceThePaymentFails) {
  engine::services::install(nullptr);
  Buy("pkg_gem");
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check"}));
  EXPECT_EQ(trace, (std::vector<std::string>{"failed"}));
}

}  // namespace
