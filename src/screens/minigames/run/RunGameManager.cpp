/*
 * Keeps the run game's reward amounts and the heroes' rest times and tells listeners when they are
 * renewed. Values per pickup and daily maximums come from the table row of the account's level,
 * looked up at each call. SetLoginData or SetTimers supplies the starting state; InitTimer then
 * starts a loop that, about once a second, lowers the rest times by the elapsed server time and,
 * on a later day, clears the day's amounts.
 */
#include "screens/minigames/run/RunGameManager.h"

#include <utility>

#include "account/AccountManager.h"
#include "content/ContentRequests.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

// Null when the level has no row; the callers then answer with no reward or a maximum of 0.
const TableData::TableData_Runreward* LevelRow() {
  const int32_t level = AccountManager::Instance()->Level();
  const auto* row = TableManager::Run::FindReward(level);
  if (!row) engine::log::warning("run game: no reward row for level " + std::to_string(level));
  return row;
}

// Kind 1 reads list[0]. Kind 0, which stands for a column that does not fit, and kinds beyond the
// list give 0.
int32_t EntryOf(const std::vector<int32_t>& list, int32_t kind) {
  if (kind <= 0 || static_cast<size_t>(kind) > list.size()) return 0;
  return list[static_cast<size_t>(kind - 1)];
}

// Position k holds kind k + 1; GetResultRewards relies on this order to pair rewards with counts.
constexpr RunRewardColumn kOnes[] = {RunRewardColumn::Reward1_One, RunRewardColumn::Reward2_One,
                                     RunRewardColumn::Reward3_One, RunRewardColumn::Reward4_One};

}  // namespace

std::optional<Rewards> RunGameManager::GetRewards(RunRewardColumn column) const {
  const int32_t kind = RunGameRules::KindOfOne(column);
  if (kind == 0) return std::nullopt;
  const auto* row = LevelRow();
  if (!row || static_cast<size_t>(kind) > row->RewardN_One.size()) return std::nullopt;
  // Only the first reward of the entry is used, so a kind pays one sort of reward per pickup.
  const auto rewards = Helper_Reward::ReturnRewards(row->RewardN_One[kind - 1], 0, 0);
  if (!rewards || rewards->empty()) return std::nullopt;
  return rewards->front();
}

// Expects a maximum column, while the getters around it expect a per-pickup column.
int64_t RunGameManager::GetMaxRewards(RunRewardColumn column) const {
  const int32_t kind = RunGameRules::KindOfMax(column);
  if (kind == 0) return 0;
  const auto* row = LevelRow();
  return row ? EntryOf(row->RewardN_Max, kind) : 0;
}

int32_t RunGameManager::GetCurrentReward(RunRewardColumn column) const {
  return EntryOf(CurrentReward, RunGameRules::KindOfOne(column));
}

int32_t RunGameManager::GetPrevReward(RunRewardColumn column) const {
  return EntryOf(PrevReward, RunGameRules::KindOfOne(column));
}

int32_t RunGameManager::GetRewardCount(RunRewardColumn column) const {
  const int32_t kind = RunGameRules::KindOfOne(column);
  // Without this test kind 0 would look up the type -1 below.
  if (kind == 0) return 0;
  // The ground kinds REWARD_01, REWARD_02, ... are 1, 3, 5, 7.
  const auto found = m_dicRewardCount.find(static_cast<RunRewardType>(2 * kind - 1));
  return found == m_dicRewardCount.end() ? 0 : found->second;
}

void RunGameManager::GetTotalRewards(RewardList& rewards) const {
  RewardList bonus;
  GetResultRewards(rewards, bonus);
}

void RunGameManager::GetResultRewards(RewardList& rewards, RewardList& bonus) const {
  std::array<std::optional<Rewards>, 4> perPickup;
  std::array<int32_t, 4> counts{};
  for (size_t k = 0; k < 4; ++k) {
    // A kind without a reward leaves an empty entry in its place, so the counts of the later kinds
    // still match.
    perPickup[k] = GetRewards(kOnes[k]);
    counts[k] = GetRewardCount(kOnes[k]);
  }
  RunGameRules::ResultRewards(
      perPickup, counts, RunGameRules::ClearBonus(TableManager::Config::Find("Run.ClearBonus")),
      rewards, bonus);
}

