// The dungeon manager against the loopback game server: the fields each Dungeon call sends, the
// enter, start, continue and cancel replies, each move reply kind with the common steps after it,
// a failed or kind-less move, and the state helpers the replies use (point and coin texts, the
// forced way, the bomb counter, the party order, tile kinds and groups, fast mode).

#include "content/dungeon/DungeonManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "content/heroes/HeroManager.h"
#include "labyrinth/MazeHeroes.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/DungeonTables.h"

namespace {

using namespace dungeontest;

// The replies are set before the calls. Move gets its own because a reply without a kind header
// takes the failure path, while the other calls accept an empty one.
TEST_F(DungeonRequests, EachCallSendsItsFields) {
  for (auto action : {Action::Enter, Action::ExploreStart, Action::ExploreContinue,
                      Action::ExploreCancel, Action::Progress, Action::Begin})
    Answer(Area::Dungeon, action, "");
  AnswerKind(Action::Move, "ResDungeonMove_Etc", R"("posx":1,"posy":0)");
  const std::string token(nettest::kToken);
  const contenttest::SentCall calls[] = {
      {"/Dungeon/Enter", "GET", [&] { dungeon().Send_Enter(nullptr); }, {{"token", token}}},
      {"/Dungeon/ExploreStart",
       "GET",
       [&] { dungeon().Send_DungeonExploreStart(1, nullptr); },
       {{"id", "1"}, {"token", token}}},
      {"/Dungeon/ExploreContinue",
       "GET",
       [&] { dungeon().Send_DungeonExploreContinue(nullptr); },
       {{"token", token}}},
      {"/Dungeon/ExploreCancel",
       "GET",
       [&] { dungeon().Send_DungeonExploreCancel(nullptr); },
       {{"token", token}}},
      {"/Dungeon/Progress",
       "GET",
       [&] { dungeon().Send_DungeonProgress(nullptr); },
       {{"token", token}}},
      {"/Dungeon/Move",
       "GET",
       [&] { dungeon().Send_DungeonMove("RRU", nullptr); },
       {{"way", "RRU"}, {"token", token}}},
      {"/Dungeon/Begin",
       "GET",
       [&] { dungeon().Send_BattleBegin("1;2", nullptr); },
       {{"heroids", "1;2"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

// Each entry of unlocks feeds two maps under its dungeonid: progress becomes the best percent and
// makecoin the coin tally. The null between the two records must be skipped without ending the
// read, or dungeon 2 would be missing.
TEST_F(DungeonRequests, AnEnterWithoutARunFillsTheBestPercentsAndCoinTallies) {
  Answer(Area::Dungeon, Action::Enter,
         R"("playingid":0,"unlocks":[{"dungeonid":1,"progress":40,"makecoin":30},null,)"
         R"({"dungeonid":2,"progress":5,"makecoin":7}])");
  bool called = false;
  dungeon().Send_Enter([&] { called = true; });
  Done();
  EXPECT_TRUE(called);
  EXPECT_FALSE(dungeon().IsPlayingDungeon());
  EXPECT_TRUE(dungeon().IsStartPoint());
  EXPECT_FLOAT_EQ(dungeon().m_dungeonBestProgressDic[1], 40.0f);
  EXPECT_FLOAT_EQ(dungeon().m_dungeonBestProgressDic[2], 5.0f);
  EXPECT_EQ(dungeon().m_dungeonCoinGainValueDic[1], 30);
  EXPECT_EQ(dungeon().m_dungeonCoinGainValueDic[2], 7);
  // Both are handles, so this checks identity: a record appended through one list must show in the
  // other.
  EXPECT_EQ(dungeon().m_unlockDungeonList, dungeon().m_sDungeonDataList);
}

TEST_F(DungeonRequests, AStartOfAnUnlistedDungeonAppendsItsRecordAndTakesHeroesAtTheLevel) {
  Start();
  EXPECT_EQ(dungeon().GetDungeonID(), 1);
  ASSERT_EQ(dungeon().m_unlockDungeonList->size(), 1u);
  EXPECT_EQ((*dungeon().m_unlockDungeonList)[0]->dungeonid, 1);
  // The entry level is 10 and counts as high enough: heroes 1 (level 30) and 2 (level 10) join,
  // hero 3 (level 9) stays out.
  EXPECT_EQ(Party(), (std::vector<std::string>{"1:100000/0", "2:100000/0"}));
  // The map has tile 9, Random, at (4,0). The start reply's "4_0":5 takes its place, and index 5
  // is Heal in the tile table.
  EXPECT_EQ(dungeon().GetTileType(1, {4, 0}), T::HEAL);  // the drawn tile, not the random one
  EXPECT_EQ(dungeon().GetConditionRewardList(), (std::vector<GridPoint>{{3, 0}}));
  // A condition reward is recorded as text on the appended record.
  dungeon().AddConditionRewardData({3, 0});
  EXPECT_EQ(*(*dungeon().m_unlockDungeonList)[0]->condrewardrecvs,
            (std::vector<std::string>{"3_0"}));
  // The hero at the level leaves when the exploration is cleared.
  dungeon().ClearData(true);
  EXPECT_EQ(Party(), (std::vector<std::string>{"1:100000/0"}));
  EXPECT_FALSE(dungeon().IsPlayingDungeon());
}

// One reply restores the whole run, and it also holds entries to drop: text that is not a point,
// repeats, a jail without a hero, a hero outside the roster and a coin index below 1. Each is left
// out without disturbing its neighbours.
TEST_F(DungeonRequests, AContinueRestoresTheRunAndLandsOnAPendingTile) {
  Answer(Area::Dungeon, Action::ExploreContinue,
         R"("play":{"dungeonid":1,"posx":1,"posy":0,"hammer":2,"doorkey":3,)"
         R"("buff":{"atk":4,"def":5},"opentiles":["0_0","1_0","x_0"],"usedtiles":["0_0","0_0"],)"
         R"("jailheroids":{"2_0":1,"3_0":0,"5_0":99},"coinrewardrecvs":["4_0_1","4_0_1","4_0_0"],)"
         R"("conditions":[{"heroid":2,"hp":0,"mp":10}],"bombcount":2})");
  dungeon().Send_DungeonExploreContinue(nullptr);
  Done();
  EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{1, 0}));
  EXPECT_EQ(dungeon().GetHammerCount(), 2);
  EXPECT_EQ(dungeon().GetKeyCount(), 3);
  EXPECT_EQ(dungeon().GetAtkBuff(), 4);
  EXPECT_EQ(dungeon().GetDefBuff(), 5);
  EXPECT_EQ(dungeon().m_seeTileDic.size(), 2u);
  EXPECT_EQ(dungeon().m_useTileList, (std::vector<GridPoint>{{0, 0}}));
  // Hero id 0 at 3_0 is no hero and 99 at 5_0 is not in the roster, so only hero 1 stays jailed.
  EXPECT_EQ(dungeon().m_jailHeroDic, (std::map<GridPoint, int32_t>{{GridPoint{2, 0}, 1}}));
  // Coin rewards count from 1 in the texts and from 0 in the map: 4_0_1 becomes index 0, its
  // repeat adds nothing, and 4_0_0 is dropped because it would be index -1.
  EXPECT_EQ(dungeon().m_coinRewardDic[(GridPoint{4, 0})], (std::vector<int32_t>{0}));
  EXPECT_EQ(Party(), (std::vector<std::string>{"1:100000/0", "2:0/10"}));
  EXPECT_EQ(dungeon().GetBombCount(), 2);
  EXPECT_FALSE(dungeon().IsTileDone());  // an unused battle tile
  // A jailed hero may not fight; a dead one neither.
  EXPECT_FALSE(dungeon().IsUseUnit(dungeon().GetDungeonHeroList()[0]));
  EXPECT_FALSE(dungeon().IsUseUnit(dungeon().GetDungeonHeroList()[1]));
}

// Start() runs again for each kind, so state from one case does not reach the next: the debuff
// case reads -3 and -2 only because the 3 and 2 of the buff case are gone.
TEST_F(DungeonRequests, EachMoveKindAppliesItsEffectThenTheCommonSteps) {
  struct Case {
    const char* kind;
    std::string members;
    std::function<void(DungeonManager&)> check;
  };
  const std::string base = R"("posx":1,"posy":0,"progress":12.5)";
  const Case cases[] = {
      {"ResDungeonMove_Jail", base + R"(,"heroid":2)",
       [](DungeonManager& d) {
         EXPECT_EQ(d.m_jailHeroDic.at({1, 0}), 2);
       }},
      {"ResDungeonMove_Escape", base + R"(,"hammer":4)",
       [](DungeonManager& d) { EXPECT_EQ(d.GetHammerCount(), 4); }},
      {"ResDungeonMove_Battle", base + R"(,"enemies":[{"tableid":9}],"battlereward":{"exp":1})",
       [](DungeonManager& d) {
         // A battle leaves the tile pending until a finish ends it, whereas a Trap or Etc tile is
         // done on arrival.
         EXPECT_FALSE(d.IsTileDone());
         EXPECT_EQ(d.GetEnemyHeroList()->size(), 1u);
         EXPECT_NE(d.GetReward(), nullptr);
       }},
      {"ResDungeonMove_Buff", base + R"(,"addatk":3,"adddef":2)",
       [](DungeonManager& d) {
         EXPECT_EQ(std::pair(d.GetAtkBuff(), d.GetDefBuff()), std::pair(3, 2));
       }},
      {"ResDungeonMove_Debuff", base + R"(,"subatk":3,"subdef":2)",
       [](DungeonManager& d) {
         EXPECT_EQ(std::pair(d.GetAtkBuff(), d.GetDefBuff()), std::pair(-3, -2));
         // The last-change values keep the size the server sent, 3 and 2, while the running buffs
         // take it with a minus sign.
         EXPECT_EQ(std::pair(d.GetLastBuffValueAtk(), d.GetLastBuffValueDef()), std::pair(3, 2));
       }},
      {"ResDungeonMove_RandomReward",
       base + R"(,"makegold":100,"makehexp":50,"reward":{"currency":{"dungeoncoin":6}})",
       [](DungeonManager& d) {
         EXPECT_EQ(d.GetDungeonRandomRewardLimitData().makeGold, 100);
         EXPECT_EQ(d.m_dungeonCoinGainValueDic[1], 6);
       }},
      {"ResDungeonMove_ConditionReward",
       base + R"(,"achieve":true,"score":3,"goalscore":3,"reward":{"exp":1})",
       [](DungeonManager& d) {
         EXPECT_TRUE(d.GetConditionRewardData().isGoal);
         EXPECT_TRUE(d.IsUseTile({1, 0}));
       }},
      {"ResDungeonMove_Trap", base, [](DungeonManager& d) { EXPECT_TRUE(d.IsTileDone()); }},
      {"ResDungeonMove_Mate", base + R"(,"candidates":[{"tableid":5}])",
       [](DungeonManager& d) { EXPECT_EQ(d.GetMateCandidateList()->size(), 1u); }},
      {"ResDungeonMove_BuffReset", base, [](DungeonManager& d) { EXPECT_EQ(d.GetAtkBuff(), 0); }},
      {"ResDungeonMove_Etc", base, [](DungeonManager& d) { EXPECT_TRUE(d.IsTileDone()); }},
      {"ResDungeonMove_Bomb", base + R"(,"bombcount":3)",
       [](DungeonManager& d) { EXPECT_EQ(d.GetTmpBombCount(), 3); }},
      {"ResDungeonMove_BombClear", base,
       [](DungeonManager& d) {
         EXPECT_TRUE(d.IsUseTile({1, 0}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Start();
    AnswerKind(Action::Move, c.kind, c.members);
    bool called = false;
    dungeon().Send_DungeonMove("R", [&] { called = true; });
    Done();
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(dungeon().m_dungeonProgressDic[1], 12.5f);
    EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{1, 0}));
    c.check(dungeon());
  }
}

// The server's choose() picks the reply by name here, which shows that each kind is recognised and
// leads to exactly one success callback. A name that selects no kind must reach the failure
// callback instead.
TEST_F(DungeonRequests, EveryChosenReplyKindReachesTheHandlerAndTheBareRecordFails) {
  struct Case {
    Action action;
    const char* kind;
  };
  // The bare record ("" or the base class's own name) names no kind: it fails.
  const Case cases[] = {
      {Action::Move, "ResDungeonMove_Escape"},
      {Action::Move, "ResDungeonMove_Jail"},
      {Action::Move, "ResDungeonMove_Etc"},
      {Action::Move, "ResDungeonMove_Battle"},
      {Action::Move, "ResDungeonMove_Buff"},
      {Action::Move, "ResDungeonMove_Debuff"},
      {Action::Move, "ResDungeonMove_RandomReward"},
      {Action::Move, "ResDungeonMove_ConditionReward"},
      {Action::Move, "ResDungeonMove_Trap"},
      {Action::Move, "ResDungeonMove_Mate"},
      {Action::Move, "ResDungeonMove_BuffReset"},
      {Action::Move, "ResDungeonMove_Bomb"},
      {Action::Move, "ResDungeonMove_BombClear"},
      {Action::Move, ""},
      {Action::Move, "ResDungeonMove"},
      {Action::Finish, "ResDungeonFinish_Victory"},
      {Action::Finish, "ResDungeonFinish_Defeat"},
      {Action::Finish, ""},
      {Action::Finish, "ResDungeonFinish"},
  };
  Answer(Area::Quest, Action::New, "");
  for (const Case& c : cases) {
    const std::string kind = c.kind;
    const bool bare = kind.empty() || kind == "ResDungeonMove" || kind == "ResDungeonFinish";
    SCOPED_TRACE(kind.empty() ? "bare" : kind);
    Start();
    // The tile is set pending so that the last check can tell a finish, which ends it, from a
    // move, which leaves it alone.
    dungeon().m_isTileDone = false;
    game_.choose(Area::Dungeon, c.action, kind);
    int called = 0;
    // Empty means the failure callback never ran, which is not the same as its running with code
    // 0, the code for a bare reply.
    std::optional<int32_t> failed;
    const auto fail = [&](int32_t code) { failed = code; };
    if (c.action == Action::Move) {
      dungeon().Send_DungeonMove(
          "R", [&] { ++called; }, fail);
    } else {
      dungeon().Send_BattleFinish(
          true, "", 0, "", [&](auto) { ++called; }, fail);
    }
    Done();
    EXPECT_EQ(called, bare ? 0 : 1);
    EXPECT_EQ(failed, bare ? std::optional<int32_t>(0) : std::nullopt);
    // A finish ends the pending tile; a move leaves it as it was.
    EXPECT_EQ(dungeon().IsTileDone(), !bare && c.action == Action::Finish);
  }
}

// A forceway turns the reply's point into a destination: the party stays at (0,0), where the move
// began, and (3,1) is kept together with the way still to be walked.
TEST_F(DungeonRequests, AForcedWayPutsThePartyBackAndConditionsResetTheUnlisted) {
  Start();
  // Hero 1 gets worn values that the reply then leaves out. A hero missing from the reply's
  // conditions is reset, so it returns to 100000/0 instead of keeping 500/20.
  dungeon().SetHeroCondition(1, 500, 20);
  AnswerKind(Action::Move, "ResDungeonMove_Etc",
             R"("posx":3,"posy":1,"forceway":"RRU","conditions":[{"heroid":2,"hp":700,"mp":9}])");
  dungeon().Send_DungeonMove("R", nullptr);
  Done();
  EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{0, 0}));
  EXPECT_EQ(dungeon().m_dungeonForceMoveData.destPoint, (GridPoint{3, 1}));
  EXPECT_EQ(Party(), (std::vector<std::string>{"1:100000/0", "2:700/9"}));
  std::vector<std::pair<int32_t, char>> runs;
  const auto take = [&](int32_t n, char c) { runs.emplace_back(n, c); };
  dungeon().GetForceMoveWay({}, 0, take);
  dungeon().GetForceMoveWay({}, 0, take);
  // Each call hands out one run of equal letters and drops it from the way, so RRU takes two
  // calls.
  EXPECT_EQ(runs, (std::vector<std::pair<int32_t, char>>{{2, 'R'}, {1, 'U'}}));
}

// A battle tile is normally pending after the move, but a party without a living hero cannot
// fight, so the tile must not wait for a battle.
TEST_F(DungeonRequests, ABattleMoveWithADeadPartyLeavesTheTileDone) {
  Start();
  dungeon().SetHeroCondition(1, 0, 0);
  dungeon().SetHeroCondition(2, 0, 0);
  // The reply has to repeat the zero hp: heroes left out of the conditions are reset to 100000, so
  // without these entries both would be alive again.
  AnswerKind(Action::Move, "ResDungeonMove_Battle",
             R"("posx":1,"posy":0,"conditions":[{"heroid":1,"hp":0},{"heroid":2,"hp":0}])");
  dungeon().Send_DungeonMove("R", nullptr);
  Done();
  EXPECT_TRUE(dungeon().IsTileDone());
}

// A well-formed reply that names no kind reports code 0, and a nonzero result reports that result,
// 17. The first carries posx 5, so a party still at (0,0) shows that its fields were not applied.
TEST_F(DungeonRequests, AFailedOrKindlessMoveChangesNothingAndReportsFailure) {
  struct Case {
    const char* name;
    std::function<void()> answer;
    int32_t code;
  };
  const Case cases[] = {
      {"kind-less", [&] { AnswerKind(Action::Move, "", R"("posx":5)"); }, 0},
      {"failed",
       [&] { game_.answer(Area::Dungeon, Action::Move, gametest::Reply(200, R"({"result":17})")); },
       17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    c.answer();
    bool called = false;
    std::optional<int32_t> failed;
    dungeon().Send_DungeonMove(
        "R", [&] { called = true; }, [&](int32_t code) { failed = code; });
    Done();
    EXPECT_FALSE(called);
    EXPECT_EQ(failed, c.code);
    EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{0, 0}));
  }
}

// Only a successful start replaces the current run: dungeon 2 is refused with 17, so dungeon 1
// stays current until the cancel ends it.
TEST_F(DungeonRequests, ACancelEndsTheRunAndAFailedStartKeepsIt) {
  Start();
  game_.answer(Area::Dungeon, Action::ExploreStart, gametest::Reply(200, R"({"result":17})"));
  dungeon().Send_DungeonExploreStart(2, nullptr);
  Done();
  EXPECT_EQ(dungeon().GetDungeonID(), 1);
  Answer(Area::Dungeon, Action::ExploreCancel, "");
  dungeon().Send_DungeonExploreCancel(nullptr);
  Done();
  EXPECT_FALSE(dungeon().IsPlayingDungeon());
  EXPECT_TRUE(dungeon().IsStartPoint());
}

// ---- State helpers ----

TEST(DungeonTexts, PointAndCoinTextsSkipWhatDoesNotParse) {
  // A point is exactly two whole numbers joined by an underscore. A minus sign is allowed; a
  // missing, empty, extra or non-numeric part gives no value rather than half a point.
  struct Case {
    const char* text;
    std::optional<GridPoint> point;
  };
  for (const Case& c :
       {Case{"3_4", GridPoint{3, 4}}, Case{"-2_0", GridPoint{-2, 0}}, Case{"3", std::nullopt},
        Case{"a_1", std::nullopt}, Case{"1_", std::nullopt}, Case{"1_2_3", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DefineDungeon::ReadPoint(c.text), c.point);
  }
  const auto coin = DefineDungeon::ReadCoinReward("3_4_2");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->point, (GridPoint{3, 4}));
  // The third part counts from 1 in the text and from 0 in the record, so 2 is read as index 1.
  // That is also why 3_4_0 must fail below.
  EXPECT_EQ(coin->index, 1);
  for (const char* bad : {"3_4", "3_4_0", "3_4_x", "x_4_1"})
    EXPECT_FALSE(DefineDungeon::ReadCoinReward(bad)) << bad;
  EXPECT_EQ(DefineDungeon::PointToText({-1, 7}), "-1_7");
}

// Twelve equal letters exceed the limit of ten, so the first removal takes ten and leaves LL, and
// the second takes the last two.
TEST(DungeonTexts, AForcedWayIsHandedOutInRunsOfAtMostTen) {
  DefineDungeon::DungeonForceMoveData force;
  force.SetForceWay(std::string(12, 'L'));
  EXPECT_EQ(force.moveValue, 12);
  force.RemoveFirstWay();
  EXPECT_EQ(force.forceWay, "LL");
  EXPECT_EQ(force.moveValue, 2);
  force.RemoveFirstWay();
  EXPECT_EQ(force.moveValue, 0);
  force.RemoveFirstWay();  // nothing for a blank way
  EXPECT_EQ(force.forceWay, "");
}

// From 2, the first step leaves 1 and returns false; the second returns true and sets BOMB_IDLE.
// Both raise the event. A further step while idle returns false and raises nothing, so true comes
// once per countdown.
TEST_F(DungeonRequests, BombStepsRaiseTheChangeUntilTheLast) {
  int raised = 0;
  // The handler captures a local of this test by reference, so it must not stay registered; the
  // fixture's TearDown clears the event.
  DungeonManager::OnBombChange.add([&] { ++raised; });
  dungeon().SetBombCount(2);
  raised = 0;
  EXPECT_FALSE(dungeon().ClientMoveByBomb());
  EXPECT_EQ(dungeon().GetBombCount(), 1);
  EXPECT_TRUE(dungeon().ClientMoveByBomb());
  EXPECT_EQ(dungeon().GetBombCount(), DungeonManager::BOMB_IDLE);
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(dungeon().ClientMoveByBomb());
  EXPECT_EQ(raised, 2);
}

// The heroes are chosen so that each rule decides a place. Hero 4 leads by level 25 although its
// third argument is the lowest; hero 3, without a fourth argument, precedes those that pass 3;
// hero 5 beats hero 2 by 6 against 5 in the third; hero 1 has 0 hp and goes last.
TEST_F(DungeonRequests, ThePartyIsSortedDeadLastThenLevelSyncAndGrade) {
  auto& list = dungeon().m_dungeonHeroList;
  list.clear();
  list.emplace_back(Hero(1, 20, 5), 0, 0, false);
  list.emplace_back(Hero(2, 20, 5, 3), 100000, 0, false);
  list.emplace_back(Hero(3, 20, 4), 100000, 0, false);
  list.emplace_back(Hero(4, 25, 1), 100000, 0, false);
  list.emplace_back(Hero(5, 20, 6, 3), 100000, 0, false);
  dungeon().SortHeroList();
  std::vector<int32_t> ids;
  for (const auto& e : list) ids.push_back(e.hero->heroid);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 3, 5, 2, 1}));
}

