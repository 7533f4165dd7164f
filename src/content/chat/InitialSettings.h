#pragma once
// What the chat client sets up once when the application starts: the options every chat channel
// is created with (gRPC's keepalive time and time-out, 5000 ms each). The formats of the hub's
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
};

}  // namespace Assets::Scripts
