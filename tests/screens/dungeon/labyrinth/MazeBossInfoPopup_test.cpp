// The floor's boss information through the UI driver against the loopback game server: Maze/Info
// opens it on the middle boss, each tab shows its line-up at its row's levels and its rewards with
// the player's bonuses; and the bonus rule in single precision.

#include "screens/dungeon/labyrinth/MazeBossInfoPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MazeBoardFixture.h"
#include "content/events/EventManager.h"
#include "engine/base/enum.h"
#include "engine/ui/driver.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"

namespace mazeboardtest {
namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::Currency;

// The gold cases show that the VIP and housing shares are added before they are applied: 1000 with
// 0.10 and 0.05 gives 1150, where multiplying them in turn would give 1155. Hero experience takes
// only its own housing share, so 200 with 0.25 gives 250 although the other two are 0.5, and stars
// keep their amount.
TEST(MazeBossInfoBonusTest, GoldAndHeroExperienceGainTheirBonusesTruncatedInSinglePrecision) {
  struct Case {
    Currency currency;
    int64_t amount;
    float vip, housingGold, housingExp;
    int64_t expected;
  };
  // The second and third rows pin the arithmetic. In single precision 100 with 0.29f comes to
  // exactly 129, while widening 0.29f to double leaves it just under and truncates to 128. 99 with
  // 0.015f is about 100.485, which drops to 100.
  const Case cases[] = {
      {Currency::GOLD, 1000, 0.10f, 0.05f, 0.0f, 1150},
      {Currency::GOLD, 100, 0.29f, 0.0f, 0.0f, 129},
      {Currency::GOLD, 99, 0.0f, 0.015f, 0.0f, 100},
      {Currency::HERO_EXP, 200, 0.5f, 0.5f, 0.25f, 250},
      {Currency::STAR, 40, 0.5f, 0.5f, 0.5f, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::enum_name(c.currency)) + " " + std::to_string(c.amount));
    const Rewards r = MazeBossInfoPopup::WithBonus(
        Helper_Reward::MakeCurrency(c.currency, c.amount), c.vip, c.housingGold, c.housingExp);
    EXPECT_EQ(r.Currency.Amount, c.expected);
  }
}

class MazeBossInfoTest : public MazeBoardTest {
 protected:
  // The housing hook is a static that outlives the test, so it is cleared here; the pass point
  // test counts on plain gold of 1000.
  void TearDown() override {
    RewardEnvironment::HousingMazeGoldPercent = nullptr;
    MazeBoardTest::TearDown();
  }
  // Reads the currency part of each reward without looking at its kind, so it suits only lists
  // made up of currencies.
  std::vector<std::string> Rewards(const MazeBossInfoPopup& popup) {
    std::vector<std::string> out;
    for (const auto& r : popup.m_rewardList)
      out.push_back(std::string(engine::enum_name(r.Currency.CurrencyType)) + " " +
                    std::to_string(r.Currency.Amount));
    return out;
  }
  std::vector<int32_t> Levels(MazeBossInfoPopup& popup) {
    std::vector<int32_t> out;
    ScrollContent_HeroSlotMaze& list = *popup.m_scrollContentHeroSlot;
    for (int32_t i = 0; i < list.itemCount(); ++i) {
      const engine::SceneObject* row = list.GetInstanceObject(i);
      // Rows without an instance or switched off are skipped, so only the line-up on show is
      // counted.
      if (row && row->active_self())
        out.push_back(row->get_component<HeroSlotMaze>()->GetSHero()->level);
    }
    return out;
  }
};

