// The main job's road past the lobby, in process, against the loopback game server playing the
// battle sample's campaign on the sample's packed art: start-up to the lobby, then the battle
// button, the stage popup of 1-1, the formation editor's taps and start (Campaign/Begin with the
// tapped heroes), the battle fought to its end at the HUD's fastest speed, the result popup (a
// won battle's Campaign/Finish reply applied before it), its next button and the lobby again. A
// win leaves the lobby's map on 1-2 with the stage's gold added; a loss (one hero) sends no
// finish and leaves both as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "engine/base/log.h"
#include "engine/media/particles.h"
#include "support/CampaignRoad.h"
#include "support/PinnedRuns.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"

namespace {

using Strings = std::vector<std::string>;

class CampaignMainJob : public ::testing::Test {
 protected:
  // First, so that it goes last: the process as this test found it, put back after it.
  testsupport::ProcessState process_;

  void SetUp() override {
    engine::log::set_echo(false);
    heard_ = engine::log::add_listener([this](engine::log::Level level, std::string_view text) {
      if (level == engine::log::Level::Warning) warnings_.emplace_back(text);
    });
    ASSERT_TRUE(stand_.Open()) << stand_.error;
  }
  void TearDown() override {
    engine::log::remove_listener(heard_);
    boottest::ClientServicesWorld::TakeBackHooks();
    engine::log::set_echo(true);
  }
  // The warnings that contain the text.
  Strings WarningsWith(const std::string& text) const {
    Strings out;
    for (const std::string& w : warnings_)
      if (w.find(text) != std::string::npos) out.push_back(w);
    return out;
  }