TEST_F(DungeonRequests, TileKindsAndGroupsComeFromTheTablesAndTheDrawnTiles) {
  struct Case {
    int32_t dungeon;
    GridPoint point;
    T type;
  };
  // No run was started, so the draw for (4,0) is set by hand. Index 6 is Mate and replaces the
  // map's Random tile.
  dungeon().m_randomTileDic[{4, 0}] = 6;
  // A point without a map row reads as NORMAL: (9,9) lies outside dungeon 1's map, and dungeon 2
  // has no map, so its (1,0) is not a battle tile.
  for (const Case& c :
       {Case{1, {1, 0}, T::BATTLE}, Case{1, {2, 0}, T::BATTLEBOSS}, Case{1, {4, 0}, T::MATE},
        Case{1, {9, 9}, T::NORMAL}, Case{2, {1, 0}, T::NORMAL}}) {
    EXPECT_EQ(dungeon().GetTileType(c.dungeon, c.point), c.type);
  }
  // The monster helpers take no arguments: they find the group row through the current dungeon and
  // the player's point. Group 1 at (2,0) has a row; group 0 at (1,0) has none, which gives the
  // fallbacks 100 and 0.
  dungeon().m_dungeonID = 1;
  dungeon().m_playerPoint = {2, 0};
  EXPECT_EQ(dungeon().GetMonsterAddHP(), 150);
  EXPECT_EQ(dungeon().GetMonsterAddDMG(), 120);
  EXPECT_EQ(dungeon().GetStageBattleID(), 77);
  dungeon().m_playerPoint = {1, 0};  // no group
  EXPECT_EQ(dungeon().GetMonsterAddHP(), 100);
  EXPECT_EQ(dungeon().GetStageBattleID(), 0);
}

