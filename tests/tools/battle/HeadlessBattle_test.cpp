// The headless battle runner on the sample line-ups: the battle runs to its result, the per-step
// digests repeat exactly for the same seed and line-ups, and change with the seed or the line-up.

#include "tools/battle/HeadlessBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/InGameEnums.h"
#include "engine/base/strings.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"

namespace {

class HeadlessBattleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TableManager::Init(battlesample::MakeGroup()).ok()); }

  static headless::BattleOptions Sample(int32_t seed) {
    headless::BattleOptions o;
    o.seed = seed;
    o.allies.assign(std::begin(battlesample::kHeroes), std::end(battlesample::kHeroes));
    o.enemies.assign(std::begin(battlesample::kMonsters), std::end(battlesample::kMonsters));
    return o;
  }
  static headless::BattleOutcome RunOnce(const headless::BattleOptions& o) {
    headless::HeadlessBattle battle;
    return battle.Run(o);
  }
};

TEST_F(HeadlessBattleTest, TheSampleBattleRunsToItsResultOnTheTimeLimit) {
  const headless::BattleOutcome out = RunOnce(Sample(7));
  ASSERT_TRUE(out.decided) << "phase " << out.finalPhase << " limit " << out.limitLeft << " units "
                           << out.units << " steps " << out.steps;
  // Skill kinds without behaviour deal no damage: both sides stand until the 90-second limit,
  // which a campaign battle loses.
  EXPECT_TRUE(out.timeOut);
  EXPECT_FALSE(out.win);
  // The clock counts until less than one second is left.
  EXPECT_GT(out.battleSeconds, Battle::Constants::BATTLE_TIME_LIMIT_DEFAULT - 1.0f);
  EXPECT_LT(out.limitLeft, 1.0f);
  EXPECT_EQ(out.units, 10);
  EXPECT_GT(out.gameOverStep, 0);
  EXPECT_EQ(out.hashes.size(), static_cast<size_t>(out.steps));
  EXPECT_EQ(out.hashes.back(), out.digest);
}

TEST_F(HeadlessBattleTest, TheSameSeedAndLineUpsRepeatEveryStepsDigest) {
  const headless::BattleOutcome a = RunOnce(Sample(7));
  const headless::BattleOutcome b = RunOnce(Sample(7));
  EXPECT_EQ(a.steps, b.steps);
  EXPECT_EQ(a.hashes, b.hashes);
  // The digests follow the battle: the units move, so they are not one value throughout.
  ASSERT_GT(a.hashes.size(), 2u);
  EXPECT_NE(a.hashes.front(), a.hashes.back());
}

TEST_F(HeadlessBattleTest, FramesOfManyStepsRunTheSameSteps) {
  const headless::BattleOutcome one = RunOnce(Sample(7));
  for (float stepsPerFrame : {2.5f, 100.0f}) {
    headless::BattleOptions fast = Sample(7);
    fast.stepsPerFrame = stepsPerFrame;
    const headless::BattleOutcome out = RunOnce(fast);
    // Up to the game over the steps are the same; the result delay after it counts frame time,
    // so longer frames run a few more steps before the result.
    ASSERT_EQ(out.gameOverStep, one.gameOverStep) << stepsPerFrame;
    ASSERT_GE(out.hashes.size(), static_cast<size_t>(out.gameOverStep));
    EXPECT_TRUE(
        std::equal(one.hashes.begin(), one.hashes.begin() + one.gameOverStep, out.hashes.begin()))
        << stepsPerFrame;
    EXPECT_TRUE(out.decided);
    EXPECT_LT(out.frames, one.frames) << stepsPerFrame;
  }
}

TEST_F(HeadlessBattleTest, ReplayingTheCastRecordRepeatsTheDigests) {
  // No one touches a skill in a headless run: the battle is fully automatic and has no record,
  // and its replay runs on auto.
  const headless::BattleOutcome first = RunOnce(Sample(7));
  EXPECT_FALSE(first.replayText.has_value());
  headless::BattleOptions replay = Sample(7);
  replay.replay = true;
  replay.replayText = first.replayText;
  const headless::BattleOutcome again = RunOnce(replay);
  EXPECT_TRUE(again.decided);
  EXPECT_EQ(again.hashes, first.hashes);
}

