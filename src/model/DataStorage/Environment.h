#pragma once
// What the local settings read from the rest of the client: the logged-in player, the server
// clock, the battle set-up's PvE challenge and the device's facts; and the switch of the shown
// language, which the localization manager carries out. The part of the client that
// owns each value installs its source when it starts; until then a reader gives the neutral value
// written beside it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/hook.h"
#include "model/LocaleLanguageType.h"

namespace DataStorage::Environment {

// The logged-in player's id (the account state); 0 before login.
inline engine::Hook<int64_t()> PlayerID{"DataStorage::Environment::PlayerID"};
// The server clock; year 1 without one.
inline engine::Hook<engine::DateTime()> ServerNow{"DataStorage::Environment::ServerNow"};
// The id of the PvE ranking challenge being set up for a battle; none when no challenge is set up.
inline engine::Hook<std::optional<int32_t>()> CurrentPveChallengeID{
    "DataStorage::Environment::CurrentPveChallengeID"};
// The device clock in local time; year 1 without one.
inline engine::Hook<engine::DateTime()> DeviceNow{"DataStorage::Environment::DeviceNow"};
// The name of the device's system language ("Korean", "English", ...); empty without one.
inline engine::Hook<std::string()> SystemLanguage{"DataStorage::Environment::SystemLanguage"};
// The name of the device's current time zone; empty without one.
inline engine::Hook<std::string()> TimeZoneName{"DataStorage::Environment::TimeZoneName"};
// Switches the shown texts to the language (the localization manager); nothing without one.
inline engine::Hook<void(LocaleLanguageType type, bool force, bool resource)> ChangeLocale{
    "DataStorage::Environment::ChangeLocale"};

inline int64_t GetPlayerID() { return PlayerID ? PlayerID() : 0; }
inline engine::DateTime GetServerNow() { return ServerNow ? ServerNow() : engine::DateTime(); }
inline std::optional<int32_t> GetCurrentPveChallengeID() {
  return CurrentPveChallengeID ? CurrentPveChallengeID() : std::nullopt;
}
inline engine::DateTime GetDeviceNow() { return DeviceNow ? DeviceNow() : engine::DateTime(); }
inline std::string GetSystemLanguage() { return SystemLanguage ? SystemLanguage() : std::string(); }
inline std::string GetTimeZoneName() { return TimeZoneName ? TimeZoneName() : std::string(); }
inline void ApplyLocale(LocaleLanguageType type, bool force, bool resource) {
  if (ChangeLocale) ChangeLocale(type, force, resource);
}

}  // namespace DataStorage::Environment
