// The event boss in the event manager: the player's records, the reward tier a damage works
// towards and the one it has reached (in a reward group, and in the group of the boss event shown
// or running), the running boss event's row and end, the day's reset of the tries and the red dot;
// and against the loopback game server the begin, the finish, the fast hunt and the records: what
// they send and how their replies change the wallet, the hired heroes' counts and the records.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/events/EventManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/registry/Event.h"
#include "tables/rewards/RecordingRewardUi.h"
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
    // Boss 3 (of boss event 5, five tries a day) rewards from group 30: tiers 1 to 3 at 100, 500
    // and 1000 damage. Boss 6 (of boss event 8) rewards from group 60: one tier at 7000.
    const struct {
      int32_t index, eventId, rewardId;
      std::vector<int64_t> thresholds;
    } bosses[] = {{3, 5, 30, {100, 500, 1000}}, {6, 8, 60, {7000}}};
    for (const auto& b : bosses) {
      auto boss = registrytest::AddRow(group->EventBossTable);
      boss->index = b.index;
      boss->EventBossID = b.eventId;
      boss->EventBossRewardID = b.rewardId;
      boss->EventBossTryCount = 5;
      boss->ShortCutIcon = "Icon_" + std::to_string(b.index);
      for (size_t k = 0; k < b.thresholds.size(); ++k) {
        const int32_t step = static_cast<int32_t>(k) + 1;
        auto row = registrytest::AddRow(group->EventBossRewardTable);
        row->index = b.index * 100 + step;
        row->EventBossRewardID = b.rewardId;
        row->EventBossRewardStep = step;
        row->EventBossStepUpDamage = b.thresholds[k];
        row->EventBossBasicReward = "CURRENCY,GOLD,1";
      }
    }
    // Boss events 5 and 8 (ending on 5 March or never), and boss event 9 without a boss row.
    const struct {
      int32_t typeId;
      const char* end;
    } runs[] = {{5, "2024-03-05 00:00:00"}, {8, ""}, {9, ""}};
    for (const auto& r : runs) {
      auto event = registrytest::AddRow(group->EventTable);
      event->EventID = 100 + r.typeId, event->TypeEventID = r.typeId, event->EventType = "BOSS";
      event->EventEndDate = r.end;
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    contenttest::LogIn(game_);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 1, 12, 0, 0));
    MercenaryManager::Instance();  // its start asks for the lend list; the finish applies to it
    Done();
    RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) { wallet = c ? c->gold : -1; };
    RewardEnvironment::SetUi(rewards);
    Running({});
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::SetUi(nullptr);
    events().m_eventDataList.clear();
    events().SetCurrEventBossData(-1, nullptr);
    events().SetEventBossData(nullptr);
    RequestTestOn::TearDown();
  }
  static EventManager& events() { return *EventManager::Instance(); }
  // The hooks EventManager::InstallHooks set in the layers below.
  static void TakeBackManagerHooks() {
    AccountRequestHooks::Events = nullptr;
    AccountRequestHooks::EventRefresh = nullptr;
    AccountRequestHooks::UpdateAttendData = nullptr;
    DailyChangeHooks::UpdateDailyChangeAttend = nullptr;
    DailyChangeHooks::UpdateDailyChangeEventBoss = nullptr;
    RewardEnvironment::IncreasePassPoint = nullptr;
  }
  // The boss event of that type id.
  static EventManager::RowRef BossEvent(int32_t typeId) {
    for (const auto& row : TableManager::Event::FindAll())
      if (row->TypeEventID == typeId) return row;
    return nullptr;
  }
  // The running list holds those boss events, in that order; no boss event is kept.
  static void Running(const std::vector<int32_t>& typeIds) {
    events().m_eventDataList.clear();
    for (int32_t id : typeIds) events().m_eventDataList.push_back(BossEvent(id));
    events().SetCurrEventBossData(-1, nullptr);
  }
  static SharedList<Shared<D::SEventBoss>> Records(std::vector<Shared<D::SEventBoss>> list) {
    return std::make_shared<std::vector<Shared<D::SEventBoss>>>(std::move(list));
  }
  static Shared<D::SEventBoss> Record(int32_t index, int32_t count, int64_t last) {
    auto boss = std::make_shared<D::SEventBoss>();
    boss->index = index;
    boss->count = count;
    boss->lastdamage = last;
    return boss;
  }

  int64_t wallet = 0;  // the gold of the last wallet a reply replaced
  std::shared_ptr<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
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
  // The current boss index plays no part in the damage-only forms.
  events().m_nCurrentBossIndex = 6;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    const auto next = EventManager::GetEventBossHuntingRewardData(30, c.damage);
    const auto reached = EventManager::GetEventBossHuntingRewardDataByPrev(30, c.damage);
    ASSERT_TRUE(next && reached);
    EXPECT_EQ(next->EventBossRewardStep, c.next);
    EXPECT_EQ(next->EventBossStepUpDamage, c.nextThreshold);
    EXPECT_EQ(reached->EventBossRewardStep, c.reached);
    EXPECT_EQ(reached->EventBossStepUpDamage, c.reachedThreshold);
    // The damage-only forms read the group of the first running boss event when none is kept,
    // and keep that event.
    for (const bool kept : {false, true}) {
      SCOPED_TRACE(kept);
      Running({5, 8});
      if (kept) events().SetCurrEventBossData(6, BossEvent(5));
      const auto* currentNext = events().GetEventBossHuntingRewardData(c.damage);
      ASSERT_EQ(events().GetCurrEventBossTable(), BossEvent(5));
      const auto currentReached = events().GetEventBossHuntingRewardDataByPrev(c.damage);
      ASSERT_TRUE(currentNext && currentReached);
      EXPECT_EQ(currentNext->EventBossRewardStep, c.next);
      EXPECT_EQ(currentNext->EventBossStepUpDamage, c.nextThreshold);
      EXPECT_EQ(currentReached->EventBossRewardStep, c.reached);
      EXPECT_EQ(currentReached->EventBossStepUpDamage, c.reachedThreshold);
    }
  }
  // A kept boss event wins over the running one: boss event 8's one tier at 7000.
  Running({5});
  events().SetCurrEventBossData(3, BossEvent(8));
  ASSERT_TRUE(events().GetEventBossHuntingRewardData(50));
  EXPECT_EQ(events().GetEventBossHuntingRewardData(50)->EventBossStepUpDamage, 7000);
  EXPECT_EQ(events().GetEventBossHuntingRewardDataByPrev(8000)->EventBossRewardStep, 2);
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
  // No boss event running, or one without its boss row: no tier, and the next tier kept for the
  // battle is dropped.
  for (const std::vector<int32_t>& running : {std::vector<int32_t>{}, std::vector<int32_t>{9, 5}}) {
    Running(running);
    EXPECT_FALSE(events().GetEventBossHuntingRewardData(0));
    EXPECT_FALSE(events().GetEventBossHuntingRewardDataByPrev(0));
  }
}

