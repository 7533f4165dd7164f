#pragma once
// The game-server addresses and what the gate tells the client before the login.
//
// The base address of every call follows the build's server mode (DefineManager::ServerMode):
// the live mode uses the live address (the stored region's), the select-popup mode the address
// chosen in the developer's server window, the nine test modes one test host with the ports
// 40100 to 40900, the inspection mode the inspection server. The addresses themselves are
// settings of each deployment, given to the build as the ZK_SERVER_* definitions below; the
// defaults name no real host.
//
// The gate data (InspectionTime ... CommunityURL) are written only by the Gate/Init handler and
// keep their values over a restart of the game.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/base/strings.h"
#include "model/ServerRegion.h"
#include "net/DefineManager.h"

#ifndef ZK_SERVER_URL_ASIA1
#define ZK_SERVER_URL_ASIA1 "https://asia1.gameserver.invalid"
#endif
#ifndef ZK_SERVER_URL_ASIA2
#define ZK_SERVER_URL_ASIA2 "https://asia2.gameserver.invalid"
#endif
#ifndef ZK_SERVER_URL_NORTHAMERICA
#define ZK_SERVER_URL_NORTHAMERICA "https://northamerica.gameserver.invalid"
#endif
#ifndef ZK_SERVER_URL_EUROPE
#define ZK_SERVER_URL_EUROPE "https://europe.gameserver.invalid"
#endif
// A game server on the developer's own machine: the first address of the select-popup mode.
#ifndef ZK_SERVER_URL_DEVELOPER
#define ZK_SERVER_URL_DEVELOPER "http://127.0.0.1:40000"
#endif
// The test host on the developers' network, without a port; plain HTTP.
#ifndef ZK_SERVER_TEST_HOST
#define ZK_SERVER_TEST_HOST "http://192.168.0.100"
#endif
#ifndef ZK_SERVER_URL_INSPECTION
#define ZK_SERVER_URL_INSPECTION "https://inspection.gameserver.invalid"
#endif

class GameServer {
 public:
  using CommunityMap = engine::OrderedMap<std::string, std::string>;

  // Base address per region; None has the empty address and End none.
  static inline std::map<ServerRegion, std::string> regionDics{
      {ServerRegion::None, ""},
      {ServerRegion::ASIA1, ZK_SERVER_URL_ASIA1},
      {ServerRegion::ASIA2, ZK_SERVER_URL_ASIA2},
      {ServerRegion::NORTHAMERICA, ZK_SERVER_URL_NORTHAMERICA},
      {ServerRegion::EUROPE, ZK_SERVER_URL_EUROPE}};
  // Base address of every server mode but live (read back by the select-popup mode only).
  static inline std::string curSetBaseAddress = ZK_SERVER_URL_DEVELOPER;
  // The live address the build starts with: the ASIA2 address. A client without a stored region
  // (at its first start, or after a logout) asks the gate of this address for one.
  static inline std::string initialLiveAddress = ZK_SERVER_URL_ASIA2;
  // Base address of the live mode; the initial live address until a region is stored.
  static inline std::string curLiveAddress = ZK_SERVER_URL_ASIA2;

  // ---- From the gate ----
  // End of the current or next maintenance.
  static inline engine::DateTime InspectionTime;
  // The client's public address as the gate saw it.
  static inline std::string UserIP;
  // The protocol version the server expects.
  static inline int32_t ProtocolVersion = 0;
  static inline bool UseCouponSystem = false;
  static inline bool UseMoveRegion = false;
  // The region of this client according to the gate; None when the gate named none.
  static inline ServerRegion CurrentZone = ServerRegion::None;
  // The privacy-policy page, the terms page, the customer-service page, the store page and the
  // base address of the asset-bundle download, in this order.
  static inline std::array<std::string, 5> URL;
  // The community pages by key; absent until the gate sends them.
  static inline Shared<CommunityMap> CommunityURL;

  static constexpr size_t URL_PRIVACY = 0;
  static constexpr size_t URL_TERMS = 1;
  static constexpr size_t URL_CUSTOMER = 2;
  static constexpr size_t URL_MARKET = 3;
  static constexpr size_t URL_BUNDLE = 4;

