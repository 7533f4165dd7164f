// The ranking-board manager: the seven Board calls against the loopback game server with their
// fields and their replies applied in order, failed replies changing nothing, the boards' red-dot
// flags, the faction conversion, the milestone lists and the flag rule of a taken reward.

#include "content/ranking/RankBoardManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/minigames/RaceManager.h"
#include "content/ranking/RankBoardServices.h"
#include "net/NetTestSupport.h"

namespace {

using gametest::Action;
using gametest::Area;
using T = RankingBoardType;

// Fixture for the tests below. Each test starts with a login, which supplies the session token
// that every Board call must carry. A test first scripts the server's reply with Answer, then
// sends the call, then runs Done() before it checks anything, because the manager's state is read
// only once the reply has been handled.
class RankBoard : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the login needs the game server it prepares.
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
  }
  void TearDown() override {
    // The hook is a static that outlives the fixture, and one test installs a handler in it.
    // Clearing it here keeps that handler from running in a later test.
    AccountRequestHooks::RankBoardNew = nullptr;
    RequestTestOn::TearDown();
  }
  static RankBoardManager& board() { return *RankBoardManager::Instance(); }
  // The board's stored milestone states as "index:received" texts, in the list's order.
  static std::vector<std::string> States(T type) {
    // The texts keep the order the manager returns, without sorting here, so a comparison with
    // States also checks the order of the list.
    std::vector<std::string> out;
    for (const auto& state : board().GetTypeToRewardList(type))
      out.push_back(std::to_string(state->index) + (state->recved ? ":taken" : ":open"));
    return out;
  }
  // The board's reward list fetched with these states (JSON list text).
  void FetchStates(T type, const std::string& list) {
    // The list text is spliced in as the value of the reply's "list" field, so it must be a
    // complete JSON array. The reply is scripted before the call that consumes it.
    Answer(Area::Board, Action::RewardList, R"("list":)" + list);
    board().Send_RewardList(nullptr, type);
    Done();
  }
};

