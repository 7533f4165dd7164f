// The friend manager against the loopback game server: what each of the fourteen Friend calls
// sends, what its reply changes and in which order the callback, the friend dots, the rewards and
// the quest check come; that a refused reply changes nothing and calls nobody; and the local
// queries: both sorts, the block and friend checks, the state changes.

#include "content/friends/FriendManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/campaign/StageManager.h"
#include "engine/base/datetime.h"
#include "net/NetTestSupport.h"
#include "support/net/LoopbackGameServer.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;
using Ids = std::vector<int64_t>;

// Takes a pointer to a list of pointers with a playerid and keeps the list's order, so the
// comparisons with Ids check order as well as content. A null list reads as an empty one, but a
// null entry would be dereferenced.
template <class List>
Ids IdsOf(const List& list) {
  Ids ids;
  if (list) {
    for (const auto& p : *list) ids.push_back(p->playerid);
  }
  return ids;
}

Shared<D::SFriend> Friend(int64_t id, std::string nickname = "", int32_t recv = 0,
                          int32_t send = 0) {
  auto f = std::make_shared<D::SFriend>();
  f->playerid = id;
  f->nickname = std::move(nickname);
  f->recvstate = recv;
  f->sendstate = send;
  return f;
}

// The manager's outward effects are static hooks, and the fixture points them at one shared trace.
// As callbacks write there too, a single comparison checks what happened, in which order, and that
// nothing else was recorded.
class FriendRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // The hooks are static and capture this fixture, so they must not outlive it; TearDown takes
    // each of them off again.
    FriendManager::RefreshFriendRedDot = [this] { trace.push_back("dots"); };
    FriendManager::ShowToast = [this](const std::string& key, float seconds) {
      // The cast keeps the float out of the text: 1.0f is recorded as "1" instead of "1.000000".
      // Fractions are cut, so 1.9 would read "1" too.
      trace.push_back("toast " + key + " " + std::to_string(static_cast<int>(seconds)));
    };
    FriendManager::ShowMessageBox = [this](const std::string& title, const std::string& text) {
      trace.push_back("box " + title + " " + text);
    };
    FriendManager::StartFriendBattle = [this](Shared<D::SStatBonus> bonus,
                                              const FriendManager::Decks& decks, int64_t id) {
      // A missing bonus is recorded as -1, which keeps it apart from a bonus whose traininglv is
      // 0. The decks are dereferenced unchecked, so this hook must be called with a list.
      trace.push_back("battle " + std::to_string(id) + " decks " + std::to_string(decks->size()) +
                      " bonus " + std::to_string(bonus ? bonus->traininglv : -1));
    };
    // Keeps the import handler that was in place, since this hook has a function to give back,
    // while the four hooks above are simply set to null afterwards. The cast reads the hook as its
    // plain function type, so the copy holds the function itself.
    savedImport = static_cast<const ImportHook&>(AccountRequestHooks::ImportItems);
    AccountRequestHooks::ImportItems = [this](const SharedList<Shared<D::SItem>>& items) {
      // A null list and an empty one both give "items 0". The entry therefore tells that the
      // import ran, even for a reply that carries no items.
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
  }
  void TearDown() override {
    FriendManager::RefreshFriendRedDot = nullptr;
    FriendManager::ShowToast = nullptr;
    FriendManager::ShowMessageBox = nullptr;
    FriendManager::StartFriendBattle = nullptr;
    AccountRequestHooks::ImportItems = savedImport;
    RequestTestOn::TearDown();
  }
  static FriendManager& friends() { return *FriendManager::Instance(); }
  // Asking with NONE leaves order and sort type as they are, so reading the ids in the middle of a
  // test does not disturb what is being checked.
  static Ids FriendIds() { return IdsOf(friends().GetCurFriendList(FriendSortType::NONE)); }
  std::function<void()> Traced() {
    return [this] { trace.push_back("callback"); };
  }
  // The friends 71 (a gift waits, none sent) and 72, and the requests 81 and 82.
  void ListFriendsAndRequests() {
    // This leaves the trace empty: no callback is passed and a requestor list does not refresh the
    // dots. Tests that begin with it rely on that when they compare the whole trace without
    // clearing it first.
    Answer(Area::Friend, Action::Requestors,
           R"("friendlist":[{"playerid":71,"recvstate":1},{"playerid":72,"sendstate":1}],)"
           R"("reqlist":[{"playerid":81},{"playerid":82}])");
    friends().Send_FriendRequestors(nullptr);
    Done();
  }

  // Entries pile up over a whole test, so a check of one call alone needs a clear() before it.
  Trace trace;
  using ImportHook = decltype(AccountRequestHooks::ImportItems)::function_type;
  ImportHook savedImport;
};

