/*
 * Keeps the cash shop's state: package catalogues per tab, purchase records, the growth pass,
 * timed special offers and red dots. InitInstance builds the catalogues and starts one sequence
 * per reset period; each reset changes the purchase records and raises OnRefreshEndShop for open
 * screens. Special offers start from triggers: the progress and defeat checks compare the present
 * values with those recorded at the last check, and each trigger that fires asks the server for an
 * offer. Accepted offers join the seller list, which a sequence clears as they expire, and a queue
 * that another sequence shows as popups.
 */
#include "content/shop/CashShopManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "account/AccountManager.h"
#include "content/ContentRequests.h"
#include "content/campaign/StageManager.h"
#include "content/mail/MailManager.h"
#include "content/quest/UnlockManager.h"
#include "content/shop/ShopTriggers.h"
#include "content/tower/StagetowerManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/protocol/CashShopRecords.h"
#include "net/protocol/GrowthRecords.h"
#include "tables/registry/Shop.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call
using DefineCashShop::CashShopCategoryType;
using DefineCashShop::CashShopTabType;

namespace {

// The tab loops cast each number from 0 to 11 to a tab, so the enum values must stay contiguous
// and both bounds must follow a new tab.
constexpr int32_t kFirstTab = 0;  // Daily
constexpr int32_t kLastTab = 11;  // Skin

CashShopTabType Tab(int32_t value) { return static_cast<CashShopTabType>(value); }

template <class Rows>
void AppendConverted(const Rows& rows, CashShopManager::PackageList& out) {
  for (const auto& row : rows)
    if (row) out.push_back(DefineCashShop::ConvertShopPackage(*row));
}

// The packages of the tab's table, converted in file order; none for Growth, Special and Null.
CashShopManager::PackageList ConvertTab(CashShopTabType tab) {
  namespace T = TableManager::CashShop;
  CashShopManager::PackageList out;
  switch (tab) {
    case CashShopTabType::Daily:
      AppendConverted(T::Daily::FindAll(), out);
      break;
    case CashShopTabType::Weekly:
      AppendConverted(T::Weekly::FindAll(), out);
      break;
    case CashShopTabType::Monthly:
      AppendConverted(T::Monthly::FindAll(), out);
      break;
    case CashShopTabType::Cash:
      AppendConverted(T::Star::FindAll(), out);
      break;
    case CashShopTabType::Limited:
      AppendConverted(T::Limit::FindAll(), out);
      break;
    case CashShopTabType::Subscription:
      AppendConverted(T::Subscription::FindAll(), out);
      break;
    case CashShopTabType::Hero:
      AppendConverted(T::Hero::FindAll(), out);
      break;
    case CashShopTabType::Beginner:
      AppendConverted(T::Beginner::FindAll(), out);
      break;
    case CashShopTabType::Skein:
      AppendConverted(T::Skein::FindAll(), out);
      break;
    case CashShopTabType::Skin:
      AppendConverted(T::Skin::FindAll(), out);
      break;
    default:
      break;
  }
  return out;
}

// The visited flag of a tab is kept under the tab's name alone (tab 3 as "Cash").
std::string VisitedKey(CashShopTabType tab) { return engine::enum_name(tab); }

}  // namespace

bool CashShopManager::InitInstance() {
  // Every start of the manager forgets the visited pages, so a free package not yet taken can
  // light its tab again.
  for (int32_t t = kFirstTab; t <= kLastTab; ++t) SetRefreshData(Tab(t), 0);
  // Has to precede the reset sequences, because CoReset ends for good when its tab has no
  // catalogue entry.
  BuildCatalogue();
  // Removed first, so that a second start does not leave two subscriptions.
  OnJoinPage.remove(this, &CashShopManager::HandleOnJoinPage);
  OnJoinPage.add(this, &CashShopManager::HandleOnJoinPage);
  m_dailyReset.start(*this,
                     CoReset(CashShopTabType::Daily, &TimeManager::GetLeftSecByNextDay,
                             &CashShopManager::DailyReset),
                     "CoDailyReset");
  m_weeklyReset.start(*this,
                      CoReset(CashShopTabType::Weekly, &TimeManager::GetLeftSecByNextWeek,
                              &CashShopManager::WeeklyReset),
                      "CoWeeklyReset");
  m_monthlyReset.start(*this,
                       CoReset(CashShopTabType::Monthly, &TimeManager::GetLeftSecByNextMonth,
                               &CashShopManager::MonthlyReset),
                       "CoMonthlyReset");
  BuildInstantTriggerList();
  // Sets the baseline before the first check can run. Progress made before this point then counts
  // as old and does not ask for offers.
  RecordProgress();
  // The progress triggers are checked again whenever the unlocked contents may have changed.
  UnlockManager::OnChangeUnLockContent.remove(this, &CashShopManager::HandleInstantPackageChecker);
  UnlockManager::OnChangeUnLockContent.add(this, &CashShopManager::HandleInstantPackageChecker);
  return true;
}

