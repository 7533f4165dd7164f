// The ranked PvE's state: seasons and their breaks, tries, the season score, the rank percent,
// the league and the bonus stage, and the begin request.

#include "content/pveranking/PveRankingManager.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "content/items/ItemManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "tables/ServerFunctions.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/DemoPveRankingTables.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

// A configuration value read as a float; none when absent or not a number as a whole.
std::optional<float> PveRankConfigFloat(std::string_view key) {
  std::optional<std::string> text = TableManager::Config::Find(key);
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const float value = std::strtof(text->c_str(), &end);
  // strtof stops at the first character it cannot use, so a text such as "12x" ends early and is
  // refused instead of being read as 12.
  if (end != text->c_str() + text->size()) return std::nullopt;
  return value;
}

// A configuration integer; 0 when absent, negative or not an integer.
int32_t PveRankConfigInt(std::string_view key) {
  return std::max(TableManager::Config::FindInt(key), 0);
}

}  // namespace

// The stored list itself is handed out, not a copy, and ApplyFinish relies on this to write new
// scores into currentInfo. The empty list made as a fallback belongs to the caller alone, so
// changes to it reach nothing.
SharedList<Shared<ZKShare::Define::SPveStage>> PveRankingManager::GetCurrentStageList() const {
  if (currentInfo && currentInfo->stagelist) return currentInfo->stagelist;
  return MakeSharedList<Shared<ZKShare::Define::SPveStage>>();
}

std::vector<int32_t> PveRankingManager::GetTop3Score() const {
  std::vector<int32_t> scores;
  // Without a stage list the list is made here: the loop holds it, since a range over the
  // pointee of a returned pointer outlives the pointer.
  const auto stages = GetCurrentStageList();
  for (const Shared<ZKShare::Define::SPveStage>& stage : *stages) {
    if (!stage || !stage->difficultys) continue;
    // Each difficulty counts on its own, so a single stage can take more than one of the three
    // places.
    for (const Shared<ZKShare::Define::SPveStage::SData>& entry : *stage->difficultys) {
      if (entry) scores.push_back(entry->score);
    }
  }
  std::sort(scores.begin(), scores.end(), std::greater<>());
  // Resizing both cuts and pads, and must follow the sort so that the lowest scores are the ones
  // cut: 700 and 450 become 700, 450, 0.
  scores.resize(3, 0);
  return scores;
}

int32_t PveRankingManager::GetCurrentScore() const {
  int32_t sum = 0;
  for (int32_t score : GetTop3Score()) sum += score;
  return sum;
}

int32_t PveRankingManager::GetCurrentChallengeCount() {
  if (!currentInfo) return 0;
  return Assets::Scripts::Server::Functions::PveFreeTicketCnt(
      TimeManager::Instance()->GetServerNow(), currentInfo->pvefreex, currentInfo->pvefreey);
}

int32_t PveRankingManager::GetLeftTryCount() {
  const int32_t ticketID = TableManager::Config::FindInt("PveRank.TicketID");
  // Without a positive ticket id the inventory is not asked, and only the free tries count.
  const int32_t tickets = ticketID > 0 ? ItemManager::Instance()->GetItemAmount(ticketID) : 0;
  return tickets + GetCurrentChallengeCount();
}

int32_t PveRankingManager::GetTicketRefreshSecond() {
  if (!currentInfo) return 0;
  const double days =
      (TimeManager::Instance()->GetServerNow() - currentInfo->pvefreex).total_days();
  // Only the fraction of the day matters: 2.25 days since pvefreex leave 86400 - 21600 = 64800
  // seconds, answered as 64801. The added second makes up for the truncation, so the countdown
  // does not show 0 while part of a second remains.
  const double rest = 86400.0 - (days - std::trunc(days)) * 86400.0;
  return static_cast<int32_t>(rest) + 1;
}

