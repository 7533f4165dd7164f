/*
 * Drives the daily reset and the installed server clock with simulated time. The server time is
 * set just before midnight, Initialize starts the waiting loop, and run_seconds moves the world on
 * while hooks and listeners write to a shared trace. The trace therefore shows both the order of
 * the reset steps and the server time at which they ran. The last test installs the account
 * services and checks that the table, storage and network layers read the same clock.
 */
#include "account/TimeEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountFixture.h"
#include "account/AccountServices.h"
#include "model/DataStorage/Environment.h"
#include "net/NetworkEnvironment.h"
#include "support/DecodeJson.h"
#include "tables/registry/Arena.h"

namespace {

using accounttest::trace;
using testsupport::At;

class TimeEventManagerTest : public accounttest::AccountWorld {
 protected:
  void InstallDayHooks() {
    namespace day = DailyChangeHooks;
    // Makes a hook that writes its name and the server's time of day; characters 11 to 18 of the
    // ISO text are the hh:mm:ss part. The captured pointer stays valid because the names are
    // string literals.
    auto rec = [](const char* name) {
      return [name] {
        trace().push_back(std::string(name) + " " +
                          TimeManager::Instance()->GetServerNow().to_iso().substr(11, 8));
      };
    };
    day::ResetChallengeCount = rec("tower");
    day::ResetArenaWinCount = rec("arena");
    day::UpdateCurrentBossData = rec("worldboss");
    day::PveRankingDailyChange = rec("pve");
    day::HousingUpdateDailyChange = rec("housing");
    day::UpdateDailyChangeAttend = rec("attend");
    day::UpdateDailyChangeEventBoss = rec("eventboss");
    day::AbilityDailyChange = rec("ability");
    day::ResetDailyAdsReward = rec("ads");
    AccountEnvironment::GetFastIdleAddCount = [] { return 2; };
  }
};

TEST_F(TimeEventManagerTest, DayChangeRunsTheHooksInOrderOnRealTime) {
  InstallDayHooks();
  ServerAt(At(2024, 3, 1, 23, 59, 50));
  auto conn = TimeEventManager::OnDailyChange.add([] { trace().push_back("daily"); });
  (void)conn;
  TimeEventManager::Instance()->Initialize();
  // Neither a fast nor a stopped game clock moves the reset.
  TimeManager::Instance()->SetTimeScale(0.0f);
  // The start is ten seconds before midnight, so 9.5 seconds must change nothing, even with the
  // game clock stopped.
  world().run_seconds(9.5);
  EXPECT_TRUE(trace().empty());
  EXPECT_EQ(account().GetUserData().fastidleCount, 0);
  world().run_seconds(0.6);  // the ten-second wait is over; the allowance comes first
  EXPECT_EQ(account().GetUserData().fastidleCount, 5);
  EXPECT_TRUE(trace().empty());
  // 11.1 seconds have now passed. The hooks run about a second after the allowance, which is why
  // they record 00:00:01 and not midnight.
  world().run_seconds(1.0);
  const std::vector<std::string> expected = {"tower 00:00:01",     "arena 00:00:01",
                                             "worldboss 00:00:01", "pve 00:00:01",
                                             "housing 00:00:01",   "attend 00:00:01",
                                             "eventboss 00:00:01", "ability 00:00:01",
                                             "ads 00:00:01",       "daily"};
  EXPECT_EQ(trace(), expected);
  // The next day's change follows a day later, again on real time.
  TimeManager::Instance()->SetTimeScale(4.0f);
  // Set to zero so that the 5 checked at the end can only come from the second reset.
  account().UpdateFastIdleCount(0);
  trace().clear();
  // The clock ends at about 23:59:51 on the next day, still short of midnight. The 12 seconds
  // after that cover both the wait and the extra second before the hooks.
  world().run_seconds(86390.0, 86390 * 61);
  EXPECT_TRUE(trace().empty());
  world().run_seconds(12.0);
  EXPECT_EQ(trace().size(), expected.size());
  EXPECT_EQ(account().GetUserData().fastidleCount, 5);
}

TEST_F(TimeEventManagerTest, RestartStopsTheLoop) {
  InstallDayHooks();
  ServerAt(At(2024, 3, 1, 23, 59, 58));
  TimeEventManager::Instance()->Initialize();
  auto conn = TimeEventManager::OnDailyChange.add([] { trace().push_back("daily"); });
  (void)conn;
  // Releasing the component ends its loop and also drops the OnDailyChange listeners. Five more
  // seconds lead to 00:00:03, past the point where the hooks would have run, so an empty trace
  // shows that the loop is gone.
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_EQ(TimeEventManager::OnDailyChange.count(), 0u);
  world().run_seconds(5.0);
  EXPECT_TRUE(trace().empty());
}

TEST_F(TimeEventManagerTest, InstalledClockServesTheLowerLayers) {
  AccountServices::Install();
  // The device is set three hours behind the server; the maintenance text further down depends on
  // this gap.
  engine::DeviceClock::set_local_now(At(2024, 3, 1, 9));
  account().UpdateServerTime(At(2024, 3, 1, 12));  // the gate reply's hook
  Advance(30.0);
  const engine::DateTime server = At(2024, 3, 1, 12, 0, 30);
  // The world arena's fallback date follows the server clock, not a moved device clock.
  engine::DeviceClock::set_local_now(At(2031, 1, 1));
  using TableManager::WorldArena::WorldArenaConfigKey;
  EXPECT_EQ(TableManager::WorldArena::GetConfigDateTime(WorldArenaConfigKey{}), server);
  EXPECT_EQ(TableManager::Now(), server);
  EXPECT_EQ(DataStorage::Environment::GetServerNow(), server);
  EXPECT_EQ(DataStorage::Environment::GetDeviceNow(), At(2031, 1, 1));
  // The maintenance end in the device's terms: three hours earlier, with the device moved on by
  // the same thirty seconds.
  engine::DeviceClock::set_local_now(At(2024, 3, 1, 9, 0, 30));
  // 18:00 server time less the three hours is 15:00 on the device.
  EXPECT_EQ(NetworkEnvironment::GetMaintenanceEndText(At(2024, 3, 1, 18)), "03/01/2024 15:00");
  // The network layer passes the new time on to the account through the installed hook.
  NetworkEnvironment::SetServerTime(At(2024, 5, 5));
  EXPECT_EQ(account().GetUserData().now, At(2024, 5, 5));
  account().SetUserDataInfo(testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
      R"({"token":"x","basic":{"playerid":991}})"));
  EXPECT_EQ(DataStorage::Environment::GetPlayerID(), 991);
  // The battle speed reaches the key-value store.
  TimeManager::Instance()->DoNextScale();
  // The default of -1 tells a missing key apart from the stored value 1.
  EXPECT_EQ(DataStorage::PrefsManager::GetInt("battle_time_scale_type", -1), 1);
  // The installed hooks are global and would otherwise still reach for the account and its clock
  // in later tests.
  TableManager::Now = nullptr;
  DataStorage::Environment::ServerNow = nullptr;
  DataStorage::Environment::PlayerID = nullptr;
  DataStorage::Environment::DeviceNow = nullptr;
  DataStorage::Environment::TimeZoneName = nullptr;
  NetworkEnvironment::UpdateServerTime = nullptr;
  NetworkEnvironment::MaintenanceEndText = nullptr;
}

}  // namespace
