/*
 * Parses one MessagePack array into a HubFrame and builds the bytes of an outgoing call. The
 * element count alone picks the kind of frame, and the ids, status and detail are checked before
 * they are stored. The payload stays tied to the parsed document, so the frame leaves with shared
 * ownership of it.
 */
#include "engine/io/rpc/hub_frame.h"

#include <limits>
#include <optional>
#include <utility>

namespace engine::rpc {
namespace {

// Checks the range before narrowing: 2147483648 gives nullopt instead of wrapping to a negative
// id.
std::optional<int32_t> Int32(mpack::Value v) {
  const std::optional<int64_t> n = v.to_int64();
  if (!n || *n < std::numeric_limits<int32_t>::min() || *n > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*n);
}

}  // namespace

mpack::Limits hub_frame_limits() {
  mpack::Limits limits;
  limits.array = 10'000;
  limits.map = 256;
  limits.str = 64 << 10;
  limits.bin = 64 << 10;
  limits.ext = 16;
  limits.depth = 8;
  limits.bytes = 4 << 20;
  return limits;
}

Result<HubFrame> read_hub_frame(std::string_view bytes) {
  Result<mpack::Document> parsed = mpack::Document::parse(bytes, hub_frame_limits());
  if (!parsed.ok()) return parsed.error();
  // Goes to the heap before a Value is taken from it, so returning the frame moves a pointer and
  // not the document its payload refers to.
  auto document = std::make_shared<const mpack::Document>(std::move(parsed).value());
  const mpack::Value root = document->root();
  if (!root.is_array()) return Error("hub frame: not an array");
  HubFrame frame;
  switch (root.size()) {
    case 2: {
      const auto method = Int32(root[0]);
      if (!method) return Error("hub frame: an event's method id is not a 32-bit integer");
      frame.kind = HubFrame::Kind::Event;
      frame.method_id = *method;
      frame.payload = root[1];
      break;
    }
    case 3: {
      const auto id = Int32(root[0]);
      const auto method = Int32(root[1]);
      if (!id || !method) return Error("hub frame: an answer's ids are not 32-bit integers");
      frame.kind = HubFrame::Kind::Answer;
      frame.message_id = *id;
      frame.method_id = *method;
      frame.payload = root[2];
      break;
    }
    // The fourth element counts towards the size but is not read.
    case 4: {
      const auto id = Int32(root[0]);
      const auto status = Int32(root[1]);
      const auto detail = root[2].to_str();
      if (!id || !status)
        return Error("hub frame: an error's id or status is not a 32-bit integer");
      if (!detail && !root[2].is_nil()) return Error("hub frame: an error's detail is not text");
      frame.kind = HubFrame::Kind::Error;
      frame.message_id = *id;
      frame.status = *status;
      if (detail) frame.detail.assign(detail->data(), detail->size());
      break;
    }
    default:
      return Error("hub frame: an array of " + std::to_string(root.size()) + " elements");
  }
  frame.document = std::move(document);
  return frame;
}

std::string encode_hub_call(int32_t message_id, int32_t method_id, std::string_view argument) {
  std::string out;
  // MessagePack needs one byte for a three-element array header and at most five for a 32-bit
  // integer, 11 in all.
  out.reserve(12 + argument.size());
  mpack::Writer w(out);
  w.array(3);
  w.integer(message_id);
  w.integer(method_id);
  // The header has promised three elements, so an empty argument would leave the array short.
  w.raw(argument);
  return out;
}

}  // namespace engine::rpc
