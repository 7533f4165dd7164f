#pragma once
// The records of the PvE ranking calls: the player's league, progress and challenge stages, the
// ranking board, and beginning and finishing a challenge battle. `pvefreex` is the time from
// which free tries accrue and `pvefreey` the free tries used since then; `rewardindex` is the
// reward band the player's rank percentage falls in (0 or less: none). The line-up text of the
// begin request is built by BuildLineupText.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/LineupTexts.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- League and ranking -------------------------------------------------------------------------

// PveRanking/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqPveRankingEnter(F, W)
struct ReqPveRankingEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqPveRankingEnter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqPveRankingEnter)
  ReqPveRankingEnter() = default;
  explicit ReqPveRankingEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// PveRanking/Enter: the player's rank, league and place in it as a percentage, the stages
// cleared, the free-try state, the challenge stages and the reward band.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResPveRankingEnter(F, W)                             \
  F(int32_t, myrank, 0) F(int32_t, currentleague, 0) F(int32_t, currentpercent, 0)    \
  F(int32_t, clearcount, 0) F(engine::DateTime, pvefreex, {}) F(int32_t, pvefreey, 0) \
  F(SharedList<Shared<ZKShare::Define::SPveStage>>, stagelist, nullptr)               \
  F(int32_t, rewardindex, 0)
// clang-format on
struct ResPveRankingEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResPveRankingEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResPveRankingEnter)
};

// PveRanking/Ranking: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqPveRankingRanking(F, W)
struct ReqPveRankingRanking : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqPveRankingRanking, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqPveRankingRanking)
  ReqPveRankingRanking() = default;
  explicit ReqPveRankingRanking(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// PveRanking/Ranking: the reward band, the player's rank and guild, and the board (best first).
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResPveRankingRanking(F, W) \
  F(int32_t, rewardindex, 0) F(int32_t, myrank, 0)          \
  F(Shared<ZKShare::Define::SGuildMini>, myguild, nullptr)  \
  F(SharedList<Shared<ZKShare::Define::SRanker>>, ranks, nullptr)
// clang-format on
struct ResPveRankingRanking : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResPveRankingRanking, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResPveRankingRanking)
};

// ---- Battles ------------------------------------------------------------------------------------

// PveRanking/Begin: the difficulty and the challenge chosen, and the line-up text of the troop.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqPveRankingBegin(F, W) \
  F(int32_t, difficulty, 0) F(int32_t, challenge, 0) F(std::string, heroids, "")
// clang-format on
struct ReqPveRankingBegin : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqPveRankingBegin, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqPveRankingBegin)
  ReqPveRankingBegin() = default;
  ReqPveRankingBegin(engine::Secret _token, int32_t _difficulty, int32_t _challenge,
                     std::string _heroids)
      : IRequestCommon{std::move(_token)},
        difficulty(_difficulty),
        challenge(_challenge),
        heroids(std::move(_heroids)) {}
};

// PveRanking/Begin: the battle's seed and the player's units as the server placed them.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResPveRankingBegin(F, W) \
  F(int32_t, randomseed, 0) F(SharedList<Shared<ZKShare::Define::SBattleHero>>, myheroes, nullptr)
// clang-format on
struct ResPveRankingBegin : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResPveRankingBegin, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResPveRankingBegin)
};

// PveRanking/Finish: the player's combat power, whether the battle was won, the battle
// statistics, the recorded manual casts, the units' remaining HP and MP and the play time in
// milliseconds.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqPveRankingFinish(F, W)              \
  F(int64_t, lcp, 0) F(bool, win, false) F(std::string, statistics, "") \
  F(std::string, playdata, "") F(std::string, hpmps, "") F(int32_t, playms, 0)
// clang-format on
struct ReqPveRankingFinish : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqPveRankingFinish, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqPveRankingFinish)
  ReqPveRankingFinish() = default;
  ReqPveRankingFinish(engine::Secret _token, int64_t _lcp, bool _win, std::string _statistics,
                      std::string _playdata, std::string _hpmps, int32_t _playms)
      : IRequestCommon{std::move(_token)},
        lcp(_lcp),
        win(_win),
        statistics(std::move(_statistics)),
        playdata(std::move(_playdata)),
        hpmps(std::move(_hpmps)),
        playms(_playms) {}
};

// PveRanking/Finish: the reward band and the challenge fought, the score of this fight, the new
// grade of the stage at that difficulty, the place in the league as a percentage, what the
// battle granted and the rewards of player levels gained (absent when none), and the free-try
// state.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResPveRankingFinish(F, W)                    \
  F(int32_t, rewardindex, 0) F(int32_t, challenge, 0) F(int32_t, getscore, 0) \
  F(int32_t, level, 0) F(int32_t, currentpercent, 0)                          \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)                        \
  F(Shared<ZKShare::Define::SProperty>, levelupgain, nullptr)                 \
  F(engine::DateTime, pvefreex, {}) F(int32_t, pvefreey, 0)
// clang-format on
struct ResPveRankingFinish : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResPveRankingFinish, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResPveRankingFinish)
};

}  // namespace ServerProtocol
