// The pass and first-purchase pages with the client's own installation against the loopback game
// server: the first-purchase offer's button leads through its purchase trigger to the cash shop
// on the offer's tab, and the pass page's premium is bought through the cash shop's road on the
// local store service, marking the pass premium.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/ClientServerWorld.h"
#include "content/events/EventManager.h"
#include "content/quest/TriggerManager.h"
#include "content/shop/CashShopManager.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "screens/events/BattlePassPopup.h"
#include "screens/events/EventPurchasePopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "screens/shop/CashShopPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/registry/Event.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/EventMissionTables.h"
#include "tables/rows/EventTables.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// Adds a local store and running shop and trigger managers to the server world, so a purchase can
// pass from a page's button through the store to the loopback server and back.
class ClientEventTradePages : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    auto offer = registrytest::AddRow(group->EventTable);
    offer->EventID = 104, offer->TypeEventID = 4, offer->EventType = "BUYINAPP";
    auto buyInApp = registrytest::AddRow(group->EventBuyInAppTable);
    buyInApp->index = 40, buyInApp->EventBuyInAppID = 4;
    // The trigger text has parts split by semicolons. The first becomes the page's TriggerEnum,
    // and the second reappears as the shop tab the button must lead to, Monthly.
    buyInApp->Trigger = "FIRST_PURCHASE_GOODS;Monthly;3",
    buyInApp->BuyInAppReward = "CURRENCY,STAR,300";
    auto pass = registrytest::AddRow(group->EventTable);
    pass->EventID = 2, pass->TypeEventID = 2, pass->EventType = "PASS";
    auto passRow = registrytest::AddRow(group->EventPassTable);
    // PassInappID must equal the PackageId of the cash shop index row below; that shared name
    // leads from the pass to its store product.
    passRow->EventID = 2, passRow->PassInappID = "pkg_battlepass";
    // Makes reward rows 201 and 202 at step counts 10 and 20. The pass record in the premium test
    // has a resetpoint of 15, between the two.
    for (int32_t i = 1; i <= 2; ++i) {
      auto level = registrytest::AddRow(group->EventPassRewardTable);
      level->index = 200 + i, level->EventID = 2, level->PassStepCount = 10 * i;
      level->PassBasicReward = "CURRENCY,GOLD,1", level->PassPayReward = "CURRENCY,STAR,1";
    }
    auto index = registrytest::AddRow(group->CashShopIndexTable);
    // The package and the store product have different names on purpose: the server hears
    // pkg_battlepass, while the store's log must show store_battlepass.
    index->PackageId = "pkg_battlepass", index->Android = "store_battlepass";
    return group;
  }
  void SetUp() override {
    ClientServerWorld::SetUp();
    testsupport::PrepareUiSounds();
    secrets_.push_back("local-purchase-token");
    local_ = std::make_unique<engine::services::LocalServices>();
    local_->install();
    ASSERT_TRUE(CashShopManager::Instance()->Initialize());
    // The login's load starts the trigger manager, which answers the triggers' go-tos.
    ASSERT_TRUE(TriggerManager::Instance()->Initialize());
  }
  void TearDown() override {
    // The manager outlives the test, so its lists are emptied by hand. The packet list is cleared
    // through its pointer and not replaced, because the tests push into it without creating it.
    EventManager& events = *EventManager::Instance();
    events.m_passDataList.clear();
    events.m_passRewardDataList.clear();
    events.m_passPacketList->clear();
    ClientServerWorld::TearDown();
    // Released after the base class has taken the client down, so the store service still exists
    // while the client is closing.
    local_.reset();
  }
  // Returns a reference into the loaded tables. An unknown type id is recorded as a failure and
  // answered with the first row, since a reference must be returned; the table therefore may not
  // be empty.
  static const TableData::TableData_Event& EventRow(int32_t typeId) {
    for (const auto& row : TableManager::Event::FindAll()) {
      if (row->TypeEventID == typeId) return *row;
    }
    ADD_FAILURE() << "no event " << typeId;
    return *TableManager::Event::FindAll().front();
  }
  // Opens the page through the installed hook and returns it as P. The result is null when there
  // is no host, no current page or a page of another type, so callers assert on it before use.
  template <class P>
  P* OpenPage(const char* page, int32_t typeId) {
    EventManager::Hooks().openEventHost(page, EventRow(typeId));
    auto* host = gui->Find<EventParentPopup>();
    return host ? dynamic_cast<P*>(host->m_currEvent.get()) : nullptr;
  }

  // Owned by the fixture because the tests read its log after the purchase.
  std::unique_ptr<engine::services::LocalServices> local_;
};

