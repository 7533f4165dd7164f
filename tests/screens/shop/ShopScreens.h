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
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "model/DefineObjectPool.h"
#include "support/TempPaths.h"
#include "content/RequestFixture.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroManager.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "platform/StoreService.h"
#include "screens/shop/CashShopPurchasePopup.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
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
inline void PreparePackageSlotPool(const testsupport::TempPaths& temp) {
  const std::string name(DefineCashShop::CASH_SHOP_PRODUCT_ITEM_TEMPLATE);
  std::vector<engine::BundleFile> entries = {{name, "template", "prefab", name}};
  ASSERT_TRUE(engine::pack_bundle(temp.paths().shipped / "AssetBundle" /
                                      AssetBundleManager::GetBundleName(
                                          DefineObjectPool::CASHSHOP_UI_POOL, {"prefab"}),
                                  entries)
                  .ok());
  ObjectPoolManager::Instance()->assetBundleTypeList = {DefineObjectPool::CASHSHOP_UI_POOL};
  ObjectPoolManager::Instance()->Init();
}

class ShopScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    secrets_.push_back(kTokenMark);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    CashShopPurchasePopup::Register();
    SpecialSellerScreens::Register();
    local_ = std::make_unique<engine::services::LocalServices>();
    local_->install();
    StoreService::Install();
    pass_ = std::make_shared<ZKShare::Define::SPass>();
    pass_->eventid = 4;
    EventManager::Instance()->AddPass(pass_);
    RecordSteps();
  }
  void TearDown() override {
    for (const engine::Connection& c : purchases_) CashShopManager::OnPurchaseEvent.remove(c);
    AccountManager::OnChangeUserInfo.remove(userInfo_);
    RedDotManager::OnRefresh.remove(redDots_);
    CashShopStore::Purchase = nullptr;
    CashShopHooks::ShowInstantPopup = nullptr;
    CashShopHooks::IsFreeForInstantPopup = nullptr;
    GuiManager::ClearAll();
    local_.reset();
    RequestTestOn::TearDown();
  }

  void Tables(const TableSetup& setup) {
    auto group = registrytest::MakeMinimalGroup();
    if (setup.showVip) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = "VipShow";
      row->Value = "1";
    }
    for (auto [name, value] : setup.config) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = name;
      row->Value = value;
    }
    for (auto [index, trigger] : setup.growthSteps) {
      auto row = registrytest::AddRow(group->CashShopQuestRewardTable);
      row->index = index;
      row->ShopId = "pkg_grow";
      row->Trigger = trigger;
      row->Reward = "CURRENCY,GOLD,10";
    }
    for (auto [id, store] :
         {std::pair{kPaid, "store_daily"}, std::pair{"pkg_select", "store_select"},
          std::pair{"pkg_common", "store_common"}}) {
      auto row = registrytest::AddRow(group->CashShopIndexTable);
      row->PackageId = id;
      row->Android = store;
    }
    for (int32_t id : setup.heroes) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->FactionID = 2;
      unit->Name = "HERO_" + std::to_string(id);
    }
    for (const ProductRow& p : setup.products) {
      auto row = registrytest::AddRow(group->PackageProductGroupTable);
      row->PackageId = p.packageId;
      row->Group = p.group;
      row->Product = p.product;
    }
    for (const ColourRow& c : setup.colours) {
      if (c.hero) {
        auto row = registrytest::AddRow(group->CashShopHeroTable);
        row->Index = c.index;
        row->TitleInlineColor = c.titleInline;
        row->TitleOutlineColor = c.titleOutline;
        row->DescInlineColor = c.descInline;
        row->DescOutlineColor = c.descOutline;
      } else {
        auto row = registrytest::AddRow(group->CashShopSkinTable);
        row->Index = c.index;
        row->TitleInlineColor = c.titleInline;
        row->TitleOutlineColor = c.titleOutline;
      }
    }
    for (const InstantRow& i : setup.instants) {
      auto row = registrytest::AddRow(group->CashShopInstantTable);
      row->Index = i.index;
      row->Type = i.type;
      row->PackageId = i.packageId;
      row->PackageName = "NAME_" + std::to_string(i.index);
      row->PackageDesc = "DESC_" + std::to_string(i.index);
      row->PackagePrice = i.price;
      row->BadgePercent = 30;
      row->VipPoint = i.vipPoint;
    }
    if (setup.more) setup.more(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
  }

  engine::services::LocalServices& services() { return *local_; }

  // The shown toast's key; "-" without one.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    if (!toast || !toast->object().active_in_hierarchy() || !toast->m_ViewText) return "-";
    return toast->m_ViewText->key;
  }
  static void CloseToast() {
    GuiManager::Instance()->Show<ToastMessagePopup>(GuiManager::ELayerType::Front, false);
  }
  static int BuySounds() {
    int n = 0;
    for (const std::string& clip : testsupport::HeardClips()) n += clip == "Effect_Buy";
    return n;
  }
  bool PassPremium() const { return pass_->premium; }
  static bool NewMail() { return AccountManager::Instance()->GetUserData().newmail; }

  std::vector<std::string> steps;

 private:
  // Each observable success step, with the state of the steps after it.
  void RecordSteps() {
    purchases_.push_back(CashShopManager::OnPurchaseEvent.add([this](const std::string& id) {
      steps.push_back("purchase " + id + ": vip " +
                      std::to_string(AccountManager::Instance()->GetVipPoint()) + ", mail " +
                      (NewMail() ? "true" : "false") + ", toast " + ToastKey() + ", buy " +
                      std::to_string(BuySounds()));
    }));
    userInfo_ = AccountManager::OnChangeUserInfo.add([this] {
      steps.push_back("vip " + std::to_string(AccountManager::Instance()->GetVipPoint()));
    });
    HeroManager::Instance()->OnShowNewHero.add([this](int32_t n) {
      steps.push_back("new hero " + std::to_string(n) + ": mail " + (NewMail() ? "true" : "false"));
    });
    redDots_ = RedDotManager::OnRefresh.add([this](RedDotType type) {
      if (type != RedDotType::MAIL) return;
      steps.push_back(std::string("mail dots: mail ") + (NewMail() ? "true" : "false") +
                      ", toast " + ToastKey() + ", buy " + std::to_string(BuySounds()));
    });
  }

  std::unique_ptr<engine::services::LocalServices> local_;
  Shared<ZKShare::Define::SPass> pass_;
  std::vector<engine::Connection> purchases_;
  engine::Connection userInfo_{};
  engine::Connection redDots_{};
};

}  // namespace shopscreens
