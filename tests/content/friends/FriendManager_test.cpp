// The friend list against the loopback game server: what Friend/Friends sends, what its reply
// changes (the list, today's counts, both flags, the campaign's players) and in which order the
// callback and the friend dots come, and that a refused reply changes nothing and calls nobody.

#include "content/friends/FriendManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "content/campaign/StageManager.h"
#include "net/NetTestSupport.h"
#include "support/net/LoopbackGameServer.h"

namespace {

using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;

class FriendRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    FriendManager::RefreshFriendRedDot = [this] { trace.push_back("dots"); };
  }
  void TearDown() override {
    FriendManager::RefreshFriendRedDot = nullptr;
    RequestTestOn::TearDown();
  }
  static FriendManager& friends() { return *FriendManager::Instance(); }
  static std::vector<int64_t> Ids(const SharedList<Shared<ZKShare::Define::SPlayer>>& players) {
    std::vector<int64_t> ids;
    if (players) {
      for (const auto& p : *players) ids.push_back(p->playerid);
    }
    return ids;
  }
  static std::vector<int64_t> FriendIds() {
    std::vector<int64_t> ids;
    for (const auto& f : *friends().GetCurFriendList()) ids.push_back(f->playerid);
    return ids;
  }

  Trace trace;
};

TEST_F(FriendRequests, TheListSendsTheTokenAndItsReplyReplacesTheFriendsAndCounts) {
  const contenttest::SentCall calls[] = {
      {"/Friend/Friends",
       "GET",
       [] { friends().Send_FriendList(nullptr); },
       {{"token", std::string(nettest::kToken)}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });

  Answer(Area::Friend, Action::Friends,
         R"("todayrecv":3,"todaysend":4,"newrequestor":true,"newmercenary":true,)"
         R"("friendlist":[{"playerid":71,"campaign":"1-2","recvstate":1},)"
         R"({"playerid":72,"campaign":"1-1"}])");
  trace.clear();
  friends().Send_FriendList([this] {
    trace.push_back("callback " + std::to_string(friends().GetCurFriendList()->size()));
  });
  Done();
  EXPECT_EQ(trace, (Trace{"callback 2", "dots"}));
  EXPECT_EQ(FriendIds(), (std::vector<int64_t>{71, 72}));
  EXPECT_EQ(friends().GetCurFriendList()->front()->recvstate, 1);
  EXPECT_EQ(friends().GetTodayRecvPoint(), 3);
  EXPECT_EQ(friends().GetTodaySendPoint(), 4);
  EXPECT_TRUE(friends().IsNewRequestor());
  EXPECT_TRUE(friends().IsNewMercenary());
  EXPECT_EQ(friends().GetSortType(), FriendSortType::NONE);
  // The friends stand on the campaign map of both difficulties.
  for (StageDifficult difficulty : {StageDifficult::Normal, StageDifficult::Hard}) {
    const auto players = Ids(StageManager::Instance()->GetStageUserList(difficulty));
    for (int64_t id : {71, 72})
      EXPECT_NE(std::find(players.begin(), players.end(), id), players.end()) << id;
  }

  // A reply without a list leaves an empty one; a refused one changes nothing.
  Answer(Area::Friend, Action::Friends, R"("todayrecv":1)");
  friends().Send_FriendList(nullptr);
  Done();
  EXPECT_TRUE(FriendIds().empty());
  EXPECT_EQ(friends().GetTodayRecvPoint(), 1);
  EXPECT_FALSE(friends().IsNewRequestor());
  game_.answer_result(Area::Friend, Action::Friends, 5);
  trace.clear();
  friends().Send_FriendList([this] { trace.push_back("callback"); });
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(friends().GetTodayRecvPoint(), 1);
}

}  // namespace
