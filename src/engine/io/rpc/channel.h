#pragma once
// A gRPC channel to one server address, and the streaming hub's duplex stream on it
// (streaming_hub.h). gRPC's own threads carry the stream; what they receive is handed to the frame
// thread through a queue that the world's I/O phase drains, so every completion, answer and event
// runs on the frame thread and nothing of the game is touched elsewhere. gRPC's headers are
// included by this folder's sources only.
//
//   auto channel = rpc::Channel::create("http://127.0.0.1:7000", {5000, 5000});
//   ...
//   co_await engine::wait_for(channel->shutdown());
//
// Addresses: "http://host:port" and a bare "host:port" open a plain-text channel,
// "https://host:port" one with TLS (verified against ChannelOptions::tls_roots_pem, or the system's
// roots); without a port the scheme's is taken (80, or 443 for https). The channel and its
// streams must not outlive the world they were made in.

#include <memory>
#include <string>
#include <string_view>

#include "engine/services/async_op.h"

namespace engine::rpc {

struct ChannelOptions {
  // gRPC's keepalive pings: the time between them and how long an answer may take (0: gRPC's
  // defaults).
  int keepalive_time_ms = 0;
  int keepalive_timeout_ms = 0;
  // gRPC's waits between attempts to connect again after a lost connection: the first, the
  // least and the most (0: gRPC's defaults, which grow to two minutes).
  int reconnect_initial_ms = 0;
  int reconnect_min_ms = 0;
  int reconnect_max_ms = 0;
  // For TLS: the certificates a server's must lead to (PEM); empty: the system's roots.
  std::string tls_roots_pem;
};

class StreamingHubClient;

class Channel {
 public:
  // None for an address that is neither of the forms above.
  static std::shared_ptr<Channel> create(std::string_view address, const ChannelOptions& options);

  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // "host:port", as gRPC is given it.
  const std::string& target() const;
  bool tls() const;
  const ChannelOptions& options() const;

  // Ends every stream opened on the channel and lets go of its connection; completes in a later
  // I/O phase, once those streams have ended. A stream asked for afterwards fails.
  services::Op<services::Done> shutdown();
  bool is_shut_down() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  explicit Channel(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::rpc
