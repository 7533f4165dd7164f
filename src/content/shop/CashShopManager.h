#pragma once
// The client's model of the cash shop: the catalogue of every tab converted into package records,
// what the player bought in this period, the running subscriptions, the first-purchase history,
// the growth pass shown, the defeat counts that special-seller offers are triggered by, and the
// rules of the shop's red dots.
//
// Every change of purchase state comes from the game server: the login reply fills the lists and
// the buyers add their purchases. The manager itself sends the growth-pass calls and the daily
// subscription claim, and runs the resets of the purchase counts on real time: daily, weekly and
// monthly, each one second after its server-time boundary.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/shop/CashShopPackage.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/content/events/TriggerData.h"
#include "model/define/ContentRecords.h"
#include "model/define/PlayerRecords.h"

namespace CashShopHooks {
// The lobby's own cash-shop red dot (an account-top flag the red-dot service holds); installed by
// the screens, false without it.
inline engine::Hook<bool()> AccountTopReddot{"CashShopHooks::AccountTopReddot"};
// Re-checks the mail red dots after the subscription claim sent new mail; installed by the
// screens, nothing without it.
inline engine::Hook<void()> RefreshMailReddot{"CashShopHooks::RefreshMailReddot"};
// Re-checks the cash shop's red dots after the limited offer was looked at; nothing without it.
inline engine::Hook<void()> RefreshCashShopReddot{"CashShopHooks::RefreshCashShopReddot"};
// The name of the scene shown; empty without the hook.
inline engine::Hook<std::string()> SceneName{"CashShopHooks::SceneName"};
// Whether the screen is free for a special-seller popup: none of the reward, level-up, new-hero,
// nickname and two special-seller popups is shown and no tutorial plays; false without the hook,
// so no popup opens before the screens are there.
inline engine::Hook<bool()> IsFreeForInstantPopup{"CashShopHooks::IsFreeForInstantPopup"};
// Opens the offer's popup on the front layer, the select popup for a SELECT offer.
inline engine::Hook<void(const ZKShare::Define::SInstant& offer,
                         DefineCashShop::SpecialSellerType kind)>
    ShowInstantPopup{"CashShopHooks::ShowInstantPopup"};
}  // namespace CashShopHooks

// The counters the special-seller triggers compare: the progress seen at the last progress check,
// every defeat so far, and the three defeat counters as they were at the last defeat check (a
// trigger is skipped while its counter has not moved).
struct InstantPackageUnlockData {
  int32_t oldStageBattleID = 0;
  int32_t oldAccountLevel = 0;
  int32_t oldChapter = 0;
  int32_t oldTower = 0;
  int32_t oldSpiritTower = 0;
  int32_t defeatCount = 0;
  int32_t lastDefeatCount = 0;
  int32_t lastDefeatCampainCount = 0;
  int32_t lastDefeatTowerCount = 0;
};

class CashShopManager : public Singleton::Component::SingletonComponent<CashShopManager> {
 public:
  using TabType = DefineCashShop::CashShopTabType;
  using PackageList = std::vector<DefineCashShop::CashShopPackageData>;

  // Raised by every buyer after a purchase succeeded, with the package id.
  static inline engine::Signal<std::string> OnPurchaseEvent;
  // Raised by the shop screen when the player switches to a tab.
  static inline engine::Signal<TabType> OnJoinPage;
  // Raised by the shop screen when the player leaves it.
  static inline engine::Signal<> OnExitPage;
  // Raised when the shop's lists were refreshed by a reset or the beginner offer ended.
  static inline engine::Signal<> OnRefreshEndShop;
  // Raised after a new special-seller offer was added.
  static inline engine::Signal<> OnRefreshInstant;
  // Raised for each offer removed because it expired or was bought.
  static inline engine::Signal<ZKShare::Define::SInstant> OnExpireInstant;

  // Campaign (and ranked PvE) and tower defeats: seeded by the login's counts, then counted by
  // the battle results. They are the campaign and tower counters of the defeat triggers.
  int32_t m_nLoseCampainCount = 0;
  int32_t m_nLoseTowerCount = 0;

  // Seeds the counters and their last values from the login's counts (all = campaign + tower).
  void SetDefeatData(const ZKShare::Define::SDefeat& defeat);
  // One more campaign (or ranked PvE) defeat, then the defeat triggers are checked.
  void AddLoseCampainCount();
  // One more tower defeat, then the defeat triggers are checked.
  void AddLoseTowerCount();

  // ---- Purchase state (the login reply's products, subscriptions and first purchases) ----

