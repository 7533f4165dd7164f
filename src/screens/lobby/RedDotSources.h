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
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/ContentType.h"
#include "tables/Hooks.h"

namespace RedDotSources {

// UnlockManager::IsUnlockContent.
inline engine::Hook<bool(ContentType)> IsUnlockContent{"RedDotSources::IsUnlockContent"};

// ChattingLogger: whether it exists, and the unique keys of its channels.
inline engine::Hook<bool()> ChatLoggerExists{"RedDotSources::ChatLoggerExists"};
inline engine::Hook<std::vector<std::string>()> ChatChannelKeys{"RedDotSources::ChatChannelKeys"};
// The lobby main window's current main menu (a MainMenuType value); -1 when it is not shown.
inline engine::Hook<int32_t()> LobbyMainMenu{"RedDotSources::LobbyMainMenu"};

// RankBoardManager::curPossiableReceiveReward.
inline engine::Hook<bool()> RankBoardReward{"RedDotSources::RankBoardReward"};
// QuestManager::UseActivateClearQuest.
inline engine::Hook<bool()> QuestClear{"RedDotSources::QuestClear"};

// FriendManager: new requests, new hero-lending news, and today's friendship points.
inline engine::Hook<bool()> FriendNewRequest{"RedDotSources::FriendNewRequest"};
inline engine::Hook<bool()> FriendNewMercenary{"RedDotSources::FriendNewMercenary"};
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
inline engine::Hook<FriendPoints()> FriendPointState{"RedDotSources::FriendPointState"};
// MercenaryManager::m_isLendRequest: installed by the mercenary screens' registration
// (MercenaryScreens::Register), false while the manager has not started.
inline engine::Hook<bool()> MercenaryLendRequest{"RedDotSources::MercenaryLendRequest"};

// CashShopManager::CheckReddot(category, tab).
inline engine::Hook<bool(int32_t category, int32_t tab)> CashShopReddot{
    "RedDotSources::CashShopReddot"};
// GachaManager, AtticManager and HousingManager::IsPossiblePriceCount.
inline engine::Hook<bool(int32_t count)> GachaPriceCount{"RedDotSources::GachaPriceCount"};
inline engine::Hook<bool(int32_t count)> AtticPriceCount{"RedDotSources::AtticPriceCount"};
inline engine::Hook<bool()> FurniturePriceCount{"RedDotSources::FurniturePriceCount"};
// Helper_Hero::EnablePromote with the roster and one hero.
inline engine::Hook<bool(const HeroManager::HeroList&, const ZKShare::Define::SHero&)>
    EnablePromote{"RedDotSources::EnablePromote"};
// EventManager::IsReddot, CheckReddotEventBoss of the running boss event (false when none runs),
// CheckReddotRoullet.
inline engine::Hook<bool()> EventReddot{"RedDotSources::EventReddot"};
inline engine::Hook<bool()> EventBossReddot{"RedDotSources::EventBossReddot"};
inline engine::Hook<bool()> EventRouletteReddot{"RedDotSources::EventRouletteReddot"};
// AbilityManager::EnableFreeRoll.
inline engine::Hook<bool()> AbilityFreeRoll{"RedDotSources::AbilityFreeRoll"};
// RaceManager::bIsNewRaceRedDot, bIsNewRewardRedDot; RunGameManager::IsReddot.
inline engine::Hook<bool()> RaceNew{"RedDotSources::RaceNew"};
inline engine::Hook<bool()> RaceNewReward{"RedDotSources::RaceNewReward"};
inline engine::Hook<bool()> RunGameReddot{"RedDotSources::RunGameReddot"};
// WorldBossManager::IsMissionReddot(index).
inline engine::Hook<bool(int32_t index)> WorldBossMissionReddot{
    "RedDotSources::WorldBossMissionReddot"};
// HousingManager::IsShowLikeReddot.
inline engine::Hook<bool()> HousingLikeReddot{"RedDotSources::HousingLikeReddot"};

// The events the badges re-check on, raised by their screens and managers once those land:
// OpenBookPopup::OnChangeEvent (the book's rewards changed) and the cash shop's OnRefreshEndShop,
// OnPurchaseEvent, OnJoinPage and OnExitPage.
inline engine::Signal<> OnBookChange;
// A skill level-up confirmed (the skill-up popup raises it): the skill badge shows until the next
// re-check.
inline engine::Signal<> OnSkillUpConfirm;
inline engine::Signal<> OnCashShopRefreshEndShop, OnCashShopPurchase, OnCashShopJoinPage,
    OnCashShopExitPage;

// The query's answer, false while its manager has not installed it.
template <class F, class... A>
bool Ask(const F& f, A&&... args) {
  return Hooks::Value(f, false, std::forward<A>(args)...);
}

}  // namespace RedDotSources
