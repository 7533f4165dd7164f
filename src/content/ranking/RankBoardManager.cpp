// The ranking boards' first places, rank lists, milestone states and red-dot flags, and the seven
// Board calls.

#include "content/ranking/RankBoardManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "net/protocol/BoardRecords.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// A reply's list as a list; a missing one is empty.
template <class T>
std::vector<T> RankBoardListOf(const SharedList<T>& list) {
  return list ? *list : std::vector<T>{};
}

}  // namespace

// The seven requests share one pattern: the reply is stored first and the callback runs last, so a
// screen can read the getters from inside its callback.
void RankBoardManager::Send_EnterBoard(std::function<void()> _callback) {
  Net().Send_EnterBoard(true, Proto::ReqBoardEnter(Account().UserToken()),
                        [this, _callback = std::move(_callback)](Shared<Proto::ResBoardEnter> res) {
                          curCampaignTopRanker = res->campaign1st;
                          curHardCampaignTopRanker = res->hardcampaign1st;
                          curTowerTopRanker = res->tower1st;
                          // Kept in the server's order, because GetFactionTopRanker finds a
                          // faction by its position. A missing list becomes empty and clears what
                          // an earlier reply left.
                          curFactionTopRankers = RankBoardListOf(res->faction1sts);
                          curCampaignToReward = res->newcampaign;
                          curHardCampaignToReward = res->newhcampaign;
                          curTowerToReward = res->newtower;
                          // Same layout as the first places: position 0 is the flag of faction 1.
                          // The list may be shorter than four, so readers check its size.
                          curFactionsReward = RankBoardListOf(res->newfactions);
                          Call(_callback);
                        });
}

void RankBoardManager::Send_CampaignBoard(BoardCallback _callback) {
  Net().Send_CampaignBoard(
      true, Proto::ReqBoardCampaign(Account().UserToken()),
      [this, _callback = std::move(_callback)](Shared<Proto::ResBoardCampaign> res) {
        curCampaignRankList = RankBoardListOf(res->ranks);
        Call(_callback, res->mycampaign, res->myrank);
      });
}

void RankBoardManager::Send_HardCampaignBoard(BoardCallback _callback) {
  Net().Send_HardCampaignBoard(
      true, Proto::ReqBoardHardCampaign(Account().UserToken()),
      [this, _callback = std::move(_callback)](Shared<Proto::ResBoardHardCampaign> res) {
        curHardCampaignRankList = RankBoardListOf(res->ranks);
        Call(_callback, res->mycampaign, res->myrank);
      });
}

void RankBoardManager::Send_TowerBoard(BoardCallback _callback) {
  Net().Send_TowerBoard(true, Proto::ReqBoardTower(Account().UserToken()),
                        [this, _callback = std::move(_callback)](Shared<Proto::ResBoardTower> res) {
                          curTowerRankList = RankBoardListOf(res->ranks);
                          // The floor is a number in the reply and becomes text, so that all
                          // boards can share one callback type.
                          Call(_callback, std::to_string(res->myfloor), res->myrank);
                        });
}

void RankBoardManager::Send_FactionBoard(int32_t faction, BoardCallback _callback) {
  Net().Send_FactionBoard(
      true, Proto::ReqBoardHeroPoint(Account().UserToken(), faction),
      [this, _callback = std::move(_callback)](Shared<Proto::ResBoardHeroPoint> res) {
        // The faction is not stored with the list. Fetching faction 2 after faction 1 overwrites
        // the ranks of faction 1.
        curFactionRankerList = RankBoardListOf(res->ranks);
        Call(_callback, std::to_string(res->mypoint), res->myrank);
      });
}

void RankBoardManager::Send_RewardList(std::function<void()> _callback, RankingBoardType _eType) {
  const int32_t type = engine::to_underlying(_eType);
  Net().Send_BoardRewardList(
      true, Proto::ReqBoardRewardList(Account().UserToken(), type),
      [this, type, _callback = std::move(_callback)](Shared<Proto::ResBoardRewardList> res) {
        // Built aside and then moved in whole, so milestones absent from the new reply do not
        // linger from an earlier one.
        std::map<int32_t, Shared<BoardQuest>> states;
        if (res->list) {
          for (const auto& quest : *res->list) {
            // Empty entries are dropped; when an index occurs twice, the later entry wins.
            if (quest) states[quest->index] = quest;
          }
        }
        curRewardListDicInfo[type] = std::move(states);
        Call(_callback);
      });
}

