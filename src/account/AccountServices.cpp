#include "account/AccountServices.h"

#include <string>

#include "account/AccountManager.h"
#include "core/TimeEnvironment.h"
#include "core/TimeManager.h"
#include "core/Utils_Date.h"
#include "engine/base/device_clock.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/NetworkEnvironment.h"
#include "tables/TableManager.h"
#include "tables/registry/Config.h"

namespace AccountServices {

void Install() {
  auto serverNow = [] { return TimeManager::Instance()->GetServerNow(); };
  TableManager::Now = serverNow;
  DataStorage::Environment::ServerNow = serverNow;
  DataStorage::Environment::PlayerID = [] { return AccountManager::Instance()->PlayerID(); };
  DataStorage::Environment::DeviceNow = [] { return engine::DeviceClock::local_now(); };
  DataStorage::Environment::TimeZoneName = [] { return engine::DeviceClock::time_zone_name(); };
  NetworkEnvironment::UpdateServerTime = [](engine::DateTime time) {
    AccountManager::Instance()->UpdateServerTime(time);
  };
  NetworkEnvironment::MaintenanceEndText = [](engine::DateTime end) {
    return Utils::GetConvertString(Utils::GetOffsetCurrentTime(end));
  };
  TimeEnvironment::ConfigText = [](std::string_view key) {
    return TableManager::Config::Find(key);
  };
  TimeEnvironment::SaveInt = [](std::string_view key, int32_t value) {
    DataStorage::PrefsManager::SetInt(key, value);
  };
}

}  // namespace AccountServices
