// The publisher's reports as the client's start-up installs them, over the recording services:
// every level gained is an event log beside its attribution milestone, an ad's record refreshes
// the lobby's ads badge, and a paid cash-shop package reports its revenue, a payment without a
// price none.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServicesWorld.h"
#include "content/shop/CashShopPurchase.h"
#include "engine/base/log.h"
#include "engine/services/local_services.h"
#include "platform/AdjustManager.h"
#include "platform/AdsManager.h"
#include "platform/DravSDKProcesser.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/EventFields.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/service/RedDotManager.h"

namespace {

using Strings = std::vector<std::string>;

// Levels 1 to 8, each 100 experience from the next; the publisher's table names a level's event
// "level_<level>".
class ClientPublisherReports : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    ClientServicesWorld::SetUp();
    // On the test's world, whose frames complete the services' answers.
    local_.emplace();
    local_->install();
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t l = 1; l <= 8; ++l) {
      auto row = registrytest::AddRow(group->UserLvExpTable);
      row->index = l;
      row->NextLvExp = 100;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    auto events = std::make_shared<TableManager::Rows<TableData::TableData_Fbeventlog>>();
    auto level = std::make_shared<TableData::TableData_Fbeventlog>();
    level->type = "PLAYERLEVEL";
    level->key = "level_<>";
    events->push_back(level);
    TableManager::mFBEventLog = events;
    DRAVSDK::DravSDKProcesser::Instance();
    DRAVSDK::DravSDKProcesser::IsInitialized(true);
    Helper_Reward::ResetLastCurrentLevel();
  }
  void TearDown() override {
    Helper_Reward::ResetLastCurrentLevel();
    DRAVSDK::DravSDKProcesser::ResetStatics();
    ClientServicesWorld::TearDown();
    local_.reset();
  }
  Strings Logged(std::string_view call) const {
    Strings out;
    for (const auto& e : local_->log.entries())
      if (e.service + "." + e.method == call) out.push_back(e.text());
    return out;
  }
  // Pays the package through the client's store and lets the store answer.
  CashShopStore::Outcome Pay(const std::string& packageId) {
    std::optional<CashShopStore::Outcome> got;
    CashShopStore::Purchase(
        packageId, [&got](CashShopStore::Outcome outcome, engine::Secret) { got = outcome; });
    for (int i = 0; i < 5 && !got; ++i) world().tick();
    return got.value_or(CashShopStore::Outcome::Failed);
  }

  std::optional<engine::services::LocalServices> local_;
};

TEST_F(ClientPublisherReports, EveryLevelOfAJumpIsLoggedInOrder) {
  AccountManager::Instance()->UpdateLevel(2, 50);
  local_->log.clear();
  Helper_Reward::UpdatePlayerLevel(350);  // 2 -> 6 with 0 left
  EXPECT_EQ(AccountManager::Instance()->Level(), 6);
  EXPECT_EQ(Logged("analytics.log_event"),
            (Strings{"analytics.log_event(level_3)", "analytics.log_event(level_4)",
                     "analytics.log_event(level_5)", "analytics.log_event(level_6)"}));
  // Beside them, the attribution's own milestone of level 3.
  EXPECT_EQ(
      Logged("attribution.track_event"),
      Strings{"attribution.track_event(" + std::string(AdjustManager::EVENT_PLAYERLEVEL_3) + ")"});
}

TEST_F(ClientPublisherReports, AnAdsRecordRefreshesTheAdsBadge) {
  Strings refreshed;
  engine::Connection heard = RedDotManager::OnRefresh.add(
      [&refreshed](RedDotType type) { refreshed.emplace_back(engine::enum_name(type)); });
  AdsManager::Instance()->AddPickupReward(AdsManager::AdsRewardType::ADReward1);
  RedDotManager::OnRefresh.remove(heard);
  EXPECT_EQ(refreshed, Strings{"ADS"});
}

TEST_F(ClientPublisherReports, APaidPackageReportsItsRevenueAndOneWithoutAPriceNone) {
  local_->settings.store_amounts.insert_or_assign("pkg_gem", "4.99");
  local_->settings.store_currency = "EUR";
  AdjustManager::Instance();
  local_->log.clear();
  ASSERT_EQ(Pay("pkg_gem"), CashShopStore::Outcome::Purchased);
  EXPECT_EQ(Logged("attribution.track_event"),
            Strings{"attribution.track_event(" + std::string(AdjustManager::EVENT_REVENUE) +
                    ", 4.99, EUR, local-transaction-1)"});

  local_->log.clear();
  engine::log::clear_recent();
  ASSERT_EQ(Pay("pkg_free_price"), CashShopStore::Outcome::Purchased);
  EXPECT_TRUE(Logged("attribution.track_event").empty());
  EXPECT_TRUE(engine::log::recent_contains("pkg_free_price carries no price"));

  // A payment that did not go through is no revenue either, and says nothing.
  local_->settings.store_outcomes.insert_or_assign("pkg_gem", "cancelled");
  engine::log::clear_recent();
  ASSERT_EQ(Pay("pkg_gem"), CashShopStore::Outcome::Cancelled);
  EXPECT_TRUE(Logged("attribution.track_event").empty());
  EXPECT_FALSE(engine::log::recent_contains("carries no price"));
}

}  // namespace
