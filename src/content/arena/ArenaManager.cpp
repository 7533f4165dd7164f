/*
 * Sends the requests of the general arena and the world arena, stores what the replies bring and
 * answers queries from that stored state. Reply handlers store their values before running the
 * caller's callback, so the callback can read them through the getters. A choice call prepares a
 * fight by storing the random seed and the opponent's heroes; a finish call closes it by storing
 * the scores in arenaTarget. World-arena values live in one record, currentWorldArenaInfo, which
 * may be null. Handlers capture the manager itself, so it must outlive its pending requests.
 */
#include "content/arena/ArenaManager.h"

#include <algorithm>
#include <utility>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "content/mail/MailManager.h"
#include "content/vip/VIPManager.h"
#include "core/TimeManager.h"
#include "engine/base/numeric.h"
#include "net/protocol/TroopRecords.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
namespace SP = ServerProtocol;
using namespace ContentRequests;
using ConfigKey = TableManager::WorldArena::WorldArenaConfigKey;

namespace {

// Without an account UI the message is dropped, so request handlers can call this whether or not a
// screen is present.
void Toast(const std::string& key, float seconds) {
  if (AccountUi* ui = AccountManager::Ui()) ui->ShowToastMessage(key, seconds, {});
}

// A reply's list, or a new empty one when the reply had none.
template <class T>
SharedList<T> OrEmpty(const SharedList<T>& list) {
  // A list that exists is returned as the same shared object, not a copy, so changes made through
  // the result reach the owner. The new empty list belongs to the caller alone.
  return list ? list : std::make_shared<std::vector<T>>();
}

// Sums the total power of the deck's heroes under the account's current stat bonus. Empty slots
// (id 0) and ids the roster does not know add nothing, so a deck {101, 0, 102} whose hero 102 is
// missing gives the power of 101 alone.
int64_t DeckPower(const std::vector<int32_t>& deck) {
  const HeroManager& heroes = *HeroManager::Instance();
  const D::SStatBonus& bonus = Account().StatBonus();
  int64_t total = 0;
  for (const int32_t id : deck) {
    if (id == 0) continue;
    if (auto hero = heroes.FindHerobyHeroID(id)) {
      // The sum wraps around on overflow, which avoids the undefined behaviour of a plain signed
      // addition.
      total = engine::wrap_add(total, StatusEnvironment::Value(StatusEnvironment::TotalPowerHero,
                                                               int64_t{0}, hero, bonus, 0));
    }
  }
  return total;
}

// A deck of zeros counts as having no hero, and so does a deck without slots.
bool HasHero(const std::vector<int32_t>& deck) {
  return std::any_of(deck.begin(), deck.end(), [](int32_t id) { return id != 0; });
}

bool Holds(const std::vector<int32_t>& deck, int32_t heroId) {
  return std::find(deck.begin(), deck.end(), heroId) != deck.end();
}

// The finish's failure handler, or the central error filter without one.
ArenaManager::FailWithArgs OrErrorFilter(ArenaManager::FailWithArgs fail) {
  // A handler passed in replaces the filter entirely. This differs from FailThenFilter, which runs
  // the caller's callback and then the filter as well.
  if (fail) return fail;
  return [](int32_t code, std::optional<std::string> args) {
    NetworkManager::ToFiliterOutErrorCode(code, std::move(args));
  };
}

// The tier from which a player's hide flags count. It is read from the configuration on each call.
int32_t HideTier() {
  return TableManager::WorldArena::GetConfigInt(ConfigKey::WorldArenaUnitHideTier);
}

// The time left in the current period of `days` days counted from `base`.
engine::TimeSpan LeftInPeriod(engine::DateTime base, int32_t days) {
  return TimeManager::Instance()->GetLeftTimeSpanByCustom(base, days);
}

// The world arena's period (a day or a season) and the time left in it.
struct WorldPeriod {
  engine::TimeSpan length;
  engine::TimeSpan left;
};
// The daily period is counted from the season start too, so a new day begins at the season start's
// time of day and not necessarily at midnight.
WorldPeriod WorldArenaPeriod(bool isDaily) {
  const int32_t days =
      isDaily ? 1 : TableManager::WorldArena::GetConfigInt(ConfigKey::WorldArenaSeasonRotation);
  const engine::DateTime start =
      TableManager::WorldArena::GetConfigDateTime(ConfigKey::WorldArenaSeasonStart);
  return {engine::TimeSpan::from_days(days), LeftInPeriod(start, days)};
}
engine::TimeSpan DailyBreak() {
  return engine::TimeSpan::from_minutes(
      TableManager::WorldArena::GetConfigInt(ConfigKey::DailyBreakTime));
}

// The training bonus of the row at `position` at level L.
float TrainingBonus(const TableData::TableData_Trainingroom* row, int32_t position, int32_t level) {
  if (position < 0 || !row) return 0.0f;
  const int32_t levels = ArenaManager::GetTraningGroupLevel(level) +
                         (position < ArenaManager::GetTraningIndivLevel(level) ? 1 : 0);
  return row->RaiseCount * static_cast<float>(levels);
}

}  // namespace

