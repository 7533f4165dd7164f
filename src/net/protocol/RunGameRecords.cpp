/*
 * Writes four pickup counts in array order, zeros included, so each count keeps its position.
 */
#include "net/protocol/RunGameRecords.h"

namespace ServerProtocol {

std::string BuildRunGameRecvsText(const std::array<int32_t, 4>& counts) {
  return std::to_string(counts[0]) + ';' + std::to_string(counts[1]) + ';' +
         std::to_string(counts[2]) + ';' + std::to_string(counts[3]);
}

}  // namespace ServerProtocol
