// The battle clock, special-skill pauses, the shade and the developer switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CombatPresentation.h"
#include "core/Utils.h"
#include "model/DataStorage/DataAreas.h"

namespace {

using Battle::CharacterFlag;
using Battle::GameModeType;
using Battle::InGameStateType;

class Clock : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Init installs a handler in this static hook, so it would reach into the next test if it were
    // not cleared both before and after.
    CharacterBase::PauseForSpecialSkill = nullptr;
  }
  void TearDown() override {
    CharacterBase::PauseForSpecialSkill = nullptr;
    // Also covers the derived Pauses fixture, which puts its own settings into this static
    // pointer.
    Battle::Constants::BattleConstants.reset();
    BattleFixture::TearDown();
  }
  // A battle of the mode in PLAY with one living unit per side.
  void StartBattle(GameModeType mode) {
    // The mode has to be set before Init, and the units are placed only once Init has set up the
    // battle.
    Stage().CurrentGameMode = mode;
    Controller().Init(false, false, 1);
    ally = PlaceUnit(true, {-1.0f, 0.0f}, {});
    enemy = PlaceUnit(false, {1.0f, 0.0f}, {});
    // A pause time above zero holds the clock. Zero lets the first step count.
    Controller().m_fCurPauseTime = 0.0f;
  }
  // Steps of the clock check alone until the phase leaves PLAY; the step count.
  int32_t StepsToTimeOut(int32_t limit = 100000) {
    // Counts from 1, so a result of 1 means that the very first check ended the phase. The limit
    // turns a clock that does not run out into -1 instead of an endless loop.
    for (int32_t step = 1; step <= limit; ++step) {
      Controller().HandleCheckLimitTime();
      if (Controller().CurGameState != InGameStateType::PLAY) return step;
    }
    return -1;
  }
  bool Paused(const CharacterBase* u) const { return u->FlagEquals(CharacterFlag::PAUSED); }
  CharacterBase* ally = nullptr;
  CharacterBase* enemy = nullptr;
};

// Of the 90 s, 89 must pass before less than one is left: 89 / 0.02075 = 4289.2, so the 4290th
// step leaves about 0.98 s. That step still reports its time; the next one ends the battle without
// a report, hence 4290 entries for 4291 steps.
TEST_F(Clock, TimeRunsOutInTheStepAfterTheRemainderDropsBelowOneSecond) {
  StartBattle(GameModeType::CAMPAIN);
  std::vector<float> shown;
  InGameController::OnChangeTime.add([&](float left) { shown.push_back(left); });
  // 90 s in steps of 0.02075 s counted in single precision: 4290 counting steps, then the one
  // that finds less than a second.
  EXPECT_EQ(StepsToTimeOut(), 4291);
  ASSERT_EQ(shown.size(), 4290u);
  EXPECT_LT(shown.back(), 1.0f);
  EXPECT_GE(shown[shown.size() - 2], 1.0f);
  // Whole seconds are cut, not rounded: 0.98 s left gives 0, and 89.02 s played gives 89.
  EXPECT_EQ(Controller().CurLimitTimeSeconds(), 0);
  EXPECT_EQ(Controller().CurPlayTimeSeconds(), 89);
  EXPECT_EQ(Controller().CurGameState, InGameStateType::GAMEOVER);
  EXPECT_TRUE(ally->FlagEquals(CharacterFlag::GAMEEND));
  EXPECT_TRUE(enemy->FlagEquals(CharacterFlag::GAMEEND));
}

TEST_F(Clock, ExactlyOneSecondLeftStillCountsAStep) {
  StartBattle(GameModeType::CAMPAIN);
  // The limit is compared with "less than one", so exactly 1.0 is counted down to 0.97925 and only
  // the following check ends the battle.
  Controller().m_fCurLimitTime = 1.0f;
  Controller().HandleCheckLimitTime();
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
  EXPECT_EQ(Controller().m_fCurLimitTime, 1.0f - Battle::Constants::DELTA_TIME_REAL);
  Controller().HandleCheckLimitTime();
  EXPECT_EQ(Controller().CurGameState, InGameStateType::GAMEOVER);
}