// ---- Arena calls ----

void ArenaManager::Send_MainArena(Callback callback) {
  Net().Send_MainArena(true, SP::ReqArenaMain(Account().UserToken()),
                       [this, callback = std::move(callback)](Shared<SP::ResArenaMain> res) {
                         nMyRank = res->rank;
                         // This reply may arrive before the world arena was entered. The record is
                         // then created with its default values, and only the tier and the rank
                         // are filled in here.
                         if (!currentWorldArenaInfo)
                           currentWorldArenaInfo = std::make_shared<SP::ResWorldArenaEnter>();
                         currentWorldArenaInfo->mytier = res->tier;
                         currentWorldArenaInfo->myrank = res->worldrank;
                         Call(callback);
                       });
}

void ArenaManager::Send_EnterArena(Callback callback) {
  Net().Send_EnterArena(true, SP::ReqArenaEnter(Account().UserToken()),
                        [this, callback = std::move(callback)](Shared<SP::ResArenaEnter> res) {
                          liArenaRankers = OrEmpty(res->ranks);
                          nMyPoint = res->mypoint;
                          nMyRank = res->myrank;
                          // The server's power replaces the locally summed one until the next
                          // recalculation by GetArenaDeckListTotalPower.
                          nArenaDeckTotalPower = res->mycp;
                          nFreeArenaTicket = res->arenafree;
                          nRewardIndex = res->rewardindex;
                          Call(callback);
                        });
}

// The deck changes only once the server has accepted it. The handler keeps its own copy of the
// heroids text and reads the new deck from that, since it takes nothing from the reply.
void ArenaManager::Send_UpdateDeckArena(Callback callback, const std::string& heroids) {
  Net().Send_UpdateDeckArena(
      true, SP::ReqArenaUpdateDeck(Account().UserToken(), heroids),
      [this, heroids, callback = std::move(callback)](Shared<SP::ResArenaUpdateDeck>) {
        liGeneralArenaDeck = SP::ReadTroopHeroIds(heroids);
        // The deck must be assigned before this call, which sums its power and reports it. The
        // change event comes last, so its listeners find the new deck and power in place.
        GetArenaDeckListTotalPower(true);
        Call(callback);
        OnChangeEvent.raise();
      });
}

void ArenaManager::Send_SearchArena(Callback callback) {
  Net().Send_SearchArena(true, SP::ReqArenaSearch(Account().UserToken()),
                         [this, callback = std::move(callback)](Shared<SP::ResArenaSearch> res) {
                           liArenaTargets = OrEmpty(res->targets);
                           Call(callback);
                         });
}

// The shared end of both choice calls. A reply without a side still clears the last opponent: the
// bonus hook gets null and the hero list becomes empty, so nothing of an earlier fight remains.
void ArenaManager::ApplyChoice(int32_t randomseed, const Shared<D::SBattleSide>& side,
                               const Callback& callback) {
  nRandomSeed = randomseed;
  ArenaHooks::Call(ArenaHooks::SetCurrentStatBonusVS, side ? side->bonus : nullptr);
  liTargetPlayerHero = std::make_shared<std::vector<Shared<D::SBattleHero>>>();
  // The list is copied but its heroes are shared. Adding or removing entries here leaves the
  // reply's list alone, while a change to a hero shows in both.
  if (side && side->heroes) *liTargetPlayerHero = *side->heroes;
  Call(callback);
}

void ArenaManager::Send_ChoiceArena(Callback callback, int32_t seqid) {
  Net().Send_ChoiceArena(
      true, SP::ReqArenaChoice(Account().UserToken(), seqid),
      [this, callback = std::move(callback)](Shared<SP::ResArenaChoice> res) {
        ApplyChoice(res->randomseed, res->side, callback);
      },
      [](int32_t code, const std::optional<std::string>&) {
        // The toast's key is built from the error code's enumerator name, so a new code needs a
        // text under "ERROR_" followed by that name.
        Toast("ERROR_" + engine::enum_name(static_cast<D::ErrorCode>(code)), 1.0f);
      });
}

