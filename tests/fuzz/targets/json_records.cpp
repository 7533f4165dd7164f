// The JSON record decoder on the largest replies: the first data, the login and its
// alternatives, the dungeon move and its alternatives. The first byte picks the record. A record
// that decodes writes back to text that decodes again.
#include "engine/io/json.h"
#include "fuzz/FuzzTarget.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/Calls.h"
#include "net/protocol/DungeonRecords.h"

namespace {

template <class T>
void Decode(std::string_view text) {
  auto first = engine::json::decode<T>(text);
  if (!first) return;
  const std::string again = engine::json::encode(first.value());
  ZK_FUZZ_CHECK(engine::json::decode<T>(again).ok());
}

using Decoder = void (*)(std::string_view);
#define ZK_FUZZ_RECORD(R) &Decode<ServerProtocol::R>,
constexpr Decoder kRecords[] = {
    ZK_FUZZ_RECORD(ResAccountFirst) ZK_REPLIES_AccountLogin(ZK_FUZZ_RECORD)
        ZK_REPLIES_DungeonMove(ZK_FUZZ_RECORD)};
#undef ZK_FUZZ_RECORD

}  // namespace

ZK_FUZZ_TARGET(json_records) {
  const auto [selector, text] = fuzz::Pick(data, size);
  kRecords[selector % (sizeof(kRecords) / sizeof(kRecords[0]))](text);
  return 0;
}
