/*
 * Turns an export's bytes into import request text.
 */
#include "net/protocol/AdminRecords.h"

#include "engine/io/crypto.h"

namespace ServerProtocol {

std::string AdminImportFileText(std::span<const uint8_t> bytes) {
  // Four bytes become 8 characters, padding included.
  return engine::crypto::base64_encode(bytes);
}

}  // namespace ServerProtocol