// The parts both finishes share: the rank when none was held, the fight's result and the items.
template <class Res>
void ArenaManager::ApplyFinish(const Res& res, const ArenaTargetUser& target) {
  // These values are assigned by position and must stay in the order in which arenaTarget's type
  // declares its members. The rank stored here is the reply's, even when the manager keeps an
  // older one; filling a missing rank is left to the callers.
  arenaTarget = {
      target,     res.myscore_before, res.myscore_after, res.vsscore_before, res.vsscore_after,
      res.myrank, res.myrankmove};
  AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res.items);
}

void ArenaManager::Send_FinishArena(Callback callback, const std::string& heroids, int64_t lcp,
                                    int64_t rcp, const ArenaTargetUser& target,
                                    const std::string& graphData, const std::string& hpmps,
                                    bool isWin, FailWithArgs fail) {
  Net().Send_FinishArena(
      false, SP::ReqArenaFinish(Account().UserToken(), lcp, rcp, graphData, heroids, isWin, hpmps),
      [this, target, isWin, callback = std::move(callback)](Shared<SP::ResArenaFinish> res) {
        nMyPoint = res->myscore_after;
        if (isWin) {
          const int32_t limit = VIPManager::GetArenaLimitRewardCount();
          // The comparison uses the count before this win. With a limit of 5, a win at count 4 is
          // rewarded and raises the count to 5; the next win is not rewarded and the count stays
          // at 5. A loss changes neither value.
          bIsReward = nArenaWinCount < limit;
          nArenaWinCount = std::min(limit, nArenaWinCount + 1);
          if (res->currency) Account().UpdateSAsset(res->currency);
        }
        ArenaHooks::Call(ArenaHooks::LogArenaStart);
        ArenaHooks::Call(ArenaHooks::LogArenaResult, isWin);
        // A negative rank means none is held. A rank already held is kept here and is replaced by
        // the main and enter replies.
        if (nMyRank < 0) nMyRank = res->myrank;
        ApplyFinish(*res, target);
        Call(callback);
      },
      OrErrorFilter(std::move(fail)));
}

void ArenaManager::Send_HistoryArena(Callback callback) {
  Net().Send_HistoryArena(true, SP::ReqArenaHistory(Account().UserToken()),
                          [this, callback = std::move(callback)](Shared<SP::ResArenaHistory> res) {
                            liArenaHistory = OrEmpty(res->histories);
                            Call(callback);
                          });
}

void ArenaManager::Send_TicketArena(Callback callback, int32_t count) {
  Net().Send_TicketArena(true, SP::ReqArenaTicket(Account().UserToken(), count),
                         [callback = std::move(callback)](Shared<SP::ResArenaTicket> res) {
                           ApplyAssets(*res);
                           Call(callback);
                         });
}

void ArenaManager::Send_ReplayArena(int32_t eType, const D::SArenaHistory& history, Callback) {
  Net().Send_ReplayArena(true, SP::ReqArenaReplay(Account().UserToken(), history.replayid),
                         [eType](Shared<SP::ResArenaReplay> res) {
                           const Shared<D::SArenaReplay>& replay = res->replay;
                           // A reply without a replay starts nothing and leaves the current stat
                           // bonuses as they were.
                           if (!replay) return;
                           // Both bonuses are set before the replay starts, left for the own side
                           // and right for the opponent. A missing side passes null for its bonus
                           // and for its heroes.
                           ArenaHooks::Call(ArenaHooks::SetCurrentStatBonusMy,
                                            replay->left ? replay->left->bonus : nullptr);
                           ArenaHooks::Call(ArenaHooks::SetCurrentStatBonusVS,
                                            replay->right ? replay->right->bonus : nullptr);
                           ArenaHooks::Call(ArenaHooks::StartReplayArena, eType, replay->randomseed,
                                            replay->left ? replay->left->heroes : nullptr,
                                            replay->right ? replay->right->heroes : nullptr);
                         });
}

// ---- World-arena calls ----

void ArenaManager::Send_EnterWorldArena(Callback callback) {
  Net().Send_EnterWorldArena(
      true, SP::ReqWorldArenaEnter(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<SP::ResWorldArenaEnter> res) {
        // The whole record is replaced, including values that other calls had filled in.
        // AfterWorldEnter reads the new record, so it has to follow this line.
        currentWorldArenaInfo = std::move(res);
        AfterWorldEnter(callback);
      });
}