TEST_F(Clock, TimeOutIsAWinOnlyInTheGuildHunt) {
  const std::pair<GameModeType, bool> cases[] = {{GameModeType::GUILD_HUNT, true},
                                                 {GameModeType::CAMPAIN, false},
                                                 {GameModeType::TOWER, false},
                                                 {GameModeType::DUNGEON, false}};
  for (auto [mode, win] : cases) {
    StartBattle(mode);
    // Already below one second, so the first check decides. StartBattle puts the phase back to
    // PLAY for each mode.
    Controller().m_fCurLimitTime = 0.5f;
    EXPECT_EQ(StepsToTimeOut(), 1) << engine::enum_name(mode);
    EXPECT_EQ(Controller().IsBattleWin(), win) << engine::enum_name(mode);
  }
}

TEST_F(Clock, ThePauseHoldsTheClockAndADecidedEndStopsIt) {
  StartBattle(GameModeType::CAMPAIN);
  Controller().m_fCurLimitTime = 10.0f;
  // A running pause stops both counters, the time left and the time played.
  Controller().m_fCurPauseTime = 2.0f;
  Controller().HandleCheckLimitTime();
  EXPECT_EQ(Controller().m_fCurLimitTime, 10.0f);
  EXPECT_EQ(Controller().m_fCurPlayTime, 0.0f);
  // The value that marks a timer as run out; with it the clock counts again.
  Controller().m_fCurPauseTime = Utils::COOLTIME_FIRED;
  Controller().HandleCheckLimitTime();
  EXPECT_FLOAT_EQ(Controller().m_fCurLimitTime, 10.0f - Battle::Constants::DELTA_TIME_REAL);
  EXPECT_EQ(Controller().CurPlayTimeMS(), 20);  // 20.75 ms truncated
  // Half a second left would time out at this check. The phase stays PLAY because the end of the
  // battle is already being handled.
  Controller().m_bCheckEndToIdleDelay = true;
  Controller().m_fCurLimitTime = 0.5f;
  Controller().HandleCheckLimitTime();
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PLAY);
}

TEST_F(Clock, ATimeOutOutsidePlayDecidesTheResultButKeepsThePhase) {
  // Guild hunt is used because its time-out is a win, so the result set by the time-out can be
  // seen although the phase stays PAUSE.
  StartBattle(GameModeType::GUILD_HUNT);
  Controller().m_fCurLimitTime = 0.0f;
  Controller().ChangeGameState(InGameStateType::PAUSE);
  Controller().HandleCheckLimitTime();
  EXPECT_EQ(Controller().CurGameState, InGameStateType::PAUSE);
  EXPECT_TRUE(Controller().IsBattleWin());
}

// 96 steps of 0.02075 s make 1.992 s, so the 97th is the first to pass 2 s, and the action runs in
// that same step. A timer on real time must give the same count whatever the speed tier.
TEST_F(Clock, ATwoSecondRealTimerFiresInItsNinetySeventhStepAtEveryTier) {
  for (int32_t fast : {1, 2, 3, 4}) {
    DataStorage::DATA_BATTLE::SetFast(fast);
    StartBattle(GameModeType::CAMPAIN);
    int32_t firedAt = 0, step = 0;
    Controller().AddTimer(2.0f, InGameController::InGameTimerType::DELTATIME_REAL,
                          [&] { firedAt = step; });
    for (step = 1; step <= 100 && firedAt == 0; ++step) Controller().HandleUpdateInGameTimer();
    EXPECT_EQ(firedAt, 97) << fast;
  }
}

