// The arena manager against the loopback game server: what each of the eighteen calls sends and
// whether it shows the loading indicator, how each reply changes the arena's state and in which
// order (a trace of points, win count, currency, event logs, items, chat power pushes and
// callbacks), that a failed call changes nothing and reaches no callback, and the rules that need
// no server: decks and their power, removing a hero, the season and break times at their
// boundaries, the training bonuses and the world-arena record's defaults.

#include "content/arena/ArenaManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../LookupFixture.h"
#include "../RequestFixture.h"
#include "../heroes/HeroFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "account/RecordingAccountUi.h"
#include "content/arena/ArenaHooks.h"
#include "content/arena/ArenaServices.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace {

using gametest::Action;
using gametest::Area;
using herotest::Trace;
using StatType = Battle::CharacterStatEnums::StatType;
using Currency = ZKShare::Define::Currency;
namespace D = ZKShare::Define;
namespace SP = ServerProtocol;

// The arena's tables: seasons of 7 days with a settlement of 1 hour and no fights in the last 30
// minutes; world seasons of 14 days from 2020-01-06 with a break of 10 minutes; heroes hidden from
// tier 3; tier 4 rewards no best score, tier 5 does; a VIP level with 5 rewarded wins a day.
void ArenaTables(TableData::TableGroup& group) {
  // The single row, in place of the minimal group's.
  group.ArenaTable->List.clear();
  // The row is filled after it has been added, so the table must share it with the caller. Since
  // the fixtures call InitOk only after this function, all values are in place by then.
  auto arena = registrytest::AddRow(group.ArenaTable);
  arena->SeasonTerm = 7;
  arena->ArenaCalculationTime = 1;
  arena->ArenaPreCalculationTime = 30;
  // One entry has to spell out std::pair: the loop's element type is deduced from it, and the
  // plain braces of the others are converted to that type.
  for (auto [name, value] : {std::pair{"WorldArenaUnitHideTier", "3"},
                             {"WorldArenaSeasonStart", "2020-01-06T00:00:00"},
                             {"WorldArenaSeasonRotation", "14"},
                             {"DailyBreakTime", "10"}}) {
    auto row = registrytest::AddRow(group.ArenaConfigTable);
    row->Name = name;
    row->Value = value;
  }
  // The world enter test turns on these rows: a new score in tier 4 asks for no reward, while in
  // tier 5 the point record lists one.
  for (auto [step, best] : {std::pair{4, ""}, {5, "CURRENCY#GOLD#10"}, {6, ""}}) {
    auto row = registrytest::AddRow(group.WorldArenaTier2Table);
    row->TierStep = step;
    row->BestPointReward = best;
  }
  auto vipShow = registrytest::AddRow(group.ConfigTable);
  vipShow->Name = "VipShow";
  vipShow->Value = "1";
  // A fresh table leaves this as the only VIP row, so its 5 is the limit the finish test counts
  // against.
  group.VipTable = std::make_shared<TableData::VipTable>();
  auto vip = registrytest::AddRow(group.VipTable);
  vip->VIPLevelUpPoint = 1000;
  vip->ArenaWinRewardCount = 5;
}

// Collects what the manager triggers, from hooks, events and callbacks, as text lines in one
// `trace`. A test clears it, lets a reply arrive and compares the whole sequence, so both missing
// and surplus effects fail.
class ArenaRequests : public contenttest::RequestTestOn<herotest::HeroTestOn<nettest::NetTest>> {
 protected:
  // The order matters. The tables are filled before InitOk, the login and the roster come after
  // it, and the listeners are added last. The trace is cleared at the end, so a test sees only the
  // effects of its own calls.
  void SetUp() override {
    HeroTestOn::SetUp();
    ArenaTables(*group);
    InitOk();
    contenttest::LogIn(game_);
    // Hero 1: level 10, grade 5 (power 75); hero 2: level 5, grade 3 (power 38).
    Roster({{1, 101, 10, 5}, {2, 102, 5, 3}});
    namespace env = AccountEnvironment;
    env::ChatConnected = [] { return true; };
    env::UpdateArenaCp = [this](int64_t cp) { trace.push_back("arena cp " + std::to_string(cp)); };
    env::UpdateWorldArenaCp = [this](int64_t cp) {
      trace.push_back("world cp " + std::to_string(cp));
    };
    // A null list and an empty one both read "items 0", so a reply without "items" looks the same
    // in the trace as one with an empty array.
    AccountRequestHooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    // Reads the balance when the event is raised, so a line such as "currency 900" also proves
    // that the new amount was stored before listeners were told.
    currency_ = AccountManager::OnChangeUserInfo.add([this] {
      trace.push_back("currency " + std::to_string(AccountManager::Instance()->Gold()));
    });
    namespace hooks = ArenaHooks;
    // -1 stands for a missing bonus, which keeps it apart from a bonus of level 0.
    hooks::SetCurrentStatBonusVS = [this](Shared<D::SStatBonus> bonus) {
      trace.push_back("bonus vs " + std::to_string(bonus ? bonus->traininglv : -1));
    };
    hooks::SetCurrentStatBonusMy = [this](Shared<D::SStatBonus> bonus) {
      trace.push_back("bonus my " + std::to_string(bonus ? bonus->traininglv : -1));
    };
    // The line holds the mode, the seed and the two hero counts, own side first: "replay 8 31 1 0"
    // is mode 8, seed 31, one own hero and no opposing one.
    hooks::StartReplayArena = [this](int32_t mode, int32_t seed, hooks::Heroes mine,
                                     hooks::Heroes theirs) {
      trace.push_back("replay " + std::to_string(mode) + " " + std::to_string(seed) + " " +
                      std::to_string(mine ? mine->size() : 0) + " " +
                      std::to_string(theirs ? theirs->size() : 0));
    };
    hooks::LogArenaStart = [this] { trace.push_back("log start"); };
    hooks::LogArenaResult = [this](bool win) { trace.push_back(win ? "log win" : "log loss"); };
    // Each record adds its type, the old and new value and the number of rewards, as in "Point
    // 200>300 1". The order of the records is kept.
    hooks::ShowWorldArenaNewRecord = [this](const std::vector<WorldArenaNewRecordData>& records) {
      std::string text = "new records";
      for (const auto& r : records) {
        text += " " + engine::enum_name(r.recordType) + " " + std::to_string(r.before) + ">" +
                std::to_string(r.after) + " " + std::to_string(r.reward.size());
      }
      trace.push_back(text);
    };
    changed_ = ArenaManager::OnChangeEvent.add([this] { trace.push_back("changed"); });
    trace.clear();
  }
  // The hooks are shared by the process and capture this fixture, so they are set to null before
  // the fixture is destroyed. Otherwise a later test could call into a dead object.
  void TearDown() override {
    AccountManager::OnChangeUserInfo.remove(currency_);
    namespace env = AccountEnvironment;
    env::ChatConnected = nullptr;
    env::UpdateArenaCp = nullptr;
    env::UpdateWorldArenaCp = nullptr;
    AccountRequestHooks::ImportItems = nullptr;
    ArenaHooks::SetCurrentStatBonusVS = nullptr;
    ArenaHooks::SetCurrentStatBonusMy = nullptr;
    ArenaHooks::StartReplayArena = nullptr;
    ArenaHooks::LogArenaStart = nullptr;
    ArenaHooks::LogArenaResult = nullptr;
    ArenaHooks::ShowWorldArenaNewRecord = nullptr;
    HeroTestOn::TearDown();
  }