// A new best tier, or a new best score whose tier row rewards it, is taken with TakeReward, and
// the new-record popup shows what was reached after the callback.
void ArenaManager::AfterWorldEnter(const Callback& callback) {
  // This reference is used only before the request below is sent. The reply handler goes through
  // currentWorldArenaInfo again, because another reply may have replaced the record in the
  // meantime.
  const SP::ResWorldArenaEnter& info = *currentWorldArenaInfo;
  // A higher tier number is the better one: a best tier of 3 and a current tier of 4 make a new
  // record.
  const bool tiercheck = info.mytoptier < info.mytier;
  // The row is that of the best tier held so far, not of the tier just reached. If it is missing
  // or its BestPointReward is empty, a higher score alone requests no reward.
  const TableData::TableData_Worldarenatier2* tierRow =
      TableManager::WorldArena::GetTier(info.mytoptier);
  const bool pointcheck =
      info.mytoppoint < info.mypoint && tierRow && !tierRow->BestPointReward.empty();
  // With nothing to take, the callback runs at once. Otherwise it waits for the reward reply, so
  // the caller sees the updated best values.
  if (!tiercheck && !pointcheck) {
    Call(callback);
    return;
  }
  Net().Send_TakeRewardWorldArena(
      true, SP::ReqWorldArenaTakeReward(Account().UserToken()),
      [this, tiercheck, pointcheck, callback](Shared<SP::ResWorldArenaReward> res) {
        AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        if (res->gain) Helper_Reward::UpdateReward(res->gain);
        if (res->currency) Account().UpdateSAsset(res->currency);
        std::vector<WorldArenaNewRecordData> records;
        if (currentWorldArenaInfo && tiercheck) {
          if (res->newmail) MailManager::Instance()->UpdateNewMail(true);
          // The "before" value comes from the record and the "after" value from the reply. The
          // tier's reward is looked up in the tables for the tier reached, and is an empty list
          // when the tables have none.
          records.push_back({WorldArenaRecordType::Tier, currentWorldArenaInfo->mytoptier,
                             res->mytoptier,
                             TableManager::WorldArena::GetTierRaiseReward(res->mytoptier)
                                 .value_or(RewardList{})});
        }
        if (currentWorldArenaInfo && pointcheck) {
          // Unlike the tier entry, this one shows what the reply says was gained. When both bests
          // were beaten, the popup gets the tier entry first and the point entry second.
          records.push_back({WorldArenaRecordType::Point, currentWorldArenaInfo->mytoppoint,
                             res->mytoppoint,
                             Helper_Reward::ConvertSpropertyToRewardList(res->gain)});
        }
        // The best values are overwritten only after the entries were built, or "before" and
        // "after" would be equal. Storing them also keeps the same record from being claimed again
        // while this record is in use.
        if (currentWorldArenaInfo) {
          currentWorldArenaInfo->mytoptier = res->mytoptier;
          currentWorldArenaInfo->mytoppoint = res->mytoppoint;
        }
        Call(callback);
        ArenaHooks::Call(ArenaHooks::ShowWorldArenaNewRecord, records);
      });
}

void ArenaManager::Send_UpdateDeckWorldArena(Callback callback, const std::string& heroids) {
  // The edited flags are joined with semicolons and the last one is cut off, so {1, 0, 0, 0, 1}
  // becomes "1;0;0;0;1". If no flag was edited the list may be empty, and the text stays empty.
  std::string blinds;
  for (const int32_t flag : liTmpWorldArenaBlind) blinds += std::to_string(flag) + ";";
  if (!blinds.empty()) blinds.pop_back();
  Net().Send_UpdateDeckWorldArena(
      true, SP::ReqWorldArenaUpdateDeck(Account().UserToken(), heroids, blinds),
      [this, heroids, callback = std::move(callback)](Shared<SP::ResWorldArenaUpdateDeck>) {
        liWorldArenaDeck = SP::ReadTroopHeroIds(heroids);
        ApplyWorldArenaBlind();
        GetWorldArenaDeckListTotalPower(true);
        // RebuildOwnRanker copies both liWorldArenaDeck and liWorldArenaBlind, so it must run
        // after the deck and the flags are settled. The callback and the change event follow, so
        // that they see the rebuilt entry.
        RebuildOwnRanker();
        Call(callback);
        OnChangeEvent.raise();
      });
}

