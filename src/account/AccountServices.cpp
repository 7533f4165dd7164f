/*
 * Fills function slots owned by the lower layers with small lambdas, which is how those layers
 * reach the account, the clocks and the device. Managers are looked up when a lambda runs, not
 * while the slots are filled. Most slots answer a question, while those for server time, assets,
 * level, profile frames and SaveInt carry a value the other way, into the account or the
 * preferences.
 */
#include "account/AccountServices.h"

#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "core/TimeEnvironment.h"
#include "core/TimeManager.h"
#include "core/Utils_Date.h"
#include "engine/base/device_clock.h"
#include "engine/services/services.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/NetworkEnvironment.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/rewards/RewardEnvironment.h"

namespace AccountServices {

void Install() {
  // One lambda serves both the table finders and the local settings, so the two read the same
  // server clock and cannot disagree about the current time.
  auto serverNow = [] { return TimeManager::Instance()->GetServerNow(); };
  TableManager::Now = serverNow;
  DataStorage::Environment::ServerNow = serverNow;
  DataStorage::Environment::PlayerID = [] { return AccountManager::Instance()->PlayerID(); };
  DataStorage::Environment::DeviceNow = [] { return engine::DeviceClock::local_now(); };
  DataStorage::Environment::TimeZoneName = [] { return engine::DeviceClock::time_zone_name(); };
  // The device's language: a first start shows it when the client has its texts.
  DataStorage::Environment::SystemLanguage = [] {
    // The services pointer is tested before its device member, so a call made while either is
    // absent yields an empty text instead of dereferencing null.
    const engine::services::Services* services = engine::services::current();
    return services != nullptr && services->device != nullptr ? services->device->system_language()
                                                              : std::string();
  };
  NetworkEnvironment::UpdateServerTime = [](engine::DateTime time) {
    AccountManager::Instance()->UpdateServerTime(time);
  };
  NetworkEnvironment::MaintenanceEndText = [](engine::DateTime end) {
    return Utils::GetConvertString(Utils::GetOffsetCurrentTime(end));
  };
  TimeEnvironment::ConfigText = [](std::string_view key) {
    return TableManager::Config::Find(key);
  };
  AccountEnvironment::RemoveBonusStat = [] { Helper_UserStatus::RemoveBonusStat(); };
  AccountEnvironment::AddBonusStat = [] { Helper_UserStatus::AddBonusStat(); };
  namespace reward = RewardEnvironment;
  reward::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  // The currency arrives by value and is moved on, so the handover passes along the reference it
  // already holds.
  reward::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> currency) {
    AccountManager::Instance()->UpdateSAsset(std::move(currency));
  };
  reward::Level = [] { return AccountManager::Instance()->Level(); };
  reward::Exp = [] { return AccountManager::Instance()->Exp(); };
  reward::UpdateLevel = [](int32_t level, int64_t exp) {
    AccountManager::Instance()->UpdateLevel(level, exp);
  };
  reward::UpdateProfileFrames = [](const SharedList<Shared<ZKShare::Define::SFrame>>& frames) {
    AccountManager::Instance()->UpdateProfileDecorateFrame(frames);
  };
  TimeEnvironment::SaveInt = [](std::string_view key, int32_t value) {
    DataStorage::PrefsManager::SetInt(key, value);
  };
}

}  // namespace AccountServices
