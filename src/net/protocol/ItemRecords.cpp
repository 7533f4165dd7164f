/*
 * Turns the picked rewards into request text, leaving the joining to Utils::ReturnParams.
 */
#include "net/protocol/ItemRecords.h"

#include "core/Utils_Text.h"

namespace ServerProtocol {

std::string ItemUseChoice(const engine::OrderedMap<int32_t, int32_t>& choices) {
  return Utils::ReturnParams(choices, ';');
}

}  // namespace ServerProtocol
