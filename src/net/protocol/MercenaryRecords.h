#pragma once
// The records of the mercenary calls: hiring heroes from other players (the offers, the player's
// hire requests, asking, withdrawing a request and giving a hired hero back) and lending the
// player's own heroes (the requests waiting, granting one or all, refusing one or all). Every
// reply derives from IResponseCommon and carries no balance checksum.

#include <cstdint>
#include <utility>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// ---- Hiring -------------------------------------------------------------------------------------

// Mercenary/RentList: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryRentList(F, W)
struct ReqMercenaryRentList : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryRentList, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryRentList)
  ReqMercenaryRentList() = default;
  explicit ReqMercenaryRentList(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mercenary/RentList: the player's hire requests, the heroes offered for hire, and whether a
// request to lend one of the player's heroes is waiting.
#define ZK_FIELDS_ServerProtocol_ResMercenaryRentList(F, W)                   \
  F(SharedList<Shared<ZKShare::Define::SMercenaryRent>>, rentlist, nullptr)   \
  F(SharedList<Shared<ZKShare::Define::SMercenaryRent>>, mercenarys, nullptr) \
  F(bool, newlend, false)
struct ResMercenaryRentList : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryRentList, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryRentList)
};

// Mercenary/Rent: the lender and the hero asked for.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryRent(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, heroid, 0)
struct ReqMercenaryRent : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryRent, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMercenaryRent)
  ReqMercenaryRent() = default;
  ReqMercenaryRent(engine::Secret _token, int64_t _toplayerid, int32_t _heroid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid), heroid(_heroid) {}
};

// Mercenary/Rent: the lender and the hero, and the hire requests the player has made.
#define ZK_FIELDS_ServerProtocol_ResMercenaryRent(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, heroid, 0) F(int32_t, reqcount, 0)
struct ResMercenaryRent : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryRent, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryRent)
};

// Mercenary/RentCancel: the lender and the hero whose hire request is withdrawn.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryRentCancel(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, heroid, 0)
struct ReqMercenaryRentCancel : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryRentCancel, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryRentCancel)
  ReqMercenaryRentCancel() = default;
  ReqMercenaryRentCancel(engine::Secret _token, int64_t _toplayerid, int32_t _heroid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid), heroid(_heroid) {}
};

// Mercenary/RentCancel: the lender and the hero, and the hire requests the player has made.
#define ZK_FIELDS_ServerProtocol_ResMercenaryRentCancel(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, heroid, 0) F(int32_t, reqcount, 0)
struct ResMercenaryRentCancel : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryRentCancel, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryRentCancel)
};

// Mercenary/RentReturn: the lender and the hired hero given back.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryRentReturn(F, W) \
  F(int64_t, toplayerid, 0) F(int32_t, heroid, 0)
struct ReqMercenaryRentReturn : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryRentReturn, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryRentReturn)
  ReqMercenaryRentReturn() = default;
  ReqMercenaryRentReturn(engine::Secret _token, int64_t _toplayerid, int32_t _heroid)
      : IRequestCommon{std::move(_token)}, toplayerid(_toplayerid), heroid(_heroid) {}
};

// Mercenary/RentReturn: the returned hero's hire entry.
#define ZK_FIELDS_ServerProtocol_ResMercenaryRentReturn(F, W) \
  F(Shared<ZKShare::Define::SMercenaryRent>, mercenary, nullptr)
struct ResMercenaryRentReturn : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryRentReturn, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryRentReturn)
};

// ---- Lending ------------------------------------------------------------------------------------

// Mercenary/LendList: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryLendList(F, W)
struct ReqMercenaryLendList : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryLendList, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryLendList)
  ReqMercenaryLendList() = default;
  explicit ReqMercenaryLendList(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mercenary/LendList: the requests to lend the player's heroes, and the heroes now lent.
#define ZK_FIELDS_ServerProtocol_ResMercenaryLendList(F, W)                 \
  F(SharedList<Shared<ZKShare::Define::SMercenaryLend>>, lendlist, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SMercenaryLended>>, lendedlist, nullptr)
struct ResMercenaryLendList : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryLendList, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryLendList)
};

// Mercenary/Lend: the hero lent and the player who asked for it.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryLend(F, W) \
  F(int32_t, heroid, 0) F(int64_t, toplayerid, 0)
struct ReqMercenaryLend : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryLend, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMercenaryLend)
  ReqMercenaryLend() = default;
  ReqMercenaryLend(engine::Secret _token, int32_t _heroid, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, heroid(_heroid), toplayerid(_toplayerid) {}
};

// Mercenary/Lend: the hero as now lent.
#define ZK_FIELDS_ServerProtocol_ResMercenaryLend(F, W) \
  F(Shared<ZKShare::Define::SMercenaryLended>, lended, nullptr)
struct ResMercenaryLend : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryLend, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryLend)
};

// Mercenary/LendFast: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryLendFast(F, W)
struct ReqMercenaryLendFast : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryLendFast, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryLendFast)
  ReqMercenaryLendFast() = default;
  explicit ReqMercenaryLendFast(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mercenary/LendFast: the heroes lent by granting every waiting request at once.
#define ZK_FIELDS_ServerProtocol_ResMercenaryLendFast(F, W) \
  F(SharedList<Shared<ZKShare::Define::SMercenaryLended>>, lendedlist, nullptr)
struct ResMercenaryLendFast : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryLendFast, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryLendFast)
};

// Mercenary/LendDeny: the hero and the player whose request for it is refused.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryLendDeny(F, W) \
  F(int32_t, heroid, 0) F(int64_t, toplayerid, 0)
struct ReqMercenaryLendDeny : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryLendDeny, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryLendDeny)
  ReqMercenaryLendDeny() = default;
  ReqMercenaryLendDeny(engine::Secret _token, int32_t _heroid, int64_t _toplayerid)
      : IRequestCommon{std::move(_token)}, heroid(_heroid), toplayerid(_toplayerid) {}
};

// Mercenary/LendDeny: the hero's lending entry after the refusal.
#define ZK_FIELDS_ServerProtocol_ResMercenaryLendDeny(F, W) \
  F(Shared<ZKShare::Define::SMercenaryLend>, lend, nullptr)
struct ResMercenaryLendDeny : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryLendDeny, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryLendDeny)
};

// Mercenary/LendDenyAll: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMercenaryLendDenyAll(F, W)
struct ReqMercenaryLendDenyAll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMercenaryLendDenyAll, IRequestCommon,
                        ZK_FIELDS_ServerProtocol_ReqMercenaryLendDenyAll)
  ReqMercenaryLendDenyAll() = default;
  explicit ReqMercenaryLendDenyAll(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mercenary/LendDenyAll: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ResMercenaryLendDenyAll(F, W)
struct ResMercenaryLendDenyAll : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResMercenaryLendDenyAll, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_ResMercenaryLendDenyAll)
};

}  // namespace ServerProtocol