  static ArenaManager& arena() { return *ArenaManager::Instance(); }
  // The label is copied into the callback, because the callback runs when the reply arrives, long
  // after this function has returned.
  ArenaManager::Callback Record(std::string what = "callback") {
    return [this, what] { trace.push_back(what); };
  }
  // Whether the loading indicator was shown since `from` entries of the network UI.
  bool LoadingShownSince(size_t from) const {
    for (size_t i = from; i < ui_->shown.size(); ++i) {
      const auto& shown = ui_->shown[i];
      // Only an entry with both flags set counts as shown; other Loading entries are passed over.
      if (shown.kind == nettest::Kind::Loading && shown.isShow && shown.isView) return true;
    }
    return false;
  }
  // Gives each toast as its key and its duration cut to whole seconds, such as
  // "Toast_Arena_not_battle_deck 1". Other kinds of account UI entries are left out.
  std::vector<std::string> AccountToasts() const {
    std::vector<std::string> out;
    for (const auto& s : accountUi->shown) {
      if (s.kind == RecordingAccountUi::Kind::Toast)
        out.push_back(s.key + " " + std::to_string(static_cast<int>(s.duration)));
    }
    return out;
  }
  // Plays one finish from script to reply: the answer is set before the request goes out, and Done
  // lets it arrive before the caller checks anything. The opponent and both powers are fixed, so
  // cases differ only in the arena, the outcome and the reply's members.
  void Finish(bool world, bool win, std::string members) {
    Answer(world ? Area::WorldArena : Area::Arena, Action::Finish, std::move(members));
    const ArenaTargetUser target(77, "Rival", 102, 1, 30);
    if (world) {
      arena().Send_FinishWorldArena(Record(), "1;2", 100, 90, target, "g", "h", win);
    } else {
      arena().Send_FinishArena(Record(), "1;2", 100, 90, target, "g", "h", win);
    }
    Done();
  }

  engine::Connection currency_;
  engine::Connection changed_;
};

// ---- What each call sends ----

TEST_F(ArenaRequests, EachCallSendsItsFieldsAndOnlyTheFinishesGoWithoutTheLoadingIndicator) {
  const std::string token(nettest::kToken);
  ArenaManager& a = arena();
  // One filled slot is needed here: a world choice with an all-empty deck is refused before
  // anything is sent, and its row would then find no request.
  a.liWorldArenaDeck = {1, 0, 0, 0, 0};
  // Sets a working flag for slot 1, which only the world deck save sends, as "0;1;0;0;0".
  a.SetTmpWorldArenaBlind(1, true);
  D::SArenaHistory history;
  history.replayid = "r-9";
  const ArenaTargetUser target(77, "Rival", 102, 1, 30);
  struct Case {
    contenttest::SentCall call;
    bool loading;
  };
  // Fields are compared in sending order, with the token last in each row. The outcome travels as
  // the text "True" or "False". All callbacks are null, so the calls must also cope with having
  // nobody to tell.
  const Case cases[] = {
      {{"/Arena/Main", "GET", [&] { a.Send_MainArena(nullptr); }, {{"token", token}}}, true},
      {{"/Arena/Enter", "GET", [&] { a.Send_EnterArena(nullptr); }, {{"token", token}}}, true},
      {{"/Arena/UpdateDeck",
        "GET",
        [&] { a.Send_UpdateDeckArena(nullptr, "1;0;2"); },
        {{"heroids", "1;0;2"}, {"token", token}}},
       true},
      {{"/Arena/Search", "GET", [&] { a.Send_SearchArena(nullptr); }, {{"token", token}}}, true},
      {{"/Arena/Choice",
        "GET",
        [&] { a.Send_ChoiceArena(nullptr, 3); },
        {{"seqid", "3"}, {"token", token}}},
       true},
      {{"/Arena/Finish",
        "GET",
        [&] { a.Send_FinishArena(nullptr, "1;2", 100, 90, target, "graph", "hp", true); },
        {{"lcp", "100"},
         {"rcp", "90"},
         {"statistics", "graph"},
         {"heroids", "1;2"},
         {"win", "True"},
         {"hpmps", "hp"},
         {"token", token}}},
       false},
      {{"/Arena/History", "GET", [&] { a.Send_HistoryArena(nullptr); }, {{"token", token}}}, true},
      {{"/Arena/Ticket",
        "GET",
        [&] { a.Send_TicketArena(nullptr, 2); },
        {{"count", "2"}, {"token", token}}},
       true},
      {{"/Arena/Replay",
        "GET",
        [&] { a.Send_ReplayArena(7, history, nullptr); },
        {{"replayid", "r-9"}, {"token", token}}},
       true},
      {{"/WorldArena/Enter", "GET", [&] { a.Send_EnterWorldArena(nullptr); }, {{"token", token}}},
       true},
      {{"/WorldArena/UpdateDeck",
        "GET",
        [&] { a.Send_UpdateDeckWorldArena(nullptr, "1;0;0;0;0"); },
        {{"heroids", "1;0;0;0;0"}, {"blinds", "0;1;0;0;0"}, {"token", token}}},
       true},
      {{"/WorldArena/Choice",
        "GET",
        [&] { a.Send_ChoiceWorldArena(nullptr, 77); },
        {{"toplayerid", "77"}, {"token", token}}},
       true},
      {{"/WorldArena/Refresh",
        "GET",
        [&] { a.Send_RefreshWorldArena(nullptr); },
        {{"token", token}}},
       true},
      {{"/WorldArena/Finish",
        "GET",
        [&] { a.Send_FinishWorldArena(nullptr, "1;2", 100, 90, target, "graph", "hp", false); },
        {{"lcp", "100"},
         {"rcp", "90"},
         {"statistics", "graph"},
         {"heroids", "1;2"},
         {"win", "False"},
         {"hpmps", "hp"},
         {"token", token}}},
       false},
      {{"/WorldArena/History",
        "GET",
        [&] { a.Send_HistoryWorldArena(nullptr); },
        {{"token", token}}},
       true},
      {{"/WorldArena/Ticket",
        "GET",
        [&] { a.Send_TicketWorldArena(nullptr, 4); },
        {{"count", "4"}, {"token", token}}},
       true},
      {{"/WorldArena/Training",
        "GET",
        [&] { a.Send_TrainingWorldArena(nullptr); },
        {{"token", token}}},
       true},
  };
  for (const Case& c : cases) {
    // Remembering the length of the UI log before the call limits the loading check to what this
    // one call showed.
    const size_t shown = ui_->shown.size();
    // The case is passed as a span of one, so that the loading indicator can be judged after each
    // call and not just once for the whole table.
    contenttest::ExpectEachSent(game_, std::span(&c.call, 1), [this] { Done(); });
    EXPECT_EQ(LoadingShownSince(shown), c.loading) << c.call.path;
  }
  // The eighteenth: an enter reply with a new best tier takes the reward.
  Answer(Area::WorldArena, Action::Enter, R"("mytier":5,"mytoptier":4)");
  // Two requests are expected from one call: the enter, and the reward request that the manager
  // sends by itself once the reply shows tier 5 above the old best of 4.
  const size_t seen = game_.requests().size();
  a.Send_EnterWorldArena(nullptr);
  Done();
  ASSERT_EQ(game_.requests().size(), seen + 2);
  EXPECT_EQ(game_.requests()[seen + 1].path, "/WorldArena/TakeReward");
  EXPECT_EQ(game_.requests()[seen + 1].fields, (gametest::Fields{{"token", token}}));
}