void CashShopManager::ReleaseInstance() {
  OnJoinPage.remove(this, &CashShopManager::HandleOnJoinPage);
  UnlockManager::OnChangeUnLockContent.remove(this, &CashShopManager::HandleInstantPackageChecker);
  // Stopped one by one, then all together below: these sequences call back into the manager and
  // must not outlive its release.
  m_dailyReset.stop();
  m_weeklyReset.stop();
  m_monthlyReset.stop();
  m_beginnerRefresh.stop();
  m_specialSellerUpdate.stop();
  m_newSpecialSellerPopup.stop();
  stop_all_sequences();
}

// ---- Purchase state ----

void CashShopManager::SetPurchaseDataList(SharedList<Shared<ZKShare::Define::SGoods>> list) {
  // A missing list clears the records. The copy holds the same record objects as the reply, and
  // the resets change those in place.
  m_purchaseDataList = list ? *list : std::vector<Shared<ZKShare::Define::SGoods>>{};
}

void CashShopManager::SetSubScriptPurchaseDataList(
    SharedList<Shared<ZKShare::Define::SSubscriptGoods>> list) {
  m_subscriptPurchaseDataList =
      list ? *list : std::vector<Shared<ZKShare::Define::SSubscriptGoods>>{};
}

void CashShopManager::SetPurchaseOnceHistoryList(std::vector<std::string> list) {
  m_purchaseOnceHistoryList = std::move(list);
}

Shared<ZKShare::Define::SGoods> CashShopManager::FindPurchaseData(
    const std::string& packageId) const {
  // Returns the shared record itself, so a caller that changes its count changes the stored one;
  // the first record with the id wins.
  for (const auto& goods : m_purchaseDataList)
    if (goods && goods->packageid == packageId) return goods;
  return nullptr;
}

Shared<ZKShare::Define::SSubscriptGoods> CashShopManager::FindSubscriptPurchaseDataList(
    const std::string& packageId) const {
  for (const auto& goods : m_subscriptPurchaseDataList)
    if (goods && goods->packageid == packageId) return goods;
  return nullptr;
}

bool CashShopManager::IsFirstPurchasePackage(const std::string& packageId) const {
  // True while the id is absent from the history, that is, before the first purchase or after
  // ReopenFirstPurchases took it out.
  return std::ranges::find(m_purchaseOnceHistoryList, packageId) == m_purchaseOnceHistoryList.end();
}

void CashShopManager::AddPurchaseData(Shared<ZKShare::Define::SGoods> goods) {
  if (!goods) return;
  // The history gets each id once, while the purchase list below takes the record in any case.
  if (IsFirstPurchasePackage(goods->packageid))
    m_purchaseOnceHistoryList.push_back(goods->packageid);
  m_purchaseDataList.push_back(std::move(goods));
}

void CashShopManager::AddPurchaseData(Shared<ZKShare::Define::SSubscriptGoods> goods) {
  if (!goods) return;
  if (IsFirstPurchasePackage(goods->packageid))
    m_purchaseOnceHistoryList.push_back(goods->packageid);
  m_subscriptPurchaseDataList.push_back(std::move(goods));
}

void CashShopManager::SetBeginnerEndTime(engine::DateTime time) {
  m_beginnerEndTime = time;
  const double left = (time - TimeManager::Instance()->GetServerNow()).total_seconds();
  // An end already reached raises no event; it just stops a wait left from an earlier end time. An
  // end 90 seconds ahead starts a wait of 90 seconds.
  if (left <= 0) {
    m_beginnerRefresh.stop();
    return;
  }
  m_beginnerRefresh.start(*this, CoBegginerRefresh(static_cast<float>(left)), "CoBegginerRefresh");
}

engine::Sequence CashShopManager::CoBegginerRefresh(float seconds) {
  co_await engine::real_seconds(seconds);
  OnRefreshEndShop.raise();
}

// ---- Resets ----

