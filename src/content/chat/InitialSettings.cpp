/*
 * Holds the one set of options that chat channels are created with.
 */
#include "content/chat/InitialSettings.h"

namespace Assets::Scripts {
namespace {

engine::rpc::ChannelOptions& Options() {
  // Built on the first call, so reading the options before OnRuntimeInitialize is valid and gives
  // the defaults.
  static engine::rpc::ChannelOptions options;
  return options;
}

}  // namespace

void InitialSettings::OnRuntimeInitialize() {
  Options().keepalive_time_ms = kKeepAliveTimeMs;
  Options().keepalive_timeout_ms = kKeepAliveTimeoutMs;
  Options().reconnect_initial_ms = Options().reconnect_min_ms = kReconnectMinMs;
  Options().reconnect_max_ms = kReconnectMaxMs;
}

const engine::rpc::ChannelOptions& InitialSettings::ChannelOptions() { return Options(); }

}  // namespace Assets::Scripts
