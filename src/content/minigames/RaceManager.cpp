/*
 * Sends the race requests and keeps what their replies say for the race screens. A reply is stored
 * in the members first, the red dot is refreshed where a flag changed, and the callback runs after
 * that, so it reads the new state. Send_RaceEnter and Send_RaceView both choose the current race
 * and the player's track in it, and Send_RaceReward claims for that pair, so one of them has to
 * come first. The percent, podium and window queries pass their figures to RaceRules and the
 * tables.
 */
#include "content/minigames/RaceManager.h"

#include <string>
#include <utility>
#include <vector>

#include "content/ContentRequests.h"
#include "content/items/ItemManager.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "net/GameServer.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

void RefreshDots() { Hooks::Call(RaceManager::RefreshRaceRedDot); }

}  // namespace

const engine::Secret& RaceManager::UserToken() const {
  return ContentRequests::Account().UserToken();
}

void RaceManager::Send_RaceEnter(std::function<void()> callback,
                                 std::function<void(int32_t)> failed) {
  using namespace ContentRequests;  // Net, Call
  Net().Send_RaceEnter(
      true, ServerProtocol::ReqRaceEnter(UserToken()),
      [this, callback = std::move(callback)](Shared<ServerProtocol::ResRaceEnter> res) {
        nCurrentIndex = res->curseq;
        // Tracks change form at this border: inside the manager a track is an index into
        // liCurrentRunners, and a negative one counts as no vote.
        nMySelectTrack = RaceRules::TrackFromWire(res->votetrack);
        liCurrentRunners = res->runners;
        nMyPastSelectTrack = RaceRules::TrackFromWire(res->prevotetrack);
        bBreakTime = res->outoftime;
        bIsNewRewardRedDot = res->newrecv;
        // Refreshed after the reward flag is set, so whoever answers the hook reads the new value.
        RefreshDots();
        Call(callback);
      },
      FailThenFilter(std::move(failed)));
}

void RaceManager::Send_RaceVote(int32_t nTrack, std::function<void()> callback) {
  using namespace ContentRequests;  // Net, Call
  Net().Send_RaceVote(
      true, ServerProtocol::ReqRaceVote(UserToken(), RaceRules::TrackToWire(nTrack)),
      [this, nTrack, callback = std::move(callback)](Shared<ServerProtocol::ResRaceVote>) {
        // The choice is stored when the reply arrives, so a failed vote leaves the earlier track
        // standing.
        nMySelectTrack = nTrack;
        // The negative test comes before the cast, which would turn -1 into a huge index. With
        // five runners, tracks 0 to 4 pass.
        if (liCurrentRunners && nTrack >= 0 &&
            static_cast<size_t>(nTrack) < liCurrentRunners->size()) {
          if (const auto& runner = (*liCurrentRunners)[static_cast<size_t>(nTrack)])
            runner->votecnt += 1;
        }
        bIsNewRaceRedDot = false;
        RefreshDots();
        Call(callback);
      });
}

void RaceManager::Send_RaceList(std::function<void()> callback) {
  using namespace ContentRequests;  // Net, Call
  Net().Send_RaceList(
      true, ServerProtocol::ReqRaceList(UserToken()),
      [this, callback = std::move(callback)](Shared<ServerProtocol::ResRaceList> res) {
        // The list is stored as it came and may be null, which is why its readers test it first.
        liPastRace = res->races;
        Call(callback);
      });
}

void RaceManager::Send_RaceView(int32_t nSeq, int32_t nVoteTrack,
                                std::function<void(Shared<RunRaceResultData>)> callback) {
  using namespace ContentRequests;  // Net, Call
  Net().Send_RaceView(true, ServerProtocol::ReqRaceView(UserToken(), nSeq),
                      [this, nSeq, nVoteTrack,
                       callback = std::move(callback)](Shared<ServerProtocol::ResRaceView> res) {
                        // Viewing a race makes it the current one, so a later Send_RaceReward
                        // claims for the race just watched.
                        nCurrentIndex = nSeq;
                        // nVoteTrack arrives in the server's form and is converted here, while
                        // Send_RaceVote takes a track already in local form.
                        nMySelectTrack = RaceRules::TrackFromWire(nVoteTrack);
                        Call(callback, res->raceinfo);
                      });
}

