// The event manager against the loopback game server: the rebuild of the running list in its
// fixed order with the quest step, a refused mission enter, the add rules (attendance show rule,
// passes from the pass table, dates), the first-purchase offers before and after purchases, the
// expiry choice, whether the boss event is over, the pass, attendance, mission and exchange calls
// with their replies applied in order, and the red dots and local currency extras they read.

#include "content/events/EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/quest/QuestManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Event.h"
#include "tables/rows/CashShopTables.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using registrytest::AddRow;
using Kinds = std::vector<std::string>;
using DefineEvent::EVENT_TYPE;

// Tests add their rows to the group, call Start, and then drive the manager either through a call
// and its reply or by adding to the running list by hand. The clock stands at a fixed noon, so
// every start, end and expiry date in the rows is to be read against 2024-03-01 12:00.
class EventRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    group = registrytest::MakeMinimalGroup();
  }
  void TearDown() override {
    EventManager::Hooks() = {};
    RequestTestOn::TearDown();
  }
  // An event row of that kind and type id (its EventID is 100 + the type id).
  TableData::TableData_Event& Event(const char* kind, int32_t typeId, const char* start = "",
                                    const char* end = "") {
    // The offset of 100 keeps the two ids apart: a check that expects 105 reads the EventID, one
    // that expects 5 reads the TypeEventID. The row is returned by reference so that a test can
    // set further columns before Start.
    auto row = AddRow(group->EventTable);
    row->EventID = 100 + typeId;
    row->TypeEventID = typeId;
    row->EventType = kind;
    row->EventStartDate = start;
    row->EventEndDate = end;
    return *row;
  }
  // The order matters: the tables are built from the rows added so far, then the player is logged
  // in, the clock is set, and the manager is initialized last with all three in place. Rows a test
  // needs in the tables therefore belong before this call.
  void Start() {
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 1, 12, 0, 0));
    ASSERT_TRUE(events().Initialize());
  }
  static EventManager& events() { return *EventManager::Instance(); }
  // Each entry is the row's kind in the table's own spelling, a space and its type id. The order
  // is that of the running list, so comparisons check the order too.
  static Kinds Listed() {
    Kinds out;
    for (const auto& row : events().GetEventDataList())
      out.push_back(row->EventType + " " + std::to_string(row->TypeEventID));
    return out;
  }
  static Shared<D::SAttend> Attend(int32_t eventId, int32_t days) {
    auto a = std::make_shared<D::SAttend>();
    a->eventid = eventId;
    a->accdays = days;
    return a;
  }
  static Shared<D::SPass> Pass(int32_t eventId, int32_t points, const engine::DateTime& expire) {
    auto p = std::make_shared<D::SPass>();
    p->eventid = eventId;
    p->resetpoint = points;
    p->expire = expire;
    return p;
  }
  // Gives the first value of that name. A field that was not sent reads "(none)", which keeps it
  // apart from one sent with an empty value.
  static std::string Field(const gametest::Fields& fields, const std::string& name) {
    for (const auto& [key, value] : fields) {
      if (key == name) return value;
    }
    return "(none)";
  }
  // Days of March 2024, at noon unless an hour is given, so At(1) is the moment Start sets the
  // clock to. The result is dereferenced unchecked, so the day and hour have to be real ones.
  static engine::DateTime At(int d, int h = 12) {
    return *engine::DateTime::from_fields(2024, 3, d, h, 0, 0);
  }

  Shared<TableData::TableGroup> group;
};

