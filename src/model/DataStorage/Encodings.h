#pragma once
// How the local settings encode flags in the store:
// - text flag: "True" or "False", read ignoring letter case and surrounding blanks;
// - integer flag: 1 or 0, true only when the stored integer is 1;
// - non-zero flag: 1 or 0, true when the stored integer is not 0.
// An absent key reads as the given default.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "model/DataStorage/PrefsManager.h"

namespace DataStorage::Encodings {

inline std::string_view BoolText(bool value) { return value ? "True" : "False"; }

// A stored text that is neither "True" nor "False" reads as the default, like an absent key.
inline bool GetTextFlag(std::string_view key, bool defaultValue) {
  std::string stored = PrefsManager::GetString(key, BoolText(defaultValue));
  return engine::parse_bool(stored).value_or(defaultValue);
}
inline void SetTextFlag(std::string_view key, bool value) {
  PrefsManager::SetString(key, BoolText(value));
}

inline bool GetIntFlag(std::string_view key, bool defaultValue) {
  return PrefsManager::GetInt(key, defaultValue ? 1 : 0) == 1;
}
inline bool GetNonZeroFlag(std::string_view key, bool defaultValue) {
  return PrefsManager::GetInt(key, defaultValue ? 1 : 0) != 0;
}
inline void SetIntFlag(std::string_view key, bool value) {
  PrefsManager::SetInt(key, value ? 1 : 0);
}

}  // namespace DataStorage::Encodings
