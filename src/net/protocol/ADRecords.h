#pragma once
// The record of the advertisement call: the reward of a watched advertisement.

#include <utility>

#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// AD/FinalReward: claims the reward of the advertisement just watched.
#define ZK_FIELDS_ServerProtocol_ReqADFinalReward(F, W)
struct ReqADFinalReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqADFinalReward, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqADFinalReward)
  ReqADFinalReward() = default;
  explicit ReqADFinalReward(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// AD/FinalReward: the reward arrives as the inherited currencies and item stacks.
#define ZK_FIELDS_ServerProtocol_ResADFinalReward(F, W)
struct ResADFinalReward : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResADFinalReward, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResADFinalReward)
};

}  // namespace ServerProtocol
