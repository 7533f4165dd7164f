// The ranked PvE calls against the loopback game server: the fields each sends, the Enter and
// Ranking replies kept, the finish reply applied in order (rewards, the ticket of a fight without
// a free try, the stage's entry, the clear count, the free tries, then the callback with the
// previous best score), and a failure that changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountManager.h"
#include "content/items/ItemManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"

namespace {

using gametest::Action;
using gametest::Area;
namespace D = ZKShare::Define;
using Finish = Shared<ServerProtocol::ResPveRankingFinish>;

// Each test starts logged in at noon on 1 March 2024 with two tickets. The config gives one free
// try a day, five at most, and names item 901 as the ticket.
class PveRankingCalls : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    const std::pair<const char*, const char*> config[] = {
        {"PveRank.TryCount", "1"}, {"PveRank.TryCount.Max", "5"}, {"PveRank.TicketID", "901"}};
    for (const auto& [name, value] : config) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = name, row->Value = value;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    // Currency from a reply goes through this hook to the account, where the tests read the gold.
    // The hook is static and would outlive the test, so TearDown clears it.
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    // A day that has only begun accrues no try: from Enter's start on 27 February to this noon are
    // three and a half days, which give three tries.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 1, 12, 0, 0));
    OwnTwoTickets();
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    RequestTestOn::TearDown();
  }
  PveRankingManager& pve() { return *PveRankingManager::Instance(); }
  // Called again before each finish case, since a fight without a free try uses up a ticket.
  static void OwnTwoTickets() {
    D::SItem ticket;
    ticket.tableid = 901;
    ticket.count = 2;
    ItemManager::Instance()->SetItemList(
        MakeSharedList<Shared<D::SItem>>({std::make_shared<D::SItem>(ticket)}));
  }

  // Enters with two stages; free tries from three days ago, `used` of them spent.
  void Enter(int32_t used) {
    // The three scores add up to the 550 the tests expect as season score. No reward index is
    // among the fields, so it stays 0 until a finish reply brings one.
    Answer(
        Area::PveRanking, Action::Enter,
        R"("myrank":4,"currentleague":2,"clearcount":6,"pvefreex":"2024-02-27T00:00:00",)"
        R"("pvefreey":)" +
            std::to_string(used) +
            R"(,"stagelist":[{"difficultys":[{"lastedgrade":1,"score":100},)"
            R"({"lastedgrade":2,"score":400}]},{"difficultys":[{"lastedgrade":3,"score":50}]}])");
    pve().Send_Enter(nullptr);
    Done();
  }
  // Both positions count from 0, while challenge numbers count from 1. Nothing is checked here, so
  // the stage and the difficulty must exist in the stored Enter reply.
  const D::SPveStage::SData& Entry(size_t stage, size_t difficulty) {
    return *(*(*pve().currentInfo->stagelist)[stage]->difficultys)[difficulty];
  }
  void AnswerFinish(int32_t challenge, int32_t score, int32_t level) {
    // The reply names the challenge but no difficulty. Which entry of the stage is updated depends
    // on the difficulty set on the manager before the call.
    Answer(Area::PveRanking, Action::Finish,
           R"("currency":{"gold":900},"rewardindex":3,"challenge":)" + std::to_string(challenge) +
               R"(,"getscore":)" + std::to_string(score) + R"(,"level":)" + std::to_string(level) +
               R"(,"currentpercent":1500,"pvefreex":"2024-03-01T00:00:00","pvefreey":1)");
  }
};