engine::Sequence CashShopManager::CoReset(TabType tabType,
                                          int32_t (TimeManager::*secondsToBoundary)(int32_t),
                                          void (CashShopManager::*reset)()) {
  for (;;) {
    // The distance is measured anew in every round instead of adding a fixed period, since months
    // differ in length and the server clock may have been adjusted.
    co_await engine::real_seconds(
        static_cast<float>((TimeManager::Instance()->*secondsToBoundary)(1)));
    if (!m_parsingPackageDataDictionary.contains(tabType)) co_return;
    (this->*reset)();
  }
}

bool CashShopManager::IsResetRunning(TabType tabType) const {
  switch (tabType) {
    case CashShopTabType::Daily:
      return m_dailyReset.running();
    case CashShopTabType::Weekly:
      return m_weeklyReset.running();
    case CashShopTabType::Monthly:
      return m_monthlyReset.running();
    default:
      return false;
  }
}

void CashShopManager::ZeroPurchaseCounts(TabType tabType) {
  // Walks the tab's catalogue and not the purchases, so the counts of other tabs stay. The record
  // is kept with a count of 0, which CheckReddotFreeReward treats like no purchase.
  for (const auto& p : GetCatalogue(tabType))
    if (const auto goods = FindPurchaseData(p.PackageId)) goods->purchasecount = 0;
}

void CashShopManager::ReopenFirstPurchases(const std::string& period) {
  // Applies to the Cash tab alone. A package whose FirstReset is "Weekly" counts as never bought
  // after the weekly reset, while a "Monthly" one waits for its own.
  for (const auto& p : GetCatalogue(CashShopTabType::Cash))
    if (p.FirstReset == period) std::erase(m_purchaseOnceHistoryList, p.PackageId);
}

void CashShopManager::Send_CashShopClaim() {
  Net().Send_CashShopClaim(
      true, Proto::ReqCashShopClaim(Account().UserToken()),
      [](Shared<Proto::ResCashShopClaim> res) {
        // Without new mail from the claim there is nothing to mark. Otherwise the mail flag is set
        // before the hook, so the refreshed dot reads the new state.
        if (!res->newrecv) return;
        MailManager::Instance()->UpdateNewMail(true);
        Hooks::Call(CashShopHooks::RefreshMailReddot);
      },
      nullptr);
}

void CashShopManager::DailyReset() {
  ZeroPurchaseCounts(CashShopTabType::Daily);
  // Decided before the counts go down, so a subscription on its last day still claims. With a
  // count of 0 the claim is sent, then the count drops to -1 and the record is removed.
  if (!m_subscriptPurchaseDataList.empty()) Send_CashShopClaim();
  for (const auto& goods : m_subscriptPurchaseDataList)
    if (goods) --goods->subscriptioncount;
  // A count of 0 survives: a subscription at 1 today stands at 0 after this reset and leaves at
  // the next. Empty records go as well.
  std::erase_if(m_subscriptPurchaseDataList,
                [](const auto& goods) { return !goods || goods->subscriptioncount < 0; });
  // Replaces the lists of all tabs, not just the daily one, so pointers to single packages taken
  // earlier do not survive the daily reset.
  BuildCatalogue();
  OnRefreshEndShop.raise();
}

void CashShopManager::WeeklyReset() {
  ZeroPurchaseCounts(CashShopTabType::Weekly);
  // The history is changed before the event, so screens that redraw on it already show the first
  // purchase as open again.
  ReopenFirstPurchases("Weekly");
  OnRefreshEndShop.raise();
}

void CashShopManager::MonthlyReset() {
  ZeroPurchaseCounts(CashShopTabType::Monthly);
  ReopenFirstPurchases("Monthly");
  OnRefreshEndShop.raise();
}

// ---- Catalogue ----

void CashShopManager::BuildCatalogue() {
  // File order is kept, and the Limited checks depend on it: they read the first package of the
  // tab. Packages outside their sale period are included.
  for (int32_t t = kFirstTab; t <= kLastTab; ++t)
    m_parsingPackageDataDictionary[Tab(t)] = ConvertTab(Tab(t));
}

const CashShopManager::PackageList& CashShopManager::GetCatalogue(TabType tab) const {
  // A tab without an entry yields this shared empty list, so callers can loop over the result
  // without a check and the reference stays valid.
  static const PackageList kEmpty;
  const auto it = m_parsingPackageDataDictionary.find(tab);
  return it == m_parsingPackageDataDictionary.end() ? kEmpty : it->second;
}

CashShopManager::PackageList CashShopManager::GetSellItemList(TabType tabType,
                                                              engine::DateTime now) {
  // Converted afresh from the tables on each call, so filtering by sale time leaves the stored
  // catalogue complete for lookups such as FindInnerTab.
  PackageList list = ConvertTab(tabType);
  std::erase_if(list, [now](const auto& p) { return !p.IsOnSale(now); });
  return list;
}