void RaceManager::Send_RaceReward() {
  using namespace ContentRequests;  // Net
  // Without a vote in the current race there is nothing to claim, and no request is sent.
  if (nMySelectTrack < 0) return;
  if (liPastRace) {
    for (const auto& race : *liPastRace) {
      // A race the list shows as confirmed is not claimed again. If the list is absent or lacks
      // the race, the request still goes out and the server decides.
      if (race && race->seq == nCurrentIndex && race->confirm) return;
    }
  }
  Net().Send_RaceReward(true, ServerProtocol::ReqRaceReward(UserToken(), nCurrentIndex),
                        [this](Shared<ServerProtocol::ResRaceReward> res) {
                          // The account and the item stacks are brought up to date before the
                          // popup opens, so amounts read while it shows include the reward.
                          Helper_Reward::UpdateReward(res->currency, res->rewards);
                          ItemManager::Instance()->ImportItem(res->items);
                          if (res->rewards) Helper_Reward::ShowReward(res->rewards, nullptr);
                          // Without a past race list there is nothing to judge by, so the dot
                          // keeps its present state.
                          if (!liPastRace) return;
                          // A race without a vote (votetrack 0) counts as waiting too, as the
                          // server lists it.
                          bool waiting = false;
                          for (const auto& race : *liPastRace) {
                            if (race && !race->confirm && race->votetrack >= 0) waiting = true;
                          }
                          bIsNewRewardRedDot = waiting;
                          RefreshDots();
                        });
}

void RaceManager::Send_Ranking(
    std::function<void(Shared<ServerProtocol::ResRaceRanking>)> callback) {
  using namespace ContentRequests;  // Net, Call
  Net().Send_RaceRanking(
      true, ServerProtocol::ReqRaceRanking(UserToken()),
      [this, callback = std::move(callback)](Shared<ServerProtocol::ResRaceRanking> res) {
        // The stored ranking and the one handed to the callback are the same object, so a change
        // to one shows in the other.
        m_rankData = res;
        Call(callback, res);
      });
}

float RaceManager::GetVotePercent(int32_t nIndex) const {
  std::vector<int32_t> votes;
  if (liCurrentRunners) {
    // A null runner counts as 0 votes instead of being skipped; skipping it would shift the later
    // runners off their track numbers.
    for (const auto& runner : *liCurrentRunners) votes.push_back(runner ? runner->votecnt : 0);
  }
  return RaceRules::VotePercent(votes, nIndex);
}

std::optional<RaceManager::Podium> RaceManager::GetPodiumRewards(int32_t seq) {
  const auto& rows = TableManager::Race::RewardAll();
  const std::optional<size_t> at = RaceRules::RewardRowIndex(seq, rows.size());
  // The row index is tested before it is used, and a null row is refused as well, so the reference
  // below is sound.
  if (!at || !rows[*at]) return std::nullopt;
  const TableData::TableData_Racereward& row = *rows[*at];
  Podium podium;
  // The loop runs to the podium's size, so this array needs one text for each place, in order.
  const TableData::TableText* texts[] = {&row.Race_Reward1, &row.Race_Reward2, &row.Race_Reward3};
  for (size_t place = 0; place < podium.size(); ++place) {
    const std::optional<RewardList> rewards = Helper_Reward::ReturnRewards(*texts[place], 0, 0);
    // Only the first reward of a place is shown. A place whose text gives none keeps its default,
    // and the other places are still filled.
    if (rewards && !rewards->empty()) podium[place] = rewards->front();
  }
  return podium;
}

std::optional<RaceRules::Window> RaceManager::GetRaceWindow(int32_t seq) const {
  const std::string zone = engine::enum_name(GameServer::CurrentZone);
  RaceRules::Schedule schedule;
  // The break and start times are kept per zone, with the zone's name appended to the key: a zone
  // named A reads Race.BreakTimeA. The open term is one value for all zones.
  schedule.breakTime = TableManager::Config::Find("Race.BreakTime" + zone).value_or("");
  schedule.startTime = TableManager::Config::Find("Race.StartTime" + zone).value_or("");
  schedule.openTerm = TableManager::Config::FindInt("Race.OpenTerm");
  std::string fault;
  std::optional<RaceRules::Window> window = RaceRules::VotingWindow(seq, schedule, &fault);
  // A schedule that gives no window is logged with its reason on each call, and the empty result
  // tells the caller that the race is closed.
  if (!window)
    engine::log::error("race: configuration fault in the schedule of zone " + zone + ": " + fault +
                       "; race " + std::to_string(seq) + " is closed");
  return window;
}
