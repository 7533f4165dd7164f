#pragma once
// The arena's player state and every Arena and WorldArena call: the general arena (rank, points,
// the top rankers, the searched opponents, the records, free entries and the day's rewarded
// wins), the world arena (its whole last enter reply, patched by later replies), both defence
// decks with their power and the world deck's hidden slots, the last chosen fight (seed and
// opponent heroes) and its result, the season and break times of both arenas, and the training
// level with the bonuses it gives the stats and the idle rewards. A failed call changes nothing
// and calls no callback.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/arena/ArenaHooks.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/PlayerProfileInfo.h"
#include "model/battle/BattleEnums.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "net/protocol/ArenaRecords.h"
#include "net/protocol/WorldArenaRecords.h"

// The opponent of an arena battle or replay with the scores and ranks its finish reported.
struct ArenaTarget {
  ArenaTargetUser target;
  int32_t myscore_before = 0, myscore_after = 0;
  int32_t targetscore_before = 0, targetscore_after = 0;
  int32_t myrank = 0, myrank_move = 0;
};

class ArenaManager : public Singleton::Data::SingletonData<ArenaManager> {
 public:
  using StatType = Battle::CharacterStatEnums::StatType;
  using Currency = ZKShare::Define::Currency;
  using Callback = std::function<void()>;
  using Heroes = SharedList<Shared<ZKShare::Define::SBattleHero>>;
  // The failure handler the battle's finish passes: the code and the "zkargs" text.
  using FailWithArgs = std::function<void(int32_t, std::optional<std::string>)>;

  // ---- General arena ----
  std::vector<int32_t> liGeneralArenaDeck;
  int64_t nArenaDeckTotalPower = 0;
  SharedList<Shared<ZKShare::Define::SArenaRanker>> liArenaRankers;
  SharedList<Shared<ZKShare::Define::SArenaTarget>> liArenaTargets;
  // The records of the last history reply of either arena.
  SharedList<Shared<ZKShare::Define::SArenaHistory>> liArenaHistory;
  int32_t nMyPoint = 0;
  // Counted from 0; negative while the player has no rank.
  int32_t nMyRank = 0;
  // The seed of the last chosen fight of either arena.
  int32_t nRandomSeed = 0;
  int32_t nFreeArenaTicket = 0;
  int32_t nRewardIndex = 0;
  // The day's wins counted toward the limit of rewarded wins.
  int32_t nArenaWinCount = 0;
  // Whether the last win was still within that limit.
  bool bIsReward = false;
  bool bIsTargetArenaWinner = false;
  Heroes liTargetPlayerHero;
  ArenaTarget arenaTarget;
  // Raised after a deck was saved, after the save's callback.
  static inline engine::Signal<> OnChangeEvent;

  // ---- World arena ----
  std::vector<int32_t> liWorldArenaDeck;
  // One flag per deck slot, 1 when its hero is hidden from opponents, as saved; and the working
  // copy the troop editor changes and the deck save sends.
  std::vector<int32_t> liWorldArenaBlind;
  std::vector<int32_t> liTmpWorldArenaBlind;
  // The last world-arena enter reply (or the empty record of a main reply), patched by later
  // replies; none before either.
  Shared<ServerProtocol::ResWorldArenaEnter> currentWorldArenaInfo;
  int64_t nWorldArenaDeckTotalPower = 0;
  // The flags of an opponent whose heroes cannot be hidden.
  const std::vector<int32_t> liEmptyBlind = std::vector<int32_t>(5, 0);

  // ---- Training ----
  int32_t nTrainingLevel = 0;

  // ---- Arena calls ----
  void Send_MainArena(Callback callback);
  void Send_EnterArena(Callback callback);
  void Send_UpdateDeckArena(Callback callback, const std::string& heroids);
  void Send_SearchArena(Callback callback);
  // `seqid`: the chosen row's position in the list the screen shows.
  void Send_ChoiceArena(Callback callback, int32_t seqid);
  // Without the loading indicator. `fail`, when given, takes a failed call (the battle's box);
  // without it the failure goes to the central error filter.
  void Send_FinishArena(Callback callback, const std::string& heroids, int64_t lcp, int64_t rcp,
                        const ArenaTargetUser& target, const std::string& graphData,
                        const std::string& hpmps, bool isWin, FailWithArgs fail = nullptr);
  void Send_HistoryArena(Callback callback);
  void Send_TicketArena(Callback callback, int32_t count);
  // The reply starts the record's replay in the battle mode's value `eType` (ARENA 7 or
  // ARENA_HIGH 8); the callback is not called.
  void Send_ReplayArena(int32_t eType, const ZKShare::Define::SArenaHistory& history,
                        Callback callback);

