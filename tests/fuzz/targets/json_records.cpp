// The JSON record decoder on the largest replies: the first data, the login and its
// alternatives, the dungeon move and its alternatives. The first byte picks the record. The
// decode reads as the parsed tree alone reads, in its record or its failure; a record that decodes
// writes back to text that decodes again.
#include "engine/io/json.h"
#include "fuzz/FuzzTarget.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/Calls.h"
#include "net/protocol/DungeonRecords.h"

namespace {

template <class T>
void Decode(std::string_view text) {
  auto first = engine::json::decode<T>(text);
  auto tree = engine::json::decode_through_tree<T>(text);
  ZK_FUZZ_CHECK(first.ok() == tree.ok());
  if (!first) {
    ZK_FUZZ_CHECK(first.error().message == tree.error().message);
    return;
  }
  const std::string again = engine::json::encode(first.value());
  ZK_FUZZ_CHECK(again == engine::json::encode(tree.value()));
  ZK_FUZZ_CHECK(engine::json::decode<T>(again).ok());
}

using Decoder = void (*)(std::string_view);
#define ZK_FUZZ_RECORD(R) &Decode<ServerProtocol::R>,
constexpr Decoder kRecords[] = {ZK_FUZZ_RECORD(ResAccountFirst) ZK_REPLIES_AccountLogin(
    ZK_FUZZ_RECORD) ZK_REPLIES_DungeonMove(ZK_FUZZ_RECORD)};
#undef ZK_FUZZ_RECORD

}  // namespace

ZK_FUZZ_TARGET(json_records) {
  const auto [selector, text] = fuzz::Pick(data, size);
  kRecords[selector % (sizeof(kRecords) / sizeof(kRecords[0]))](text);
  return 0;
}
