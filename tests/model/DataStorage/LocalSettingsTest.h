#pragma once
// A fixture for the local settings: a fresh in-memory store, a world for the managers the
// settings reach, and fixed answers for what the settings read from the rest of the client
// (player id, clocks, device language and time zone, PvE challenge), with the language switch
// recorded. Everything is put back after each test.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/io/settings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/SingletonWorld.h"

namespace testsupport {

inline engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return engine::DateTime::from_fields(y, mo, d, h, mi, s).value();
}

class LocalSettingsTest : public SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    namespace env = DataStorage::Environment;
    env::PlayerID = [this] { return playerId; };
    env::ServerNow = [this] { return serverNow; };
    env::DeviceNow = [this] { return deviceNow; };
    env::SystemLanguage = [this] { return systemLanguage; };
    env::TimeZoneName = [this] { return timeZone; };
    env::CurrentPveChallengeID = [this] { return pveChallenge; };
    env::ChangeLocale = [this](LocaleLanguageType type, bool, bool) { shownLanguage = type; };
  }

  void TearDown() override {
    namespace env = DataStorage::Environment;
    env::PlayerID = nullptr;
    env::ServerNow = nullptr;
    env::DeviceNow = nullptr;
    env::SystemLanguage = nullptr;
    env::TimeZoneName = nullptr;
    env::CurrentPveChallengeID = nullptr;
    env::ChangeLocale = nullptr;
    DataStorage::DATA_PLAYINFO::liRepresentative.clear();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    SingletonWorld::TearDown();
  }

  int64_t playerId = 1001;
  engine::DateTime serverNow = At(2024, 5, 1, 12, 0, 0);
  engine::DateTime deviceNow = At(2024, 5, 1, 10, 0, 0);
  std::string systemLanguage;
  std::string timeZone = "Asia/Seoul";
  std::optional<int32_t> pveChallenge;
  // The language the texts were last switched to.
  LocaleLanguageType shownLanguage = LocaleLanguageType::English;
};

}  // namespace testsupport
