// A cash-shop purchase end to end over the local store service: the game server's check, the
// store's payment, then the purchase with the store's token in the form body, against the
// loopback game server. The token reaches no log line and no line of the services' log.

#include "platform/StoreService.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "PlatformFixture.h"
#include "content/RequestFixture.h"
#include "content/shop/CashShopPurchase.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/rows/CashShopTables.h"

namespace {

using gametest::Action;
using gametest::Area;

class StoreServiceTest : public contenttest::RequestTestOn<platformtest::PlatformWorld> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    // The tables are the process's: every test starts from the fewest rows (a test that sold a
    // package under a shop index row would otherwise leave that row to the next).
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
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
    DoneThroughStore();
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
    local->settings.failures =
        c.storeFails ? std::vector<std::string>{"store.purchase"} : std::vector<std::string>{};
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

// A payment the store answered Pending for completes some frames later, outside the purchase:
// its own token reaches the purchase under the package paid for (the product the shop index names
// maps back to it), without a callback, and once granted nothing stays kept.
TEST_F(StoreServiceTest, APendingPaymentCompletedLaterIsPurchasedUnderItsPackage) {
  const testsupport::TempPaths temp;  // the stand-in keeps its pending payments in the data folder
  secrets_.push_back("local-pending-token");
  auto group = registrytest::MakeMinimalGroup();
  auto row = registrytest::AddRow(group->CashShopIndexTable);
  row->PackageId = "pkg_gem";
  row->Android = "gp_gem";
  ASSERT_TRUE(TableManager::Init(group).ok());
  local->settings.store_outcomes.insert_or_assign("gp_gem", "pending");
  local->settings.store_pending_frames = 40;
  Buy("pkg_gem");
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check"}));
  EXPECT_TRUE(DataStorage::PrefsManager::HasKey("CashShop_PendingPayments"));
  tick(40);
  DoneThroughStore();
  ASSERT_EQ(PathsSince(0), (std::vector<std::string>{"/CashShop/Check", "/CashShop/Purchase"}));
  EXPECT_EQ(game_.requests()[1].fields,
            (gametest::Fields{{"packageid", "pkg_gem"},
                              {"type", "1"},
                              {"purchasetoken", "local-pending-token-1"},
                              {"token", std::string(nettest::kToken)}}));
  EXPECT_TRUE(local->log.contains("store.completed(gp_gem, purchased, ***)"));
  EXPECT_TRUE(trace.empty());
  EXPECT_TRUE(DefineCashShop::KeptPurchasePackages().empty());
  EXPECT_FALSE(DataStorage::PrefsManager::HasKey("CashShop_PendingPayments"));
}

// The store sells a package only under a product the shop index names for the client's billing
// kind; the payment still falls back to the package's own id.
TEST_F(StoreServiceTest, APackageHasAStoreProductOnlyWhenTheShopIndexNamesOne) {
  auto group = registrytest::MakeMinimalGroup();
  for (auto [id, android, ios] : {std::tuple{"pkg_both", "gp_both", "ios_both"},
                                  std::tuple{"pkg_ios_only", "", "ios_only"}}) {
    auto row = registrytest::AddRow(group->CashShopIndexTable);
    row->PackageId = id;
    row->Android = android;
    row->IOS = ios;
  }
  ASSERT_TRUE(TableManager::Init(group).ok());
  struct Case {
    const char* packageId;
    bool sold;
    const char* product;
  };
  const Case cases[] = {
      {"pkg_both", true, "gp_both"},
      {"pkg_ios_only", false, ""},
      {"pkg_unlisted", false, "pkg_unlisted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packageId);
    EXPECT_EQ(StoreService::HasProduct(c.packageId), c.sold);
    EXPECT_EQ(StoreService::ProductId(c.packageId), c.product);
  }
}

}  // namespace
