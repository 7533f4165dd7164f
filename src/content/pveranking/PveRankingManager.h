#pragma once
// The ranked PvE's state: the last Enter reply, the difficulty chosen and the stage being fought.
// It answers the season, break, try, score, percent, league and clear-reward questions of the
// screens and the battle, and sends the four ranked PvE calls. It lives on a scene object of its
// own, on which the finish reply's level-up wait runs.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "net/protocol/PveRankingRecords.h"

namespace TableData {
struct TableData_Pvenoblity;
struct TableData_Pveclearreward;
}  // namespace TableData

namespace DefinePveRanking {
// The difficulty of a ranked stage; also the index into each stage's per-difficulty list.
enum class DIFFICULTY : int32_t { EASY = 0, NORMAL = 1, HARD = 2, HELL = 3 };
}  // namespace DefinePveRanking

// What the ranked PvE asks of the layers above it.
namespace PveRankingHooks {
// Whether the window of that key is in the window manager's stack; until start-up installs it
// no window counts as shown.
inline engine::Hook<bool(const std::string& windowKey)> IsWindowShown{
    "PveRankingHooks::IsWindowShown"};
}  // namespace PveRankingHooks

class PveRankingManager : public Singleton::Component::SingletonComponent<PveRankingManager> {
 public:
  // The windows the level-up wait watches.
  static constexpr const char* kLevelupPopup = "LevelupPopup";
  static constexpr const char* kImageBannerPopup = "ImageBannerPopup";

  // The last Enter reply; none until the first one.
  Shared<ServerProtocol::ResPveRankingEnter> currentInfo;
  // The 1-based stage (1..3) of the battle being started and the difficulty chosen.
  int32_t m_battleChallengeNumber = 0;
  DefinePveRanking::DIFFICULTY m_difficulty = DefinePveRanking::DIFFICULTY::EASY;
  // The best score of the stage and difficulty before the last finished fight, for the result
  // popup.
  int32_t m_nBestScore = 0;

  int32_t GetCurrentRank() const { return currentInfo ? currentInfo->myrank : 0; }
  int32_t GetCurrentLeague() const { return currentInfo ? currentInfo->currentleague : 0; }
  int32_t GetCurrentRewardIndex() const { return currentInfo ? currentInfo->rewardindex : 0; }
  int32_t GetTotalClearCount() const { return currentInfo ? currentInfo->clearcount : 0; }
  // The league's stages in challenge order; an empty list before the first reply or without one.
  SharedList<Shared<ZKShare::Define::SPveStage>> GetCurrentStageList() const;

  // The three best scores over every stage and difficulty, best first, padded with 0.
  std::vector<int32_t> GetTop3Score() const;
  // The season score: the sum of the three best.
  int32_t GetCurrentScore() const;

  // The free tries now (may be 0 or negative): they accrue daily from `pvefreex`, less the
  // `pvefreey` used, up to the cap.
  int32_t GetCurrentChallengeCount();
  // Tries left: the ticket items owned (configuration "PveRank.TicketID") plus the free tries.
  int32_t GetLeftTryCount();
  // Seconds until the next free try accrues: the rest of the current day since `pvefreex`, + 1.
  int32_t GetTicketRefreshSecond();

  // Whether the current season is in its break (its first "PveRank.BreakMinute" minutes, the
  // last one included), and the time since the season began.
  std::pair<bool, engine::TimeSpan> IsBreakTime();
  // The 1-based stage of today's bonus: whole days since the season base modulo the stages;
  // 0 without stages.
  int32_t GetBonusDay();

  // The rank percent: the limit of the reward band when there is one, else `currentpercent`/100.
  float GetRankPercent() const;
  // The limit of reward band 1..7 ("PveRank.AccountReward_T{index}"); 0 otherwise or unparsed.
  static float GetRankPercent(int32_t index);
  static std::vector<float> GetRankPercentList();
  static float GetRankLastPercent() { return GetRankPercent(7); }
  // The player's percent text: the "upper" key with the exact percent inside the last band,
  // else the percent as "{0}%" with one decimal.
  std::string GetUserRankPercentText() const;

