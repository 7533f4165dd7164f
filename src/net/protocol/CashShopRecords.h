#pragma once
// The records of the cash-shop calls: taking a VIP level's reward, buying a package (a form POST)
// and checking it before the purchase, claiming the subscriptions' daily goods, and opening a
// special-seller offer when its trigger fires.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// CashShop/VIPReward: the VIP level whose reward is taken.
#define ZK_FIELDS_ServerProtocol_ReqCashShopVIPReward(F, W) F(int32_t, viplevel, 0)
struct ReqCashShopVIPReward : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCashShopVIPReward, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqCashShopVIPReward)
  ReqCashShopVIPReward() = default;
  ReqCashShopVIPReward(engine::Secret _token, int32_t _viplevel) : viplevel(_viplevel) {
    token = std::move(_token);
  }
};

// CashShop/VIPReward: what the reward granted.
#define ZK_FIELDS_ServerProtocol_ResCashShopVIPReward(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)
struct ResCashShopVIPReward : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResCashShopVIPReward, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResCashShopVIPReward)
};

// CashShop/Purchase (form POST): the package, the store kind of the build
// (NetworkEnvironment::PurchaseBillingType as a number) and the app store's purchase token, a
// secret that only the form body carries.
#define ZK_FIELDS_ServerProtocol_ReqCashShopPurchase(F, W) \
  F(std::string, packageid, "") F(int32_t, type, 0) F(engine::Secret, purchasetoken, {})
struct ReqCashShopPurchase : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCashShopPurchase, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqCashShopPurchase)
  ReqCashShopPurchase() = default;
  ReqCashShopPurchase(engine::Secret _token, std::string _packageid, int32_t _type,
                      engine::Secret _purchasetoken)
      : packageid(std::move(_packageid)), type(_type), purchasetoken(std::move(_purchasetoken)) {
    token = std::move(_token);
  }
};

// CashShop/Purchase: the package bought, the player's new VIP points and the premium granted.
#define ZK_FIELDS_ServerProtocol_ResCashShopPurchase(F, W) \
  F(std::string, packageid, "") F(int32_t, vippoint, 0) F(int32_t, premiumid, 0)
struct ResCashShopPurchase : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResCashShopPurchase, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResCashShopPurchase)
};

// CashShop/Check: the package about to be bought and the choice made for it.
#define ZK_FIELDS_ServerProtocol_ReqCashShopCheck(F, W) \
  F(std::string, packageid, "") F(std::string, selectarg, "")
struct ReqCashShopCheck : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCashShopCheck, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqCashShopCheck)
  ReqCashShopCheck() = default;
  ReqCashShopCheck(engine::Secret _token, std::string _packageid, std::string _selectarg)
      : packageid(std::move(_packageid)), selectarg(std::move(_selectarg)) {
    token = std::move(_token);
  }
};

// CashShop/Check: only the result code (0 lets the purchase go on).
#define ZK_FIELDS_ServerProtocol_ResCashShopCheck(F, W)
struct ResCashShopCheck : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResCashShopCheck, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResCashShopCheck)
};

// CashShop/Claim: the token only.
#define ZK_FIELDS_ServerProtocol_ReqCashShopClaim(F, W)
struct ReqCashShopClaim : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCashShopClaim, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqCashShopClaim)
  ReqCashShopClaim() = default;
  explicit ReqCashShopClaim(engine::Secret _token) { token = std::move(_token); }
};

// CashShop/Claim: whether new goods were received.
#define ZK_FIELDS_ServerProtocol_ResCashShopClaim(F, W) F(bool, newrecv, false)
struct ResCashShopClaim : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCashShopClaim, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCashShopClaim)
};

// CashShop/Instant: the trigger text of the special-seller offer that fired.
#define ZK_FIELDS_ServerProtocol_ReqCashShopInstant(F, W) F(std::string, trigger, "")
struct ReqCashShopInstant : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqCashShopInstant, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqCashShopInstant)
  ReqCashShopInstant() = default;
  ReqCashShopInstant(engine::Secret _token, std::string _trigger) : trigger(std::move(_trigger)) {
    token = std::move(_token);
  }
};

// CashShop/Instant: the offer opened and when it ends.
#define ZK_FIELDS_ServerProtocol_ResCashShopInstant(F, W) \
  F(int32_t, index, 0) F(engine::DateTime, expire, {})
struct ResCashShopInstant : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResCashShopInstant, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResCashShopInstant)
};

}  // namespace ServerProtocol