// Eleven calls send a single request and go through the shared check. The three gift calls have
// their own loop, because each causes a second request.
TEST_F(FriendRequests, EveryCallSendsItsFields) {
  const std::string token(nettest::kToken);
  // Each call that names a player uses an id of its own, so an id sent by the wrong call would
  // show. The name of the id field differs from call to call: toplayerid, delplayerid, playerid
  // and so on.
  const contenttest::SentCall calls[] = {
      {"/Friend/Friends", "GET", [] { friends().Send_FriendList(nullptr); }, {{"token", token}}},
      {"/Friend/Requestors",
       "GET",
       [] { friends().Send_FriendRequestors(nullptr); },
       {{"token", token}}},
      {"/Friend/Blacks", "GET", [] { friends().Send_BlackList(nullptr); }, {{"token", token}}},
      {"/Friend/AcceptReq",
       "GET",
       [] { friends().Send_AcceptFriend(nullptr, 11); },
       {{"acceptplayerid", "11"}, {"token", token}}},
      {"/Friend/Delete",
       "GET",
       [] { friends().Send_DeleteFriend(nullptr, 12); },
       {{"delplayerid", "12"}, {"token", token}}},
      {"/Friend/DenyReq",
       "GET",
       [] { friends().Send_DenyFriend(nullptr, 13); },
       {{"denyplayerid", "13"}, {"token", token}}},
      {"/Friend/SendReq",
       "GET",
       [] { friends().Send_InviteFriend(nullptr, 14); },
       {{"toplayerid", "14"}, {"token", token}}},
      {"/Friend/Search",
       "GET",
       [] { friends().Send_SearchFriend(nullptr, "Kim"); },
       {{"query", "Kim"}, {"token", token}}},
      {"/Friend/Blacklist",
       "GET",
       [] { friends().Send_AddBlacklist(nullptr, 17); },
       {{"playerid", "17"}, {"token", token}}},
      {"/Friend/BlacklistRemove",
       "GET",
       [] { friends().Send_RemoveBlacklist(nullptr, 18); },
       {{"delplayerid", "18"}, {"token", token}}},
      {"/Friend/Sparring",
       "GET",
       [] { friends().Send_Sparring(19); },
       {{"toplayerid", "19"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
  // The gift calls are followed by the quest check.
  struct Gift {
    const char* path;
    std::function<void()> send;
    gametest::Fields fields;
  } gifts[] = {
      {"/Friend/SendPoint",
       [] { friends().Send_SendPointFriend(nullptr, 15); },
       {{"toplayerid", "15"}, {"token", token}}},
      {"/Friend/TakePoint",
       [] { friends().Send_TakePointFriend(nullptr, 16); },
       {{"fromplayerid", "16"}, {"token", token}}},
      {"/Friend/AllPoint",
       [] { friends().Send_AllAtOncePointFriend(nullptr); },
       {{"token", token}}},
  };
  for (const Gift& g : gifts) {
    // The count before the call is also the index of the gift's request: with n requests so far,
    // the gift is at n and the quest check at n + 1.
    const size_t before = game_.requests().size();
    g.send();
    Done();
    const auto got = game_.requests();
    // This has to be an ASSERT, because the lines below index got[before] and got[before + 1] and
    // would read past the end if a request were absent.
    ASSERT_EQ(got.size(), before + 2) << g.path;
    EXPECT_EQ(got[before].path, g.path);
    EXPECT_EQ(got[before].method, "GET");
    EXPECT_EQ(got[before].fields, g.fields) << g.path;
    EXPECT_EQ(got[before + 1].path, "/Quest/New");
  }
}

TEST_F(FriendRequests, TheListReplacesTheFriendsCountsAndFlagsThenCallsBackAndRefreshesTheDots) {
  Answer(Area::Friend, Action::Friends,
         R"("todayrecv":3,"todaysend":4,"newrequestor":true,"newmercenary":true,)"
         R"("friendlist":[{"playerid":71,"campaign":"1-2","recvstate":1},)"
         R"({"playerid":72,"campaign":"1-1"}])");
  // Sets the sort type to something other than NONE first. Since reading with NONE does not change
  // the type, the NONE expected further down can only come from the list reply.
  friends().GetCurFriendList(FriendSortType::NICKNAME);
  // The callback reads the list itself, so "callback 2" proves that both friends were already in
  // place when it ran.
  friends().Send_FriendList(
      [this] { trace.push_back("callback " + std::to_string(FriendIds().size())); });
  Done();
  EXPECT_EQ(trace, (Trace{"callback 2", "dots"}));
  EXPECT_EQ(FriendIds(), (Ids{71, 72}));
  EXPECT_EQ(friends().GetCurFriendList(FriendSortType::NONE)->front()->recvstate, 1);
  EXPECT_EQ(friends().GetTodayRecvPoint(), 3);
  EXPECT_EQ(friends().GetTodaySendPoint(), 4);
  EXPECT_TRUE(friends().GetFriendRequestorReddot());
  EXPECT_TRUE(friends().GetMercenaryReddot());
  EXPECT_EQ(friends().GetSortType(), FriendSortType::NONE);
  // The friends stand on the campaign map of both difficulties.
  for (StageDifficult difficulty : {StageDifficult::Normal, StageDifficult::Hard}) {
    const Ids players = IdsOf(StageManager::Instance()->GetStageUserList(difficulty));
    // Only presence is checked, not the position on the map or who else stands there. Friend 71 is
    // at stage 1-2 and 72 at 1-1, yet both must appear under either difficulty.
    for (int64_t id : {71, 72})
      EXPECT_NE(std::find(players.begin(), players.end(), id), players.end()) << id;
  }
  // Both flags are cleared locally and at once; no reply is awaited before they are read again.
  friends().SetHideFriendRequestReddot();
  friends().SetHideMercenaryReddot();
  EXPECT_FALSE(friends().GetFriendRequestorReddot());
  EXPECT_FALSE(friends().GetMercenaryReddot());

  // A reply without a list leaves an empty one; a refused one changes nothing.
  Answer(Area::Friend, Action::Friends, R"("todayrecv":1)");
  friends().Send_FriendList(nullptr);
  Done();
  EXPECT_TRUE(FriendIds().empty());
  EXPECT_EQ(friends().GetTodayRecvPoint(), 1);
  game_.answer_result(Area::Friend, Action::Friends, 5);
  // The two accepted replies have left entries behind, dots included. Without the clear, the empty
  // trace expected below could not speak for the refused call alone.
  trace.clear();
  friends().Send_FriendList(Traced());
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(friends().GetTodayRecvPoint(), 1);
}

TEST_F(FriendRequests, RequestsAreAcceptedOntoBothCampaignMapsDeniedAndDeleted) {
  ListFriendsAndRequests();
  EXPECT_EQ(FriendIds(), (Ids{71, 72}));
  EXPECT_EQ(IdsOf(friends().GetReqFriendListToMe()), (Ids{81, 82}));

  // Accept appends the reply's friend (no duplicate check), drops its request, then the dots.
  Answer(Area::Friend, Action::AcceptReq, R"("acceptplayer":{"playerid":82,"campaign":"1-1"})");
  // Here the callback comes before the dots, as with the friend list; the gift calls do it the
  // other way round.
  friends().Send_AcceptFriend(Traced(), 82);
  Done();
  EXPECT_EQ(trace, (Trace{"callback", "dots"}));
  EXPECT_EQ(FriendIds(), (Ids{71, 72, 82}));
  EXPECT_EQ(IdsOf(friends().GetReqFriendListToMe()), (Ids{81}));
  for (StageDifficult difficulty : {StageDifficult::Normal, StageDifficult::Hard}) {
    const Ids players = IdsOf(StageManager::Instance()->GetStageUserList(difficulty));
    EXPECT_NE(std::find(players.begin(), players.end(), 82), players.end());
  }

  // Deny drops the reply's id; delete drops the id the caller gave, whatever the reply names.
  struct Case {
    const char* what;
    std::function<void()> send;
    Action action;
    const char* reply;
    // The complete lists expected after the step, not the change it makes.
    Ids friends, requests;
  } cases[] = {
      {"deny",
       [this] { friends().Send_DenyFriend(Traced(), 99); },
       Action::DenyReq,
       R"("denyplayerid":81)",
       {71, 72, 82},
       {}},
      {"deny of an absent request",
       [this] { friends().Send_DenyFriend(Traced(), 81); },
       Action::DenyReq,
       R"("denyplayerid":81)",
       {71, 72, 82},
       {}},
      {"delete",
       [this] { friends().Send_DeleteFriend(Traced(), 72); },
       Action::Delete,
       R"("delplayerid":71)",
       {71, 82},
       {}},
      {"delete of an absent friend",
       [this] { friends().Send_DeleteFriend(Traced(), 72); },
       Action::Delete,
       R"("delplayerid":72)",
       {71, 82},
       {}},
  };
  // The cases share one state, so their order matters. From friends 71, 72, 82 and request 81, the
  // first deny passes 99 but the reply's 81 empties the requests. The first delete passes 72 while
  // the reply names 71, and 72 is the one that goes. The repeats find nothing to drop, yet still
  // call back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    Answer(Area::Friend, c.action, c.reply);
    c.send();
    Done();
    EXPECT_EQ(trace, Trace{"callback"});  // no dots
    EXPECT_EQ(FriendIds(), c.friends);
    EXPECT_EQ(IdsOf(friends().GetReqFriendListToMe()), c.requests);
  }

  // A refused accept changes nothing and calls nobody.
  game_.answer_result(Area::Friend, Action::AcceptReq, 17);
  trace.clear();
  friends().Send_AcceptFriend(Traced(), 71);
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(FriendIds(), (Ids{71, 82}));
}

TEST_F(FriendRequests, TheSearchListsPlayersAndAnInviteMarksTheRepliedOne) {
  Answer(Area::Friend, Action::Search, R"("list":[{"playerid":31},{"playerid":32}])");
  friends().Send_SearchFriend(Traced(), "Kim");
  Done();
  EXPECT_EQ(IdsOf(friends().GetSearchPlayerList()), (Ids{31, 32}));
  // Collects the invite marks in list order. It needs no capture, because friends() is static.
  auto sent = [] {
    std::vector<bool> out;
    for (const auto& p : *friends().GetSearchPlayerList()) out.push_back(p->send);
    return out;
  };
  // The caller passes 31 both times. The first reply names 32, so the second entry is marked; the
  // second names 40, who is not in the list, so the marks stay false, true.
  for (auto [reply, marks] : {std::pair{R"("toplayerid":32)", std::vector<bool>{false, true}},
                              {R"("toplayerid":40)", std::vector<bool>{false, true}}}) {
    Answer(Area::Friend, Action::SendReq, reply);
    friends().Send_InviteFriend(Traced(), 31);  // the reply's id counts
    Done();
    EXPECT_EQ(sent(), marks) << reply;
  }
  // One callback for the search and one for each invite, including the invite whose reply matched
  // nobody.
  EXPECT_EQ(trace, (Trace{"callback", "callback", "callback"}));
  // A reply without a list must leave an empty list, not null, as the check below dereferences it
  // directly.
  Answer(Area::Friend, Action::Search, "");
  friends().Send_SearchFriend(nullptr, "nobody");
  Done();
  EXPECT_TRUE(friends().GetSearchPlayerList()->empty());
}

// For gifts the order is import, dots, callback, so the callback runs when rewards and marks are
// already applied. The cases build on each other: values a reply does not mention carry over from
// the case before.
TEST_F(FriendRequests, GiftsSentAndTakenApplyRewardsMarkTheFriendAndCheckQuests) {
  ListFriendsAndRequests();
  struct Case {
    const char* what;
    std::function<void()> send;
    Action action;
    std::string reply;
    Trace trace;
    // The state after the step. The send reply has no todayrecv, so recvToday stays 0; the take
    // replies have no todaysend, so sendToday keeps the 5. recv71 goes from the listed 1 to 2 once
    // the gift is taken, and send72 is 1 from the listing on.
    int32_t recv71, send72, recvToday, sendToday;
  } cases[] = {
      {"send",
       [this] { friends().Send_SendPointFriend(Traced(), 72); },
       Action::SendPoint,
       R"("toplayerid":71,"todaysend":5,"currency":{"gold":900},"items":[{"tableid":5,"count":1}])",
       {"items 1", "dots", "callback"},
       1,
       1,
       0,
       5},
      {"take",
       [this] { friends().Send_TakePointFriend(Traced(), 72); },
       Action::TakePoint,
       R"("fromplayerid":71,"todayrecv":6,"currency":{"gold":950})",
       {"items 0", "dots", "callback"},
       2,
       1,
       6,
       5},
      {"take of an absent friend",
       [this] { friends().Send_TakePointFriend(Traced(), 40); },
       Action::TakePoint,
       R"("fromplayerid":40,"todayrecv":7)",
       {"items 0", "dots", "callback"},
       2,
       1,
       7,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    Answer(Area::Friend, c.action, c.reply);
    c.send();
    Done();
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(friends().FindFriendID(71)->recvstate, c.recv71);
    EXPECT_EQ(friends().FindFriendID(71)->sendstate, 1);  // the reply's id, not the caller's
    EXPECT_EQ(friends().FindFriendID(72)->sendstate, c.send72);
    EXPECT_EQ(friends().GetTodayRecvPoint(), c.recvToday);
    EXPECT_EQ(friends().GetTodaySendPoint(), c.sendToday);
    EXPECT_EQ(game_.requests().back().path, "/Quest/New");
  }
  // The send sets the gold to 900 and the first take to 950. The last reply has no currency and
  // leaves it alone, so these are new totals, not amounts to add.
  EXPECT_EQ(AccountManager::Instance()->Gold(), 950);
}

TEST_F(FriendRequests, AllAtOnceReplacesTheListMarksItsIdsAndToastsWhenNothingMoved) {
  ListFriendsAndRequests();
  // Friends 73 and 74 are only in the list this reply brings, so the list must be replaced before
  // recvlist and sendlist are applied. 73 then goes from recvstate 1 to 2 and 74 gets sendstate 1,
  // while 99 matches nobody and is passed over.
  Answer(Area::Friend, Action::AllPoint,
         R"("todayrecv":8,"todaysend":9,"recvlist":[73],"sendlist":[74,99],)"
         R"("friendlist":[{"playerid":73,"recvstate":1},{"playerid":74}],"currency":{"gold":700})");
  friends().Send_AllAtOncePointFriend(Traced());
  Done();
  EXPECT_EQ(trace, (Trace{"items 0", "dots", "callback"}));
  EXPECT_EQ(FriendIds(), (Ids{73, 74}));
  EXPECT_EQ(friends().FindFriendID(73)->recvstate, 2);
  EXPECT_EQ(friends().FindFriendID(74)->sendstate, 1);
  EXPECT_EQ(friends().GetTodayRecvPoint(), 8);
  EXPECT_EQ(friends().GetTodaySendPoint(), 9);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 700);
  EXPECT_EQ(game_.requests().back().path, "/Quest/New");

  // Nothing to take nor send: the toast first, then the reply applies all the same.
  trace.clear();
  // With neither recvlist nor sendlist in the reply, nothing moved, which is what brings up the
  // toast.
  Answer(Area::Friend, Action::AllPoint,
         R"("todayrecv":1,"todaysend":2,"friendlist":[{"playerid":75}])");
  friends().Send_AllAtOncePointFriend(Traced());
  Done();
  // The final 1 in the toast entry is its duration in seconds, not a count of gifts.
  EXPECT_EQ(trace, (Trace{"toast ui_localize_notice_not receive present 1", "items 0", "dots",
                          "callback"}));
  EXPECT_EQ(FriendIds(), Ids{75});
  EXPECT_EQ(friends().GetTodayRecvPoint(), 1);
  EXPECT_EQ(friends().GetTodaySendPoint(), 2);
}

// Blocking works on the request list as well as on the friend list; this covers a player who is
// only in the former.
TEST_F(FriendRequests, BlockingARequesterTakesTheRequestOff) {
  ListFriendsAndRequests();
  Answer(Area::Friend, Action::Blacklist, R"("player":{"playerid":81,"nickname":"x"})");
  friends().Send_AddBlacklist(Traced(), 81);
  Done();
  EXPECT_EQ(IdsOf(friends().GetReqFriendListToMe()), Ids{82});
  EXPECT_EQ(FriendIds(), (Ids{71, 72})) << "the friends stay";
  EXPECT_TRUE(friends().IsMyBlacklistPlayer(81));
}

TEST_F(FriendRequests, BlockingTakesTheFriendOffAndTheChecksReadTheIds) {
  ListFriendsAndRequests();
  // The login seeds the ids only: the checks hold before any block-list call.
  friends().SetBlacklist(MakeSharedList<int64_t>({55}));
  EXPECT_TRUE(friends().IsMyBlacklistPlayer(55));
  EXPECT_TRUE(friends().GetBlackList()->empty());
  EXPECT_EQ(friends().FindBlacklist(55)->playerid, 0);  // an empty record, never null

  // The reply replaces records and ids together. The seeded 55 is not in it and therefore stops
  // being blocked.
  Answer(Area::Friend, Action::Blacks, R"("blacklist":[{"playerid":56},{"playerid":57}])");
  friends().Send_BlackList(Traced());
  Done();
  EXPECT_EQ(IdsOf(friends().GetBlackList()), (Ids{56, 57}));
  EXPECT_EQ(*friends().GetBlackIdList(), (Ids{56, 57}));
  EXPECT_FALSE(friends().IsMyBlacklistPlayer(55));

  // One reply changes three lists: 71 is appended to the block records and to the block ids, and
  // leaves the friends.
  Answer(Area::Friend, Action::Blacklist, R"("player":{"playerid":71,"nickname":"x"})");
  friends().Send_AddBlacklist(Traced(), 71);
  Done();
  EXPECT_EQ(IdsOf(friends().GetBlackList()), (Ids{56, 57, 71}));
  EXPECT_EQ(*friends().GetBlackIdList(), (Ids{56, 57, 71}));
  EXPECT_EQ(FriendIds(), Ids{72});
  EXPECT_EQ(friends().FindBlacklist(71)->nickname, "x");

  for (int64_t removed : {57, 57}) {  // the second time nothing is left to remove
    Answer(Area::Friend, Action::BlacklistRemove, "\"delplayerid\":" + std::to_string(removed));
    friends().Send_RemoveBlacklist(Traced(), removed);
    Done();
    EXPECT_EQ(IdsOf(friends().GetBlackList()), (Ids{56, 71}));
    EXPECT_EQ(*friends().GetBlackIdList(), (Ids{56, 71}));
  }
  // One entry each for the list, the block and the two removals, the fruitless one included. None
  // of these calls refreshes the dots.
  EXPECT_EQ(trace, (Trace{"callback", "callback", "callback", "callback"}));

  struct Check {
    int64_t id;
    bool blocked, friendOf;
    // What FindBlacklistPlayerid returns: the id when it is among the blocked ids, otherwise 0. It
    // does not apply the rule about ids below 1, so -3 comes back as -3, and a result of 0 does
    // not tell a blocked 0 from no match.
    int64_t blockedId;
  } checks[] = {{56, true, false, 56},
                {72, false, true, 0},
                {0, false, false, 0},
                {-3, false, false, -3},
                {999, false, false, 0}};  // ids below 1 never count
  // The getter hands out the manager's own list, so these additions really become friends. With 0
  // and -3 present here and in the block ids, the false answers come from the rule on ids, not
  // from their absence; 999 is the one that is truly absent.
  friends().GetCurFriendList(FriendSortType::NONE)->push_back(Friend(0));
  friends().GetCurFriendList(FriendSortType::NONE)->push_back(Friend(-3));
  friends().SetBlacklist(MakeSharedList<int64_t>({56, 0, -3}));
  for (const Check& c : checks) {
    EXPECT_EQ(friends().IsMyBlacklistPlayer(c.id), c.blocked) << c.id;
    EXPECT_EQ(friends().IsMyFriendPlayer(c.id), c.friendOf) << c.id;
    EXPECT_EQ(friends().FindBlacklistPlayerid(c.id), c.blockedId) << c.id;
  }
  // The typed empty value selects the id list here and the record list below. Either way the
  // getter must afterwards return a list that can be dereferenced.
  friends().SetBlacklist(FriendManager::IdList{});
  EXPECT_TRUE(friends().GetBlackIdList()->empty());
  friends().SetBlacklist(FriendManager::PlayerList{});
  EXPECT_TRUE(friends().GetBlackList()->empty());
}

// The reply names no player, so the 71 in the battle entry is the id the caller gave. An empty
// decks list and an absent one are treated alike: the box appears and no battle starts.
TEST_F(FriendRequests, SparringStartsTheFriendBattleOrShowsTheEmptyLineUpBox) {
  Answer(Area::Friend, Action::Sparring,
         R"("cp":100,"statbonus":{"traininglv":4},"decks":[{"tableid":1},{"tableid":2}])");
  friends().Send_Sparring(71);
  Done();
  EXPECT_EQ(trace, Trace{"battle 71 decks 2 bonus 4"});
  for (const char* reply : {R"("cp":100,"decks":[])", R"("cp":100)"}) {
    trace.clear();
    Answer(Area::Friend, Action::Sparring, reply);
    friends().Send_Sparring(71);
    Done();
    EXPECT_EQ(trace, Trace{"box ui_localize_friend ui_localize_friend_fight_empty"}) << reply;
  }
}

// Three friends: b and a last seen at 12:00, c at 10:00.
TEST(FriendSorts, StatusPutsTheLaterAccessFirstAndNicknameSortsByName) {
  // Only the hour varies, so the order by last access rests on it alone.
  const auto at = [](int hour) { return *engine::DateTime::from_fields(2024, 3, 1, hour); };
  struct Case {
    FriendSortType type;
    std::vector<std::string> order;
  } cases[] = {{FriendSortType::STATUS, {"b", "a", "c"}},
               {FriendSortType::NICKNAME, {"a", "b", "c"}},
               {FriendSortType::NONE, {"a", "b", "c"}}};  // keeps the last order and type
  // This test has no fixture, so it works on the process-wide manager directly and empties the
  // list itself at the end.
  FriendManager& manager = *FriendManager::Instance();
  auto c = Friend(3, "c");
  c->lastaccess = at(10);
  auto a = Friend(1, "a");
  a->lastaccess = at(12);
  auto b = Friend(2, "b");
  b->lastaccess = at(12);
  // Given as c, a, b, an order that neither sort yields. Under STATUS, a and b tie at 12:00 and b
  // comes out first although a stood before it, so a tie does not keep the given order.
  manager.SetFriendList(MakeSharedList<Shared<D::SFriend>>({c, a, b}));
  // Kept to compare against after each sort. Sorting reorders this same object in place, so
  // whoever holds the list sees its order change.
  const FriendManager::FriendList held = manager.GetCurFriendList(FriendSortType::NONE);
  // The cases must run in this order: NONE comes last and has to show the nickname order left by
  // the case before it.
  for (const Case& k : cases) {
    std::vector<std::string> names;
    for (const auto& f : *manager.GetCurFriendList(k.type)) names.push_back(f->nickname);
    EXPECT_EQ(names, k.order) << engine::enum_name(k.type);
    EXPECT_EQ(manager.GetCurFriendList(FriendSortType::NONE), held);  // the same list object
  }
  // The last request was made with NONE, which is not stored as a type; the last real sort
  // remains.
  EXPECT_EQ(manager.GetSortType(), FriendSortType::NICKNAME);
  // Setting null gives an empty list, and it also keeps these three friends from staying in the
  // manager after the test.
  manager.SetFriendList(nullptr);
  EXPECT_TRUE(manager.GetCurFriendList(FriendSortType::NONE)->empty());
}

}  // namespace