CashShopManager::PackageList CashShopManager::GetSellItemList(TabType tabType) {
  return GetSellItemList(tabType, TimeManager::Instance()->GetServerNow());
}

CashShopTabType CashShopManager::FindInnerTab(const std::string& packageId) const {
  // The lowest tab wins when an id is listed in several. An unknown id gives Daily too, so that
  // answer does not prove the package is there.
  for (int32_t t = kFirstTab; t <= kLastTab; ++t)
    for (const auto& p : GetCatalogue(Tab(t)))
      if (p.PackageId == packageId) return Tab(t);
  return CashShopTabType::Daily;
}

// ---- Growth pass ----

void CashShopManager::Send_GrowthEnter(std::function<void()> callBack) {
  // Dropped before the request, so that screens do not show the former pass while the reply is
  // pending.
  m_growth = nullptr;
  Net().Send_GrowthEnter(
      true, Proto::ReqGrowthEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGrowthEnter> res) {
        if (res->list && !res->list->empty()) {
          // Stops at the first pass that is not bought yet or still has a reward to take. With
          // pass 1 bought and fully received and pass 2 bought with one open row, pass 2 is
          // chosen. When all are finished, the last entry stays.
          for (const auto& growth : *res->list) {
            m_growth = growth;
            if (!growth) continue;
            if (IsFirstPurchasePackage(growth->packageid)) break;
            const bool open =
                growth->achieves && std::ranges::any_of(*growth->achieves, [](const auto& row) {
                  return row && !row->recved;
                });
            if (open) break;
          }
        }
        Call(callBack);
      },
      nullptr);
}

void CashShopManager::Send_GrowthTake(int32_t index, std::function<void()> callBack) {
  Net().Send_GrowthTake(
      true, Proto::ReqGrowthTake(Account().UserToken(), index),
      [this, index, callBack = std::move(callBack)](Shared<Proto::ResGrowthTake> res) {
        // The stored row is marked here because the pass is not fetched again; without it the
        // reward would still look open. The pass may have been dropped by a Send_GrowthEnter in
        // between, hence the test.
        if (m_growth && m_growth->achieves) {
          for (const auto& row : *m_growth->achieves) {
            if (row && row->index == index) {
              row->recved = true;
              break;
            }
          }
        }
        // The reward is booked before it is shown, so the balance is up to date while the reward
        // window is open.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Helper_Reward::ShowReward(res->gain, nullptr);
        Call(callBack);
      },
      nullptr);
}

// ---- Special seller ----

void CashShopManager::BuildInstantTriggerList() {
  m_InstantTriggerList.clear();
  for (const auto& row : TableManager::CashShop::Instant::FindAll()) {
    if (!row) continue;
    // One row may name several triggers, separated by commas, and each becomes an entry of its
    // own. Rows "A,B" and then "B" give two entries, both with the index of the first row, so a
    // trigger asks for its offer once.
    for (const std::string& piece : engine::split(row->RequireTrigger, ',')) {
      const bool listed = std::ranges::any_of(m_InstantTriggerList,
                                              [&](const auto& t) { return t.Trigger == piece; });
      if (!listed)
        m_InstantTriggerList.emplace_back(piece, "", -1, row->Index, std::vector<int32_t>{});
    }
  }
}

void CashShopManager::SetSpecialSeller(SharedList<Shared<ZKShare::Define::SInstant>> list,
                                       engine::DateTime now) {
  m_specialSellerList.clear();
  if (list)
    for (const auto& offer : *list)
      if (offer) m_specialSellerList.push_back(offer);
  // Empty offers were dropped above, so from here on the offers are read without a check. Offers
  // that ran out before they arrived are removed and announced as expired.
  RemoveExpiredSpecialSellers(now);
  SortSpecialSeller();
}

void CashShopManager::SetSpecialSeller(SharedList<Shared<ZKShare::Define::SInstant>> list) {
  SetSpecialSeller(std::move(list), TimeManager::Instance()->GetServerNow());
  // Starts the expiry wait for the new list; the overload that takes a time leaves the sequence
  // alone.
  m_specialSellerUpdate.start(*this, CoSpecialSellerUpdate(), "CoSpecialSellerUpdate");
}

