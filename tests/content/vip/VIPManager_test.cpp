// The VIP level against the Vip table and the configuration: the level walk and its thresholds,
// the "VipShow" switch for the rules and for the screens, the clamped lookups, the login list of
// claimable levels, the fast idle correction, the popup wait after level-ups, and the claim
// against the loopback game server.

#include "content/vip/VIPManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/shop/ShowVip.h"
#include "content/vip/RecordingVipUi.h"
#include "content/vip/VipHooks.h"
#include "content/vip/VipServices.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"

namespace {

using gametest::Action;
using gametest::Area;
using Levels = std::vector<int32_t>;

struct VipRow {
  int32_t upPoint = 0;
  const char* reward = "";
  int32_t fastIdle = 0;
};

// Up points 10, 20, 30; rewards at levels 1 and 2 only; fast idle 0, 1, 3.
const std::vector<VipRow> kThreeLevels = {
    {10, "", 0}, {20, "CURRENCY,GOLD,100", 1}, {30, "CURRENCY,GOLD,200", 3}};

class VipTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    Tables(kThreeLevels);
    VIPManager::SetUi(ui);
    RewardEnvironment::SetUi(rewards);
  }
  void TearDown() override {
    VIPManager::SetUi(nullptr);
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    viptest::RemoveVipServices();
    RequestTestOn::TearDown();
  }
  // The Vip table of these rows (levels by position) and "VipShow" as given (none: absent).
  static void Tables(const std::vector<VipRow>& rows,
                     std::optional<std::string> vipShow = std::nullopt) {
    auto group = registrytest::MakeMinimalGroup();
    group->VipTable = std::make_shared<TableData::VipTable>();
    int32_t level = 0;
    for (const VipRow& r : rows) {
      auto row = registrytest::AddRow(group->VipTable);
      row->VIPLevel = level++;
      row->VIPLevelUpPoint = r.upPoint;
      row->VIPReward = r.reward;
      row->FastIdleCount = r.fastIdle;
      row->HeroSlotCount = 5 * level;
      row->StageIdleGold = 10 * level;
      row->UnlockBattleAccelx3 = true;
    }
    if (vipShow) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = "VipShow";
      row->Value = *vipShow;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static void Points(int32_t points) { AccountManager::Instance()->UpdateVipPoint(points); }
  static VIPManager& vip() { return *VIPManager::Instance(); }
  // The reward popups shown (the sounds left out).
  std::vector<RecordingRewardUi::Shown> Popups() const {
    std::vector<RecordingRewardUi::Shown> out;
    for (const auto& s : rewards->shown)
      if (s.kind != RecordingRewardUi::Kind::Sound) out.push_back(s);
    return out;
  }

  std::shared_ptr<RecordingVipUi> ui = std::make_shared<RecordingVipUi>();
  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
};

