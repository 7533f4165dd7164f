#pragma once
// The records of the run mini game: the reward of a finished run, and the ranking.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// RunGame/Reward: the hero who ran, the pickups collected per reward kind
// (BuildRunGameRecvsText), and whether the run was finished.
#define ZK_FIELDS_ServerProtocol_ReqRunGameReward(F, W) \
  F(int32_t, heroid, 0) F(std::string, recvs, "") F(bool, clear, false)
struct ReqRunGameReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRunGameReward, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRunGameReward)
  ReqRunGameReward() = default;
  ReqRunGameReward(engine::Secret _token, int32_t _heroid, std::string _recvs, bool _clear)
      : heroid(_heroid), recvs(std::move(_recvs)), clear(_clear) {
    token = std::move(_token);
  }
};

// RunGame/Reward: what the run granted, the player's currency bag and changed item stacks, the
// reward amounts before and after the run, and the heroes' run records.
#define ZK_FIELDS_ServerProtocol_ResRunGameReward(F, W)         \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)          \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)      \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr) \
  F(SharedList<int32_t>, prevamounts, nullptr)                  \
  F(SharedList<int32_t>, rungameamounts, nullptr)               \
  F(SharedList<Shared<ZKShare::Define::SRunHero>>, runheroes, nullptr)
struct ResRunGameReward : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRunGameReward, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResRunGameReward)
};

// RunGame/Ranking: the token only.
#define ZK_FIELDS_ServerProtocol_ReqRunGameRanking(F, W)
struct ReqRunGameRanking : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRunGameRanking, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqRunGameRanking)
  ReqRunGameRanking() = default;
  explicit ReqRunGameRanking(engine::Secret _token) { token = std::move(_token); }
};

// RunGame/Ranking: the board, and the player's rank, score and guild.
#define ZK_FIELDS_ServerProtocol_ResRunGameRanking(F, W)          \
  F(SharedList<Shared<ZKShare::Define::SRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0)                                           \
  F(int32_t, myscore, 0) F(Shared<ZKShare::Define::SGuildMini>, myguild, nullptr)
struct ResRunGameRanking : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRunGameRanking, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResRunGameRanking)
};

// The pickups of a run as sent: the counts of reward kinds 1 to 4 in decimal joined by ";"
// ({3, 0, 5, 1} gives "3;0;5;1"; a run without pickups gives "0;0;0;0").
std::string BuildRunGameRecvsText(const std::array<int32_t, 4>& counts);

}  // namespace ServerProtocol
