#pragma once
// The ranking boards: all players ranked on campaign progress, hard-campaign progress, tower
// floor and the hero points of each faction. Every such board carries milestones whose first
// achiever the server records; once one exists, every player may take the milestone's reward
// once. The manager sends the seven Board calls and keeps the first place of every board, the
// rank list last fetched for each board kind, the milestone states per board and the flags that
// light the boards' red dots.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/content/RankingBoardType.h"
#include "model/define/PlayerRecords.h"

class RankBoardManager : public Singleton::Data::SingletonData<RankBoardManager> {
 public:
  using CampaignRanker = ZKShare::Define::SBoardCampaignRanker;
  using TowerRanker = ZKShare::Define::SBoardTowerRanker;
  using FactionRanker = ZKShare::Define::SBoardFactionRanker;
  using BoardQuest = ZKShare::Define::SBoardQuest;
  // A board's own value as text (the campaign progress, the floor or the points) and the
  // player's own place (0 or less: unranked).
  using BoardCallback = std::function<void(std::string value, int32_t myrank)>;

  // ---- Requests ----
  // Board/Enter: the first places and the board flags of the reply, then the callback. The
  // global reward flag is left as it is: the account's new-flags reply owns it.
  void Send_EnterBoard(std::function<void()> _callback);
  // The rank lists: the reply's ranks stored, then the callback with the board's value text:
  // the campaign progress unchanged, the tower floor and the faction points as decimal text.
  void Send_CampaignBoard(BoardCallback _callback);
  void Send_HardCampaignBoard(BoardCallback _callback);
  void Send_TowerBoard(BoardCallback _callback);
  void Send_FactionBoard(int32_t faction, BoardCallback _callback);
  // Board/RewardList: the board's milestone states replaced by the reply's, keyed by `index`.
  void Send_RewardList(std::function<void()> _callback, RankingBoardType _eType);
  // Board/TakeReward: the wallet replaced by the reply's, the milestone marked received; when
  // every stored milestone of that board is received, the board's own flag is cleared, and the
  // global reward flag with it when no board flag remains. Then the callback.
  void Send_TakeReward(std::function<void()> _callback, RankingBoardType _eType, int32_t _index);

  // ---- State ----
  void SetPossiableReceiveReward(bool _enable) { curPossiableReceiveReward = _enable; }
  bool GetPossiableReceiveReward() const { return curPossiableReceiveReward; }
  const Shared<CampaignRanker>& GetCampaignTopRanker() const { return curCampaignTopRanker; }
  const Shared<CampaignRanker>& GetHardCampaignTopRanker() const {
    return curHardCampaignTopRanker;
  }
  const Shared<TowerRanker>& GetTowerTopRanker() const { return curTowerTopRanker; }
  // The first place of faction 1..4, read at position faction - 1; none when the server sent
  // no entry there.
  Shared<FactionRanker> GetFactionTopRanker(int32_t faction) const;
  const std::vector<Shared<CampaignRanker>>& GetCampaignRankList() const {
    return curCampaignRankList;
  }
  const std::vector<Shared<CampaignRanker>>& GetHardCampaignRankList() const {
    return curHardCampaignRankList;
  }
  const std::vector<Shared<TowerRanker>>& GetTowerRankList() const { return curTowerRankList; }
  // One list shared by the four faction boards: the one fetched last.
  const std::vector<Shared<FactionRanker>>& GetFactionRankerList() const {
    return curFactionRankerList;
  }
  // The faction of a faction board (1..4); 0 for every other type.
  static int32_t ConvertFactionRank(RankingBoardType _eType);
  // A new list of the board's stored milestone states in index order; empty for a board never
  // fetched.
  std::vector<Shared<BoardQuest>> GetTypeToRewardList(RankingBoardType _eType) const;
  // Whether the board has a reward ready: the faction flag, or the campaign, tower or
  // hard-campaign flag; false for every other board and for a faction the server sent no flag
  // for.
  bool IsPossiableReward(RankingBoardType _eType) const;

  Shared<CampaignRanker> curCampaignTopRanker, curHardCampaignTopRanker;
  Shared<TowerRanker> curTowerTopRanker;
  // Positions 0..3 hold factions 1..4, in the server's order.
  std::vector<Shared<FactionRanker>> curFactionTopRankers;
  std::vector<Shared<CampaignRanker>> curCampaignRankList, curHardCampaignRankList;
  std::vector<Shared<TowerRanker>> curTowerRankList;
  std::vector<Shared<FactionRanker>> curFactionRankerList;
  // Board type -> milestone index -> state.
  std::map<int32_t, std::map<int32_t, Shared<BoardQuest>>> curRewardListDicInfo;
  bool curPossiableReceiveReward = false;
  bool curCampaignToReward = false, curHardCampaignToReward = false, curTowerToReward = false;
  std::vector<bool> curFactionsReward;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // Clears the board's own flag; nothing for a board without one.
  void ClearBoardFlag(RankingBoardType _eType);
  // Whether some board (campaign, hard campaign, tower or a faction) has its flag set.
  bool AnyBoardFlag() const;
};
