#pragma once
// The records of the event mission calls: the missions, a mission's reward and the point reward
// steps.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Mission/Enter: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMissionEnter(F, W)
struct ReqMissionEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMissionEnter, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMissionEnter)
  ReqMissionEnter() = default;
  explicit ReqMissionEnter(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mission/Enter: the event missions.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMissionEnter(F, W) \
  F(SharedList<Shared<ZKShare::Define::SMission>>, list, nullptr)
// clang-format on
struct ResMissionEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMissionEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResMissionEnter)
};

// Mission/Take: the mission whose reward is taken.
#define ZK_FIELDS_ServerProtocol_ReqMissionTake(F, W) F(int32_t, index, 0)
struct ReqMissionTake : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMissionTake, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMissionTake)
  ReqMissionTake() = default;
  ReqMissionTake(engine::Secret _token, int32_t _index)
      : IRequestCommon{std::move(_token)}, index(_index) {}
};

// Mission/Take: the mission points gained and the total, what the reward granted, the currency
// amounts and item stacks after it.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMissionTake(F, W)                            \
  F(int32_t, gainpoint, 0)                                                       \
  F(int32_t, totalpoint, 0) F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
      F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                   \
          F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResMissionTake : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMissionTake, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMissionTake)
};

// Mission/Exchange: the point reward step taken.
#define ZK_FIELDS_ServerProtocol_ReqMissionExchange(F, W) F(int32_t, index, 0)
struct ReqMissionExchange : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMissionExchange, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMissionExchange)
  ReqMissionExchange() = default;
  ReqMissionExchange(engine::Secret _token, int32_t _index)
      : IRequestCommon{std::move(_token)}, index(_index) {}
};

// Mission/Exchange: what the step granted, the currency amounts and item stacks after it.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResMissionExchange(F, W)  \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)     \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResMissionExchange : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMissionExchange, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResMissionExchange)
};

}  // namespace ServerProtocol