TEST_F(HeadlessBattleTest, AnotherLineUpChangesTheDigests) {
  const headless::BattleOutcome base = RunOnce(Sample(7));
  headless::BattleOptions fewer = Sample(7);
  fewer.enemies[2] = 0;
  EXPECT_NE(RunOnce(fewer).hashes, base.hashes);
}

TEST_F(HeadlessBattleTest, WithoutDigestsKeptTheFinalDigestIsTheSame) {
  headless::BattleOptions o = Sample(11);
  const headless::BattleOutcome kept = RunOnce(o);
  o.keepHashes = false;
  const headless::BattleOutcome bare = RunOnce(o);
  EXPECT_TRUE(bare.hashes.empty());
  EXPECT_EQ(bare.digest, kept.digest);
  EXPECT_EQ(bare.steps, kept.steps);
}

}  // namespace

namespace {

// The campaign entry: the stage entered through the battle set-up, the begin and finish requests
// answered by the scripted game server, the result popup opened.
class CampaignEntryTest : public HeadlessBattleTest {
 protected:
  static headless::BattleOptions Stage(int32_t stage, int32_t seed) {
    headless::BattleOptions o = Sample(seed);
    o.enemies.clear();
    o.campaignStage = stage;
    return o;
  }
  static size_t Numbers(const std::string& text) {
    return text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1;
  }
};

// The HP/MP text of full-HP units without MP in the given slots of the ten.
std::string FullHpText(int32_t filledSlots) {
  std::string text;
  for (int32_t slot = 0; slot < 10; ++slot) {
    text += (slot == 0 ? "" : ";") + std::string(slot < filledSlots ? "100000;0" : "0;0");
  }
  return text;
}

TEST_F(CampaignEntryTest, TheStageEntrySendsOneBeginAndItsBattleLosesOnTheTimeLimit) {
  const headless::BattleOutcome out = RunOnce(Stage(battlesample::kStage, 1234));
  ASSERT_TRUE(out.decided) << "phase " << out.finalPhase << " steps " << out.steps;
  // The begin request names the saved troop's heroes, slot by slot, with the player's token.
  const auto begins = out.RequestsTo("/Campaign/Begin");
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0]->Field("heroids"), "1;2;3;4;5");
  EXPECT_EQ(begins[0]->Field("token"), "headless-token");
  // The reply's seed started the battle; its heroes and the stage row's monsters stand.
  EXPECT_EQ(out.seed, 1234);
  EXPECT_EQ(out.units, 10);
  EXPECT_TRUE(out.timeOut);
  EXPECT_FALSE(out.win);
  EXPECT_GT(out.battleSeconds, Battle::Constants::BATTLE_TIME_LIMIT_DEFAULT - 1.0f);
  EXPECT_EQ(out.hashes.size(), static_cast<size_t>(out.steps));
  // A lost campaign battle sends no finish and opens the loss.
  EXPECT_TRUE(out.RequestsTo("/Campaign/Finish").empty());
  EXPECT_EQ(std::count(out.resultAsks.begin(), out.resultAsks.end(),
                       "ResultPopup_Campaign.InitializeLose"),
            1);
  // No one dealt damage: ten slots of three zero totals, and every unit at full HP.
  EXPECT_EQ(Numbers(out.statistics), 30u);
  EXPECT_EQ(out.statistics.find_first_not_of("0;"), std::string::npos) << out.statistics;
  EXPECT_EQ(out.hpmp, FullHpText(10));
}

