#pragma once
// The run mini game's state outside the run: the chosen runner, the last runner's type, whether
// the game's state arrived, each resting hero type's rest time, today's reward amounts with their
// daily reset, the rewards of one pickup and of a run by the player's level, the pickups of the
// run under way (the run's controller counts them), the red-dot hint and the last ranking reply.
//
// Renewing the timers takes off the server time elapsed since the last renewal and hands the
// rest list to the listening hero picker; InitTimer repeats that once a second of game time on a
// host component, with the time to the daily reset.
//
// The manager is a scene-object singleton beside the run game's track and runner, whose run it
// controls.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "content/minigames/RunGameRules.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/content/minigames/RunGameTypes.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/RunGameRecords.h"
#include "tables/rewards/Rewards.h"

class RunGameManager : public Singleton::Component::SingletonComponent<RunGameManager> {
 public:
  using RunHeroSpanTime = RunGameRules::RunHeroSpanTime;

  // Raised by RenewTimers with the rest list when server time has passed.
  static inline engine::Signal<const std::vector<RunHeroSpanTime>&> OnRenewTimers;
  // Raised by RenewTimerUTC with the time to the daily reset (the run game popup shows it).
  static inline engine::Signal<engine::TimeSpan> OnRenewTimerUTC;

  int32_t m_nUnitID = 0;  // the unit id of the chosen runner
  bool Initialized = false;
  int32_t PrevSelectHeroTableID = 0;
  std::vector<RunHeroSpanTime> liRunHeroSpanTime;
  // Today's amounts of the four reward kinds as the server reports them, and those before the
  // last run; the server time at which CurrentReward was last known to be of today.
  std::vector<int32_t> CurrentReward = std::vector<int32_t>(4, 0);
  std::vector<int32_t> PrevReward = std::vector<int32_t>(4, 0);
  engine::DateTime LatestDateTime;
  // The heroes' run records last received; none before the first.
  SharedList<Shared<ZKShare::Define::SRunHero>> m_isReddotData;
  // The pickups of the run under way by kind (REWARD_01 .. REWARD_04).
  std::map<RunRewardType, int32_t> m_dicRewardCount;
  // The last ranking reply; none before the first.
  Shared<ServerProtocol::ResRunGameRanking> m_rankData;

  // ---- Rewards by the player's level ----

  // What one pickup of kind k gives (column Reward{k}_One): the first reward of the level's row;
  // none for another column, a level without a row or a text without a reward.
  std::optional<Rewards> GetRewards(RunRewardColumn column) const;
  // Today's maximum of kind k (column Reward{k}_Max); 0 for another column or without a row.
  int64_t GetMaxRewards(RunRewardColumn column) const;
  // Entry k - 1 of CurrentReward, PrevReward and of this run's pickups (column Reward{k}_One);
  // 0 for other columns.
  int32_t GetCurrentReward(RunRewardColumn column) const;
  int32_t GetPrevReward(RunRewardColumn column) const;
  int32_t GetRewardCount(RunRewardColumn column) const;
  // The per-pickup rewards times this run's pickups.
  void GetTotalRewards(RewardList& rewards) const;
  // The run's rewards and its clear bonus ("Run.ClearBonus" times in all for a win).
  void GetResultRewards(RewardList& rewards, RewardList& bonus) const;

  // ---- The day ----

  // The time to the next daily reset; clears today's amounts when the day has changed.
  engine::TimeSpan GetRemainTimeSpan();

  // ---- Rest times ----

  // Keeps the records; with a list, replaces the rest times by "Run.HeroInitTime" seconds after
  // each run, counting from the server time now. No list changes nothing more.
  void SetTimers(SharedList<Shared<ZKShare::Define::SRunHero>> records);
  // Replaces the rest list, counting from the server time now.
  void SetRestTimes(std::vector<RunHeroSpanTime> rests);
  // Counts the rest times down by the server time elapsed since the last count; nothing when
  // none passed.
  void RenewTimers();
  // Raises OnRenewTimerUTC with GetRemainTimeSpan.
  void RenewTimerUTC();
  // Both, then the once-a-second refresh started anew on the host.
  void InitTimer(engine::Component& host);
  engine::Sequence CoRenewTimers();
  // Stop the refresh if it runs.
  void InitTimer_StartRun() { m_CoRenewTimer.stop(); }
  void ExitRun_Timer() { m_CoRenewTimer.stop(); }
  bool IsTimerRunning() const { return m_CoRenewTimer.running(); }

  // The red-dot hint: the server reported no hero run records.
  bool IsReddot() const { return !m_isReddotData || m_isReddotData->empty(); }

  // The login's part: today's amounts, the run records and the time they are of.
  void SetLoginData(SharedList<int32_t> amounts,
                    SharedList<Shared<ZKShare::Define::SRunHero>> records, engine::DateTime now);

  // ---- Ranking ----

  // RunGame/Ranking with the loading indicator: the reply kept as the ranking, then the callback
  // with it.
  void Send_Rank(std::function<void(Shared<ServerProtocol::ResRunGameRanking>)> callback);
  const Shared<ServerProtocol::ResRunGameRanking>& GetRankData() const { return m_rankData; }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    m_CoRenewTimer.stop();
    OnRenewTimers.clear();
    OnRenewTimerUTC.clear();
  }

 private:
  std::optional<engine::DateTime> m_lastRenew;  // the server time of the last count
  engine::SequenceSlot m_CoRenewTimer;
};
