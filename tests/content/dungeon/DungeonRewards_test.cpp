// The dungeon's rewards and progress: the coin cap on the battle and boss lists and the battle
// bag, the boss key, the reward rows by point and by tile kind, the coin reward records, the best
// and condition-reward percents, the open-condition descriptions and the random-reward toasts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/RecordingDungeonUi.h"
#include "engine/base/enum.h"
#include "tables/rewards/Helper_Reward.h"

namespace {

using namespace dungeontest;

// Each test begins inside a run of dungeon 1, because the reward helpers without a dungeon
// argument read the current one and the record helpers write to the entry that the start appended.
// The base TearDown removes the recording UI again.
class DungeonRewards : public DungeonRequests {
 protected:
  void SetUp() override {
    DungeonRequests::SetUp();
    Start();
    DungeonManager::SetUi(toasts_);
  }
  // "KIND:id=amount" of each reward: the currency's name or the dungeon item's id.
  static std::vector<std::string> Listed(const RewardList& list) {
    std::vector<std::string> out;
    for (const Rewards& r : list) {
      // Anything that is not currency is printed from its DungeonItem fields, so the helper suits
      // only lists of currencies and dungeon items.
      if (r.wealth == D::Wealth::CURRENCY) {
        out.push_back(std::string(engine::enum_name(r.Currency.CurrencyType)) + "=" +
                      std::to_string(r.Currency.Amount));
      } else {
        out.push_back(std::string(engine::enum_name(r.wealth)) + ":" +
                      std::to_string(r.DungeonItem.id) + "=" +
                      std::to_string(r.DungeonItem.Amount));
      }
    }
    return out;
  }
  std::shared_ptr<RecordingDungeonUi> toasts_ = std::make_shared<RecordingDungeonUi>();
};

// The cap is 100 and a battle offers 30 coins. With 90 gained, 10 are left and the 30 is cut to
// 10; with 120 gained, -20 are left, the entry stays in the list with 0, and the gain reads as
// 100. With 70 gained, exactly 30 fit. Gold is not cut.
TEST_F(DungeonRewards, DungeonCoinIsCappedAtWhatIsLeftToGain) {
  struct Case {
    int64_t gained;
    std::vector<std::string> battle;
    std::vector<std::string> boss;
    int64_t left, gain, bagCoin;
  };
  const Case cases[] = {
      {90, {"GOLD=5", "DUNGEONCOIN=10"}, {"DUNGEONCOIN=10", "DUNGEONITEM:2=1"}, 10, 90, 10},
      {120, {"GOLD=5", "DUNGEONCOIN=0"}, {"DUNGEONCOIN=0", "DUNGEONITEM:2=1"}, -20, 100, 0},
      {70, {"GOLD=5", "DUNGEONCOIN=30"}, {"DUNGEONCOIN=30", "DUNGEONITEM:2=1"}, 30, 70, 30},
      {0, {"GOLD=5", "DUNGEONCOIN=30"}, {"DUNGEONCOIN=30", "DUNGEONITEM:2=1"}, 100, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gained);
    dungeon().m_dungeonCoinGainValueDic[1] = c.gained;
    EXPECT_EQ(Listed(dungeon().GetBattleRewards()), c.battle);
    EXPECT_EQ(Listed(dungeon().GetBattleBossRewards()), c.boss);
    EXPECT_EQ(dungeon().GetLeftGainDungeonCoin(1), c.left);
    EXPECT_EQ(dungeon().GetGainDungeonCoin(1), c.gain);
    dungeon().m_playerPoint = {1, 0};  // a battle tile: the battle reward's bag
    const auto bag = dungeon().GetBattleReward();
    ASSERT_TRUE(bag && bag->currency);
    EXPECT_EQ(bag->currency->dungeoncoin, c.bagCoin);
    EXPECT_EQ(bag->currency->gold, 5);
  }
  // The boss tile reads the boss reward; a list without coins comes back as it was.
  dungeon().m_playerPoint = {2, 0};
  EXPECT_EQ(dungeon().GetBattleReward()->currency->gold, 0);
  const RewardList gold = *Helper_Reward::ReturnRewards("CURRENCY,GOLD,7", 0, 0);
  EXPECT_EQ(Listed(dungeon().CutRewardLimitCoin(gold)), (std::vector<std::string>{"GOLD=7"}));
  // Dungeon 2 uses no keys.
  dungeon().m_dungeonID = 2;
  // Without WallKeyUse the key item is not appended, and dungeon 2 has its own tally, so the full
  // 30 coins remain.
  EXPECT_EQ(Listed(dungeon().GetBattleBossRewards()), (std::vector<std::string>{"DUNGEONCOIN=30"}));
}

// A lookup by kind goes through the map: tile 7 at (6,0) is CoinReward, so it finds the same two
// rows as the lookup by point. Dungeon 2 has neither rows nor a map and gives an empty list.
TEST_F(DungeonRewards, RewardRowsAreReadByPointAndByTileKind) {
  EXPECT_EQ(Listed(dungeon().GetTileRewardList(1, GridPoint{6, 0})),
            (std::vector<std::string>{"GOLD=2", "GOLD=3"}));
  EXPECT_EQ(Listed(dungeon().GetTileRewardList(1, T::COINREWARD)),
            (std::vector<std::string>{"GOLD=2", "GOLD=3"}));
  EXPECT_EQ(Listed(dungeon().GetTileRewardList(1, T::CONDITIONREWARD)),
            (std::vector<std::string>{"GOLD=1"}));
  EXPECT_TRUE(dungeon().GetTileRewardList(1, GridPoint{9, 9}).empty());
  EXPECT_TRUE(dungeon().GetTileRewardList(2, T::COINREWARD).empty());
  EXPECT_EQ(dungeon().GetRewardPointList(1, T::COINREWARD), (std::vector<GridPoint>{{6, 0}}));
  // The first row of the point gives the open condition.
  EXPECT_EQ(dungeon().GetOpenTrigger(1, {3, 0}), "MAP_CLEAR;50");
  // The second row of (6,0) has the condition "x", but the blank first row decides.
  EXPECT_EQ(dungeon().GetOpenTrigger(1, {6, 0}), "");
  EXPECT_EQ(dungeon().GetOpenTrigger(2, {3, 0}), "");
}

// The number passed in counts from 1. It is kept as index 0 for the lookups and as the text 6_0_1
// on the dungeon's record, and a repeat adds to neither. All are received only once both reward
// rows of the tile are recorded.
TEST_F(DungeonRewards, ACoinRewardIsRecordedOnceAsIndexAndText) {
  const GridPoint tile{6, 0};
  dungeon().AddCoinRewardData(tile, 1);
  dungeon().AddCoinRewardData(tile, 1);
  EXPECT_EQ(dungeon().GetReceivedCoinRewardCount(tile), 1);
  EXPECT_TRUE(dungeon().IsReceivedCoinReward(tile, 0));
  EXPECT_FALSE(dungeon().IsReceivedCoinReward(tile, 1));
  EXPECT_FALSE(dungeon().IsReceivedCoinReward({1, 0}, 0));
  EXPECT_FALSE(dungeon().IsAllReceivedCoinReward(tile));
  EXPECT_EQ(*(*dungeon().m_unlockDungeonList)[0]->coinrewardrecvs,
            (std::vector<std::string>{"6_0_1"}));
  dungeon().AddCoinRewardData(tile, 2);
  EXPECT_TRUE(dungeon().IsAllReceivedCoinReward(tile));
  EXPECT_EQ(dungeon().GetReceivedCoinRewardCount({1, 0}), 0);
}

TEST_F(DungeonRewards, PercentsOfOneHundredOrMoreReadAsOneHundred) {
  struct Case {
    float stored, read;
  };
  for (const Case& c : {Case{99.5f, 99.5f}, Case{100.5f, 100.0f}, Case{100.0f, 100.0f}}) {
    dungeon().m_dungeonBestProgressDic[1] = c.stored;
    EXPECT_FLOAT_EQ(dungeon().GetBestDungeonProgressPercent(1), c.read) << c.stored;
    EXPECT_FLOAT_EQ(dungeon().GetDungeonProgressPercent(1, true), c.read) << c.stored;
  }
  EXPECT_FLOAT_EQ(dungeon().GetBestDungeonProgressPercent(77), 0.0f);
  EXPECT_FLOAT_EQ(dungeon().GetDungeonProgressPercent(77, false), 0.0f);
  // The best percent is still 100 here, so reading 12.5 shows that false selects the current
  // progress and not the best.
  dungeon().UpdateProcessPercent(1, 12.5f);
  EXPECT_FLOAT_EQ(dungeon().GetDungeonProgressPercent(false), 12.5f);
  // The one condition-reward tile of the current dungeon, unused then used.
  EXPECT_FLOAT_EQ(dungeon().FindRewardPercent(1), 0.0f);
  // Dungeon 1 has a single condition-reward tile, so using it moves the share from 0 of 1 to 1 of
  // 1. Dungeon 2 has none and reads 0.
  dungeon().AddUseTile({3, 0});
  EXPECT_FLOAT_EQ(dungeon().FindRewardPercent(1), 100.0f);
  EXPECT_FLOAT_EQ(dungeon().FindRewardPercent(2), 0.0f);
}

// The first part of the trigger picks the text, and the later parts fill its placeholders. The
// boss text also takes the sum of the buffs, 3 + 4 = 7, as its third value. A missing part is
// filled with nothing, and a blank or unknown trigger gives an empty text.
TEST_F(DungeonRewards, OpenConditionsAreDescribedByTheirFirstPart) {
  texts_["ui_localize_dungeon_reward_condition_1"] = "boss <%1%> <%2%> <%3%>";
  texts_["ui_localize_dungeon_reward_condition_3"] = "map <%1%>";
  texts_["ui_localize_dungeon_reward_condition_6"] = "gate <%1%>";
  dungeon().AddBuff(3, 4);
  struct Case {
    const char* trigger;
    const char* text;
  };
  for (const Case& c :
       {Case{"DEBUFF_BOSS_CLEAR;a;b", "boss a b 7"}, Case{"MAP_CLEAR;50", "map 50"},
        Case{"GATE_OPEN;2", "gate 2"}, Case{"MAP_CLEAR", "map "},
        Case{"DEBUFF_BOSS_CLEAR", "boss   7"}, Case{"", ""}, Case{"  ", ""}, Case{"OTHER;1", ""}}) {
    EXPECT_EQ(dungeon().GetDescDungeonRewardOpenCondition(c.trigger), c.text) << c.trigger;
  }
}

// With no bag, the toast explains which limit was met: gold 1000, experience 500 or coins 100. All
// three together have their own toast. When gold and experience are both full but coins are not,
// only gold is named. With no limit met there is no toast.
TEST_F(DungeonRewards, ARandomRewardWithoutABagToastsTheLimitReached) {
  struct Case {
    int32_t gold, exp;
    int64_t coins;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {1000, 500, 100, {"toast toast_dungeon_randomreard_all_limit 2 150"}},
      {0, 0, 0, {}},
      {0, 0, 100, {"toast toast_dungeon_coin_limit 2 150"}},
      {0, 500, 0, {"toast toast_dungeon_daily_randomreward_limit 2 150 ui_localize_heroexp"}},
      {1000, 0, 0, {"toast toast_dungeon_daily_randomreward_limit 2 150 ui_localize_gold"}},
      {1000, 500, 0, {"toast toast_dungeon_daily_randomreward_limit 2 150 ui_localize_gold"}},
  };
  int raised = 0;
  DungeonManager::OnShowSmallReward.add([&](const auto&) { ++raised; });
  // Without a bag there is nothing to show, so the event must stay silent through all the cases.
  dungeon().m_rewardResponse = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gold << " " << c.exp << " " << c.coins);
    toasts_->lines.clear();
    dungeon().m_dungeonRandomRewardLimitData.SetData(c.gold, c.exp);
    dungeon().m_dungeonCoinGainValueDic[1] = c.coins;
    dungeon().ShowSmallReward();
    EXPECT_EQ(toasts_->lines, c.toasts);
  }
  EXPECT_EQ(raised, 0);
}

