// The completion event's hand-in and the roulette in the event manager, against the loopback game
// server: what the hand-in reply writes into the completion state (before and after an enter
// reply, with and without its status), the deliveries read back, the free spins of the day from
// the configuration and the login, the roulette's dots and lobby button, the spin's reply applied
// without a reward popup, the fields both calls send, and refused calls changing nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "../items/ItemFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/events/EventManager.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "net/protocol/AccountRecords.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Event.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Counts = std::vector<std::pair<int32_t, int32_t>>;  // (target index, pushcnt) in order

// Counts the reward popups a reply opens.
class CountingRewardUi : public contenttest::QuietRewardUi {
 public:
  // Only the call is counted. The callback passed in is dropped without being run, so nothing that
  // waits for a popup to close would go on under this UI.
  void ShowRewardBag(Shared<D::SProperty>, std::function<void()>, std::vector<int32_t>) override {
    ++shown;
  }
  int shown = 0;
};

// The event manager and the reward hooks are static and outlive a test. Each test therefore adds
// its table rows first, calls Start to build the tables and set the hooks, and relies on TearDown
// to take its state out again.
class EventCompleteRoulette : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    group = registrytest::MakeMinimalGroup();
    // The replies in these tests grant item 900. Its row has to be in the group before Start hands
    // the group to TableManager::Init.
    registrytest::AddRow(group->ItemTable)->Index = 900;
  }
  void TearDown() override {
    // What a test leaves in the manager would be read by the next one: a leftover completion
    // state, for instance, would turn the "before any enter reply" checks into checks of a patched
    // state.
    events().m_completePacketData = nullptr;
    events().SetRouletteFreeCount(0);
    events().m_eventDataList.clear();
    EventManager::Hooks() = {};
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    itemtest::ClearItemServices();
    RequestTestOn::TearDown();
  }
  // The tables with "RouletteDailyFree" at `dailyFree` (none: the key is missing), the player
  // logged in.
  void Start(const char* dailyFree = "1") {
    // The configuration row has to go in before Init. A null dailyFree adds no row at all, which
    // differs from a row with the value "0".
    if (dailyFree) registrytest::AddConfigRows(*group, {{"RouletteDailyFree", dailyFree}});
    const engine::Result<void> built = TableManager::Init(group);
    // A fatal assertion inside a helper leaves the helper, not the test that called it. If the
    // tables fail to build, Start returns early without login, item services or reward hooks, so
    // the failures that follow in the test body are consequences of this one.
    ASSERT_TRUE(built.ok()) << built.error().message;
    contenttest::LogIn(game_);
    ItemServices::Install();
    RewardEnvironment::SetUi(ui);
    // Currency that the reward environment is given goes on to the account manager, whose Gold()
    // the tests compare. The lambda captures nothing, so it stays valid until TearDown unsets it.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
  }
  static EventManager& events() { return *EventManager::Instance(); }
  // Reads the state as ordered pairs, so a comparison checks the order of the entries as well as
  // their counts. A missing state, a missing status and an empty status all come back as an empty
  // list; a test that has to tell them apart asserts on the packet itself.
  static Counts Stored() {
    Counts out;
    const auto& state = events().GetEventCompletePacket();
    if (!state || !state->status) return out;
    for (const auto& entry : *state->status) out.emplace_back(entry->index, entry->pushcnt);
    return out;
  }
  // Builds a bare target row outside the tables. The getters take a pointer, so the callers keep
  // the returned value in a local before passing its address.
  static TableData::TableData_Eventcomplete Target(int32_t index, int32_t count) {
    TableData::TableData_Eventcomplete row;
    row.index = index, row.CompleteCount = count;
    return row;
  }
  // The members are the inside of the reply's JSON object, without the outer braces. The answer is
  // set before the call goes out, and Done lets the reply arrive, so the state can be read as soon
  // as this returns.
  void Enter(const std::string& members) {
    Answer(Area::Manufacture, Action::Enter, members);
    events().Send_CompleteEnter(nullptr);
    Done();
  }

  Shared<TableData::TableGroup> group;
  // Shared with the reward environment by SetUi, while the test keeps reading its counter.
  // GoogleTest makes a new fixture object for each test, so the count starts at 0 every time.
  std::shared_ptr<CountingRewardUi> ui = std::make_shared<CountingRewardUi>();
};

