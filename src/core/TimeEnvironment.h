#pragma once
// What the server clock reads and writes outside core: the configuration table (the PvE ranking's
// anchor date) and the key-value store (the battle speed, written only). The layers that own
// them install these when the client starts; without one the configuration has no value and
// nothing is stored.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/hook.h"

namespace TimeEnvironment {

// The configuration table's text of a key; none when absent.
inline engine::Hook<std::optional<std::string>(std::string_view key)> ConfigText{
    "TimeEnvironment::ConfigText"};
// Stores a 32-bit value under a key of the key-value store.
inline engine::Hook<void(std::string_view key, int32_t value)> SaveInt{"TimeEnvironment::SaveInt"};

inline std::optional<std::string> GetConfigText(std::string_view key) {
  return ConfigText ? ConfigText(key) : std::nullopt;
}
inline void StoreInt(std::string_view key, int32_t value) {
  if (SaveInt) SaveInt(key, value);
}

}  // namespace TimeEnvironment