  // The nobility row of the current league (league 0 before the first reply); none when absent.
  const TableData::TableData_Pvenoblity* GetNoblityTableData() const;
  const TableData::TableData_Pvenoblity* GetPrevNoblityTableData() const;
  // The nobility row of a league, and of the league below it.
  static const TableData::TableData_Pvenoblity* GetNoblityTableData(int32_t noblityIdx);
  static const TableData::TableData_Pvenoblity* GetPrevNoblityTableData(int32_t noblityIdx);
  // The lowest and highest player level of the current league's band.
  std::pair<int32_t, int32_t> GetNoblityLv() const;
  // 0 BARON, 1 VISCOUNT, 2 COUNT, 3 MARQUIS, 4 DUKE (any letter case); 0 for anything else.
  static int32_t GetNoblityIndex(std::string noblity);
  // The challenge of stage 1..3 of the current league; 1 for any other stage or without a row.
  int32_t GetChallengeId(int32_t index) const;
  // The season rewards of the current league, band n at n - 1; empty without a row.
  std::vector<std::string> GetRankRewardList() const;

  // The first clear reward (in the table's order) whose ClearCount is above the clears counted;
  // none once every one is reached.
  const TableData::TableData_Pveclearreward* GetNextClearReward() const;
  // The table's last clear reward; none for an empty table.
  static const TableData::TableData_Pveclearreward* GetLastClearReward();

  int32_t GetChallengeNumber() const { return m_battleChallengeNumber; }
  void SetChallengeNumber(int32_t number) { m_battleChallengeNumber = number; }
  DefinePveRanking::DIFFICULTY GetDifficulty() const { return m_difficulty; }
  void SetDifficulty(DefinePveRanking::DIFFICULTY difficulty) { m_difficulty = difficulty; }

  // PveRanking/Enter: the reply replaces `currentInfo`, then `onSuccess`.
  void Send_Enter(std::function<void()> onSuccess);
  // PveRanking/Ranking: only the rank is kept; the callback gets the board.
  void Send_Ranking(std::function<void(Shared<ServerProtocol::ResPveRankingRanking>)> onSuccess);
  // PveRanking/Begin with the manager's difficulty and stage and the troop's hero-id text;
  // the callback gets the whole reply.
  void Send_Begin(std::string heroids,
                  std::function<void(Shared<ServerProtocol::ResPveRankingBegin>)> callback);

  // PveRanking/Finish. The reply is applied in order: its currencies and gain, then the level-up
  // rewards; a ticket is taken (without the inventory event) when the stored free tries were
  // below 1; the fought stage's entry at `m_difficulty` gets the reply's level and the better
  // score; a win counts a clear; the percent, band and free-try fields are the reply's. The
  // callback gets the reply and the previous best score (0 when `challenge` names no stage),
  // after the level-up wait when levels were gained. A failure goes to `failed` (or the error
  // filter without one) and changes nothing.
  void Send_Finish(
      bool isWin, std::string statistics, std::string playData, int64_t lcp, std::string hpMps,
      int32_t playTimeMilis,
      std::function<void(Shared<ServerProtocol::ResPveRankingFinish>, int32_t)> onCallBack,
      std::function<void(int32_t)> failed = nullptr);
  // The finish reply's steps before the callback; answers the previous best score.
  int32_t ApplyFinish(const ServerProtocol::ResPveRankingFinish& res, bool isWin);

  // The daily reset's hook: the state is renewed by the screens' next Enter, so nothing.
  void DailyChange() {}

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // The level-up popup the finish reply's levels opened: waits, a frame at a time, until it is
  // gone or an image banner shows, then calls `done`.
  engine::Sequence CoLevelup(std::function<void()> done);
};
