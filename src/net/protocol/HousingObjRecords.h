#pragma once
// The records of the calls on single pieces of furniture: upgrade and its completion, purchase
// from the furniture shop (with placing at once), sale, dismantling, the furniture gacha and the
// lock. Replies that change what stands on the floors carry `housingeffects` and `housinggroup`,
// which replace the player's furniture effects and the housing group text of the stat bonus.
//
// The consumed-object text of HousingObj/Upgrade, the placement text of HousingObj/Purchase and
// the id lists of HousingObj/Sell and HousingObj/Dismiss are built by the functions below the
// records.

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// HousingObj/Upgrade (sent as a form): the object upgraded and the objects it consumes
// (BuildHousingObjFeedIds).
#define ZK_FIELDS_ServerProtocol_ReqHousingObjUpgrade(F, W) \
  F(int32_t, housingobjid, 0) F(std::string, feedobjids, "")
struct ReqHousingObjUpgrade : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjUpgrade, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingObjUpgrade)
  ReqHousingObjUpgrade() = default;
  ReqHousingObjUpgrade(engine::Secret _token, int32_t _housingobjid, std::string _feedobjids)
      : IRequestCommon{std::move(_token)},
        housingobjid(_housingobjid),
        feedobjids(std::move(_feedobjids)) {}
};

// HousingObj/Upgrade: the upgraded object and the ids of the consumed objects, to remove.
#define ZK_FIELDS_ServerProtocol_ResHousingObjUpgrade(F, W)    \
  F(Shared<ZKShare::Define::SHousingObj>, housingobj, nullptr) \
  F(SharedList<int32_t>, feedidlist, nullptr)
struct ResHousingObjUpgrade : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingObjUpgrade, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingObjUpgrade)
};

// HousingObj/Complete: the object whose upgrade ends; `fast` finishes it at once, for a price.
#define ZK_FIELDS_ServerProtocol_ReqHousingObjComplete(F, W) \
  F(int32_t, housingobjid, 0) F(bool, fast, false)
struct ReqHousingObjComplete : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjComplete, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingObjComplete)
  ReqHousingObjComplete() = default;
  ReqHousingObjComplete(engine::Secret _token, int32_t _housingobjid, bool _fast)
      : IRequestCommon{std::move(_token)}, housingobjid(_housingobjid), fast(_fast) {}
};

// HousingObj/Complete: the upgraded object and the new furniture effects.
#define ZK_FIELDS_ServerProtocol_ResHousingObjComplete(F, W)                      \
  F(Shared<ZKShare::Define::SHousingObj>, housingobj, nullptr)                    \
  F(SharedList<Shared<ZKShare::Define::SHousingEffect>>, housingeffects, nullptr) \
  F(std::string, housinggroup, "")
struct ResHousingObjComplete : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingObjComplete, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingObjComplete)
};

// HousingObj/Purchase: the shop entry bought, where to place the object at once
// (BuildHousingObjPurchaseLoc; empty, and so not sent, to keep it unplaced) and an object taken
// off the floor in exchange (0 for none).
#define ZK_FIELDS_ServerProtocol_ReqHousingObjPurchase(F, W) \
  F(int32_t, index, 0) F(std::string, loc, "") F(int32_t, unsetid, 0)
struct ReqHousingObjPurchase : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjPurchase, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingObjPurchase)
  ReqHousingObjPurchase() = default;
  ReqHousingObjPurchase(engine::Secret _token, int32_t _index, std::string _loc, int32_t _unsetid)
      : IRequestCommon{std::move(_token)}, index(_index), loc(std::move(_loc)), unsetid(_unsetid) {}
};

// HousingObj/Purchase: the bought object and the new furniture effects.
#define ZK_FIELDS_ServerProtocol_ResHousingObjPurchase(F, W)                      \
  F(Shared<ZKShare::Define::SHousingObj>, housingobj, nullptr)                    \
  F(SharedList<Shared<ZKShare::Define::SHousingEffect>>, housingeffects, nullptr) \
  F(std::string, housinggroup, "")
struct ResHousingObjPurchase : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingObjPurchase, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingObjPurchase)
};

// HousingObj/Sell: the id of the object sold (BuildHousingObjIds of one id).
#define ZK_FIELDS_ServerProtocol_ReqHousingObjSell(F, W) F(std::string, housingobjids, "")
struct ReqHousingObjSell : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjSell, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingObjSell)
  ReqHousingObjSell() = default;
  ReqHousingObjSell(engine::Secret _token, std::string _housingobjids)
      : IRequestCommon{std::move(_token)}, housingobjids(std::move(_housingobjids)) {}
};

