/*
 * Builds the hidden-slot text by handing the flags to JoinIds unchanged.
 */
#include "net/protocol/WorldArenaRecords.h"

#include "net/protocol/RequestIdTexts.h"

namespace ServerProtocol {

std::string BuildWorldArenaBlinds(std::span<const int32_t> flags) { return JoinIds(flags); }

}  // namespace ServerProtocol
