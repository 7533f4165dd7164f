#pragma once
// What the game-server client reads from parts of the client that are not written yet: the
// account's server clock, the device's identifier, the display form of a maintenance end and the
// store kind of the build. The part that owns each installs its source when it starts; until then
// a reader gets the neutral value written beside it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/core/hook.h"

namespace NetworkEnvironment {

// Stores the server time of the gate reply (the account manager's server clock).
inline engine::Hook<void(engine::DateTime)> UpdateServerTime{
    "NetworkEnvironment::UpdateServerTime"};
// The device's unique identifier, the guest id when the gate asks for no random one.
inline engine::Hook<std::string()> DeviceUniqueIdentifier{
    "NetworkEnvironment::DeviceUniqueIdentifier"};
// The end of a maintenance as the player reads it: shifted into the device's clock and written
// with the localized date parts.
inline engine::Hook<std::string(engine::DateTime)> MaintenanceEndText{
    "NetworkEnvironment::MaintenanceEndText"};
// The store the build sells through, as a ZKShare::Define::BillingType value.
inline int32_t PurchaseBillingType = 1;

inline void SetServerTime(engine::DateTime now) {
  if (UpdateServerTime) UpdateServerTime(now);
}
inline std::string GetDeviceUniqueIdentifier() {
  return DeviceUniqueIdentifier ? DeviceUniqueIdentifier() : std::string();
}
// Without a source: the server time as "year/MM/dd H:m" (month and day with two digits).
inline std::string GetMaintenanceEndText(engine::DateTime end) {
  if (MaintenanceEndText) return MaintenanceEndText(end);
  auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return std::to_string(end.year()) + "/" + two(end.month()) + "/" + two(end.day()) + " " +
         std::to_string(end.hour()) + ":" + std::to_string(end.minute());
}

}  // namespace NetworkEnvironment
