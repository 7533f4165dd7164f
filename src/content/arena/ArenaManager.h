#pragma once
// The arena's player state, as far as the stat code and the hero roster reach it: the training
// level and the training bonus of a stat, and the arena and world-arena defence decks with their
// total power, the opponent of the battle or replay being fought with the outcome its finish
// reported, and the replay request of a history entry. The arena's search, seasons and other
// requests are not built yet.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/PlayerProfileInfo.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/ArenaRecords.h"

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

  // The player's training level (from the first login reply).
  int32_t nTrainingLevel = 0;

  // The training bonus of a stat at training level L: the first training step whose Contents,
  // upper-cased, is the stat's name, at list position i; its RaiseCount times the group level
  // (L div the step count), plus one more when i is below the individual level (L mod the step
  // count). 0 when no step names the stat.
  static float GetTrainingStat(StatType statType, int32_t level);
  float GetTrainingStat(StatType statType) const { return GetTrainingStat(statType, nTrainingLevel); }

  // ---- What the battle set-up reads of the arena choice replies ----
  // The seed of the last arena or world-arena choice reply.
  int32_t nRandomSeed = 0;
  // The player's world-arena tier; -1 before the world arena was entered.
  int32_t nWorldArenaTier = -1;
  // The world-arena opponents' tiers by player id, from the last world-arena enter reply.
  std::map<int64_t, int32_t> m_dicWorldArenaTargetTier;

  // ---- The last arena battle ----
  // The own arena rank as last stored (0-based) and whether the last win was still rewarded
  // (below the limit of rewarded wins).
  int32_t nMyRank = 0;
  bool bIsReward = false;

  // The blind flags of the world-arena opponents whose heroes are hidden, by player id.
  std::map<int64_t, std::vector<int32_t>> m_dicWorldArenaTargetBlind;

  // The opponent of the arena battle or replay being fought (a replay from the history names it
  // from the entry).
  ArenaTarget arenaTarget;
  // Arena/Replay of a history entry: the callback gets the stored fight (seed, play data and both
  // sides); a failed request reaches no callback.
  void Send_ReplayArena(const ZKShare::Define::SArenaHistory& history,
                        std::function<void(Shared<ServerProtocol::ResArenaReplay>)> callback);

  // ---- The defence decks ----
  // The hero ids of the arena and the world-arena defence decks by position (0: an empty place),
  // and each deck's total power.
  std::vector<int32_t> m_liArenaDeck;
  std::vector<int32_t> m_liWorldArenaDeck;
  int64_t nArenaDeckPower = 0;
  int64_t nWorldArenaDeckPower = 0;

  // The hero's place becomes empty in both decks; a deck left without any hero gets the roster's
  // first hero in its first place; each changed deck's power is recomputed.
  void RemoveHero(int32_t heroID);
  // Recomputes the power of the decks that hold the hero.
  void UpdateArenaDeckPower(int32_t heroID);
  // Recomputes both decks' power; with `updateCp` they are reported as the account's arena
  // powers.
  void RefreshArenaDeckPower(bool updateCp);
  // The sum of the combat power of the deck's owned heroes, with the account's stat bonus.
  static int64_t DeckPower(const std::vector<int32_t>& deck);

  int32_t GetWorldArenaTier() const { return nWorldArenaTier; }
  // An arena or world-arena finish reply's outcome against the opponent: the points before and
  // after of both sides, the own rank after the battle and its move. The stored rank stays.
  template <class FinishRes>
  void SetArenaOutcome(const ArenaTargetUser& opponent, const FinishRes& res) {
    arenaTarget = {opponent, res.myscore_before, res.myscore_after, res.vsscore_before,
                   res.vsscore_after, res.myrank, res.myrankmove};
  }
  // The opponent's tier; -1 for one not in the last enter reply.
  int32_t GetWorldArenaTargetTier(int64_t playerid) const {
    auto it = m_dicWorldArenaTargetTier.find(playerid);
    return it != m_dicWorldArenaTargetTier.end() ? it->second : -1;
  }

  // Arena/UpdateDeck and WorldArena/UpdateDeck with the deck's slot text ("12;;5;;"; the world
  // arena also sends the pending blind flags): on the reply the deck becomes the text's hero ids
  // (the world arena's flags become the stored ones), its power is recomputed and the callback
  // runs. A failed request changes nothing.
  void Send_UpdateDeckArena(std::function<void()> callback, const std::string& heroIDs);
  void Send_UpdateDeckWorldArena(std::function<void()> callback, const std::string& heroIDs);

  // ---- Hidden heroes of the world-arena defence deck ----
  // Per defence place 1 when its hero is hidden, else 0, as stored; and the pending flags of the
  // deck being edited (first filled from the stored ones).
  std::vector<int32_t> m_liWorldArenaBlind;
  std::vector<int32_t> m_liTmpWorldArenaBlind;
  // The stored flags; five zeros when none are stored.
  std::vector<int32_t> GetWorldArenaBlind() const {
    return m_liWorldArenaBlind.empty() ? std::vector<int32_t>(5, 0) : m_liWorldArenaBlind;
  }
  // Writes the pending flag of the place; ignored for a place beyond the list.
  void SetTmpWorldArenaBlind(int32_t index, bool blind) {
    if (m_liTmpWorldArenaBlind.empty()) m_liTmpWorldArenaBlind = GetWorldArenaBlind();
    if (index < 0 || static_cast<size_t>(index) >= m_liTmpWorldArenaBlind.size()) return;
    m_liTmpWorldArenaBlind[static_cast<size_t>(index)] = blind ? 1 : 0;
  }
  // Whether the player's world-arena tier allows hiding heroes (WorldArenaUnitHideTier).
  bool IsPossiableBlindSystem() const;
  // The opponent's five blind flags; five zeros for an opponent whose heroes are not hidden.
  std::vector<int32_t> GetWorldArenaTargetBlind(int64_t playerid) const {
    auto it = m_dicWorldArenaTargetBlind.find(playerid);
    return it != m_dicWorldArenaTargetBlind.end() ? it->second : std::vector<int32_t>(5, 0);
  }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
