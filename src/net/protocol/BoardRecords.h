#pragma once
// The records of the rank-board calls: the overview with the leaders and news flags of every
// board, the campaign, hard campaign, tower and faction boards with the player's own place, and
// the boards' rewards for the first players to reach a goal. `type` names a board and `faction`
// a faction board.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- The overview -------------------------------------------------------------------------------

// Board/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBoardEnter(F, W)
struct ReqBoardEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqBoardEnter)
  ReqBoardEnter() = default;
  explicit ReqBoardEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Board/Enter: the news flags of the campaign, hard campaign and tower boards and one per faction
// board, then the leader of each board.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardEnter(F, W)                                \
  F(bool, newcampaign, false) F(bool, newhcampaign, false) F(bool, newtower, false) \
  F(SharedList<bool>, newfactions, nullptr)                                         \
  F(Shared<ZKShare::Define::SBoardCampaignRanker>, campaign1st, nullptr)            \
  F(Shared<ZKShare::Define::SBoardCampaignRanker>, hardcampaign1st, nullptr)        \
  F(Shared<ZKShare::Define::SBoardTowerRanker>, tower1st, nullptr)                  \
  F(SharedList<Shared<ZKShare::Define::SBoardFactionRanker>>, faction1sts, nullptr)
// clang-format on
struct ResBoardEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResBoardEnter)
};

// ---- The boards ---------------------------------------------------------------------------------

// Board/Campaign: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBoardCampaign(F, W)
struct ReqBoardCampaign : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardCampaign, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqBoardCampaign)
  ReqBoardCampaign() = default;
  explicit ReqBoardCampaign(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Board/Campaign: the campaign board, the player's rank on it and campaign progress.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardCampaign(F, W)                        \
  F(SharedList<Shared<ZKShare::Define::SBoardCampaignRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(std::string, mycampaign, "")
// clang-format on
struct ResBoardCampaign : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardCampaign, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBoardCampaign)
};

// Board/HardCampaign: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBoardHardCampaign(F, W)
struct ReqBoardHardCampaign : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardHardCampaign, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBoardHardCampaign)
  ReqBoardHardCampaign() = default;
  explicit ReqBoardHardCampaign(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Board/HardCampaign: the hard campaign board, the player's rank on it and progress.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardHardCampaign(F, W)                    \
  F(SharedList<Shared<ZKShare::Define::SBoardCampaignRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(std::string, mycampaign, "")
// clang-format on
struct ResBoardHardCampaign : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardHardCampaign, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBoardHardCampaign)
};

// Board/Tower: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqBoardTower(F, W)
struct ReqBoardTower : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardTower, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqBoardTower)
  ReqBoardTower() = default;
  explicit ReqBoardTower(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Board/Tower: the tower board, the player's rank on it and highest floor.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardTower(F, W)                        \
  F(SharedList<Shared<ZKShare::Define::SBoardTowerRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(int32_t, myfloor, 0)
// clang-format on
struct ResBoardTower : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardTower, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResBoardTower)
};

// Board/HeroPoint: the faction whose board is asked for.
#define ZK_FIELDS_ServerProtocol_ReqBoardHeroPoint(F, W) F(int32_t, faction, 0)
struct ReqBoardHeroPoint : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardHeroPoint, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBoardHeroPoint)
  ReqBoardHeroPoint() = default;
  ReqBoardHeroPoint(engine::Secret _token, int32_t _faction)
      : IRequestCommon{std::move(_token)}, faction(_faction) {}
};

// Board/HeroPoint: the faction board, the player's rank on it and points.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardHeroPoint(F, W)                      \
  F(SharedList<Shared<ZKShare::Define::SBoardFactionRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(int32_t, mypoint, 0)
// clang-format on
struct ResBoardHeroPoint : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardHeroPoint, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBoardHeroPoint)
};

// ---- Rewards ------------------------------------------------------------------------------------

// Board/RewardList: the board whose rewards are asked for.
#define ZK_FIELDS_ServerProtocol_ReqBoardRewardList(F, W) F(int32_t, type, 0)
struct ReqBoardRewardList : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardRewardList, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBoardRewardList)
  ReqBoardRewardList() = default;
  ReqBoardRewardList(engine::Secret _token, int32_t _type)
      : IRequestCommon{std::move(_token)}, type(_type) {}
};

// Board/RewardList: the board's reward goals with the first player to reach each.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardRewardList(F, W) \
  F(SharedList<Shared<ZKShare::Define::SBoardQuest>>, list, nullptr)
// clang-format on
struct ResBoardRewardList : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardRewardList, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBoardRewardList)
};

// Board/TakeReward: the board and its reward entry to take.
#define ZK_FIELDS_ServerProtocol_ReqBoardTakeReward(F, W) F(int32_t, type, 0) F(int32_t, index, 0)
struct ReqBoardTakeReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqBoardTakeReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqBoardTakeReward)
  ReqBoardTakeReward() = default;
  ReqBoardTakeReward(engine::Secret _token, int32_t _type, int32_t _index)
      : IRequestCommon{std::move(_token)}, type(_type), index(_index) {}
};

// Board/TakeReward: the currencies after the reward.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResBoardTakeReward(F, W) \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)
// clang-format on
struct ResBoardTakeReward : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResBoardTakeReward, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResBoardTakeReward)
};

}  // namespace ServerProtocol