TEST_F(EventCompleteRoulette, AHandInWritesTheReturnedCountsAndPercentThenTheWalletAndItems) {
  Start();
  // Before any enter reply nothing is handed in.
  const auto cake = Target(11, 500);
  EXPECT_EQ(events().GetEventCompletePushcount(&cake), 0);
  Enter(R"("percent":12.5,"status":[{"index":11,"pushcnt":100},{"index":12,"pushcnt":7}])");
  // This pointer is held across all the hand-ins below. Comparing it later shows that the stored
  // object was patched, and reading percent through it shows that a holder sees the new values.
  const Shared<ServerProtocol::ResManufactureEnter> state = events().GetEventCompletePacket();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(events().GetEventCompletePushcount(&cake), 100);

  // The reply's own pushcnt is not read; its status entries patch the stored ones of their index
  // in place; a target the state lacks joins it.
  Answer(
      Area::Manufacture, Action::Insert,
      R"("pushcnt":999,"percent":40.5,"status":[{"index":12,"pushcnt":9},{"index":13,"pushcnt":2}],)"
      R"("currency":{"gold":321},"items":[{"tableid":900,"count":6}])");
  bool called = false;
  events().Send_CompleteInsert(12, 2, [&] { called = true; });
  Done();
  EXPECT_TRUE(called);
  EXPECT_EQ(events().GetEventCompletePacket(), state) << "patched in place, not replaced";
  // Target 11 is not in the reply and keeps 100, target 12 goes from 7 to 9 in its old place, and
  // target 13 is appended at the end.
  EXPECT_EQ(Stored(), (Counts{{11, 100}, {12, 9}, {13, 2}}));
  EXPECT_FLOAT_EQ(state->percent, 40.5f);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 321);
  EXPECT_EQ(ItemManager::Instance()->GetItemAmount(900), 6);
  EXPECT_EQ(ui->shown, 0);

  // A reply without status still takes the percentage and the wallet.
  Answer(Area::Manufacture, Action::Insert, R"("percent":41,"currency":{"gold":300})");
  events().Send_CompleteInsert(11, 1, nullptr);
  Done();
  EXPECT_EQ(Stored(), (Counts{{11, 100}, {12, 9}, {13, 2}}));
  EXPECT_FLOAT_EQ(state->percent, 41.0f);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 300);

  // A refused hand-in changes nothing and calls nothing back.
  game_.answer_result(Area::Manufacture, Action::Insert, 5);
  called = false;
  events().Send_CompleteInsert(11, 1, [&] { called = true; });
  Done();
  EXPECT_FALSE(called);
  EXPECT_EQ(Stored(), (Counts{{11, 100}, {12, 9}, {13, 2}}));
  EXPECT_FLOAT_EQ(state->percent, 41.0f);
}

TEST_F(EventCompleteRoulette, AHandInBeforeAnyEnterReplyBecomesTheState) {
  Start();
  Answer(Area::Manufacture, Action::Insert, R"("percent":3,"status":[{"index":11,"pushcnt":4}])");
  events().Send_CompleteInsert(11, 4, nullptr);
  Done();
  // Stored() copes with a missing state, but the percentage below is read straight through the
  // packet, so a null one has to stop the test here.
  ASSERT_NE(events().GetEventCompletePacket(), nullptr);
  EXPECT_EQ(Stored(), (Counts{{11, 4}}));
  EXPECT_FLOAT_EQ(events().GetEventCompletePacket()->percent, 3.0f);
  const auto target = Target(11, 500);
  EXPECT_EQ(events().GetEventCompletePushcount(&target), 4);
}

TEST_F(EventCompleteRoulette, DeliveriesAndTargetsReadZeroWithoutStateStatusEntryOrRow) {
  Start();
  const auto target = Target(11, 500);
  const struct {
    const char* name;
    const char* enter;  // nullptr: no enter reply
    int32_t pushcnt;
  } cases[] = {
      {"no state", nullptr, 0},
      {"no status", R"("percent":1)", 0},
      {"no entry", R"("status":[{"index":12,"pushcnt":3}])", 0},
      {"entry", R"("status":[{"index":11,"pushcnt":3}])", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run inside one test, so the state of the case before has to go first; otherwise
    // "no state" would depend on the order of the table.
    events().m_completePacketData = nullptr;
    if (c.enter) Enter(c.enter);
    EXPECT_EQ(events().GetEventCompletePushcount(&target), c.pushcnt);
  }
  EXPECT_EQ(events().GetEventCompletePushcount(nullptr), 0);
  // The needed count comes from the row alone, so this call is static and gives 500 whatever the
  // state holds.
  EXPECT_EQ(EventManager::GetEventCompleteCount(&target), 500);
  EXPECT_EQ(EventManager::GetEventCompleteCount(nullptr), 0);
}

TEST_F(EventCompleteRoulette, TheFreeSpinsAreTheDailyFreeLessTheUsedAndLightTheDots) {
  auto& roulette = *registrytest::AddRow(group->EventTable);
  roulette.EventID = 108, roulette.TypeEventID = 8, roulette.EventType = "ROULETTE";
  const struct {
    const char* dailyFree;  // nullptr: the configuration lacks the key
    // The result is the configured number less the used ones and is not clamped: 3 - 1 = 2, and 1
    // - 2 = -1. A missing key counts as -1, which gives -1 with none used and -2 with one used.
    int32_t used, free;
  } cases[] = {{"1", 0, 1},  {"1", 1, 0},      {"3", 1, 2},
               {"1", 2, -1}, {nullptr, 0, -1}, {nullptr, 1, -2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.dailyFree ? c.dailyFree : "none") << " " << c.used);
    // Start adds a configuration row each round. Without this clearing, the cases with a null
    // dailyFree would still find the key of an earlier round.
    group->ConfigTable->List.clear();
    Start(c.dailyFree);
    events().SetRouletteFreeCount(c.used);
    EXPECT_EQ(events().GetRouletteFreeCount(), c.free);
    EXPECT_EQ(events().CheckReddotRoullet(), c.free > 0);
    EXPECT_EQ(events().IsReddot(*TableManager::Event::FindAll().front()), c.free > 0);
  }
}

