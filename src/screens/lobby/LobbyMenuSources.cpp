#include "screens/lobby/LobbyMenuSources.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/Helper_Hero.h"
#include "content/events/EventManager.h"
#include "content/items/ItemManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/quest/QuestManager.h"
#include "content/shop/CashShopManager.h"
#include "core/Utils.h"
#include "engine/base/strings.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/RedDotSources.h"
#include "tables/registry/Config.h"
#include "tables/registry/Shop.h"
#include "tables/rows/CashShopTables.h"
#include "ui/widgets/TopMenuBase.h"

namespace LobbyMenuSources {

namespace {

using DefineCashShop::CashShopCategoryType;
using DefineCashShop::CashShopTabType;

CashShopManager* Shop() {
  return CashShopManager::IsQuitting() ? nullptr : CashShopManager::Instance();
}

// The ends of the Limited packages on sale that have an end date; none while the catalogue has no
// Limited tab.
std::optional<std::vector<engine::DateTime>> LimitedSellerEnds() {
  const CashShopManager* shop = Shop();
  if (!shop || !shop->Catalogue().contains(CashShopTabType::Limited)) return std::nullopt;
  std::vector<engine::DateTime> ends;
  for (const auto& package : CashShopManager::GetSellItemList(CashShopTabType::Limited)) {
    if (engine::trim(package.EndDate).empty()) continue;
    if (auto end = TableData::PackageSaleEnd(package.SaleWindow())) ends.push_back(*end);
  }
  return ends;
}

// The buttons of the first "SpecialSellerMaxCount" offers, in offer order, each named by its
// instant-package row's SubMenuKey; an offer without a row has no button.
std::vector<TopMenuType> SpecialSellerMenus() {
  std::vector<TopMenuType> menus;
  const CashShopManager* shop = Shop();
  if (!shop) return menus;
  const int32_t most = TableManager::Config::FindInt("SpecialSellerMaxCount");
  int32_t seen = 0;
  for (const auto& offer : shop->GetSpecialSellerList()) {
    if (seen++ >= most) break;
    if (!offer) continue;
    if (const auto* row = TableManager::CashShop::Instant::Find(offer->index))
      menus.push_back(
          Utils::ParseEnum_Upper<TopMenuType>(row->SubMenuKey, TopMenuType::SPECIAL_SELLER));
  }
  return menus;
}

bool News(TopMenuType type) {
  switch (type) {
    case TopMenuType::SHOP: {
      const CashShopManager* shop = Shop();
      return shop && shop->CheckReddot(CashShopCategoryType::Null, CashShopTabType::Null);
    }
    case TopMenuType::EVENT:
      return !EventManager::IsQuitting() && EventManager::Instance()->IsReddot();
    case TopMenuType::INVENTORY:
      return ItemManager::Instance()->GetItemReddot();
    case TopMenuType::QUEST:
      return QuestManager::Instance()->UseActivateClearQuest;
    default:
      return false;
  }
}

// The first running event that shows an offer button, in the events' list order.
const TableData::TableData_Event* BuyInAppEvent() {
  if (EventManager::IsQuitting()) return nullptr;
  for (const auto& event : EventManager::Instance()->GetEventDataList())
    if (event && event->SubMenuShow) return event.get();
  return nullptr;
}

}  // namespace

void Install() {
  RedDotSources::CashShopReddot = [](int32_t category, int32_t tab) {
    const CashShopManager* shop = Shop();
    return shop && shop->CheckReddot(static_cast<CashShopCategoryType>(category),
                                     static_cast<CashShopTabType>(tab));
  };
  RedDotSources::EnablePromote = [](const HeroManager::HeroList& roster,
                                    const ZKShare::Define::SHero& hero) {
    return Helper_Hero::EnablePromote(roster, hero);
  };
  TopMenuSources::LimitedSellerOnSale = [] {
    return Shop() && !CashShopManager::GetSellItemList(CashShopTabType::Limited).empty();
  };
  TopMenuSources::LimitedSellerEnds = &LimitedSellerEnds;
  TopMenuSources::SpecialSellerMenus = &SpecialSellerMenus;
  TopMenuSources::SpecialSellerOffer = [](int32_t k) -> Shared<ZKShare::Define::SInstant> {
    const CashShopManager* shop = Shop();
    return shop ? shop->GetSpeiclaSeller(k) : nullptr;
  };
  TopMenuSources::News = &News;
  // The adventure area's ranked PvE button shows the season's opening break instead of entering.
  AreaMainWindow::PveBreakTime = []() -> std::optional<AreaMainWindow::BreakTime> {
    if (PveRankingManager::IsQuitting()) return std::nullopt;
    const auto [inBreak, elapsed] = PveRankingManager::Instance()->IsBreakTime();
    if (!inBreak) return std::nullopt;
    const int32_t minutes = std::max(TableManager::Config::FindInt("PveRank.BreakMinute"), 0);
    return AreaMainWindow::BreakTime{engine::TimeSpan::from_minutes(minutes), elapsed};
  };
  TopMenuSources::BuyInAppEvent = &BuyInAppEvent;
  // The cash shop keeps its events over a restart, so one relay each serves every session.
  static engine::Connection refreshEndShop, purchase, joinPage, exitPage;
  CashShopManager::OnRefreshEndShop.remove(refreshEndShop);
  refreshEndShop = CashShopManager::OnRefreshEndShop.add(
      [] { RedDotSources::OnCashShopRefreshEndShop.raise(); });
  CashShopManager::OnPurchaseEvent.remove(purchase);
  purchase = CashShopManager::OnPurchaseEvent.add(
      [](const std::string&) { RedDotSources::OnCashShopPurchase.raise(); });
  // The shop records the tab's visit before the dots re-check: its own handler joins the event at
  // the shop's start, after this relay, and would come too late for them.
  CashShopManager::OnJoinPage.remove(joinPage);
  joinPage = CashShopManager::OnJoinPage.add([](const CashShopTabType& tab) {
    if (CashShopManager* shop = Shop()) shop->HandleOnJoinPage(tab);
    RedDotSources::OnCashShopJoinPage.raise();
  });
  CashShopManager::OnExitPage.remove(exitPage);
  exitPage = CashShopManager::OnExitPage.add([] { RedDotSources::OnCashShopExitPage.raise(); });
}

}  // namespace LobbyMenuSources
