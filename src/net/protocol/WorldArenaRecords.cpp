#include "net/protocol/WorldArenaRecords.h"

namespace ServerProtocol {

std::string BuildWorldArenaBlinds(std::span<const int32_t> flags) {
  std::string text;
  for (size_t i = 0; i < flags.size(); ++i) {
    if (i > 0) text.push_back(';');
    text += std::to_string(flags[i]);
  }
  return text;
}

}  // namespace ServerProtocol