engine::TimeSpan RunGameManager::GetRemainTimeSpan() {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  // Asking for the time also carries out the change of day. The first call on a later day clears
  // the amounts and moves LatestDateTime on, so further calls that day leave newly earned amounts
  // alone.
  if (RunGameRules::IsLaterDay(now, LatestDateTime)) {
    LatestDateTime = now;
    CurrentReward.assign(4, 0);
  }
  return RunGameRules::UntilNextReset(now);
}

void RunGameManager::SetTimers(SharedList<Shared<ZKShare::Define::SRunHero>> records) {
  m_isReddotData = records;
  // Without records the former rest times and their renewal time stay as they are.
  if (!records) return;
  const std::optional<std::string> text = TableManager::Config::Find("Run.HeroInitTime");
  std::optional<double> rest = text ? engine::parse_double(*text) : std::nullopt;
  if (!rest) {
    engine::log::warning("run game: configuration key \"Run.HeroInitTime\" is " +
                         std::string(text ? "not a number" : "missing") + "; heroes do not rest");
    rest = 0.0;
  }
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  liRunHeroSpanTime = RunGameRules::RestTimes(*records, now, *rest);
  // The rests were computed for this same moment. With an older renewal time the next RenewTimers
  // would subtract time already counted.
  m_lastRenew = now;
}

// The given rests count from now, so the renewal time is set along with them.
void RunGameManager::SetRestTimes(std::vector<RunHeroSpanTime> rests) {
  liRunHeroSpanTime = std::move(rests);
  m_lastRenew = TimeManager::Instance()->GetServerNow();
}

void RunGameManager::RenewTimers() {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  // The first call has no earlier renewal, so it finds 0 elapsed and only sets the starting time.
  const double elapsed = m_lastRenew ? (now - *m_lastRenew).total_seconds() : 0.0;
  m_lastRenew = now;
  if (elapsed <= 0) return;
  // Uses the measured time and not a fixed second, so a late tick catches up: a rest of 90 after
  // 1.5 seconds becomes 88.5. The value is not stopped at 0, so listeners can receive negative
  // rests.
  for (RunHeroSpanTime& rest : liRunHeroSpanTime) rest.remainCooltime -= elapsed;
  OnRenewTimers.raise(liRunHeroSpanTime);
}

void RunGameManager::RenewTimerUTC() { OnRenewTimerUTC.raise(GetRemainTimeSpan()); }

void RunGameManager::InitTimer(engine::Component& host) {
  // Renews at once, so that listeners need not wait for the loop's first second.
  RenewTimers();
  RenewTimerUTC();
  // Stops a loop started earlier, so that repeated calls do not leave two running.
  m_CoRenewTimer.stop();
  m_CoRenewTimer.start(host, CoRenewTimers(), "CoRenewTimers");
}

engine::Sequence RunGameManager::CoRenewTimers() {
  for (;;) {
    // Waits first, because InitTimer has just renewed both timers.
    co_await engine::seconds(1.0f);
    RenewTimers();
    RenewTimerUTC();
  }
}

void RunGameManager::SetLoginData(SharedList<int32_t> amounts,
                                  SharedList<Shared<ZKShare::Define::SRunHero>> records,
                                  engine::DateTime now) {
  // A missing list or one of fewer than four amounts counts as nothing earned, so the list has at
  // least four entries.
  CurrentReward = amounts && amounts->size() >= 4 ? *amounts : std::vector<int32_t>(4, 0);
  SetTimers(std::move(records));
  // Ties the amounts to the login's day; GetRemainTimeSpan clears them only on a later one.
  LatestDateTime = now;
}

void RunGameManager::Send_Rank(
    std::function<void(Shared<ServerProtocol::ResRunGameRanking>)> callback) {
  using namespace ContentRequests;  // Net, Account, Call
  Net().Send_RunGameRanking(
      true, ServerProtocol::ReqRunGameRanking(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<ServerProtocol::ResRunGameRanking> res) {
        // Stored before the callback runs, so the callback already finds the new ranking here.
        m_rankData = res;
        Call(callback, res);
      });
}
