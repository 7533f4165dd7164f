/*
 * Follows a reward from its bag to the account and the screen. UpdateReward replaces the wallet
 * and hands the bag's parts to their receivers, UpdatePlayerLevel turns experience into level-ups,
 * and ShowLevelReward later opens the popup from the level held before the gain. Receiver calls
 * are recorded in trace and UI calls in ui->shown, so order is checked as well as content. The
 * remembered level is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardBuilders.h"
#include "tables/rewards/RewardWorld.h"
#include "tables/rows/SystemTables.h"

namespace {

namespace D = ZKShare::Define;
using Kind = RecordingRewardUi::Kind;
using Trace = std::vector<std::string>;

// Levels 1 to 8 (the highest, the row count) need 100 experience for the next level, level 6
// needs 200.
class RewardApply : public rewardtest::RewardWorld {
 protected:
  void SetUp() override {
    RewardWorld::SetUp();
    for (int32_t l = 1; l <= 8; ++l) {
      auto row = registrytest::AddRow(group->UserLvExpTable);
      row->index = l;
      // The cost of leaving this level: going from 6 to 7 takes the 200 of row 6.
      row->NextLvExp = l == 6 ? 200 : 100;
    }
    InitOk();
    Helper_Reward::ResetLastCurrentLevel();
  }
  void TearDown() override {
    Helper_Reward::ResetLastCurrentLevel();
    RewardWorld::TearDown();
  }
};

TEST_F(RewardApply, ABagReachesItsTenReceiversInOrderWalletFirst) {
  auto bag = std::make_shared<D::SProperty>();
  // Both lists are empty but present, and the trace tells them from absent ones, which are logged
  // with "none". The one frames list reaches two receivers, profile and guild.
  bag->items = MakeSharedList<Shared<D::SItem>>();
  bag->frames = MakeSharedList<Shared<D::SFrame>>();
  auto newWallet = std::make_shared<D::SCurrency>();
  Helper_Reward::UpdateReward(newWallet, bag);
  EXPECT_EQ(trace,
            (Trace{"wallet", "heroes none", "equips none", "items", "passpoints none", "skins none",
                   "artifacts none", "profile frames", "guild frames", "housing none"}));
  EXPECT_EQ(wallet, newWallet);
  EXPECT_EQ(Helper_Reward::lastCurrentLevel, 0);  // no experience, no level change
  trace.clear();
  Helper_Reward::UpdateReward(nullptr);
  Helper_Reward::UpdateReward(nullptr, nullptr);
  EXPECT_EQ(trace, Trace{"wallet"});  // the wallet is replaced even without a bag
}

TEST_F(RewardApply, LevelUps) {
  // At level 5 with 80, a gain of 250 makes 330: 100 pays for level 6, 200 for level 7, and the 30
  // left is short of 100. Level 8 has no next level, so experience piles up there: 10'000 - 100 -
  // 200 - 100 = 9600. The field last is the level before the gain, or 0 if nothing was gained.
  struct Case {
    const char* name;
    int32_t level;
    int64_t exp, gain;
    Trace trace;
    int32_t last;
  };
  const Case cases[] = {
      {"nothing gained", 5, 80, 0, {}, 0},
      {"negative gain", 5, 80, -10, {}, 0},
      {"two levels", 5, 80, 250, {"adjust 6", "drav 6", "adjust 7", "drav 7", "level 7 30"}, 5},
      {"short of the next", 5, 10, 50, {"level 5 60"}, 5},
      {"exactly enough", 5, 50, 50, {"adjust 6", "drav 6", "level 6 0"}, 5},
      {"at the top", 8, 150, 1000, {"level 8 1150"}, 8},
      {"up to the top",
       5,
       0,
       10'000,
       {"adjust 6", "drav 6", "adjust 7", "drav 7", "adjust 8", "drav 8", "level 8 9600"},
       5},
      // A level without a row ends the climb.
      {"no row", 0, 0, 500, {"level 0 500"}, 0},
  };
  for (const Case& c : cases) {
    level = c.level;
    exp = c.exp;
    trace.clear();
    // Without this, a case with no gain would still show the level of the case before it.
    Helper_Reward::ResetLastCurrentLevel();
    Helper_Reward::UpdatePlayerLevel(c.gain);
    EXPECT_EQ(trace, c.trace) << c.name;
    EXPECT_EQ(Helper_Reward::lastCurrentLevel, c.last) << c.name;
  }
}

TEST_F(RewardApply, TheLevelUpPopupOpensOncePerLevelUp) {
  EXPECT_FALSE(Helper_Reward::ShowLevelReward());  // right after start
  level = 5;
  exp = 80;
  auto bag = std::make_shared<D::SProperty>();
  bag->userexp = 220;  // 5 → 6 → 7
  Helper_Reward::UpdateReward(bag);
  EXPECT_EQ(level, 7);
  // 80 + 220 = 300 pays exactly for the two steps of 100 and 200.
  EXPECT_EQ(exp, 0);
  EXPECT_EQ(Helper_Reward::lastCurrentLevel, 5);
  EXPECT_TRUE(Helper_Reward::ShowLevelReward());
  // The first popup uses up the pending level-up, so a second call has nothing to show.
  EXPECT_FALSE(Helper_Reward::ShowLevelReward());
  ASSERT_EQ(ui->shown.size(), 2u);
  EXPECT_EQ(ui->shown[0].kind, Kind::Levelup);
  EXPECT_EQ(ui->shown[0].level, 5);
  EXPECT_EQ(ui->shown[1].kind, Kind::Sound);
  EXPECT_EQ(ui->shown[1].text, "Effect_Reward");
  EXPECT_FALSE(ui->shown[1].flag);
  // Two gains before one popup: only the last step shows.
  exp = 50;
  Helper_Reward::UpdatePlayerLevel(20);  // 7, 70
  Helper_Reward::UpdatePlayerLevel(40);  // 8, 10
  EXPECT_EQ(Helper_Reward::lastCurrentLevel, 7);
  ui->shown.clear();
  EXPECT_TRUE(Helper_Reward::ShowLevelReward());
  EXPECT_EQ(ui->shown.at(0).level, 7);
}

TEST_F(RewardApply, EachRewardPopupPlaysTheRewardSound) {
  const RewardList two{rewardtest::Gold(5), rewardtest::Gold(5)};
  Helper_Reward::ShowReward(two, nullptr);
  Helper_Reward::ShowReward(two, false, nullptr);
  Helper_Reward::ShowReward(std::make_shared<D::SProperty>(), nullptr, {3});
  Helper_Reward::ShowActorReward(nullptr, nullptr);
  // Four popups, each followed by its sound: popups sit at even places, sounds at odd ones.
  ASSERT_EQ(ui->shown.size(), 8u);
  EXPECT_EQ(ui->shown[0].kind, Kind::RewardList);
  EXPECT_TRUE(ui->shown[0].flag);  // the plain list form combines
  EXPECT_EQ(ui->shown[2].kind, Kind::RewardList);
  EXPECT_FALSE(ui->shown[2].flag);
  EXPECT_EQ(ui->shown[2].rewards.size(), 2u);  // two equal rewards, two slots
  EXPECT_EQ(ui->shown[4].kind, Kind::RewardBag);
  EXPECT_EQ(ui->shown[4].ignoreTypes, std::vector<int32_t>{3});
  EXPECT_EQ(ui->shown[6].kind, Kind::ActorReward);
  for (size_t i = 1; i < 8; i += 2) {
    EXPECT_EQ(ui->shown[i].kind, Kind::Sound);
    EXPECT_EQ(ui->shown[i].text, "reward");
    EXPECT_TRUE(ui->shown[i].flag);
    EXPECT_EQ(ui->shown[i].value, 1.0f);
  }
}

}  // namespace