TEST_F(MazeBossInfoTest, TheBossInformationOpensOnTheMiddleBossAndSwitchesTabs) {
  // Set before the popup opens: the table's 1000 gold then shows as 1050, while the hero
  // experience stays at 200.
  RewardEnvironment::HousingMazeGoldPercent = [] { return 0.05f; };
  Enter(2);
  Open();
  Answer(
      Area::Maze, Action::Info,
      R"("semienemies":[{"tableid":300,"grade":3,"level":5}],)"
      R"("bossenemies":[{"tableid":300,"grade":3,"level":5},{"tableid":300,"grade":4,"level":6}],)"
      R"("semiindex":1,"bossindex":2)");
  ASSERT_TRUE(drv::click("Front/MazeWindow/BossInfo"));
  Done();
  EXPECT_EQ(Paths().back(), "/Maze/Info");
  auto* popup = GuiManager::Instance()->Find<MazeBossInfoPopup>();
  ASSERT_NE(popup, nullptr);
  tick();
  EXPECT_EQ(popup->m_tabType, MazeBossInfoPopup::TABTYPE::MIDDLE_BOSS);
  EXPECT_EQ(popup->m_title->Key(), "ui_localize_maze");
  EXPECT_EQ(*popup->m_title->paramList, std::vector<std::string>{"3"});
  EXPECT_EQ(Levels(*popup), std::vector<int32_t>{31});
  EXPECT_EQ(Rewards(*popup), (std::vector<std::string>{"GOLD 1050", "HERO_EXP 200"}));

  ASSERT_TRUE(drv::click(popup->object().find("Frame/Tabs/Boss")));
  tick();
  EXPECT_EQ(popup->m_tabType, MazeBossInfoPopup::TABTYPE::BOSS);
  // The reply's levels are not shown as they stand. Its level 5 reads 31 on the middle boss's tab
  // and 41 here, and its level 6 stays one above that at 42.
  EXPECT_EQ(Levels(*popup), (std::vector<int32_t>{41, 42}));
  EXPECT_EQ(Rewards(*popup), std::vector<std::string>{"STAR 40"});
}

// An event's pass points for clearing the floor come after the table rewards on the final boss's
// tab only; a reward text without one whole reward shows none and is a data fault.
TEST_F(MazeBossInfoTest, PassPointsFollowTheFinalBossRewardsAndABadRewardTextShowsNone) {
  EventManager& events = *EventManager::Instance();
  events.InitTrigger();
  events.m_eventDataList.clear();
  events.AddEventData(6, DefineEvent::EVENT_TYPE::EXCHANGE);
  // The popup reads its reward text from this table row, so the cases edit the loaded row in
  // place, and it has to be put back at the end.
  auto& boss = const_cast<TableData::TableData_Mazebattle&>(*TableManager::Maze::Battle::Find(2));
  const auto shown = [](const MazeBossInfoPopup& popup) {
    std::vector<std::string> out;
    for (const auto& r : popup.m_rewardList) {
      out.push_back(r.wealth == ZKShare::Define::Wealth::RESETPOINT
                        ? std::string(engine::enum_name(r.ResetPoint.PointType)) + " " +
                              std::to_string(r.ResetPoint.Amount)
                        : std::string(engine::enum_name(r.Currency.CurrencyType)) + " " +
                              std::to_string(r.Currency.Amount));
    }
    return out;
  };
  struct Case {
    const char* reward;
    std::vector<std::string> boss;
    bool fault;
  };
  // An empty text means no table rewards and is no fault, whereas "nonsense" is one. The event's 4
  // points appear in all three cases.
  const Case cases[] = {
      {"CURRENCY,star,40", {"STAR 40", "ROYALEXP 4"}, false},
      {"", {"ROYALEXP 4"}, false},
      {"nonsense", {"ROYALEXP 4"}, true},
  };
  Enter(2);
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    boss.Reward = c.reward;
    Answer(Area::Maze, Action::Info,
           R"("semienemies":[{"tableid":300,"grade":3,"level":5}],)"
           R"("bossenemies":[{"tableid":300,"grade":3,"level":5}],"semiindex":1,"bossindex":2)");
    ASSERT_TRUE(drv::click("Front/MazeWindow/BossInfo"));
    Done();
    auto* popup = GuiManager::Instance()->Find<MazeBossInfoPopup>();
    ASSERT_NE(popup, nullptr);
    tick();
    // Only row 2 is edited, so the middle boss's rewards stay the same in each round and carry no
    // pass points.
    EXPECT_EQ(shown(*popup), (std::vector<std::string>{"GOLD 1000", "HERO_EXP 200"}));
    // Cleared after the middle tab is drawn, so the check below sees only what switching to the
    // final boss logs.
    log_.clear();
    ASSERT_TRUE(drv::click(popup->object().find("Frame/Tabs/Boss")));
    tick();
    EXPECT_EQ(shown(*popup), c.boss);
    EXPECT_EQ(std::any_of(log_.begin(), log_.end(),
                          [](const std::string& l) {
                            return l.find("data fault") != std::string::npos &&
                                   l.find("boss reward text does not parse") != std::string::npos;
                          }),
              c.fault);
    // Closed so that the next round opens the popup afresh on the middle boss, with the newly
    // edited text.
    GuiManager::Instance()->Hide<MazeBossInfoPopup>();
    tick();
  }
  boss.Reward = "CURRENCY,star,40";
  events.m_eventDataList.clear();
}

}  // namespace
}  // namespace mazeboardtest
