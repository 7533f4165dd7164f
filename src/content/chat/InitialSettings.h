#pragma once
// What the chat client sets up once when the application starts: the options every chat channel
// is created with (gRPC's keepalive time and time-out, 5000 ms each, and its waits between
// attempts to connect again, 1 to 2 s). The formats of the hub's
// records and arguments need no registration: they are the records' field tables and the hub
// client's packing, fixed when the client is built.

#include "engine/io/rpc/channel.h"

namespace Assets::Scripts {

struct InitialSettings {
  // Installs the chat channels' options.
  static void OnRuntimeInitialize();
  // What the chat channels are created with (gRPC's defaults until OnRuntimeInitialize ran).
  static const engine::rpc::ChannelOptions& ChannelOptions();

  static constexpr int kKeepAliveTimeMs = 5000;
  static constexpr int kKeepAliveTimeoutMs = 5000;
  // gRPC's own waits between attempts to connect again are kept to the chat's 2 s rebuild and
  // well under its 7 s retry, so that those rules decide when the chat is back (gRPC's default
  // grows to two minutes).
  static constexpr int kReconnectMinMs = 1000;
  static constexpr int kReconnectMaxMs = 2000;
};

}  // namespace Assets::Scripts
