// The guild's membership and administration against the loopback game server: what every Guild
// request sends, how its reply changes the guild and in which order the callbacks, the events and
// the screens run; the battle-phase guards that send nothing; the failure handlers and their
// arguments; the guild-change and day-change handlers. Then the queries: member order, control
// rights, emblem levels, frames and the guild's levels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "account/TimeEventManager.h"
#include "content/guild/GuildManager.h"
#include "content/guild/RecordingGuildUi.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/NetTestSupport.h"
#include "support/ClockFixture.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/ResonanceVipTables.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using testsupport::At;
using Trace = std::vector<std::string>;
using Popup = GuildUi::Popup;

constexpr int64_t kLoggedIn = 7;  // the logged-in player
// A day of the preparation phase, and 50 h 40 min 5 s before the next season (2024-03-04).
const engine::DateTime kPreparing = At(2024, 2, 20, 12);
// The missing 2 h 40 min 5 s run to midnight and two whole days follow, so the distance to
// 2024-03-04 00:00 is 50 h 40 min 5 s. The refusal toasts print that as [50,40,5], so moving this
// time means changing those texts as well.
const engine::DateTime kBattle = At(2024, 3, 1, 21, 19, 55);

// Position 2 is the master, 1 an elder and 0 an ordinary member. The nickname goes into the JSON
// as it is, so a quote or backslash in it would break the reply.
std::string Member(int64_t id, int position, const std::string& nickname = "m") {
  return R"({"playerid":)" + std::to_string(id) + R"(,"nickname":")" + nickname +
         R"(","position":)" + std::to_string(position) + "}";
}
// The object alone, without its key, so each reply puts "info": in front of it. The notice matters
// beyond the enter: the full settings update sends it back as "hello".
const std::string kGuild =
    R"({"guildid":9,"name":"Nine","level":2,"emblemid":3,"frameid":4,"notice":"hello"})";

// Each test starts logged in, without a guild, in the preparation phase. The screens, the chat hub
// and the test's own callbacks all write to one trace, so a single comparison checks the order
// across all three.
class GuildRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // The table rows are completed before Init gets the group. The recorders go in after the login
  // has finished, so the trace holds nothing of it.
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The one guild settings row, with two daily tries per boss.
    auto settings = std::make_shared<TableData::TableData_Guild>(*group->GuildTable->List.front());
    // The edit goes to a copy whose pointer then replaces the first list entry, so the row object
    // that came with the group keeps its values. front() needs the list to hold a row already.
    settings->HuntingCount = 2;
    group->GuildTable->List.front() = settings;
    // Levels 1 to 3 need 1000, 2000 and 3000 points and hold two members each. Level 2 lists its
    // emblems as "3,x,4", with an unreadable entry in the middle, and level 3 lists none; the
    // emblem test relies on both.
    for (int level = 1; level <= 3; ++level) {
      auto row = registrytest::AddRow(group->GuildLevelTable);
      row->index = row->GuildLV = level;
      row->GuildPointLvUp = 1000 * level;
      row->GuildMemberCount = 2;
      row->GuildCrestUnlock = level == 1 ? "1,2" : level == 2 ? "3,x,4" : "";
    }
    // Three rows with a difference in the middle one show that the bosses are picked by their
    // row's data and not by taking the first few.
    for (int index : {1, 2, 3}) {
      auto row = registrytest::AddRow(group->GuildBossTable);
      row->index = index;
      row->RemainTime = index == 2 ? 5 : 0;  // boss 2 is not open from the start
    }
    // One frame for each situation: 1 is free, 4 has to be gained and lasts 7 days a time, and 5
    // is neither free nor given to the guild by a test.
    const struct {
      int index;
      bool free;
      int days;
    } frames[] = {{1, true, 0}, {4, false, 7}, {5, false, 0}};
    for (const auto& f : frames) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      // The table row spells the type in capitals, while the frames the server and the rewards
      // hand over say "Guild".
      row->ProfileSkinType = "GUILD";
      row->Use = true;
      row->index = f.index;
      row->IsFree = f.free;
      row->FrameDate = f.days;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    Done();
    // In this phase the membership requests go out. The refusal test moves the clock to kBattle
    // itself.
    TimeManager::Instance()->SetBaseTime(kPreparing);
    // The recorder writes into the fixture's own trace, as does the chat hub two lines below, so
    // their entries fall between those the test pushes.
    ui_ = std::make_shared<RecordingGuildUi>(trace);
    GuildManager::SetUi(ui_);
    GuildManager::SetChatHub(std::make_shared<RecordingGuildChatHub>(trace));
    ASSERT_TRUE(guild().Initialize());
  }
  // The recorders and the event handlers are held statically and would outlive the test, while
  // they write to this fixture's trace. They have to go before the fixture does, or a later event
  // would reach a destroyed vector. The base class comes last, the reverse of SetUp.
  void TearDown() override {
    GuildManager::SetUi(nullptr);
    GuildManager::SetChatHub(nullptr);
    GuildManager::OnChangeGuild.clear();
    GuildManager::OnRefreshGuild.clear();
    GuildManager::OnRefreshBoss.clear();
    RequestTestOn::TearDown();
  }

  GuildManager& guild() { return *GuildManager::Instance(); }
  // Enters a guild "Nine" whose members are these (JSON objects), and forgets the trace.
  void Enter(const std::vector<std::string>& members) {
    std::string list;
    // The comma goes in front of every object but the first, so an empty vector gives the valid
    // empty array [].
    for (const std::string& m : members) list += (list.empty() ? "" : ",") + m;
    // The answer has to be in place before the request leaves.
    Answer(Area::Guild, Action::Enter, R"("info":)" + kGuild + R"(,"members":[)" + list + "]");
    guild().Send_GuildEnter(nullptr);
    Done();
    // Cleared after Done(), because entries made while the reply is handled would otherwise show
    // up in the test's expected trace.
    trace.clear();
  }
  // Keeps the manager's own order, so comparing the result checks the sorting as well as who is in
  // the list.
  std::vector<int64_t> MemberIds() const {
    std::vector<int64_t> ids;
    for (const auto& m : *GuildManager::Instance()->GetMemberList()) ids.push_back(m->playerid);
    return ids;
  }
  // Requests made before the test's own steps may be counted in, so tests compare this with an
  // earlier count or index back from it instead of expecting a fixed number.
  size_t Sent() const { return game_.requests().size(); }
  // Needs at least one request to have arrived, since back() of an empty vector is undefined; call
  // it after Done().
  std::string LastPath() const { return game_.requests().back().path; }
  std::string Token() const { return std::string(nettest::kToken); }

  // Declared before ui_, so it is destroyed after the fixture's pointer to the recorder that
  // writes to it.
  Trace trace;
  std::shared_ptr<RecordingGuildUi> ui_;
};