  // ---- World-arena calls ----
  void Send_EnterWorldArena(Callback callback);
  void Send_UpdateDeckWorldArena(Callback callback, const std::string& heroids);
  // Refused with a toast while the world deck holds no hero.
  void Send_ChoiceWorldArena(Callback callback, int64_t playerid);
  void Send_RefreshWorldArena(Callback callback);
  void Send_FinishWorldArena(Callback callback, const std::string& heroids, int64_t lcp,
                             int64_t rcp, const ArenaTargetUser& target,
                             const std::string& graphData, const std::string& hpmps, bool isWin,
                             FailWithArgs fail = nullptr);
  void Send_HistoryWorldArena(Callback callback);
  void Send_TicketWorldArena(Callback callback, int32_t count);
  void Send_TrainingWorldArena(Callback callback);

  // ---- General-arena data ----
  int32_t GetMyRank() const { return nMyRank; }
  int32_t GetMyPoint() const { return nMyPoint; }
  int32_t GetRandomSeed() const { return nRandomSeed; }
  int32_t GetFreeTicket() const { return nFreeArenaTicket; }
  int32_t GetRewardIndex() const { return nRewardIndex; }
  int32_t GetArenaWinCount() const { return nArenaWinCount; }
  bool GetIsReward() const { return bIsReward; }
  int64_t GetArenaDeckTotalPower() const { return nArenaDeckTotalPower; }
  bool GetTargetWinner() const { return bIsTargetArenaWinner; }
  std::vector<int32_t> GetArenaDeck() const { return liGeneralArenaDeck; }
  SharedList<Shared<ZKShare::Define::SArenaRanker>> GetArenaRankers() const;
  SharedList<Shared<ZKShare::Define::SArenaTarget>> GetArenaTargets() const;
  SharedList<Shared<ZKShare::Define::SArenaHistory>> GetArenaHistory() const;
  Heroes GetTargetPlayerHero() const;
  ArenaTarget GetResultArena() const { return arenaTarget; }
  void SetTargetWinner(bool isWin) { bIsTargetArenaWinner = isWin; }
  void SetArenaWindCount(int32_t count) { nArenaWinCount = count; }

  // ---- Decks ----
  // Store a deck and recompute its power without reporting it; world: the flags, five zeros
  // when none are given.
  void SetArenaDeck(std::vector<int32_t> deck);
  void SetWorldArenaDeck(std::vector<int32_t> deck, std::vector<int32_t> blind);
  std::vector<int32_t> GetWorldArenaDeck() const { return liWorldArenaDeck; }
  std::vector<int32_t> GetWorldArenaBlind() const {
    return liWorldArenaBlind.empty() ? std::vector<int32_t>(5, 0) : liWorldArenaBlind;
  }
  const std::vector<int32_t>& GetWorldArenaEmptyBlind() const { return liEmptyBlind; }
  int64_t GetWorldTotalPower() const { return nWorldArenaDeckTotalPower; }

  // ---- Powers ----
  // The sum of the combat power of the deck's owned heroes with the account's stat bonus (0 for
  // an empty slot or a hero not owned); with `updateCp` it is reported as the account's arena
  // (world-arena) power.
  int64_t GetArenaDeckListTotalPower(bool updateCp);
  int64_t GetWorldArenaDeckListTotalPower(bool updateCp);
  // Recomputes both powers; with `updateCp` reports both at once.
  void RefreshArenaDeckPower(bool updateCp);
  // Recomputes and reports the power of each deck that holds the hero.
  void UpdateArenaDeckPower(int32_t heroId);
  // The hero's slots become empty in both decks; a deck left without heroes gets the first owned
  // hero in slot 0 and its power recomputed and reported. A deck without slots stays empty.
  void RemoveHero(int32_t heroId);

