#pragma once
// What the cash-shop screen tests share: a logged-in player against the loopback game server,
// the local store service selling the packages of the shop index, the shop's popups registered,
// the balance tables a test names (VIP display, heroes, product groups, special-seller rows), and
// the success steps of a purchase as they are observed, each with what had happened before it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DefineObjectPool.h"
#include "net/NetTestSupport.h"
#include "platform/StoreService.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace shopscreens {

// A paid package the store sells (as "store_daily"); the shop index also sells "pkg_select" and
// "pkg_common".
inline constexpr const char* kPaid = "pkg_daily";
inline constexpr const char* kTokenMark = "local-purchase-token";

struct ProductRow {
  const char* packageId;
  int32_t group;
  const char* product;
};

struct InstantRow {
  int32_t index;
  const char* type;
  const char* packageId;
  int32_t price = 300;
  int32_t vipPoint = 0;
};

// A hero-tab (with description colours) or skin-tab colour row of one package index.
struct ColourRow {
  bool hero;
  int32_t index;
  const char* titleInline;
  const char* titleOutline;
  const char* descInline = "";
  const char* descOutline = "";
};

struct TableSetup {
  bool showVip = true;
  std::vector<int32_t> heroes;
  std::vector<ProductRow> products;
  std::vector<InstantRow> instants;
  std::vector<std::pair<const char*, const char*>> config;
  // Growth steps of "pkg_grow": (index, mission trigger).
  std::vector<std::pair<int32_t, const char*>> growthSteps;
  std::vector<ColourRow> colours;
  // Further rows a test adds before the tables are loaded.
  std::function<void(TableData::TableGroup&)> more;
};

// The pooled product slots of the package widgets: their template packed into the cash shop's
// bundle under the temporary paths, and the pool started on it.
void PreparePackageSlotPool(const testsupport::TempPaths& temp);

class ShopScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  ShopScreenTest();
  ~ShopScreenTest() override;

  void SetUp() override;
  void TearDown() override;

  void Tables(const TableSetup& setup);

  engine::services::LocalServices& services();

  // The shown toast's key; "-" without one.
  static std::string ToastKey();
  static void CloseToast();
  static int BuySounds();
  bool PassPremium() const;
  static bool NewMail();

  std::vector<std::string> steps;

 private:
  // Each observable success step, with the state of the steps after it.
  void RecordSteps();

  std::unique_ptr<engine::services::LocalServices> local_;
  Shared<ZKShare::Define::SPass> pass_;
  std::vector<engine::Connection> purchases_;
  engine::Connection userInfo_{};
  engine::Connection redDots_{};
};

}  // namespace shopscreens