// The own entry of the record's ranker list shows the saved deck: one hero per slot that holds
// an owned hero (an empty slot adds none), with a copy of the saved flags.
void ArenaManager::RebuildOwnRanker() {
  if (!currentWorldArenaInfo || !currentWorldArenaInfo->ranks) return;
  const int64_t own = Account().PlayerID();
  for (const auto& ranker : *currentWorldArenaInfo->ranks) {
    if (!ranker || ranker->playerid != own) continue;
    // A new list is built instead of clearing the old one, so code still holding the old list
    // keeps its contents.
    ranker->heroes = std::make_shared<std::vector<Shared<D::SSmallHero>>>();
    for (size_t slot = 0; slot < liWorldArenaDeck.size(); ++slot) {
      auto hero = HeroManager::Instance()->FindHerobyHeroID(liWorldArenaDeck[slot]);
      if (!hero) continue;
      auto small = std::make_shared<D::SSmallHero>();
      small->tableid = hero->tableid;
      small->grade = hero->grade;
      small->level = hero->level;
      small->skinid = hero->skinid;
      // The slot is stored because skipped slots shift the list positions: the deck {101, 0, 102}
      // gives two entries, with slots 0 and 2.
      small->slot = static_cast<int32_t>(slot);
      ranker->heroes->push_back(std::move(small));
    }
    ranker->blinds = std::make_shared<std::vector<int32_t>>(liWorldArenaBlind);
    return;
  }
}

void ArenaManager::Send_ChoiceWorldArena(Callback callback, int64_t playerid) {
  // A world-arena deck without heroes is stopped here: no request is sent and the callback does
  // not run.
  if (!HasHero(liWorldArenaDeck)) {
    Toast("ui_localize_NO_DEFENSE_DECK", 3.0f);
    return;
  }
  Net().Send_ChoiceWorldArena(
      true, SP::ReqWorldArenaChoice(Account().UserToken(), playerid),
      [this, callback = std::move(callback)](Shared<SP::ResWorldArenaChoice> res) {
        ApplyChoice(res->randomseed, res->side, callback);
      },
      [](int32_t, const std::optional<std::string>&) {
        Toast("Toast_Arena_not_battle_deck", 1.0f);
      });
}

void ArenaManager::Send_RefreshWorldArena(Callback callback) {
  Net().Send_RefreshWorldArena(
      true, SP::ReqWorldArenaRefresh(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<SP::ResWorldArenaRefresh> res) {
        AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res->items);
        if (res->currency) Account().UpdateSAsset(res->currency);
        // A refresh can also create the record. The new targets replace the old list, so pointers
        // obtained from FindTarget before this must not be used afterwards.
        if (!currentWorldArenaInfo)
          currentWorldArenaInfo = std::make_shared<SP::ResWorldArenaEnter>();
        currentWorldArenaInfo->targets = OrEmpty(res->targets);
        currentWorldArenaInfo->refreshfree = res->refreshfree;
        Call(callback);
      });
}

// Works like Send_FinishArena, but the score, rank and free tickets live in the world-arena
// record, and neither the win count nor the event log hooks are involved.
void ArenaManager::Send_FinishWorldArena(Callback callback, const std::string& heroids, int64_t lcp,
                                         int64_t rcp, const ArenaTargetUser& target,
                                         const std::string& graphData, const std::string& hpmps,
                                         bool isWin, FailWithArgs fail) {
  Net().Send_FinishWorldArena(
      false,
      SP::ReqWorldArenaFinish(Account().UserToken(), lcp, rcp, graphData, heroids, isWin, hpmps),
      [this, target, isWin, callback = std::move(callback)](Shared<SP::ResWorldArenaFinish> res) {
        if (!currentWorldArenaInfo)
          currentWorldArenaInfo = std::make_shared<SP::ResWorldArenaEnter>();
        currentWorldArenaInfo->mypoint = res->myscore_after;
        if (isWin && res->currency) Account().UpdateSAsset(res->currency);
        if (currentWorldArenaInfo->myrank < 0) currentWorldArenaInfo->myrank = res->myrank;
        ApplyFinish(*res, target);
        // The free ticket is counted down locally, after a win or a loss, and never goes below 0.
        // This comes before the callback, so a screen refreshed there shows the new count.
        if (currentWorldArenaInfo->arenafree > 0) --currentWorldArenaInfo->arenafree;
        Call(callback);
      },
      OrErrorFilter(std::move(fail)));
}

void ArenaManager::Send_HistoryWorldArena(Callback callback) {
  Net().Send_HistoryWorldArena(
      true, SP::ReqWorldArenaHistory(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<SP::ResWorldArenaHistory> res) {
        // Both arenas share this list, so GetArenaHistory returns whichever history was received
        // last.
        liArenaHistory = OrEmpty(res->histories);
        Call(callback);
      });
}

