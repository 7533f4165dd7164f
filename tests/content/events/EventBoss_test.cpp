// The event boss in the event manager: the player's records, the reward tier a damage works
// towards and the one it has reached, and the finish against the loopback game server: what it
// sends and how its reply changes the wallet, the hired heroes' counts and the boss's record.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "../RequestFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/EventBossTables.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

class EventBoss : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Boss 3 rewards from group 30: tiers 1 to 3 at 100, 500 and 1000 damage.
    auto boss = registrytest::AddRow(group->EventBossTable);
    boss->index = 3;
    boss->EventBossRewardID = 30;
    const int64_t thresholds[] = {100, 500, 1000};
    for (int step = 1; step <= 3; ++step) {
      auto row = registrytest::AddRow(group->EventBossRewardTable);
      row->index = 300 + step;
      row->EventBossRewardID = 30;
      row->EventBossRewardStep = step;
      row->EventBossStepUpDamage = thresholds[step - 1];
      row->EventBossBasicReward = "CURRENCY,GOLD,1";
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    contenttest::LogIn(game_);
    MercenaryManager::Instance();  // its start asks for the lend list; the finish applies to it
    Done();
    RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) { wallet = c ? c->gold : -1; };
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    RequestTestOn::TearDown();
  }
  static EventManager& events() { return *EventManager::Instance(); }
  static Shared<D::SEventBoss> Record(int32_t index, int32_t count, int64_t last) {
    auto boss = std::make_shared<D::SEventBoss>();
    boss->index = index;
    boss->count = count;
    boss->lastdamage = last;
    return boss;
  }

  int64_t wallet = 0;  // the gold of the last wallet a reply replaced
};

TEST_F(EventBoss, ADamageWorksTowardsTheNextTierAndHasReachedThePreviousOne) {
  const struct {
    int64_t damage;
    int32_t next;
    int64_t nextThreshold;
    int32_t reached;
    int64_t reachedThreshold;
  } cases[] = {
      {50, 1, 100, 1, 100},  // below the first: the first tier stands in for the one reached
      {100, 2, 500, 1, 100},    {499, 2, 500, 1, 100}, {500, 3, 1000, 2, 500},
      {1000, 4, 1000, 4, 1000},  // every tier reached: both are the tier beyond the last
      {2000, 4, 1000, 4, 1000},
  };
  events().m_nCurrentBossIndex = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    const auto next = EventManager::GetEventBossHuntingRewardData(30, c.damage);
    const auto reached = EventManager::GetEventBossHuntingRewardDataByPrev(30, c.damage);
    ASSERT_TRUE(next && reached);
    EXPECT_EQ(next->EventBossRewardStep, c.next);
    EXPECT_EQ(next->EventBossStepUpDamage, c.nextThreshold);
    EXPECT_EQ(reached->EventBossRewardStep, c.reached);
    EXPECT_EQ(reached->EventBossStepUpDamage, c.reachedThreshold);
    // The current boss's forms read its own group.
    const auto* currentNext = events().GetEventBossHuntingRewardData(c.damage);
    const auto currentReached = events().GetEventBossHuntingRewardDataByPrev(c.damage);
    ASSERT_TRUE(currentNext && currentReached);
    EXPECT_EQ(currentNext->EventBossRewardStep, c.next);
    EXPECT_EQ(currentReached->EventBossRewardStep, c.reached);
  }
  // The tier beyond the last keeps the last row's index, group and threshold and has no rewards.
  const auto beyond = EventManager::GetEventBossHuntingRewardDataByPrev(30, 2000);
  EXPECT_EQ(beyond->index, 303);
  EXPECT_EQ(beyond->EventBossRewardID, 30);
  EXPECT_EQ(beyond->EventBossBasicReward, "");
  // A group without rows, or a current boss without a row, has no tier; nothing is beyond nothing.
  EXPECT_FALSE(EventManager::GetEventBossHuntingRewardData(77, 0));
  EXPECT_FALSE(EventManager::GetEventBossHuntingRewardDataByPrev(77, 0));
  EXPECT_FALSE(EventManager::CreateDummyTable(nullptr));
  // The tier beyond a lone row: its index, group and threshold, the next step number (held at
  // the 32-bit maximum), no rewards; the row itself is left as it was.
  for (const int32_t step : {3, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(step);
    TableData::TableData_Eventbossreward row;
    row.index = 305;
    row.EventBossRewardID = 31;
    row.EventBossRewardStep = step;
    row.EventBossStepUpDamage = 7000;
    row.EventBossBasicReward = "CURRENCY,GOLD,1";
    const auto dummy = EventManager::CreateDummyTable(&row);
    ASSERT_TRUE(dummy);
    EXPECT_NE(dummy.get(), &row);
    EXPECT_EQ(dummy->index, 305);
    EXPECT_EQ(dummy->EventBossRewardID, 31);
    EXPECT_EQ(dummy->EventBossStepUpDamage, 7000);
    EXPECT_EQ(dummy->EventBossRewardStep, step == 3 ? 4 : step);
    EXPECT_EQ(dummy->EventBossBasicReward, "");
    EXPECT_EQ(row.EventBossRewardStep, step);
  }
  events().m_nCurrentBossIndex = 9;
  EXPECT_FALSE(events().GetEventBossHuntingRewardDataByPrev(0));
}

