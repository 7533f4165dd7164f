#include <gtest/gtest.h>

#include <string>

#include "boot/startup/CampaignRun.h"

namespace {

CampaignRun::Result Won(std::string progress, int32_t marked, int64_t gold) {
  CampaignRun::Result r;
  r.decided = true;
  r.win = true;
  r.progressBefore = "1-1";
  r.progress = std::move(progress);
  r.markedStage = marked;
  r.goldBefore = 10000;
  r.goldGained = 300;
  r.gold = gold;
  return r;
}

}  // namespace

// The lobby's final check names each value that differs from what the outcome should give, with
// the value expected and the one found: a second run against a server that kept the first run's
// account says which of the progress, the marked stage and the gold moved otherwise.
TEST(CampaignFinalCheckTest, EachDifferingValueIsNamedWithTheExpectedAndTheFound) {
  struct Case {
    const char* name;
    CampaignRun::Result r;
    int32_t expectedStage;
    std::string mismatch;
  } cases[] = {
      {"a win as it should be", Won("1-2", 2, 10300), 2, ""},
      {"the gold", Won("1-2", 2, 10600), 2, "gold: expected 10300 (10000 + 300), found 10600"},
      {"the progress stood", Won("1-1", 1, 10300), 1, "progress: expected past 1-1, found 1-1"},
      {"the map", Won("1-2", 0, 10300), 2, "stage marked: expected 2, found none"},
      {"a progress without a stage", Won("done", 0, 10300), 0,
       "stage: expected one named by the progress, found \"done\""},
      {"two at once", Won("1-2", 1, 10000), 2,
       "stage marked: expected 2, found 1; gold: expected 10300 (10000 + 300), found 10000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CampaignRun::FinalCheck(c.r, c.expectedStage), c.mismatch) << c.name;
  }

  CampaignRun::Result lost = Won("1-1", 1, 10000);
  lost.win = false;
  lost.goldGained = 0;
  EXPECT_EQ(CampaignRun::FinalCheck(lost, 1), "");
  lost.progress = "1-2";
  EXPECT_EQ(CampaignRun::FinalCheck(lost, 1), "progress: expected 1-1, found 1-2");
}
