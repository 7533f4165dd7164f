// A new player's road in process, against the loopback game server playing the battle sample's
// opening on the sample's packed art: start-up sends the new-state request and asks for the
// first opening battle; the tutorial window frames each opening battle (its steps answered
// through the UI driver), the battles run with the fixed troop and no result popup, the screen
// fades between them, the final battle ends in the white flash and the change to the lobby, and
// the completion value of both opening tutorials reaches the game server once, after the change
// was asked for, followed by the two attribution events. A lost first battle goes on to the
// final one all the same; a restart before the end finds the server's bits still 0 and plays the
// opening from its first battle again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/io/fs.h"
#include "platform/AdjustManager.h"
#include "support/CampaignRoad.h"
#include "support/PinnedRuns.h"
#include "tools/battle/BattleSamples.h"

namespace {

using Strings = std::vector<std::string>;

std::string JoinCells(const Strings& parts, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? sep : "") + parts[i];
  return out;
}

// The sample's opening tutorials 1 and 4.
constexpr int64_t kOpeningBits = (1 << 1) | (1 << 4);

const Strings kOpeningRoad = {"opening battle 1", "battle end 1", "fade",
                              "opening battle 2", "battle end 2", "final flash",
                              "main scene",       "lobby",        "tutorial sent"};

class OpeningRoad : public ::testing::Test {
 protected:
  // First, so that it goes last: the process as this test found it, put back after it.
  testsupport::ProcessState process_;

  void SetUp() override { engine::log::set_echo(std::getenv("OPENING_ECHO") != nullptr); }
  void TearDown() override {
    boottest::ClientServicesWorld::TakeBackHooks();
    engine::log::set_echo(true);
    std::error_code ec;
    if (!tables_.empty()) std::filesystem::remove_all(tables_, ec);
  }
  // Opens the stand for a new player, on the sample's tables or on those of `tables`.
  void Open(const std::filesystem::path& tables = {}) {
    ASSERT_TRUE(stand_.Open(tables)) << stand_.error;
    stand_.data.tutorial = 0;
    stand_.Serve();
  }
  // A copy of the sample's tables whose first opening battle's monsters cannot be beaten (a
  // thousand times their HP): the battle runs to its time limit and is lost.
  std::filesystem::path UnbeatableFirstBattle() {
    namespace fs = std::filesystem;
    tables_ = fs::path(::testing::TempDir()) / "opening-road-tables";
    fs::remove_all(tables_);
    fs::copy(headless::DefaultSamplesFolder() / "tables", tables_);
    auto text = engine::fs::read_all(tables_ / "BattleTutorial.csv");
    EXPECT_TRUE(text.ok());
    std::vector<std::string> lines = engine::split(text.value_or(""), '\n');
    const std::vector<std::string> header = engine::split(lines.at(0), ',');
    const size_t hp = std::find(header.begin(), header.end(), "MonsterAddHP") - header.begin();
    for (std::string& line : lines) {
      std::vector<std::string> cells = engine::split(line, ',');
      if (cells.empty() || cells[0] != "901") continue;
      cells.at(hp) = "100000";
      line = JoinCells(cells, ",");
    }
    std::ofstream(tables_ / "BattleTutorial.csv") << JoinCells(lines, "\n");
    return tables_;
  }
  static Strings Steps(const OpeningRun::Result& r) {
    Strings s;
    for (const auto& t : r.steps) s.push_back(t.step);
    return s;
  }
  // The steps with their frames and details, and the road's frames, for a failure's message.
  static std::string Trace(const OpeningRun::Result& r) {
    std::string out = std::to_string(r.frames) + " frames, " + std::to_string(r.ms) + " ms;";
    for (const auto& t : r.steps)
      out += " " + t.step + " (" + std::to_string(t.frame) + ": " + t.detail + ")";
    return out + "; shown: " + r.shown;
  }
  static std::string Detail(const OpeningRun::Result& r, const std::string& step) {
    for (const auto& t : r.steps)
      if (t.step == step) return t.detail;
    return "(not reached)";
  }
  // The value of every Account/Tutorial the server received, in order.
  Strings TutorialValues() const {
    Strings out;
    for (const auto& got : stand_.game.requests()) {
      if (got.path != "/Account/Tutorial") continue;
      for (const auto& [n, v] : got.fields)
        if (n == "tutorial") out.push_back(v);
    }
    return out;
  }
  int Requests(const std::string& path) const {
    int n = 0;
    for (const auto& got : stand_.game.requests()) n += got.path == path;
    return n;
  }