TEST_F(RankBoard, EachCallSendsItsFields) {
  // Each action gets a successful reply without extra fields, since this test looks only at what
  // is sent. It also shows that every call accepts a null callback.
  for (auto action : {Action::Enter, Action::Campaign, Action::HardCampaign, Action::Tower,
                      Action::HeroPoint, Action::RewardList, Action::TakeReward})
    Answer(Area::Board, action, "");
  const std::string token(nettest::kToken);
  // Each entry holds the path, the method, the call and the exact fields expected. Board types
  // travel as their numbers, TOWER as 11 and FACTION_WIND as 2, while Send_FactionBoard takes the
  // faction number itself and sends it unchanged.
  const contenttest::SentCall calls[] = {
      {"/Board/Enter", "GET", [] { board().Send_EnterBoard(nullptr); }, {{"token", token}}},
      {"/Board/Campaign", "GET", [] { board().Send_CampaignBoard(nullptr); }, {{"token", token}}},
      {"/Board/HardCampaign",
       "GET",
       [] { board().Send_HardCampaignBoard(nullptr); },
       {{"token", token}}},
      {"/Board/Tower", "GET", [] { board().Send_TowerBoard(nullptr); }, {{"token", token}}},
      {"/Board/HeroPoint",
       "GET",
       [] { board().Send_FactionBoard(3, nullptr); },
       {{"faction", "3"}, {"token", token}}},
      {"/Board/RewardList",
       "GET",
       [] { board().Send_RewardList(nullptr, T::TOWER); },
       {{"type", "11"}, {"token", token}}},
      {"/Board/TakeReward",
       "GET",
       [] { board().Send_TakeReward(nullptr, T::FACTION_WIND, 40); },
       {{"type", "2"}, {"index", "40"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

TEST_F(RankBoard, EnterStoresTheFirstPlacesAndBoardFlagsButNotTheGlobalFlag) {
  // Set before the call so that the check after the reply can tell whether Enter touched the
  // global flag.
  board().SetPossiableReceiveReward(true);
  // The flags mix true and false, and each first place has its own values, so a flag or record
  // stored under the wrong board would show up.
  Answer(Area::Board, Action::Enter,
         R"("newcampaign":true,"newhcampaign":false,"newtower":true,
            "newfactions":[false,true,false,true],
            "campaign1st":{"playerid":5,"nickname":"cam","campaign":"3-2-1"},
            "hardcampaign1st":{"playerid":6,"nickname":"hard","campaign":"1-1-1"},
            "tower1st":{"playerid":8,"nickname":"tow","floor":12},
            "faction1sts":[{"playerid":1,"point":10},{"playerid":2,"point":20},
                           {"playerid":3,"point":30},{"playerid":4,"point":40}])");
  bool called = false;
  board().Send_EnterBoard([&] { called = true; });
  Done();
  EXPECT_TRUE(called);
  // The three records are dereferenced next, so a missing one has to end the test here.
  ASSERT_TRUE(board().GetCampaignTopRanker() && board().GetHardCampaignTopRanker() &&
              board().GetTowerTopRanker());
  EXPECT_EQ(board().GetCampaignTopRanker()->campaign, "3-2-1");
  EXPECT_EQ(board().GetHardCampaignTopRanker()->nickname, "hard");
  EXPECT_EQ(board().GetTowerTopRanker()->floor, 12);
  // Factions count from 1 while the reply's list counts from 0: faction 3 takes the third entry,
  // with 30 points.
  for (int32_t faction = 1; faction <= 4; ++faction) {
    ASSERT_TRUE(board().GetFactionTopRanker(faction)) << faction;
    EXPECT_EQ(board().GetFactionTopRanker(faction)->point, faction * 10);
  }
  EXPECT_TRUE(board().GetPossiableReceiveReward());
  // The red dot of every board kind: the faction flags by position, the other boards' flags,
  // and none for the boards without milestones.
  const std::pair<T, bool> dots[] = {{T::FACTION_FIRE, false},
                                     {T::FACTION_WIND, true},
                                     {T::FACTION_NATURE, false},
                                     {T::FACTION_WATER, true},
                                     {T::CAMPAIGN, true},
                                     {T::TOWER, true},
                                     {T::HARDCAMPAIGN, false},
                                     {T::ARENA, false},
                                     {T::WORLDARENA, false},
                                     {T::GUILDBOSS, false},
                                     {T::GUILDBOSS_PERSON, false},
                                     {T::MINIGAME_RACE, false},
                                     {T::MINIGAME_RUN, false},
                                     {T::NONE, false},
                                     {T::End, false}};
  for (const auto& [type, dot] : dots)
    EXPECT_EQ(board().IsPossiableReward(type), dot) << engine::to_underlying(type);
  // The global flag follows the account's new-flags reply.
  RankBoardServices::Install();
  // Calling the installed hook directly stands in for the account's reply. The flag was still true
  // just above, so the change to false can only come from this call.
  AccountRequestHooks::RankBoardNew(false);
  EXPECT_FALSE(board().GetPossiableReceiveReward());
}

TEST_F(RankBoard, AShortOrMissingFactionListMeansNoFirstPlaceAndNoDot) {
  // Both lists hold a single entry, so only faction 1 has a first place and a dot.
  Answer(Area::Board, Action::Enter,
         R"("newfactions":[true],"faction1sts":[{"playerid":1,"point":10}])");
  board().Send_EnterBoard(nullptr);
  Done();
  EXPECT_TRUE(board().GetFactionTopRanker(1));
  EXPECT_TRUE(board().IsPossiableReward(T::FACTION_FIRE));
  // Factions 2 and 4 are valid but lie past the end of the one-entry list; 0 and 5 are outside the
  // range on either side. All of them must give no record instead of reading beyond the list.
  for (int32_t faction : {0, 2, 4, 5}) EXPECT_FALSE(board().GetFactionTopRanker(faction));
  EXPECT_FALSE(board().IsPossiableReward(T::FACTION_WATER));
  // A reply without any of them: no first places at all, no dots.
  Answer(Area::Board, Action::Enter, "");
  // The second reply replaces the first one instead of merging with it: faction 1 had a record and
  // a dot until now and loses both.
  board().Send_EnterBoard(nullptr);
  Done();
  EXPECT_FALSE(board().GetCampaignTopRanker());
  EXPECT_FALSE(board().GetFactionTopRanker(1));
  EXPECT_FALSE(board().IsPossiableReward(T::FACTION_FIRE));
}

TEST_F(RankBoard, TheListCallsStoreTheirRanksAndHandOverTheValueAsText) {
  // One row per list call. The stored function reads the size of the list that call fills, and
  // value is the text its callback must receive, so the numeric floor 12 is expected as "12" and
  // the point total 1500 as "1500".
  struct Case {
    Action action;
    const char* reply;
    std::function<void(RankBoardManager::BoardCallback)> send;
    std::function<size_t()> stored;
    std::string value;
  };
  const Case cases[] = {
      {Action::Campaign,
       R"("ranks":[{"playerid":1},{"playerid":2}],"myrank":3,"mycampaign":"2-4-1")",
       [](auto cb) { board().Send_CampaignBoard(std::move(cb)); },
       [] { return board().GetCampaignRankList().size(); }, "2-4-1"},
      {Action::HardCampaign, R"("ranks":[{"playerid":1}],"myrank":3,"mycampaign":"1-2-3")",
       [](auto cb) { board().Send_HardCampaignBoard(std::move(cb)); },
       [] { return board().GetHardCampaignRankList().size(); }, "1-2-3"},
      {Action::Tower,
       R"("ranks":[{"playerid":1},{"playerid":2},{"playerid":4}],"myrank":3,"myfloor":12)",
       [](auto cb) { board().Send_TowerBoard(std::move(cb)); },
       [] { return board().GetTowerRankList().size(); }, "12"},
      {Action::HeroPoint, R"("ranks":[{"playerid":1}],"myrank":3,"mypoint":1500)",
       [](auto cb) { board().Send_FactionBoard(2, std::move(cb)); },
       [] { return board().GetFactionRankerList().size(); }, "1500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Answer(Area::Board, c.action, c.reply);
    // Stays empty until the callback runs, which tells "not called" apart from a call with an
    // empty text or a zero rank.
    std::optional<std::pair<std::string, int32_t>> got;
    c.send([&](std::string value, int32_t rank) { got.emplace(std::move(value), rank); });
    Done();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, c.value);
    EXPECT_EQ(got->second, 3);
    // The list must hold something here, otherwise the check that it is emptied would prove
    // nothing.
    EXPECT_GT(c.stored(), 0u);
    // A reply without ranks empties the list; a failed one changes nothing and calls nothing.
    Answer(Area::Board, c.action, R"("myrank":0)");
    c.send(nullptr);
    Done();
    EXPECT_EQ(c.stored(), 0u);
    // Fills the list again, so the failed reply has something it could wrongly clear; for the
    // tower the size before is 3, not 0.
    Answer(Area::Board, c.action, c.reply);
    c.send(nullptr);
    Done();
    const size_t before = c.stored();
    game_.answer_result(Area::Board, c.action, 5);
    // Drops the value of the first call, which would otherwise look like a callback from the
    // failed one.
    got.reset();
    c.send([&](std::string value, int32_t rank) { got.emplace(std::move(value), rank); });
    Done();
    EXPECT_FALSE(got);
    EXPECT_EQ(c.stored(), before);
  }
}

// Faction boards convert to 1 to 4 and the other boards listed to 0, a number for which
// GetFactionTopRanker gives no record.
TEST_F(RankBoard, ConvertFactionRankKeepsOnlyTheFactionBoards) {
  const std::pair<T, int32_t> cases[] = {
      {T::NONE, 0},          {T::FACTION_FIRE, 1}, {T::FACTION_WIND, 2}, {T::FACTION_NATURE, 3},
      {T::FACTION_WATER, 4}, {T::CAMPAIGN, 0},     {T::GUILDBOSS, 0},    {T::End, 0}};
  for (const auto& [type, faction] : cases)
    EXPECT_EQ(RankBoardManager::ConvertFactionRank(type), faction) << engine::to_underlying(type);
}

TEST_F(RankBoard, RewardListReplacesTheBoardsStatesKeyedByIndex) {
  // Asking for a board that was not fetched yet gives an empty list.
  EXPECT_TRUE(board().GetTypeToRewardList(T::CAMPAIGN).empty());
  // Sent as 30, 10, 20 and expected back as 10, 20, 30, since the states are ordered by index. An
  // entry without "recved" counts as open.
  FetchStates(T::CAMPAIGN, R"([{"index":30,"recved":true},{"index":10},{"index":20}])");
  EXPECT_EQ(States(T::CAMPAIGN), (std::vector<std::string>{"10:open", "20:open", "30:taken"}));
  // A new list is a copy: changing it leaves the stored map alone.
  board().GetTypeToRewardList(T::CAMPAIGN).clear();
  EXPECT_EQ(States(T::CAMPAIGN).size(), 3u);
  // Only 40 remains: the indexes 10, 20 and 30 of the earlier reply are dropped, not kept beside
  // it.
  FetchStates(T::CAMPAIGN, R"([{"index":40}])");
  EXPECT_EQ(States(T::CAMPAIGN), (std::vector<std::string>{"40:open"}));
  EXPECT_TRUE(board().GetTypeToRewardList(T::TOWER).empty());
  // A reply without a list leaves the board with none; a failed one keeps the last.
  FetchStates(T::TOWER, R"([{"index":1}])");
  Answer(Area::Board, Action::RewardList, "");
  board().Send_RewardList(nullptr, T::CAMPAIGN);
  Done();
  EXPECT_TRUE(States(T::CAMPAIGN).empty());
  game_.answer_result(Area::Board, Action::RewardList, 5);
  board().Send_RewardList(nullptr, T::TOWER);
  Done();
  EXPECT_EQ(States(T::TOWER), (std::vector<std::string>{"1:open"}));
}

// The global flag is the lobby's dot over every board: it clears with the last board flag only.
TEST_F(RankBoard, TakingTheLastOpenMilestoneClearsTheBoardsFlagAndTheGlobalWithTheLastBoard) {
  // Each row gives the flags and milestones before the take, the index taken, and whether the
  // global flag and the board's own flag are still set afterwards.
  struct Case {
    T type;
    const char* flags;  // the board flags of the enter reply
    const char* states;
    int32_t take;
    bool globalAfter, boardAfter;
  };
  const char* all =
      R"("newcampaign":true,"newhcampaign":true,"newtower":true,"newfactions":[true,true,true,true])";
  const Case cases[] = {
      // Another milestone of the board still open: every flag stays.
      {T::CAMPAIGN, all, R"([{"index":1},{"index":2}])", 1, true, true},
      // The last open one clears the board's flag; the global one stays while others are ready.
      {T::CAMPAIGN, all, R"([{"index":1,"recved":true},{"index":2}])", 2, true, false},
      {T::CAMPAIGN, R"("newcampaign":true,"newfactions":[false,false,false,false])",
       R"([{"index":1,"recved":true},{"index":2}])", 2, false, false},
      {T::FACTION_NATURE, R"("newfactions":[false,false,true,false])", R"([{"index":7}])", 7, false,
       false},
      {T::FACTION_NATURE, R"("newfactions":[false,false,true,true])", R"([{"index":7}])", 7, true,
       false},
      {T::HARDCAMPAIGN, R"("newhcampaign":true,"newtower":true)",
       R"([{"index":3},{"index":4,"recved":true}])", 3, true, false},
      {T::HARDCAMPAIGN, R"("newhcampaign":true)", R"([{"index":3},{"index":4,"recved":true}])", 3,
       false, false},
      // An index the board does not hold leaves an open one open.
      {T::TOWER, all, R"([{"index":5}])", 6, true, true},
  };
  // The boards that can carry a flag. The global flag may clear only when none of these is left
  // set.
  const T boards[] = {T::FACTION_FIRE, T::FACTION_WIND, T::FACTION_NATURE, T::FACTION_WATER,
                      T::CAMPAIGN,     T::TOWER,        T::HARDCAMPAIGN};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flags) + " " + c.states);
    // Enter rewrites all board flags, and fields left out of the reply turn theirs off, so no flag
    // carries over from the previous row.
    Answer(Area::Board, Action::Enter, c.flags);
    board().Send_EnterBoard(nullptr);
    Done();
    // Enter leaves the global flag alone and an earlier row may have cleared it, so it is raised
    // again for each row.
    board().SetPossiableReceiveReward(true);
    FetchStates(c.type, c.states);
    std::vector<bool> before;
    // Recorded after Enter and before the take, so any difference on another board comes from the
    // take.
    for (T b : boards) before.push_back(board().IsPossiableReward(b));
    Answer(Area::Board, Action::TakeReward, R"("currency":{"gold":900})");
    std::vector<std::string> order;
    board().Send_TakeReward(
        [&] {
          // Reading the gold inside the callback shows that the reply's currency was applied
          // before the callback ran; the 900 comes from this reply.
          order.push_back("callback gold " +
                          std::to_string(AccountManager::Instance()->GetCurrency()->gold));
        },
        c.type, c.take);
    Done();
    // A single entry also proves that the callback ran exactly once.
    EXPECT_EQ(order, (std::vector<std::string>{"callback gold 900"}));
    // For example, with nature and water flagged, taking nature's only milestone 7 clears nature's
    // flag, but water still holds the global one. With nature alone flagged, the same take clears
    // both.
    EXPECT_EQ(board().GetPossiableReceiveReward(), c.globalAfter);
    EXPECT_EQ(board().IsPossiableReward(c.type), c.boardAfter);
    // The other boards keep their flags.
    for (size_t k = 0; k < std::size(boards); ++k) {
      if (boards[k] != c.type) EXPECT_EQ(board().IsPossiableReward(boards[k]), before[k]) << k;
    }
    // Checks the taken milestone only if the board holds it. In the tower row, index 6 is taken
    // while only 5 exists, so nothing matches and 5 stays open.
    for (const auto& state : board().GetTypeToRewardList(c.type))
      if (state->index == c.take) EXPECT_TRUE(state->recved);
  }
}

TEST_F(RankBoard, AFailedTakeChangesNothing) {
  board().SetPossiableReceiveReward(true);
  // Index 1 is the board's only milestone and open, so a take applied by mistake would turn it
  // into "1:taken".
  FetchStates(T::CAMPAIGN, R"([{"index":1}])");
  game_.answer_result(Area::Board, Action::TakeReward, 5);
  bool called = false;
  board().Send_TakeReward([&] { called = true; }, T::CAMPAIGN, 1);
  Done();
  EXPECT_FALSE(called);
  EXPECT_EQ(States(T::CAMPAIGN), (std::vector<std::string>{"1:open"}));
  EXPECT_TRUE(board().GetPossiableReceiveReward());
  // The gold is still the amount held before the take.
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 500);
}

}  // namespace

