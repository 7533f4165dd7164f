#pragma once
// The records of the race mini game: the current race and its runners, voting for a track, the
// list of past races, the replay of one decided race, taking a race's reward, and the ranking.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/content/race/RunRaceResultData.h"
#include "model/define/ContentRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Race/Enter: the token only.
#define ZK_FIELDS_ServerProtocol_ReqRaceEnter(F, W)
struct ReqRaceEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRaceEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRaceEnter)
  ReqRaceEnter() = default;
  explicit ReqRaceEnter(engine::Secret _token) { token = std::move(_token); }
};

// Race/Enter: the current race, whether its voting time is over, the player's vote, the runners
// with their votes, the player's vote in the previous race, and whether a race reward waits.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResRaceEnter(F, W)                 \
  F(int32_t, curseq, 0)                                             \
  F(bool, outoftime, false) F(int32_t, votetrack, 0)                \
  F(SharedList<Shared<ZKShare::Define::SRunner>>, runners, nullptr) \
  F(int32_t, prevotetrack, 0) F(bool, newrecv, false)
// clang-format on
struct ResRaceEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRaceEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResRaceEnter)
};

// Race/Vote: the track voted for.
#define ZK_FIELDS_ServerProtocol_ReqRaceVote(F, W) F(int32_t, track, 0)
struct ReqRaceVote : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRaceVote, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRaceVote)
  ReqRaceVote() = default;
  ReqRaceVote(engine::Secret _token, int32_t _track) : track(_track) { token = std::move(_token); }
};

// Race/Vote: the result code and the balance checksum only.
#define ZK_FIELDS_ServerProtocol_ResRaceVote(F, W)
struct ResRaceVote : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRaceVote, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResRaceVote)
};

// Race/List: the token only.
#define ZK_FIELDS_ServerProtocol_ReqRaceList(F, W)
struct ReqRaceList : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRaceList, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRaceList)
  ReqRaceList() = default;
  explicit ReqRaceList(engine::Secret _token) { token = std::move(_token); }
};

// Race/List: the past races with the player's votes.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResRaceList(F, W) \
  F(SharedList<Shared<ZKShare::Define::SRace>>, races, nullptr)
// clang-format on
struct ResRaceList : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRaceList, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResRaceList)
};

// Race/View: the race to replay.
#define ZK_FIELDS_ServerProtocol_ReqRaceView(F, W) F(int32_t, seq, 0)
struct ReqRaceView : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRaceView, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRaceView)
  ReqRaceView() = default;
  ReqRaceView(engine::Secret _token, int32_t _seq) : seq(_seq) { token = std::move(_token); }
};

// Race/View: the decided race (its keys capitalised, its maps keyed by track index).
#define ZK_FIELDS_ServerProtocol_ResRaceView(F, W) F(Shared<RunRaceResultData>, raceinfo, nullptr)
struct ResRaceView : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRaceView, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResRaceView)
};

// Race/Reward: the race whose reward is taken.
#define ZK_FIELDS_ServerProtocol_ReqRaceReward(F, W) F(int32_t, seq, 0)
struct ReqRaceReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRaceReward, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRaceReward)
  ReqRaceReward() = default;
  ReqRaceReward(engine::Secret _token, int32_t _seq) : seq(_seq) { token = std::move(_token); }
};

// Race/Reward: what the reward granted.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResRaceReward(F, W) \
  F(Shared<ZKShare::Define::SProperty>, rewards, nullptr)
// clang-format on
struct ResRaceReward : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResRaceReward, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResRaceReward)
};

// Race/Ranking: the token only.
#define ZK_FIELDS_ServerProtocol_ReqRaceRanking(F, W)
struct ReqRaceRanking : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqRaceRanking, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqRaceRanking)
  ReqRaceRanking() = default;
  explicit ReqRaceRanking(engine::Secret _token) { token = std::move(_token); }
};

// Race/Ranking: the board, and the player's rank, score and guild.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResRaceRanking(F, W)             \
  F(SharedList<Shared<ZKShare::Define::SRanker>>, ranks, nullptr) \
  F(int32_t, myrank, 0) F(int32_t, myscore, 0)                    \
  F(Shared<ZKShare::Define::SGuildMini>, myguild, nullptr)
// clang-format on
struct ResRaceRanking : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResRaceRanking, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResRaceRanking)
};

}  // namespace ServerProtocol
