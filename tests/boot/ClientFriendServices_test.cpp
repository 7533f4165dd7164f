// The friend hooks start-up installs, each reached as its reader reaches it: the login's blocked
// ids reach the friend manager; the friend dot reads the manager's flags and today's gifts against
// the friend table; ranking rows mark friends; the top bar's icon is filled; a sparring reply
// starts the battle set-up's friend battle. A hook start-up forgets fails here.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountRequestHooks.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientServerWorld.h"
#include "content/friends/FriendManager.h"
#include "net/protocol/AccountRecords.h"
#include "screens/lobby/RedDotSources.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rows/SystemTables.h"
#include "ui/widgets/FormationRows.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/TopStatusWindow.h"

namespace {

using gametest::Action;
using gametest::Area;

// Two gifts a day to take and three to send.
class ClientFriendServices : public boottest::ClientServerWorld {
 protected:
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    // Clears the list before adding, so the row below is the table's single entry and its limits
    // of 2 and 3 are the ones read.
    group->FriendTable->List.clear();
    auto row = registrytest::AddRow(group->FriendTable);
    row->DailyFshipTake = 2;
    row->DailyFshipGive = 3;
    return group;
  }
  static FriendManager& friends() { return *FriendManager::Instance(); }
};

// Feeds a login reply to the installed hook directly, without a login request.
TEST_F(ClientFriendServices, TheLoginsBlockedIdsReachTheManager) {
  ASSERT_TRUE(AccountRequestHooks::Friends);
  ServerProtocol::ResAccountFirst reply;
  reply.blackids = MakeSharedList<int64_t>({55, 56});
  AccountRequestHooks::Friends(reply);
  EXPECT_TRUE(friends().IsMyBlacklistPlayer(56));
  // The login brings bare ids: player 56 already counts as blocked, while the list of blocked
  // players' records stays empty until something fills it.
  EXPECT_TRUE(friends().GetBlackList()->empty());
}

// Sends two friend lists in turn and compares what the dot's sources report after each with the
// reply and the table's limits.
TEST_F(ClientFriendServices, TheFriendDotReadsTheFlagsAndTodaysGifts) {
  ASSERT_TRUE(RedDotSources::FriendNewRequest && RedDotSources::FriendNewMercenary &&
              RedDotSources::FriendPointState && GenericRankEntity::IsMyFriendPlayer);
  struct Case {
    const char* reply;
    bool request, lending;
    int64_t recvToday;
    bool giveDone;
    // Pairs of recvstate and sendstate, in the order of the reply's friends. A field the reply
    // leaves out counts as 0, so player 71 with just recvstate 1 gives {1, 0}.
    std::vector<std::pair<int32_t, int32_t>> states;
  } cases[] = {
      {R"("todayrecv":1,"todaysend":2,"newrequestor":true,)"
       R"("friendlist":[{"playerid":71,"recvstate":1},{"playerid":72,"sendstate":1}])",
       true,
       false,
       1,
       false,
       {{1, 0}, {0, 1}}},
      {R"("todayrecv":2,"todaysend":3,"newmercenary":true,"friendlist":[{"playerid":73}])",
       false,
       true,
       2,
       true,
       {{0, 0}}},
  };
  // The first reply has sent 2 of 3 gifts, so giving is not done; the second has sent 3 and is.
  // The order matters too: the second omits newrequestor, which must fall back to false after the
  // first set it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    contenttest::Answer(game_, Area::Friend, Action::Friends, c.reply);
    friends().Send_FriendList(nullptr);
    Done();
    EXPECT_EQ(RedDotSources::FriendNewRequest(), c.request);
    EXPECT_EQ(RedDotSources::FriendNewMercenary(), c.lending);
    const RedDotSources::FriendPoints points = RedDotSources::FriendPointState();
    EXPECT_EQ(points.recvToday, c.recvToday);
    // The limit comes from the friend table, not from the reply, so it stays 2 in both rounds.
    EXPECT_EQ(points.recvLimit, 2);
    EXPECT_EQ(points.giveDone, c.giveDone);
    std::vector<std::pair<int32_t, int32_t>> states;
    for (const auto& f : points.friends) states.emplace_back(f.recvstate, f.sendstate);
    EXPECT_EQ(states, c.states);
  }
  // The second reply replaced the first list instead of adding to it: 73 is now a friend and 71 no
  // longer is.
  EXPECT_TRUE(GenericRankEntity::IsMyFriendPlayer(73));
  EXPECT_FALSE(GenericRankEntity::IsMyFriendPlayer(71));
}

// Covers the icon hook first, then follows a sparring request up to the point where the battle
// scene would load.
TEST_F(ClientFriendServices, TheTopBarsIconIsFilledAndSparringStartsTheFriendBattle) {
  ASSERT_TRUE(TopStatusWindow::ShowProfile);
  engine::SceneObject* root = engine::create_object("Root", &gui->FrontCanvas()->object());
  PlayerProfileSlot* icon = PlayerProfileSlot::Build(*root, "Icon", {0, 0}, 100);
  // The text "3;4;5" must be split into the slot's three detail numbers, in that order.
  TopStatusWindow::ShowProfile(
      icon->object(), PlayerProfileInfo(PlayerProfileType::HIDELEVELWITHSEX, 7, "3;4;5", 9, 1));
  EXPECT_EQ(icon->GetDetail(), ProfileSlotDetail(3, 4, 5));

  ASSERT_TRUE(FriendManager::StartFriendBattle);
  ASSERT_TRUE(FriendManager::ShowToast && FriendManager::ShowMessageBox);
  // The scene load itself is the load pipeline's; here it is only counted.
  using Load = decltype(BattleSetupServices::GotoBattleScene)::function_type;
  // Copies the installed function out so that it can be put back; the cast reaches the plain
  // function type inside the hook.
  const Load load = static_cast<const Load&>(BattleSetupServices::GotoBattleScene);
  int loads = 0;
  // The replacement holds a reference to the local counter, so it must not outlive this test.
  BattleSetupServices::GotoBattleScene = [&loads](bool) { ++loads; };
  contenttest::Answer(game_, Area::Friend, Action::Sparring,
                      R"("statbonus":{"traininglv":6},"decks":[{"tableid":1}])");
  friends().Send_Sparring(71);
  Done();
  // Put back before the first assertion that could leave the test early; otherwise the shared hook
  // would keep a reference to a dead variable.
  BattleSetupServices::GotoBattleScene = load;
  const BattleStageManager& stage = *BattleStageManager::Instance();
  ASSERT_TRUE(stage.CurrentStatBonus_VS);
  // The 6 comes from the sparring reply, which shows that the opponent's bonus reached the battle
  // set-up and not just the friend manager.
  EXPECT_EQ(stage.CurrentStatBonus_VS->traininglv, 6);
  EXPECT_EQ(stage.CurrentGameMode, Battle::GameModeType::FRIEND_BATTLE);
  const auto got = game_.requests();
  // Sparring also asks for the opponent's details; the request must carry the id 71 given to
  // Send_Sparring.
  const auto detail = std::find_if(got.begin(), got.end(), [](const gametest::ServerRequest& r) {
    return r.path == "/Account/Detail";
  });
  ASSERT_NE(detail, got.end());
  EXPECT_NE(std::find(detail->fields.begin(), detail->fields.end(),
                      std::pair<std::string, std::string>{"targetid", "71"}),
            detail->fields.end());
  // Counts both ways: 0 would mean the battle was prepared but not entered, 2 that it was entered
  // twice.
  EXPECT_EQ(loads, 1);
}

}  // namespace