engine::Sequence CashShopManager::CoSpecialSellerUpdate() {
  for (;;) {
    const engine::DateTime now = TimeManager::Instance()->GetServerNow();
    RemoveExpiredSpecialSellers(now);
    if (m_specialSellerList.empty()) {
      // Nothing can expire now, so the sequence just stays parked until AddSpecialSeller or
      // SetSpecialSeller starts it again.
      co_await engine::forever();
      co_return;
    }
    // After the removal above all offers have time left, so the wait is positive. Offers with 600
    // and 90 seconds left give a wait of 90, and the next round removes the second. Waking
    // slightly early does no harm, as the loop waits for the rest.
    double nearest = (m_specialSellerList.front()->expire - now).total_seconds();
    for (const auto& offer : m_specialSellerList)
      nearest = std::min(nearest, (offer->expire - now).total_seconds());
    co_await engine::real_seconds(static_cast<float>(nearest));
  }
}

engine::Sequence CashShopManager::CoShowNewSpecialSellerPopup() {
  for (;;) {
    co_await engine::seconds(0.1f);
    // The sequence ends with the queue; AddSpecialSeller starts it again for the next offer.
    if (m_newSpecialSellerList.empty()) co_return;
    // Offers stay queued while another scene is shown and are looked at again after the next wait.
    if (Hooks::Value(CashShopHooks::SceneName, std::string{}) != "Main") continue;
    co_await engine::seconds(0.1f);
    // Tested again because the queue may have changed during the second wait. When the hook
    // answers false, the offer keeps its place for a later round.
    if (m_newSpecialSellerList.empty() ||
        !Hooks::Value(CashShopHooks::IsFreeForInstantPopup, false))
      continue;
    const Shared<ZKShare::Define::SInstant> offer = m_newSpecialSellerList.front();
    // Taken out before it is shown, so an offer without a table row is dropped instead of holding
    // up the ones behind it. The shared copy keeps it alive for the call.
    m_newSpecialSellerList.erase(m_newSpecialSellerList.begin());
    ShowInstantPopup(*offer);
  }
}

void CashShopManager::ShowInstantPopup(const ZKShare::Define::SInstant& sInstant) {
  if (!TableManager::CashShop::Instant::Find(sInstant.index)) return;
  Hooks::Call(CashShopHooks::ShowInstantPopup, sInstant, GetSpecialSellerType(sInstant));
}

void CashShopManager::RemoveExpiredSpecialSellers(engine::DateTime now) {
  std::vector<Shared<ZKShare::Define::SInstant>> expired;
  std::erase_if(m_specialSellerList, [&](const auto& offer) {
    // An offer with exactly 0 seconds left is already expired.
    if ((offer->expire - now).total_seconds() > 0) return false;
    expired.push_back(offer);
    return true;
  });
  // Raised after the removal is complete: listeners then see the shortened list and may change it,
  // which would break the pass above if they were called from within it.
  for (const auto& offer : expired) OnExpireInstant.raise(*offer);
}

Shared<ZKShare::Define::SInstant> CashShopManager::GetSpeiclaSeller(int32_t index) const {
  // An index outside the list gives none, so a screen may ask for a position that expired in the
  // meantime.
  if (index < 0 || index >= static_cast<int32_t>(m_specialSellerList.size())) return nullptr;
  return m_specialSellerList[static_cast<size_t>(index)];
}

DefineCashShop::SpecialSellerType CashShopManager::GetSpecialSellerType(
    const ZKShare::Define::SInstant& sInstant) {
  const auto* row = TableManager::CashShop::Instant::Find(sInstant.index);
  if (!row) return DefineCashShop::SpecialSellerType::COMMON;
  // A type text that cannot be read falls back to COMMON, as does an offer without a row.
  return Utils::ParseEnum_Upper<DefineCashShop::SpecialSellerType>(
      row->Type, DefineCashShop::SpecialSellerType::COMMON);
}

void CashShopManager::AddSpecialSeller(const std::string& trigger) {
  Net().Send_CashShopInstant(
      true, Proto::ReqCashShopInstant(Account().UserToken(), trigger),
      [this, trigger](Shared<Proto::ResCashShopInstant> res) {
        // The trigger text comes from the request, while index and expiry come from the reply.
        // Both lists share this one object.
        auto offer = std::make_shared<ZKShare::Define::SInstant>();
        offer->index = res->index;
        offer->expire = res->expire;
        offer->trigger = trigger;
        m_specialSellerList.push_back(offer);
        m_newSpecialSellerList.push_back(offer);
        // Started again because the running wait was measured without this offer, which may expire
        // sooner, or is parked on an empty list.
        m_specialSellerUpdate.start(*this, CoSpecialSellerUpdate(), "CoSpecialSellerUpdate");
        m_newSpecialSellerPopup.start(*this, CoShowNewSpecialSellerPopup(),
                                      "CoShowNewSpecialSellerPopup");
        OnRefreshInstant.raise();
      },
      // A refused offer shows nothing.
      [](int32_t, std::optional<std::string>) {});
}