TEST_F(CampaignEntryTest, AWonStageSendsItsFinishWithTheOutcomesTextsAndOpensTheWin) {
  // No enemy stands: the battle is won in its first play step.
  const headless::BattleOutcome out = RunOnce(Stage(battlesample::kEmptyStage, 99));
  ASSERT_TRUE(out.decided);
  EXPECT_TRUE(out.win);
  EXPECT_FALSE(out.timeOut);
  EXPECT_EQ(out.units, 5);
  EXPECT_EQ(out.hpmp, FullHpText(5));
  const auto finishes = out.RequestsTo("/Campaign/Finish");
  ASSERT_EQ(finishes.size(), 1u);
  const headless::SentRequest& finish = *finishes[0];
  EXPECT_EQ(finish.Field("statistics"), out.statistics);
  EXPECT_EQ(finish.Field("hpmps"), out.hpmp);
  EXPECT_EQ(finish.Field("token"), "headless-token");
  // A fully automatic battle has no cast record, and an empty text is no field.
  EXPECT_FALSE(out.replayText.has_value());
  EXPECT_FALSE(finish.Field("playdata").has_value());
  EXPECT_TRUE(finish.Field("lcp").has_value());
  // The finish goes out once, then its reply opens the win popup and marks the stage cleared.
  const auto at = [&](const char* ask) {
    return std::find(out.resultAsks.begin(), out.resultAsks.end(), ask) - out.resultAsks.begin();
  };
  const auto sent = at("SendFinish StageManager::Send_CampaignFinish");
  const auto popup = at("ResultPopup_Campaign.InitializeWin reply");
  ASSERT_LT(popup, static_cast<ptrdiff_t>(out.resultAsks.size()));
  EXPECT_LT(sent, popup);
  EXPECT_LT(popup, at("OnCampaignCleared"));
  EXPECT_EQ(out.RequestsTo("/Campaign/Begin").size(), 1u);
}

TEST_F(CampaignEntryTest, AFailedFinishOpensNoPopupAndTheRunStillEnds) {
  headless::BattleOptions o = Stage(battlesample::kEmptyStage, 99);
  o.finishStatus = 500;
  const headless::BattleOutcome out = RunOnce(o);
  EXPECT_TRUE(out.decided);
  EXPECT_TRUE(out.win);
  // The network client tries the finish twice; the second failure reaches the battle, which shows
  // no box of its own because the error filter's restart box ends the session.
  EXPECT_EQ(out.RequestsTo("/Campaign/Finish").size(), 2u);
  EXPECT_EQ(std::count(out.resultAsks.begin(), out.resultAsks.end(),
                       "SendFinish StageManager::Send_CampaignFinish"),
            1);
  for (const std::string& ask : out.resultAsks) {
    EXPECT_EQ(ask.find("ResultPopup_"), std::string::npos) << ask;
    EXPECT_EQ(ask.find("MessageBox "), std::string::npos) << ask;
  }
  EXPECT_EQ(out.finalPhase, static_cast<int32_t>(Battle::InGameStateType::NONE));
}

TEST_F(CampaignEntryTest, AFinishTheServerRefusesEndsTheRunAtTheBattlesBox) {
  headless::BattleOptions o = Stage(battlesample::kEmptyStage, 99);
  const headless::BattleOutcome good = RunOnce(o);
  o.finishBody = R"({"result":17})";
  const headless::BattleOutcome out = RunOnce(o);
  EXPECT_TRUE(out.decided);
  EXPECT_EQ(out.RequestsTo("/Campaign/Finish").size(), 1u);
  EXPECT_NE(std::find(out.resultAsks.begin(), out.resultAsks.end(),
                      "MessageBox ui_localize_alarm ERROR_ALREADY_FRIEND"),
            out.resultAsks.end());
  for (const std::string& ask : out.resultAsks)
    EXPECT_EQ(ask.find("ResultPopup_"), std::string::npos) << ask;
  // The box is the battle's last word: the run ends there, as at the popup, without the wait.
  EXPECT_EQ(out.steps, good.steps);
  EXPECT_EQ(out.frames, good.frames);
}

TEST_F(CampaignEntryTest, TheBeginNamesTheTroopSlotBySlotAndTheReplysHeroesStand) {
  struct Case {
    std::vector<int32_t> allies;
    const char* heroids;
    int32_t units;
  } cases[] = {
      {{11, 12, 13, 14, 15}, "1;2;3;4;5", 10},
      {{11, 0, 13, 0, 15}, "1;;3;;5", 8},
      {{0, 0, 0, 0, 12}, ";;;;5", 6},
  };
  for (const Case& c : cases) {
    headless::BattleOptions o = Stage(battlesample::kStage, 3);
    o.allies = c.allies;
    o.maxSteps = 60;  // the entry and the first second are enough
    const headless::BattleOutcome out = RunOnce(o);
    const auto begins = out.RequestsTo("/Campaign/Begin");
    ASSERT_EQ(begins.size(), 1u) << c.heroids;
    EXPECT_EQ(begins[0]->Field("heroids"), c.heroids);
    EXPECT_EQ(out.units, c.units) << c.heroids;
    EXPECT_EQ(out.steps, 60) << c.heroids;
  }
}

