#pragma once
// The records of the resonance calls. Heroes put into resonance slots are levelled to one shared
// level; an emptied slot cools down before it takes a hero again (`cleanings`: the slots still
// cooling down, each with its end in server time), and money ends a cool-down at once. The
// unlimited mode opens more slots and raises the shared level with crystals.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Resonance/Enter: the slots and their heroes, read when the resonance screen opens.
#define ZK_FIELDS_ServerProtocol_ReqResonanceEnter(F, W)
struct ReqResonanceEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonanceEnter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqResonanceEnter)
  ReqResonanceEnter() = default;
  explicit ReqResonanceEnter(engine::Secret _token) { token = std::move(_token); }
};

// Resonance/Open: opens one more slot; `type` 0 pays with the slot currency, 1 with the price.
#define ZK_FIELDS_ServerProtocol_ReqResonanceOpen(F, W) F(int32_t, type, 0)
struct ReqResonanceOpen : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonanceOpen, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqResonanceOpen)
  ReqResonanceOpen() = default;
  ReqResonanceOpen(engine::Secret _token, int32_t _type) : type(_type) {
    token = std::move(_token);
  }
};

// Resonance/Clean: ends the cool-down of the slot `syncid` at once.
#define ZK_FIELDS_ServerProtocol_ReqResonanceClean(F, W) F(int32_t, syncid, 0)
struct ReqResonanceClean : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonanceClean, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqResonanceClean)
  ReqResonanceClean() = default;
  ReqResonanceClean(engine::Secret _token, int32_t _syncid) : syncid(_syncid) {
    token = std::move(_token);
  }
};

// Resonance/Push: puts the hero into the slot `syncid`.
#define ZK_FIELDS_ServerProtocol_ReqResonancePush(F, W) F(int32_t, syncid, 0) F(int32_t, heroid, 0)
struct ReqResonancePush : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonancePush, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqResonancePush)
  ReqResonancePush() = default;
  ReqResonancePush(engine::Secret _token, int32_t _syncid, int32_t _heroid)
      : syncid(_syncid), heroid(_heroid) {
    token = std::move(_token);
  }
};

// Resonance/Pop: takes the hero out of its slot.
#define ZK_FIELDS_ServerProtocol_ReqResonancePop(F, W) F(int32_t, heroid, 0)
struct ReqResonancePop : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonancePop, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqResonancePop)
  ReqResonancePop() = default;
  ReqResonancePop(engine::Secret _token, int32_t _heroid) : heroid(_heroid) {
    token = std::move(_token);
  }
};

// Resonance/Unlock: switches to the unlimited mode.
#define ZK_FIELDS_ServerProtocol_ReqResonanceUnlock(F, W)
struct ReqResonanceUnlock : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonanceUnlock, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqResonanceUnlock)
  ReqResonanceUnlock() = default;
  explicit ReqResonanceUnlock(engine::Secret _token) { token = std::move(_token); }
};

// Resonance/Reinforce: spends `count` resonance crystals on the shared level.
#define ZK_FIELDS_ServerProtocol_ReqResonanceReinforce(F, W) F(int32_t, count, 0)
struct ReqResonanceReinforce : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonanceReinforce, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqResonanceReinforce)
  ReqResonanceReinforce() = default;
  ReqResonanceReinforce(engine::Secret _token, int32_t _count) : count(_count) {
    token = std::move(_token);
  }
};

// Resonance/LevelUp: raises the shared level of the unlimited mode by one.
#define ZK_FIELDS_ServerProtocol_ReqResonanceLevelUp(F, W)
struct ReqResonanceLevelUp : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqResonanceLevelUp, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqResonanceLevelUp)
  ReqResonanceLevelUp() = default;
  explicit ReqResonanceLevelUp(engine::Secret _token) { token = std::move(_token); }
};

// ---- Replies ------------------------------------------------------------------------------------

// Resonance/Enter: the number of open slots, the slots cooling down, the five top heroes, the
// heroes in slots and the shared level.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResResonanceEnter(F, W)                                      \
  F(int32_t, resonanceslot, 0)                                                                \
  F(SharedList<Shared<ZKShare::Define::SResonanceSlot>>, cleanings, nullptr)                  \
  F(SharedList<int32_t>, top5ids, nullptr)                                                    \
  F(SharedList<Shared<ZKShare::Define::SResonanceHero>>, herolist, nullptr)                   \
  F(int32_t, level, 0)
// clang-format on
struct ResResonanceEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResResonanceEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResResonanceEnter)
};

// Resonance/Open: the new number of open slots and what was paid.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResResonanceOpen(F, W)                                   \
  F(int32_t, resonanceslot, 0) F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)   \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResResonanceOpen : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResResonanceOpen, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResResonanceOpen)
};

// Resonance/Clean: what ending the cool-down cost.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResResonanceClean(F, W)     \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
// clang-format on
struct ResResonanceClean : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResResonanceClean, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResResonanceClean)
};

// Resonance/Push: success only.
#define ZK_FIELDS_ServerProtocol_ResResonancePush(F, W)
struct ResResonancePush : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResResonancePush, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResResonancePush)
};

// Resonance/Pop: the slot the hero left, which now cools down.
#define ZK_FIELDS_ServerProtocol_ResResonancePop(F, W) F(int32_t, syncid, 0)
struct ResResonancePop : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResResonancePop, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResResonancePop)
};

// Resonance/Unlock: the slots cooling down and the heroes in slots after the switch.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResResonanceUnlock(F, W)                     \
  F(SharedList<Shared<ZKShare::Define::SResonanceSlot>>, cleanings, nullptr)  \
  F(SharedList<Shared<ZKShare::Define::SResonanceHero>>, herolist, nullptr)
// clang-format on
struct ResResonanceUnlock : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResResonanceUnlock, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResResonanceUnlock)
};

// Resonance/Reinforce: the crystals now held.
#define ZK_FIELDS_ServerProtocol_ResResonanceReinforce(F, W) F(int32_t, count, 0)
struct ResResonanceReinforce : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResResonanceReinforce, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResResonanceReinforce)
};

// Resonance/LevelUp: the new shared level.
#define ZK_FIELDS_ServerProtocol_ResResonanceLevelUp(F, W) F(int32_t, level, 0)
struct ResResonanceLevelUp : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResResonanceLevelUp, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResResonanceLevelUp)
};

}  // namespace ServerProtocol
