#pragma once
// The records of the ability calls: rolling the options of an ability group for free, for a
// currency or for an item, and keeping the rolled options. Each reply carries the group as
// rolled (`newability`).

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Requests -----------------------------------------------------------------------------------

// Ability/FreeRoll: one of the free rolls of the ability group `tableid`.
#define ZK_FIELDS_ServerProtocol_ReqAbilityFreeRoll(F, W) F(int32_t, tableid, 0)
struct ReqAbilityFreeRoll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAbilityFreeRoll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAbilityFreeRoll)
  ReqAbilityFreeRoll() = default;
  ReqAbilityFreeRoll(engine::Secret _token, int32_t _tableid) : tableid(_tableid) {
    token = std::move(_token);
  }
};

// Ability/CurrencyRoll: a roll paid with the currency `currency`, keeping the option
// `lockability`.
#define ZK_FIELDS_ServerProtocol_ReqAbilityCurrencyRoll(F, W) \
  F(int32_t, tableid, 0) F(int32_t, currency, 0) F(int32_t, lockability, 0)
struct ReqAbilityCurrencyRoll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAbilityCurrencyRoll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAbilityCurrencyRoll)
  ReqAbilityCurrencyRoll() = default;
  ReqAbilityCurrencyRoll(engine::Secret _token, int32_t _tableid, int32_t _currency,
                         int32_t _lockability)
      : tableid(_tableid), currency(_currency), lockability(_lockability) {
    token = std::move(_token);
  }
};

// Ability/ItemRoll: a roll paid with the item `itemid`.
#define ZK_FIELDS_ServerProtocol_ReqAbilityItemRoll(F, W) \
  F(int32_t, tableid, 0) F(int32_t, itemid, 0)
struct ReqAbilityItemRoll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAbilityItemRoll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAbilityItemRoll)
  ReqAbilityItemRoll() = default;
  ReqAbilityItemRoll(engine::Secret _token, int32_t _tableid, int32_t _itemid)
      : tableid(_tableid), itemid(_itemid) {
    token = std::move(_token);
  }
};

// Ability/Confirm: keeps the options last rolled for the group.
#define ZK_FIELDS_ServerProtocol_ReqAbilityConfirm(F, W) F(int32_t, tableid, 0)
struct ReqAbilityConfirm : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqAbilityConfirm, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqAbilityConfirm)
  ReqAbilityConfirm() = default;
  ReqAbilityConfirm(engine::Secret _token, int32_t _tableid) : tableid(_tableid) {
    token = std::move(_token);
  }
};

// ---- Replies ------------------------------------------------------------------------------------

// Ability/FreeRoll: the free rolls left and the rolled group.
#define ZK_FIELDS_ServerProtocol_ResAbilityFreeRoll(F, W) \
  F(int32_t, freeability, 0) F(Shared<ZKShare::Define::SAbilityGroup>, newability, nullptr)
struct ResAbilityFreeRoll : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAbilityFreeRoll, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAbilityFreeRoll)
};

// Ability/CurrencyRoll: the rolled group, with the currencies and items after paying.
#define ZK_FIELDS_ServerProtocol_ResAbilityCurrencyRoll(F, W) \
  F(Shared<ZKShare::Define::SAbilityGroup>, newability, nullptr)
struct ResAbilityCurrencyRoll : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResAbilityCurrencyRoll, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResAbilityCurrencyRoll)
};

// Ability/ItemRoll: the rolled group, with the currencies and items after paying.
#define ZK_FIELDS_ServerProtocol_ResAbilityItemRoll(F, W) \
  F(Shared<ZKShare::Define::SAbilityGroup>, newability, nullptr)
struct ResAbilityItemRoll : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResAbilityItemRoll, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResAbilityItemRoll)
};

// Ability/Confirm: the group as kept.
#define ZK_FIELDS_ServerProtocol_ResAbilityConfirm(F, W) \
  F(Shared<ZKShare::Define::SAbilityGroup>, newability, nullptr)
struct ResAbilityConfirm : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResAbilityConfirm, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResAbilityConfirm)
};

}  // namespace ServerProtocol
