#pragma once
// The records of the content-shop calls: the stock and reset counts of all six shops, buying one
// line of stock, and a paid reset of one shop's stock. Each line of stock travels as one text of
// seven integers; ReadContentShopGoods reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/ServerEnums.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ContentShop/Enter: the token only.
#define ZK_FIELDS_ServerProtocol_ReqContentShopEnter(F, W)
struct ReqContentShopEnter : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqContentShopEnter, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqContentShopEnter)
  ReqContentShopEnter() = default;
  explicit ReqContentShopEnter(engine::Secret _token) { token = std::move(_token); }
};

// ContentShop/Enter: the resets used per shop, and the stock texts of all shops.
#define ZK_FIELDS_ServerProtocol_ResContentShopEnter(F, W)                      \
  F(SharedList<Shared<ZKShare::Define::SContentShopReset>>, resetcnts, nullptr) \
  F(SharedList<std::string>, goods, nullptr)
struct ResContentShopEnter : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResContentShopEnter, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResContentShopEnter)
};

// ContentShop/Purchase: the index of the line of stock bought.
#define ZK_FIELDS_ServerProtocol_ReqContentShopPurchase(F, W) F(int32_t, index, 0)
struct ReqContentShopPurchase : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqContentShopPurchase, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqContentShopPurchase)
  ReqContentShopPurchase() = default;
  ReqContentShopPurchase(engine::Secret _token, int32_t _index) : index(_index) {
    token = std::move(_token);
  }
};

// ContentShop/Purchase: the id of the equipment bought (0 when the goods are no equipment) and
// its faction bonus.
#define ZK_FIELDS_ServerProtocol_ResContentShopPurchase(F, W) \
  F(int32_t, newequipid, 0) F(int32_t, newbonusid, 0)
struct ResContentShopPurchase : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResContentShopPurchase, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResContentShopPurchase)
};

// ContentShop/Reset: the Index of the content shop whose stock is reset.
#define ZK_FIELDS_ServerProtocol_ReqContentShopReset(F, W) F(int32_t, index, 0)
struct ReqContentShopReset : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqContentShopReset, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqContentShopReset)
  ReqContentShopReset() = default;
  ReqContentShopReset(engine::Secret _token, int32_t _index) : index(_index) {
    token = std::move(_token);
  }
};

// ContentShop/Reset: the player's whole currency bag after paying, and the new stock texts of
// that one shop. It carries no balance checksum, unlike the shop's other replies.
#define ZK_FIELDS_ServerProtocol_ResContentShopReset(F, W) \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<std::string>, goods, nullptr)
struct ResContentShopReset : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResContentShopReset, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResContentShopReset)
};

// One line of stock as the server sends it: the arrangement row (index, subidx), the purchases
// still allowed, what is sold (a Wealth kind, its table id and amount) and the price. The
// category, the currency paid and the badge are not on the wire: they come from the arrangement
// row.
struct ContentShopGoods {
  int32_t index = 0;
  int32_t subidx = 0;
  int32_t purchaseCount = 0;
  ZKShare::Define::Wealth wealth = ZKShare::Define::Wealth::CURRENCY;
  int32_t tableId = 0;
  int32_t itemCount = 0;
  int32_t price = 0;
};

// Reads a stock text, seven decimal integers joined by ";" in the order of ContentShopGoods
// ("1001;2;1;1;50001;10;300"). None when it has fewer than seven pieces or one of the seven is
// no 32-bit integer; pieces after the seventh are ignored.
std::optional<ContentShopGoods> ReadContentShopGoods(std::string_view text);

}  // namespace ServerProtocol
