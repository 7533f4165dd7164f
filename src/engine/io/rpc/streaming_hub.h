#pragma once
// The client of a streaming hub: one duplex gRPC stream whose messages are raw bytes, each one
// MessagePack value (hub_frame.h). Calls are written one at a time, in the order made, and wait
// for their answers by message id (counted from 1 on each stream), in whatever order they come;
// events go to the event handler. Everything completes and runs on the frame thread, in the I/O
// phase of a later frame, never inside the call that asked.
//
//   auto opening = rpc::StreamingHubClient::connect(*channel, "/IChatHub/Connect",
//                                                   {"hub-version", "2"});
//   co_await engine::wait_for(opening);
//   if (!opening->ok()) ...                               // retried by the caller
//   auto hub = opening->value();
//   hub->set_event_handler([](int32_t method, mpack::Value argument) { ... });
//   auto answer = hub->call(method_id, encoded_argument);  // Op<std::string>: the result's bytes
//
// A frame that is not one (see hub_frame.h) is dropped with one log line and the stream goes on.
// An answer whose method id the answer filter refuses completes nothing: its call fails when the
// stream ends. An error frame fails its call with Error{status, detail}.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/msgpack.h"
#include "engine/services/async_op.h"

namespace engine::rpc {

class Channel;

// A response header the server may send: when present its value must be `value`.
struct ExpectedHeader {
  std::string name;
  std::string value;
};

class StreamingHubClient {
 public:
  using Done = services::Done;

  // Opens the stream of `method` ("/Service/Method") on the channel, without metadata or
  // deadline. Completes with the client once the server's response headers arrived; fails when
  // the stream did not open (server unreachable, stream refused or ended before its headers),
  // when the expected header carries another value, or on a shut-down channel.
  static services::Op<std::shared_ptr<StreamingHubClient>> connect(Channel& channel,
                                                                   std::string method,
                                                                   ExpectedHeader header);

  ~StreamingHubClient();
  StreamingHubClient(const StreamingHubClient&) = delete;
  StreamingHubClient& operator=(const StreamingHubClient&) = delete;

  // Writes [message id, method id, argument] (`argument` one encoded value) and completes with
  // the answer's result, re-encoded; fails on an error frame, when the stream ends first, and at
  // once (in the next I/O phase) on an ended stream.
  services::Op<std::string> call(int32_t method_id, std::string_view argument);
  // The message id the next call gets.
  int32_t next_message_id() const;

  // Which answers complete their call, by method id (all, until one is set).
  void set_answer_filter(std::function<bool(int32_t method_id)> accepts);
  // Events [method id, argument]; the argument is valid during the call only.
  void set_event_handler(std::function<void(int32_t method_id, mpack::Value argument)> handler);

  // Completes when the stream has ended, for whatever reason (dropped, refused, disposed).
  services::Op<Done> wait_for_disconnect();
  // Closes the stream: waiting calls fail; completes once it has ended.
  services::Op<Done> dispose();
  bool ended() const;

  struct Impl;

 private:
  explicit StreamingHubClient(std::shared_ptr<Impl> impl);
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine::rpc