// ---- The finishes ----

// With a limit of 5 rewarded wins: the fifth win is rewarded, a sixth is not, a loss keeps the
// flag and applies no currency; the point always follows the reply and a missing rank is taken.
TEST_F(ArenaRequests, TheGeneralFinishAppliesItsReplyInOrderWithinTheRewardLimit) {
  struct Case {
    const char* name;
    bool win;
    int32_t countBefore;
    bool rewardBefore;
    int32_t rankBefore;
    bool reward;
    int32_t count;
    int32_t rank;
    Trace trace;
  };
  // A rank of -1 counts as missing and becomes the reply's 12, while a known 3 stays. With the
  // limit at 5, a win at 4 gives count 5 and the reward flag, and a win at 5 leaves the count at 5
  // and clears the flag. The losses leave both as they were.
  const Case cases[] = {
      {"fifth win",
       true,
       4,
       false,
       -1,
       true,
       5,
       12,
       {"currency 900", "log start", "log win", "items 1", "callback"}},
      {"past the limit",
       true,
       5,
       true,
       3,
       false,
       5,
       3,
       {"currency 900", "log start", "log win", "items 1", "callback"}},
      {"loss", false, 5, true, 3, true, 5, 3, {"log start", "log loss", "items 1", "callback"}},
      {"loss without reward",
       false,
       2,
       false,
       -1,
       false,
       2,
       12,
       {"log start", "log loss", "items 1", "callback"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Count, flag and rank are written directly, so each case starts from its own values whatever
    // the case before it left behind.
    arena().nArenaWinCount = c.countBefore;
    arena().bIsReward = c.rewardBefore;
    arena().nMyRank = c.rankBefore;
    trace.clear();
    // The reply is the same for all cases and carries 900 gold even for a loss. The missing
    // "currency 900" in the loss traces therefore comes from the manager, not from the reply.
    Finish(false, c.win,
           R"("myrank":12,"myrankmove":3,"myscore_before":1000,"myscore_after":1020,)"
           R"("vsscore_before":990,"vsscore_after":975,"currency":{"gold":900},)"
           R"("items":[{"tableid":5,"count":1}])");
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(arena().GetMyPoint(), 1020);
    EXPECT_EQ(arena().GetIsReward(), c.reward);
    EXPECT_EQ(arena().GetArenaWinCount(), c.count);
    EXPECT_EQ(arena().GetMyRank(), c.rank);
    // The result keeps the reply's rank of 12 even in the cases where the player's own rank stays
    // 3.
    const ArenaTarget result = arena().GetResultArena();
    EXPECT_EQ(result.target.playerid, 77);
    EXPECT_EQ(result.target.nickname, "Rival");
    EXPECT_EQ(result.myscore_before, 1000);
    EXPECT_EQ(result.targetscore_after, 975);
    EXPECT_EQ(result.myrank, 12);
    EXPECT_EQ(result.myrank_move, 3);
  }
}

// The world finish lowers the free entries whether won or lost, never below 0, and sends no
// event log and counts no win.
TEST_F(ArenaRequests, TheWorldFinishPatchesTheRecordAndUsesAFreeEntry) {
  struct Case {
    bool win;
    int32_t freeBefore;
    int32_t rankBefore;
    int32_t freeAfter;
    int32_t rank;
    Trace trace;
  };
  // Two free entries become one on a win and on a loss alike, and none stays at none. The rank
  // follows the same rule as in the general arena: -1 takes the reply's 8, a known 4 stays.
  // Currency appears in the trace only for wins.
  const Case cases[] = {
      {true, 2, -1, 1, 8, {"currency 700", "items 0", "callback"}},
      {false, 2, 4, 1, 4, {"items 0", "callback"}},
      {true, 0, 4, 0, 4, {"currency 700", "items 0", "callback"}},
      {false, 0, -1, 0, 8, {"items 0", "callback"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.win) + " " + std::to_string(c.freeBefore));
    // The finish changes the stored record, so each case gets a new one holding just the two
    // values it depends on.
    arena().currentWorldArenaInfo = std::make_shared<SP::ResWorldArenaEnter>();
    arena().currentWorldArenaInfo->arenafree = c.freeBefore;
    arena().currentWorldArenaInfo->myrank = c.rankBefore;
    // A value other than 0, so that both a counted win and a reset would be noticed at the end.
    arena().nArenaWinCount = 1;
    trace.clear();
    Finish(true, c.win,
           R"("myrank":8,"myscore_before":40,"myscore_after":55,"vsscore_before":60,)"
           R"("vsscore_after":50,"currency":{"gold":700},"items":[])");
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(arena().GetWorldArenaScore(), 55);
    EXPECT_EQ(arena().GetWorldArenaFreeTicket(), c.freeAfter);
    EXPECT_EQ(arena().GetWorldArenaRank(), c.rank);
    EXPECT_EQ(arena().GetArenaWinCount(), 1);
    EXPECT_EQ(arena().GetResultArena().myscore_after, 55);
  }
}

// A failed call changes nothing and reaches no callback; the finish's own failure handler takes
// the code instead of the error filter.
TEST_F(ArenaRequests, AFailedCallChangesNothingAndCallsNoCallback) {
  // The state is filled with recognizable values that differ from the defaults, so a call that
  // clears or overwrites part of it before knowing the result is caught below.
  ArenaManager& a = arena();
  a.liGeneralArenaDeck = {1, 2};
  a.liWorldArenaDeck = {1, 0};
  a.nMyPoint = 10;
  a.nMyRank = 4;
  a.nRandomSeed = 9;
  const ArenaTargetUser target(77, "Rival", 102, 1, 30);
  struct Case {
    Area area;
    Action action;
    std::function<void()> send;
  };
  const Case cases[] = {
      {Area::Arena, Action::Main, [&] { a.Send_MainArena(Record()); }},
      {Area::Arena, Action::Enter, [&] { a.Send_EnterArena(Record()); }},
      {Area::Arena, Action::UpdateDeck, [&] { a.Send_UpdateDeckArena(Record(), "2"); }},
      {Area::Arena, Action::Search, [&] { a.Send_SearchArena(Record()); }},
      {Area::Arena, Action::Choice, [&] { a.Send_ChoiceArena(Record(), 1); }},
      {Area::Arena, Action::Finish,
       [&] { a.Send_FinishArena(Record(), "1", 1, 1, target, "", "", true); }},
      {Area::Arena, Action::History, [&] { a.Send_HistoryArena(Record()); }},
      {Area::Arena, Action::Ticket, [&] { a.Send_TicketArena(Record(), 1); }},
      {Area::Arena, Action::Replay, [&] { a.Send_ReplayArena(7, {}, Record()); }},
      {Area::WorldArena, Action::Enter, [&] { a.Send_EnterWorldArena(Record()); }},
      {Area::WorldArena, Action::UpdateDeck, [&] { a.Send_UpdateDeckWorldArena(Record(), "2"); }},
      {Area::WorldArena, Action::Choice, [&] { a.Send_ChoiceWorldArena(Record(), 77); }},
      {Area::WorldArena, Action::Refresh, [&] { a.Send_RefreshWorldArena(Record()); }},
      {Area::WorldArena, Action::Finish,
       [&] { a.Send_FinishWorldArena(Record(), "1", 1, 1, target, "", "", true); }},
      {Area::WorldArena, Action::History, [&] { a.Send_HistoryWorldArena(Record()); }},
      {Area::WorldArena, Action::Ticket, [&] { a.Send_TicketWorldArena(Record(), 1); }},
      {Area::WorldArena, Action::Training, [&] { a.Send_TrainingWorldArena(Record()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.area) + "/" + engine::enum_name(c.action));
    game_.answer(c.area, c.action, gametest::Reply(200, R"({"result":5})"));
    c.send();
    Done();
    // The UI's box is marked closed again, so that the box of one failure does not carry over into
    // the next case.
    ui_->boxOpen = false;
    EXPECT_EQ(trace, Trace{});
    EXPECT_EQ(a.liGeneralArenaDeck, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(a.liWorldArenaDeck, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(a.GetMyPoint(), 10);
    EXPECT_EQ(a.GetMyRank(), 4);
    EXPECT_EQ(a.GetRandomSeed(), 9);
    // No enter has succeeded in this test, so the record must still be missing; a failed enter,
    // refresh or finish may not create an empty one.
    EXPECT_EQ(a.currentWorldArenaInfo, nullptr);
  }
  // The battle's handler gets a failed finish.
  nettest::Calls failed;
  game_.answer(Area::Arena, Action::Finish, gametest::Reply(200, R"({"result":5})"));
  // The additional last argument is the failure handler. It receives code 5 and no arguments,
  // written as "fail 5 -", while the success callback given first stays out of the trace.
  a.Send_FinishArena(
      Record(), "1", 1, 1, target, "", "", true,
      [&failed](int32_t code, std::optional<std::string> args) { failed.Fail(code, args); });
  Done();
  EXPECT_EQ(failed.events, (std::vector<std::string>{"fail 5 -"}));
  EXPECT_EQ(trace, Trace{});
}

// ---- Choices ----

TEST_F(ArenaRequests, AChoiceStoresTheSeedTheOpponentsBonusAndHeroesBeforeTheCallback) {
  // Both arenas read the same reply. Its second hero sits in slot 3, leaving a gap, so the list
  // position and the slot number can be told apart.
  const std::string reply =
      R"("randomseed":4242,"side":{"bonus":{"traininglv":6},"heroes":[{"tableid":101,"slot":0},)"
      R"({"tableid":102,"slot":3}]})";
  // One hero in any slot is enough for a world choice to go out; here the first slot is empty.
  arena().liWorldArenaDeck = {0, 2};
  for (const bool world : {false, true}) {
    SCOPED_TRACE(world);
    trace.clear();
    // Cleared between the passes, since the world choice would otherwise pass with the seed the
    // general one stored.
    arena().nRandomSeed = 0;
    Answer(world ? Area::WorldArena : Area::Arena, Action::Choice, reply);
    if (world) {
      arena().Send_ChoiceWorldArena(Record(), 77);
    } else {
      arena().Send_ChoiceArena(Record(), 1);
    }
    Done();
    // The bonus comes first, so by the time the caller is told, the opponent's data is already in
    // place for a battle to start.
    EXPECT_EQ(trace, (Trace{"bonus vs 6", "callback"}));
    EXPECT_EQ(arena().GetRandomSeed(), 4242);
    ASSERT_EQ(arena().GetTargetPlayerHero()->size(), 2u);
    // The second entry has slot 3: the list is packed, and the slot must be read from the hero and
    // not from its index.
    EXPECT_EQ(arena().GetTargetPlayerHero()->at(1)->slot, 3);
  }
}

TEST_F(ArenaRequests, AFailedOrRefusedChoiceShowsItsToast) {
  struct Case {
    const char* name;
    std::vector<int32_t> worldDeck;
    bool world;
    size_t sent;
    std::string toast;
  };
  // The general arena shows a toast named after the error code, the world arena its own fixed one.
  // A world deck of zeros or without slots is turned down locally: no request is sent and a
  // different toast stays for 3 instead of 1.
  const Case cases[] = {
      {"general", {1}, false, 1, "ERROR_" + engine::enum_name(static_cast<D::ErrorCode>(5)) + " 1"},
      {"world", {1}, true, 1, "Toast_Arena_not_battle_deck 1"},
      {"world without a defence", {0, 0, 0}, true, 0, "ui_localize_NO_DEFENSE_DECK 3"},
      {"world with no slots", {}, true, 0, "ui_localize_NO_DEFENSE_DECK 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    accountUi->shown.clear();
    arena().liWorldArenaDeck = c.worldDeck;
    // The failing reply is scripted for the locally refused cases too; that they send nothing is
    // shown by the request count alone.
    game_.answer(c.world ? Area::WorldArena : Area::Arena, Action::Choice,
                 gametest::Reply(200, R"({"result":5})"));
    const size_t seen = game_.requests().size();
    if (c.world) {
      arena().Send_ChoiceWorldArena(Record(), 77);
    } else {
      arena().Send_ChoiceArena(Record(), 0);
    }
    Done();
    EXPECT_EQ(game_.requests().size(), seen + c.sent);
    EXPECT_EQ(AccountToasts(), (std::vector<std::string>{c.toast}));
    // An empty trace means that neither the opponent's bonus hook nor the callback ran.
    EXPECT_EQ(trace, Trace{});
  }
}

// ---- Decks ----

// The saved text is read slot by slot: an empty or unreadable piece is an empty slot. The power is
// recomputed and reported (a power of 0 reaches no chat); the callback runs before the event.
TEST_F(ArenaRequests, TheGeneralDeckSaveReadsTheSentTextAndReportsItsPower) {
  struct Case {
    std::string text;
    std::vector<int32_t> deck;
    int64_t power;
    Trace trace;
  };
  // Decks hold hero ids, not table ids. The player owns ids 1 and 2, so "101;;x;7" keeps 101 and 7
  // as slots but sums to 0. "1;0;2" gives 75 + 38 = 113. An empty text is a deck without slots,
  // not one with a single empty slot.
  const Case cases[] = {
      {"101;;x;7", {101, 0, 0, 7}, 0, {"callback", "changed"}},
      {"1;0;2", {1, 0, 2}, 113, {"arena cp 113", "callback", "changed"}},
      {"2", {2}, 38, {"arena cp 38", "callback", "changed"}},
      {"", {}, 0, {"callback", "changed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    trace.clear();
    // The reply carries no deck at all, so what is stored can only come from the text that was
    // sent.
    Answer(Area::Arena, Action::UpdateDeck, "");
    arena().Send_UpdateDeckArena(Record(), c.text);
    Done();
    EXPECT_EQ(arena().GetArenaDeck(), c.deck);
    EXPECT_EQ(arena().GetArenaDeckTotalPower(), c.power);
    EXPECT_EQ(trace, c.trace);
  }
}

// The world save also makes the working flags the saved ones and rebuilds the own ranker entry
// from the deck: an empty slot adds no hero.
TEST_F(ArenaRequests, TheWorldDeckSaveAppliesTheFlagsAndRebuildsTheOwnRankerEntry) {
  // Player 7 is the logged-in one. The own entry starts with a hero of table id 105 and all flags
  // set, values the save below must replace, which makes the rebuild visible.
  Answer(Area::WorldArena, Action::Enter,
         R"("ranks":[{"playerid":9,"tier":2,"heroes":[{"tableid":105}]},)"
         R"({"playerid":7,"tier":4,"heroes":[{"tableid":105}],"blinds":[1,1,1,1,1]}],"mytier":4,)"
         R"("mytoptier":4)");
  arena().Send_EnterWorldArena(nullptr);
  Done();
  // An empty flag list becomes five zeros, the starting point for the working flag set next.
  arena().SetWorldArenaDeck({}, {});
  arena().SetTmpWorldArenaBlind(3, true);
  // The change to slot 3 is still only a working flag here; it becomes part of the saved flags
  // when the deck save succeeds.
  EXPECT_EQ(arena().GetWorldArenaBlind(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
  trace.clear();
  Answer(Area::WorldArena, Action::UpdateDeck, "");
  // Reads as 2, 0, 1, 0, 0, with the empty and the unreadable piece as empty slots. The power is
  // again 38 + 75 = 113, as the order of the heroes does not matter.
  arena().Send_UpdateDeckWorldArena(Record(), "2;0;1;;x");
  Done();
  EXPECT_EQ(trace, (Trace{"world cp 113", "callback", "changed"}));
  EXPECT_EQ(arena().GetWorldArenaDeck(), (std::vector<int32_t>{2, 0, 1, 0, 0}));
  EXPECT_EQ(arena().GetWorldArenaBlind(), (std::vector<int32_t>{0, 0, 0, 1, 0}));
  EXPECT_EQ(arena().GetWorldTotalPower(), 113);
  const auto rankers = arena().GetWorldArenaRankers();
  ASSERT_EQ(rankers->size(), 2u);
  EXPECT_EQ(rankers->at(0)->heroes->size(), 1u);  // another player's entry stays
  const auto& own = *rankers->at(1);
  ASSERT_EQ(own.heroes->size(), 2u);
  // The ranker entry names heroes by table id: hero 2 of the deck becomes 102 in slot 0 and hero 1
  // becomes 101 in slot 2. The slots keep the gap although the list does not.
  EXPECT_EQ(own.heroes->at(0)->tableid, 102);
  EXPECT_EQ(own.heroes->at(0)->slot, 0);
  EXPECT_EQ(own.heroes->at(1)->tableid, 101);
  EXPECT_EQ(own.heroes->at(1)->slot, 2);
  EXPECT_EQ(*own.blinds, (std::vector<int32_t>{0, 0, 0, 1, 0}));
}

// Removing a hero empties its slots; only a deck left without heroes gets the first owned hero in
// slot 0 and a recomputed, reported power. A deck without slots stays empty and reports nothing.
TEST_F(ArenaRequests, RemovingAHeroRefillsOnlyADeckLeftWithoutHeroes) {
  // Read from the hero list rather than assumed, because its order decides which hero refills a
  // deck. The roster itself is not changed by the cases, so this value holds for all of them.
  const int32_t first = heroes().GetHeroList()->front()->heroid;
  const int64_t firstPower = first == 1 ? 75 : 38;
  struct Case {
    const char* name;
    std::vector<int32_t> general, world;
    int32_t removed;
    std::vector<int32_t> generalAfter, worldAfter;
    int64_t generalPower, worldPower;
    Trace trace;
  };
  // Removing hero 1 from {1, 2} leaves {0, 2} and the old power, as a hero remains. Both 2s of {0,
  // 2, 2} are emptied before the refill. In the last row the removed hero is in neither deck, yet
  // the world deck {0} is filled because it holds no hero.
  const Case cases[] = {
      {"one of several", {1, 2}, {2, 0}, 1, {0, 2}, {2, 0}, 5, 6, {}},
      {"the last of the general deck",
       {0, 2},
       {1, 0},
       2,
       {first, 0},
       {1, 0},
       firstPower,
       6,
       {"arena cp " + std::to_string(firstPower)}},
      {"the last of both",
       {2},
       {0, 2, 2},
       2,
       {first},
       {first, 0, 0},
       firstPower,
       firstPower,
       {"arena cp " + std::to_string(firstPower), "world cp " + std::to_string(firstPower)}},
      {"no slots", {}, {}, 2, {}, {}, 5, 6, {}},
      {"not in a deck",
       {1},
       {0},
       2,
       {1},
       {first},
       5,
       firstPower,
       {"world cp " + std::to_string(firstPower)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    arena().liGeneralArenaDeck = c.general;
    arena().liWorldArenaDeck = c.world;
    // 5 and 6 are powers no deck here can have. Where they survive the call, the power was not
    // recomputed.
    arena().nArenaDeckTotalPower = 5;
    arena().nWorldArenaDeckTotalPower = 6;
    trace.clear();
    arena().RemoveHero(c.removed);
    EXPECT_EQ(arena().liGeneralArenaDeck, c.generalAfter);
    EXPECT_EQ(arena().liWorldArenaDeck, c.worldAfter);
    EXPECT_EQ(arena().GetArenaDeckTotalPower(), c.generalPower);
    EXPECT_EQ(arena().GetWorldTotalPower(), c.worldPower);
    EXPECT_EQ(trace, c.trace);
  }
}

// The power sums owned heroes only; the login's decks are stored without a report, a refresh
// reports both at once and a hero's change reports each deck holding it.
TEST_F(ArenaRequests, DeckPowersAndTheirReports) {
  struct Case {
    std::vector<int32_t> deck;
    int64_t power;
  };
  // Hero 99 is not owned and adds nothing, so {1, 99} counts 75. The same deck goes to both
  // arenas, which must agree on its power.
  for (const Case& c : {Case{{}, 0}, {{0, 0}, 0}, {{1, 0, 2}, 113}, {{1, 99}, 75}}) {
    trace.clear();
    arena().SetArenaDeck(c.deck);
    arena().SetWorldArenaDeck(c.deck, {});
    EXPECT_EQ(arena().GetArenaDeckTotalPower(), c.power);
    EXPECT_EQ(arena().GetWorldTotalPower(), c.power);
    EXPECT_EQ(arena().GetWorldArenaBlind(), (std::vector<int32_t>(5, 0)));
    EXPECT_EQ(trace, Trace{});
    // Unlike the setters above, this call reports the power it works out, and only for the general
    // arena. A power of 0 still produces no report.
    EXPECT_EQ(arena().GetArenaDeckListTotalPower(true), c.power);
    EXPECT_EQ(trace, c.power > 0 ? Trace{"arena cp " + std::to_string(c.power)} : Trace{});
  }
  // Different heroes in the two decks make the reports distinguishable: 75 belongs to the general
  // deck and 38 to the world deck.
  arena().SetArenaDeck({1});
  arena().SetWorldArenaDeck({2}, {0, 1});
  // Flags that were given are kept as they are, here two of them; only a missing list is replaced
  // by five zeros.
  EXPECT_EQ(arena().GetWorldArenaBlind(), (std::vector<int32_t>{0, 1}));
  trace.clear();
  arena().RefreshArenaDeckPower(true);
  EXPECT_EQ(trace, (Trace{"arena cp 75", "world cp 38"}));
  trace.clear();
  // Neither call is checked alone. The single line below shows that a refresh with false reports
  // nothing and that hero 2 concerns only the world deck.
  arena().RefreshArenaDeckPower(false);
  arena().UpdateArenaDeckPower(2);
  EXPECT_EQ(trace, (Trace{"world cp 38"}));
}

// ---- Other replies ----

TEST_F(ArenaRequests, TheListAndTicketRepliesAreStoredAndTheMainReplyMakesAWorldRecord) {
  // No world record exists before this reply. It creates one from the tier and the world rank,
  // which is why the score below is 0 and not the -1 given without a record.
  Answer(Area::Arena, Action::Main, R"("rank":3,"tier":6,"worldrank":11)");
  arena().Send_MainArena(Record());
  Done();
  EXPECT_EQ(arena().GetMyRank(), 3);
  EXPECT_EQ(arena().GetWorldArenaTier(), 6);
  EXPECT_EQ(arena().GetWorldArenaRank(), 11);
  EXPECT_EQ(arena().GetWorldArenaScore(), 0);  // the other fields wait for an enter reply
  EXPECT_EQ(arena().GetWorldArenaTargets()->size(), 0u);

  Answer(Area::Arena, Action::Enter,
         R"("ranks":[{"playerid":3},{"playerid":4}],"myrank":2,"mypoint":1500,"mycp":900,)"
         R"("arenafree":4,"rewardindex":6)");
  arena().Send_EnterArena(Record());
  Done();
  EXPECT_EQ(arena().GetArenaRankers()->size(), 2u);
  EXPECT_EQ(arena().GetMyRank(), 2);
  EXPECT_EQ(arena().GetMyPoint(), 1500);
  // The power is taken from the reply as 900. No deck has been set in this test, so a sum over its
  // heroes would give 0.
  EXPECT_EQ(arena().GetArenaDeckTotalPower(), 900);
  EXPECT_EQ(arena().GetFreeTicket(), 4);
  EXPECT_EQ(arena().GetRewardIndex(), 6);

  // A reply without its list gives an empty list.
  Answer(Area::Arena, Action::Search, "");
  arena().Send_SearchArena(Record());
  Done();
  EXPECT_EQ(arena().GetArenaTargets()->size(), 0u);
  Answer(Area::Arena, Action::Search,
         R"("targets":[{"playerid":5,"profileids":"x;2"},{"playerid":6,"profileids":"104;1"}])");
  arena().Send_SearchArena(Record());
  Done();
  ASSERT_EQ(arena().GetArenaTargets()->size(), 2u);
  // The table id is the first piece of the profile text: "104;1" gives 104, and the unreadable "x"
  // gives 0.
  EXPECT_EQ(ArenaTargetUser(*arena().GetArenaTargets()->at(0)).herotableid, 0);
  EXPECT_EQ(ArenaTargetUser(*arena().GetArenaTargets()->at(1)).herotableid, 104);

  Answer(Area::WorldArena, Action::History, R"("histories":[{"replayid":"a"}])");
  arena().Send_HistoryWorldArena(Record());
  Done();
  EXPECT_EQ(arena().GetArenaHistory()->size(), 1u);
  // Both arenas share one history list, so this reply without a list also removes the entry the
  // world history stored just before.
  Answer(Area::Arena, Action::History, "");
  arena().Send_HistoryArena(Record());
  Done();
  EXPECT_EQ(arena().GetArenaHistory()->size(), 0u);

  trace.clear();
  // A ticket purchase applies its currency first, then the items, and tells the caller last. The
  // world reply below has no items and still reaches the item hook, as "items 0".
  Answer(Area::Arena, Action::Ticket,
         R"("currency":{"gold":40},"items":[{"tableid":1,"count":2}])");
  arena().Send_TicketArena(Record(), 2);
  Done();
  Answer(Area::WorldArena, Action::Ticket, R"("currency":{"gold":30})");
  arena().Send_TicketWorldArena(Record(), 1);
  Done();
  EXPECT_EQ(trace,
            (Trace{"currency 40", "items 1", "callback", "currency 30", "items 0", "callback"}));

  trace.clear();
  // A refresh hands over the items before the currency, the reverse of a ticket purchase.
  Answer(Area::WorldArena, Action::Refresh,
         R"("targets":[{"playerid":8,"tier":4}],"refreshfree":"2030-01-01T00:00:00",)"
         R"("currency":{"gold":20})");
  arena().Send_RefreshWorldArena(Record());
  Done();
  EXPECT_EQ(trace, (Trace{"items 0", "currency 20", "callback"}));
  EXPECT_EQ(arena().GetWorldArenaTargetTier(8), 4);
  // The reply's free refresh lies in 2030 while the login put the server's time in March 2024, so
  // it is still in the future.
  EXPECT_FALSE(arena().IsPossiableFreeRefresh());
  EXPECT_EQ(arena().GetWorldArenaTier(), 6);  // the main reply's tier stays

  trace.clear();
  // The left side supplies the own bonus and heroes, the right side the opponent's. Both bonuses
  // are set before the replay starts, and the first argument, 8, is passed on as its mode. The
  // callback given here does not appear in the trace after a successful reply.
  Answer(Area::Arena, Action::Replay,
         R"("replay":{"randomseed":31,"left":{"bonus":{"traininglv":2},"heroes":[{"tableid":1}]},)"
         R"("right":{"bonus":{"traininglv":3},"heroes":[]}})");
  arena().Send_ReplayArena(8, {}, Record());
  Done();
  EXPECT_EQ(trace, (Trace{"bonus my 2", "bonus vs 3", "replay 8 31 1 0"}));
}

TEST_F(ArenaRequests, TrainingStoresTheLevelAndReportsTheGuildWarPower) {
  std::vector<int64_t> guildWar;
  StatusEnvironment::SendGuildWarUpdateMyCp = [&guildWar](int64_t cp) { guildWar.push_back(cp); };
  Answer(Area::WorldArena, Action::Training, R"("lv":12,"currency":{"gold":10})");
  arena().Send_TrainingWorldArena(Record());
  Done();
  StatusEnvironment::SendGuildWarUpdateMyCp = nullptr;
  EXPECT_EQ(arena().GetTrainingLevel(), 12);
  // The level is kept both in the manager and in the account's stat bonus, and the two must agree
  // after a training.
  EXPECT_EQ(AccountManager::Instance()->StatBonus().traininglv, 12);
  EXPECT_EQ(trace, (Trace{"currency 10", "items 0", "callback"}));
}

// ---- Entering the world arena ----

TEST_F(ArenaRequests, TheWorldEnterTakesTheRewardOfANewBestAndShowsTheRecordsAfterTheCallback) {
  struct Case {
    const char* name;
    std::string enter;
    bool takes;
    Trace trace;
  };
  // The same reward reply serves all cases, and its values are the "after" side of the records.
  // The gain of 5 gold differs from the balance of 6, so the trace shows that the balance is what
  // gets applied.
  const std::string reward =
      R"("gain":{"currency":{"gold":5}},"mytoptier":5,"mytoppoint":300,"newmail":true,)"
      R"("currency":{"gold":6})";
  // A reward is asked for when the tier is above the best one, or when the score is and the tier
  // rewards it. In "both", the enter reply has tier 6 but the reward reply says 5, so the record
  // reads 5>5. The new records come after the callback.
  const Case cases[] = {
      {"nothing new",
       R"("mytier":5,"mytoptier":5,"mypoint":100,"mytoppoint":200)",
       false,
       {"callback"}},
      {"a new score of a tier without a reward",
       R"("mytier":4,"mytoptier":4,"mypoint":300,)"
       R"("mytoppoint":200)",
       false,
       {"callback"}},
      {"a new tier",
       R"("mytier":5,"mytoptier":4,"mypoint":100,"mytoppoint":200)",
       true,
       {"items 0", "currency 6", "callback", "new records Tier 4>5 0"}},
      {"a rewarded new score",
       R"("mytier":5,"mytoptier":5,"mypoint":300,"mytoppoint":200)",
       true,
       {"items 0", "currency 6", "callback", "new records Point 200>300 1"}},
      {"both",
       R"("mytier":6,"mytoptier":5,"mypoint":300,"mytoppoint":200)",
       true,
       {"items 0", "currency 6", "callback", "new records Tier 5>5 0 Point 200>300 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    AccountManager::Instance()->UpdateNewMail(false);
    Answer(Area::WorldArena, Action::Enter, c.enter);
    Answer(Area::WorldArena, Action::TakeReward, reward);
    const size_t seen = game_.requests().size();
    arena().Send_EnterWorldArena(Record());
    Done();
    // The reward answer is scripted for all cases, so the number of requests is what shows whether
    // it was asked for.
    EXPECT_EQ(game_.requests().size(), seen + (c.takes ? 2 : 1));
    EXPECT_EQ(trace, c.trace);
    if (c.takes) {
      // The best tier and score now come from the reward reply: in "a new tier" the enter reply
      // had a best score of 200, and 300 is expected here.
      EXPECT_EQ(arena().GetWorldArenaTopTier(), 5);
      EXPECT_EQ(arena().GetWorldArenaBestScore(), 300);
    }
  }
}

// ---- Times ----

class ArenaRules : public contenttest::LookupTest {
 protected:
  // Stops short of InitOk, which each test calls itself, so a test can still add rows to the
  // tables before they are taken into use.
  void SetUp() override {
    LookupTest::SetUp();
    ArenaTables(*group);
  }
  // The parsed time is used without a check, so the text must be a valid date and time.
  static void At(const char* when) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
  }
};

TEST_F(ArenaRules, GeneralSeasonsCloseForTheSettlementAndBeforeTheirEnd) {
  InitOk();
  struct Case {
    const char* when;
    bool open, fight;
  };
  // A season runs from Monday the 13th to the end of Sunday the 19th. The settlement hour includes
  // its last second: 01:00:00 is still closed and 01:00:01 is open. The last half hour begins
  // exactly at 23:30:00, when the season is still open but fights are not.
  const Case cases[] = {
      {"2020-01-13T00:00:00", false, false}, {"2020-01-13T01:00:00", false, false},
      {"2020-01-13T01:00:01", true, true},   {"2020-01-19T23:29:59", true, true},
      {"2020-01-19T23:30:00", true, false},  {"2020-01-19T23:59:59", true, false},
  };
  for (const Case& c : cases) {
    At(c.when);
    // The argument chooses the question: false asks whether the season is open, true whether a
    // fight may still start.
    EXPECT_EQ(ArenaManager::GetReadyArena(false), c.open) << c.when;
    EXPECT_EQ(ArenaManager::GetReadyArena(true), c.fight) << c.when;
  }
}

TEST_F(ArenaRules, WorldArenaFightsWaitForTheDailyAndSeasonBreaks) {
  InitOk();
  struct Case {
    const char* when;
    bool day, season;
    int64_t restSeconds;
  };
  // The 10-minute break includes its end: at 00:10:00 fights still wait although 0 seconds remain,
  // and one second later the rest is -1. 2020-01-20 is 14 days after the season start, so the
  // season break applies on that day but not on the 8th.
  const Case cases[] = {
      {"2020-01-08T00:05:00", false, true, 300},
      {"2020-01-08T00:10:00", false, true, 0},
      {"2020-01-08T00:10:01", true, true, -1},
      {"2020-01-20T00:05:00", false, false, 300},  // a new season starts that day
      {"2020-01-20T00:10:01", true, true, -1},
  };
  for (const Case& c : cases) {
    At(c.when);
    // Against what the name suggests, true means that the break is over. The argument selects the
    // daily break (true) or the one at a season's start (false), and the second function below
    // gives the opposite answer for the daily break.
    EXPECT_EQ(ArenaManager::IsWorldArenaCalculateTIme(true), c.day) << c.when;
    EXPECT_EQ(ArenaManager::IsWorldArenaCalculateAfterTIme(true), !c.day) << c.when;
    EXPECT_EQ(ArenaManager::IsWorldArenaCalculateTIme(false), c.season) << c.when;
    EXPECT_EQ(ArenaManager::GetWorldArenaCalculateTime(true).ticks(),
              c.restSeconds * engine::TimeSpan::kTicksPerSecond)
        << c.when;
  }
}

// ---- The record's defaults and look-ups ----

TEST_F(ArenaRules, WithoutAWorldRecordTheGettersGiveTheirDefaultsAndUnknownPlayersHideNothing) {
  InitOk();
  At("2024-03-01T12:00:00");
  ArenaManager& a = *ArenaManager::Instance();
  // These getters share -1 as their answer for a missing record, which sets it apart from a real
  // 0.
  for (int32_t value : {a.GetWorldArenaSeason(), a.GetWorldArenaScore(), a.GetWorldArenaBestScore(),
                        a.GetWorldArenaRank(), a.GetWorldArenaTier(), a.GetWorldArenaTopTier()}) {
    EXPECT_EQ(value, -1);
  }
  EXPECT_EQ(a.GetWorldArenaCP(), 0);
  EXPECT_EQ(a.GetWorldArenaFreeTicket(), 0);
  // Without a record the refresh time is the current server time, so a free refresh counts as
  // available.
  EXPECT_EQ(a.GetWorldArenaFreeRefreshTime(), TimeManager::Instance()->GetServerNow());
  EXPECT_TRUE(a.IsPossiableFreeRefresh());
  EXPECT_EQ(a.GetWorldArenaTargets()->size(), 0u);
  EXPECT_EQ(a.GetWorldArenaRankers()->size(), 0u);
  EXPECT_EQ(a.GetArenaRankers()->size(), 0u);
  EXPECT_EQ(a.GetTargetPlayerHero()->size(), 0u);
  EXPECT_FALSE(a.IsPossiableBlindSystem());
  a.SetWorldArenaTier(5);  // no record to write
  EXPECT_EQ(a.GetWorldArenaTier(), -1);

  // Tier 3 is exactly the configured hiding tier, which shows that the limit itself is included.
  a.currentWorldArenaInfo = std::make_shared<SP::ResWorldArenaEnter>();
  a.currentWorldArenaInfo->mytier = 3;
  // Flags for slots 1 and 4 and a single hero go to all three players, so differences between the
  // cases come from the tier and from the list a player is in.
  auto target = [](int64_t id, int32_t tier) {
    auto t = std::make_shared<D::SWorldArenaTarget>();
    t->playerid = id;
    t->tier = tier;
    t->blinds = MakeSharedList({0, 1, 0, 0, 1});
    t->heroes = MakeSharedList({std::make_shared<D::SSmallHero>()});
    return t;
  };
  a.currentWorldArenaInfo->targets = MakeSharedList({target(20, 2), target(30, 3)});
  // The element type is spelled out because the helper returns a target, which has to be converted
  // to the ranker type of this list.
  a.currentWorldArenaInfo->ranks = MakeSharedList<Shared<D::SWorldArenaRanker>>({target(40, 5)});
  EXPECT_TRUE(a.IsPossiableBlindSystem());
  struct Case {
    int64_t id;
    int32_t tier;
    size_t heroes;
    std::vector<int32_t> blind;
    bool hides;
  };
  // Player 20 has flags stored but gets five zeros, since tier 2 is below the hiding tier; the
  // hero is still returned. For the unknown 99 the hero list is empty but present, so callers can
  // ask for its size.
  const Case cases[] = {
      {20, 2, 1, {0, 0, 0, 0, 0}, false},  // below the hiding tier
      {30, 3, 1, {0, 1, 0, 0, 1}, true},
      {99, -1, 0, {0, 0, 0, 0, 0}, false},  // not in the lists: a revenge from the records
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.GetWorldArenaTargetTier(c.id), c.tier) << c.id;
    EXPECT_EQ(a.GetWorldArenaTargetHeroes(c.id)->size(), c.heroes) << c.id;
    EXPECT_EQ(a.GetWorldArenaTargetBlind(c.id), c.blind) << c.id;
    EXPECT_EQ(a.IsPossiableBlindSystem_Target(c.id), c.hides) << c.id;
  }
  EXPECT_EQ(a.GetWorldArenaRankerTier(40), 5);
  // Player 20 is a target and not a ranker. The ranker look-ups read only the ranks, so the answer
  // is -1.
  EXPECT_EQ(a.GetWorldArenaRankerTier(20), -1);
  EXPECT_TRUE(a.IsPossiableBlindSystem_Ranker(40));
  EXPECT_FALSE(a.IsPossiableBlindSystem_Ranker(20));
}

// ---- Training ----

class ArenaTraining : public contenttest::LookupTest {};

// Eight rows of RaiseCount 10: level 19 is two full passes and three rows of the third. The two
// last rows name currencies, read by the idle rewards.
TEST_F(ArenaTraining, TrainingBonusPerRowPosition) {
  // The names mix upper and lower case on purpose: "hp" and "gold" must match HP and GOLD
  // regardless of case.
  for (const char* contents : {"hp", "ATK", "DEF", "MR", "HP_P", "ATK_P", "gold", "HERO_EXP"}) {
    auto row = registrytest::AddRow(group->TrainingRoomTable);
    // The row is already in the list when its size is read, so the indexes run from 1 to 8.
    row->index = static_cast<int32_t>(group->TrainingRoomTable->List.size());
    row->Contents = contents;
    row->RaiseCount = 10;
  }
  InitOk();
  // 19 levels over 8 rows are 2 full passes with 3 left over.
  EXPECT_EQ(ArenaManager::GetTraningGroupLevel(19), 2);
  EXPECT_EQ(ArenaManager::GetTraningIndivLevel(19), 3);
  struct Case {
    StatType stat;
    int32_t level;
    float bonus;
  };
  // A row counts once per full pass and once more if the remainder reaches it. At level 19, HP
  // (row 1) and DEF (row 3) count three times for 30, while MR (row 4) counts twice for 20. At
  // level 1 only HP has been raised, so ATK is 0.
  const Case cases[] = {
      {StatType::HP, 19, 30},    {StatType::DEF, 19, 30}, {StatType::MR, 19, 20},
      {StatType::ATK_P, 19, 20}, {StatType::HP, 0, 0},    {StatType::ATK, 1, 0},
      {StatType::HP, 1, 10},     {StatType::SPD, 19, 0},  // no row names SPD
      {StatType::MR, 16, 20},                             // 8 x 2: every row twice
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArenaManager::GetTrainingStat(c.stat, c.level), c.bonus)
        << engine::enum_name(c.stat) << " " << c.level;
  }
  // GOLD is row 7, beyond the remainder of 3, so it counts twice. HERO_EXP is row 8: level 15 is
  // one pass and seven rows, one short of raising it again.
  EXPECT_EQ(ArenaManager::GetTrainingStat(Currency::GOLD, 19), 20.0f);
  EXPECT_EQ(ArenaManager::GetTrainingStat(Currency::HERO_EXP, 15), 10.0f);
  EXPECT_EQ(ArenaManager::GetTrainingStat(Currency::STAR, 19), 0.0f);
  // The variants without a level use the manager's own. Level 9 is one pass and one row, so HP
  // counts twice for 20 and ATK and HERO_EXP once for 10.
  ArenaManager::Instance()->nTrainingLevel = 9;
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(StatType::HP), 20.0f);
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(StatType::ATK), 10.0f);
  EXPECT_EQ(ArenaManager::Instance()->GetTrainingStat(Currency::HERO_EXP), 10.0f);
}

// An empty table must not lead to a division by its row count: the level comes back whole as the
// individual part, and no stat gets a bonus.
TEST_F(ArenaTraining, WithoutRowsTheLevelIsAllIndividual) {
  InitOk();
  EXPECT_EQ(ArenaManager::GetTraningGroupLevel(7), 0);
  EXPECT_EQ(ArenaManager::GetTraningIndivLevel(7), 7);
  EXPECT_EQ(ArenaManager::GetTrainingStat(StatType::HP, 7), 0.0f);
}

}  // namespace

namespace {

// What the arena installs below it: the login's decks, flags, training level and win count, the
// day's reset of the win count and the idle rewards' training bonus.
TEST_F(ArenaTraining, TheInstalledHooksFillTheManagerFromTheLoginAndTheDay) {
  // A table of one row makes each level a full pass, so the bonus is simply the level times 4.
  auto row = registrytest::AddRow(group->TrainingRoomTable);
  row->Contents = "GOLD";
  row->RaiseCount = 4;
  InitOk();
  // From here on the login, the daily change and the idle rewards reach the manager through the
  // hooks this call sets; the test uses only those hooks to drive it.
  ArenaServices::Install();
  struct Case {
    const char* reply;
    std::vector<int32_t> general, world, blind;
    int32_t level, wins;
  };
  // The order of the rows matters: the second reply, with no lists and no numbers, comes after a
  // full one, so it has to clear what the first stored and not just leave defaults alone.
  const Case cases[] = {
      {R"({"result":0,"arenaheroids":[1,0,2],"worldarenaheroids":[3],"worldarenaheroblinds":[0,1],)"
       R"("statbonus":{"traininglv":3},"arenawincount":4})",
       {1, 0, 2},
       {3},
       {0, 1},
       3,
       4},
      {R"({"result":0})", {}, {}, {0, 0, 0, 0, 0}, 0, 0},  // no lists: empty decks, five flags
  };
  for (const Case& c : cases) {
    AccountRequestHooks::Arena(testsupport::Decode<SP::ResAccountFirst>(c.reply));
    ArenaManager& a = *ArenaManager::Instance();
    EXPECT_EQ(a.GetArenaDeck(), c.general) << c.reply;
    EXPECT_EQ(a.GetWorldArenaDeck(), c.world) << c.reply;
    EXPECT_EQ(a.GetWorldArenaBlind(), c.blind) << c.reply;
    EXPECT_EQ(a.GetTrainingLevel(), c.level) << c.reply;
    EXPECT_EQ(a.GetArenaWinCount(), c.wins) << c.reply;
  }
  // The last login left the count at 0, so it is raised first; otherwise the reset could do
  // nothing and still pass.
  ArenaManager::Instance()->SetArenaWindCount(3);
  DailyChangeHooks::ResetArenaWinCount();
  EXPECT_EQ(ArenaManager::Instance()->GetArenaWinCount(), 0);
  ArenaManager::Instance()->nTrainingLevel = 2;
  // Level 2 on the single row with a raise of 4 gives 2 x 4 = 8.
  EXPECT_EQ(RewardEnvironment::TrainingStat(Currency::GOLD), 8.0f);
  // These hooks stay set for the whole process, so they are emptied before tests that expect no
  // arena behind them.
  AccountRequestHooks::Arena = nullptr;
  DailyChangeHooks::ResetArenaWinCount = nullptr;
  RewardEnvironment::TrainingStat = nullptr;
}

}  // namespace