void RankBoardManager::Send_TakeReward(std::function<void()> _callback, RankingBoardType _eType,
                                       int32_t _index) {
  const int32_t type = engine::to_underlying(_eType);
  Net().Send_BoardTakeReward(
      true, Proto::ReqBoardTakeReward(Account().UserToken(), type, _index),
      [this, _eType, type, _index,
       _callback = std::move(_callback)](Shared<Proto::ResBoardTakeReward> res) {
        // The wallet is updated before the callback, so a screen redrawn there shows the new
        // balance.
        Account().UpdateSAsset(res->currency);
        auto& states = curRewardListDicInfo[type];
        // The state object is shared with lists handed out by GetTypeToRewardList, so a screen
        // holding one sees the milestone as received without fetching again.
        if (auto found = states.find(_index); found != states.end() && found->second)
          found->second->recved = true;
        // Judged from the stored states alone. With milestones 1 and 2 received, taking 3 of three
        // clears the flag; taking 2 while 3 is still open leaves it lit.
        bool allReceived = true;
        for (const auto& [index, state] : states) {
          if (state && !state->recved) allReceived = false;
        }
        if (allReceived) {
          // Must come before the AnyBoardFlag test below, which would otherwise still count this
          // board and keep the global flag lit.
          ClearBoardFlag(_eType);
          // The global flag is the lobby's dot over all boards: another board with a reward
          // ready keeps it lit.
          if (!AnyBoardFlag()) curPossiableReceiveReward = false;
        }
        Call(_callback);
      });
}

Shared<ZKShare::Define::SBoardFactionRanker> RankBoardManager::GetFactionTopRanker(
    int32_t faction) const {
  // Faction 0 and negative numbers would index before the start, and a short server list ends
  // early; both give none. Faction 4 reads position 3.
  if (faction < 1 || static_cast<size_t>(faction) > curFactionTopRankers.size()) return nullptr;
  return curFactionTopRankers[static_cast<size_t>(faction - 1)];
}

int32_t RankBoardManager::ConvertFactionRank(RankingBoardType _eType) {
  const int32_t type = engine::to_underlying(_eType);
  // The type values 1 to 4 are the faction numbers themselves, so no table is needed. Callers take
  // 0 as "not a faction board".
  return type >= 1 && type <= 4 ? type : 0;
}

std::vector<Shared<ZKShare::Define::SBoardQuest>> RankBoardManager::GetTypeToRewardList(
    RankingBoardType _eType) const {
  std::vector<Shared<BoardQuest>> out;
  // Looked up with find, so that asking for a board never fetched adds no empty entry to the map.
  const auto found = curRewardListDicInfo.find(engine::to_underlying(_eType));
  if (found == curRewardListDicInfo.end()) return out;
  // The map is ordered by milestone index, which gives the list its order. The vector is new, but
  // the states in it are the stored ones.
  for (const auto& [index, state] : found->second) out.push_back(state);
  return out;
}

bool RankBoardManager::IsPossiableReward(RankingBoardType _eType) const {
  // Faction boards are settled here, because the switch below covers just the three boards with a
  // flag of their own.
  if (const int32_t faction = ConvertFactionRank(_eType); faction > 0) {
    return static_cast<size_t>(faction) <= curFactionsReward.size() &&
           curFactionsReward[static_cast<size_t>(faction - 1)];
  }
  switch (_eType) {
    case RankingBoardType::CAMPAIGN:
      return curCampaignToReward;
    case RankingBoardType::TOWER:
      return curTowerToReward;
    case RankingBoardType::HARDCAMPAIGN:
      return curHardCampaignToReward;
    default:
      return false;
  }
}

bool RankBoardManager::AnyBoardFlag() const {
  return curCampaignToReward || curHardCampaignToReward || curTowerToReward ||
         std::find(curFactionsReward.begin(), curFactionsReward.end(), true) !=
             curFactionsReward.end();
}

void RankBoardManager::ClearBoardFlag(RankingBoardType _eType) {
  // Mirrors the lookup of IsPossiableReward, so the flag cleared is the one that was read. A
  // faction beyond the server's list has nothing to clear.
  if (const int32_t faction = ConvertFactionRank(_eType); faction > 0) {
    if (static_cast<size_t>(faction) <= curFactionsReward.size())
      curFactionsReward[static_cast<size_t>(faction - 1)] = false;
    return;
  }
  switch (_eType) {
    case RankingBoardType::CAMPAIGN:
      curCampaignToReward = false;
      break;
    case RankingBoardType::TOWER:
      curTowerToReward = false;
      break;
    case RankingBoardType::HARDCAMPAIGN:
      curHardCampaignToReward = false;
      break;
    default:
      break;
  }
}