  CampaignRun::Result Play(bool lose) {
    const testsupport::CampaignPlay play = testsupport::PlayFirstStage(stand_.Url(), lose);
    EXPECT_TRUE(play.startup.lobby) << play.startup.lastStep;
    return play.road;
  }
  // The named field of every request to the path, in order.
  Strings FieldOfRequestsTo(const std::string& path, const std::string& field) const {
    Strings out;
    for (const auto& got : stand_.game.requests()) {
      if (got.path != path) continue;
      std::string value = "(absent)";
      for (const auto& [n, v] : got.fields)
        if (n == field) value = v;
      out.push_back(value);
    }
    return out;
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

  testsupport::CampaignStand stand_;
  uint64_t heard_ = 0;
  Strings warnings_;
};

const Strings kRoad = {"battle button", "stage popup",  "formation", "battle start",
                       "battle end",    "result popup", "rewards",   "lobby"};

TEST_F(CampaignMainJob, AWonFirstStageLeavesTheLobbyOnTheNextStageWithItsGold) {
  engine::ParticleLog::clear();
  const CampaignRun::Result r = Play(false);
  EXPECT_EQ(Steps(r), kRoad) << r.shown;
  ASSERT_TRUE(r.ok()) << r.lastStep << "; shown: " << r.shown;
  EXPECT_TRUE(r.decided);
  EXPECT_TRUE(r.win);
  EXPECT_GT(r.battleSteps, 0);
  // The display was on: the hits showed their markers and played their sounds beside the music.
  EXPECT_GT(r.damageMarkers, 1);
  EXPECT_GT(r.battleSounds, 1);
  // The sample's effect bundle names the battle's code-built clip effects: the client's pools
  // make every effect the battle asks for, and the skills' clips play them.
  EXPECT_EQ(WarningsWith("has no template"), Strings{});
  const Strings played = engine::ParticleLog::calls();
  EXPECT_TRUE(std::ranges::any_of(played, [](const std::string& c) {
    return c.starts_with("play fx_swing");
  })) << testing::PrintToString(played.size());
  // Any asset missing is logged once.
  EXPECT_EQ(std::set<std::string>(warnings_.begin(), warnings_.end()).size(), warnings_.size())
      << testing::PrintToString(warnings_);
  EXPECT_EQ(Detail(r, "stage popup"), "1-1");
  EXPECT_EQ(Detail(r, "formation"), "heroes 1;2;3;4;5 (vanguard, duelist, spark, archer, cleric)");
  // The popup's reward row shows the stage's gold, as the finish reply gained it.
  EXPECT_EQ(Detail(r, "result popup"), "win, rewards 300");
  EXPECT_EQ(FieldOfRequestsTo("/Campaign/Begin", "heroids"), Strings{"1;2;3;4;5"});
  EXPECT_EQ(FieldOfRequestsTo("/Campaign/Finish", "token").size(), 1u);
  EXPECT_EQ(r.progressBefore, "1-1");
  EXPECT_EQ(r.progress, "1-2");
  EXPECT_EQ(r.goldGained, 300);
  EXPECT_EQ(r.gold, r.goldBefore + 300);
  EXPECT_EQ(r.markedStage, 2);
  EXPECT_EQ(r.mismatch, "");

  // The headless runner's campaign entry of the same heroes and seed fights the same battle,
  // step by step: the client's windows, its display and the HUD's speed tier change no step.
  auto samples = headless::LoadBattleSamples(headless::DefaultSamplesFolder());
  ASSERT_TRUE(samples.ok()) << samples.error().message;
  ASSERT_TRUE((*samples)->InitTables().ok());
  headless::BattleOptions o;
  o.seed = stand_.data.campaignSeed;
  o.samples = *samples;
  o.allies.assign(std::begin(headless::SampleLineUps::kHeroes),
                  std::end(headless::SampleLineUps::kHeroes));
  o.campaignStage = headless::SampleLineUps::kCampaignBattleID;
  headless::HeadlessBattle runner;
  const headless::BattleOutcome expected = runner.Run(o);
  ASSERT_TRUE(expected.decided);
  EXPECT_TRUE(expected.win);
  // The road counts the steps up to the game over; the state they settle in is the same.
  EXPECT_EQ(r.battleSteps, expected.gameOverStep);
  EXPECT_EQ(r.digest, expected.digest);
  // The same battle as the optimized build's main job: its steps and digest as pinned.
  EXPECT_TRUE(testsupport::MatchesPinnedStep("main", "battle end", Detail(r, "battle end")))
      << Detail(r, "battle end");
}

TEST_F(CampaignMainJob, ALostFirstStageSendsNoFinishAndLeavesTheLobbyOnIt) {
  const CampaignRun::Result r = Play(true);
  EXPECT_EQ(Steps(r), kRoad) << r.shown;
  ASSERT_TRUE(r.ok()) << r.lastStep << "; shown: " << r.shown;
  EXPECT_TRUE(r.decided);
  EXPECT_FALSE(r.win);
  EXPECT_EQ(Detail(r, "formation"), "heroes 1;;;; (vanguard)");
  EXPECT_EQ(Detail(r, "result popup"), "loss");
  EXPECT_TRUE(testsupport::MatchesPinnedStep("lose", "battle end", Detail(r, "battle end")))
      << Detail(r, "battle end");
  EXPECT_EQ(FieldOfRequestsTo("/Campaign/Begin", "heroids"), Strings{"1;;;;"});
  EXPECT_TRUE(FieldOfRequestsTo("/Campaign/Finish", "token").empty());
  EXPECT_EQ(r.progress, "1-1");
  EXPECT_EQ(r.gold, r.goldBefore);
  EXPECT_EQ(r.markedStage, 1);
  EXPECT_EQ(r.mismatch, "");
}

// On the same device the editor opens with the last line-up (the five heroes of a won stage): the
// weak line-up taps four of them off again.
TEST_F(CampaignMainJob, TheEditorsLastLineUpIsTappedDownToTheOneHeroOfAWeakLineUp) {
  ASSERT_TRUE(Play(false).ok());
  stand_.Serve();  // the server's campaign starts over on 1-1
  const CampaignRun::Result r = Play(true);
  ASSERT_TRUE(r.ok()) << r.lastStep << "; shown: " << r.shown;
  EXPECT_EQ(Detail(r, "formation"), "heroes 1;;;; (vanguard)");
  EXPECT_FALSE(r.win);
  EXPECT_EQ(FieldOfRequestsTo("/Campaign/Begin", "heroids"), (Strings{"1;2;3;4;5", "1;;;;"}));
}

}  // namespace