  void SetPurchaseDataList(SharedList<Shared<ZKShare::Define::SGoods>> list);
  void SetSubScriptPurchaseDataList(SharedList<Shared<ZKShare::Define::SSubscriptGoods>> list);
  void SetPurchaseOnceHistoryList(std::vector<std::string> list);
  std::vector<Shared<ZKShare::Define::SGoods>>& GetPurchaseDataList() { return m_purchaseDataList; }
  std::vector<Shared<ZKShare::Define::SSubscriptGoods>>& GetSubscriptPurchaseDataList() {
    return m_subscriptPurchaseDataList;
  }
  // The first record of the package (exact id); none when it was not bought in this period.
  Shared<ZKShare::Define::SGoods> FindPurchaseData(const std::string& packageId) const;
  Shared<ZKShare::Define::SGoods> GetPurchaseData(const std::string& packageId) const {
    return FindPurchaseData(packageId);
  }
  Shared<ZKShare::Define::SSubscriptGoods> FindSubscriptPurchaseDataList(
      const std::string& packageId) const;
  // Whether the package's first-purchase bonus is still open.
  bool IsFirstPurchasePackage(const std::string& packageId) const;
  // The purchase joins the history (once) and is appended to its list.
  void AddPurchaseData(Shared<ZKShare::Define::SGoods> goods);
  void AddPurchaseData(Shared<ZKShare::Define::SSubscriptGoods> goods);
  engine::DateTime GetBeginnerEndTime() const { return m_beginnerEndTime; }
  // Stores the beginner offer's end and, when it is still ahead on the server clock, raises
  // OnRefreshEndShop once that many real seconds have passed (a later call replaces the wait).
  void SetBeginnerEndTime(engine::DateTime time);

  // ---- Resets (run by the start's reset sequences at their boundaries) ----

  // The first record of each Daily package counts 0 again; with any subscription held the claim
  // is sent (new mail sets the mail flag); every subscription has a day less and those below 0
  // end; the catalogue is rebuilt and OnRefreshEndShop raised.
  void DailyReset();
  // The first record of each Weekly package counts 0 again, and the Cash packages whose
  // FirstReset is "Weekly" leave the first-purchase history; OnRefreshEndShop is raised.
  void WeeklyReset();
  // As the weekly reset, for the Monthly packages and FirstReset "Monthly".
  void MonthlyReset();
  // Whether each reset sequence still waits for its boundary.
  bool IsResetRunning(TabType tabType) const;

  // ---- Catalogue ----

  // Every package of each tab Daily..Skin, on sale or not; Growth and Special stay empty.
  void BuildCatalogue();
  const std::map<TabType, PackageList>& Catalogue() const { return m_parsingPackageDataDictionary; }
  const PackageList& GetCatalogue(TabType tab) const;
  // The packages of the tab's table on sale at server time `now`, in table order.
  static PackageList GetSellItemList(TabType tabType, engine::DateTime now);
  static PackageList GetSellItemList(TabType tabType);
  // The first tab Daily..Skin whose list holds the package; Daily when none does.
  TabType FindInnerTab(const std::string& packageId) const;

  // ---- Growth pass ----

  // Clears the growth pass and asks for the player's; the reply picks the first entry whose
  // package was never bought or that has a row not yet received, else the last.
  void Send_GrowthEnter(std::function<void()> callBack);
  // Takes the reward of one row of the growth pass shown.
  void Send_GrowthTake(int32_t index, std::function<void()> callBack);
  Shared<ZKShare::Define::SGrowth> GetGrowthPacket() const { return m_growth; }

  // ---- Special seller ----

