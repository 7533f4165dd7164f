// The walking party on a dungeon map against the loopback game server, frame by frame on the
// manual clock: a tap walks the route and sends the way at its end, a stop tile sends the way so
// far and stops, a tap during the walk changes the route at the next step and keeps the letters,
// a dice walks the forced way without sending, a bomb's last step stops with "hit"; beside them
// the dice probe, the reactions, the animations, the facing and the fast mode's timings.

#include "screens/dungeon/DungeonFieldCharacter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "engine/base/log.h"
#include "screens/dungeon/ClearPopup.h"
#include "screens/dungeon/ConditionBattleInfomationPopup.h"
#include "screens/dungeon/DungeonMainPopup.h"
#include "screens/lobby/DialogManager.h"
#include "screens/quest/dialog/DialogPopup.h"

namespace dungeontest {
namespace {

TEST_F(DungeonWalkTest, ATapWalksTheRouteFrameByFrameAndSendsTheWayAtItsEnd) {
  Build();
  AnswerMoveTo({4, 0});
  int ends = 0;
  DungeonFieldCharacter::OnMoveEnd.add([&] { ++ends; });
  Tap({4, 0});
  ASSERT_TRUE(party->m_routeCoroutine);
  EXPECT_EQ(party->m_standTile, (GridPoint{1, 0}));  // the target tile as soon as a step starts
  EXPECT_EQ(party->m_curAnim, "run_lantern");
  // Half a step of 0.75 s: the figure stands between the two tiles.
  world().run_seconds(0.375);
  const float half = PartyAt().x;
  EXPECT_GT(half, TileAt({0, 0}).x);
  EXPECT_LT(half, TileAt({1, 0}).x);
  EXPECT_TRUE(Ways().empty());
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  EXPECT_EQ(Ways(), (std::vector<std::string>{"RRRR"}));
  EXPECT_EQ(party->m_standTile, (GridPoint{4, 0}));
  EXPECT_EQ(PartyAt(), TileAt({4, 0}));
  EXPECT_EQ(party->m_prevTile, (GridPoint{3, 0}));
  EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{4, 0}));
  EXPECT_EQ(party->m_curAnim, "idle_lantern");
  EXPECT_EQ(ends, 1);
  // Facing right: x scale -1, which the next route search reads as a left look.
  EXPECT_TRUE(party->IsLeftLook());
}

TEST_F(DungeonWalkTest, AStopTileInTheRouteSendsTheWaySoFarAndStopsThere) {
  Build({{{1, 0}, T::BATTLE}});
  AnswerMoveTo({1, 0});
  int ends = 0;
  DungeonFieldCharacter::OnMoveEnd.add([&] { ++ends; });
  Tap({4, 0});
  // The battle tile's popup holds the move's end until it closes.
  const auto battlePopup = [] {
    auto* popup = GuiManager::Instance()->Find<ConditionBattleInfomationPopup>();
    return popup && popup->object().active_self() ? popup : nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return battlePopup() != nullptr; }));
  EXPECT_EQ(ends, 0);
  battlePopup()->OnExit();
  ASSERT_TRUE(RunUntil([&] { return Idle() && ends == 1; }));
  Done();
  EXPECT_EQ(Ways(), (std::vector<std::string>{"R"}));
  EXPECT_EQ(party->m_standTile, (GridPoint{1, 0}));
  EXPECT_EQ(party->m_curAnim, "idle_lantern");
}

TEST_F(DungeonWalkTest, ATapDuringTheWalkChangesTheRouteAtTheNextStepAndKeepsTheLetters) {
  Build();
  AnswerMoveTo({1, 2});
  Tap({4, 0});
  world().run_seconds(0.2);
  // The tap only records the target; the step under way goes on to (1, 0).
  Tap({1, 2});
  EXPECT_EQ(party->m_newRequestMove, (std::optional<GridPoint>{{1, 2}}));
  EXPECT_EQ(party->m_standTile, (GridPoint{1, 0}));
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  EXPECT_EQ(Ways(), (std::vector<std::string>{"RUU"}));
  EXPECT_EQ(party->m_standTile, (GridPoint{1, 2}));
}

TEST_F(DungeonWalkTest, ATapOnTheOriginDuringAWalkIsKeptAsANewTarget) {
  Build();
  AnswerMoveTo({0, 0});
  Tap({2, 0});
  world().run_seconds(0.2);
  Tap({0, 0});
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  EXPECT_EQ(Ways(), (std::vector<std::string>{"RL"}));
  EXPECT_EQ(party->m_standTile, (GridPoint{0, 0}));
}

