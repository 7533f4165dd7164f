#pragma once
// What the red dots read of the feature managers that have not landed yet: each manager installs
// its query when it starts, and until then the badge reading it stays hidden (the neutral answer
// is false, no channel and no friend). The managers that exist (heroes, relations, items, ads,
// notices, the account) are read directly by the kinds.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "engine/core/signal.h"
#include "model/ContentType.h"
#include "tables/Hooks.h"

namespace RedDotSources {

// UnlockManager::IsUnlockContent.
inline std::function<bool(ContentType)> IsUnlockContent;

// ChattingLogger: whether it exists, and the unique keys of its channels.
inline std::function<bool()> ChatLoggerExists;
inline std::function<std::vector<std::string>()> ChatChannelKeys;
// The lobby main window's current main menu (a MainMenuType value); -1 when it is not shown.
inline std::function<int32_t()> LobbyMainMenu;

// RankBoardManager::curPossiableReceiveReward.
inline std::function<bool()> RankBoardReward;
// QuestManager::UseActivateClearQuest.
inline std::function<bool()> QuestClear;

// FriendManager: new requests, new hero-lending news, and today's friendship points.
inline std::function<bool()> FriendNewRequest;
inline std::function<bool()> FriendNewMercenary;
struct FriendPoints {
  int64_t recvToday = 0;  // m_curTodayRecvPoint
  int64_t recvLimit = 0;  // DailyFshipTake
  bool giveDone = false;  // m_curTodaySendPoint reached DailyFshipGive
  struct Friend {
    int32_t recvstate = 0;  // 1: a point waits to be collected
    int32_t sendstate = 0;  // 0: no point sent yet today
  };
  std::vector<Friend> friends;  // GetCurFriendList(FriendSortType::NONE)
};
inline std::function<FriendPoints()> FriendPointState;
// MercenaryManager::m_isLendRequest: installed by the mercenary screens' registration
// (MercenaryScreens::Register), false while the manager has not started.
inline std::function<bool()> MercenaryLendRequest;

// CashShopManager::CheckReddot(category, tab).
inline std::function<bool(int32_t category, int32_t tab)> CashShopReddot;
// GachaManager, AtticManager and HousingManager::IsPossiblePriceCount.
inline std::function<bool(int32_t count)> GachaPriceCount;
inline std::function<bool(int32_t count)> AtticPriceCount;
inline std::function<bool()> FurniturePriceCount;
// Helper_Hero::EnablePromote with the roster and one hero.
inline std::function<bool(const HeroManager::HeroList&, const ZKShare::Define::SHero&)>
    EnablePromote;
// EventManager::IsReddot, CheckReddotEventBoss of the running boss event (false when none runs),
// CheckReddotRoullet.
inline std::function<bool()> EventReddot;
inline std::function<bool()> EventBossReddot;
inline std::function<bool()> EventRouletteReddot;
// AbilityManager::EnableFreeRoll.
inline std::function<bool()> AbilityFreeRoll;
// RaceManager::bIsNewRaceRedDot, bIsNewRewardRedDot; RunGameManager::IsReddot.
inline std::function<bool()> RaceNew;
inline std::function<bool()> RaceNewReward;
inline std::function<bool()> RunGameReddot;
// WorldBossManager::IsMissionReddot(index).
inline std::function<bool(int32_t index)> WorldBossMissionReddot;
// HousingManager::IsShowLikeReddot.
inline std::function<bool()> HousingLikeReddot;

// The events the badges re-check on, raised by their screens and managers once those land:
// OpenBookPopup::OnChangeEvent (the book's rewards changed) and the cash shop's OnRefreshEndShop,
// OnPurchaseEvent, OnJoinPage and OnExitPage.
inline engine::Signal<> OnBookChange;
inline engine::Signal<> OnCashShopRefreshEndShop, OnCashShopPurchase, OnCashShopJoinPage,
    OnCashShopExitPage;

// The query's answer, false while its manager has not installed it.
template <class F, class... A>
bool Ask(const F& f, A&&... args) {
  return Hooks::Value(f, false, std::forward<A>(args)...);
}

}  // namespace RedDotSources