TEST_F(EventBoss, TheRunningBossEventItsRowAndItsEnd) {
  const struct {
    std::vector<int32_t> running;
    const char* now;
    bool playing;
    int32_t bossIndex;  // of FindPlayingEventBossTable, 0 for none
    bool expired;
  } cases[] = {
      {{}, "2024-03-01 12:00:00", false, 0, true},  // no boss event: over
      {{5, 8}, "2024-03-04 23:59:59", true, 3, false},
      {{5, 8}, "2024-03-05 00:00:01", true, 3, true},   // past its end
      {{8, 5}, "2030-01-01 00:00:00", true, 6, false},  // no end date: never over
      {{9}, "2024-03-01 12:00:00", true, 0, false},     // running without a boss row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now);
    Running(c.running);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(c.now));
    EXPECT_EQ(events().IsPlayingEventBoss(), c.playing);
    const auto* row = events().FindPlayingEventBossTable();
    EXPECT_EQ(row ? row->index : 0, c.bossIndex);
    EXPECT_EQ(events().IsExpireEventBoss(), c.expired);
    // The first running boss event is kept for the page and the return from its battle.
    EXPECT_EQ(events().GetCurrEventBossTable(),
              c.running.empty() ? nullptr : BossEvent(c.running.front()));
  }
}