TEST_F(PveRankingCalls, EachCallSendsItsFields) {
  for (auto action : {Action::Enter, Action::Ranking, Action::Begin, Action::Finish})
    Answer(Area::PveRanking, action, "");
  // Send_Begin is given only the hero ids, so the difficulty and the challenge must be set on the
  // manager beforehand. HARD goes out as "2" and the challenge number as it stands.
  pve().SetDifficulty(DefinePveRanking::DIFFICULTY::HARD);
  pve().SetChallengeNumber(3);
  const std::string token(nettest::kToken);
  const contenttest::SentCall calls[] = {
      {"/PveRanking/Enter", "GET", [&] { pve().Send_Enter(nullptr); }, {{"token", token}}},
      {"/PveRanking/Ranking", "GET", [&] { pve().Send_Ranking(nullptr); }, {{"token", token}}},
      {"/PveRanking/Begin",
       "GET",
       [&] { pve().Send_Begin("1;2", nullptr); },
       {{"difficulty", "2"}, {"challenge", "3"}, {"heroids", "1;2"}, {"token", token}}},
      {"/PveRanking/Finish",
       "GET",
       [&] { pve().Send_Finish(true, "st", "play", 900, "1;2", 4500, nullptr); },
       {{"lcp", "900"},
        {"win", "True"},
        {"statistics", "st"},
        {"playdata", "play"},
        {"hpmps", "1;2"},
        {"playms", "4500"},
        {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

TEST_F(PveRankingCalls, EnterIsKeptAndRankingChangesOnlyTheRank) {
  Enter(0);
  EXPECT_EQ(pve().GetCurrentRank(), 4);
  EXPECT_EQ(pve().GetCurrentScore(), 550);
  Answer(Area::PveRanking, Action::Ranking, R"("myrank":9,"rewardindex":5)");
  Shared<ServerProtocol::ResPveRankingRanking> board;
  pve().Send_Ranking([&](auto res) { board = res; });
  Done();
  ASSERT_TRUE(board);
  EXPECT_EQ(pve().GetCurrentRank(), 9);
  // The 5 of the Ranking reply is handed to the callback but not kept; the 0 from Enter stays.
  EXPECT_EQ(pve().GetCurrentRewardIndex(), 0);
}

TEST_F(PveRankingCalls, AFinishAppliesItsReplyBeforeTheCallback) {
  struct Case {
    const char* what;
    int32_t used;  // of the three free tries accrued
    bool win;
    int32_t challenge, difficulty, score, level;
    int32_t tickets, previous, best, clears;
  };
  // Three tries have accrued, so 2 used leave one and 3 used leave none. That has to be judged by
  // the fields stored before the reply: the reply's own come to -1, and by them the first case
  // would lose a ticket too. The best score only rises (300 leaves 400, 80 replaces 50), while the
  // grade takes the reply's level in each case. The clear count goes from 6 to 7 on a win and
  // stays on a loss.
  const Case cases[] = {
      {"a win with a free try left", 2, true, 1, 1, 300, 3, 2, 400, 400, 7},
      {"a win without a free try takes a ticket", 3, true, 1, 1, 700, 3, 1, 400, 700, 7},
      {"a lost better score still counts", 0, false, 2, 0, 80, 4, 2, 50, 80, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnTwoTickets();
    Enter(c.used);
    pve().SetDifficulty(static_cast<DefinePveRanking::DIFFICULTY>(c.difficulty));
    AnswerFinish(c.challenge, c.score, c.level);
    // The callback sees the reply already applied.
    std::vector<std::string> seen;
    // Reading the managers inside the callback, not after Done, is what checks the order: a
    // callback made too early would record old values, such as 6 clears after a win.
    pve().Send_Finish(c.win, "", "", 0, "", 0, [&](Finish res, int32_t previous) {
      const auto& entry = Entry(c.challenge - 1, c.difficulty);
      seen.push_back("gold " + std::to_string(AccountManager::Instance()->GetCurrency()->gold));
      seen.push_back("tickets " + std::to_string(ItemManager::Instance()->GetItemAmount(901)));
      seen.push_back("entry " + std::to_string(entry.lastedgrade) + " " +
                     std::to_string(entry.score));
      seen.push_back("clears " + std::to_string(pve().GetTotalClearCount()));
      seen.push_back("reply " + std::to_string(res->getscore) + " previous " +
                     std::to_string(previous));
    });
    Done();
    const std::vector<std::string> expected = {
        "gold 900", "tickets " + std::to_string(c.tickets),
        "entry " + std::to_string(c.level) + " " + std::to_string(c.best),
        "clears " + std::to_string(c.clears),
        "reply " + std::to_string(c.score) + " previous " + std::to_string(c.previous)};
    // The comparison also shows that the callback ran exactly once, as a second run would add five
    // more strings. Gold is 900 in each case because the reply's currency is a new total, not a
    // gain.
    EXPECT_EQ(seen, expected);
    // This keeps the best score from before the fight: 400 in the second case, although the entry
    // then holds 700.
    EXPECT_EQ(pve().m_nBestScore, c.previous);
    EXPECT_EQ(pve().GetCurrentRewardIndex(), 3);
    EXPECT_EQ(pve().currentInfo->currentpercent, 1500);
    // The reply's free-try fields replace the stored ones: half a day in, one used of none.
    EXPECT_EQ(pve().GetCurrentChallengeCount(), -1);
  }
}

TEST_F(PveRankingCalls, ALevelUpHoldsTheCallbackUntilItsPopupIsGoneOrABannerShows) {
  struct Case {
    const char* what;
    bool levelRose;
    // The frame the level-up popup goes (or the banner comes); 0: never shown.
    int32_t popupGoes, bannerComes;
    int32_t calledAt;  // the frame the callback came; 0: with the reply
  };
  // Frame 0 is the one in which the reply arrives. The popup counts as shown while the frame is
  // below popupGoes, so 3 means frames 0 to 2 and a callback on 3. In the first case it is shown
  // too, but without a gained level nothing waits for it. In the third the banner ends on frame 2
  // a wait that the popup would hold until frame 9.
  const Case cases[] = {
      {"no level gained: at once", false, 3, 0, 0},
      {"the popup closes on frame 3", true, 3, 0, 3},
      {"a banner on frame 2 ends the wait", true, 9, 2, 2},
      {"no window shown: at once", true, 0, 0, 0},
  };
  RewardEnvironment::SetUi(std::make_shared<contenttest::QuietRewardUi>());
  RewardEnvironment::Level = [] { return 5; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t frame = 0;
    // The hook holds frame and c by reference, so its answer follows the loop below. It must be
    // replaced or cleared before the two go out of scope.
    PveRankingHooks::IsWindowShown = [&](const std::string& key) {
      if (key == PveRankingManager::kLevelupPopup) return frame < c.popupGoes;
      return key == PveRankingManager::kImageBannerPopup && c.bannerComes > 0 &&
             frame >= c.bannerComes;
    };
    Enter(0);
    // Level answers 5, so a last level of 4 makes the reply a level-up and a last level of 5 does
    // not.
    Helper_Reward::lastCurrentLevel = c.levelRose ? 4 : 5;
    Answer(Area::PveRanking, Action::Finish, R"("challenge":1,"levelupgain":{"gold":1})");
    std::optional<int32_t> calledAt;
    pve().Send_Finish(true, "", "", 0, "", 0, [&](Finish, int32_t) { calledAt = frame; });
    Done();
    // The frame moves on before the tick, so the callback records the frame it runs in. Ten frames
    // reach past the latest expected one, and a callback that never comes leaves calledAt empty,
    // which fails the comparison.
    for (frame = 1; frame <= 10 && !calledAt; ++frame) world().tick();
    EXPECT_EQ(calledAt, c.calledAt);
  }
  // The hooks and the last level are static and would otherwise carry over into later tests.
  PveRankingHooks::IsWindowShown = nullptr;
  RewardEnvironment::Level = nullptr;
  RewardEnvironment::SetUi(nullptr);
  Helper_Reward::ResetLastCurrentLevel();
}

TEST_F(PveRankingCalls, AFinishNamingNoStageStillAppliesTheRest) {
  Enter(0);
  // Enter gave two stages, so challenge 7 has no entry to compare or update: the previous best is
  // 0 and the 999 stays out of the season score.
  AnswerFinish(7, 999, 9);
  std::optional<int32_t> previous;
  pve().Send_Finish(true, "", "", 0, "", 0, [&](Finish, int32_t p) { previous = p; });
  Done();
  EXPECT_EQ(previous, 0);
  EXPECT_EQ(pve().GetCurrentScore(), 550);
  EXPECT_EQ(pve().GetTotalClearCount(), 7);
  EXPECT_EQ(pve().GetCurrentRewardIndex(), 3);
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 900);
}

TEST_F(PveRankingCalls, AFailedCallChangesNothing) {
  Enter(0);
  // The HTTP status is 200; the result code in the body is what makes the call fail, and the
  // failure callback receives that code.
  for (Action action : {Action::Enter, Action::Ranking, Action::Begin, Action::Finish})
    game_.answer(Area::PveRanking, action, gametest::Reply(200, R"({"result":17})"));
  int called = 0;
  std::optional<int32_t> failed;
  pve().Send_Enter([&] { ++called; });
  pve().Send_Ranking([&](auto) { ++called; });
  pve().Send_Begin("1", [&](auto) { ++called; });
  pve().Send_Finish(
      true, "", "", 0, "", 0, [&](Finish, int32_t) { ++called; },
      [&](int32_t code) { failed = code; });
  Done();
  EXPECT_EQ(called, 0);
  EXPECT_EQ(failed, 17);
  EXPECT_EQ(pve().GetCurrentRank(), 4);
  EXPECT_EQ(pve().GetTotalClearCount(), 6);
  EXPECT_EQ(ItemManager::Instance()->GetItemAmount(901), 2);
}

}  // namespace