// HousingObj/Sell: the new furniture effects.
#define ZK_FIELDS_ServerProtocol_ResHousingObjSell(F, W)                          \
  F(SharedList<Shared<ZKShare::Define::SHousingEffect>>, housingeffects, nullptr) \
  F(std::string, housinggroup, "")
struct ResHousingObjSell : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingObjSell, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingObjSell)
};

// HousingObj/Dismiss: the ids of the objects dismantled (BuildHousingObjIds).
#define ZK_FIELDS_ServerProtocol_ReqHousingObjDismiss(F, W) F(std::string, housingobjids, "")
struct ReqHousingObjDismiss : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjDismiss, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingObjDismiss)
  ReqHousingObjDismiss() = default;
  ReqHousingObjDismiss(engine::Secret _token, std::string _housingobjids)
      : IRequestCommon{std::move(_token)}, housingobjids(std::move(_housingobjids)) {}
};

// HousingObj/Dismiss: the new furniture effects.
#define ZK_FIELDS_ServerProtocol_ResHousingObjDismiss(F, W)                       \
  F(SharedList<Shared<ZKShare::Define::SHousingEffect>>, housingeffects, nullptr) \
  F(std::string, housinggroup, "")
struct ResHousingObjDismiss : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingObjDismiss, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingObjDismiss)
};

// HousingObj/Buy: the furniture gacha and its price option.
#define ZK_FIELDS_ServerProtocol_ReqHousingObjBuy(F, W) \
  F(int32_t, gachaid, 0) F(int32_t, priceid, 0)
struct ReqHousingObjBuy : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjBuy, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqHousingObjBuy)
  ReqHousingObjBuy() = default;
  ReqHousingObjBuy(engine::Secret _token, int32_t _gachaid, int32_t _priceid)
      : IRequestCommon{std::move(_token)}, gachaid(_gachaid), priceid(_priceid) {}
};

// HousingObj/Buy: the objects drawn.
#define ZK_FIELDS_ServerProtocol_ResHousingObjBuy(F, W) \
  F(SharedList<Shared<ZKShare::Define::SMiniHousingObj>>, housingobjs, nullptr)
struct ResHousingObjBuy : IResponseCommonV3 {
  ENGINE_FIELDS_DERIVED(ResHousingObjBuy, IResponseCommonV3,
                        ZK_FIELDS_ServerProtocol_ResHousingObjBuy)
};

// HousingObj/Lock: the object and whether to lock (true) or unlock it.
#define ZK_FIELDS_ServerProtocol_ReqHousingObjLock(F, W) \
  F(int32_t, housingobjid, 0) F(bool, locking, false)
struct ReqHousingObjLock : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqHousingObjLock, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqHousingObjLock)
  ReqHousingObjLock() = default;
  ReqHousingObjLock(engine::Secret _token, int32_t _housingobjid, bool _locking)
      : IRequestCommon{std::move(_token)}, housingobjid(_housingobjid), locking(_locking) {}
};

// HousingObj/Lock: the object and its lock state now.
#define ZK_FIELDS_ServerProtocol_ResHousingObjLock(F, W) \
  F(int32_t, housingobjid, 0) F(bool, locking, false)
struct ResHousingObjLock : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResHousingObjLock, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResHousingObjLock)
};

// ---- Request texts ------------------------------------------------------------------------------

// `feedobjids` of HousingObj/Upgrade: the Base64 text of the consumed objects' ids, each written
// as a 32-bit little-endian integer (ids 1 and 258: bytes 01 00 00 00 02 01 00 00, "AQAAAAIBAAA=");
// empty for none.
std::string BuildHousingObjFeedIds(std::span<const int32_t> housingobjids);

// Where a bought object is placed at once: floor, layer and cell of the housing grid, and whether
// it stands mirrored.
struct HousingObjPurchaseLocation {
  int32_t floor = 0;
  int32_t layer = 0;
  int32_t x = 0;
  int32_t y = 0;
  bool mirrored = false;
};

// `loc` of HousingObj/Purchase: "floor;layer;x;y;mirror" with the mirror flag as 1 or 0 (floor 1,
// layer 0, cell (3, 2), not mirrored: "1;0;3;2;0").
std::string BuildHousingObjPurchaseLoc(const HousingObjPurchaseLocation& location);

// `housingobjids` of HousingObj/Sell and HousingObj/Dismiss: the ids joined by ";" without a
// trailing one; a single id is its decimal text.
std::string BuildHousingObjIds(std::span<const int32_t> housingobjids);

}  // namespace ServerProtocol