  testsupport::CampaignStand stand_;
  std::filesystem::path tables_;
};

TEST_F(OpeningRoad, ANewPlayerPlaysBothOpeningBattlesAndEntersTheLobby) {
  Open();
  const testsupport::OpeningPlay play = testsupport::PlayOpening(stand_.Url());
  ASSERT_TRUE(play.startup.openingBattle) << play.startup.lastStep;
  const OpeningRun::Result& r = play.road;
  EXPECT_EQ(Steps(r), kOpeningRoad) << Trace(r);
  ASSERT_TRUE(r.ok()) << r.lastStep << "; shown: " << r.shown;
  EXPECT_EQ(Detail(r, "opening battle 1"), "battle 901");
  EXPECT_EQ(Detail(r, "opening battle 2"), "battle 902");
  ASSERT_EQ(r.battles.size(), 2u);
  for (const OpeningRun::OpeningBattle& b : r.battles) {
    EXPECT_TRUE(b.win) << b.battleId;
    EXPECT_GT(b.steps, 0) << b.battleId;
  }
  EXPECT_EQ(r.battles[0].tutorialIndex, 1);
  EXPECT_EQ(r.battles[1].tutorialIndex, 4);
  // The same battles as the optimized build's new-player run: their steps and digests as pinned.
  for (const char* end : {"battle end 1", "battle end 2"})
    EXPECT_TRUE(testsupport::MatchesPinnedStep("new-player", end, Detail(r, end)))
        << end << ": " << Detail(r, end);
  EXPECT_FALSE(r.resultPopup);
  // One completion value with both opening tutorials, sent after the change to the lobby was
  // asked for; no campaign finish for the tutorial battles.
  EXPECT_EQ(r.expectedBits, kOpeningBits);
  EXPECT_EQ(TutorialValues(), Strings{std::to_string(kOpeningBits)});
  EXPECT_EQ(Detail(r, "tutorial sent"), std::to_string(kOpeningBits));
  EXPECT_TRUE(r.sentDuringSceneChange);
  EXPECT_EQ(Requests("/Campaign/Finish"), 0);
  // The start-up's login event, then the two of the opening's end.
  EXPECT_EQ(play.attribution, (Strings{std::string(AdjustManager::EVENT_LOGIN),
                                       std::string(AdjustManager::EVENT_COMPLETETUTORIAL),
                                       std::string(AdjustManager::EVENT_NEWCHARACTER)}));
}

TEST_F(OpeningRoad, ALostFirstBattleStillLeadsToTheFinalOne) {
  Open(UnbeatableFirstBattle());
  const testsupport::OpeningPlay play = testsupport::PlayOpening(stand_.Url());
  const OpeningRun::Result& r = play.road;
  EXPECT_EQ(Steps(r), kOpeningRoad) << Trace(r);
  ASSERT_TRUE(r.ok()) << r.lastStep << "; shown: " << r.shown;
  ASSERT_EQ(r.battles.size(), 2u);
  EXPECT_FALSE(r.battles[0].win);
  EXPECT_TRUE(r.battles[1].win);
  EXPECT_FALSE(r.resultPopup);
  EXPECT_EQ(TutorialValues(), Strings{std::to_string(kOpeningBits)});
}

TEST_F(OpeningRoad, ARestartAfterTheFirstBattlePlaysTheOpeningAgain) {
  Open();
  OpeningRun::Options first;
  first.stopAt = "fade";
  const testsupport::OpeningPlay stopped = testsupport::PlayOpening(stand_.Url(), first);
  ASSERT_EQ(stopped.road.lastStep, "fade") << stopped.road.shown;
  // The opening battle's flag stayed on the device: the server still has 0.
  EXPECT_TRUE(TutorialValues().empty());

  OpeningRun::Options again;
  again.stopAt = "opening battle 1";
  const testsupport::OpeningPlay restarted = testsupport::PlayOpening(stand_.Url(), again);
  ASSERT_TRUE(restarted.startup.openingBattle) << restarted.startup.lastStep;
  EXPECT_EQ(restarted.road.lastStep, "opening battle 1") << restarted.road.shown;
  EXPECT_EQ(Detail(restarted.road, "opening battle 1"), "battle 901");
  ASSERT_EQ(restarted.road.battles.size(), 1u);
  EXPECT_EQ(restarted.road.battles[0].tutorialIndex, 1);
}

}  // namespace