// Gold goes before experience: the first bag holds both, yet only gold is toasted. The numbers
// shown are the daily totals set below, 1,234 and 56, beside their limits, and not the amounts in
// the bag.
TEST_F(DungeonRewards, ARandomRewardBagToastsItsCountThenRaisesTheNotice) {
  struct Case {
    const char* name;
    int64_t gold, heroexp;
    bool currency;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {
      {"gold",
       5,
       7,
       true,
       {"toast toast_dungeon_daily_randomreward_count 2 150 ui_localize_gold 1,234 1,000"}},
      {"hero experience",
       0,
       7,
       true,
       {"toast toast_dungeon_daily_randomreward_count 2 150 ui_localize_heroexp 56 500"}},
      {"other currency", 0, 0, true, {}},
      {"no currency", 0, 0, false, {}},
  };
  std::vector<Shared<D::SProperty>> raised;
  DungeonManager::OnShowSmallReward.add([&](const auto& bag) { raised.push_back(bag); });
  dungeon().m_dungeonRandomRewardLimitData.SetData(1234, 56);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    toasts_->lines.clear();
    raised.clear();
    auto bag = std::make_shared<D::SProperty>();
    if (c.currency) {
      bag->currency = std::make_shared<D::SCurrency>();
      bag->currency->gold = c.gold;
      bag->currency->heroexp = c.heroexp;
    }
    dungeon().m_rewardResponse = bag;
    dungeon().ShowSmallReward();
    EXPECT_EQ(toasts_->lines, c.toasts);
    // The notice is raised once for each bag, even when no toast fits, and handlers receive the
    // stored object itself, since shared pointers compare by identity.
    EXPECT_EQ(raised, (std::vector<Shared<D::SProperty>>{bag}));
  }
}

}  // namespace