std::pair<bool, engine::TimeSpan> PveRankingManager::IsBreakTime() {
  TimeManager& clock = *TimeManager::Instance();
  const int32_t seasonDays = PveRankConfigInt("PveRank.SeasonDays");
  const int32_t breakMinutes = PveRankConfigInt("PveRank.BreakMinute");
  const engine::TimeSpan left =
      clock.GetLeftTimeSpanByCustom(clock.GetPveRankingDefaultTime(), seasonDays);
  // The clock gives the time left, so the time passed is the season's length minus it. In a season
  // of 7 days with 6 days and 23 hours left, 60 minutes have passed, and a break of 60 minutes
  // still holds because the comparison includes its bound.
  const engine::TimeSpan elapsed = engine::TimeSpan::from_days(seasonDays) - left;
  return {elapsed.total_minutes() <= breakMinutes, elapsed};
}

int32_t PveRankingManager::GetBonusDay() {
  const auto stages = static_cast<int64_t>(GetCurrentStageList()->size());
  // Without stages there is no bonus stage (the modulo would divide by zero).
  if (stages == 0) return 0;
  TimeManager& clock = *TimeManager::Instance();
  const engine::TimeSpan since = clock.GetServerNow() - clock.GetPveRankingDefaultTime();
  // Days are full 86400-second spans since the season base, so the bonus moves on at the base's
  // time of day. With 3 stages and 7 full days, 7 % 3 + 1 gives stage 2.
  const int64_t days = static_cast<int64_t>(since.total_seconds()) / 86400;
  return static_cast<int32_t>(days % stages) + 1;
}

float PveRankingManager::GetRankPercent() const {
  // An index of 0 means no reward band, and then the player's own percent is used. That percent is
  // stored in hundredths, so 1234 reads as 12.34.
  if (GetCurrentRewardIndex() > 0) return GetRankPercent(GetCurrentRewardIndex());
  return static_cast<float>(currentInfo ? currentInfo->currentpercent : 0) / 100.0f;
}

float PveRankingManager::GetRankPercent(int32_t index) {
  if (index < 1 || index > 7) return 0.0f;
  return PveRankConfigFloat("PveRank.AccountReward_T" + std::to_string(index)).value_or(0.0f);
}

std::vector<float> PveRankingManager::GetRankPercentList() {
  std::vector<float> list;
  for (int32_t band = 1; band <= 7; ++band) {
    // A band that cannot be read is left out rather than entered as 0, so a position in the list
    // matches its band number only while every band before it is readable.
    if (std::optional<float> value =
            PveRankConfigFloat("PveRank.AccountReward_T" + std::to_string(band))) {
      list.push_back(*value);
    }
  }
  return list;
}

std::string PveRankingManager::GetUserRankPercentText() const {
  const float exact = static_cast<float>(currentInfo ? currentInfo->currentpercent : 0) / 100.0f;
  // FLT_TRUE_MIN is the smallest positive float and vanishes when added to an ordinary percent, so
  // this is in effect an at-or-below test. The index check matters because without a band
  // GetRankPercent answers the player's own percent, which could also be low enough to pass.
  if (GetCurrentRewardIndex() >= 1 && GetRankPercent() <= GetRankLastPercent() + FLT_TRUE_MIN) {
    return Localize::TextOrKey("ui_localize_pveranking_upper1", {engine::format("{0:0.0}", exact)});
  }
  // For a player in a band this prints the band's limit, not the exact percent.
  return engine::format("{0:0.0}%", GetRankPercent());
}

const TableData::TableData_Pvenoblity* PveRankingManager::GetNoblityTableData() const {
  return TableManager::PVE_Ranking::Noblity::Find(GetCurrentLeague());
}

const TableData::TableData_Pvenoblity* PveRankingManager::GetPrevNoblityTableData() const {
  // A missing reply asks for index -1, the same one that league 0 leads to.
  return TableManager::PVE_Ranking::Noblity::Find(currentInfo ? currentInfo->currentleague - 1
                                                              : -1);
}

const TableData::TableData_Pvenoblity* PveRankingManager::GetNoblityTableData(int32_t noblityIdx) {
  return TableManager::PVE_Ranking::Noblity::Find(noblityIdx);
}

const TableData::TableData_Pvenoblity* PveRankingManager::GetPrevNoblityTableData(
    int32_t noblityIdx) {
  return TableManager::PVE_Ranking::Noblity::Find(noblityIdx - 1);
}

const TableData::TableData_Pveclearreward* PveRankingManager::GetNextClearReward() const {
  return TableData::NextPveClearReward(TableManager::PVE_Ranking::ClearReward::FindAll(),
                                       GetTotalClearCount());
}