TEST_F(EventCompleteRoulette, TheLoginStoresTheUsedFreeSpinsAfterItsRefresh) {
  Start("2");
  EventManager::InstallHooks();
  ServerProtocol::ResAccountFirst first;
  first.evrolettefree = 1;
  ASSERT_TRUE(AccountRequestHooks::EventRefresh);
  AccountRequestHooks::EventRefresh(first);
  EXPECT_EQ(events().GetRouletteFreeCount(), 1);
  // InstallHooks sets these outside the event manager's own Hooks(), and TearDown does not reset
  // them, so the test has to.
  AccountRequestHooks::Events = nullptr;
  AccountRequestHooks::EventRefresh = nullptr;
  AccountRequestHooks::UpdateAttendData = nullptr;
  DailyChangeHooks::UpdateDailyChangeAttend = nullptr;
  RewardEnvironment::IncreasePassPoint = nullptr;
}

TEST_F(EventCompleteRoulette, TheLobbyButtonShowsForARunningRouletteKeptOffTheList) {
  Start();
  const struct {
    const char* kind;
    bool listShow, shown;
  } cases[] = {{"ROULETTE", false, true}, {"ROULETTE", true, false}, {"COMPLETE", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.listShow);
    auto row = std::make_shared<TableData::TableData_Event>();
    row->EventType = c.kind, row->EventListShow = c.listShow;
    // The list is written directly, so the row needs no table entry and passes none of the add
    // rules; the banner check is tested by itself.
    events().m_eventDataList = {row};
    EXPECT_EQ(events().IsShowRouletteMainBanner(), c.shown);
  }
  events().m_eventDataList.clear();
  EXPECT_FALSE(events().IsShowRouletteMainBanner());
}

TEST_F(EventCompleteRoulette, ASpinAppliesItsReplyRefreshesTheRouletteDotsAndOpensNoPopup) {
  Start("2");
  int refreshed = 0;
  EventManager::Hooks().refreshRouletteRedDot = [&refreshed] { ++refreshed; };
  Answer(Area::Event, Action::Roulette,
         R"("gain":{"items":[{"tableid":900,"count":3}]},"vippoint":77,"evrolettefree":2,)"
         R"("currency":{"gold":450})");
  Shared<D::SProperty> got;
  events().Send_Roulette(8, 0, [&got](Shared<D::SProperty> gain) { got = std::move(gain); });
  Done();
  ASSERT_NE(got, nullptr);
  ASSERT_TRUE(got->items);
  EXPECT_EQ(ItemManager::Instance()->GetItemAmount(900), 3);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 450);
  EXPECT_EQ(AccountManager::Instance()->GetVipPoint(), 77);
  // The reply's number is the used spins, not the ones left: 2 configured less 2 used gives 0.
  EXPECT_EQ(events().GetRouletteFreeCount(), 0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(ui->shown, 0);

  // A refused spin changes nothing and calls nothing back.
  game_.answer_result(Area::Event, Action::Roulette, 5);
  // Cleared after the first spin, so that a null value afterwards shows the callback did not run.
  got = nullptr;
  events().Send_Roulette(8, 1, [&got](Shared<D::SProperty> gain) { got = std::move(gain); });
  Done();
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(events().GetRouletteFreeCount(), 0);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 450);
}

TEST_F(EventCompleteRoulette, TheHandInAndTheSpinSendTheirFields) {
  Start();
  EventManager& e = events();
  // The two arguments of each call have different values, so a call that swapped them would send
  // fields that do not match.
  const contenttest::SentCall calls[] = {
      {"/Manufacture/Insert",
       "GET",
       [&] { e.Send_CompleteInsert(12, 3, nullptr); },
       {{"index", "12"}, {"amount", "3"}, {"token", std::string(nettest::kToken)}}},
      {"/Event/Roulette",
       "GET",
       [&] { e.Send_Roulette(8, 2, nullptr); },
       {{"eventid", "8"}, {"priceid", "2"}, {"token", std::string(nettest::kToken)}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

}  // namespace
