// The main job's clock with --fast: the stepped clock, a sixtieth of a second of game time per
// frame without waiting, standing still while a reply from the game server is awaited and
// following the real clock while a wait for the chat hub holds it. The road's test starts the
// client as its command line asks (ClientArgs::RoadClock), against the loopback game server on
// the sample's packed art, with the bundle manifest's reply held back by the server.
#include "boot/startup/SteppedClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "boot/startup/ClientArgs.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "net/NetworkManager.h"
#include "support/CampaignRoad.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// Frames on the stepped clock count a sixtieth of a second each, however quickly they run, and
// while a FollowRealTime is held they take that long of the real clock too.
TEST(SteppedClock, StepsASixtiethPerFrameAndFollowsTheRealClockWhileHeld) {
  engine::World world(std::make_unique<SteppedClock::Source>());
  EXPECT_TRUE(SteppedClock::Steps(world));
  const Clock::time_point quick = Clock::now();
  world.run_frames(600);
  EXPECT_NEAR(world.time().time_d(), 10.0, 1e-9);
  EXPECT_NEAR(world.time().realtime_since_startup_d(), 10.0, 1e-9);
  EXPECT_LT(SecondsSince(quick), 5.0) << "ten seconds of game time took as long on the wall";

  const Clock::time_point followed = Clock::now();
  {
    const SteppedClock::FollowRealTime follow;
    world.run_frames(13);
  }
  EXPECT_NEAR(world.time().time_d(), 10.0 + 13.0 / 60.0, 1e-9);
  // Paced to sixty frames a second (the first two frames start at once).
  EXPECT_GE(SecondsSince(followed), 10.0 / 60.0);

  // Let go, it steps without waiting again (paced, these frames would take a second).
  const Clock::time_point after = Clock::now();
  world.run_frames(60);
  EXPECT_LT(SecondsSince(after), 0.5) << "the clock still follows the real one";
}

TEST(SteppedClock, OnlyFastRunsStepIt) {
  ClientArgs::Args paced;
  paced.server = "http://127.0.0.1:1";
  engine::World pacedWorld(ClientArgs::RoadClock(paced));
  EXPECT_FALSE(SteppedClock::Steps(pacedWorld));
}

class FastRoad : public ::testing::Test {
 protected:
  // First, so that it goes last: the process as this test found it, put back after it.
  testsupport::ProcessState process_;

  void SetUp() override {
    engine::log::set_echo(false);
    ASSERT_TRUE(stand_.Open()) << stand_.error;
  }
  void TearDown() override {
    boottest::ClientServicesWorld::TakeBackHooks();
    engine::log::set_echo(true);
  }

  testsupport::CampaignStand stand_;
};

// A stretch of frames that ran with a request in flight: its wall and game seconds.
struct Stretch {
  double wall = 0;
  double game = 0;
};

// The start-up with --fast, one of its replies held back for longer than the road's game time
// may pass meanwhile: the road reaches the lobby with the reply's wait costing no game time, and
// in the lobby a minute of game time passes in a few seconds of the wall at most.
TEST_F(FastRoad, TheClientsFastRoadWaitsInGameTimeWithoutWallTimeAndForRepliesInNeither) {
  constexpr double kHeldSeconds = 0.8;
  constexpr const char* kManifest = "/bundles/manifest.txt";
  stand_.http.route("GET", kManifest,
                    gametest::Reply(200, stand_.data.bundleManifest).after(kHeldSeconds));
  const std::vector<std::string> words = {"zkclient", "--server", stand_.Url(), "--fast"};
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  const auto parsed = ClientArgs::Parse(static_cast<int>(argv.size()), argv.data());
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;

  StartupRun::Options options;
  options.server = stand_.Url();
  options.maxSeconds = testsupport::kStartupSafetySeconds;
  // The stretches of frames with a request in flight, seen after each frame.
  std::vector<Stretch> inFlight;
  std::optional<std::pair<Clock::time_point, double>> since;
  options.eachFrame = [&] {
    const double game = engine::World::current()->time().time_d();
    if (NetworkManager::RequestsInFlight() > 0) {
      if (!since) since.emplace(Clock::now(), game);
    } else if (since) {
      inFlight.push_back({SecondsSince(since->first), game - since->second});
      since.reset();
    }
  };
  bool stepped = false;
  double lobbyGame = 0, lobbyWall = 0;
  int64_t lobbyFrames = 0;
  const StartupRun::Result r = testsupport::StartOnce(
      options,
      [&] {
        engine::World* world = engine::World::current();
        ASSERT_NE(world, nullptr);
        stepped = SteppedClock::Steps(*world);
        const double from = world->time().time_d();
        const int64_t firstFrame = world->time().frame_count();
        const Clock::time_point wall = Clock::now();
        while (world->time().time_d() - from < 60.0 &&
               world->time().frame_count() - firstFrame < 100000)
          world->tick();
        lobbyGame = world->time().time_d() - from;
        lobbyWall = SecondsSince(wall);
        lobbyFrames = world->time().frame_count() - firstFrame;
      },
      {}, ClientArgs::RoadClock(parsed->args));
  ASSERT_TRUE(r.lobby) << r.lastStep;
  EXPECT_TRUE(stepped);

  bool asked = false;
  for (const auto& got : stand_.http.received()) asked = asked || got.path == kManifest;
  EXPECT_TRUE(asked) << "the start-up did not ask for the held reply";
  // The held reply: the longest stretch in flight, which stood the clock still.
  Stretch held;
  for (const Stretch& s : inFlight)
    if (s.wall > held.wall) held = s;
  EXPECT_GE(held.wall, kHeldSeconds - 0.05);
  EXPECT_LE(held.game, 2.0 / 60.0 + 1e-9) << "game time ran on while the reply was awaited";

  EXPECT_GE(lobbyGame, 60.0);
  EXPECT_GE(lobbyFrames, 3600);
  EXPECT_LT(lobbyWall, 20.0) << "a minute of game time in the lobby took " << lobbyWall << " s";
}

}  // namespace