TEST_F(EventBoss, TheDaysResetRestoresTheTriesOfEveryBossWithARow) {
  // No records: nothing to reset.
  events().SetEventBossData(nullptr);
  events().UpdateDailyChangeEventBoss();
  auto spent = Record(3, 0, 900);
  auto higher = Record(6, 9, 0);    // the row's tries a day, even below the count
  auto unknown = Record(4, 1, 10);  // no boss row: kept
  events().SetEventBossData(Records({spent, nullptr, higher, unknown}));
  // Installed, the day change of the daily loop runs it.
  EventManager::InstallHooks();
  ASSERT_TRUE(DailyChangeHooks::UpdateDailyChangeEventBoss);
  DailyChangeHooks::RunAll();
  EXPECT_EQ(spent->count, 5);
  EXPECT_EQ(spent->lastdamage, 900);
  EXPECT_EQ(higher->count, 5);
  EXPECT_EQ(unknown->count, 1);
  TakeBackManagerHooks();
}

TEST_F(EventBoss, ABossEventHasARedDotWhileItsBossHasTriesLeft) {
  const struct {
    int32_t typeId;
    std::optional<int32_t> count;  // of boss 3's record; none: no record
    bool dot;
  } cases[] = {
      {5, 2, true},  {5, -1, true},
      {5, 0, false}, {5, std::nullopt, false},  // a boss without a record
      {9, 2, false},                            // an event without its boss row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typeId * 100 + c.count.value_or(99));
    events().SetEventBossData(c.count ? Records({Record(3, *c.count, 0)}) : Records({}));
    EXPECT_EQ(events().CheckReddotEventBoss(*BossEvent(c.typeId)), c.dot);
    // The event's red dot of its kind is the boss's.
    EXPECT_EQ(events().IsReddot(*BossEvent(c.typeId)), c.dot);
  }
}

TEST_F(EventBoss, TheTriesAndLastDamageOfABossWithoutARecordAreZero) {
  events().SetEventBossData(Records({Record(3, 2, 40)}));
  EXPECT_EQ(events().GetEventBossTryCount(3), 2);
  EXPECT_EQ(events().GetEventBosLastDamage(3), 40);
  EXPECT_EQ(events().GetEventBossTryCount(6), 0);
  EXPECT_EQ(events().GetEventBosLastDamage(6), 0);
  events().SetEventBossData(nullptr);
  EXPECT_EQ(events().GetEventBossTryCount(3), 0);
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
  TakeBackManagerHooks();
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
  Answer(Area::Event, Action::Finish, R"("huntingcount":1,"currency":{"gold":77},"gain":{})");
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
  // A reply without its gain applies nothing and comes back as failed.
  wallet = 0;
  const int32_t countBefore = boss->count;
  Answer(Area::Event, Action::Finish, R"("huntingcount":0,"currency":{"gold":5})");
  failedWith = 0;
  events().Send_BossFinish(
      "s", "p", 1, "h", 5.0, [&](auto) { called = true; },
      [&](int32_t code) { failedWith = code; });
  Done();
  EXPECT_EQ(failedWith, -1);
  EXPECT_FALSE(called);
  EXPECT_EQ(wallet, 0);
  EXPECT_EQ(boss->count, countBefore);
  EXPECT_EQ(boss->lastdamage, before);
}

