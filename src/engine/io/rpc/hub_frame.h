#pragma once
// The frames of a streaming hub, each one MessagePack value on the stream:
//   client to server  [message id, method id, argument]        a call waiting for its answer
//   server to client  [message id, method id, result]          the answer to that call
//                     [message id, status, detail, extra]      the call failed
//                     [method id, argument]                    an event
// Ids and the status are 32-bit signed integers; the detail is text (nil reads as empty).
// Reading checks the shape only; what the ids mean is the caller's.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/io/msgpack.h"

namespace engine::rpc {

// What a hub reader accepts of one frame.
mpack::Limits hub_frame_limits();

struct HubFrame {
  enum class Kind { Answer, Error, Event };
  Kind kind = Kind::Event;
  int32_t message_id = 0;  // answers and errors
  int32_t method_id = 0;   // answers and events
  int32_t status = 0;      // errors
  std::string detail;      // errors
  // The result of an answer or the argument of an event; valid while the frame lives.
  mpack::Value payload;
  std::shared_ptr<const mpack::Document> document;
};

// A frame from the server, or why it is not one (not MessagePack, beyond the limits, not an array
// of 2, 3 or 4 elements, an id or status that is not a 32-bit integer, a detail that is not text).
Result<HubFrame> read_hub_frame(std::string_view bytes);

// The bytes of a call: [message id, method id, argument], the argument already encoded.
std::string encode_hub_call(int32_t message_id, int32_t method_id, std::string_view argument);

}  // namespace engine::rpc