  // The special-seller triggers of the offer table, in row order, each text once (the first
  // row's index).
  void BuildInstantTriggerList();
  const std::vector<DefineEvent::TriggerData>& GetInstantTriggerList() const {
    return m_InstantTriggerList;
  }
  // The server's offers: those already expired at server time `now` are removed at once (raising
  // OnExpireInstant in order), the rest sorted.
  void SetSpecialSeller(SharedList<Shared<ZKShare::Define::SInstant>> list, engine::DateTime now);
  // At the server time; then the expiry wait is restarted: each offer is removed once its expiry
  // has passed on real time.
  void SetSpecialSeller(SharedList<Shared<ZKShare::Define::SInstant>> list);
  // The progress check, run whenever unlocked contents change: a progress trigger (USER_LEVEL,
  // CAMPAIGN_CLEAR, CHAPTER_CLEAR, TOWER_CLEAR, TOWER_SPIRIT_CLEAR) already passed at the last
  // check leaves the list; one reached now requests its offer and leaves at the next check.
  void HandleInstantPackageChecker();
  // Opens the offer's popup through the screens' hook; nothing when its table row is missing.
  static void ShowInstantPopup(const ZKShare::Define::SInstant& sInstant);
  // Whether a new offer still waits for its popup to open.
  bool IsWaitingToShowInstant() const { return m_newSpecialSellerPopup.running(); }
  const std::vector<Shared<ZKShare::Define::SInstant>>& GetSpecialSellerList() const {
    return m_specialSellerList;
  }
  const std::vector<Shared<ZKShare::Define::SInstant>>& GetNewSpecialSellerList() const {
    return m_newSpecialSellerList;
  }
  // The offer at that position; none outside the list.
  Shared<ZKShare::Define::SInstant> GetSpeiclaSeller(int32_t index) const;
  // The kind of the offer's table row; COMMON when the row is missing or its Type unknown.
  static DefineCashShop::SpecialSellerType GetSpecialSellerType(
      const ZKShare::Define::SInstant& sInstant);
  // Asks the server for the offer of a trigger that fired; the reply's offer is appended to both
  // lists (unsorted) and OnRefreshInstant raised. A refused request changes nothing.
  void AddSpecialSeller(const std::string& trigger);
  // Removes the first offer of that index, raising OnExpireInstant with it.
  void RemoveSpecialSeller(const ZKShare::Define::SInstant& sInstant);
  // By the rows' Priority, then by expiry; offers whose row is missing compare equal.
  void SortSpecialSeller();
  // Removes the offers expired at `now`, raising OnExpireInstant for each in list order.
  void RemoveExpiredSpecialSellers(engine::DateTime now);
  const InstantPackageUnlockData& GetInstantUnlockData() const { return m_instantUnlockData; }

  // ---- Red dots ----

  // The tab's new-item flag, or (not yet opened in this run) a free package not taken.
  bool CheckReddot(TabType tabType) const;
  bool CheckReddotLimited() const;
  bool CheckReddot(DefineCashShop::CashShopCategoryType category, TabType tabType) const;
  bool IsNeedReddotCheck(TabType tabType) const;
  void UpdateLastLimitedTime();
  // Opening a tab clears its new-item flag and marks it visited.
  void HandleOnJoinPage(TabType tabType);
  // Sets the new-item flag of the first tab Weekly..Skin, not flagged already, holding the package.
  void HandleOnNotifyNewPackage(const std::string& packageId);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  // A reset (daily, weekly or monthly) waits the real seconds to its server-time boundary + 1,
  // resets, and waits again; it ends for good when the catalogue lacks its tab.
  engine::Sequence CoReset(TabType tabType, int32_t (TimeManager::*secondsToBoundary)(int32_t),
                           void (CashShopManager::*reset)());
  engine::Sequence CoBegginerRefresh(float seconds);
  // The first record of each package of the tab counts 0 again.
  void ZeroPurchaseCounts(TabType tabType);
  // The Cash packages whose FirstReset is `period` leave the first-purchase history.
  void ReopenFirstPurchases(const std::string& period);
  void Send_CashShopClaim();
  // Removes the expired offers, then waits the nearest expiry in real seconds (for good when no
  // offer is left) and starts over.
  engine::Sequence CoSpecialSellerUpdate();
  // Every 0.1 s of game time: once the lobby ("Main") is shown and free, the first new offer's
  // popup opens; ends when no new offer waits.
  engine::Sequence CoShowNewSpecialSellerPopup();
  // The progress values the next progress check compares with.
  void RecordProgress();
  bool CheckReddotFreeReward(TabType tabType) const;
  // DEFEAT;KIND;N fires when KIND's counter reaches N and leaves the list once past it;
  // DEFEAT;KIND;Nx fires at every multiple of N and stays. KIND is ANY, CAMPAIGN or TOWER.
  void CheckDefeatTriggers();
  void UpdateLastDefeatCount();
  static void SetRefreshData(TabType tabType, int32_t visited);

  std::vector<Shared<ZKShare::Define::SGoods>> m_purchaseDataList;
  std::vector<Shared<ZKShare::Define::SSubscriptGoods>> m_subscriptPurchaseDataList;
  std::vector<std::string> m_purchaseOnceHistoryList;
  engine::DateTime m_beginnerEndTime;
  Shared<ZKShare::Define::SGrowth> m_growth;
  std::map<TabType, PackageList> m_parsingPackageDataDictionary;
  InstantPackageUnlockData m_instantUnlockData;
  std::vector<DefineEvent::TriggerData> m_InstantTriggerList;
  std::vector<Shared<ZKShare::Define::SInstant>> m_specialSellerList;
  std::vector<Shared<ZKShare::Define::SInstant>> m_newSpecialSellerList;
  engine::SequenceSlot m_dailyReset;
  engine::SequenceSlot m_weeklyReset;
  engine::SequenceSlot m_monthlyReset;
  engine::SequenceSlot m_beginnerRefresh;
  engine::SequenceSlot m_specialSellerUpdate;
  engine::SequenceSlot m_newSpecialSellerPopup;
};