TEST_F(DungeonWalkTest, ADiceWalksTheForcedWayWithoutSendingOrEndingAMove) {
  Build({{{3, 0}, T::BLOCK}});
  int ends = 0;
  DungeonFieldCharacter::OnMoveEnd.add([&] { ++ends; });
  DungeonMainPopup::OnEndMoveDiceEffect.raise(3, 'R');
  EXPECT_TRUE(party->m_isDontOtherMove);
  // Taps are ignored while the forced walk runs.
  Tap({0, 2});
  ASSERT_TRUE(RunUntil([&] { return !party->m_isDontOtherMove; }));
  EXPECT_EQ(party->m_standTile, (GridPoint{2, 0}));
  EXPECT_EQ(dungeon().GetPlayerPoint(), (GridPoint{2, 0}));
  EXPECT_TRUE(Ways().empty());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(party->m_curAnim, "idle_lantern");
}

TEST_F(DungeonWalkTest, TheDiceProbeStopsBeforeAPointWithoutTileOrABlock) {
  Build({{{2, 0}, T::BLOCK}, {{0, 1}, T::WALL}, {{5, 1}, T::BROKEN}});
  dungeon().AddUseTile({5, 1});  // a used BROKEN tile blocks
  struct Case {
    GridPoint stand;
    int32_t n;
    char letter;
    std::optional<GridPoint> target;
  };
  for (const Case& c : {Case{{0, 0}, 3, 'R', GridPoint{1, 0}},  // the BLOCK two tiles away
                        Case{{1, 0}, 3, 'R', std::nullopt},     // the BLOCK right next to it
                        Case{{0, 0}, 2, 'U', GridPoint{0, 2}},  // over the WALL
                        Case{{0, 0}, 5, 'U', GridPoint{0, 2}},  // before the grid's edge
                        Case{{0, 0}, 1, 'D', std::nullopt},     // no tile below
                        Case{{3, 1}, 3, 'R', GridPoint{4, 1}},  // the used BROKEN tile
                        Case{{0, 0}, 0, 'R', std::nullopt}, Case{{0, 0}, 2, 'X', std::nullopt}}) {
    party->m_standTile = c.stand;
    EXPECT_EQ(party->DiceTarget(c.n, c.letter), c.target)
        << DefineDungeon::PointToText(c.stand) << " " << c.n << c.letter;
  }
}

TEST_F(DungeonWalkTest, ABombCountsDownOverBombTilesAndItsLastStepStopsWithAHit) {
  Build({{{1, 0}, T::BOMB}});
  AnswerMoveTo({2, 0});
  dungeon().SetBombCount(2);
  std::vector<std::string> anims;
  Tap({4, 0});
  ASSERT_TRUE(RunUntil([&] {
    if (anims.empty() || anims.back() != party->m_curAnim) anims.push_back(party->m_curAnim);
    return Idle() && !Ways().empty();
  }));
  Done();
  // The BOMB tile does not stop a running bomb; the step that spends it does.
  EXPECT_EQ(Ways(), (std::vector<std::string>{"RR"}));
  EXPECT_EQ(party->m_standTile, (GridPoint{2, 0}));
  EXPECT_NE(std::find(anims.begin(), anims.end(), "hit"), anims.end());
  EXPECT_EQ(dungeon().GetBombCount(), DungeonManager::BOMB_IDLE);
}

TEST_F(DungeonWalkTest, AReportedMoveFailureEndsTheWalk) {
  Build({{{1, 0}, T::BATTLE}});
  game_.answer(Area::Dungeon, Action::Move, gametest::Reply(500, "{}"));
  Tap({4, 0});
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  EXPECT_EQ(party->m_standTile, (GridPoint{1, 0}));
  EXPECT_FALSE(party->m_routeCoroutine);
}

TEST_F(DungeonWalkTest, APendingDecisionTurnsATapIntoANewPressOfTheStandTile) {
  Build({{{1, 0}, T::WALL}, {{2, 0}, T::MATE}});
  struct Case {
    GridPoint stand;
    const char* toast;
  };
  for (const Case& c : {Case{{1, 0}, "toast_dungeon_tile_wall_not_ahead"},
                        Case{{2, 0}, "toast_dungeon_tile_mate_not_select"}}) {
    GuiManager::ClearAll();
    GuiManager::Instance();
    party->m_standTile = c.stand;
    dungeon().m_isTileDone = false;
    Tap({4, 2});
    EXPECT_FALSE(party->m_routeCoroutine);
    EXPECT_EQ(party->m_standTile, c.stand);
    EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), c.toast);
  }
}