TEST_F(EventRequests, EnteringRebuildsTheListInItsFixedOrderThenAsksForTheQuests) {
  // Table order differs from the rebuild order.
  Event("QUEST", 7);
  // The kind is written in mixed case here and in capitals in another test; both are taken as the
  // same kind of event.
  Event("BuyInApp", 6);
  Event("EXCHANGE", 5, "2024-02-01 00:00:00", "2024-04-01 00:00:00");
  Event("EXCHANGE", 8, "2024-03-02 00:00:00");  // not yet
  Event("EXCHANGE", 9, "", "someday");          // a date that is no date
  Event("BOSS", 4);
  Event("MISSION", 2);
  Event("ATTENDANCE", 1);
  Event("ATTENDANCE", 11);  // all days attended: not listed
  auto offer = AddRow(group->EventBuyInAppTable);
  offer->index = 1, offer->EventBuyInAppID = 6, offer->Trigger = "FIRST_PURCHASE_STORE;ANY";
  // A pass has no row in the event table. Its list entry is made from this row together with the
  // pass record pushed below.
  auto pass = AddRow(group->EventPassTable);
  pass->EventID = 3, pass->PassName = "pass";
  // Both attendance events have two days. With the records below, event 1 stands at one of two and
  // is listed, while event 11 stands at two of two and is left out.
  for (int32_t day : {1, 2}) {
    auto a = AddRow(group->EventAttendanceTable);
    a->index = day, a->EventCheckID = 1, a->EventCheckDay = day;
    auto b = AddRow(group->EventAttendanceTable);
    b->index = 10 + day, b->EventCheckID = 11, b->EventCheckDay = day;
  }
  Start();
  events().UpdateAttendData(MakeSharedList<Shared<D::SAttend>>({Attend(1, 1), Attend(11, 2)}),
                            nullptr);
  events().m_passPacketList->push_back(Pass(3, 0, At(20)));
  Answer(Area::Mission, Action::Enter, R"("list":[{"eventid":2,"begin":"2024-03-01T00:00:00"}])");
  Answer(Area::Quest, Action::Enter, "");
  const size_t before = game_.requests().size();
  int calls = 0;
  events().Send_EventEnter([&calls] { calls++; });
  Done();
  // One call of the test leads to two requests in this order: the quests are asked for after the
  // mission reply, and the callback runs once for the whole chain.
  EXPECT_EQ(PathsSince(before), (Kinds{"/Mission/Enter", "/Quest/Enter"}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Listed(), (Kinds{"ATTENDANCE 1", "MISSION 2", "PASS 3", "BOSS 4", "EXCHANGE 5",
                             "BuyInApp 6", "QUEST 7"}));
  // The shown ids are EventIDs, hence 101 for type id 1. The pass appears as plain 3, the EventID
  // of its pass row, since no event row with the added 100 stands behind it.
  EXPECT_EQ(events().m_showEventIDList, (std::vector<int32_t>{101, 102, 3, 104, 105, 106, 107}));
  EXPECT_TRUE(events().IsProgressCategoryType(""));

  // A refused mission enter changes nothing and runs no callback.
  events().m_eventDataList.clear();
  game_.answer_result(Area::Mission, Action::Enter, 7);
  events().Send_EventEnter([&calls] { calls++; });
  Done();
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(calls, 1);
}

TEST_F(EventRequests, TheLoginRefreshHasNoQuestStepAndAListedAttendanceStaysUntilThen) {
  Event("ATTENDANCE", 1);
  Event("QUEST", 7);
  auto a = AddRow(group->EventAttendanceTable);
  // One row with day 3 makes a three-day event: the length comes from the day number, not from the
  // number of rows. With one day attended the event is still open.
  a->index = 1, a->EventCheckID = 1, a->EventCheckDay = 3;
  Start();
  events().UpdateAttendData(MakeSharedList<Shared<D::SAttend>>({Attend(1, 1)}), nullptr);
  // Both answers are set once and serve all three enters of this test.
  Answer(Area::Mission, Action::Enter, "");
  Answer(Area::Quest, Action::Enter, "");
  events().Send_EventEnter(nullptr);
  Done();
  EXPECT_EQ(Listed(), (Kinds{"ATTENDANCE 1", "QUEST 7"}));
  // Every day attended: the event stays while its id was shown, and leaves at the login refresh.
  events().FindAttendancePacket(1)->accdays = 3;
  events().Send_EventEnter(nullptr);
  Done();
  EXPECT_EQ(Listed(), (Kinds{"ATTENDANCE 1", "QUEST 7"}));
  // The login refresh still lists it, without the quest step and without a request, and empties
  // the shown ids: the next rebuild drops it.
  const size_t before = game_.requests().size();
  events().RefreshInit();
  // The quest event was listed a moment ago and is gone here, because this rebuild leaves out the
  // quest step. The attendance event stays since its id is still among the shown ones while the
  // list is rebuilt.
  EXPECT_EQ(Listed(), (Kinds{"ATTENDANCE 1"}));
  EXPECT_TRUE(events().m_showEventIDList.empty());
  EXPECT_EQ(game_.requests().size(), before);
  events().Send_EventEnter(nullptr);
  Done();
  EXPECT_EQ(Listed(), (Kinds{"QUEST 7"}));
}

TEST_F(EventRequests, FirstPurchaseOffersFollowTheHistoryAndMoveToTheEndAfterAPurchase) {
  Event("BUYINAPP", 1);
  Event("BUYINAPP", 2);
  Event("BUYINAPP", 3);
  Event("EXCHANGE", 5);
  const struct {
    int32_t id;
    const char* trigger;
  } offers[] = {{1, "FIRST_PURCHASE_STORE;ANY"},
                {2, "FIRST_PURCHASE_STORE;Daily"},
                {3, "FIRST_PURCHASE_STORE;Growth"}};
  for (const auto& o : offers) {
    auto row = AddRow(group->EventBuyInAppTable);
    row->index = o.id, row->EventBuyInAppID = o.id, row->Trigger = o.trigger;
  }
  // Ties the key "daily_pack" to the daily shop. This is how a purchase of that package can be
  // told from one such as "other_pack", which is in no catalogue.
  auto daily = AddRow(group->CashShopDailyTable);
  daily->Index = 1;
  daily->PackageId = "daily_pack";
  Start();
  events().m_eventDataList.clear();
  events().AddEventData(5, EVENT_TYPE::EXCHANGE);
  events().InitBuyInApp();
  EXPECT_EQ(Listed(), (Kinds{"EXCHANGE 5", "BUYINAPP 1", "BUYINAPP 2", "BUYINAPP 3"}));
  int refreshed = 0;
  // The event is static and the handler refers to a local counter, so the handlers have to be
  // cleared before this test returns.
  EventManager::OnRefreshBuyInapp.add([&refreshed] { refreshed++; });
  const struct {
    const char* key;
    Kinds listed;
  } purchases[] = {
      {"other_pack", {"EXCHANGE 5", "BUYINAPP 2", "BUYINAPP 3"}},
      {"daily_pack", {"EXCHANGE 5", "BUYINAPP 3"}},
      // Growth has no catalogue: its offer never goes by a purchase.
      {"growth_pack", {"EXCHANGE 5", "BUYINAPP 3"}},
  };
  for (const auto& p : purchases) {
    SCOPED_TRACE(p.key);
    // The history adds up over the cases. The first purchase, of whatever kind, ends the ANY
    // offer; the second is in the daily catalogue and ends the Daily offer; the third leaves the
    // list as it was.
    events().AddPurchaseHistory(p.key);
    EXPECT_EQ(Listed(), p.listed);
  }
  // The refresh is raised once for each purchase, also for the third, which changed no offer.
  EXPECT_EQ(refreshed, 3);
  // A store entry equal to the target hides it as well.
  events().SetBuyInAppFirst(events().m_buyHistory, MakeSharedList<std::string>({"Growth"}));
  // The purchase itself matches nothing. It makes the manager go through the offers again, and
  // that is when the "Growth" entry set above takes effect.
  events().AddPurchaseHistory("x");
  EXPECT_EQ(Listed(), (Kinds{"EXCHANGE 5"}));
  EventManager::OnRefreshBuyInapp.clear();
}

TEST_F(EventRequests, TheExpiryPicksTheEarliestEndAndSkipsPastEventsAndEventsWithoutEnd) {
  Event("EXCHANGE", 5, "", "2024-03-01 13:00:00");  // 3600 s
  Event("BOSS", 4, "", "2024-03-01 12:30:00");      // 1800 s
  Event("BOSS", 6, "", "2024-03-01 12:30:00");      // the same end, later in the list
  Event("BOSS", 8, "", "2024-03-01 11:00:00");      // past
  Event("QUEST", 7);                                // no end
  Event("MISSION", 2).MissionEventBonusDay = 3;
  // The steps are added out of order, so that the mission's length has to come from the highest
  // step, 7, and not from the last row, 3, or from the number of rows.
  for (int32_t step : {1, 7, 3}) {
    auto m = AddRow(group->EventMissionTable);
    m->index = step, m->EventMissionID = 2, m->EventMissionStep = step;
  }
  Start();
  events().InitEvnetMission();
  events().m_eventDataList.clear();
  // The order of adding is part of the test. The past event 8 comes first and must be passed over,
  // and event 4 comes before event 6, which ends at the same moment.
  for (auto [id, kind] : {std::pair{8, EVENT_TYPE::BOSS}, std::pair{5, EVENT_TYPE::EXCHANGE},
                          std::pair{4, EVENT_TYPE::BOSS}, std::pair{6, EVENT_TYPE::BOSS},
                          std::pair{7, EVENT_TYPE::QUEST}}) {
    events().AddEventData(id, kind);
  }
  const engine::DateTime now = At(1);
  auto next = events().NextExpiry(now);
  ASSERT_TRUE(next);
  // Events 4 and 6 both have 1800 seconds left. The earlier one in the list wins the tie.
  EXPECT_EQ(next->first->TypeEventID, 4);
  EXPECT_DOUBLE_EQ(next->second, 1800.0);
  // A mission of 7 steps and 3 bonus days ends 10 days after its begin; without record, never.
  events().m_eventDataList.clear();
  events().AddEventData(7, EVENT_TYPE::QUEST);
  // The mission is the last event row added, hence back(). It is put into the list directly,
  // because it has to be there while no mission record exists yet.
  events().m_eventDataList.push_back(TableManager::Event::FindAll().back());
  EXPECT_FALSE(events().NextExpiry(now));
  auto mission = std::make_shared<D::SMission>();
  mission->eventid = 2;
  mission->begin = At(1, 0);
  events().m_missionList->push_back(mission);
  next = events().NextExpiry(now);
  ASSERT_TRUE(next);
  // The mission begins on 1 March at 00:00 and lasts 7 + 3 = 10 days. Half a day has passed by
  // noon, which leaves 864000 - 43200 = 820800 seconds.
  EXPECT_DOUBLE_EQ(next->second, 10 * 86400.0 - 12 * 3600.0);
}

TEST_F(EventRequests, TheExpirySequenceRemovesTheBossAfterItsEndAndOneSecond) {
  Event("EXCHANGE", 5, "", "2024-03-01 13:00:00");
  Event("BOSS", 4, "", "2024-03-01 12:30:00");
  Start();
  events().m_eventDataList.clear();
  events().AddEventData(5, EVENT_TYPE::EXCHANGE);
  events().AddEventData(4, EVENT_TYPE::BOSS);
  Kinds expired;
  // The handler refers to a local list, and the event is static, so it is cleared at the end of
  // this test.
  EventManager::OnExpireEvent.add([&expired](const TableData::TableData_Event& row) {
    expired.push_back(row.EventType + " " + std::to_string(row.TypeEventID));
  });
  events().PlayExpireSequence();
  // The boss event ends after 1800 seconds. At 1800.5 the end has passed but not the further
  // second the sequence waits, so nothing may be reported yet.
  time_->advance(1800.5);
  tick();
  EXPECT_TRUE(expired.empty());
  // This brings the clock to 1801.5 seconds, beyond the end plus one second. The exchange event
  // has until 3600 and stays listed.
  time_->advance(1.0);
  tick(2);
  EXPECT_EQ(expired, Kinds{"BOSS 4"});
  EXPECT_EQ(Listed(), Kinds{"EXCHANGE 5"});
  EventManager::OnExpireEvent.clear();
}

TEST_F(EventRequests, TheBossEventIsOverWithoutOneRunningAndPastTheEndOfTheOneKept) {
  Event("BOSS", 4, "", "2024-03-01 12:30:00");
  Event("BOSS", 6);  // no end
  Start();
  events().m_eventDataList.clear();
  // With no boss event kept from before, the checks below have to find one in the running list.
  events().m_eventBossTableBase = nullptr;
  EXPECT_TRUE(events().IsExpireEventBoss()) << "no boss event runs";
  EXPECT_EQ(events().GetCurrEventBossTable(), nullptr);

  events().AddEventData(6, EVENT_TYPE::BOSS);
  // Event 4 is added second although its row comes first in the table, so the one picked below
  // shows that the order of the running list decides.
  events().AddEventData(4, EVENT_TYPE::BOSS);
  EXPECT_FALSE(events().IsExpireEventBoss()) << "the first running one has no end";
  ASSERT_NE(events().GetCurrEventBossTable(), nullptr);
  EXPECT_EQ(events().GetCurrEventBossTable()->TypeEventID, 6) << "and is kept";

  // The boss event a page keeps is the one asked, before and after its end.
  events().SetCurrEventBossData(0, events().GetEventDataList().back());
  EXPECT_FALSE(events().IsExpireEventBoss());
  TimeManager::Instance()->SetBaseTime(At(1, 13));
  // Event 6 still runs without an end, yet the answer is true. The kept event 4 ended at 12:30,
  // and the check asks that one without falling back to the list.
  EXPECT_TRUE(events().IsExpireEventBoss());
}

TEST_F(EventRequests, PassesRefreshWhenExpiredClaimStepsAndShowTheirDot) {
  auto pass = AddRow(group->EventPassTable);
  pass->EventID = 3, pass->ResetPointType = "BATTLEEXP";
  // Two steps, reached at 10 and at 20 points. The 12 points gained further down reach the first
  // and not the second.
  for (auto [index, count] : {std::pair{31, 10}, std::pair{32, 20}}) {
    auto step = AddRow(group->EventPassRewardTable);
    step->index = index, step->EventID = 3, step->PassStepCount = count;
  }
  Start();
  events().m_passPacketList->push_back(Pass(3, 15, At(1, 6)));  // expired
  events().m_passPacketList->push_back(Pass(9, 0, At(20)));
  Answer(Area::Event, Action::PassRefresh,
         R"("pass":{"eventid":3,"resetpoint":0,"premium":false,"expire":"2024-03-31T00:00:00"})");
  const size_t before = game_.requests().size();
  int calls = 0;
  events().CheckBattlePassExpire([&calls] { calls++; });
  // The callback runs before the reply to the refresh has been handled, so a caller cannot take it
  // as a sign that the new pass is in place.
  EXPECT_EQ(calls, 1);  // at once
  Done();
  // One request for two records: pass 3 ran out at 06:00 and is asked for, pass 9 runs until 20
  // March and is left alone.
  ASSERT_EQ(game_.requests().size(), before + 1);
  EXPECT_EQ(Field(game_.requests()[before].fields, "eventid"), "3");
  // The renewed record takes the place of the expired one. The size stays at 2, and the expiry
  // read from the last record is the one from the reply.
  ASSERT_EQ(events().m_passPacketList->size(), 2u);
  EXPECT_EQ(events().m_passPacketList->back()->expire,
            *engine::DateTime::from_fields(2024, 3, 31, 0, 0, 0));
  EXPECT_EQ(Listed().back(), "PASS 3");

  // Points by the pass's point name; other names are dropped.
  D::SPassPoint points;
  points.name = "BATTLEEXP", points.point = 12;
  events().IncreasePassPoint(points);
  points.name = "ROYALEXP";
  events().IncreasePassPoint(points);
  EXPECT_EQ(events().FindPassPacket(3)->resetpoint, 12);
  const auto& row = *events().GetEventDataList().back();
  EXPECT_TRUE(events().CheckReddotPass(row));  // step 31 reached, nothing claimed
  Answer(Area::Event, Action::PassReward, R"("state":0)");
  events().Send_BattlePassReward(31, nullptr);
  Done();
  EXPECT_EQ(events().FindPassRewardPacket(31)->state, 0);
  // The dot goes out although the pass has a second claim per step, because that claim counts only
  // with premium. It comes back once the premium is set below.
  EXPECT_FALSE(events().CheckReddotPass(row));
  events().SetPassPremium(0);
  // Neither 0 nor 77 is the event id of a held pass, so both calls pass without effect.
  events().SetPassPremium(77);
  EXPECT_FALSE(events().FindPassPacket(3)->premium);
  events().SetPassPremium(3);
  EXPECT_TRUE(events().CheckReddotPass(row));
  Answer(Area::Event, Action::PassReward, R"("state":1)");
  events().Send_BattlePassReward(31, nullptr);
  Done();
  // The stored state is not a copy of the reply's: the second claim is answered with state 1 on
  // top of the stored 0, and the record then reads 2, which leaves nothing to claim at this step.
  EXPECT_EQ(events().FindPassRewardPacket(31)->state, 2);
  EXPECT_FALSE(events().CheckReddotPass(row));

  // A refresh reply without its pass keeps the expired record.
  events().FindPassPacket(9)->expire = At(1, 6);
  Answer(Area::Event, Action::PassRefresh, "");
  // Pass 9 has just been made to expire, so it is asked for again. The reply brings no pass, and
  // the old record has to stay rather than leave a gap in the list.
  events().CheckBattlePassExpire(nullptr);
  Done();
  EXPECT_NE(events().FindPassPacket(9), nullptr);

  // Pass points of a reward list.
  EXPECT_EQ(EventManager::ParseSPoint(nullptr), nullptr);
  const RewardList none;
  EXPECT_EQ(EventManager::ParseSPoint(&none), nullptr);
  // One reward left at its defaults, so it carries no pass points. Null and an empty list give
  // null, while a list with rewards but no points among them gives an empty list. Callers have to
  // expect both.
  RewardList gold(1);
  ASSERT_NE(EventManager::ParseSPoint(&gold), nullptr);
  EXPECT_TRUE(EventManager::ParseSPoint(&gold)->empty());
}

// The login refresh lists the passes it holds and asks for the expired ones anew: the renewed
// pass takes its own row's place, so the list holds one row per pass event.
TEST_F(EventRequests, ARenewedPassKeepsOneRowInTheEventList) {
  Event("BOSS", 4);
  for (auto [id, point] : {std::pair{3, "BATTLEEXP"}, std::pair{9, "LOGINEXP"}}) {
    auto pass = AddRow(group->EventPassTable);
    pass->EventID = id, pass->PassName = point, pass->ResetPointType = point;
  }
  Start();
  events().m_passPacketList->push_back(Pass(3, 15, At(1, 6)));  // expired
  events().m_passPacketList->push_back(Pass(9, 0, At(20)));
  Answer(Area::Event, Action::PassRefresh,
         R"("pass":{"eventid":3,"resetpoint":0,"expire":"2024-03-31T00:00:00"})");
  events().RefreshInit();
  Done();
  // Pass 3 is renewed after the list was built and still stands first. Removing its row and adding
  // it again at the end would put it behind the boss event.
  EXPECT_EQ(Listed(), (Kinds{"PASS 3", "PASS 9", "BOSS 4"}));
  EXPECT_EQ(events().FindPassPacket(3)->expire, At(31, 0));
  // A new record of a listed pass (a campaign reply's new pass) replaces its row too, and its
  // record: the pass list keeps one record per pass, the one the screens hold.
  const Shared<D::SPass> held = events().FindPassPacket(9);
  events().AddPass(Pass(9, 0, At(25)));
  EXPECT_EQ(Listed(), (Kinds{"PASS 3", "PASS 9", "BOSS 4"}));
  size_t nines = 0;
  // The comparison is added as 0 or 1, and null records are passed over.
  for (const auto& p : *events().m_passPacketList) nines += p && p->eventid == 9;
  EXPECT_EQ(nines, 1u);
  // The record is the same object as before with the new expiry written into it, so a screen that
  // holds the pointer sees the change without asking again.
  EXPECT_EQ(events().FindPassPacket(9), held);
  EXPECT_EQ(held->expire, At(25));
}

// A pass's event row is made of its pass row once: every rebuild of the list lists that very row,
// which the event list's banners and the open pass page keep showing across the rebuild.
TEST_F(EventRequests, APassIsListedAsTheSameRowAtEveryRebuild) {
  auto pass = AddRow(group->EventPassTable);
  pass->EventID = 3, pass->PassName = "BATTLEEXP", pass->ResetPointType = "BATTLEEXP";
  Start();
  events().m_passPacketList->push_back(Pass(3, 15, At(20)));
  // Hands out the address of the listed pass row, or null when none is listed. The test compares
  // addresses, since an equal copy would pass a comparison of fields.
  const auto listed = [] {
    const TableData::TableData_Event* row = nullptr;
    for (const auto& r : events().GetEventDataList()) {
      if (r->EventType == "PASS") row = r.get();
    }
    return row;
  };
  events().RefreshInit();
  const TableData::TableData_Event* first = listed();
  ASSERT_NE(first, nullptr);
  events().RefreshInit();
  // A new record for the pass has to keep the row as well, not only a rebuild of the list.
  events().AddPass(Pass(3, 0, At(25)));
  EXPECT_EQ(listed(), first);
  EXPECT_EQ(first->TypeEventID, 3);
}

TEST_F(EventRequests, AttendanceShowsWhileARewardWaitsOrDaysRemainAndAClaimRemovesItsReward) {
  Event("ATTENDANCE", 1);
  for (int32_t day : {1, 2, 3}) {
    auto a = AddRow(group->EventAttendanceTable);
    a->index = day, a->EventCheckID = 1, a->EventCheckDay = day;
  }
  Start();
  const auto& row = *TableManager::Event::FindAll().front();
  auto reward = std::make_shared<D::SAttendReward>();
  // The reward names its attendance row by index. Row 3 belongs to attendance event 1, and that is
  // how the reward counts for this event without carrying its id.
  reward->rewardid = 70, reward->index = 3;
  const struct {
    int32_t days;
    bool waiting, record, shown, dot;
  } cases[] = {
      {2, false, true, true, false},   {3, false, true, false, false}, {3, true, true, true, true},
      {0, true, false, true, false},  // without record a waiting reward still shows, no dot
      {0, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << c.waiting << c.record);
    // Each case replaces both lists, and a null list clears what the case before left. Nothing
    // carries over from one case to the next.
    events().UpdateAttendData(
        c.record ? MakeSharedList<Shared<D::SAttend>>({Attend(1, c.days)}) : nullptr,
        c.waiting ? MakeSharedList<Shared<D::SAttendReward>>({reward}) : nullptr);
    // Of three days, two attended leave one to come, so the event shows. With all three attended
    // it shows only while a reward waits.
    EXPECT_EQ(events().CheckShowAttendanceEvent(row), c.shown);
    EXPECT_EQ(events().CheckReddotAttendance(row), c.dot);
  }
  Answer(Area::Event, Action::AttendReward, "");
  const size_t before = game_.requests().size();
  events().Send_AttendanceReward(reward, nullptr);
  Done();
  EXPECT_EQ(Field(game_.requests()[before].fields, "rewardid"), "70");
  EXPECT_TRUE(events().m_attendanceRewardPacketList->empty());
  EXPECT_FALSE(events().CheckReddotAttendance(row));
}

TEST_F(EventRequests, MissionsTakeAndExchangeAndTheirDotsReadTheScores) {
  Event("MISSION", 2);
  const struct {
    int32_t index;
    const char* trigger;
    int32_t count;
  } missions[] = {{21, "USER_LEVEL;10", 5}, {22, "GACHA;1", 3}, {23, "LOGIN", 0}};
  for (const auto& m : missions) {
    auto row = AddRow(group->EventMissionTable);
    row->index = m.index, row->EventMissionID = 2, row->EventMissionStep = 1;
    row->Trigger = m.trigger, row->MissonCount = m.count;
  }
  auto point = AddRow(group->EventMissionPointTable);
  point->index = 5, point->EventMissionID = 2, point->EventMissionPointCount = 10;
  Start();
  Answer(
      Area::Mission, Action::Enter,
      R"("list":[{"eventid":2,"point":4,"list":[{"index":21,"score":9},{"index":22,"score":1}]}])");
  events().Send_EventMissionEnter(nullptr);
  Done();
  events().InitEvnetMission();
  const auto& row = *TableManager::Event::FindAll().front();
  // Mission 23 has no score row: it counts 0, which its count of 0 clears.
  EXPECT_TRUE(events().CheckReddotMission(row));
  // Refused: nothing is taken.
  game_.answer_result(Area::Mission, Action::Take, 5);
  events().Send_EventMissionTake(23, 2, nullptr);
  Done();
  const auto record = events().FindMissionPacket(2);
  EXPECT_EQ(record->point, 4);
  // No row was added for mission 23 by the refused take, and the points are still the 4 from the
  // enter reply.
  EXPECT_EQ(record->list->size(), 2u);
  EXPECT_TRUE(events().CheckReddotMission(row));
  // The two numbers do not add up on purpose of the check: 4 held plus 6 gained would be 10, so a
  // stored 11 can only be the reply's total.
  Answer(Area::Mission, Action::Take, R"("gainpoint":6,"totalpoint":11)");
  events().Send_EventMissionTake(23, 2, nullptr);
  Done();
  EXPECT_EQ(record->point, 11);  // the reply's total
  // Mission 23 had no score row: it gets one, taken.
  ASSERT_EQ(record->list->size(), 3u);
  EXPECT_EQ(std::make_pair(record->list->at(2)->index, record->list->at(2)->score),
            std::make_pair(23, -1));
  // Mission 21 (USER_LEVEL;10 at 9) and 22 (GACHA at 1 of 3) are not cleared.
  EXPECT_FALSE(events().CheckReddotMission(row));
  // The score now equals the count of 3, which is enough for the dot; setting it to -1 below marks
  // the mission as taken and puts the dot out.
  record->list->at(1)->score = 3;
  EXPECT_TRUE(events().CheckReddotMission(row));
  record->list->at(1)->score = -1;
  // The 11 points are enough for the exchange at 10, and it has not been made. The dot stays out
  // all the same: it follows missions to take, not exchanges within reach.
  EXPECT_FALSE(events().CheckReddotMission(row));
  EXPECT_TRUE(events().CheckShowMissionEvent(row));
  Answer(Area::Mission, Action::Exchange, "");
  events().Send_EventMissionExchange(2, 5, nullptr);
  Done();
  // What is remembered is the index of the point row, 5, and not the points it costs.
  EXPECT_EQ(*record->exchanges, (std::vector<int32_t>{5}));
  EXPECT_TRUE(events().CheckShowMissionEvent(row));  // mission 21 is not taken
  // An enter reply without its list keeps the records.
  Answer(Area::Mission, Action::Enter, "");
  events().Send_EventMissionEnter(nullptr);
  Done();
  // The same record object, not an equal new one, so the taken missions and the exchange made
  // above are still on it.
  EXPECT_EQ(events().FindMissionPacket(2), record);
}

TEST_F(EventRequests, LocalExtrasMatchTheirKeysAndExchangesCountDown) {
  Event("EXCHANGE", 5);
  Event("EXCHANGE", 6);
  Event("HOTTIME", 9);
  const struct {
    int32_t index;
    const char* type;
    int32_t eventId;
    const char* trigger;
    const char* reward;
  } locals[] = {
      {1, "Exchange", 5, "DAILY_QUEST_EXCHANGE;3", "CURRENCY,GOLD,10"},
      {2, "Exchange", -1, "DAILY_QUEST_EXCHANGE;3", "CURRENCY,GOLD,20"},
      {3, "Exchange", 6, "MAZE_CLEAR;7F", "CURRENCY,GOLD,30"},
      {4, "HotTime", 9, "DAILY_QUEST_EXCHANGE;3", "CURRENCY,GOLD,40"},
  };
  // The rows differ in one key each: a row of event 5, one with event id -1 that fits any exchange
  // event, one with another trigger, and one of another type. The different amounts tell which row
  // was picked.
  for (const auto& l : locals) {
    auto row = AddRow(group->EventCurrencyLocalTable);
    row->index = l.index, row->Type = l.type, row->EventID = l.eventId;
    row->Trigger = l.trigger, row->Reward = l.reward;
  }
  auto exchange = AddRow(group->EventExchangeTable);
  exchange->index = 51, exchange->EventExchageID = 5, exchange->EventExchangeLimit = 5;
  // A use costs 100 gold and the limit is 5 uses. Both enter the dot check below, along with the
  // row's own Reddot flag.
  exchange->EventCurrency = "CURRENCY,GOLD,100", exchange->Reddot = true;
  Start();
  events().m_eventDataList.clear();
  events().AddEventData(5, EVENT_TYPE::EXCHANGE);
  events().AddEventData(6, EVENT_TYPE::EXCHANGE);
  const auto amounts = [](const RewardList& list) {
    std::vector<int64_t> out;
    for (const Rewards& r : list) out.push_back(r.Currency.Amount);
    return out;
  };
  // Each event takes its first matching row: event 5 its own, event 6 the one for any exchange
  // event; the extras of both are appended. No HOTTIME event runs.
  EXPECT_EQ(amounts(events().GetDailyQuestClearReward(3)), (std::vector<int64_t>{10, 20}));
  // The request is for floor 7 and the trigger says "7F", so the letter does not prevent the
  // match. Event 5 has no row for this trigger and adds nothing.
  EXPECT_EQ(amounts(events().GetMazeClearFloorReward(7)), (std::vector<int64_t>{30}));
  // The quest number 3 is the same as in the daily rows, but their trigger is the daily one, so a
  // weekly clear gets nothing from them.
  EXPECT_TRUE(events().GetWeeklyQuestClearReward(3).empty());

  const auto& row = *events().GetEventDataList().front();
  // The dot depends on whether the price can be paid, and the wallet for that is read through this
  // hook. It is unset at the end of the test, as TearDown leaves it alone.
  RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  AccountManager::Instance()->GetCurrency()->gold = 500;
  EXPECT_TRUE(events().CheckReddotExchange(row));
  for (int32_t left : {2, 0}) {
    Answer(Area::Event, Action::Exchange, "");
    // The count is 3 in the first round and 2 in the second, so the uses left go 5 - 3 = 2 and
    // then 2 - 2 = 0.
    events().Send_EventExchange(51, 3 - (left == 0 ? 1 : 0), 5, nullptr);
    Done();
    EXPECT_EQ(events().FindEventExchangeCount(51, 5), left);
  }
  EXPECT_FALSE(events().CheckReddotExchange(row));  // no uses left
  RewardEnvironment::Wallet = nullptr;
}

TEST_F(EventRequests, EveryCallSendsItsFields) {
  Start();
  auto reward = std::make_shared<D::SAttendReward>();
  reward->rewardid = 70;
  // The reward is put into the waiting list as a login would leave it, so the claim below is for a
  // reward the manager holds.
  events().m_attendanceRewardPacketList->push_back(reward);
  using Call = std::pair<Area, Action>;
  for (const Call& call :
       {Call{Area::Mission, Action::Enter}, Call{Area::Mission, Action::Take},
        Call{Area::Mission, Action::Exchange}, Call{Area::Event, Action::PassReward},
        Call{Area::Event, Action::AttendReward}, Call{Area::Event, Action::Exchange}}) {
    Answer(call.first, call.second, "");
  }
  EventManager& e = events();
  const std::string token(nettest::kToken);
  // Several calls take an event id that is not among the fields expected here, such as the 2 of
  // the mission take or the 5 of the exchange. The manager uses it on its own side; the server is
  // told the row's index.
  const contenttest::SentCall calls[] = {
      {"/Mission/Enter", "GET", [&] { e.Send_EventMissionEnter(nullptr); }, {{"token", token}}},
      {"/Mission/Take",
       "GET",
       [&] { e.Send_EventMissionTake(23, 2, nullptr); },
       {{"index", "23"}, {"token", token}}},
      {"/Mission/Exchange",
       "GET",
       [&] { e.Send_EventMissionExchange(2, 5, nullptr); },
       {{"index", "5"}, {"token", token}}},
      {"/Event/PassReward",
       "GET",
       [&] { e.Send_BattlePassReward(31, nullptr); },
       {{"index", "31"}, {"token", token}}},
      {"/Event/AttendReward",
       "GET",
       [&] { e.Send_AttendanceReward(reward, nullptr); },
       {{"rewardid", "70"}, {"token", token}}},
      {"/Event/Exchange",
       "GET",
       [&] { e.Send_EventExchange(51, 3, 5, nullptr); },
       {{"index", "51"}, {"count", "3"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(EventRequests, TheChapterLockKeepsItsAttendanceOutUntilChapterTwoThenOpensItsPage) {
  // The first row turns the lock on, the second names the attendance event it applies to by its
  // type id.
  for (auto [name, value] : {std::pair{"Event.AttendanceChapterLock", "1"},
                             std::pair{"Event.AttendanceChapterLockTypeEventId", "1"}}) {
    auto row = AddRow(group->ConfigTable);
    row->Name = name;
    row->Value = value;
  }
  // The page is found in steps: the event's preset 4 leads to the preset row with index 4, that
  // one to page id 40, and the page rows of that id to the prefab name.
  Event("ATTENDANCE", 1).EventPreset = 4;
  auto a = AddRow(group->EventAttendanceTable);
  a->index = 1, a->EventCheckID = 1, a->EventCheckDay = 7;
  auto preset = AddRow(group->EventPresetTable);
  preset->index = 4, preset->EventPageID = 40;
  // The first page row of that id has no prefab. The page opened below is that of the second row,
  // so rows without a name are passed over.
  for (const char* prefab : {"", "AttendancePopup7Day"}) {
    auto page = AddRow(group->EventPageTable);
    page->index = prefab[0] ? 2 : 1, page->EventPageID = 40, page->EventPagePrefab = prefab;
  }
  Start();
  Kinds opened;
  EventManager::Hooks().openEventList = [&opened] { opened.push_back("list"); };
  // Both hooks write into a local list. They are emptied by TearDown, after the test body has
  // ended, and nothing raises them in between.
  EventManager::Hooks().openEventPage = [&opened](const std::string& page,
                                                  const TableData::TableData_Event& row) {
    opened.push_back(page + " " + std::to_string(row.TypeEventID));
  };
  AccountManager::Instance()->UpdateCampaign(0, "1-5");
  // One day of seven attended would list the event under the ordinary rule, so the empty list
  // below is the work of the chapter lock.
  events().UpdateAttendData(MakeSharedList<Shared<D::SAttend>>({Attend(1, 1)}), nullptr);
  events().RefreshInit();
  EXPECT_TRUE(Listed().empty());
  // The chapter story popup reports a next chapter: still chapter 1, nothing happens.
  EventManager::OnShowUnlockAttendEvent.raise();
  Done();
  EXPECT_TRUE(opened.empty());
  // Opening the lock leads to an enter call, so the mission answer has to be there before the
  // event is raised.
  Answer(Area::Mission, Action::Enter, "");
  AccountManager::Instance()->UpdateCampaign(0, "2-1");
  EventManager::OnShowUnlockAttendEvent.raise();
  Done();
  EXPECT_EQ(Listed(), (Kinds{"ATTENDANCE 1"}));
  EXPECT_TRUE(opened.empty());  // half a second later
  // The wait is half a second, and 0.6 goes just past it. The event list is opened first and the
  // page on top of it, with the row of the unlocked event.
  world().run_seconds(0.6);
  EXPECT_EQ(opened, (Kinds{"list", "AttendancePopup7Day 1"}));
  // Chapter 3 opens nothing.
  opened.clear();
  AccountManager::Instance()->UpdateCampaign(0, "3-1");
  EventManager::OnShowUnlockAttendEvent.raise();
  Done();
  // The same wait as for chapter 2, so that a delayed opening would have had time to show.
  world().run_seconds(0.6);
  EXPECT_TRUE(opened.empty());
}

TEST_F(EventRequests, RemainingTimesCategoriesAndTheRedDotDispatchReadTheRunningList) {
  Event("EXCHANGE", 5, "", "2024-03-01 12:00:30").CategoryType = "1st";
  Event("QUEST", 7).CategoryType = "Normal";
  Event("ATTENDANCE", 1);
  auto a = AddRow(group->EventAttendanceTable);
  a->index = 1, a->EventCheckID = 1, a->EventCheckDay = 3;
  Start();
  Localize::SetLookup([](std::string_view key,
                         const std::vector<std::string>& params) -> std::optional<std::string> {
    std::string text(key);
    for (const std::string& p : params) text += " " + p;
    return text;
  });
  events().m_eventDataList.clear();
  events().AddEventData(5, EVENT_TYPE::EXCHANGE);
  events().AddEventData(7, EVENT_TYPE::QUEST);
  const auto endless = events().SetEventTime(7, EVENT_TYPE::QUEST);
  ASSERT_TRUE(endless);
  // The flag tells the caller what the text is: here a key still to be looked up, in the case
  // below a text that has already been through the lookup and must not go through it again.
  EXPECT_TRUE(endless->isKey);
  EXPECT_EQ(endless->text, "event_common_time_endless");
  const auto left = events().SetEventTime("normal", "sec", 5, EVENT_TYPE::EXCHANGE);
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->isKey);
  EXPECT_EQ(left->text.rfind("sec ", 0), 0u) << left->text;  // under a minute left
  // Type id 5 runs, but as an exchange event. The id alone is not enough; the kind has to match as
  // well.
  EXPECT_FALSE(events().SetEventTime(5, EVENT_TYPE::QUEST));
  EXPECT_FALSE(events().SetEventTime(1, EVENT_TYPE::ATTENDANCE));  // not running
  // The row says "1st" and the other one "Normal", so both checks show that letter case does not
  // matter.
  EXPECT_TRUE(events().IsProgressCategoryType("1ST"));
  EXPECT_TRUE(events().IsProgressCategoryType("normal"));
  EXPECT_FALSE(events().IsProgressCategoryType("Other"));
  EXPECT_FALSE(events().IsExpire(*TableManager::Event::FindAll().front()));

  // No running event has a dot, until an attendance reward waits.
  EXPECT_FALSE(events().IsReddot());
  auto reward = std::make_shared<D::SAttendReward>();
  reward->index = 1;
  events().UpdateAttendData(MakeSharedList<Shared<D::SAttend>>({Attend(1, 1)}),
                            MakeSharedList<Shared<D::SAttendReward>>({reward}));
  // The reward alone lights nothing until its event is in the running list, since the dot is
  // gathered from the events listed there.
  events().AddEventData(1, EVENT_TYPE::ATTENDANCE);
  EXPECT_TRUE(events().IsReddot());
  // The lookup is static and would otherwise still answer in later tests.
  Localize::SetLookup(nullptr);
}

TEST_F(EventRequests, TheDailyAttendanceRefreshGoesOutWithinTenSecondsNotAtOnce) {
  Start();
  Answer(Area::Account, Action::UpdateAttend, R"("attends":[{"eventid":4,"accdays":2}])");
  EventManager::InstallHooks();
  const size_t before = game_.requests().size();
  events().UpdateDailyChangeAttend();
  EXPECT_EQ(game_.requests().size(), before);
  // The delay is somewhere within ten seconds, so the test waits past the longest one instead of
  // expecting a certain moment.
  world().run_seconds(10.5);
  Done();
  EXPECT_EQ(PathsSince(before), Kinds{"/Account/UpdateAttend"});
  // The reply replaces the attendance records through the account's hook.
  ASSERT_NE(events().FindAttendancePacket(4), nullptr);
  EXPECT_EQ(events().FindAttendancePacket(4)->accdays, 2);
  // InstallHooks set these outside the fixture's reach, and TearDown clears only the event
  // manager's own hooks.
  AccountRequestHooks::Events = nullptr;
  AccountRequestHooks::EventRefresh = nullptr;
  AccountRequestHooks::UpdateAttendData = nullptr;
  DailyChangeHooks::UpdateDailyChangeAttend = nullptr;
  RewardEnvironment::IncreasePassPoint = nullptr;
}

TEST_F(EventRequests, TheEventQuestDotReadsFinishedQuestsThenTheFirstPointGroupsUnexchangedSteps) {
  Event("QUEST", 7);
  // The event's quest lists: an ordinary group first, then a point group (its type written in
  // lower case), then a second point group that is never read.
  const std::pair<int32_t, const char*> lists[] = {{1, "G_QUEST"}, {2, "G_POINT"}, {3, "G_LATE"}};
  // A board row's index refers to this table. Index 1 leads to the group G_QUEST, whose first row,
  // 71, asks for a count of 3; the 5 of row 72 is not used for the comparison.
  for (const auto& [index, groupName] : lists) {
    auto row = AddRow(group->EventQuestTable);
    row->index = index, row->EventQuestID = 7, row->EventGroup = groupName;
  }
  const struct {
    int32_t index;
    const char* group;
    const char* type;
    int32_t count;
    const char* trigger;
  } steps[] = {{71, "G_QUEST", "QUEST", 3, ""},
               {72, "G_QUEST", "", 5, ""},
               {81, "G_POINT", "point", 0, "EVENT_POINT;0;30"},
               {82, "G_POINT", "POINT", 0, "EVENT_POINT;0;60"},
               {91, "G_LATE", "POINT", 0, "EVENT_POINT;0;10"}};
  // For the point steps the last number of the trigger is the points needed: 30 points reach step
  // 81, and 60 reach step 82 as well. An exchange is remembered by the step's own index.
  for (const auto& st : steps) {
    auto row = AddRow(group->EventQuestGroupTable);
    row->index = st.index, row->EventQuestGroup = st.group, row->EventQuestType = st.type;
    row->EventQuestCount = st.count, row->EventQuestTrigger = st.trigger;
  }
  Start();
  const auto& event = *TableManager::Event::FindAll().front();
  struct Case {
    const char* name;
    bool state;
    std::vector<std::pair<int32_t, int32_t>> rows;  // quest index, score
    int32_t point;
    std::vector<int32_t> exchanges;
    bool dot;
  };
  const Case cases[] = {
      {"no state", false, {}, 100, {}, false},
      {"a state without rows, whatever its points", true, {}, 100, {}, false},
      // A board row is the event quest of its index, counted against its group's first row, as
      // the quest page reads it.
      {"a quest short of its count", true, {{1, 2}}, 0, {}, false},
      {"a quest at its group's first count", true, {{1, 3}}, 0, {}, true},
      {"a taken quest", true, {{1, -1}}, 0, {}, false},
      {"a row of no quest", true, {{99, 50}}, 0, {}, false},
      {"a group row's index is no quest", true, {{71, 50}, {72, 50}}, 0, {}, false},
      {"a point list's row offers no claim", true, {{2, 0}, {3, 5}}, 0, {}, false},
      {"taken quests, a point step reached", true, {{1, -1}}, 30, {}, true},
      {"the reached step exchanged", true, {{1, -1}}, 30, {81}, false},
      {"the next step reached too", true, {{1, -1}}, 60, {81}, true},
      {"only the later group's step reached", true, {{1, -1}}, 10, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Shared<D::SQuest> state;
    // Left null for the first case, which is a board that has not arrived. That is different from
    // the second case, a state whose list is there but empty.
    if (c.state) {
      state = std::make_shared<D::SQuest>();
      state->point = c.point;
      state->exchanges = std::make_shared<std::vector<int32_t>>(c.exchanges);
      state->list = MakeSharedList<Shared<D::SQuestRow>>();
      for (const auto& [index, score] : c.rows) {
        auto row = std::make_shared<D::SQuestRow>();
        row->index = index, row->score = score;
        state->list->push_back(row);
      }
    }
    // The board belongs to the quest manager, and the event manager reads it from there when asked
    // for the dot. Each case replaces it whole.
    QuestManager::Instance()->SetDailyEventQuest(state);
    EXPECT_EQ(events().CheckReddotQuest(event), c.dot);
  }
  // The quest manager outlives the test too, so the last case's board is taken out again.
  QuestManager::Instance()->SetDailyEventQuest(nullptr);
}

}  // namespace