TEST_F(CampaignEntryTest, TwoRunsGiveTheSameDigestsTextsAndRequests) {
  for (int32_t stage : {battlesample::kStage, battlesample::kEmptyStage}) {
    const headless::BattleOutcome a = RunOnce(Stage(stage, 5));
    const headless::BattleOutcome b = RunOnce(Stage(stage, 5));
    ASSERT_GT(a.hashes.size(), 2u) << stage;
    EXPECT_EQ(a.hashes, b.hashes) << stage;
    EXPECT_EQ(a.statistics, b.statistics) << stage;
    EXPECT_EQ(a.hpmp, b.hpmp) << stage;
    EXPECT_EQ(a.replayText, b.replayText) << stage;
    EXPECT_EQ(a.requests, b.requests) << stage;
    EXPECT_EQ(a.resultAsks, b.resultAsks) << stage;
  }
}

TEST_F(CampaignEntryTest, FramesOfManyStepsRunTheSameCampaignSteps) {
  const headless::BattleOutcome one = RunOnce(Stage(battlesample::kStage, 5));
  headless::BattleOptions fast = Stage(battlesample::kStage, 5);
  fast.stepsPerFrame = 100.0f;
  const headless::BattleOutcome out = RunOnce(fast);
  ASSERT_TRUE(out.decided);
  ASSERT_EQ(out.gameOverStep, one.gameOverStep);
  ASSERT_GE(out.hashes.size(), static_cast<size_t>(out.gameOverStep));
  EXPECT_TRUE(
      std::equal(one.hashes.begin(), one.hashes.begin() + one.gameOverStep, out.hashes.begin()));
  EXPECT_EQ(out.hpmp, one.hpmp);
  EXPECT_LT(out.frames, one.frames);
}

}  // namespace

namespace {

// A labyrinth battle entered through the battle set-up and the labyrinth manager: its begin and
// finish go through the manager, and its party then carries the HP and MP of the battle's text.
TEST_F(HeadlessBattleTest, ALabyrinthBattleFinishesThroughTheManagerAndThePartyCarriesItsText) {
  headless::BattleOptions o = Sample(7);
  o.maze = true;
  // The allies enter wounded; skill kinds without behaviour deal no damage, so they leave so.
  o.mazeAllyHp = 60000;
  o.mazeAllyMp = 500;
  const headless::BattleOutcome out = RunOnce(o);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.RequestsTo("/Maze/Begin").size(), 1u);
  const auto finishes = out.RequestsTo("/Maze/Finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0]->Field("hpmps"), out.hpmp);
  EXPECT_EQ(finishes[0]->Field("win"), out.win ? "True" : "False");
  const auto asked = [&](const std::string& ask) {
    return std::find(out.resultAsks.begin(), out.resultAsks.end(), ask) != out.resultAsks.end();
  };
  EXPECT_TRUE(asked("SendFinish MazeManager::Send_FinishBattle"));
  EXPECT_TRUE(asked(std::string("ResultPopup_Maze.") +
                    (out.win ? "InitializeWin" : "InitializeLose") + " reply"));
  // Hero k + 1 stands in troop slot k: its HP and MP are parts 2k and 2k + 1 of the text.
  const std::vector<std::string> parts = engine::split(out.hpmp, ';');
  ASSERT_EQ(parts.size(), 20u);
  std::vector<std::string> expected;
  for (size_t k = 0; k < o.allies.size() && k < 5; ++k)
    if (o.allies[k] != 0)
      expected.push_back(std::to_string(k + 1) + ":" + parts[2 * k] + "/" + parts[2 * k + 1]);
  EXPECT_NE(out.hpmp.find("60000;"), std::string::npos) << out.hpmp;
  std::vector<std::string> party = out.mazeParty;
  std::sort(party.begin(), party.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(party, expected);
}

}  // namespace
