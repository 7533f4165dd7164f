// The dungeon's tile services against the loopback game server: the fields each sends, the heal
// and revival conditions, the mate, the key door and the element wall (used, declined, already
// held), the coin reward and its failure, the jail's order of effects, the failures of the wall,
// assign and jail answers; and the fog, jail and wall queries.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "account/AccountManager.h"
#include "content/dungeon/DungeonManager.h"

namespace {

using namespace dungeontest;

// Keeps the reward bags shown and their exit callbacks.
class TileRewardUi : public contenttest::QuietRewardUi {
 public:
  // The exit callback is stored and not run, so a test decides when the bag closes; the list of
  // numbers is ignored.
  void ShowRewardBag(Shared<D::SProperty> bag, std::function<void()> exit,
                     std::vector<int32_t>) override {
    bags.push_back(std::move(bag));
    exits.push_back(std::move(exit));
  }
  std::vector<Shared<D::SProperty>> bags;
  std::vector<std::function<void()>> exits;
};

// Tests set the server's answer for an area and action, make a Send_ call and let the reply arrive
// with Done(). What is checked before Done() therefore happened within the call itself, while what
// is checked after it may come from the reply. Start() leaves heroes 1 and 2 in the party.
class DungeonTiles : public DungeonRequests {
 protected:
  void SetUp() override {
    DungeonRequests::SetUp();
    RewardEnvironment::SetUi(rewards_);
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    Start();
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    DungeonRequests::TearDown();
  }
  // The last request's address and fields.
  std::pair<std::string, gametest::Fields> Last() {
    const auto got = game_.requests();
    if (got.empty()) return {};
    return {got.back().path, got.back().fields};
  }
  std::shared_ptr<TileRewardUi> rewards_ = std::make_shared<TileRewardUi>();
};

TEST_F(DungeonTiles, EachServiceSendsItsFields) {
  for (auto action : {Action::Heal, Action::Revival, Action::Mate, Action::Wall, Action::CoinReward,
                      Action::Jail, Action::Assign})
    Answer(Area::Dungeon, action, "");
  const std::string token(nettest::kToken);
  const ConditionHeroData hero = dungeon().GetDungeonHeroList()[0];
  // The tile's point is not among the expected fields: heal, revival, wall, coin reward and jail
  // carry the token alone, mate adds the chosen table id and assign the hero id. The point serves
  // the client's own state, as the wall and jail tests show.
  const contenttest::SentCall calls[] = {
      {"/Dungeon/Heal",
       "GET",
       [&] {
         dungeon().Send_HealTile({5, 0}, 1, nullptr);
       },
       {{"token", token}}},
      {"/Dungeon/Revival",
       "GET",
       [&] {
         dungeon().Send_ReviveTile({5, 0}, 1, nullptr);
       },
       {{"token", token}}},
      {"/Dungeon/Mate",
       "GET",
       [&] { dungeon().Send_MateRequest(44, nullptr); },
       {{"tableid", "44"}, {"token", token}}},
      {"/Dungeon/Wall",
       "GET",
       [&] {
         dungeon().Send_WallRequest({1, 0}, true, nullptr);
       },
       {{"token", token}}},
      {"/Dungeon/CoinReward",
       "GET",
       [&] {
         dungeon().Send_CoinReward({6, 0}, nullptr, nullptr);
       },
       {{"token", token}}},
      {"/Dungeon/Jail",
       "GET",
       [&] {
         dungeon().Send_FreezeUnlock({1, 0}, nullptr);
       },
       {{"token", token}}},
      {"/Dungeon/Assign",
       "GET",
       [&] {
         dungeon().Send_Assign({1, 0}, &hero, nullptr);
       },
       {{"heroid", "1"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

// The two services differ in scope. Hero 1 is set to 500/5 in each case, yet after a heal that
// names only hero 2 he reads 100000/0: the reply's conditions replace the whole set, and a hero
// missing from them counts as full HP with no MP. A revival touches just the hero it names, so
// hero 1 stays at 500/5.
TEST_F(DungeonTiles, AHealReplacesEveryConditionAndARevivalOne) {
  struct Case {
    const char* name;
    Action action;
    std::string members;
    std::vector<std::string> party;
  };
  const Case cases[] = {
      {"heal",
       Action::Heal,
       R"("conditions":[{"heroid":2,"hp":700,"mp":3}])",
       {"1:100000/0", "2:700/3"}},
      {"empty heal", Action::Heal, R"("conditions":[])", {"1:100000/0", "2:100000/0"}},
      {"revival",
       Action::Revival,
       R"("revivalhero":{"heroid":2,"hp":900,"mp":1})",
       {"1:500/5", "2:900/1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dungeon().SetHeroCondition(1, 500, 5);
    dungeon().SetHeroCondition(2, 0, 0);
    Answer(Area::Dungeon, c.action, c.members);
    int called = 0;
    if (c.action == Action::Heal) {
      dungeon().Send_HealTile({5, 0}, 0, [&] { ++called; });
    } else {
      dungeon().Send_ReviveTile({5, 0}, 0, [&] { ++called; });
    }
    Done();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Party(), c.party);
  }
}

TEST_F(DungeonTiles, AChosenMateJoinsWhenItsGradeHasEquipment) {
  for (int32_t grade : {3, 4}) {
    SCOPED_TRACE(grade);
    // Cleared per grade; the first pass leaves it true, and the check in the second would then
    // prove nothing.
    dungeon().m_isTileDone = false;
    Answer(Area::Dungeon, Action::Mate,
           R"("mate":{"tableid":5,"level":40,"heroid":50,"grade":)" + std::to_string(grade) + "}");
    dungeon().Send_MateRequest(5, nullptr);
    Done();
    EXPECT_TRUE(dungeon().IsTileDone());
    const ConditionHeroData* mate = dungeon().FindConditionHero(50);
    EXPECT_EQ(mate != nullptr, grade == 3);
    if (mate) {
      EXPECT_TRUE(mate->isMate);
      EXPECT_EQ(Party().front(), "50:100000/0");
      // Needed before grade 4 runs: a mate still in the party would be found by
      // FindConditionHero(50) there, where none is expected.
      dungeon().UpdateHeroList();  // the mate leaves again
    }
  }
}

TEST_F(DungeonTiles, AKeyDoorUsesAKeyOrTurnsBackThroughAnEmptyMove) {
  dungeon().m_dungeonItem.keyAmount = 2;
  dungeon().m_isTileDone = false;
  Answer(Area::Dungeon, Action::Wall, R"("doorkey":1)");
  int called = 0;
  dungeon().Send_WallRequest({1, 0}, true, [&] { ++called; });
  // Checked before Done(): the tile counts as done from the moment the request goes out, not from
  // the reply.
  EXPECT_TRUE(dungeon().IsTileDone());
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(dungeon().GetKeyCount(), 1);

  // Declined: the callback waits for the move reply, which places the party.
  AnswerKind(Action::Move, "ResDungeonMove_Etc", R"("posx":4,"posy":0)");
  called = 0;
  dungeon().Send_WallRequest({1, 0}, false, [&] { ++called; });
  EXPECT_EQ(called, 0);
  Done();
  EXPECT_EQ(called, 1);
  // The move carries no direction or target, only the token, which is what makes it an empty move.
  EXPECT_EQ(Last(), (std::pair<std::string, gametest::Fields>{
                        "/Dungeon/Move", {{"token", std::string(nettest::kToken)}}}));
  EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{4, 0}));
}

TEST_F(DungeonTiles, AnElementWallTakesAHeroOnceAndTurnsBackWithoutOne) {
  // A copy, so it stays usable after ClearData(true) at the end of the test.
  const ConditionHeroData hero = dungeon().GetDungeonHeroList()[0];
  Answer(Area::Dungeon, Action::Assign, "");
  int called = 0;
  dungeon().Send_Assign({1, 0}, &hero, [&] { ++called; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(dungeon().FindPropertyWallHero({1, 0})->hero->heroid, 1);
  EXPECT_TRUE(dungeon().IsPropertyWallHero(1));
  EXPECT_FALSE(dungeon().IsUseUnit(hero));  // full HP, but holding the wall

  // The same holder again: called back at once, nothing sent.
  const size_t sent = game_.requests().size();
  called = 0;
  dungeon().Send_Assign({1, 0}, &hero, [&] { ++called; });
  // Checked before Done(), so the callback ran inside Send_Assign itself. The second check, after
  // Done(), shows that it is not run again.
  EXPECT_EQ(called, 1);
  Done();
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_EQ(called, 1);

  // Nobody chosen: an empty move, the callback after its reply.
  AnswerKind(Action::Move, "ResDungeonMove_Etc", R"("posx":0,"posy":0)");
  called = 0;
  dungeon().Send_Assign({2, 0}, nullptr, [&] { ++called; });
  EXPECT_EQ(called, 0);
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Last().first, "/Dungeon/Move");

  dungeon().ClearData(true);
  EXPECT_TRUE(dungeon().IsUseUnit(hero));
}

// The reply carries two currencies with different roles: currency is the new balance, so the
// account reads 503, while gain is what was won, so the bag shows 3. The index goes into the
// record, written as x, y and index joined by underscores: (6,0) with index 2 gives 6_0_2.
TEST_F(DungeonTiles, ACoinRewardAppliesShowsAndRecordsItsReward) {
  Answer(Area::Dungeon, Action::CoinReward,
         R"("index":2,"currency":{"gold":503},"gain":{"currency":{"gold":3}})");
  int called = 0, exited = 0;
  dungeon().Send_CoinReward(
      {6, 0}, [&] { ++called; }, [&] { ++exited; });
  Done();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 503);
  ASSERT_EQ(rewards_->bags.size(), 1u);
  EXPECT_EQ(rewards_->bags[0]->currency->gold, 3);
  // Closing the bag is what runs the caller's exit callback; the count of exactly 1 shows that it
  // had not run earlier.
  rewards_->exits[0]();
  EXPECT_EQ(exited, 1);
  EXPECT_TRUE(dungeon().IsReceivedCoinReward({6, 0}, 1));
  EXPECT_EQ(*(*dungeon().m_unlockDungeonList)[0]->coinrewardrecvs,
            (std::vector<std::string>{"6_0_2"}));
}

TEST_F(DungeonTiles, AFailedServiceChangesNothingAndReachesItsHandler) {
  struct Case {
    const char* name;
    Action action;
    std::function<void(std::function<void()>, DungeonManager::Failed)> send;
  };
  const ConditionHeroData hero = dungeon().GetDungeonHeroList()[0];
  const Case cases[] = {
      {"wall", Action::Wall,
       [&](auto done, auto failed) {
         dungeon().Send_WallRequest({1, 0}, true, done, failed);
       }},
      {"assign", Action::Assign,
       [&](auto done, auto failed) {
         dungeon().Send_Assign({1, 0}, &hero, done, failed);
       }},
      {"jail", Action::Jail,
       [&](auto done, auto failed) {
         dungeon().Send_FreezeUnlock({2, 0}, done, failed);
       }},
      {"coin reward", Action::CoinReward,
       [&](auto done, auto failed) {
         dungeon().Send_CoinReward({6, 0}, done, nullptr, failed);
       }},
  };
  // Jail, hammers and keys are filled once, before the loop: as no failure may alter them, the
  // same values must hold after each case. The item pair is hammers first, then keys.
  dungeon().m_jailHeroDic[{2, 0}] = 2;
  dungeon().m_dungeonItem = {3, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The HTTP status is 200 and the failure lies in the body's result, so this is a refused
    // request and not a broken connection.
    game_.answer(Area::Dungeon, c.action, gametest::Reply(200, R"({"result":17})"));
    int called = 0;
    std::optional<int32_t> failed;
    c.send([&] { ++called; }, [&](int32_t code) { failed = code; });
    Done();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(failed, 17);
    EXPECT_EQ(dungeon().GetKeyCount(), 4);
    EXPECT_EQ(dungeon().GetHammerCount(), 3);
    EXPECT_TRUE(dungeon().IsJailUnit(GridPoint{2, 0}));
    EXPECT_FALSE(dungeon().IsPropertyWallHero(1));
    EXPECT_EQ(dungeon().GetReceivedCoinRewardCount({6, 0}), 0);
  }
  EXPECT_TRUE(rewards_->bags.empty());
}

// A caller can rely on the order: its own callback first, then the refresh, then the escape with
// the tile's point. The second point, (3,0), has no entry in the jail map, and the same three
// steps are expected there, so the escape does not depend on a recorded hero.
TEST_F(DungeonTiles, AFreedJailCallsBackThenRefreshesThenLetsTheHeroEscape) {
  std::vector<std::string> order;
  DungeonManager::OnRefreshUI.add([&] { order.push_back("refresh"); });
  DungeonManager::OnEscapeFreeze.add(
      [&](GridPoint p) { order.push_back("escape " + DefineDungeon::PointToText(p)); });
  dungeon().m_jailHeroDic[{2, 0}] = 2;
  for (GridPoint point : {GridPoint{2, 0}, GridPoint{3, 0}}) {
    SCOPED_TRACE(DefineDungeon::PointToText(point));
    order.clear();
    Answer(Area::Dungeon, Action::Jail, R"("hammer":1,"escapeheroid":2)");
    dungeon().m_dungeonItem.hammerAmount = 2;
    dungeon().Send_FreezeUnlock(point, [&] { order.push_back("called"); });
    Done();
    EXPECT_EQ(order, (std::vector<std::string>{"called", "refresh",
                                               "escape " + DefineDungeon::PointToText(point)}));
    EXPECT_EQ(dungeon().GetHammerCount(), 1);
    EXPECT_EQ(dungeon().GetJailCount(), 0);
  }
}

// ---- Queries ----

TEST_F(DungeonTiles, ASeenTileNeverTurnsBackToBlurred) {
  struct Case {
    const char* steps;  // S: AddSeeTile, B: AddBlurTile
    bool see, blur;
  };
  for (const Case& c :
       {Case{"", false, false}, Case{"B", false, true}, Case{"S", true, false},
        Case{"SB", true, false}, Case{"BS", true, false}, Case{"BB", false, true}}) {
    SCOPED_TRACE(c.steps);
    // Resets the fog between cases. After BS the tile is seen, and BB could no longer make it read
    // blurred.
    dungeon().m_seeTileDic.clear();
    for (const char* s = c.steps; *s; ++s)
      *s == 'S' ? dungeon().AddSeeTile({1, 1}) : dungeon().AddBlurTile({1, 1});
    EXPECT_EQ(dungeon().IsSeeTile({1, 1}), c.see);
    EXPECT_EQ(dungeon().IsBlurTile({1, 1}), c.blur);
  }
}

// The lookup goes from the jail map to the party and then to the roster. Hero 1 is in the party,
// so his entry with 400/4 comes back; hero 3 is only in the roster and is given 0/0; hero 99 is in
// neither, so there is no result, just as for (4,0), where no one is jailed.
TEST_F(DungeonTiles, AJailedHeroIsTheParty_sEntryOrTheRoster_sHeroWithoutHp) {
  struct Case {
    GridPoint point;
    std::optional<std::string> hero;
  };
  dungeon().SetHeroCondition(1, 400, 4);
  dungeon().m_jailHeroDic = {{{1, 0}, 1}, {{2, 0}, 3}, {{3, 0}, 99}};
  for (const Case& c : {Case{{1, 0}, "1:400/4"}, Case{{2, 0}, "3:0/0"}, Case{{3, 0}, std::nullopt},
                        Case{{4, 0}, std::nullopt}}) {
    SCOPED_TRACE(DefineDungeon::PointToText(c.point));
    const auto found = dungeon().GetJailHero(c.point);
    std::optional<std::string> text;
    if (found)
      text = std::to_string(found->hero->heroid) + ":" + std::to_string(found->hpPercent) + "/" +
             std::to_string(found->mpPercent);
    EXPECT_EQ(text, c.hero);
  }
  EXPECT_EQ(dungeon().GetJailCount(), 3);
  EXPECT_TRUE(dungeon().IsJailUnit(3));
  EXPECT_FALSE(dungeon().IsJailUnit(2));
  EXPECT_TRUE(dungeon().IsExistHero(1));
  EXPECT_FALSE(dungeon().IsExistHero(3));  // not in the party
  dungeon().m_randomTileDic[{4, 0}] = 5;
  EXPECT_EQ(dungeon().FindRandomTile({4, 0}), 5);
  EXPECT_EQ(dungeon().FindRandomTile({1, 0}), 0);
}

TEST_F(DungeonTiles, AWallHolderOutsideThePartyIsNoPropertyHolder) {
  dungeon().PushWallHero({1, 0}, 3);  // in the roster, below the level
  EXPECT_EQ(dungeon().FindPropertyWallHero({1, 0}), nullptr);
  // The two overloads part here. Asking by point requires the holder to be in the party, so hero 3
  // does not count; asking by hero id looks at the stored holder alone and finds him.
  EXPECT_FALSE(dungeon().IsPropertyWallHero(GridPoint{1, 0}));
  EXPECT_TRUE(dungeon().IsPropertyWallHero(3));
  // A second push on the same point replaces the holder, so (1,0) now yields hero 2.
  dungeon().PushWallHero({1, 0}, 2);
  EXPECT_EQ(dungeon().FindPropertyWallHero({1, 0})->hero->heroid, 2);
  dungeon().ClearPropertyWallData();
  EXPECT_FALSE(dungeon().IsPropertyWallHero(2));
}

}  // namespace