void ArenaManager::Send_TicketWorldArena(Callback callback, int32_t count) {
  Net().Send_TicketWorldArena(
      true, SP::ReqWorldArenaTicket(Account().UserToken(), count),
      [callback = std::move(callback)](Shared<SP::ResWorldArenaTicket> res) {
        ApplyAssets(*res);
        Call(callback);
      });
}

void ArenaManager::Send_TrainingWorldArena(Callback callback) {
  Net().Send_TrainingWorldArena(
      true, SP::ReqWorldArenaTraining(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<SP::ResWorldArenaTraining> res) {
        // The new level is stored and passed on to the account before the callback runs. The guild
        // war power is sent after it.
        SetTraningLevel(res->lv, true);
        ApplyAssets(*res);
        Call(callback);
        Helper_UserStatus::SendGuildWarUpdateMyCP();
      });
}

// ---- General-arena data ----

SharedList<Shared<D::SArenaRanker>> ArenaManager::GetArenaRankers() const {
  return OrEmpty(liArenaRankers);
}
SharedList<Shared<D::SArenaTarget>> ArenaManager::GetArenaTargets() const {
  return OrEmpty(liArenaTargets);
}
SharedList<Shared<D::SArenaHistory>> ArenaManager::GetArenaHistory() const {
  return OrEmpty(liArenaHistory);
}
ArenaManager::Heroes ArenaManager::GetTargetPlayerHero() const {
  return OrEmpty(liTargetPlayerHero);
}

// ---- Decks and powers ----

void ArenaManager::SetArenaDeck(std::vector<int32_t> deck) {
  // The power is recalculated but not reported. Send_UpdateDeckArena is the path that reports a
  // changed deck.
  liGeneralArenaDeck = std::move(deck);
  GetArenaDeckListTotalPower(false);
}

void ArenaManager::SetWorldArenaDeck(std::vector<int32_t> deck, std::vector<int32_t> blind) {
  liWorldArenaDeck = std::move(deck);
  // Without flags each of the five slots gets 0, so later edits by index find a slot to change.
  liWorldArenaBlind = blind.empty() ? std::vector<int32_t>(5, 0) : std::move(blind);
  GetWorldArenaDeckListTotalPower(false);
}

// Recalculates on each call instead of returning the stored power. When reporting, it passes -1 in
// the places of the powers it does not supply.
int64_t ArenaManager::GetArenaDeckListTotalPower(bool updateCp) {
  nArenaDeckTotalPower = DeckPower(liGeneralArenaDeck);
  if (updateCp) Account().Send_AccountUpdateCP(nullptr, -1, nArenaDeckTotalPower, -1);
  return nArenaDeckTotalPower;
}

int64_t ArenaManager::GetWorldArenaDeckListTotalPower(bool updateCp) {
  nWorldArenaDeckTotalPower = DeckPower(liWorldArenaDeck);
  if (updateCp) Account().Send_AccountUpdateCP(nullptr, -1, -1, nWorldArenaDeckTotalPower);
  return nWorldArenaDeckTotalPower;
}

// Both powers are recalculated without reporting and then sent together, so one request does the
// work of two.
void ArenaManager::RefreshArenaDeckPower(bool updateCp) {
  GetArenaDeckListTotalPower(false);
  GetWorldArenaDeckListTotalPower(false);
  if (updateCp) {
    Account().Send_AccountUpdateCP(nullptr, -1, nArenaDeckTotalPower, nWorldArenaDeckTotalPower);
  }
}

// A hero in both decks leads to two separate reports; a hero in neither causes no work.
void ArenaManager::UpdateArenaDeckPower(int32_t heroId) {
  if (Holds(liGeneralArenaDeck, heroId)) GetArenaDeckListTotalPower(true);
  if (Holds(liWorldArenaDeck, heroId)) GetWorldArenaDeckListTotalPower(true);
}

// Clears the hero from both decks. It should already be off the roster by then, since the roster's
// first hero is the replacement and could otherwise be the one just removed. Only a deck refilled
// this way is recalculated and reported.
void ArenaManager::RemoveHero(int32_t heroId) {
  // Whether the deck was left without heroes and got the roster's first hero in slot 0. A deck
  // without slots has no slot 0: it stays empty and nothing is reported.
  auto remove = [heroId](std::vector<int32_t>& deck) {
    std::replace(deck.begin(), deck.end(), heroId, 0);
    // Removing 7 from {7, 0, 0} leaves only zeros, so slot 0 is refilled. Removing it from {7, 9,
    // 0} gives {0, 9, 0}, which still has a hero and is left so.
    if (deck.empty() || HasHero(deck)) return false;
    const auto& roster = HeroManager::Instance()->GetHeroList();
    if (!roster || roster->empty() || !roster->front()) return false;
    deck[0] = roster->front()->heroid;
    return true;
  };
  if (remove(liGeneralArenaDeck)) GetArenaDeckListTotalPower(true);
  if (remove(liWorldArenaDeck)) GetWorldArenaDeckListTotalPower(true);
}