TEST_F(EventBoss, ARecordIsFoundByItsBossIndexAndNoneWithoutRecords) {
  EXPECT_EQ(events().FindEventBoss(3), nullptr);  // no records before the login's
  auto list = MakeSharedList<Shared<D::SEventBoss>>();
  list->push_back(nullptr);
  list->push_back(Record(3, 2, 40));
  events().SetEventBossData(list);
  ASSERT_NE(events().FindEventBoss(3), nullptr);
  EXPECT_EQ(events().FindEventBoss(3)->lastdamage, 40);
  EXPECT_EQ(events().FindEventBoss(4), nullptr);
  events().SetEventBossData(nullptr);
  EXPECT_EQ(events().FindEventBoss(3), nullptr);
  // The login's first data hands its records over through the account's events step.
  EventManager::InstallHooks();
  ServerProtocol::ResAccountFirst first;
  first.evtbosses = list;
  ASSERT_TRUE(AccountRequestHooks::Events);
  AccountRequestHooks::Events(first);
  ASSERT_NE(events().FindEventBoss(3), nullptr);
  EXPECT_EQ(events().FindEventBoss(3)->lastdamage, 40);
  AccountRequestHooks::Events = nullptr;
  AccountRequestHooks::EventRefresh = nullptr;
  AccountRequestHooks::UpdateAttendData = nullptr;
  DailyChangeHooks::UpdateDailyChangeAttend = nullptr;
  RewardEnvironment::IncreasePassPoint = nullptr;
}

TEST_F(EventBoss, AFinishStoresTheServersTriesAndTheTruncatedDamageOfTheCurrentBoss) {
  const struct {
    double damage;
    int32_t count;
    int32_t huntingcount;
    int64_t wantLast;
  } cases[] = {
      {1234.9, 3, 2, 1234},  // truncated
      {800.0, 1, 5, 800},    // the server's count even when higher than before
      {0.7, 2, 0, 0},        // a lower damage replaces the last one
  };
  auto other = Record(4, 3, 99);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    auto boss = Record(3, c.count, 5000);
    auto list = MakeSharedList<Shared<D::SEventBoss>>();
    list->push_back(other);
    list->push_back(boss);
    events().SetEventBossData(list);
    events().m_nCurrentBossIndex = 3;
    Answer(Area::Event, Action::Finish,
           R"("huntingcount":)" + std::to_string(c.huntingcount) +
               R"(,"currency":{"gold":900},"gain":{"currency":{"gold":40}},)"
               R"("usemercenary":{"eventboss":2})");
    int64_t gained = -1;
    events().Send_BossFinish("st", "pd", 1234, "hp", c.damage, [&](Shared<D::SProperty> gain) {
      gained = gain && gain->currency ? gain->currency->gold : 0;
    });
    Done();
    const auto sent = game_.requests().back();
    EXPECT_EQ(sent.path, "/Event/Finish");
    EXPECT_EQ(sent.fields, (gametest::Fields{{"lcp", "1234"},
                                             {"statistics", "st"},
                                             {"playdata", "pd"},
                                             {"hpmps", "hp"},
                                             {"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(gained, 40);
    EXPECT_EQ(wallet, 900);
    EXPECT_EQ(MercenaryManager::Instance()->UseMercenary.eventboss, 2);
    EXPECT_EQ(boss->count, c.huntingcount);
    EXPECT_EQ(boss->lastdamage, c.wantLast);
    EXPECT_EQ(other->count, 3);  // another boss's record stays
    EXPECT_EQ(other->lastdamage, 99);
  }
  // Without a record of the current boss the wallet still changes and the action runs.
  events().m_nCurrentBossIndex = 8;
  Answer(Area::Event, Action::Finish, R"("huntingcount":1,"currency":{"gold":77})");
  bool called = false;
  events().Send_BossFinish("s", "p", 1, "h", 5.0, [&](auto) { called = true; });
  Done();
  EXPECT_TRUE(called);
  EXPECT_EQ(wallet, 77);
  // A refused finish reaches the failure handler with its code and changes no record.
  events().m_nCurrentBossIndex = 3;
  const auto boss = events().FindEventBoss(3);
  const int64_t before = boss->lastdamage;
  game_.answer_result(Area::Event, Action::Finish, 12);
  int32_t failedWith = 0;
  called = false;
  events().Send_BossFinish(
      "s", "p", 1, "h", 5.0, [&](auto) { called = true; },
      [&](int32_t code) { failedWith = code; });
  Done();
  EXPECT_EQ(failedWith, 12);
  EXPECT_FALSE(called);
  EXPECT_EQ(boss->lastdamage, before);
}

}  // namespace
