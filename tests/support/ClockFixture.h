#pragma once
// A fixture for tests of the server clock and its readers: the singleton world on a manual
// clock, a fixed device clock, and a localization stand-in that writes a key with its parameters
// as "key[p1,p2]" so a test sees exactly which key got which numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Localize.h"
#include "core/TimeEnvironment.h"
#include "core/TimeManager.h"
#include "engine/base/datetime.h"
#include "engine/base/device_clock.h"
#include "engine/core/time.h"
#include "support/SingletonWorld.h"

namespace testsupport {

inline engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *engine::DateTime::from_fields(y, mo, d, h, mi, s, ms);
}

inline std::string KeyText(std::string_view key, const std::vector<std::string>& params) {
  std::string out(key);
  out += "[";
  for (size_t i = 0; i < params.size(); ++i) out += (i ? "," : "") + params[i];
  return out + "]";
}

class ClockWorld : public SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::DeviceClock::set_local_now(At(2030, 5, 5, 5, 5, 5));
    Localize::SetLookup([](std::string_view key,
                           const std::vector<std::string>& params) -> std::optional<std::string> {
      return KeyText(key, params);
    });
    Localize::SetEnglishCheck(nullptr);
    TimeManager::PveRankingDefaultTime = engine::DateTime();
    TimeManager::Instance();  // its real-time mark is the start of the test
  }

  void TearDown() override {
    SingletonWorld::TearDown();
    Localize::SetLookup(nullptr);
    Localize::SetEnglishCheck(nullptr);
    TimeEnvironment::ConfigText = nullptr;
    TimeEnvironment::SaveInt = nullptr;
    engine::DeviceClock::use_system();
  }

  TimeManager& clock() { return *TimeManager::Instance(); }
  // Real time passing, as the frame loop's source tells it.
  void Advance(double seconds) {
    static_cast<engine::ManualTimeSource&>(world().time_source()).advance(seconds);
  }
  // The server clock standing at `now` (the base time replaced this instant).
  void ServerAt(engine::DateTime now) { clock().SetBaseTime(now); }
};

}  // namespace testsupport