TEST_F(Clock, ATimerAddedByAnActionIsFirstCountedInTheNextStep) {
  StartBattle(GameModeType::CAMPAIN);
  std::vector<std::string> fired;
  // A delay of 0 fires in the first update. If a timer added by an action were counted in the same
  // pass, "second" would already appear after one call.
  Controller().AddTimer(0.0f, InGameController::InGameTimerType::DELTATIME, [&] {
    fired.push_back("first");
    Controller().AddTimer(0.0f, InGameController::InGameTimerType::DELTATIME,
                          [&] { fired.push_back("second"); });
  });
  Controller().HandleUpdateInGameTimer();
  EXPECT_EQ(fired, std::vector<std::string>{"first"});
  Controller().HandleUpdateInGameTimer();
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

// ---- Special-skill pauses ----------------------------------------------------------------------

class Pauses : public Clock {
 protected:
  void SetUp() override {
    // The base SetUp runs first; the settings installed here are released by Clock's TearDown.
    Clock::SetUp();
    auto settings = std::make_shared<Battle::BattleConstantsGroup>();
    settings->SkillCasterPauseDuration = 0.5f;
    settings->SkillFadeDelay = 0.1f;
    Battle::Constants::BattleConstants = settings;
  }
  // Steps of the pause check until the predicate holds; the step count.
  template <class P>
  int32_t StepsUntil(P done, int32_t limit = 1000) {
    // The pause check runs before the fade check, and the predicate is read after both. A
    // predicate that is true at once therefore runs one step, and one that stays false runs the
    // whole limit.
    for (int32_t step = 1; step <= limit; ++step) {
      Controller().HandleCheckPauseTime();
      Controller().HandleCheckSkillFadeTime();
      if (done()) return step;
    }
    return -1;
  }
};

TEST_F(Pauses, ACasterResumesAfterItsPauseAndTheOthersAfterTheFullDuration) {
  StartBattle(GameModeType::CAMPAIN);
  int ended = 0;
  // Two timers start together: the caster's own of 0.5 s from the settings and the general one of
  // 1.0 s. The handler belongs to the end of the general one.
  Controller().PauseGameForSpecialSkill(ally, true, 1.0f, true, [&] { ++ended; });
  EXPECT_TRUE(Paused(ally));
  EXPECT_TRUE(Paused(enemy));
  EXPECT_EQ(Controller().m_nSkillPauseCount, 1);
  EXPECT_EQ(Controller().CurrentPauseCharacter.get(), ally);
  // 0.5 s: 25 counting steps, the 26th fires the caster's pause.
  EXPECT_EQ(StepsUntil([&] { return !Paused(ally); }), 26);
  EXPECT_TRUE(Paused(enemy));
  // 1.0 s takes 49 counting steps and fires in the 50th. 26 steps have already run, so 24 remain.
  EXPECT_EQ(StepsUntil([&] { return !Paused(enemy); }), 49 - 26 + 1);
  EXPECT_EQ(ended, 1);
  // The handlers are dropped once they have run. The further 100 steps check that nothing calls
  // them again.
  EXPECT_TRUE(Controller().OnEndPause.empty());
  StepsUntil([] { return false; }, 100);
  EXPECT_EQ(ended, 1);
}

TEST_F(Pauses, APauseStartedByAnEndingPauseEndsWithItsOwnHandler) {
  StartBattle(GameModeType::CAMPAIN);
  int first = 0;
  int second = 0;
  // The handler starts a new pause while the old one is still ending. The new handler must neither
  // be called along with the first nor be wiped when the finished ones are cleared.
  Controller().PauseGameForSpecialSkill(ally, true, 0.2f, false, [&] {
    ++first;
    Controller().PauseGameForSpecialSkill(ally, true, 0.2f, false, [&] { ++second; });
  });
  StepsUntil([&] { return first == 1; });
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(Controller().IsPaused());
  // 0.2 s needs 10 counting steps and one to fire, so 100 steps are ample for the second pause to
  // end.
  StepsUntil([] { return false; }, 100);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(Pauses, AnArenaEnemyCasterKeepsActingThroughItsFreeze) {
  StartBattle(GameModeType::ARENA);
  Controller().PauseGameForSpecialSkill(enemy, true, 1.0f, false, nullptr);
  EXPECT_FALSE(Paused(enemy));
  EXPECT_TRUE(Paused(ally));
  // No caster timer is running, since there is no frozen caster to release early.
  EXPECT_EQ(Controller().m_fCurCasterPauseTime, 0.0f);
  // A caster of the player's side is frozen too.
  StartBattle(GameModeType::ARENA);
  Controller().PauseGameForSpecialSkill(ally, true, 1.0f, false, nullptr);
  EXPECT_TRUE(Paused(ally));
  EXPECT_TRUE(Paused(enemy));
}

TEST_F(Pauses, TheStartFreezeSparesTheCasterAndNoCasterReleasesAll) {
  StartBattle(GameModeType::CAMPAIN);
  // Unlike the pause of the skill itself, the start freeze leaves its caster free to act.
  Controller().PauseGameForSpecialSkillStart(ally, 0.5f);
  EXPECT_FALSE(Paused(ally));
  EXPECT_TRUE(Paused(enemy));
  EXPECT_TRUE(Controller().IsPaused());
  // Without a caster the call ends the pause on the spot: the units are released and the timer is
  // marked as fired, with no step run in between.
  Controller().PauseGameForSpecialSkill(nullptr, false, 0.0f, false, nullptr);
  EXPECT_FALSE(Paused(enemy));
  EXPECT_FALSE(Controller().IsPaused());
  EXPECT_EQ(Controller().m_fCurPauseTime, Utils::COOLTIME_FIRED);
}

TEST_F(Pauses, TheShadeGoesOffAfterTheLastOverlappingSkillEnds) {
  StartBattle(GameModeType::CAMPAIN);
  std::vector<bool> shade;
  InGameController::OnChangeSpriteActive.add([&](bool on) { shade.push_back(on); });
  StepsUntil([] { return true; });  // the fade timer of InitSystem fires at once
  shade.clear();
  // Each skill raises the waiting count by one and switches the shade on again, so two entries are
  // expected.
  Controller().PauseGameForSpecialSkill(ally, true, 0.2f, true, nullptr);
  Controller().PauseGameForSpecialSkill(enemy, true, 0.2f, true, nullptr);
  EXPECT_EQ(shade, (std::vector<bool>{true, true}));
  // One of the two skills is done, which leaves the count at 1. The 20 steps below are well past
  // the 0.1 s fade, so only the waiting skill can be what keeps the shade.
  Controller().CompletePauseSkillAnimation();
  // 0.1 s of fade: with one skill still waiting the shade stays.
  StepsUntil([] { return false; }, 20);
  EXPECT_EQ(shade.size(), 2u);
  Controller().CompletePauseSkillAnimation();
  Controller().CompletePauseSkillAnimation();  // never below 0
  EXPECT_EQ(Controller().m_nSkillPauseCount, 0);
  // 0.1 s takes 5 counting steps and the 6th switches the shade off, counted from the completion
  // that brought the count to 0.
  EXPECT_EQ(StepsUntil([&] { return shade.size() == 3; }), 6);
  EXPECT_FALSE(shade.back());
}

TEST_F(Pauses, TheUnitsPauseHookPausesThroughTheController) {
  StartBattle(GameModeType::CAMPAIN);
  CharacterBase::PauseForSpecialSkill = nullptr;
  // The hook was emptied just before, so a handler found here was installed by this Init.
  Controller().Init(false, false, 1);
  ASSERT_TRUE(static_cast<bool>(CharacterBase::PauseForSpecialSkill));
  ally = PlaceUnit(true, {}, {});
  // Goes through the static hook as a unit would; the pause time and the skill count show that it
  // arrived at the controller.
  CharacterBase::PauseForSpecialSkill(*ally, 1.5f, false);
  EXPECT_EQ(Controller().m_fCurPauseTime, 1.5f);
  EXPECT_EQ(Controller().m_nSkillPauseCount, 1);
}

// Each toggle returns the new state. A bare controller is enough, as no battle or fixture is
// involved.
TEST(DeveloperSwitches, ToggleBetweenZeroAndOne) {
  InGameController c;
  EXPECT_TRUE(c.ToggleCheatOneKill());
  EXPECT_FALSE(c.ToggleCheatOneKill());
  EXPECT_TRUE(c.ToggleCheatInvincible());
  EXPECT_EQ(c.IsCheatEnable_Invincible, 1);
  c.SetCheatMultSpeed(3.0f);
  EXPECT_EQ(c.Encryt_MultSpeed, 3.0f);
}

}  // namespace

namespace {

// The clock as the play phase runs it, one step per frame.
class ClockFrames : public Clock {
 protected:
  // Runs whole world ticks instead of single checks, so the order of the checks within a frame
  // counts too. Returns -1 if the battle has not ended within the limit.
  int32_t FramesToGameOver(int32_t limit = 10000) {
    for (int32_t frame = 1; frame <= limit; ++frame) {
      world().tick();
      if (Controller().CurGameState == InGameStateType::GAMEOVER) return frame;
    }
    return -1;
  }
};

TEST_F(ClockFrames, ACutInPauseNearTheEndHoldsTheClockForItsLength) {
  DataStorage::DATA_BATTLE::SetFast(2);
  // A fixed frame time keeps it at one clock step per frame, which gives the same 4291 as calling
  // the check directly.
  SetFrameTime(Battle::Constants::TARGET_DELTA_TIME);
  StartBattle(GameModeType::CAMPAIN);
  EXPECT_EQ(FramesToGameOver(), 4291);

  StartBattle(GameModeType::CAMPAIN);
  Controller().m_fCurLimitTime = 5.0f;
  world().tick();
  // Read after a first tick, so the clock is known to be running before the pause holds it.
  const float held = Controller().m_fCurLimitTime;
  Controller().PauseGameForSpecialSkill(ally, true, 2.0f, false, nullptr);
  // 2 s of pause: 96 steps leave a little of it, during which the clock stands.
  for (int k = 0; k < 96; ++k) world().tick();
  EXPECT_EQ(Controller().m_fCurLimitTime, held);
  // The 97th step uses up the last 0.008 s of the pause, and the clock counts in that same frame,
  // because the pause timer is handled before the clock.
  world().tick();
  EXPECT_LT(Controller().m_fCurLimitTime, held);
  EXPECT_TRUE(Paused(enemy));  // the pause timer fires in the step after it reached 0
  world().tick();
  EXPECT_FALSE(Paused(enemy));
}

}  // namespace

namespace {

TEST_F(Pauses, TheDeathOfThePausingCasterEndsThePause) {
  // Emptied so that the assertion below proves that Init installed the presentation.
  CombatPresentation::Installed = nullptr;
  StartBattle(GameModeType::CAMPAIN);
  Controller().Init(false, false, 1);
  ally = PlaceUnit(true, {}, {});
  enemy = PlaceUnit(false, {}, {});
  ASSERT_NE(CombatPresentation::Installed, nullptr);
  Controller().PauseGameForSpecialSkill(ally, true, 1.5f, false, nullptr);
  // The pause belongs to the ally, so the end of another unit must leave it running.
  CombatPresentation::Installed->EndSpecialSkillPauseOf(*enemy);  // not the caster
  EXPECT_TRUE(Controller().IsPaused());
  // Releases everyone at once: no step is run between this call and the checks, although the 1.5 s
  // have not passed.
  CombatPresentation::Installed->EndSpecialSkillPauseOf(*ally);
  EXPECT_FALSE(Controller().IsPaused());
  EXPECT_FALSE(Paused(enemy));
  // Static, and not reset by the fixture code above, so the test clears it itself.
  CombatPresentation::Installed = nullptr;
}

}  // namespace