  // ---- Hidden heroes ----
  // Writes the working copy's flag of the slot (first filled from the saved flags); ignored for a
  // slot beyond the list.
  void SetTmpWorldArenaBlind(int32_t index, bool enable);
  void ApplyWorldArenaBlind() { liWorldArenaBlind = liTmpWorldArenaBlind; }

  // ---- The world-arena record ----
  // -1 without a record.
  int32_t GetWorldArenaSeason() const;
  int32_t GetWorldArenaScore() const;
  int32_t GetWorldArenaBestScore() const;
  int32_t GetWorldArenaRank() const;
  int32_t GetWorldArenaTier() const;
  int32_t GetWorldArenaTopTier() const;
  // 0 without a record.
  int64_t GetWorldArenaCP() const;
  int32_t GetWorldArenaFreeTicket() const;
  // Server now without a record.
  engine::DateTime GetWorldArenaFreeRefreshTime() const;
  SharedList<Shared<ZKShare::Define::SWorldArenaTarget>> GetWorldArenaTargets() const;
  SharedList<Shared<ZKShare::Define::SWorldArenaRanker>> GetWorldArenaRankers() const;
  void SetWorldArenaScore(int32_t score);
  void SetWorldArenaTier(int32_t tier);
  void SetWorldArenaRank(int32_t rank);
  bool IsPossiableFreeRefresh() const;

  // ---- Look-ups by player id in the record's lists ----
  // A player not in the lists (a world revenge from the records can name one) has tier -1, no
  // heroes and the empty flags.
  int32_t GetWorldArenaTargetTier(int64_t playerid) const;
  SharedList<Shared<ZKShare::Define::SSmallHero>> GetWorldArenaTargetHeroes(int64_t playerid) const;
  int32_t GetWorldArenaRankerTier(int64_t playerid) const;
  std::vector<int32_t> GetWorldArenaTargetBlind(int64_t playerid) const;
  // Whether the tier allows hiding heroes (WorldArenaUnitHideTier): the own, a target's, a
  // ranker's.
  bool IsPossiableBlindSystem() const;
  bool IsPossiableBlindSystem_Target(int64_t playerid) const;
  bool IsPossiableBlindSystem_Ranker(int64_t playerid) const;

  // ---- Season and break times ----
  // Whether a general-arena fight may start: not in the season's first ArenaCalculationTime
  // hours and, with the check, not in its last ArenaPreCalculationTime minutes (both bounds
  // inclusive).
  static bool GetReadyArena(bool checkSeasonFinishTime);
  // Whether more than DailyBreakTime minutes of the world arena's day (or season) have passed.
  static bool IsWorldArenaCalculateTIme(bool isDaily);
  static bool IsWorldArenaCalculateAfterTIme(bool isDaily);
  // The rest of the day's (season's) settlement break; negative once it is over.
  static engine::TimeSpan GetWorldArenaCalculateTime(bool isDaily);

  // ---- Training ----
  void SetTraningLevel(int32_t level, bool updateCp);
  int32_t GetTrainingLevel() const { return nTrainingLevel; }
  static int32_t GetTraningGroupLevel(int32_t level);
  static int32_t GetTraningIndivLevel(int32_t level);
  // The bonus of the training row that names the stat (currency) at level L: its RaiseCount
  // times the group level, one more when the row's position is below the individual level. 0
  // without such a row.
  static float GetTrainingStat(StatType statType, int32_t level);
  float GetTrainingStat(StatType statType) const {
    return GetTrainingStat(statType, nTrainingLevel);
  }
  static float GetTrainingStat(Currency currency, int32_t level);
  float GetTrainingStat(Currency currency) const {
    return GetTrainingStat(currency, nTrainingLevel);
  }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { OnChangeEvent.clear(); }

 private:
  ZKShare::Define::SWorldArenaTarget* FindTarget(int64_t playerid) const;
  void ApplyChoice(int32_t randomseed, const Shared<ZKShare::Define::SBattleSide>& side,
                   const Callback& callback);
  template <class Res>
  void ApplyFinish(const Res& res, const ArenaTargetUser& target);
  void AfterWorldEnter(const Callback& callback);
  void RebuildOwnRanker();
};
