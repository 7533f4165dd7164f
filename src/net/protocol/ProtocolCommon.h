#pragma once
// The bases of every request and reply record of the game server.
//
// A request record derives from IRequestCommon (the login token) unless it is sent before a login
// exists; a reply record derives from IResponseCommon (the result code), IResponseCommonV2 (plus
// the checksum of the server's balance tables) or IResponseCommonV3 (plus the currencies and the
// item stacks the call changed). The field names are the wire names: query and form keys of a
// request, JSON keys of a reply.
//
// Replies are held through their base (Shared<IResponseCommon>): the alternatives of a call with
// several reply kinds derive from that call's reply record, and the reply routines tell them
// apart by their class name, which the server names in a response header (ReplyClassName).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/type_name.h"
#include "engine/io/json.h"
#include "model/define/HeroRecords.h"
#include "model/define/SCurrency.h"

namespace ServerProtocol {

// The login token of the player, carried by every request sent after the login. It never
// reaches a log: the query builder is the only reader of its text.
#define ZK_FIELDS_ServerProtocol_IRequestCommon(F, W) F(engine::Secret, token, {})
struct IRequestCommon {
  ENGINE_FIELDS(IRequestCommon, ZK_FIELDS_ServerProtocol_IRequestCommon)
};

// The result code of a reply: 0 for success, otherwise a ZKShare::Define::ErrorCode value. A
// reply without `result` counts as success.
#define ZK_FIELDS_ServerProtocol_IResponseCommon(F, W) F(int32_t, result, 0)
struct IResponseCommon {
  ENGINE_FIELDS(IResponseCommon, ZK_FIELDS_ServerProtocol_IResponseCommon)
  IResponseCommon() = default;
  IResponseCommon(const IResponseCommon&) = default;
  IResponseCommon(IResponseCommon&&) = default;
  IResponseCommon& operator=(const IResponseCommon&) = default;
  IResponseCommon& operator=(IResponseCommon&&) = default;
  virtual ~IResponseCommon() = default;
};

// The MD5 checksum (hexadecimal text) of the server's balance tables. An absent checksum differs
// from every stored one, the empty text included.
#define ZK_FIELDS_ServerProtocol_IResponseCommonV2(F, W) \
  F(std::optional<std::string>, table, std::nullopt)
struct IResponseCommonV2 : IResponseCommon {
  ENGINE_FIELDS_DERIVED(IResponseCommonV2, IResponseCommon,
                        ZK_FIELDS_ServerProtocol_IResponseCommonV2)
};

// The player's currency amounts after the call and the item stacks it changed; either may be
// absent.
#define ZK_FIELDS_ServerProtocol_IResponseCommonV3(F, W)   \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr) \
  F(SharedList<Shared<ZKShare::Define::SItem>>, items, nullptr)
struct IResponseCommonV3 : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(IResponseCommonV3, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_IResponseCommonV3)
};

// The class name of a record without its namespace ("ResMailTake_Attached"): the name of the
// response header by which the server says which alternative reply it sent.
template <class T>
std::string_view ReplyClassName() {
  const std::string& full = engine::type_name<T>();  // "ServerProtocol.ResMailTake_Attached"
  const size_t dot = full.rfind('.');
  return dot == std::string::npos ? std::string_view(full) : std::string_view(full).substr(dot + 1);
}

}  // namespace ServerProtocol