TEST_F(GuildRequests, EveryRequestSendsItsFieldsToItsAddress) {
  // The settings requests send nothing without a guild, and the full update takes its notice from
  // the guild entered here.
  Enter({Member(kLoggedIn, 2), Member(20, 0)});
  const std::string t = Token();
  GuildManager& g = guild();
  // Each row pairs a call with the address, method and fields it must produce. The search text
  // contains &, =, # and %, which have a meaning in a URL, and must still arrive as one field.
  // Promotion and demotion share an address and differ in the 1 or 0 they send, for the position
  // as for the auth.
  const contenttest::SentCall calls[] = {
      {"/Guild/Enter", "GET", [&] { g.Send_GuildEnter(nullptr); }, {{"token", t}}},
      {"/Guild/Office", "GET", [&] { g.Send_HouseEnter(nullptr); }, {{"token", t}}},
      {"/Guild/Search",
       "GET",
       [&] { g.Send_GuildSearch("a&b=c#d%e", nullptr); },
       {{"query", "a&b=c#d%e"}, {"token", t}}},
      {"/Guild/Recommend", "GET", [&] { g.Send_GuildRecommend(nullptr); }, {{"token", t}}},
      {"/Guild/Detail",
       "GET",
       [&] { g.Send_GuildDetail(12, nullptr); },
       {{"guildid", "12"}, {"token", t}}},
      {"/Guild/Requestors", "GET", [&] { g.Send_GuildRequesters(nullptr); }, {{"token", t}}},
      {"/Guild/AcceptReq",
       "GET",
       [&] { g.Send_AcceptGuildMember(30, nullptr); },
       {{"playerid", "30"}, {"token", t}}},
      {"/Guild/AcceptReqAll", "GET", [&] { g.Send_AllAcceptGuildMember(nullptr); }, {{"token", t}}},
      {"/Guild/DenyReq",
       "GET",
       [&] { g.Send_DeclineGuildRequester(31, nullptr); },
       {{"playerid", "31"}, {"token", t}}},
      {"/Guild/DenyReqAll",
       "GET",
       [&] { g.Send_AllDeclineGuildRequester(nullptr); },
       {{"token", t}}},
      {"/Guild/SetPosition",
       "GET",
       [&] { g.Send_ElderPromotion(20, nullptr); },
       {{"playerid", "20"}, {"position", "1"}, {"token", t}}},
      {"/Guild/SetPosition",
       "GET",
       [&] { g.Send_ElderDemote(20, nullptr); },
       {{"playerid", "20"}, {"position", "0"}, {"token", t}}},
      {"/Guild/SetAuth",
       "GET",
       [&] { g.Send_CaptainPromotion(20, nullptr); },
       {{"playerid", "20"}, {"auth", "1"}, {"token", t}}},
      {"/Guild/SetAuth",
       "GET",
       [&] { g.Send_CaptainDemote(20, nullptr); },
       {{"playerid", "20"}, {"auth", "0"}, {"token", t}}},
      {"/Guild/Devolve",
       "GET",
       [&] { g.Send_GuildMasterInherit(20, nullptr); },
       {{"playerid", "20"}, {"token", t}}},
      // The settings: an unset number goes as -1, an unset (empty) text is left out.
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_UpdateInfo(5, "en", 1, 30, "guide", nullptr); },
       {{"emblemid", "5"},
        {"frameid", "-1"},
        {"accepttype", "1"},
        {"guide", "guide"},
        {"lang", "en"},
        {"reqlevel", "30"},
        {"notice", "hello"},
        {"token", t}}},
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_UpdateEmblem(6, 4, nullptr); },
       {{"emblemid", "6"},
        {"frameid", "4"},
        {"accepttype", "-1"},
        {"reqlevel", "-1"},
        {"token", t}}},
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_UpdateGuildLang("ko", nullptr); },
       {{"emblemid", "-1"},
        {"frameid", "-1"},
        {"accepttype", "-1"},
        {"lang", "ko"},
        {"reqlevel", "-1"},
        {"token", t}}},
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_UpdateGuildAcceptType(2, nullptr); },
       {{"emblemid", "-1"},
        {"frameid", "-1"},
        {"accepttype", "2"},
        {"reqlevel", "-1"},
        {"token", t}}},
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_UpdateGuildMinReq(40, nullptr); },
       {{"emblemid", "-1"},
        {"frameid", "-1"},
        {"accepttype", "-1"},
        {"reqlevel", "40"},
        {"token", t}}},
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_UpdateJoinGuide("come", nullptr); },
       {{"emblemid", "-1"},
        {"frameid", "-1"},
        {"accepttype", "-1"},
        {"guide", "come"},
        {"reqlevel", "-1"},
        {"token", t}}},
      {"/Guild/UpdateInfo",
       "GET",
       [&] { g.Send_ChangeGuildNotify("news", nullptr); },
       {{"emblemid", "-1"},
        {"frameid", "-1"},
        {"accepttype", "-1"},
        {"reqlevel", "-1"},
        {"notice", "news"},
        {"token", t}}},
      {"/Guild/UpdateName",
       "GET",
       [&] { g.Send_ChangeGuildName("Ten", nullptr); },
       {{"name", "Ten"}, {"token", t}}},
      // The player's own camp is sent as player 0.
      {"/Guild/SetCamp",
       "GET",
       [&] { g.Send_SetCamp(kLoggedIn, 3, 4, nullptr); },
       {{"x", "3"}, {"y", "4"}, {"playerid", "0"}, {"token", t}}},
      {"/Guild/SetCamp",
       "GET",
       [&] { g.Send_SetCamp(20, 5, 6, nullptr); },
       {{"x", "5"}, {"y", "6"}, {"playerid", "20"}, {"token", t}}},
      {"/Guild/Clean", "GET", [&] { g.Send_Clean(nullptr); }, {{"count", "1"}, {"token", t}}},
      {"/Guild/Kick",
       "GET",
       [&] { g.Send_GuildKick(20, nullptr); },
       {{"playerid", "20"}, {"token", t}}},
      {"/Guild/SendReq",
       "GET",
       [&] { g.Send_GuildRegisterRequest(12, nullptr); },
       {{"guildid", "12"}, {"token", t}}},
  };
  // Answered as a mere application, the last call ends with its own request. A direct join would
  // send an enter after it.
  Answer(Area::Guild, Action::SendReq, R"("requested":true)");
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(GuildRequests, TheEnterReplyIsStoredSortedAndNamesTheAccountsGuild) {
  // The members come in the order 20, 7, 21 with the ranks 0, 2, 1, so a list kept in reply order
  // would fail the check below.
  Answer(Area::Guild, Action::Enter,
         R"("info":)" + kGuild + R"(,"members":[)" + Member(20, 0) + "," + Member(kLoggedIn, 2) +
             "," + Member(21, 1) +
             R"(],"todaypoint":15,"newrequestor":true,"bosses":[{"index":1}],
             "frames":[{"index":4,"expire":"2024-03-01T00:00:00"}],"newoffice":true,
             "newguildwar":true,"joinsecs":3600,"oldmasterid":44)");
  int called = 0;
  guild().Send_GuildEnter([&] { ++called; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(guild().GetGuildName(), "Nine");
  // By falling rank: 7 is the master, 21 an elder and 20 an ordinary member.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{kLoggedIn, 21, 20}));
  EXPECT_EQ(guild().GetDayEarnGuildPoint(), 15);
  EXPECT_TRUE(guild().IsNewRequester);
  EXPECT_TRUE(guild().IsNewOffice);
  EXPECT_TRUE(guild().IsNewGuildWar);
  // The names differ between reply and manager: joinsecs becomes GuildStayTime, and oldmasterid
  // becomes GuildBeforeMaster.
  EXPECT_EQ(guild().GuildStayTime, 3600);
  EXPECT_EQ(guild().GuildBeforeMaster, 44);
  EXPECT_EQ(guild().m_guildBossDataList->size(), 1u);
  EXPECT_NE(guild().GetGuildFrame(4), nullptr);
  // The account keeps its own copy of the guild's id and name, which has to follow the enter
  // reply.
  EXPECT_EQ(AccountManager::Instance()->GetUserData().guildid, 9);
  EXPECT_EQ(AccountManager::Instance()->GuildName(), "Nine");
  EXPECT_EQ(guild().GetLocalPlayerGuildPosition(), GuildDefine::GUILD_POSITION::MASTER);

  // A reply without a guild or members holds none and an empty list.
  Answer(Area::Guild, Action::Enter, "");
  guild().Send_GuildEnter(nullptr);
  Done();
  // A successful reply replaces the state as a whole. What it leaves out is dropped and not
  // carried over from the guild entered above.
  EXPECT_EQ(guild().GetPlayerGuild(), nullptr);
  // The list object itself is still there, so reading it needs no null check here.
  EXPECT_TRUE(guild().GetMemberList()->empty());
  EXPECT_EQ(AccountManager::Instance()->GetUserData().guildid, 0);
}

TEST_F(GuildRequests, ACreationEntersTheGuildAndCallsBackBeforeTheGuildChanges) {
  // A leftover entry, so that the emptying checked right after the send has something to remove.
  guild().m_playerGuildMemberList->push_back(std::make_shared<D::SGuildMember>());
  Answer(Area::Guild, Action::Create,
         R"("currency":{"gold":100},"info":)" + kGuild + R"(,"member":)" + Member(kLoggedIn, 2));
  // A successful creation sends an enter by itself, so both replies must be prepared before the
  // one call.
  Answer(Area::Guild, Action::Enter,
         R"("info":)" + kGuild + R"(,"members":[)" + Member(kLoggedIn, 2) + "]");
  // The handler accepts a null guild, which is how the event tells that the player has none.
  GuildManager::OnChangeGuild.add([&](const Shared<D::SGuild>& g) {
    trace.push_back("changed " + (g ? g->name : std::string("none")));
  });
  guild().Send_GuildCreate(3, "Nine", "en", 1, 20, "guide", [&] { trace.push_back("callback"); });
  // The creator's request empties the old members before it is sent.
  EXPECT_TRUE(guild().GetMemberList()->empty());
  // Waits for the creation and for the enter that its reply sets off.
  Done();
  // The enter is the last request, so the creation is the one before it.
  EXPECT_EQ(game_.requests()[Sent() - 2].path, "/Guild/Create");
  EXPECT_EQ(game_.requests()[Sent() - 2].fields, (gametest::Fields{{"name", "Nine"},
                                                                   {"emblemid", "3"},
                                                                   {"accepttype", "1"},
                                                                   {"guide", "guide"},
                                                                   {"lang", "en"},
                                                                   {"reqlevel", "20"},
                                                                   {"token", Token()}}));
  EXPECT_EQ(LastPath(), "/Guild/Enter");
  // The caller hears first. The chat login belongs to the manager's own handler of the change
  // event, which runs ahead of the one this test added. A direct join has the opposite order, with
  // the callback last.
  EXPECT_EQ(trace, (Trace{"callback", "chat login", "changed Nine"}));
  EXPECT_TRUE(guild().isNeedSetCamp);
  EXPECT_EQ(AccountManager::Instance()->GetUserData().guildid, 9);
}

// Needs the follow-up enter to fail, because a successful one would replace the boss list that the
// creation built itself.
TEST_F(GuildRequests, ACreationsBossesAreTheOpenRowsWithFullTries) {
  // The enter after the creation is refused, so the creation's own boss list stays.
  Answer(Area::Guild, Action::Create,
         R"("info":)" + kGuild + R"(,"member":)" + Member(kLoggedIn, 2));
  game_.answer_result(Area::Guild, Action::Enter, 5);
  guild().Send_GuildCreate(3, "Nine", "en", 1, 20, "", nullptr);
  Done();
  std::vector<int32_t> indexes, counts;
  for (const auto& b : *guild().m_guildBossDataList) {
    indexes.push_back(b->index);
    counts.push_back(b->count);
  }
  // Rows 1 and 3 have RemainTime 0. Row 2 has 5 and is left out of a new guild's list.
  EXPECT_EQ(indexes, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(counts, (std::vector<int32_t>{2, 2}));  // HuntingCount 2, no VIP bonus
  // The creator comes from the creation reply's "member" and is kept although the enter was
  // refused.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{kLoggedIn}));
  // The camp flag is set as the enter request leaves, whatever its reply.
  EXPECT_TRUE(guild().isNeedSetCamp);
}

TEST_F(GuildRequests, ADirectJoinRaisesTheChangeBeforeTheCallbackAnApplicationOnlyCallsBack) {
  GuildManager::OnChangeGuild.add([&](const Shared<D::SGuild>& g) {
    trace.push_back("changed " + (g ? g->name : std::string("none")));
  });
  // With "requested" true the player has merely applied: no change event, no camp flag and no
  // enter afterwards.
  Answer(Area::Guild, Action::SendReq, R"("requested":true)");
  guild().Send_GuildRegisterRequest(9, [&] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(trace, (Trace{"callback"}));
  EXPECT_FALSE(guild().isNeedSetCamp);
  EXPECT_EQ(LastPath(), "/Guild/SendReq");

  trace.clear();
  // With "requested" false and a guild in the reply the player is a member at once. This list
  // still lacks the player; the enter that follows brings the complete one.
  Answer(Area::Guild, Action::SendReq,
         R"("requested":false,"info":)" + kGuild + R"(,"members":[)" + Member(20, 2) + "]");
  Answer(
      Area::Guild, Action::Enter,
      R"("info":)" + kGuild + R"(,"members":[)" + Member(20, 2) + "," + Member(kLoggedIn, 0) + "]");
  guild().Send_GuildRegisterRequest(9, [&] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(LastPath(), "/Guild/Enter");
  // The callback waits for the enter to finish, so the caller already finds the new guild in
  // place.
  EXPECT_EQ(trace, (Trace{"chat login", "changed Nine", "callback"}));
  EXPECT_TRUE(guild().isNeedSetCamp);
  // The master 20 stands before the logged-in player, who joined with rank 0.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{20, kLoggedIn}));
}

TEST_F(GuildRequests, LeavingAndDisbandingCallBackThenAnnounceNoGuild) {
  // A value to lose, since the two ways out differ in whether they keep it.
  Helper_UserStatus::SetGuildWarHeroId(77);
  GuildManager::OnChangeGuild.add([&](const Shared<D::SGuild>& g) {
    trace.push_back(std::string("changed ") + (g ? g->name : "none"));
  });
  // Leaving has to come first. The disband resets the hero to 0, and a leave after it could no
  // longer show that 77 is kept.
  for (bool disband : {false, true}) {
    SCOPED_TRACE(disband ? "disband" : "leave");
    Enter({Member(kLoggedIn, 2), Member(20, 0)});
    // Both ways out end in the search popup, which asks for recommendations first, so that reply
    // is needed too.
    Answer(Area::Guild, Action::Recommend, "");
    auto done = [&] { trace.push_back("callback"); };
    disband ? guild().Send_GuildDestroy(done) : guild().Send_GuildLeave(done);
    Done();
    // The callback runs before the event. The manager's handler then logs the chat in again and
    // drops the guild channel before the test's handler is called, and the popup and the tutorial
    // come last.
    EXPECT_EQ(trace, (Trace{"callback", "chat login", "chat drop Guild", "changed none",
                            "search popup", "tutorial JoinGuild"}));
    // Leaving and disbanding use the same address, and the recommendation request follows as the
    // last one.
    EXPECT_EQ(game_.requests()[Sent() - 2].path, "/Guild/Leave");
    EXPECT_EQ(LastPath(), "/Guild/Recommend");
    EXPECT_EQ(guild().GetPlayerGuild(), nullptr);
    EXPECT_TRUE(guild().GetMemberList()->empty());
    EXPECT_EQ(AccountManager::Instance()->GetUserData().guildid, 0);
    // Only a disband forgets the guild war hero.
    EXPECT_EQ(Helper_UserStatus::GetGuildWarHeroId(), disband ? 0 : 77);
  }
}

TEST_F(GuildRequests, RanksAndGeneralsChangeTheTargetAndToastItsNickname) {
  Enter({Member(kLoggedIn, 2), Member(20, 0, "Bo")});
  // The pointer is kept over all cases, so the checks also show that the member record is changed
  // in place and not replaced.
  const auto target = guild().FindMemberData(20);
  struct Case {
    const char* name;
    std::function<void(GuildManager&, int64_t)> send;
    int position, auth;
    const char* toast;
  };
  // The rows build on each other: the expected position and auth are the state after all rows up
  // to that one. Position goes 1, 0, 0, 0 and auth 0, 0, 1, 0, so reordering the rows breaks the
  // expectations.
  const Case cases[] = {
      {"elder up", [](GuildManager& g, int64_t id) { g.Send_ElderPromotion(id, nullptr); }, 1, 0,
       "toast toast_guild_vicemaster_up[Bo] 1.0"},
      {"elder out", [](GuildManager& g, int64_t id) { g.Send_ElderDemote(id, nullptr); }, 0, 0,
       "toast toast_guild_vicemaster_out[Bo] 1.0"},
      {"general up", [](GuildManager& g, int64_t id) { g.Send_CaptainPromotion(id, nullptr); }, 0,
       1, "toast toast_guild_general_up[Bo] 1.0"},
      {"general out", [](GuildManager& g, int64_t id) { g.Send_CaptainDemote(id, nullptr); }, 0, 0,
       "toast toast_guild_general_out[Bo] 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    c.send(guild(), 20);
    Done();
    EXPECT_EQ(target->position, c.position);
    EXPECT_EQ(target->auth, c.auth);
    EXPECT_EQ(trace, (Trace{c.toast}));
    // A missing target changes nothing and shows nothing.
    trace.clear();
    // No member has the id 99. The successful reply then finds nobody to change and no nickname to
    // toast.
    c.send(guild(), 99);
    Done();
    EXPECT_TRUE(trace.empty());
  }
  // The hand-over makes the target master and the player an ordinary member without auth.
  guild().GetLocalPlayerMemberData()->auth = 1;
  // The player's auth was raised to 1 just before, so that its fall to 0 can be seen.
  guild().Send_GuildMasterInherit(20, nullptr);
  Done();
  EXPECT_EQ(target->position, 2);
  EXPECT_EQ(guild().GetLocalPlayerMemberData()->position, 0);
  EXPECT_EQ(guild().GetLocalPlayerMemberData()->auth, 0);
  // Nothing is re-sorted by a rank change.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{kLoggedIn, 20}));
}

TEST_F(GuildRequests, AcceptingSortsTheNewMembersInAndKickingTellsTheChatHub) {
  Enter({Member(kLoggedIn, 1), Member(20, 0)});
  Answer(Area::Guild, Action::AcceptReq, R"("member":)" + Member(30, 2));
  guild().Send_AcceptGuildMember(30, nullptr);
  Done();
  // 30 joins with rank 2 and moves ahead of the logged-in elder, so the list is sorted again and
  // not just appended to.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{30, kLoggedIn, 20}));
  Answer(Area::Guild, Action::AcceptReqAll,
         R"("members":[)" + Member(31, 0) + "," + Member(32, 1) + "]");
  guild().Send_AllAcceptGuildMember(nullptr);
  Done();
  // 32 ties with player 7 at rank 1 and 31 ties with 20 at rank 0. In both pairs the one already
  // in the list stays in front.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{30, kLoggedIn, 32, 20, 31}));
  guild().Send_GuildKick(20, [&] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{30, kLoggedIn, 32, 31}));
  // Accepting left no entry. The kick tells the hub about player 20 before it calls back.
  EXPECT_EQ(trace, (Trace{"chat defence 20 0 0", "callback"}));
}

TEST_F(GuildRequests, SettingsChangeTheGuildAndNeedAGuild) {
  // Without a guild the single settings send nothing and never call back.
  int called = 0;
  auto count = [&] { ++called; };
  // Taken before the seven refused calls, so that the comparison below covers all of them.
  const size_t before = Sent();
  guild().Send_UpdateEmblem(1, 1, count);
  guild().Send_UpdateGuildLang("ko", count);
  guild().Send_UpdateGuildAcceptType(1, count);
  guild().Send_UpdateGuildMinReq(1, count);
  guild().Send_UpdateJoinGuide("x", count);
  guild().Send_ChangeGuildNotify("x", count);
  guild().Send_UpdateInfo(1, "ko", 1, 1, "x", count);
  Done();
  EXPECT_EQ(Sent(), before);
  EXPECT_EQ(called, 0);

  Enter({Member(kLoggedIn, 2)});
  // One at a time: replies may arrive in any order, and the first two both set the emblem.
  guild().Send_UpdateInfo(5, "en", 1, 30, "guide", count);
  Done();
  guild().Send_UpdateEmblem(6, 7, count);
  Done();
  // This and the rename may be under way together, because one sets the notice and the other the
  // name, and the result is the same in either order.
  guild().Send_ChangeGuildNotify("news", count);
  Answer(Area::Guild, Action::UpdateName, R"("currency":{"gold":321})");
  guild().Send_ChangeGuildName("Ten", count);
  Done();
  const auto& g = *guild().GetPlayerGuild();
  // 5 came from the full update and 6 from the emblem update after it, so the later one wins.
  EXPECT_EQ(g.emblemid, 6);
  EXPECT_EQ(g.frameid, 7);
  EXPECT_EQ(g.lang, "en");
  EXPECT_EQ(g.accepttype, 1);
  EXPECT_EQ(g.reqlevel, 30);
  EXPECT_EQ(g.guide, "guide");
  EXPECT_EQ(g.notice, "news");
  EXPECT_EQ(g.name, "Ten");
  // The rename costs something: its reply brings the new currency, which goes to the account and
  // not to the guild.
  EXPECT_EQ(AccountManager::Instance()->GetUserData().currency->gold, 321);
  // The full update, the emblem, the notice and the name make four. The seven calls without a
  // guild added nothing.
  EXPECT_EQ(called, 4);
}

TEST_F(GuildRequests, CleaningAppliesTheGainAndClearsTheHouseNewsWithoutTrash) {
  guild().IsNewOffice = true;
  // Two pieces of trash are left, so the house news stays on. An empty "gain" object still counts
  // as a gain and reaches the callback as a non-null pointer.
  Answer(Area::Guild, Action::Clean, R"("currency":{"gold":900},"gain":{},"wastecount":2)");
  int gains = 0;
  guild().Send_Clean([&](Shared<D::SProperty> gain) { gains += gain != nullptr; });
  Done();
  EXPECT_EQ(guild().TrashCount, 2);
  EXPECT_TRUE(guild().IsNewOffice);
  EXPECT_EQ(AccountManager::Instance()->GetUserData().currency->gold, 900);
  // The last piece is gone, which turns the news off. The reply has neither currency nor gain, and
  // no callback is given; all three may be missing.
  Answer(Area::Guild, Action::Clean, R"("wastecount":0)");
  guild().Send_Clean(nullptr);
  Done();
  EXPECT_EQ(guild().TrashCount, 0);
  EXPECT_FALSE(guild().IsNewOffice);
  EXPECT_EQ(gains, 1);
  // Entering the house updates the same trash count as cleaning does.
  Answer(Area::Guild, Action::Office, R"("wastecount":6)");
  guild().Send_HouseEnter(nullptr);
  Done();
  EXPECT_EQ(guild().TrashCount, 6);
}

TEST_F(GuildRequests, TheBattlePhaseRefusesMembershipChangesWithAToastAndSendsNothing) {
  Enter({Member(kLoggedIn, 2), Member(20, 0)});
  TimeManager::Instance()->SetBaseTime(kBattle);  // 50 h 40 min 5 s before the next season
  // Two texts cover eight of the guarded calls. This one is for leaving, kicking, disbanding and
  // handing over, the next for changes of elder and general, and the bracket names the refused
  // action by its text key.
  const std::string secession = "toast tooltip_guild_secession_impossible[";
  const std::string captain = "toast tooltip_guild_captain_change_impossible[";
  struct Case {
    const char* name;
    std::function<void()> send;
    std::string toast;
  };
  GuildManager& g = guild();
  // Creating, joining and accepting show the time left as hours, minutes and seconds. The hours
  // are not split into days, hence 50 and not 2 days and 2 hours.
  const Case cases[] = {
      {"hand-over", [&] { g.Send_GuildMasterInherit(20, nullptr); },
       secession + "ui_localize_guild_crew_settiing_changeboss] 3.0"},
      {"kick", [&] { g.Send_GuildKick(20, nullptr); },
       secession + "ui_localize_guild_crew_settiing_guildout] 3.0"},
      {"leave", [&] { g.Send_GuildLeave(nullptr); },
       secession + "ui_localize_guild_admin_out] 3.0"},
      {"disband", [&] { g.Send_GuildDestroy(nullptr); },
       secession + "ui_localize_guild_admin_disperse] 3.0"},
      {"elder", [&] { g.Send_ElderPromotion(20, nullptr); },
       captain + "tooltip_guild_vicemaster_title] 3.0"},
      {"elder out", [&] { g.Send_ElderDemote(20, nullptr); },
       captain + "tooltip_guild_vicemaster_title] 3.0"},
      {"general", [&] { g.Send_CaptainPromotion(20, nullptr); },
       captain + "tooltip_guild_general_title] 3.0"},
      {"general out", [&] { g.Send_CaptainDemote(20, nullptr); },
       captain + "tooltip_guild_general_title] 3.0"},
      {"create", [&] { g.Send_GuildCreate(1, "N", "en", 0, 0, "", nullptr); },
       "toast tooltip_guild_create_impossible[50,40,5] 3.0"},
      {"join", [&] { g.Send_GuildRegisterRequest(9, nullptr); },
       "toast tooltip_guild_join_impossible[50,40,5] 3.0"},
      {"accept", [&] { g.Send_AcceptGuildMember(30, nullptr); },
       "toast tooltip_guild_join_impossible[50,40,5] 3.0"},
      {"accept all", [&] { g.Send_AllAcceptGuildMember(nullptr); },
       "toast tooltip_guild_join_impossible[50,40,5] 3.0"},
  };
  // Counted after the enter, which sends a request of its own.
  const size_t before = Sent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    c.send();
    // Checked before Done(), since the refusal is shown within the call itself and does not wait
    // for a reply.
    EXPECT_EQ(trace, (Trace{c.toast}));
  }
  // Gives a request that slipped past a guard the time to arrive, without which the count below
  // would prove little.
  Done();
  EXPECT_EQ(Sent(), before);
  // The refused kick did not remove 20 from the local list either.
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{kLoggedIn, 20}));
}

TEST_F(GuildRequests, AnEnterWithoutGuildEndsInTheSearchPopup) {
  Enter({Member(kLoggedIn, 2)});
  // Stores a level, so that the reset checked at the end has something to overwrite.
  DataStorage::DATA_GUILD::SetLevel(2);
  // This result code makes the manager treat the player as having no guild, although one was
  // entered just before.
  game_.answer_result(Area::Guild, Action::Enter, 31);
  Answer(Area::Guild, Action::Recommend, R"("list":[{"guildid":3}])");
  guild().Send_GuildEnter([&] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(guild().GetPlayerGuild(), nullptr);
  EXPECT_EQ(AccountManager::Instance()->GetUserData().guildid, 0);
  EXPECT_EQ(AccountManager::Instance()->GuildName(), "");
  EXPECT_EQ(LastPath(), "/Guild/Recommend");
  EXPECT_EQ(guild().GetSearchGuildList()->size(), 1u);
  // There is no "callback" entry: the caller of the enter is not told. The toast comes after the
  // popup, so it appears over the search.
  EXPECT_EQ(trace, (Trace{"chat drop Guild", "search popup", "popup sound",
                          "toast toast_guild_member_fire[] 1.0"}));
  // The default passed here is 1, so a result of 0 proves that the value was written and the key
  // is not just missing.
  EXPECT_EQ(DataStorage::PrefsManager::GetInt(DataStorage::DATA_GUILD::KEY_LAST_LEVEL, 1), 0);
}

TEST_F(GuildRequests, TheJoinAndGeneralFailuresToastTheirArguments) {
  Enter({Member(kLoggedIn, 2), Member(20, 0)});
  struct Case {
    gametest::Action action;
    int32_t code;
    std::optional<std::string> args;
    Trace shown;
  };
  // 125 minutes read as 2 h 5 min, and "50;30" as 50 hours and 30 minutes, shown as 2 days, 2
  // hours, 30 minutes. Unreadable minutes count as 0, but without a readable first number there is
  // no toast at all, and a code without a handler shows nothing either.
  const Case cases[] = {
      {Action::SendReq, 73, std::nullopt, {"toast ERROR_NOT_ENOUGH_LEVEL[] 1.0"}},
      {Action::SendReq, 226, "125", {"toast ERROR_LIMIT_GUILD_RESIGNUP[2,5] 1.0"}},
      {Action::SendReq, 226, "soon", {}},
      {Action::SendReq, 5, std::nullopt, {}},
      {Action::SetAuth, 220, std::nullopt, {"toast toast_guild_yet_changed_duty[] 1.0"}},
      {Action::SetAuth, 221, std::nullopt, {"toast ERROR_FULL_GUILD_SUBMASTER[] 1.0"}},
      {Action::SetAuth, 222, std::nullopt, {"toast ERROR_FULL_GUILD_GENERAL[] 1.0"}},
      {Action::SetAuth, 238, "50;30", {"toast ERROR_NOT_SET_AUTH_YET[2,2,30] 1.0"}},
      {Action::SetAuth, 238, "50;x", {"toast ERROR_NOT_SET_AUTH_YET[2,2,0] 1.0"}},
      {Action::SetAuth, 238, "abc", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.args.value_or("-"));
    trace.clear();
    // Sets the reply for this turn, both the code and the optional argument text.
    game_.answer_result(Area::Guild, c.action, c.code, c.args);
    if (c.action == Action::SendReq) {
      guild().Send_GuildRegisterRequest(9, [&] { trace.push_back("callback"); });
    } else {
      guild().Send_CaptainPromotion(20, [&] { trace.push_back("callback"); });
    }
    Done();
    // No expected trace holds "callback", so a failure does not reach the caller even when its
    // toast is shown.
    EXPECT_EQ(trace, c.shown);
  }
  // None of the refused promotions changed the member locally.
  EXPECT_EQ(guild().FindMemberData(20)->auth, 0);
}

// Reaches the manager's start hook a second time.
struct StartAgain : GuildManager {
  using GuildManager::InitInstance;
};

TEST_F(GuildRequests, LosingTheGuildDropsItsChannelClosesItsPopupsAndOpensTheSearch) {
  // A second start keeps one subscription of each handler.
  ASSERT_TRUE((guild().*(&StartAgain::InitInstance))());
  // Two of the popups are open. Manage is closed before Main, and popups that do not show get no
  // close call.
  ui_->showing = {Popup::Main, Popup::Manage};
  Answer(Area::Guild, Action::Recommend, "");
  // Raised directly, so everything in the trace is the work of the event handlers and not of a
  // leave request.
  GuildManager::OnChangeGuild.raise(nullptr);
  Done();
  // Each entry appears once. A handler subscribed twice by the second start would double its
  // entries.
  EXPECT_EQ(trace, (Trace{"chat login", "chat drop Guild", "close manage", "close main",
                          "search popup", "tutorial JoinGuild"}));
  EXPECT_EQ(LastPath(), "/Guild/Recommend");

  // With a guild the hub only logs in again.
  trace.clear();
  const size_t before = Sent();
  GuildManager::OnChangeGuild.raise(std::make_shared<D::SGuild>());
  Done();
  EXPECT_EQ(trace, (Trace{"chat login"}));
  // Having a guild also means that no recommendations are asked for.
  EXPECT_EQ(Sent(), before);
}

TEST_F(GuildRequests, TheRewardFramesAndThePowerReportReachTheManagerOnceStarted) {
  auto frames = MakeSharedList<Shared<D::SFrame>>();
  frames->push_back(std::make_shared<D::SFrame>());
  frames->back()->type = "Guild";
  frames->back()->index = 4;
  // The hook has to be set before the next line calls it, so a missing one ends the test here.
  ASSERT_TRUE(RewardEnvironment::UpdateGuildFrame);
  RewardEnvironment::UpdateGuildFrame(frames);
  EXPECT_NE(guild().GetGuildFrame(4), nullptr);
  ASSERT_TRUE(StatusEnvironment::SendGuildWarUpdateMyCp);
  StatusEnvironment::SendGuildWarUpdateMyCp(1234);
  // The power value goes straight to the chat hub, during the call and without waiting for a
  // server reply.
  EXPECT_EQ(trace, (Trace{"chat cp 1234"}));
}

TEST_F(GuildRequests, ARecommendationFindsTheGuildTheServerAlreadyPutThePlayerIn) {
  // The account has no guild yet while the reply names guild 12, and that difference is what
  // counts as having been joined.
  Answer(Area::Guild, Action::Recommend, R"("guildid":12,"list":[{"guildid":3},{"guildid":4}])");
  std::vector<bool> joined;
  guild().Send_GuildRecommend([&](bool j) { joined.push_back(j); });
  Done();
  // Now the account names a guild: the next recommendation finds nothing new.
  guild().Send_GuildRecommend([&](bool j) { joined.push_back(j); });
  Done();
  EXPECT_EQ(joined, (std::vector<bool>{true, false}));
  // One login for two recommendations: the second one changes nothing, so the chat is left alone.
  EXPECT_EQ(trace, (Trace{"chat login"}));
  EXPECT_EQ(AccountManager::Instance()->GetUserData().guildid, 12);
  // Both replies list two guilds and the result is still two, so a new list replaces the old one.
  EXPECT_EQ(guild().GetSearchGuildList()->size(), 2u);
}

TEST_F(GuildRequests, TheDayChangeRefreshesOnlyWhileAGuildScreenShows) {
  Enter({Member(kLoggedIn, 2)});
  GuildManager::OnRefreshGuild.add([&] { trace.push_back("refresh guild"); });
  GuildManager::OnRefreshBoss.add([&] { trace.push_back("refresh boss"); });
  const size_t before = Sent();
  // No popup is marked as showing, so the new day causes no request.
  TimeEventManager::OnDailyChange.raise();
  Done();
  EXPECT_EQ(Sent(), before);
  EXPECT_TRUE(trace.empty());
  // Either screen alone is enough to cause the refresh.
  for (Popup shown : {Popup::House, Popup::Boss}) {
    ui_->showing = {shown};
    trace.clear();
    TimeEventManager::OnDailyChange.raise();
    Done();
    EXPECT_EQ(LastPath(), "/Guild/Enter");
    // Both events follow the new enter reply, the guild's before the boss's, whichever of the two
    // screens is open.
    EXPECT_EQ(trace, (Trace{"refresh guild", "refresh boss"}));
  }
}

// ---- Queries ----

Shared<D::SGuildMember> Ranked(int64_t id, int position, int auth, int warauth, int day) {
  auto m = std::make_shared<D::SGuildMember>();
  m->playerid = id;
  m->position = position;
  m->auth = auth;
  m->warauth = warauth;
  // The day lies in January 2024, so a higher number is a later access.
  m->lastaccess = At(2024, 1, day);
  return m;
}

TEST_F(GuildRequests, MembersSortByRankAuthWarAuthThenLatestAccessAndKeepTiesInOrder) {
  auto& list = *guild().m_playerGuildMemberList;
  // Each pair of neighbours in the result is decided by a different key: rank 2 puts 5 first, rank
  // 1 then 6, auth then 3, warauth then 4, and the later access then 2. Members 1 and 7 are equal
  // in all of them.
  list = {Ranked(1, 0, 0, 0, 1), Ranked(2, 0, 0, 0, 5), Ranked(3, 0, 1, 0, 1),
          Ranked(4, 0, 0, 2, 1), Ranked(5, 2, 0, 0, 1), Ranked(6, 1, 0, 0, 1),
          Ranked(7, 0, 0, 0, 1)};
  // The comparison leaves 1 and 7 equal, so it takes a stable sort to keep 1 in front; std::sort
  // may swap them.
  std::stable_sort(list.begin(), list.end(), &GuildManager::SortGuildMember);
  EXPECT_EQ(MemberIds(), (std::vector<int64_t>{5, 6, 3, 4, 2, 1, 7}));
}

TEST_F(GuildRequests, OnlyEldersAndTheMasterManageMembersOfTheirOwnGuild) {
  // The right depends on the account's guild name matching the one asked about, so it is set here
  // without entering a guild.
  AccountManager::Instance()->UpdateGuildName("Nine");
  auto own = Ranked(kLoggedIn, 0, 0, 0, 1);
  guild().m_playerGuildMemberList->push_back(own);
  struct Case {
    int mine;
    int target;
    bool may;
  };
  // The rule behind the rows: the player's own rank must be at least 1 and the target's no higher
  // than it. An elder may act on an elder but not on the master, and ranks above 2 are out of
  // reach.
  const Case cases[] = {
      {0, 0, false}, {0, 1, false}, {1, 0, true}, {1, 1, true},  {1, 2, false},
      {2, 0, true},  {2, 1, true},  {2, 2, true}, {2, 3, false}, {2, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mine) + " on " + std::to_string(c.target));
    // The list shares this record, so the new rank counts at once.
    own->position = c.mine;
    EXPECT_EQ(guild().IsControlMember("Nine", c.target), c.may);
    EXPECT_FALSE(guild().IsControlMember("Other", c.target));
  }
  // Without an own member record there is no rank to judge by, and even an ordinary member is
  // refused.
  guild().m_playerGuildMemberList->clear();
  EXPECT_FALSE(guild().IsControlMember("Nine", 0));
}

TEST_F(GuildRequests, AnEmblemUnlocksAtTheFirstLevelListingIt) {
  // Emblem 4 is found behind the unreadable "x", which is skipped. 9 is listed nowhere and gives
  // level 0. Emblem 0 gives 0 as well, so neither the "x" nor the empty list of level 3 is taken
  // for an emblem 0.
  const struct {
    int emblem;
    int level;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {9, 0}, {0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GuildManager::FindNeedEmblemLevel(c.emblem), c.level) << c.emblem;
  }
}

TEST_F(GuildRequests, GuildFramesExtendFromTheirExpiryAndExpiredOnesFallBackToFrameOne) {
  // Turns a text into its key and arguments, so the expiry text can be compared without real
  // translations.
  Localize::SetLookup([](std::string_view key,
                         const std::vector<std::string>& params) -> std::optional<std::string> {
    return testsupport::KeyText(key, params);
  });
  // Three frames of which one counts: 4 is a guild frame with a table row, 5 has another type and
  // 8 has no row.
  auto frames = MakeSharedList<Shared<D::SFrame>>();
  auto frame = std::make_shared<D::SFrame>();
  frame->type = "Guild";
  frame->index = 4;
  frames->push_back(frame);
  auto other = std::make_shared<D::SFrame>();
  other->type = "Profile";
  other->index = 5;
  frames->push_back(other);
  auto unknown = std::make_shared<D::SFrame>();
  unknown->type = "Guild";
  unknown->index = 8;  // no profile row
  frames->push_back(unknown);

  guild().UpdateGuildFrame(frames);
  guild().UpdateGuildFrame(frames);  // again while unexpired
  ASSERT_EQ(guild().GetUseGuildFrameList()->size(), 1u);
  const auto owned = guild().GetGuildFrame(4);
  // The first gain runs 7 days from now and the second adds 7 to that expiry: 20 February plus 14
  // days is 5 March in the leap year 2024, at the same hour.
  EXPECT_EQ(owned->expire, kPreparing + engine::TimeSpan::from_days(14));
  EXPECT_TRUE(guild().IsNotExpireGuildFrame(4));
  EXPECT_TRUE(guild().IsNotExpireGuildFrame(1));   // free
  EXPECT_FALSE(guild().IsNotExpireGuildFrame(5));  // not owned
  EXPECT_FALSE(guild().IsNotExpireGuildFrame(8));  // no row
  EXPECT_EQ(guild().GetGuildFrameExpireDate(4),
            "ui_localize_guild_border_expire[2024,03,05,12,00]");
  // A frame the guild does not own has no expiry to show.
  EXPECT_EQ(guild().GetGuildFrameExpireDate(5), "");

  // Without a guild the frame is 1; an expired frame of the guild becomes 1.
  EXPECT_EQ(guild().GetGuildFrameIndex(), 1);
  guild().m_playerGuild = std::make_shared<D::SGuild>();
  guild().m_playerGuild->frameid = 4;
  EXPECT_EQ(guild().GetGuildFrameIndex(), 4);
  owned->expire = kPreparing - engine::TimeSpan::from_days(1);
  // This query also writes: it finds frame 4 expired and sets the guild's own frame id to 1, which
  // the next line checks.
  EXPECT_EQ(guild().GetGuildFrameIndex(), 1);
  EXPECT_EQ(guild().GetPlayerGuild()->frameid, 1);
  // An expired frame gained again counts from now.
  guild().UpdateGuildFrame(frames);
  // Counted from the old expiry, a day ago, it would be 6 days from now. The record fetched
  // earlier is updated in place, so the old pointer shows the new date.
  EXPECT_EQ(owned->expire, kPreparing + engine::TimeSpan::from_days(7));
}

TEST_F(GuildRequests, TheGuildsLevelQueriesHaveTheirDefaultsWithoutAGuild) {
  EXPECT_EQ(guild().GetGuildName(), "");
  // Level and emblem fall back to 1, the lowest valid one, while the experience queries give 0.
  EXPECT_EQ(guild().GetGuildLevel(), 1);
  EXPECT_EQ(guild().GetGuildEmblemIndex(), 1);
  EXPECT_EQ(guild().GetNextExp(), 0);
  EXPECT_EQ(guild().GetLeftExp(), 0);
  // The number of tries comes from the settings row's HuntingCount and does not need a guild.
  EXPECT_EQ(guild().GetGuildBossTryMaxCount(), 2);
  guild().m_playerGuild = std::make_shared<D::SGuild>();
  guild().m_playerGuild->level = 2;
  // Level 2 needs 1000 * 2 = 2000 points. At 500 there are 1500 left, and at 2600 the result stops
  // at 0 and does not become -600.
  const struct {
    int exp;
    int left;
  } cases[] = {{500, 1500}, {2000, 0}, {2600, 0}};
  for (const auto& c : cases) {
    guild().m_playerGuild->exp = c.exp;
    EXPECT_EQ(guild().GetNextExp(), 2000);
    EXPECT_EQ(guild().GetLeftExp(), c.left) << c.exp;
  }
  EXPECT_FALSE(guild().IsMemberFull());
  guild().m_playerGuildMemberList->push_back(Ranked(1, 0, 0, 0, 1));
  guild().m_playerGuildMemberList->push_back(Ranked(2, 0, 0, 0, 1));
  // Level 2 holds two members, so the second one fills the guild.
  EXPECT_TRUE(guild().IsMemberFull());
}

// These functions turn text into numbers and use no manager, server or tables, so the test runs
// without the fixture.
TEST(GuildFailureArgs, TheWaitTextsReadAsMinutesOrDaysAndHours) {
  using V = std::vector<int32_t>;
  // 125 = 2 * 60 + 5. Below an hour the first number is 0, and a text that is empty or has a
  // second part gives no result.
  EXPECT_EQ(GuildFailureArgs::ResignupWait("125"), V({2, 5}));
  EXPECT_EQ(GuildFailureArgs::ResignupWait("59"), V({0, 59}));
  EXPECT_EQ(GuildFailureArgs::ResignupWait(""), std::nullopt);
  EXPECT_EQ(GuildFailureArgs::ResignupWait("1;2"), std::nullopt);
  // 50 hours are 2 * 24 + 2, and the part after the semicolon is the minutes. These may be missing
  // and then count as 0, but the hours have to be readable.
  EXPECT_EQ(GuildFailureArgs::AuthWait("50;30"), V({2, 2, 30}));
  EXPECT_EQ(GuildFailureArgs::AuthWait("23"), V({0, 23, 0}));
  EXPECT_EQ(GuildFailureArgs::AuthWait("abc;3"), std::nullopt);
  EXPECT_EQ(GuildFailureArgs::AuthWait(";"), std::nullopt);
}

}  // namespace