  // The first port of the test servers; test server n listens on 40000 + 100 n.
  static constexpr int32_t kTestServerBasePort = 40000;

  // The base address of the current server mode; the empty text for a mode without one.
  static std::string curBaseAddress() {
    using DefineManager::SERVER_MODE;
    const SERVER_MODE mode = DefineManager::ServerMode;
    const int32_t value = engine::to_underlying(mode);
    if (mode == SERVER_MODE::OPEN_SELECT_POPUP) return curSetBaseAddress;
    if (value >= engine::to_underlying(SERVER_MODE::USE_URL_TEST_ONE) &&
        value <= engine::to_underlying(SERVER_MODE::USE_URL_TEST_NINE)) {
      return TestServerAddress(value);
    }
    if (mode == SERVER_MODE::USE_URL_LIVE) return curLiveAddress;
    if (mode == SERVER_MODE::USE_URL_INSPECTION) return ZK_SERVER_URL_INSPECTION;
    return {};
  }

  // Keeps the text up to its first line feed (all of it when it has none): as the live address in
  // the live mode, as the set address in the select-popup, test and inspection modes; any other
  // mode keeps nothing.
  static void curBaseAddress(std::string_view value) {
    using DefineManager::SERVER_MODE;
    const std::string line(value.substr(0, value.find('\n')));
    const int32_t mode = engine::to_underlying(DefineManager::ServerMode);
    if (DefineManager::ServerMode == SERVER_MODE::USE_URL_LIVE) {
      curLiveAddress = line;
    } else if (mode >= engine::to_underlying(SERVER_MODE::OPEN_SELECT_POPUP) &&
               mode <= engine::to_underlying(SERVER_MODE::USE_URL_INSPECTION)) {
      curSetBaseAddress = line;
    }
  }

  // The address of test server n (1 to 9).
  static std::string TestServerAddress(int32_t n) {
    return std::string(ZK_SERVER_TEST_HOST) + ":" + std::to_string(kTestServerBasePort + 100 * n);
  }

  // A region named by text: a member name in exact case, or a decimal number as the value it
  // gives; anything else (blanks and lower case included) gives `defaultValue`.
  static ServerRegion ParseRegion(std::string_view text, ServerRegion defaultValue) {
    if (const ServerRegion* named = engine::enum_table<ServerRegion>().find(text)) return *named;
    const size_t first = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (first == text.size()) return defaultValue;
    for (size_t i = first; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') return defaultValue;
    }
    const std::optional<int32_t> number = engine::parse_int32(text);
    return number ? static_cast<ServerRegion>(*number) : defaultValue;
  }

  // The region's base address; the live address for a region without one.
  static std::string GetRegionServerURL(ServerRegion region) {
    auto it = regionDics.find(region);
    return it != regionDics.end() ? it->second : curLiveAddress;
  }
  // The base address of a region named by text; a text that names no region counts as ASIA2, and
  // a region without an address gives the current base address.
  static std::string GetRegionServerURL(std::string_view region) {
    auto it = regionDics.find(ParseRegion(region, ServerRegion::ASIA2));
    return it != regionDics.end() ? it->second : curBaseAddress();
  }

  // Stores the region in the local settings and makes its address the base address; a region
  // without an address (None) makes it the initial live address, never the empty address on
  // which every call would fail.
  static void SaveUserRegionServer(ServerRegion region);
  // The base address of the stored region's name (GetRegionServerURL by text); the empty
  // address when no region is stored.
  static std::string LoadUserRegionServer();

  // The stored guest id (the local setting "option_user_guest"); empty when none is stored.
  static engine::Secret GuestID();
  static void GuestID(const engine::Secret& id);

  // The code version "10057", then the configuration value "VerifyBalanceTableVersion", then the
  // text of the "VerifyAssetBundleVersion" text asset of the scriptable-data bundle; a missing
  // value or asset adds nothing.
  static std::string BattleVersion();

  static constexpr std::string_view kCodeVersion = "10057";
};