void CashShopManager::RemoveSpecialSeller(const ZKShare::Define::SInstant& sInstant) {
  const auto it = std::ranges::find_if(
      m_specialSellerList, [&](const auto& offer) { return offer->index == sInstant.index; });
  if (it == m_specialSellerList.end()) return;
  // The argument may be the very object held in the list, so a reference is kept across the erase
  // and the event uses that one.
  const Shared<ZKShare::Define::SInstant> removed = *it;
  m_specialSellerList.erase(it);
  OnExpireInstant.raise(*removed);
}

void CashShopManager::SortSpecialSeller() {
  // A missing row compares equal to every offer, which is no strict ordering; a guarded
  // insertion sort stays stable and in bounds whatever the comparison answers.
  const auto before = [](const auto& a, const auto& b) {
    const auto* ra = TableManager::CashShop::Instant::Find(a->index);
    const auto* rb = TableManager::CashShop::Instant::Find(b->index);
    if (!ra || !rb) return false;
    // The smaller priority number comes first, and equal priorities go by the earlier expiry.
    // Priorities 2, 1, 1 with expiries in 10, 60 and 30 minutes end as 30, 60, 10.
    if (ra->Priority != rb->Priority) return ra->Priority < rb->Priority;
    return a->expire < b->expire;
  };
  for (size_t i = 1; i < m_specialSellerList.size(); ++i)
    for (size_t j = i; j > 0 && before(m_specialSellerList[j], m_specialSellerList[j - 1]); --j)
      std::swap(m_specialSellerList[j], m_specialSellerList[j - 1]);
}

// ---- Progress triggers ----

namespace {

// The lowest current floor of the four elemental towers.
int32_t SpiritTowerFloor() {
  // Starts at the highest value so that the first tower replaces it. Floors 12, 9, 15 and 11 give
  // 9: a spirit trigger needs all four towers to get there.
  int32_t floor = std::numeric_limits<int32_t>::max();
  for (int32_t faction = 1; faction <= 4; ++faction)
    floor = std::min(floor, StagetowerManager::GetFactionFloor(faction));
  return floor;
}

}  // namespace

void CashShopManager::RecordProgress() {
  // The values stored here are the "old" side of the next check. Without a new record, the same
  // progress would fire its trigger at every check.
  InstantPackageUnlockData& d = m_instantUnlockData;
  const StageManager& stages = *StageManager::Instance();
  d.oldAccountLevel = AccountManager::Instance()->Level();
  d.oldChapter = stages.GetCurrentNormalChapterNumber();
  d.oldStageBattleID = stages.GetCurrentNormalStageBattleID();
  d.oldTower = StagetowerManager::GetFactionFloor(0);
  d.oldSpiritTower = SpiritTowerFloor();
}

void CashShopManager::HandleInstantPackageChecker() {
  using DefineEvent::TRIGGERS;
  const StageManager& stages = *StageManager::Instance();
  const InstantPackageUnlockData& d = m_instantUnlockData;
  std::vector<std::string> fired;
  std::erase_if(m_InstantTriggerList, [&](const DefineEvent::TriggerData& t) {
    // The part after the trigger's name. A missing part or text that is no number gives 0 here.
    const std::string param = t.TriggerSplits.size() > 1 ? t.TriggerSplits[1] : std::string{};
    const int32_t number = engine::parse_int32(param).value_or(0);
    int32_t threshold = 0;
    int32_t old = 0;
    int32_t current = 0;
    switch (t.TriggerEnum) {
      case TRIGGERS::USER_LEVEL:
        threshold = number;
        old = d.oldAccountLevel;
        current = AccountManager::Instance()->Level();
        break;
      case TRIGGERS::CAMPAIGN_CLEAR: {
        const auto [chapter, stage] = ShopTriggers::ReadStage(param);
        // The current stage is the one after the last cleared, so clearing a stage shows as a
        // value one above its index. The tower and chapter triggers add 1 for the same reason.
        threshold = StageManager::FindStage(chapter, stage)->Index + 1;
        old = d.oldStageBattleID;
        current = stages.GetCurrentNormalStageBattleID();
        break;
      }
      case TRIGGERS::TOWER_CLEAR:
        threshold = ShopTriggers::ReadFloor(param) + 1;
        old = d.oldTower;
        current = StagetowerManager::GetFactionFloor(0);
        break;
      case TRIGGERS::CHAPTER_CLEAR:
        threshold = number + 1;
        old = d.oldChapter;
        current = stages.GetCurrentNormalChapterNumber();
        break;
      case TRIGGERS::TOWER_SPIRIT_CLEAR:
        threshold = ShopTriggers::ReadFloor(param) + 1;
        old = d.oldSpiritTower;
        current = SpiritTowerFloor();
        break;
      default:
        // Other kinds stay in the list untouched, among them the defeat triggers, which
        // CheckDefeatTriggers handles.
        return false;
    }
    // Passed before the last check: the offer was asked for then, or the trigger came too late.
    if (threshold <= old) return true;
    // A trigger for level 30 fires when the level goes from 29 to 30, or from 28 to 31. It stays
    // listed for now; at the next check the old level has reached 30 and the line above removes
    // it.
    if (current >= threshold) fired.push_back(t.Trigger);
    return false;
  });
  // Moved forward after the whole pass, so all triggers are compared with the same old values.
  RecordProgress();
  SortSpecialSeller();
  for (const std::string& trigger : fired) AddSpecialSeller(trigger);
}