void ArenaManager::SetTmpWorldArenaBlind(int32_t index, bool enable) {
  // The first edit starts from the current flags, so slots the player does not touch keep their
  // setting. An index out of range changes no flag.
  if (liTmpWorldArenaBlind.empty()) liTmpWorldArenaBlind = GetWorldArenaBlind();
  if (index < 0 || static_cast<size_t>(index) >= liTmpWorldArenaBlind.size()) return;
  liTmpWorldArenaBlind[static_cast<size_t>(index)] = enable ? 1 : 0;
}

// ---- The world-arena record ----

int32_t ArenaManager::GetWorldArenaSeason() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->currentseason : -1;
}
int32_t ArenaManager::GetWorldArenaScore() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->mypoint : -1;
}
int32_t ArenaManager::GetWorldArenaBestScore() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->mytoppoint : -1;
}
int32_t ArenaManager::GetWorldArenaRank() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->myrank : -1;
}
int32_t ArenaManager::GetWorldArenaTier() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->mytier : -1;
}
int32_t ArenaManager::GetWorldArenaTopTier() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->mytoptier : -1;
}
int64_t ArenaManager::GetWorldArenaCP() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->mycp : 0;
}
int32_t ArenaManager::GetWorldArenaFreeTicket() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->arenafree : 0;
}
// Without a record the refresh time is the server's present time, not a time in the future.
engine::DateTime ArenaManager::GetWorldArenaFreeRefreshTime() const {
  return currentWorldArenaInfo ? currentWorldArenaInfo->refreshfree
                               : TimeManager::Instance()->GetServerNow();
}
SharedList<Shared<D::SWorldArenaTarget>> ArenaManager::GetWorldArenaTargets() const {
  return OrEmpty(currentWorldArenaInfo ? currentWorldArenaInfo->targets : nullptr);
}
SharedList<Shared<D::SWorldArenaRanker>> ArenaManager::GetWorldArenaRankers() const {
  return OrEmpty(currentWorldArenaInfo ? currentWorldArenaInfo->ranks : nullptr);
}
// The three setters do nothing without a record. Unlike the reply handlers, they do not create
// one.
void ArenaManager::SetWorldArenaScore(int32_t score) {
  if (currentWorldArenaInfo) currentWorldArenaInfo->mypoint = score;
}
void ArenaManager::SetWorldArenaTier(int32_t tier) {
  if (currentWorldArenaInfo) currentWorldArenaInfo->mytier = tier;
}
void ArenaManager::SetWorldArenaRank(int32_t rank) {
  if (currentWorldArenaInfo) currentWorldArenaInfo->myrank = rank;
}
bool ArenaManager::IsPossiableFreeRefresh() const {
  return GetWorldArenaFreeRefreshTime() <= TimeManager::Instance()->GetServerNow();
}

// ---- Look-ups by player id ----

D::SWorldArenaTarget* ArenaManager::FindTarget(int64_t playerid) const {
  if (!currentWorldArenaInfo || !currentWorldArenaInfo->targets) return nullptr;
  for (const auto& target : *currentWorldArenaInfo->targets) {
    if (target && target->playerid == playerid) return target.get();
  }
  return nullptr;
}

int32_t ArenaManager::GetWorldArenaTargetTier(int64_t playerid) const {
  const D::SWorldArenaTarget* target = FindTarget(playerid);
  return target ? target->tier : -1;
}

SharedList<Shared<D::SSmallHero>> ArenaManager::GetWorldArenaTargetHeroes(int64_t playerid) const {
  const D::SWorldArenaTarget* target = FindTarget(playerid);
  return OrEmpty(target ? target->heroes : nullptr);
}

int32_t ArenaManager::GetWorldArenaRankerTier(int64_t playerid) const {
  if (!currentWorldArenaInfo || !currentWorldArenaInfo->ranks) return -1;
  for (const auto& ranker : *currentWorldArenaInfo->ranks) {
    if (ranker && ranker->playerid == playerid) return ranker->tier;
  }
  return -1;
}

