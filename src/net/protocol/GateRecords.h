#pragma once
// The records of the two gate calls made before the login: Gate/Zone finds the player's region
// and Gate/Init fetches the server's settings. Neither request carries a login token.

#include <cstdint>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Gate/Init: the client's version number and the store kind of the build.
#define ZK_FIELDS_ServerProtocol_ReqGateInit(F, W) F(int32_t, ver, 0) F(int32_t, billingtype, 0)
struct ReqGateInit {
  ENGINE_FIELDS(ReqGateInit, ZK_FIELDS_ServerProtocol_ReqGateInit)
  ReqGateInit() = default;
  ReqGateInit(int32_t _ver, int32_t _billingtype) : ver(_ver), billingtype(_billingtype) {}
};

// Gate/Zone: no fields; the call sends its path alone.
#define ZK_FIELDS_ServerProtocol_ReqGateZone(F, W)
struct ReqGateZone {
  ENGINE_FIELDS(ReqGateZone, ZK_FIELDS_ServerProtocol_ReqGateZone)
};

// Gate/Zone: the name of the region the player should use.
#define ZK_FIELDS_ServerProtocol_ResGateZone(F, W) F(std::string, zone, "")
struct ResGateZone : IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResGateZone, IResponseCommon, ZK_FIELDS_ServerProtocol_ResGateZone)
};

// Gate/Init: the server clock, the end of the next maintenance, the client's public address, the
// protocol version the server expects, the guest-id rule, two feature switches, the current
// region, the addresses of the service pages and of the asset download, and the community pages.
// clang-format off
#define ZK_FIELDS_ServerProtocol_ResGateInit(F, W)                                              \
  F(engine::DateTime, now, {}) F(engine::DateTime, stopendplan, {}) F(std::string, ip, "")     \
  F(int32_t, protocolver, 0) F(bool, randomguestid, false) F(bool, couponvisible, false)       \
  F(bool, zoneselect, false) F(std::string, zone, "") F(std::string, privacyurl, "")           \
  F(std::string, termsurl, "") F(std::string, customerurl, "") F(std::string, marketurl, "")   \
  F(std::string, bundleurl, "") F(Shared<CommunityMap>, communityurl, nullptr)                 \
  F(std::string, refundurl, "")
// clang-format on
struct ResGateInit : IResponseCommon {
  using CommunityMap = engine::OrderedMap<std::string, std::string>;
  ENGINE_FIELDS_DERIVED(ResGateInit, IResponseCommon, ZK_FIELDS_ServerProtocol_ResGateInit)
};

}  // namespace ServerProtocol
