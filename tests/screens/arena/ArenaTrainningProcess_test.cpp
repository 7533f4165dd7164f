// The training room's texts: each row's bonus now and after the next step at a level, the
// passes done, the cost of the next step against the owned amounts, and the finished room.

#include "screens/arena/ArenaTrainningProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace {

TEST(ArenaTrainningText, CountAndMaterialTexts) {
  EXPECT_EQ(ArenaTrainningProcess::CountText(0, 5), "<color=#EFB435><size=34>0</size></color>/5");
  const struct {
    int64_t cost, owned;
    const char* colour;
  } cases[] = {{100, 99, "#D34316"}, {100, 100, "#FFECA9"}, {100, 5000, "#FFECA9"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ArenaTrainningProcess::MaterialText(c.cost, c.owned),
              std::string("<b><color=") + c.colour + ">" +
                  Helper_Currency::ChangeMeasureToNumber(c.cost) + "</color></b><color=#8C7E4E>/" +
                  Helper_Currency::ChangeMeasureToNumber(c.owned) + "</color>")
        << c.cost << " " << c.owned;
  }
}

TEST(ArenaTrainningText, BonusTextsKeepOneDecimalAndMarkIdleGains) {
  const struct {
    float value;
    bool percent;
    const char* text;
  } cases[] = {{0, false, "+0"}, {30, false, "+30"}, {7.5f, true, "+7.5%"}, {10, true, "+10%"}};
  for (const auto& c : cases) EXPECT_EQ(ArenaTrainning::BonusText(c.value, c.percent), c.text);
}

}  // namespace

namespace {

// Eight rows of RaiseCount 10 (the last an idle gold gain of 2.5) and five passes.
class ArenaTrainningLines : public ::testing::Test {
 protected:
  void SetUp() override {
    auto group = registrytest::MakeMinimalGroup();
    for (int i = 0; i < 8; ++i) {
      auto row = registrytest::AddRow(group->TrainingRoomTable);
      row->index = i + 1;
      row->StepType = i == 7 ? "Auto" : "Status";
      row->Contents = i == 7 ? "GOLD" : "ATK";
      row->RaiseCount = i == 7 ? 2.5f : 10.0f;
      row->BasicCost = "CURRENCY,GOLD,100";
    }
    auto config = registrytest::AddRow(group->ArenaConfigTable);
    config->Name = "TrainingRoationMax";
    config->Value = "5";
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
};

TEST_F(ArenaTrainningLines, EachLineShowsItsBonusNowAndOnTheNextRowAfterTheStep) {
  using L = TrainningStatusInfomation;
  struct Case {
    int32_t index, group, indiv;
    std::string before, after;
    bool next;
  };
  const Case cases[] = {
      // Level 0: every line +0, the first one shows +10 next.
      {0, 0, 0, "+0", "+10", true},
      {1, 0, 0, "+0", "+10", false},
      {6, 0, 0, "+0", "+10", false},
      // Level 19 (pass 2, next row 3): rows 0-2 trained thrice, row 3 goes from +20 to +30.
      {2, 2, 3, "+30", "+30", false},
      {3, 2, 3, "+20", "+30", true},
      {4, 2, 3, "+20", "+30", false},
      // The idle gold row at pass 3: +7.5% before its step, +10% once trained in the pass.
      {7, 3, 7, "+7.5%", "+10%", true},
      {7, 3, 0, "+7.5%", "+10%", false},
      // Training complete: no next value anywhere.
      {0, 5, 0, "+50", "+60", false},
      // No such row.
      {8, 0, 0, "", "", false},
  };
  for (const Case& c : cases) {
    const L::Values v = L::LineValues(c.index, c.group, c.indiv);
    EXPECT_EQ(v.before, c.before) << c.index << " at " << c.group << "/" << c.indiv;
    EXPECT_EQ(v.after, c.after) << c.index << " at " << c.group << "/" << c.indiv;
    EXPECT_EQ(v.next, c.next) << c.index << " at " << c.group << "/" << c.indiv;
  }
}

}  // namespace