TEST_F(EventBoss, ABeginHandsOnItsHeroesAndStartsNothingWithoutThem) {
  events().m_nCurrentBossIndex = 3;
  const struct {
    const char* reply;
    bool started;
  } cases[] = {
      {R"("randomseed":77,"myheroes":[{"tableid":11,"slot":0}])", true},
      {R"("randomseed":77,"myheroes":[])", true},  // an empty line-up is the server's answer
      {R"("randomseed":77)", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Answer(Area::Event, Action::Begin, c.reply);
    Shared<ServerProtocol::ResEventBegin> got;
    events().Send_BossBegin("1;2;;;",
                            [&](Shared<ServerProtocol::ResEventBegin> res) { got = res; });
    Done();
    const auto sent = game_.requests().back();
    EXPECT_EQ(sent.path, "/Event/Begin");
    EXPECT_EQ(sent.fields, (gametest::Fields{{"bossindex", "3"},
                                             {"heroids", "1;2;;;"},
                                             {"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(got != nullptr, c.started);
    if (got) EXPECT_EQ(got->randomseed, 77);
  }
  // The reply without heroes is reported as a failed call.
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0].text, "ERROR_FAILED");
}

TEST_F(EventBoss, AFastHuntAppliesAndShowsItsGainAndTheServersTries) {
  auto boss = Record(3, 3, 4000);
  auto other = Record(6, 2, 10);
  events().SetEventBossData(Records({other, boss}));
  Answer(Area::Event, Action::MopUp,
         R"("huntingcount":2,"currency":{"gold":640},"gain":{"currency":{"gold":40}})");
  int called = 0;
  events().Send_BossMopUp(3, [&] { ++called; });
  Done();
  const auto sent = game_.requests().back();
  EXPECT_EQ(sent.path, "/Event/MopUp");
  EXPECT_EQ(sent.fields,
            (gametest::Fields{{"bossindex", "3"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(wallet, 640);
  EXPECT_EQ(boss->count, 2);
  EXPECT_EQ(boss->lastdamage, 4000);  // a fast hunt repeats the last fight's damage
  EXPECT_EQ(other->count, 2);
  ASSERT_EQ(rewards->shown.size(), 2u);  // the reward popup, then its sound
  EXPECT_EQ(rewards->shown[0].kind, RecordingRewardUi::Kind::RewardBag);
  ASSERT_TRUE(rewards->shown[0].property && rewards->shown[0].property->currency);
  EXPECT_EQ(rewards->shown[0].property->currency->gold, 40);

  // A refused fast hunt changes nothing, shows nothing and reaches no callback.
  rewards->shown.clear();
  wallet = 0;
  game_.answer_result(Area::Event, Action::MopUp, 12);
  events().Send_BossMopUp(3, [&] { ++called; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(wallet, 0);
  EXPECT_EQ(boss->count, 2);
  EXPECT_TRUE(rewards->shown.empty());
}

TEST_F(EventBoss, TheRecordsOfABossAreHandedOnAsTheServerListsThem) {
  const struct {
    const char* reply;
    int listed;  // -1: no list
  } cases[] = {
      {R"("histories":[{"nickname":"a","damage":500},{"nickname":"b","damage":70}])", 2},
      {R"("histories":[])", 0},
      {"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    Answer(Area::Event, Action::BossHistory, c.reply);
    int listed = -2;
    SharedList<Shared<D::SGuildBossHistory>> got;
    events().Send_BossHistory(6, [&](SharedList<Shared<D::SGuildBossHistory>> list) {
      got = list;
      listed = list ? static_cast<int>(list->size()) : -1;
    });
    Done();
    const auto sent = game_.requests().back();
    EXPECT_EQ(sent.path, "/Event/BossHistory");
    EXPECT_EQ(sent.fields,
              (gametest::Fields{{"bossindex", "6"}, {"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(listed, c.listed);
    if (listed == 2) EXPECT_EQ((*got)[0]->damage, 500);
  }
  // A refused request reaches no callback.
  game_.answer_result(Area::Event, Action::BossHistory, 12);
  bool called = false;
  events().Send_BossHistory(6, [&](auto) { called = true; });
  Done();
  EXPECT_FALSE(called);
}

}  // namespace