TEST_F(VipTest, TheLevelWalksTheRunningSumOfUpPoints) {
  struct Case {
    std::vector<VipRow> rows;
    int32_t points, level, target, start;
  };
  const Case cases[] = {
      {kThreeLevels, 0, 0, 10, 0},
      {kThreeLevels, 9, 0, 10, 0},
      {kThreeLevels, 10, 1, 30, 10},
      {kThreeLevels, 25, 1, 30, 10},
      {kThreeLevels, 29, 1, 30, 10},
      {kThreeLevels, 30, 2, 60, 30},
      {kThreeLevels, 1000, 2, 60, 30},
      // A first row of 0 up points makes every player level 1 at least.
      {{{0}, {10}, {10}}, 0, 1, 10, 0},
      // An empty table has no current row: level 0, no thresholds.
      {{}, 50, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Tables(c.rows);
    Points(c.points);
    SCOPED_TRACE(testing::Message() << c.rows.size() << " rows, " << c.points << " points");
    EXPECT_EQ(VIPManager::GetVipLevel(), c.level);
    EXPECT_EQ(VIPManager::GetCurrentVipAccPoint(), c.target);
    EXPECT_EQ(VIPManager::GetPrevVipPoint(), c.start);
  }
}

TEST_F(VipTest, VipShowSwitchesTheRulesAtZeroAndTheScreensOnlyAtOne) {
  struct Case {
    std::optional<std::string> vipShow;
    bool rules, screens;
  };
  const Case cases[] = {
      {std::nullopt, true, false}, {"0", false, false}, {"2", true, false},
      {"1", true, true},           {"", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vipShow.value_or("(absent)"));
    Tables(kThreeLevels, c.vipShow);
    Points(35);
    EXPECT_EQ(DefineCashShop::SHOW_VIP(), c.screens);
    EXPECT_EQ(VIPManager::GetVipLevel(), c.rules ? 2 : 0);
    EXPECT_EQ(VIPManager::IsUnlockBattleAccelx3(), c.rules);
    EXPECT_EQ(VIPManager::GetAddHeroSlotCount(), c.rules ? 15 : 0);
    EXPECT_FLOAT_EQ(VIPManager::GetIdleGoldAddPercent(), c.rules ? 0.3f : 0.0f);
    EXPECT_EQ(VIPManager::GetCurrentVipAccPoint(), c.rules ? 60 : 0);
    EXPECT_EQ(VIPManager::GetAccVipPoint(1), c.rules ? 30 : 0);
    // The table lookups answer whatever the switch says.
    EXPECT_EQ(VIPManager::GetVipMaxLevel(), 3);
    EXPECT_EQ(VIPManager::GetVipTableData(1).FastIdleCount, 1);
    EXPECT_TRUE(VIPManager::GetVipReward(2).has_value());
  }
}

TEST_F(VipTest, LookupsClampIntoTheTable) {
  EXPECT_EQ(VIPManager::GetVipTableData(-1).VIPLevel, 0);
  EXPECT_EQ(VIPManager::GetVipTableData(3 + 5).VIPLevel, 2);
  ASSERT_TRUE(VIPManager::GetVipReward(3 + 5).has_value());
  EXPECT_EQ(VIPManager::GetVipReward(3 + 5)->front().Currency.Amount, 200);
  EXPECT_FALSE(VIPManager::GetVipReward(0).has_value());  // an empty reward text: no list
  EXPECT_EQ(VIPManager::GetAccVipPoint(-1), 0);
  EXPECT_EQ(VIPManager::GetAccVipPoint(0), 10);
  EXPECT_EQ(VIPManager::GetAccVipPoint(3 + 5), 60);
}

TEST_F(VipTest, TheLoginListDropsTheTablesLevelsWithoutReward) {
  vip().AddRewardVIP(Levels{0, 1, 2, 7});
  EXPECT_EQ(vip().RewardLevels(), (Levels{1, 2, 7}));
  EXPECT_EQ(vip().GetRewardCount(), 3);
  EXPECT_TRUE(vip().IsReward(7));
  EXPECT_FALSE(vip().IsReward(0));
  // Through the login's first data: a reply without the list empties it.
  VipServices::Install();
  AccountRequestHooks::Vip(ServerProtocol::ResAccountFirst{});
  EXPECT_EQ(vip().GetRewardCount(), 0);
}

TEST_F(VipTest, TheFastIdleCollectionsFollowTheLevelChange) {
  struct Case {
    int32_t prev, now, before, after;
  };
  const Case cases[] = {{1, 2, 3, 5}, {2, 1, 5, 3}, {0, 9, 3, 6}, {-1, 1, 3, 4}, {2, 2, 4, 4}};
  for (const Case& c : cases) {
    AccountManager::Instance()->UpdateFastIdleCount(c.before);
    VIPManager::ChangeVipLevel(c.prev, c.now);
    EXPECT_EQ(AccountManager::Instance()->GetFastIdleCount(), c.after) << c.prev << " to " << c.now;
  }
}

TEST_F(VipTest, ARiseOverSeveralLevelsListsEachAndOpensOnePopupOnceNothingIsInTheWay) {
  Tables(
      {{10, ""}, {10, ""}, {10, ""}, {10, "CURRENCY,GOLD,3"}, {10, ""}, {10, "CURRENCY,GOLD,5"}});
  Points(25);  // level 2
  VipServices::Install();
  vip().AddRewardVIP(Levels{});
  ui->inTheWay = true;  // a reward popup is shown
  AccountManager::Instance()->UpdateFastIdleCount(3);
  AccountManager::Instance()->UpdateVipPoint(55);  // level 5
  EXPECT_EQ(VIPManager::GetVipLevel(), 5);
  EXPECT_EQ(vip().RewardLevels(), (Levels{3, 5}));  // level 4 has no reward
  tick(10);
  EXPECT_TRUE(ui->shown.empty());
  EXPECT_TRUE(vip().IsWaitingToShowVip());
  ui->inTheWay = false;
  tick(1);
  EXPECT_EQ(ui->shown, (std::vector<bool>{true}));
  EXPECT_FALSE(vip().IsWaitingToShowVip());
  tick(5);
  EXPECT_EQ(ui->shown.size(), 1u);
  // A level already listed, or one without reward, starts no wait.
  vip().AddRewardVIP(3);
  vip().AddRewardVIP(4);
  EXPECT_FALSE(vip().IsWaitingToShowVip());
}

TEST_F(VipTest, AClaimAppliesTheReplyAndShowsTheTablesRewardOfTheLevel) {
  vip().AddRewardVIP(Levels{1, 2});
  std::vector<std::string> trace;
  RewardEnvironment::UpdateSAsset = [&](Shared<ZKShare::Define::SCurrency> c) {
    trace.push_back("currency " + std::to_string(c ? c->gold : -1));
  };
  VIPManager::OnReceiveReward.add([&] {
    trace.push_back(std::string("received, listed ") + (vip().IsReward(1) ? "yes" : "no"));
  });
  // A level not listed sends nothing and calls nobody.
  vip().Send_RewardVip(0, [&] { trace.push_back("callback 0"); });
  tick(3);
  EXPECT_TRUE(game_.requests().empty());

  Answer(Area::CashShop, Action::VIPReward,
         R"("currency":{"gold":700},"gain":{"currency":{"gold":999}})");
  vip().Send_RewardVip(1, [&] { trace.push_back("callback"); });
  Done();
  ASSERT_EQ(game_.requests().size(), 1u);
  EXPECT_EQ(game_.requests()[0].path, "/CashShop/VIPReward");
  EXPECT_EQ(game_.requests()[0].fields,
            (gametest::Fields{{"viplevel", "1"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(trace, (std::vector<std::string>{"currency 700", "callback", "received, listed no"}));
  const std::vector<RecordingRewardUi::Shown> popups = Popups();
  ASSERT_EQ(popups.size(), 1u);
  ASSERT_EQ(popups[0].rewards.size(), 1u);
  EXPECT_EQ(popups[0].rewards[0].Currency.Amount, 100);  // the table's reward, not the gain
  EXPECT_FALSE(popups[0].exit);
  EXPECT_EQ(vip().RewardLevels(), (Levels{2}));

  // A refused claim changes nothing and leaves the level claimable.
  trace.clear();
  game_.answer_result(Area::CashShop, Action::VIPReward, 5);
  vip().Send_RewardVip(2, [&] { trace.push_back("callback"); });
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(vip().RewardLevels(), (Levels{2}));
  EXPECT_EQ(Popups().size(), 1u);
}

}  // namespace
