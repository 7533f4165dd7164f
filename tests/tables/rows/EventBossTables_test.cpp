/*
 * Checks the event boss reward steps, the progress of a hand-in goal and the slots of a roulette
 * wheel, along with two ways a table load has to fail. The helpers Step and Slot build rows in
 * memory, so the rule tests need no table text. Damage is 64-bit, and one case goes past the
 * 32-bit range.
 */
#include "tables/rows/EventBossTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/FakeCSVTableSource.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using RewardRow = TableData::TableData_Eventbossreward;
using SlotRow = TableData::TableData_Eventroulette;

ZK_ROWS_TEST_EVERY_TABLE(EventBossTablesTest, ZK_TABLES_EventBoss)

// The damage is a 64-bit column: an empty cell fails the table.
TEST(EventBossTablesTest, AnEmptyDamageCellFailsTheTable) {
  tables_test::ScopedFakeSource source;
  source->AddToBank("EventBossReward.csv", TableData::EventBossRewardTable::FixtureCells({
                                               {"1", "40", "1", "", "", "", ""},
                                           }));
  auto empty = TableData::EventBossRewardTable::Create();
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().message,
            tables_test::Trace("EventBossReward.csv", 1, "EventBossStepUpDamage"));
}

TEST(EventBossTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  // The first name is the column as the loader looks it up, odd spelling included; a header with
  // the second spelling has to be refused. Changing the spelling in the loader alone would stop
  // the files from loading.
  tables_test::ExpectMisspeltColumnFails<TableData::EventCompleteTable>("ExchageCurrency",
                                                                        "ExchangeCurrency");
}

Shared<const RewardRow> Step(int32_t index, int32_t step, int64_t upDamage) {
  auto row = std::make_shared<RewardRow>();
  row->index = index;
  row->EventBossRewardID = 40;
  row->EventBossRewardStep = step;
  row->EventBossStepUpDamage = upDamage;
  row->EventBossBasicReward = "ITEM,101," + std::to_string(step);
  return row;
}

TEST(EventBossTablesTest, DamageSteps) {
  // Indexes run from 11, so index - 11 finds the row in this list again.
  const std::vector<Shared<const RewardRow>> steps = {Step(11, 1, 1000), Step(12, 2, 5000),
                                                      Step(13, 3, 20000)};
  struct Case {
    const char* name;
    int64_t damage;
    int32_t index;
    int32_t step;
  };
  // A step is current while the damage stays below its EventBossStepUpDamage: 999 is in step 1,
  // and 1000 moves on to step 2.
  const Case cases[] = {
      {"no damage yet", 0, 11, 1},
      {"below the first threshold", 999, 11, 1},
      {"a threshold reached belongs to the next step", 1000, 12, 2},
      {"between thresholds", 4999, 12, 2},
      {"the last threshold", 5000, 13, 3},
      {"negative damage", -5, 11, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Shared<const RewardRow> reached = TableData::GetEventBossRewardStep(steps, c.damage);
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->index, c.index);
    EXPECT_EQ(reached->EventBossRewardStep, c.step);
    EXPECT_EQ(reached.get(), steps[c.index - 11].get());  // the row itself
  }

  // At or beyond the last threshold: a built step one past the last, without rewards.
  for (const int64_t damage : {int64_t{20000}, int64_t{9'000'000'000LL}}) {
    SCOPED_TRACE(damage);
    const Shared<const RewardRow> beyond = TableData::GetEventBossRewardStep(steps, damage);
    ASSERT_TRUE(beyond);
    // The built row keeps index 13, the reward ID and the threshold 20000 of the last step; its
    // step number is 3 + 1 = 4.
    EXPECT_EQ(beyond->index, 13);
    EXPECT_EQ(beyond->EventBossRewardID, 40);
    EXPECT_EQ(beyond->EventBossRewardStep, 4);
    EXPECT_EQ(beyond->EventBossStepUpDamage, 20000);
    EXPECT_EQ(beyond->EventBossBasicReward, "");
    EXPECT_EQ(beyond->EventBossDropItemReward, "");
  }

  EXPECT_FALSE(TableData::GetEventBossRewardStep({}, 10));  // a boss without steps
}

TEST(EventBossTablesTest, CompletionProgress) {
  struct Case {
    int32_t count;
    int64_t handedIn;
    float percent;
    int64_t remaining;
  };
  // The percentage is the handed-in amount over the goal times 100, capped at 100: 50 of 200 gives
  // 25. A goal of 0 has its own answer, as the division has no meaning there.
  const Case cases[] = {
      {200, 0, 0.0f, 200},
      {200, 50, 25.0f, 150},
      {200, 200, 100.0f, 0},
      {200, 350, 100.0f, 0},            // at most 100 percent, nothing more to hand in
      {3, 1, 1.0f / 3.0f * 100.0f, 2},  // divided first, in float
      {0, 0, 100.0f, 0},                // a goal of nothing is reached
      {0, 5, 100.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.handedIn) + " of " + std::to_string(c.count));
    TableData::TableData_Eventcomplete row;
    row.CompleteCount = c.count;
    // Compared exactly, so the order of the float steps matters: multiplying by 100 before
    // dividing could round differently.
    EXPECT_EQ(TableData::GetEventCompletePercent(row, c.handedIn), c.percent);
    EXPECT_EQ(TableData::GetEventCompleteRemaining(row, c.handedIn), c.remaining);
  }
}

Shared<const SlotRow> Slot(int32_t cp, bool banner) {
  auto row = std::make_shared<SlotRow>();
  row->RouletteRewardCP = cp;
  row->RouletteReward = "ITEM,101,5";
  row->RouletteBanner = banner;
  return row;
}

TEST(EventBossTablesTest, RouletteSlots) {
  struct VipCase {
    int32_t cp;
    bool vip;
  };
  // A slot counts as a VIP point from RouletteRewardCP 1 upwards; 0 and negative numbers do not.
  for (const VipCase& c :
       {VipCase{0, false}, VipCase{-2, false}, VipCase{1, true}, VipCase{3, true}}) {
    EXPECT_EQ(TableData::IsRouletteVipPoint(*Slot(c.cp, false)), c.vip) << c.cp;
  }

  struct BannerCase {
    const char* name;
    std::vector<Shared<const SlotRow>> slots;
    size_t start;
  };
  // Index 0 is the answer for no marked slot and for an empty wheel as well, so the result alone
  // does not show that slot 0 exists.
  const BannerCase cases[] = {
      {"none marked", {Slot(0, false), Slot(0, false)}, 0},
      {"one marked", {Slot(0, false), Slot(0, true), Slot(0, false)}, 1},
      {"the last marked wins", {Slot(0, true), Slot(0, false), Slot(0, true), Slot(0, false)}, 2},
      {"empty wheel", {}, 0},
  };
  for (const BannerCase& c : cases) {
    EXPECT_EQ(TableData::GetRouletteBannerIndex(c.slots), c.start) << c.name;
  }
}

}  // namespace