// ---- Defeat triggers ----

void CashShopManager::SetDefeatData(const ZKShare::Define::SDefeat& defeat) {
  m_nLoseCampainCount = defeat.campaign;
  m_nLoseTowerCount = defeat.tower;
  // The total is derived from the two counts: 3 campaign and 2 tower defeats give 5. The last
  // counts are then set equal, so defeats from before do not look new.
  m_instantUnlockData.defeatCount = defeat.campaign + defeat.tower;
  UpdateLastDefeatCount();
}

void CashShopManager::UpdateLastDefeatCount() {
  m_instantUnlockData.lastDefeatCount = m_instantUnlockData.defeatCount;
  m_instantUnlockData.lastDefeatCampainCount = m_nLoseCampainCount;
  m_instantUnlockData.lastDefeatTowerCount = m_nLoseTowerCount;
}

void CashShopManager::AddLoseCampainCount() {
  ++m_instantUnlockData.defeatCount;
  ++m_nLoseCampainCount;
  // Must run between the increment and UpdateLastDefeatCount, because a trigger is considered when
  // its counter differs from the last one. With the copy made first, none would fire.
  CheckDefeatTriggers();
  UpdateLastDefeatCount();
}

void CashShopManager::AddLoseTowerCount() {
  ++m_instantUnlockData.defeatCount;
  ++m_nLoseTowerCount;
  CheckDefeatTriggers();
  UpdateLastDefeatCount();
}

void CashShopManager::CheckDefeatTriggers() {
  std::vector<std::string> fired;
  std::erase_if(m_InstantTriggerList, [&](const DefineEvent::TriggerData& t) {
    const std::optional<ShopTriggers::DefeatTrigger> defeat = ShopTriggers::ReadDefeat(t);
    if (!defeat) return false;
    const std::string& kind = defeat->kind;
    const bool repeating = defeat->repeating;
    const int32_t n = defeat->count;
    int32_t counter = 0;
    const InstantPackageUnlockData& d = m_instantUnlockData;
    if (kind == "ANY" || kind == "CAMPAIGN" || kind == "TOWER") {
      const auto [now, last] = kind == "ANY" ? std::pair{d.defeatCount, d.lastDefeatCount}
                               : kind == "CAMPAIGN"
                                   ? std::pair{m_nLoseCampainCount, d.lastDefeatCampainCount}
                                   : std::pair{m_nLoseTowerCount, d.lastDefeatTowerCount};
      // The counter of this kind did not move, so the defeat was of the other kind. A tower loss
      // leaves campaign triggers alone even if their count matches.
      if (now == last) return false;
      // Kinds other than the three keep the counter at 0, so with a positive count they neither
      // fire nor leave the list.
      counter = now;
    }
    if (repeating) {
      // With a count of 3 a repeating trigger fires at defeats 3, 6 and 9 and is never removed.
      // The tests for 0 keep it quiet before the first defeat and prevent a division by zero.
      if (counter != 0 && n != 0 && counter % n == 0) fired.push_back(t.Trigger);
      return false;
    }
    if (counter == n) fired.push_back(t.Trigger);
    // A one-time trigger with a count of 3 fires at the third defeat and is removed at the fourth.
    // One whose count was passed before leaves without firing.
    return counter > n;
  });
  RecordProgress();
  SortSpecialSeller();
  for (const std::string& trigger : fired) AddSpecialSeller(trigger);
}

