#pragma once
// The game-server addresses: the base address of every region and the base address that every
// call starts with. For now the client runs in the live server mode only, so the current base
// address is the live address.

#include <map>
#include <string>
#include <string_view>

#include "core/Utils.h"
#include "net/ServerRegion.h"

class GameServer {
 public:
  // Base address per region. None has the empty address; the addresses of the real regions are
  // settings of the deployment, filled in by the network client's configuration.
  static inline std::map<ServerRegion, std::string> regionDics{{ServerRegion::None, ""}};
  // Base address of the live server mode.
  static inline std::string curLiveAddress;

  // The base address of the current server mode.
  static const std::string& curBaseAddress() { return curLiveAddress; }
  // Keeps the text up to its first line feed (all of it when it has none) as the base address.
  static void curBaseAddress(std::string_view value) {
    curLiveAddress = std::string(value.substr(0, value.find('\n')));
  }

  // The region's base address; the live address for a region without one.
  static std::string GetRegionServerURL(ServerRegion region) {
    auto it = regionDics.find(region);
    return it != regionDics.end() ? it->second : curLiveAddress;
  }
  // The base address of a region named by text (a member name in exact case, or its number); a
  // text that names no region counts as ASIA2, and a region without an address gives the current
  // base address.
  static std::string GetRegionServerURL(std::string_view region) {
    ServerRegion parsed = Utils::ParseEnum<ServerRegion>(region, ServerRegion::ASIA2);
    auto it = regionDics.find(parsed);
    return it != regionDics.end() ? it->second : curBaseAddress();
  }
};
