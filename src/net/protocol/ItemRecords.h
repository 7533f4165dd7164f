#pragma once
// The records of using an item: boxes, consumables and choice boxes, for which the player picks
// the rewards and their amounts.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/ordered_map.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Item/Use: uses `count` of the item; `choice` names the picked rewards of a choice box (built by
// ItemUseChoice) and is empty for any other item.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ReqItemUse(F, W) \
  F(int32_t, tableid, 0) F(int32_t, count, 0) F(std::string, choice, "")
// clang-format on
struct ReqItemUse : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqItemUse, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqItemUse)
  ReqItemUse() = default;
  ReqItemUse(engine::Secret _token, int32_t _tableid, int32_t _count, std::string _choice)
      : tableid(_tableid), count(_count), choice(std::move(_choice)) {
    token = std::move(_token);
  }
};

// `choice` of ReqItemUse: per picked reward in the map's order its id and its amount, all joined
// by ";" without a final separator ({3: 1, 5: 2} gives "3;1;5;2"); "" when nothing is picked.
std::string ItemUseChoice(const engine::OrderedMap<int32_t, int32_t>& choices);

// Item/Use: the item and amount used, the currencies after the use and what it gave.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResItemUse(F, W)                                             \
  F(int32_t, tableid, 0) F(int32_t, count, 0)                                                 \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)                                    \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
// clang-format on
struct ResItemUse : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResItemUse, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResItemUse)
};

}  // namespace ServerProtocol