const TableData::TableData_Pveclearreward* PveRankingManager::GetLastClearReward() {
  const auto& rows = TableManager::PVE_Ranking::ClearReward::FindAll();
  // Calling back() on an empty list is undefined, so emptiness is tested first. The pointer does
  // not own the row, which stays with the table.
  return rows.empty() ? nullptr : rows.back().get();
}

std::pair<int32_t, int32_t> PveRankingManager::GetNoblityLv() const {
  const TableData::TableData_Pvenoblity* row = GetNoblityTableData();
  const std::string name = row ? engine::to_upper_ascii(row->Noblity) : std::string();
  auto level = [](std::string_view key) { return TableManager::Config::FindInt(key); };
  // Each band starts one level above the top of the band below it: with Baron_Lv at 30 and
  // Viscount_Lv at 60, VISCOUNT covers 31 to 60. A missing row or an unlisted name falls through
  // to the fixed last range.
  if (name == "BARON") return {1, level("PveRank.Baron_Lv")};
  if (name == "VISCOUNT") return {level("PveRank.Baron_Lv") + 1, level("PveRank.Viscount_Lv")};
  if (name == "COUNT") return {level("PveRank.Viscount_Lv") + 1, level("PveRank.Count_Lv")};
  if (name == "MARQUIS") return {level("PveRank.Count_Lv") + 1, level("PveRank.Marquis_Lv")};
  if (name == "DUKE") return {level("PveRank.Marquis_Lv") + 1, level("PveRank.Duke_Lv")};
  return {151, 200};
}

int32_t PveRankingManager::GetNoblityIndex(std::string noblity) {
  static constexpr std::string_view kNames[] = {"BARON", "VISCOUNT", "COUNT", "MARQUIS", "DUKE"};
  const std::string upper = engine::to_upper_ascii(noblity);
  for (int32_t i = 0; i < 5; ++i) {
    if (upper == kNames[i]) return i;
  }
  // An unknown name gets the same answer as BARON, so the result cannot tell whether a name was
  // valid.
  return 0;
}

int32_t PveRankingManager::GetChallengeId(int32_t index) const {
  const TableData::TableData_Pvenoblity* row = GetNoblityTableData();
  if (!row) return 1;
  switch (index) {
    case 1:
      return row->Challenge1_ID;
    case 2:
      return row->Challenge2_ID;
    case 3:
      return row->Challenge3_ID;
    default:
      return 1;
  }
}

std::vector<std::string> PveRankingManager::GetRankRewardList() const {
  const TableData::TableData_Pvenoblity* row = GetNoblityTableData();
  if (!row) return {};
  return {row->AccountReward_TN.begin(), row->AccountReward_TN.end()};
}

void PveRankingManager::Send_Enter(std::function<void()> onSuccess) {
  Net().Send_PveRankingEnter(
      true, Proto::ReqPveRankingEnter(Account().UserToken()),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResPveRankingEnter> res) {
        // The reply is stored before the callback runs, so the callback already reads the new
        // state through the getters.
        currentInfo = std::move(res);
        Call(onSuccess);
      });
}

void PveRankingManager::Send_Ranking(
    std::function<void(Shared<Proto::ResPveRankingRanking>)> onSuccess) {
  Net().Send_PveRankingRanking(
      true, Proto::ReqPveRankingRanking(Account().UserToken()),
      [this, onSuccess = std::move(onSuccess)](Shared<Proto::ResPveRankingRanking> res) {
        // Before the first Enter reply there is nowhere to keep the rank, so it is dropped, but
        // the callback still gets the board.
        if (currentInfo) currentInfo->myrank = res->myrank;
        Call(onSuccess, res);
      });
}

void PveRankingManager::Send_Begin(
    std::string heroids, std::function<void(Shared<Proto::ResPveRankingBegin>)> callback) {
  Net().Send_PveRankingBegin(
      true,
      Proto::ReqPveRankingBegin(Account().UserToken(), static_cast<int32_t>(m_difficulty),
                                m_battleChallengeNumber, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResPveRankingBegin> res) {
        Call(callback, res);
      });
}