TEST_F(DungeonRequests, FastModeShortensMovesAndSpeedsAnimations) {
  // Fast mode cuts a move to three quarters, 0.4 to 0.3, and scales animations by the inverse, 1 /
  // 0.75 = 1.3333, which keeps the two in step.
  DataStorage::DATA_DUNGEON::SetFast(true);
  EXPECT_FLOAT_EQ(DungeonManager::GetMoveTime(0.4f), 0.3f);
  EXPECT_FLOAT_EQ(DungeonManager::GetAnimScale(1.0f), 1.3333f);
  // The setting is static, so leaving it on would affect later tests.
  DataStorage::DATA_DUNGEON::SetFast(false);
  EXPECT_FLOAT_EQ(DungeonManager::GetMoveTime(0.4f), 0.4f);
}

}  // namespace

namespace {

// Adds the troop whose slots tie the hp and mp values of a finish to heroes. The slots hold hero
// 2, nobody and hero 1, so slot order differs from party order and mixing up the two would show in
// the results.
class DungeonFinish : public DungeonRequests {
 protected:
  void SetUp() override {
    DungeonRequests::SetUp();
    DataStorage::DATA_BATTLE::SetTroop(
        DataStorage::DATA_BATTLE::TroopModeType::DUNGEON,
        MakeSharedList<std::optional<Battle::HeroSelectValue>>(
            {Battle::HeroSelectValue(2), Battle::HeroSelectValue(0), Battle::HeroSelectValue(1)}));
    Answer(Area::Quest, Action::New, "");
  }
};

// The reply's kind decides the outcome, not the call's first argument, which is true for the
// defeat as well. A victory keeps the party on its tile and credits the stored coins, with a key
// only on the boss tile. A defeat gives neither and moves the party to the reply's (7,7).
TEST_F(DungeonFinish, AVictoryOnTheBossTileGivesOneKeyAndADefeatPutsThePartyBack) {
  struct Case {
    const char* kind;
    GridPoint tile;
    std::vector<std::string> party;
    int32_t keys;
    bool winnerAnim;
    int64_t coins;
    GridPoint after;
    std::vector<int32_t> enemyHp;
  };
  // Troop slot 0 holds hero 2, slot 2 hero 1; the enemies read from part 10 on.
  const std::string hpmps = "500;5;0;0;600;6;0;0;0;0;70;7;80;8";
  // The hp and mp values come in pairs. Five troop slots fill parts 0 to 9: 500;5 is hero 2, 600;6
  // is hero 1, and the zeros belong to slots without a hero. The enemies' 70 and 80 hp are stored
  // only on a defeat; after a victory they keep the 1 set below.
  const Case cases[] = {
      {"ResDungeonFinish_Victory", {2, 0}, {"1:600/6", "2:500/5"}, 1, true, 4, {2, 0}, {1, 1}},
      {"ResDungeonFinish_Victory", {1, 0}, {"1:600/6", "2:500/5"}, 0, false, 4, {1, 0}, {1, 1}},
      {"ResDungeonFinish_Defeat", {2, 0}, {"1:600/6", "2:500/5"}, 0, false, 0, {7, 7}, {70, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Start();
    dungeon().m_playerPoint = c.tile;
    // The coins are credited from this stored bag, which holds 4, and not from the reply's
    // battlereward, which carries only experience.
    dungeon().m_rewardResponse = std::make_shared<D::SProperty>();
    dungeon().m_rewardResponse->currency = std::make_shared<D::SCurrency>();
    dungeon().m_rewardResponse->currency->dungeoncoin = 4;
    dungeon().m_enemyBattleHeroList = MakeSharedList<Shared<D::SConditionHero>>(
        {std::make_shared<D::SConditionHero>(), std::make_shared<D::SConditionHero>()});
    for (const auto& e : *dungeon().m_enemyBattleHeroList) e->hp = 1;
    dungeon().m_dungeonCoinGainValueDic[1] = 0;
    dungeon().m_isTileDone = false;
    AnswerKind(Action::Finish, c.kind, R"("posx":7,"posy":7,"battlereward":{"exp":1})");
    bool called = false;
    dungeon().Send_BattleFinish(
        true, "replay", 9, hpmps,
        [&](Shared<ServerProtocol::ResDungeonFinish> res) { called = res != nullptr; });
    Done();
    EXPECT_TRUE(called);
    EXPECT_TRUE(dungeon().IsTileDone());
    EXPECT_EQ(Party(), c.party);
    EXPECT_EQ(dungeon().GetKeyCount(), c.keys);
    EXPECT_EQ(dungeon().ShowWinnerAnim, c.winnerAnim);
    EXPECT_EQ(dungeon().m_dungeonCoinGainValueDic[1], c.coins);
    EXPECT_EQ(dungeon().GetPlayerPoint(), c.after);
    std::vector<int32_t> hp;
    for (const auto& e : *dungeon().m_enemyBattleHeroList) hp.push_back(e->hp);
    EXPECT_EQ(hp, c.enemyHp);
    EXPECT_EQ(dungeon().IsDefeat(), std::string(c.kind) == "ResDungeonFinish_Defeat");
    // A boss victory sets this flag, so it is cleared to let the next case start from false.
    dungeon().ShowWinnerAnim = false;
  }
}

// Code 0 is the reply without a kind and 17 the refused call. After either, the tile must still be
// pending, as it was before the finish.
TEST_F(DungeonFinish, AKindlessOrFailedFinishChangesNothingAndReportsFailure) {
  for (int32_t code : {0, 17}) {
    SCOPED_TRACE(code);
    Start();
    dungeon().m_isTileDone = false;
    if (code == 0) {
      AnswerKind(Action::Finish, "", R"("posx":7)");
    } else {
      game_.answer(Area::Dungeon, Action::Finish, gametest::Reply(200, R"({"result":17})"));
    }
    bool called = false;
    std::optional<int32_t> failed;
    dungeon().Send_BattleFinish(
        false, "", 0, "1;1", [&](auto) { called = true; }, [&](int32_t c) { failed = c; });
    Done();
    EXPECT_FALSE(called);
    EXPECT_EQ(failed, code);
    EXPECT_FALSE(dungeon().IsTileDone());
  }
}

}  // namespace
