#pragma once
// The records of the skin calls: buying a skin and putting it on or taking it off its hero's
// unit. The replies carry nothing but their bases; buying also returns the currencies and items.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Skin/Buy: buys the skin.
#define ZK_FIELDS_ServerProtocol_ReqSkinBuy(F, W) F(int32_t, skinid, 0)
struct ReqSkinBuy : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqSkinBuy, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqSkinBuy)
  ReqSkinBuy() = default;
  ReqSkinBuy(engine::Secret _token, int32_t _skinid) : skinid(_skinid) {
    token = std::move(_token);
  }
};

// Skin/Equip: shows the skin on its unit.
#define ZK_FIELDS_ServerProtocol_ReqSkinEquip(F, W) F(int32_t, skinid, 0)
struct ReqSkinEquip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqSkinEquip, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqSkinEquip)
  ReqSkinEquip() = default;
  ReqSkinEquip(engine::Secret _token, int32_t _skinid) : skinid(_skinid) {
    token = std::move(_token);
  }
};

// Skin/Unequip: goes back to the unit's own look.
#define ZK_FIELDS_ServerProtocol_ReqSkinUnequip(F, W) F(int32_t, skinid, 0)
struct ReqSkinUnequip : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqSkinUnequip, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqSkinUnequip)
  ReqSkinUnequip() = default;
  ReqSkinUnequip(engine::Secret _token, int32_t _skinid) : skinid(_skinid) {
    token = std::move(_token);
  }
};

// Skin/Buy: the currencies and items after the purchase.
#define ZK_FIELDS_ServerProtocol_ResSkinBuy(F, W)
struct ResSkinBuy : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResSkinBuy, IResponseCommonV3, ZK_FIELDS_ServerProtocol_ResSkinBuy)
};

// Skin/Equip: success only.
#define ZK_FIELDS_ServerProtocol_ResSkinEquip(F, W)
struct ResSkinEquip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResSkinEquip, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResSkinEquip)
};

// Skin/Unequip: success only.
#define ZK_FIELDS_ServerProtocol_ResSkinUnequip(F, W)
struct ResSkinUnequip : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResSkinUnequip, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResSkinUnequip)
};

}  // namespace ServerProtocol