namespace {

TEST_F(RankBoard, TheRaceKeepsItsLastRankingForTheBoards) {
  Answer(Area::Race, Action::Ranking,
         R"("ranks":[{"playerid":1,"score":9},{"playerid":2,"score":4}],"myrank":4,
            "myscore":3,"myguild":{"guildid":5})");
  // Sums the rank instead of setting it, so the expected 4 shows both the value and a single call;
  // two calls would give 8.
  int32_t called = 0;
  RaceManager::Instance()->Send_Ranking([&](auto res) { called += res->myrank; });
  Done();
  EXPECT_EQ(called, 4);
  EXPECT_EQ(PathsSince(0), (std::vector<std::string>{"/Race/Ranking"}));
  // The list is dereferenced on the next check, so it must exist first.
  ASSERT_TRUE(RaceManager::Instance()->m_rankData->ranks);
  EXPECT_EQ(RaceManager::Instance()->m_rankData->ranks->size(), 2u);
  // A failed one keeps the last.
  game_.answer_result(Area::Race, Action::Ranking, 5);
  RaceManager::Instance()->Send_Ranking(nullptr);
  Done();
  // The score 3 of the first reply is still there, so the failed reply neither cleared nor
  // replaced the kept data.
  EXPECT_EQ(RaceManager::Instance()->m_rankData->myscore, 3);
}

}  // namespace