// The target's flags are given only from the hide tier upward. An unknown player, a lower tier or
// missing flags give liEmptyBlind, so a caller needs no tier check of its own.
std::vector<int32_t> ArenaManager::GetWorldArenaTargetBlind(int64_t playerid) const {
  const D::SWorldArenaTarget* target = FindTarget(playerid);
  if (!target || target->tier < HideTier() || !target->blinds) return liEmptyBlind;
  return *target->blinds;
}

// An unknown tier is -1 and so falls short of any hide tier of 0 or more. The same holds for the
// two checks by player id below.
bool ArenaManager::IsPossiableBlindSystem() const { return GetWorldArenaTier() >= HideTier(); }
bool ArenaManager::IsPossiableBlindSystem_Target(int64_t playerid) const {
  return GetWorldArenaTargetTier(playerid) >= HideTier();
}
bool ArenaManager::IsPossiableBlindSystem_Ranker(int64_t playerid) const {
  return GetWorldArenaRankerTier(playerid) >= HideTier();
}

// ---- Season and break times ----

bool ArenaManager::GetReadyArena(bool checkSeasonFinishTime) {
  const TableData::TableData_Arena* arena = TableManager::Arena();
  if (!arena) return false;
  const engine::TimeSpan left = LeftInPeriod(TimeManager::ArenaDefaultTime, arena->SeasonTerm);
  // The season opens with a settlement span. With a 7-day term and 2 hours of settlement this
  // limit is 166 hours: one hour into the season 167 are left and the arena is closed, and it
  // opens once less than 166 are left.
  const engine::TimeSpan settlement = engine::TimeSpan::from_days(arena->SeasonTerm) -
                                      engine::TimeSpan::from_hours(arena->ArenaCalculationTime);
  if (left >= settlement) return false;
  // Callers that ask for it also find the arena closed during the last minutes of the season, the
  // final minute value included.
  if (checkSeasonFinishTime &&
      left <= engine::TimeSpan::from_minutes(arena->ArenaPreCalculationTime)) {
    return false;
  }
  return true;
}

// True once the break at the start of the period is over. With a 24-hour day and a 30-minute
// break, 10 minutes in gives 23:50 + 0:30, not below 24:00, so false; 40 minutes in gives 23:50,
// so true. The exact end of the break still counts as break.
bool ArenaManager::IsWorldArenaCalculateTIme(bool isDaily) {
  const WorldPeriod period = WorldArenaPeriod(isDaily);
  return period.left + DailyBreak() < period.length;
}

bool ArenaManager::IsWorldArenaCalculateAfterTIme(bool isDaily) {
  return !IsWorldArenaCalculateTIme(isDaily);
}

// What remains of the break: 20 minutes when 10 of 30 have passed. It is 0 at the break's end and
// negative for the rest of the period.
engine::TimeSpan ArenaManager::GetWorldArenaCalculateTime(bool isDaily) {
  const WorldPeriod period = WorldArenaPeriod(isDaily);
  return period.left + DailyBreak() - period.length;
}

// ---- Training ----

void ArenaManager::SetTraningLevel(int32_t level, bool updateCp) {
  nTrainingLevel = level;
  Account().UpdateTrainingLv(level, updateCp);
}

// The full rounds in a level. Together with GetTraningIndivLevel it splits the level without loss:
// rounds times rows plus the rest gives the level again. With an empty table the rounds are 0 and
// the rest is the whole level, which avoids a division by zero.
int32_t ArenaManager::GetTraningGroupLevel(int32_t level) {
  const auto rows = static_cast<int32_t>(TableManager::WorldArena::TrainingAll().size());
  return rows == 0 ? 0 : level / rows;
}

int32_t ArenaManager::GetTraningIndivLevel(int32_t level) {
  const auto rows = static_cast<int32_t>(TableManager::WorldArena::TrainingAll().size());
  return rows == 0 ? level : level % rows;
}

// The row's position in the training table decides whether it shares in the unfinished round, so
// reordering the table changes the bonuses at a given level.
float ArenaManager::GetTrainingStat(StatType statType, int32_t level) {
  return TrainingBonus(TableManager::WorldArena::GetTraining(statType),
                       TableManager::WorldArena::GetTrainingIndex(statType), level);
}

float ArenaManager::GetTrainingStat(Currency currency, int32_t level) {
  return TrainingBonus(TableManager::WorldArena::GetTraining(currency),
                       TableManager::WorldArena::GetTrainingIndex(currency), level);
}