TEST_F(DungeonWalkTest, FastModeShortensTheStepAndSpeedsTheRun) {
  Build();
  struct Case {
    bool fast;
    float step, runScale;
  };
  for (const Case& c : {Case{false, 0.75f, 1.0f}, Case{true, 0.5625f, 1.3333f}}) {
    DataStorage::DATA_DUNGEON::SetFast(c.fast);
    EXPECT_FLOAT_EQ(party->StepTime(), c.step);
    party->SetAnimation("run_lantern", true, nullptr);
    EXPECT_FLOAT_EQ(skel->time_scale, c.runScale);
    party->SetAnimation("idle_lantern", true, nullptr);
    EXPECT_FLOAT_EQ(skel->time_scale, 1.0f);
  }
  DataStorage::DATA_DUNGEON::SetFast(false);
}

TEST_F(DungeonWalkTest, TheReactionOfAStopTileAndItsWait) {
  Build();
  setting->popupWaitTime = 2.0f;
  struct Case {
    T kind;
    const char* anim;  // what plays: a clip the skeleton lacks plays "idle_lantern"
    float wait;
  };
  for (const Case& c :
       {Case{T::BATTLE, "atk_01", 2.0f}, Case{T::BATTLEBOSS, "atk_01", 2.0f},
        Case{T::DEBUFFATK, "cc_terror", 2.0f}, Case{T::JAIL, "cc_terror", 2.0f},
        Case{T::MOVEUP, "idle_lantern", 2.0f}, Case{T::TRAP, "hit", 2.0f},
        Case{T::HEAL, "idle_lantern", 0.1f}, Case{T::NORMAL, "idle_lantern", 0.1f}}) {
    party->SetAnimation("run_lantern", true, nullptr);
    EXPECT_FLOAT_EQ(party->UpdateCharacterAnim(c.kind), c.wait) << engine::enum_name(c.kind);
    EXPECT_EQ(party->m_curAnim, c.anim) << engine::enum_name(c.kind);
  }
}

TEST_F(DungeonWalkTest, AnimationsDropARepeatedCallbackAndShowTheLanternOnlyForIdleAndRun) {
  Build();
  int done = 0;
  party->SetAnimation("win", false, [&] { ++done; });
  party->SetAnimation("win", false, [&] { done += 100; });  // dropped
  EXPECT_FALSE(lantern->object().active_self());
  world().run_seconds(0.6);
  EXPECT_EQ(done, 1);
  // A looping clip calls back after its first round only.
  party->SetAnimation("hit", true, [&] { ++done; });
  world().run_seconds(1.2);
  EXPECT_EQ(done, 2);
  party->SetAnimation("run_lantern", true, nullptr);
  EXPECT_TRUE(lantern->object().active_self());
  party->SetAnimation("cc_stun", false, nullptr);  // missing: idles
  EXPECT_EQ(party->m_curAnim, "idle_lantern");
  EXPECT_EQ(skel->current()->name, "idle_lantern");
  EXPECT_FALSE(lantern->object().active_self());
  // The winning animation goes back to idling, and then its follow-up runs once.
  int cheered = 0;
  party->PlayWinningAnim([&] { ++cheered; });
  EXPECT_EQ(party->m_curAnim, "win");
  EXPECT_EQ(cheered, 0);
  world().run_seconds(0.6);
  EXPECT_EQ(party->m_curAnim, "idle_lantern");
  EXPECT_EQ(cheered, 1);
}

// A leader whose hero has no skeleton data (its art is not there) plays nothing: its animations
// idle without asking the skeleton, and nothing is logged at error level.
TEST_F(DungeonWalkTest, AFigureWithoutSkeletonDataPlaysNothingAndLogsNoError) {
  Build();
  auto* bare =
      world().create_object("Bare", &party->object())->add_component<engine::anim::SkeletonView>();
  party->m_baseCharacterSkel = bare;
  std::vector<std::string> errors;
  const uint64_t listener =
      engine::log::add_listener([&errors](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Error) errors.emplace_back(text);
      });
  for (const char* anim : {"run_lantern", "win", "idle_lantern"}) {
    party->SetAnimation(anim, anim != std::string_view("win"), nullptr);
    EXPECT_EQ(party->m_curAnim, "idle_lantern") << anim;
  }
  engine::log::remove_listener(listener);
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(bare->current(), nullptr);
}

