#pragma once
// The race mini game as the client sees it: the race open for voting with its runners and the
// player's votes, the past races, the last ranking, the two flags behind the race's red dots, and
// the six Race requests that renew them. The game server decides every race; the client stores
// and shows its replies, and replays a decided race from its record.
//
// Tracks are counted from 0 here, with -1 for no vote; at the wire from 1, with 0 for none.

#include <array>
#include <functional>
#include <optional>

#include "content/minigames/RaceRules.h"
#include "core/Singleton.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "net/protocol/RaceRecords.h"
#include "tables/rewards/Rewards.h"

class RaceManager : public Singleton::Data::SingletonData<RaceManager> {
 public:
  using Runners = SharedList<Shared<ZKShare::Define::SRunner>>;
  using Races = SharedList<Shared<ZKShare::Define::SRace>>;

  // RedDotManager::Refresh of the MINIGAME dots and then of the RACE_REWARD dots, installed by
  // start-up; nothing until then.
  static inline engine::Hook<void()> RefreshRaceRedDot{"RaceManager::RefreshRaceRedDot"};

  bool bBreakTime = false;          // the daily break: no race takes votes
  int32_t nCurrentIndex = 0;        // the race open for voting, or the race being replayed
  int32_t nMySelectTrack = -1;      // the player's vote in that race
  int32_t nMyPastSelectTrack = -1;  // the player's vote in the race before
  Runners liCurrentRunners;         // the open race's runners in track order, with their votes
  Races liPastRace;                 // the past races of the last list reply; none before it
  // The last ranking reply; none before the first.
  Shared<ServerProtocol::ResRaceRanking> m_rankData;
  bool bIsNewRaceRedDot = false;    // a race is open in which the player has not voted
  bool bIsNewRewardRedDot = false;  // a race reward waits to be taken

  const engine::Secret& UserToken() const;

  // Race/Enter: the open race, the votes, the runners, the break and the reward flag; then the
  // race dots and the callback. A failure goes to `failed` (if any), then to the error filter.
  void Send_RaceEnter(std::function<void()> callback,
                      std::function<void(int32_t)> failed = nullptr);
  // Race/Vote for a track: the vote is kept and the runner's count raised here (a track outside
  // the runners raises none), the new-race flag goes out; then the race dots and the callback.
  void Send_RaceVote(int32_t nTrack, std::function<void()> callback);
  // Race/List: the reply's races become the past races; then the callback.
  void Send_RaceList(std::function<void()> callback);
  // Race/View of race nSeq, whose vote the caller passes as the server counts it (0 for none): the
  // race and its vote become the current ones; the callback gets the record, none when the reply
  // holds none.
  void Send_RaceView(int32_t nSeq, int32_t nVoteTrack,
                     std::function<void(Shared<RunRaceResultData>)> callback);
  // Race/Reward of the current race, unless the player did not vote in it or the past races say
  // its reward was taken. The reply's wallet and bag reach the account, the bag's popup opens;
  // with a past-race list the reward flag becomes whether some race's reward is untaken, and the
  // race dots are refreshed.
  void Send_RaceReward();
  // Race/Ranking: the reply kept as the ranking, then the callback with it.
  void Send_Ranking(std::function<void(Shared<ServerProtocol::ResRaceRanking>)> callback);

  // The votes of runner nIndex of the open race as a percentage of all its votes.
  float GetVotePercent(int32_t nIndex) const;

  // The rewards of places 1, 2 and 3 of race seq: the first reward of Race_Reward1 to 3 of the
  // race reward row RaceRules::RewardRowIndex gives; none without such a row, and none for a
  // place whose text names no reward.
  using Podium = std::array<std::optional<Rewards>, 3>;
  static std::optional<Podium> GetPodiumRewards(int32_t seq);

  // The voting window of race seq from the current zone's schedule ("Race.BreakTime{zone}",
  // "Race.StartTime{zone}", "Race.OpenTerm"); none, logged as a configuration fault, when the
  // schedule gives no window: such a race is closed.
  std::optional<RaceRules::Window> GetRaceWindow(int32_t seq) const;

  void SetMySelectTrackID(int32_t nTrack) { nMySelectTrack = nTrack; }
  void SetPastTrack(int32_t nTrack) { nMyPastSelectTrack = nTrack; }
  void SetCurrentSeq(int32_t nIndex) { nCurrentIndex = nIndex; }
  void SetEnableRedDot(bool enable) { bIsNewRaceRedDot = enable; }
  bool IsEnableRedDot() const { return bIsNewRaceRedDot; }
  bool IsEnableRewardDot() const { return bIsNewRewardRedDot; }
  int32_t GetMySelectTrackID() const { return nMySelectTrack; }
  int32_t GetMyPastSelectTrackID() const { return nMyPastSelectTrack; }
  int32_t GetMyCurrentSeq() const { return nCurrentIndex; }
  const Shared<ServerProtocol::ResRaceRanking>& GetRankData() const { return m_rankData; }
  bool IsBreakTime() const { return bBreakTime; }
  const Races& GetPastRace() const { return liPastRace; }
  const Runners& GetCurrentRunners() const { return liCurrentRunners; }

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