// ---- Red dots ----

void CashShopManager::SetRefreshData(TabType tabType, int32_t visited) {
  // 0 stands for not visited and 1 for visited; IsNeedReddotCheck reads a missing value as 0.
  DataStorage::PrefsManager::SetInt(VisitedKey(tabType), visited);
}

bool CashShopManager::IsNeedReddotCheck(TabType tabType) const {
  return DataStorage::PrefsManager::GetInt(VisitedKey(tabType), 0) == 0;
}

bool CashShopManager::CheckReddotFreeReward(TabType tabType) const {
  for (const auto& p : GetCatalogue(tabType)) {
    if (p.PackagePrice >= 1) continue;
    const auto goods = FindPurchaseData(p.PackageId);
    // A free package counts as waiting when it has no purchase record or its count is back at 0
    // after a reset.
    if (!goods || goods->purchasecount == 0) return true;
  }
  return false;
}

bool CashShopManager::CheckReddot(TabType tabType) const {
  if (DataStorage::DATA_CASHSHOP::GetNewItemReddot(tabType)) return true;
  // A visit hides the dot of a free reward even if the reward was not taken. The new-item flag
  // above is independent of that and lights the tab by itself.
  return m_parsingPackageDataDictionary.contains(tabType) && IsNeedReddotCheck(tabType) &&
         CheckReddotFreeReward(tabType);
}

bool CashShopManager::CheckReddotLimited() const {
  const PackageList& limited = GetCatalogue(CashShopTabType::Limited);
  // The dot is lit while the first limited package has a start date other than the one
  // UpdateLastLimitedTime stored, so a new rotation lights it again.
  return !limited.empty() &&
         DataStorage::DATA_CASHSHOP::GetLastStartDateTime() != limited.front().StartDate;
}

bool CashShopManager::CheckReddot(CashShopCategoryType category, TabType tabType) const {
  using C = CashShopCategoryType;
  using T = CashShopTabType;
  switch (category) {
    case C::Null:
      // Null for both stands for the whole shop, and the first lit source decides. With a category
      // given, the tab argument is not used.
      if (tabType == T::Null) {
        if (Hooks::Value(CashShopHooks::AccountTopReddot, false)) return true;
        for (int32_t t = kFirstTab; t <= kLastTab; ++t)
          if (CheckReddot(Tab(t))) return true;
        return CheckReddotLimited();
      }
      if (tabType == T::Limited) return CheckReddotLimited();
      return CheckReddot(tabType);
    case C::Pumpkin:
      return CheckReddot(T::Limited) || CheckReddot(T::Hero) || CheckReddotLimited();
    case C::Advenced:
      return CheckReddot(T::Daily) || CheckReddot(T::Weekly) || CheckReddot(T::Monthly) ||
             CheckReddot(T::Cash);
    case C::Owl:
      return CheckReddot(T::Subscription);
    default:
      return false;
  }
}

void CashShopManager::UpdateLastLimitedTime() {
  const PackageList& limited = GetCatalogue(CashShopTabType::Limited);
  // With no limited package the stored date is kept, so the next rotation is still compared with
  // the last one seen.
  if (limited.empty()) return;
  DataStorage::DATA_CASHSHOP::SetLastStartDateTime(limited.front().StartDate);
  Hooks::Call(CashShopHooks::RefreshCashShopReddot);
}

void CashShopManager::HandleOnJoinPage(TabType tabType) {
  // Clears both sources that CheckReddot reads for the tab: the new-item flag and, by marking the
  // visit, the free-reward dot.
  DataStorage::DATA_CASHSHOP::SetNewItemReddot(tabType, false);
  SetRefreshData(tabType, 1);
}

void CashShopManager::HandleOnNotifyNewPackage(const std::string& packageId) {
  // Starts at 1, so a package in the Daily tab sets no new-item flag.
  for (int32_t t = 1; t <= kLastTab; ++t) {
    // A tab that is already lit needs no search. Otherwise the first tab listing the package is
    // lit and the search ends.
    if (DataStorage::DATA_CASHSHOP::GetNewItemReddot(Tab(t))) continue;
    const PackageList& list = GetCatalogue(Tab(t));
    if (std::ranges::any_of(list, [&](const auto& p) { return p.PackageId == packageId; })) {
      DataStorage::DATA_CASHSHOP::SetNewItemReddot(Tab(t), true);
      return;
    }
  }
}
