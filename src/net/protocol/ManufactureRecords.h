#pragma once
// The records of the completion event: its progress and entries, and putting an amount into one
// entry.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Manufacture/Enter: the token only.
#define ZK_FIELDS_ServerProtocol_ReqManufactureEnter(F, W)
struct ReqManufactureEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqManufactureEnter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqManufactureEnter)
  ReqManufactureEnter() = default;
  explicit ReqManufactureEnter(engine::Secret _token) { token = std::move(_token); }
};

// Manufacture/Enter: the event's progress and, per entry, how much was put in.
#define ZK_FIELDS_ServerProtocol_ResManufactureEnter(F, W) \
  F(float, percent, 0.0f) F(SharedList<Shared<ZKShare::Define::SManufacture>>, status, nullptr)
struct ResManufactureEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResManufactureEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResManufactureEnter)
};

// Manufacture/Insert: the entry and how many are put in.
#define ZK_FIELDS_ServerProtocol_ReqManufactureInsert(F, W) \
  F(int32_t, index, 0) F(int32_t, amount, 0)
struct ReqManufactureInsert : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqManufactureInsert, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqManufactureInsert)
  ReqManufactureInsert() = default;
  ReqManufactureInsert(engine::Secret _token, int32_t _index, int32_t _amount)
      : index(_index), amount(_amount) {
    token = std::move(_token);
  }
};

// Manufacture/Insert: the amount now put into the entry, the event's progress and the entries.
#define ZK_FIELDS_ServerProtocol_ResManufactureInsert(F, W) \
  F(int32_t, pushcnt, 0)                                    \
  F(float, percent, 0.0f) F(SharedList<Shared<ZKShare::Define::SManufacture>>, status, nullptr)
struct ResManufactureInsert : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResManufactureInsert, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResManufactureInsert)
};

}  // namespace ServerProtocol