TEST_F(DungeonWalkTest, TheWayLettersAndTheFacing) {
  Build();
  struct Case {
    ARROW arrow;
    const char* letter;
  };
  for (const Case& c : {Case{ARROW::LEFT, "L"}, Case{ARROW::RIGHT, "R"}, Case{ARROW::TOP, "U"},
                        Case{ARROW::BOTTOM, "D"}, Case{ARROW::THIS, " "}})
    EXPECT_EQ(DungeonFieldCharacter::GetArrowToRoute(c.arrow), c.letter);
  AnswerMoveTo({1, 1});
  Tap({1, 1});  // right first (the cheaper first step facing right), then up
  ASSERT_TRUE(RunUntil([&] { return Idle() && !Ways().empty(); }));
  Done();
  EXPECT_EQ(party->object().transform().local_scale().x, -1.0f);
  AnswerMoveTo({0, 1});
  Tap({0, 1});
  ASSERT_TRUE(RunUntil([&] { return Idle() && Ways().size() == 2; }));
  Done();
  EXPECT_EQ(Ways()[1], "L");
  EXPECT_EQ(party->object().transform().local_scale().x, 1.0f);
}

// The dungeon's clear notice when it is shown, else null.
ClearPopup* ShownClearPopup() {
  auto* popup = GuiManager::Instance()->Find<ClearPopup>();
  return popup && popup->object().active_self() ? popup : nullptr;
}

}  // namespace
TEST_F(DungeonWalkTest, AWalkAfterTheDungeonIsClearedShowsTheClearNoticeOnce) {
  DataStorage::DATA_DUNGEON::Reset();
  Build();
  // Below 100 percent a walk's end shows nothing.
  dungeon().m_dungeonProgressDic[1] = 99.0f;
  DungeonFieldCharacter::OnMoveEnd.raise();
  world().run_seconds(0.1);
  EXPECT_EQ(ShownClearPopup(), nullptr);
  dungeon().m_dungeonProgressDic[1] = 100.0f;
  DungeonFieldCharacter::OnMoveEnd.raise();
  EXPECT_EQ(ShownClearPopup(), nullptr);  // one frame later
  world().run_seconds(0.1);
  ClearPopup* popup = ShownClearPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_desc->key, "ui_localize_dungeon_clear_desc");
  EXPECT_TRUE(popup->m_rewardList.empty());
  popup->OnExit();
  // Switched off for good on this device.
  EXPECT_FALSE(DataStorage::DATA_DUNGEON::IsShowClearPopup(1));
  DungeonFieldCharacter::OnMoveEnd.raise();
  world().run_seconds(0.1);
  EXPECT_EQ(ShownClearPopup(), nullptr);
  DataStorage::DATA_DUNGEON::Reset();
}

TEST_F(DungeonWalkTest, TheClearNoticeWaitsUntilTheDialoguesHaveClosed) {
  DataStorage::DATA_DUNGEON::Reset();
  DialogPopup::Register();
  Build();
  const auto line = [](const char* key) {
    return std::vector<DialogData>{
        DialogData(0.1f, true, DIALOG_TYPE::LEFT, 103, key, DIALOG_PLAY_TYPE::NONE, nullptr)};
  };
  ASSERT_NE(DialogPopup::Open(line("first")), nullptr);
  dungeon().m_dungeonProgressDic[1] = 100.0f;
  DungeonFieldCharacter::OnMoveEnd.raise();
  world().run_seconds(0.5);
  EXPECT_EQ(ShownClearPopup(), nullptr);
  // The first dialogue closes and another opens in the same frame: the notice waits for it too.
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  ASSERT_NE(DialogPopup::Open(line("second")), nullptr);
  world().run_seconds(0.5);
  EXPECT_EQ(ShownClearPopup(), nullptr);
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_EQ(ShownClearPopup(), nullptr);  // one frame later
  world().run_seconds(0.1);
  ClearPopup* popup = ShownClearPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_desc->key, "ui_localize_dungeon_clear_desc");
  popup->OnExit();
  // Later dialogues bring no second notice.
  ASSERT_NE(DialogPopup::Open(line("third")), nullptr);
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  world().run_seconds(0.1);
  EXPECT_EQ(ShownClearPopup(), nullptr);
  DialogManager::OpenDialogPopup = nullptr;
  DataStorage::DATA_DUNGEON::Reset();
}

}  // namespace dungeontest
