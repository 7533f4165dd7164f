#pragma once
// The records of the growth packages: their states, and taking one of their rewards.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Growth/Enter: the token only.
#define ZK_FIELDS_ServerProtocol_ReqGrowthEnter(F, W)
struct ReqGrowthEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGrowthEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGrowthEnter)
  ReqGrowthEnter() = default;
  explicit ReqGrowthEnter(engine::Secret _token) { token = std::move(_token); }
};

// Growth/Enter: the state of every growth package the player holds.
#define ZK_FIELDS_ServerProtocol_ResGrowthEnter(F, W) \
  F(SharedList<Shared<ZKShare::Define::SGrowth>>, list, nullptr)
struct ResGrowthEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResGrowthEnter, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResGrowthEnter)
};

// Growth/Take: the growth reward taken.
#define ZK_FIELDS_ServerProtocol_ReqGrowthTake(F, W) F(int32_t, index, 0)
struct ReqGrowthTake : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqGrowthTake, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqGrowthTake)
  ReqGrowthTake() = default;
  ReqGrowthTake(engine::Secret _token, int32_t _index) : index(_index) {
    token = std::move(_token);
  }
};

// Growth/Take: what the reward granted.
#define ZK_FIELDS_ServerProtocol_ResGrowthTake(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
struct ResGrowthTake : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResGrowthTake, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResGrowthTake)
};

}  // namespace ServerProtocol
