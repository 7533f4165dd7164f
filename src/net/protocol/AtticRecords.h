#pragma once
// The records of the attic's lucky box: drawing from it, and choosing the lucky hero.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Attic/Buy: the attic box and the price option.
#define ZK_FIELDS_ServerProtocol_ReqAtticBuy(F, W) F(int32_t, gachaid, 0) F(int32_t, priceid, 0)
struct ReqAtticBuy : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAtticBuy, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAtticBuy)
  ReqAtticBuy() = default;
  ReqAtticBuy(engine::Secret _token, int32_t _gachaid, int32_t _priceid)
      : gachaid(_gachaid), priceid(_priceid) {
    token = std::move(_token);
  }
};

// Attic/Buy: what the draw granted and the prizes drawn, in order.
#define ZK_FIELDS_ServerProtocol_ResAtticBuy(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) F(SharedList<int32_t>, buyresult, nullptr)
struct ResAtticBuy : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResAtticBuy, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResAtticBuy)
};

// Attic/Commit: the unit table id of the lucky hero chosen.
#define ZK_FIELDS_ServerProtocol_ReqAtticCommit(F, W) F(int32_t, herotableid, 0)
struct ReqAtticCommit : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAtticCommit, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqAtticCommit)
  ReqAtticCommit() = default;
  ReqAtticCommit(engine::Secret _token, int32_t _herotableid) : herotableid(_herotableid) {
    token = std::move(_token);
  }
};

// Attic/Commit: the result code and the balance checksum only.
#define ZK_FIELDS_ServerProtocol_ResAtticCommit(F, W)
struct ResAtticCommit : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAtticCommit, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResAtticCommit)
};

}  // namespace ServerProtocol