int32_t PveRankingManager::ApplyFinish(const Proto::ResPveRankingFinish& res, bool isWin) {
  Helper_Reward::UpdateReward(res.currency, res.gain);
  if (res.levelupgain) Helper_Reward::UpdateReward(res.levelupgain);
  // The try just spent was a ticket when no free try was left before the reply's fields.
  if (GetCurrentChallengeCount() < 1) {
    const int32_t ticketID = TableManager::Config::FindInt("PveRank.TicketID");
    auto ticket = std::make_shared<ZKShare::Define::SItem>();
    ticket->tableid = ticketID;
    ticket->count = 1;
    ItemManager::Instance()->DecreaseItem(ticket, false);
  }
  int32_t previous = 0;
  if (currentInfo) {
    const auto stages = GetCurrentStageList();
    // The reply counts stages from 1, so challenge 2 is list index 1, and a challenge of 0 becomes
    // -1, which the range test refuses.
    const int32_t stage = res.challenge - 1;
    const auto difficulty = static_cast<size_t>(m_difficulty);
    // A challenge naming no stage skips only the stage's entry.
    if (stage >= 0 && static_cast<size_t>(stage) < stages->size() && (*stages)[stage] &&
        (*stages)[stage]->difficultys && difficulty < (*stages)[stage]->difficultys->size()) {
      const Shared<ZKShare::Define::SPveStage::SData>& entry =
          (*(*stages)[stage]->difficultys)[difficulty];
      if (entry) {
        // The old score is saved before it is replaced, because the caller shows it next to the
        // new one. With 900 stored and 750 reached, the entry keeps 900 and 900 is returned. The
        // grade is replaced even when the score is not beaten.
        previous = entry->score;
        entry->lastedgrade = res.level;
        entry->score = std::max(previous, res.getscore);
      }
    }
    // This count is raised locally, while the fields below are copied from the reply, so applying
    // one reply twice would count two clears.
    if (isWin) ++currentInfo->clearcount;
    currentInfo->currentpercent = res.currentpercent;
    currentInfo->rewardindex = res.rewardindex;
    currentInfo->pvefreex = res.pvefreex;
    currentInfo->pvefreey = res.pvefreey;
  }
  m_nBestScore = previous;
  return previous;
}

void PveRankingManager::Send_Finish(
    bool isWin, std::string statistics, std::string playData, int64_t lcp, std::string hpMps,
    int32_t playTimeMilis,
    std::function<void(Shared<Proto::ResPveRankingFinish>, int32_t)> onCallBack,
    std::function<void(int32_t)> failed) {
  Net().Send_PveRankingFinish(
      true,
      Proto::ReqPveRankingFinish(Account().UserToken(), lcp, isWin, std::move(statistics),
                                 std::move(playData), std::move(hpMps), playTimeMilis),
      [this, isWin, onCallBack = std::move(onCallBack)](Shared<Proto::ResPveRankingFinish> res) {
        // The state is updated before any waiting starts, so screens that read the manager during
        // the level-up popup already see the new scores and tries.
        const int32_t previous = ApplyFinish(*res, isWin);
        // The closure holds its own reference to the reply and its own copy of the callback, which
        // keeps both alive while the sequence waits over several frames.
        auto answer = [onCallBack, res, previous] { Call(onCallBack, res, previous); };
        // ShowLevelReward is called only when the reply carries level-up gains. If it answers
        // false, the callback runs at once.
        if (res->levelupgain && Helper_Reward::ShowLevelReward()) {
          start(CoLevelup(std::move(answer)), "CoLevelup");
        } else {
          answer();
        }
      },
      [failed = std::move(failed)](int32_t code, const std::optional<std::string>&) {
        if (failed) {
          failed(code);
        } else {
          NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}

engine::Sequence PveRankingManager::CoLevelup(std::function<void()> done) {
  const auto shown = [](const char* key) {
    // An uninstalled hook counts as no window shown, so the wait ends immediately instead of
    // running forever.
    return PveRankingHooks::IsWindowShown && PveRankingHooks::IsWindowShown(key);
  };
  while (shown(kLevelupPopup) && !shown(kImageBannerPopup)) co_await engine::next_frame();
  done();
}
