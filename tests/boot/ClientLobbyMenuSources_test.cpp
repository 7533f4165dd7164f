// The lobby's badges and top-menu rows through the client's own installation: the cash-shop dot
// and the shop's news follow the shop's tabs, the special-seller buttons follow the offers (at
// most "SpecialSellerMaxCount", each named by its row), a button opens its own offer's popup, the
// limited seller follows the Limited tab, the news of the bag and the quests read their managers,
// and the shop's page and purchase events reach the shop's dots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "content/quest/QuestManager.h"
#include "content/shop/CashShopManager.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/shop/SpecialSellerPopup.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/widgets/TopMenuBase.h"

namespace {

namespace D = ZKShare::Define;
using DefineCashShop::CashShopCategoryType;
using DefineCashShop::CashShopTabType;

// Offers 1 and 2 have rows (a select offer and a common one); offer 3 has none. Two offers show.
class ClientLobbyMenuSources : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    ClientServicesWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto select = registrytest::AddRow(group->CashShopInstantTable);
    select->Index = 1;
    select->Type = "SELECT";
    select->SubMenuKey = "special_seller_select";
    auto common = registrytest::AddRow(group->CashShopInstantTable);
    common->Index = 2;
    common->Type = "COMMON";
    auto most = registrytest::AddRow(group->ConfigTable);
    most->Name = "SpecialSellerMaxCount";
    most->Value = "2";
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  void TearDown() override {
    DataStorage::DATA_CASHSHOP::SetNewItemReddot(CashShopTabType::Weekly, false);
    ClientServicesWorld::TearDown();
  }

  static SharedList<Shared<D::SInstant>> Offers(std::vector<int32_t> indexes) {
    auto list = MakeSharedList<Shared<D::SInstant>>();
    for (int32_t index : indexes) {
      auto offer = std::make_shared<D::SInstant>();
      offer->index = index;
      offer->expire = *engine::DateTime::from_fields(2050, 1, 1);
      list->push_back(offer);
    }
    return list;
  }
};

TEST_F(ClientLobbyMenuSources, TheCashShopDotAndTheShopsNewsFollowTheShopsTabs) {
  ASSERT_TRUE(RedDotSources::CashShopReddot);
  ASSERT_TRUE(TopMenuSources::News);
  const auto dot = [](CashShopCategoryType category, CashShopTabType tab) {
    return RedDotSources::CashShopReddot(static_cast<int32_t>(category), static_cast<int32_t>(tab));
  };
  EXPECT_FALSE(dot(CashShopCategoryType::Advenced, CashShopTabType::Null));
  EXPECT_FALSE(TopMenuSources::News(TopMenuType::SHOP));
  // A new item in the weekly tab lights its category and the shop's news, not another category.
  DataStorage::DATA_CASHSHOP::SetNewItemReddot(CashShopTabType::Weekly, true);
  EXPECT_TRUE(dot(CashShopCategoryType::Advenced, CashShopTabType::Null));
  EXPECT_FALSE(dot(CashShopCategoryType::Owl, CashShopTabType::Null));
  EXPECT_TRUE(TopMenuSources::News(TopMenuType::SHOP));
  // Opening the tab takes the dot off (the shop's start listens to the tab openings).
  ASSERT_TRUE(CashShopManager::Instance()->Initialize());
  CashShopManager::OnJoinPage.raise(CashShopTabType::Weekly);
  EXPECT_FALSE(dot(CashShopCategoryType::Advenced, CashShopTabType::Null));
}

TEST_F(ClientLobbyMenuSources, TheSpecialSellerButtonsFollowTheOffersAndOpenTheirOwn) {
  ASSERT_TRUE(TopMenuSources::SpecialSellerMenus);
  ASSERT_TRUE(TopMenuSources::SpecialSellerOffer);
  EXPECT_TRUE(TopMenuSources::SpecialSellerMenus().empty());
  CashShopManager::Instance()->SetSpecialSeller(Offers({1, 3, 2}));
  // Sorted by priority, then by end: all equal here, so the order stays. Three offers, two shown;
  // the one without a row has no button.
  EXPECT_EQ(TopMenuSources::SpecialSellerMenus(),
            std::vector<TopMenuType>{TopMenuType::SPECIAL_SELLER_SELECT});
  ASSERT_TRUE(TopMenuSources::SpecialSellerOffer(2));
  EXPECT_EQ(TopMenuSources::SpecialSellerOffer(2)->index, 2);
  EXPECT_FALSE(TopMenuSources::SpecialSellerOffer(3));

  // A button opens its offer's popup: the select popup for a SELECT offer.
  TopMenuSpecialSeller* button =
      engine::create_object("Seller")->add_component<TopMenuSpecialSeller>();
  button->SetOffer(TopMenuSources::SpecialSellerOffer(0));
  button->ButtonEvent();
  EXPECT_NE(gui->Find<SpecialSellerPopup_Select>(), nullptr);
  EXPECT_EQ(gui->Find<SpecialSellerPopup>(), nullptr);
}

TEST_F(ClientLobbyMenuSources, TheLimitedSellerBagAndQuestNewsReadTheirManagers) {
  ASSERT_TRUE(TopMenuSources::LimitedSellerOnSale);
  ASSERT_TRUE(TopMenuSources::LimitedSellerEnds);
  // No Limited tab in the catalogue: no button and no countdown.
  EXPECT_FALSE(TopMenuSources::LimitedSellerOnSale());
  EXPECT_FALSE(TopMenuSources::LimitedSellerEnds());
  for (bool quest : {true, false}) {
    QuestManager::Instance()->UseActivateClearQuest = quest;
    EXPECT_EQ(TopMenuSources::News(TopMenuType::QUEST), quest);
  }
  EXPECT_FALSE(TopMenuSources::News(TopMenuType::INVENTORY));
  EXPECT_FALSE(TopMenuSources::News(TopMenuType::POST)) << "mail news is the row's own";
}

TEST_F(ClientLobbyMenuSources, TheShopsPageAndPurchaseEventsReachTheShopsDots) {
  int raised = 0;
  std::vector<engine::Connection> connections;
  for (engine::Signal<>* dotEvent :
       {&RedDotSources::OnCashShopRefreshEndShop, &RedDotSources::OnCashShopPurchase,
        &RedDotSources::OnCashShopJoinPage, &RedDotSources::OnCashShopExitPage})
    connections.push_back(dotEvent->add([&] { ++raised; }));
  CashShopManager::OnRefreshEndShop.raise();
  CashShopManager::OnPurchaseEvent.raise(std::string("pack_a"));
  CashShopManager::OnJoinPage.raise(CashShopTabType::Daily);
  CashShopManager::OnExitPage.raise();
  EXPECT_EQ(raised, 4);
  RedDotSources::OnCashShopRefreshEndShop.remove(connections[0]);
  RedDotSources::OnCashShopPurchase.remove(connections[1]);
  RedDotSources::OnCashShopJoinPage.remove(connections[2]);
  RedDotSources::OnCashShopExitPage.remove(connections[3]);
}

}  // namespace
