// The main job's road past the lobby, in process, against the loopback game server playing the
// battle sample's campaign on the sample's packed art: start-up to the lobby, then the battle
// button, the stage popup of 1-1, the formation editor's taps and start (Campaign/Begin with the
// tapped heroes), the battle fought to its end at the HUD's fastest speed, the result popup (a
// won battle's Campaign/Finish reply applied before it), its next button and the lobby again. A
// win leaves the lobby's map on 1-2 with the stage's gold added; a loss (one hero) sends no
// finish and leaves both as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "boot/startup/CampaignRun.h"
#include "boot/startup/StartupRun.h"
#include "engine/base/log.h"
#include "engine/testing/loopback_server.h"
#include "support/StartupRoad.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "tables/CSVBank.h"
#include "tools/Packing.h"
#include "tools/battle/BattleSamples.h"

namespace {

using Strings = std::vector<std::string>;

class CampaignMainJob : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.emplace();
    const std::filesystem::path server = temp_->paths().data.parent_path() / "bundle-server";
    auto packed = Packing::PackSample(
        ZK_SAMPLE_DIR, {temp_->paths().resources, server, temp_->paths().shipped});
    ASSERT_TRUE(packed.ok()) << packed.error().message;
    auto made = gametest::MakeStartupData(2);
    ASSERT_TRUE(made.ok()) << made.error().message;
    data_ = std::move(made).value();
    const std::filesystem::path samples = headless::DefaultSamplesFolder();
    ASSERT_TRUE(gametest::UseBattleSamples(data_, 2, samples / "tables").ok());
    ASSERT_TRUE(gametest::LoadPackedBundles(data_, server).ok());
    ASSERT_TRUE(CampaignRun::UseBattleSamples(samples).ok());
    ASSERT_TRUE(http_.start(0));
    gametest::ServeStartupData(game_, data_, http_.url(""));
    engine::log::set_echo(false);
  }
  void TearDown() override {
    engine::log::set_echo(true);
    http_.stop();
    CSVBank::Map.clear();
    temp_.reset();
  }

  // Start-up to the lobby, then the campaign road, in one fresh world.
  CampaignRun::Result Play(bool lose) {
    StartupRun::Options startup;
    startup.server = http_.url("");
    startup.maxSeconds = 20.0;
    std::optional<CampaignRun::Result> road;
    const StartupRun::Result started = testsupport::StartOnce(startup, [&] {
      CampaignRun::Options options;
      options.lose = lose;
      if (engine::World* world = engine::World::current()) road = CampaignRun::Run(*world, options);
    });
    EXPECT_TRUE(started.lobby) << started.lastStep;
    return road.value_or(CampaignRun::Result{});
  }
  std::vector<const gametest::ServerRequest*> RequestsTo(const std::string& path) const {
    requests_ = game_.requests();
    std::vector<const gametest::ServerRequest*> out;
    for (const auto& got : requests_)
      if (got.path == path) out.push_back(&got);
    return out;
  }
  static std::string Field(const gametest::ServerRequest& r, const std::string& name) {
    for (const auto& [n, v] : r.fields)
      if (n == name) return v;
    return "(absent)";
  }
  static Strings Steps(const CampaignRun::Result& r) {
    Strings s;
    for (const auto& t : r.steps) s.push_back(t.step);
    return s;
  }
  static std::string Detail(const CampaignRun::Result& r, const std::string& step) {
    for (const auto& t : r.steps)
      if (t.step == step) return t.detail;
    return "(not reached)";
  }

  std::optional<testsupport::TempPaths> temp_;
  gametest::StartupData data_;
  engine::testing::LoopbackServer http_;
  gametest::LoopbackGameServer game_{http_};
  mutable std::vector<gametest::ServerRequest> requests_;
};

const Strings kRoad = {"battle button", "stage popup", "formation", "battle start",
                       "battle end",    "result popup", "rewards",  "lobby"};

TEST_F(CampaignMainJob, AWonFirstStageLeavesTheLobbyOnTheNextStageWithItsGold) {
  const CampaignRun::Result r = Play(false);
  EXPECT_EQ(Steps(r), kRoad) << r.lastStep;
  ASSERT_TRUE(r.ok()) << r.lastStep;
  EXPECT_TRUE(r.decided);
  EXPECT_TRUE(r.win);
  EXPECT_GT(r.battleSteps, 0);
  EXPECT_EQ(Detail(r, "stage popup"), "1-1");
  EXPECT_EQ(Detail(r, "formation"), "heroes 1;2;3;4;5");
  EXPECT_EQ(Detail(r, "result popup"), "win");
  const auto begins = RequestsTo("/Campaign/Begin");
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(Field(*begins[0], "heroids"), "1;2;3;4;5");
  EXPECT_EQ(RequestsTo("/Campaign/Finish").size(), 1u);
  EXPECT_EQ(r.progressBefore, "1-1");
  EXPECT_EQ(r.progress, "1-2");
  EXPECT_EQ(r.goldGained, 300);
  EXPECT_EQ(r.gold, r.goldBefore + 300);
  EXPECT_EQ(r.markedStage, 2);
}

TEST_F(CampaignMainJob, ALostFirstStageSendsNoFinishAndLeavesTheLobbyOnIt) {
  const CampaignRun::Result r = Play(true);
  EXPECT_EQ(Steps(r), kRoad) << r.lastStep;
  ASSERT_TRUE(r.ok()) << r.lastStep;
  EXPECT_TRUE(r.decided);
  EXPECT_FALSE(r.win);
  EXPECT_EQ(Detail(r, "formation"), "heroes 1;;;;");
  EXPECT_EQ(Detail(r, "result popup"), "loss");
  const auto begins = RequestsTo("/Campaign/Begin");
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(Field(*begins[0], "heroids"), "1;;;;");
  EXPECT_TRUE(RequestsTo("/Campaign/Finish").empty());
  EXPECT_EQ(r.progress, "1-1");
  EXPECT_EQ(r.gold, r.goldBefore);
  EXPECT_EQ(r.markedStage, 1);
}

}  // namespace