// Checks the whole way from the offer's table text to the shop's selected tab.
TEST_F(ClientEventTradePages, TheFirstPurchaseOffersButtonOpensTheCashShopOnTheOffersTab) {
  auto* page = OpenPage<FirstPurchasePopup>("FirstPurchasePopup", 4);
  ASSERT_NE(page, nullptr);
  // Confirms the trigger text was parsed when the page opened, which separates a parsing failure
  // from a failure of the move that follows.
  EXPECT_EQ(page->m_triggerData.TriggerEnum, DefineEvent::TRIGGERS::FIRST_PURCHASE_GOODS);
  ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Offer")));

  RunSeconds(1.0);  // the wipe to the lobby, then the shop
  ASSERT_TRUE(Settle());
  auto* shop = gui->Find<CashShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<CashShopPopup>());
  // Behind it, the lobby the purchase triggers go through; the event host is closed.
  EXPECT_TRUE(gui->IsShowExistGUI<MainUserWindow>());
  EXPECT_FALSE(gui->IsShowExistGUI<EventParentPopup>());
  EXPECT_EQ(shop->m_currCategoryType, DefineCashShop::CashShopCategoryType::Advenced);
  EXPECT_EQ(shop->m_currTab, DefineCashShop::CashShopTabType::Monthly);
}

// Buys the pass's premium with a scripted server answer, then checks the order of requests, the
// store call and what the open page shows.
TEST_F(ClientEventTradePages, ThePassPremiumIsBoughtThroughTheCashShopOnTheLocalStore) {
  EventManager& events = *EventManager::Instance();
  const auto& passes = TableManager::Event::Pass::FindAll();
  // Fills the manager's lists straight from the tables, so the page has a pass and its two reward
  // rows without a server answer for them.
  events.m_passDataList.assign(passes.begin(), passes.end());
  const auto& levels = TableManager::Event::Pass::Reward::FindAll();
  events.m_passRewardDataList.assign(levels.begin(), levels.end());
  auto record = std::make_shared<ZKShare::Define::SPass>();
  record->eventid = 2, record->resetpoint = 15;
  record->expire = *engine::DateTime::from_fields(2024, 3, 8, 0, 0, 0);
  // The list and the test share this record, so the premium flag checked at the end is the one the
  // client itself set.
  events.m_passPacketList->push_back(record);
  // Scripted before the click, so that it is ready when the purchase arrives. Its premiumid 2 is
  // the pass's event id.
  Answer(Area::CashShop, Action::Purchase,
         R"("packageid":"pkg_battlepass","vippoint":10,"premiumid":2)");

  auto* page = OpenPage<BattlePassPopup>("BattlePassPopup", 2);
  ASSERT_NE(page, nullptr);
  RunSeconds(0.1);
  ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Premium")));
  auto* popup = gui->Find<BattlePassPurchasePopup>();
  ASSERT_NE(popup, nullptr);
  // Taken just before the Buy click, so requests made while opening the pages are left out and the
  // value doubles as the index of the first new request.
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(popup->object().find_child("Frame")->find_child("Buy")));
  // The purchase runs in stages, a check, the store and then the purchase request, so one wait is
  // not enough: each round lets answers land and gives the client time to act on them.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Settle());
    RunSeconds(0.05);
  }
  const auto requests = game_.requests();
  // Asserting exactly two new requests also guards the indexing below. The check must precede the
  // purchase.
  ASSERT_EQ(requests.size(), before + 2);
  EXPECT_EQ(requests[before].path, "/CashShop/Check");
  EXPECT_EQ(requests[before + 1].path, "/CashShop/Purchase");
  EXPECT_TRUE(local_->log.contains("store.purchase(store_battlepass)"));
  EXPECT_TRUE(record->premium);
  // The page was open throughout, so the hidden button shows that it refreshed itself after the
  // purchase.
  EXPECT_FALSE(page->m_battlePassButton->object().active_self());
  EXPECT_TRUE(gui->IsShowExistGUI<PurchaseNotifyPopup>());
}

}  // namespace
