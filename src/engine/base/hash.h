#pragma once
// FNV-1a, 32 bits (offset basis 2166136261, prime 16777619), over the bytes of a text. Usable in
// constant expressions, so tables of hashed names can be checked at compile time.

#include <cstdint>
#include <string_view>

namespace engine {

constexpr uint32_t fnv1a_32(std::string_view bytes) {
  uint32_t h = 2166136261u;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

}  // namespace engine
