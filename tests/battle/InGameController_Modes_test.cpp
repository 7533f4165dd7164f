// The mode start-ups, the guild-war supporters and support MP, the guild boss's reward steps and
// boxes, the world boss's HP display and the ranked PvE season-break check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BuffStandIn.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/objects/BossDropItem.h"
#include "battle/setup/BattleStageManager.h"
#include "battle/setup/BattleSystemInit.h"
#include "core/Utils.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/rows/GuildTables.h"

namespace {

using Battle::GameModeType;
namespace Constants = Battle::Constants;

// The base set-up runs before the lines added here and the base tear-down after them, so both
// additions work while the base fixture is up.
class Modes : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    DataStorage::DATA_BATTLE::SetFast(2);
    // The start-up table reads a camera size of 0 as this 4, so a start-up that leaves the size
    // alone and one that applies the origin both end at 4.
    Controller().CameraSizeOrigin = 4.0f;
    // Several tests compare the whole request log with an exact list, so requests made during
    // set-up must not be left in it.
    services.asked.clear();
  }
  void TearDown() override {
    // Drops simulated input, so that a press cannot reach the next test.
    engine::ui::InputSim::reset();
    BattleFixture::TearDown();
  }
  // One fixed step of the parts under test, in the guild-war step's order: the timers, then the
  // support cool-downs.
  void SupportStep() {
    // The timers go first, so a timer added by the cool-down check waits for the next step. With
    // the two calls swapped it would run out in the step that added it, and the first supporter
    // would come a step earlier than the test below expects.
    Controller().HandleUpdateInGameTimer();
    Controller().HandleCheckGuildBattleSpawnSupportUnitCooltime();
  }
};

// The scene initializer's support spawns, as "<index> <ally|enemy>".
class RecordingSystemInit : public BattleSystemInit {
 public:
  // Keeps the order of the calls as well as their arguments; the supporter test reads both the
  // sequence and, from the growth of the list, the step of each spawn.
  std::vector<std::string> spawned;
  void SpawnUnit_Support(int32_t unitIndex, bool ally) override {
    spawned.push_back(std::to_string(unitIndex) + (ally ? " ally" : " enemy"));
  }
};

// Each row runs one start-up on the same controller and compares the flags, area limits, camera
// size and speed it leaves. Because the rows share one controller and static values, whatever a
// row may change has to be put back before the next.
TEST_F(Modes, EachStartUpSetsWhatItsModeForces) {
  struct Case {
    const char* what;
    GameModeType mode;
    // All the start-ups in the table take one int32_t and return nothing, so a member pointer lets
    // a single loop call them.
    void (InGameController::*start)(int32_t);
    bool replay, autoOn, simulation, guildWar, worldBoss;
    float areaX, areaUpper, areaUnder;
    float cameraSize;  // 0: the size Init gives
    // Expects the request that switches the cameras off. It goes with the arena simulation but not
    // with the guild-war simulation, so it cannot be derived from the simulation column.
    bool camerasOff;
  };
  using C = InGameController;
  const std::vector<Case> cases = {
      {"campaign", GameModeType::CAMPAIN, &C::InitForCampaign, false, false, false, false, false,
       2.0f, 2.5f, -2.5f, 0, false},
      {"arena simulation", GameModeType::ARENA, &C::InitForArenaSimulation, false, true, true,
       false, false, 2.0f, 2.5f, -2.5f, 0, true},
      {"arena result", GameModeType::ARENA, &C::InitForArenaResult, false, true, false, false,
       false, 2.0f, 2.5f, -2.5f, 0, false},
      {"arena replay", GameModeType::ARENA, &C::InitForArenaReplay, true, true, false, false, false,
       2.0f, 2.5f, -2.5f, 0, false},
      {"guild-war simulation", GameModeType::GUILD_WAR, &C::InitForGuildWarSimulation, false, true,
       true, true, false, 2.5f, 3.0f, -3.0f, 0, false},
      {"guild-war result", GameModeType::GUILD_WAR, &C::InitForGuildWarResult, false, true, false,
       true, false, 2.5f, 3.0f, -3.0f, 5.2f, false},
      {"guild-war replay", GameModeType::GUILD_WAR, &C::InitForGuildWarReplay, true, true, false,
       true, false, 2.5f, 3.0f, -3.0f, 5.2f, false},
      {"world boss", GameModeType::WORLDBOSS, &C::InitForWorldBoss, false, true, false, false, true,
       3.0f, 0.0f, -3.0f, 5.2f, false},
      {"world-boss replay", GameModeType::WORLDBOSS, &C::InitForWorldBossReplay, true, true, false,
       false, true, 3.0f, 0.0f, -3.0f, 5.2f, false},
      {"replay of an arena", GameModeType::ARENA, &C::InitForReplay, true, true, false, false,
       false, 2.0f, 2.5f, -2.5f, 0, false},
      {"replay of a guild war", GameModeType::GUILD_WAR, &C::InitForReplay, true, true, false, true,
       false, 2.5f, 3.0f, -3.0f, 5.2f, false},
      {"replay of a world boss", GameModeType::WORLDBOSS, &C::InitForReplay, true, true, false,
       false, true, 3.0f, 0.0f, -3.0f, 5.2f, false},
      // A replay without a cast record is played on auto.
      {"replay of a campaign stage", GameModeType::CAMPAIN, &C::InitForReplay, true, true, false,
       false, false, 2.0f, 2.5f, -2.5f, 0, false},
  };
  InGameController& c = Controller();
  for (const Case& k : cases) {
    // Has to be set before the start-up: InitForReplay gets the same argument in all its rows and
    // tells an arena, a guild war, a world boss and a campaign stage apart by this mode.
    Stage().CurrentGameMode = k.mode;
    // Cleared so that a true afterwards comes from this row's start-up and not from the row
    // before.
    c.IsAuto = false;
    services.asked.clear();
    // A guild-war or world-boss row leaves 5.2 here, which would fail a following row that expects
    // 4.
    services.orthographicSize = 4.0f;
    // The multiplier is static and a simulation row raises it, while the other rows expect 1.
    InGameController::GameSpeedMult = 1.0f;
    (c.*k.start)(7);
    EXPECT_EQ(c.IsReplay, k.replay) << k.what;
    EXPECT_EQ(c.IsAuto, k.autoOn) << k.what;
    EXPECT_EQ(c.IsSimulation, k.simulation) << k.what;
    EXPECT_EQ(c.IsGuildWar, k.guildWar) << k.what;
    EXPECT_EQ(c.IsWorldBossMode, k.worldBoss) << k.what;
    if (k.worldBoss) {
      EXPECT_TRUE(c.IsFullAuto) << k.what;
    }
    // The limits are writable globals that the start-ups set. The world boss's upper limit of 0
    // keeps its area to the lower half, from -3 to 0, where the other modes have limits of equal
    // size above and below.
    EXPECT_EQ(Constants::BATTLE_AREA_LIMIT_POSX_BATTLE, k.areaX) << k.what;
    EXPECT_EQ(Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE, k.areaUpper) << k.what;
    EXPECT_EQ(Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE, k.areaUnder) << k.what;
    EXPECT_FLOAT_EQ(services.orthographicSize, k.cameraSize != 0 ? k.cameraSize : 4.0f) << k.what;
    EXPECT_EQ(InGameController::GameSpeedMult,
              k.simulation ? InGameController::kSimulationSpeedMult : 1.0f)
        << k.what;
    if (k.simulation) {
      EXPECT_EQ(InGameController::GameSpeedPerFrame_Origin, 1.0f) << k.what;
    }
    // The log may hold other requests of the start-up, so it is searched for this one instead of
    // being compared as a whole.
    bool off = false;
    for (const std::string& a : services.asked)
      off = off || a == "SetActiveAllCamerasForBattleSimulation 0 1 1";
    EXPECT_EQ(off, k.camerasOff) << k.what;
    // A world-boss row turns both on, and the rows after it expect IsWorldBossMode to be off.
    c.IsWorldBossMode = c.IsFullAuto = false;
  }
  // The idle start-up takes no argument, so it does not fit the table's member pointer and is
  // checked on its own.
  c.InitForIdle();
  EXPECT_TRUE(c.IsIdle);
  EXPECT_TRUE(c.IsGameStart);
  // The static value outlives this test's controller, so it is put back by hand.
  InGameController::GameSpeedMult = 1.0f;
}

TEST_F(Modes, ASideCallsOneSupporterPerDeathAtMostOnePerCoolDown) {
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  InGameController& c = Controller();
  c.InitForGuildWarResult(3);
  RecordingSystemInit* init = world().create_object("init")->add_component<RecordingSystemInit>();
  c.SetBattleSystemInit(init);
  BattleStageManager& stage = Stage();
  stage.CurrentSupportSpawnInfo_Ally = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
  // The list index is what the recorder writes down: skin 301 is index 0 and skin 305 is index 4.
  for (int32_t skin : {301, 302, 303, 304, 305}) {
    stage.CurrentSupportSpawnInfo_Ally->push_back(std::make_shared<UnitSpawnInfo>(
        skin, 1, 1, 1, 0, 0, 100.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, false, nullptr, nullptr));
  }
  // Skin 302 is index 1, the first supporter expected to spawn, although index 0 comes before it
  // in the list.
  stage.CurrentMaxCPSupportUnitSkinID_Ally = 302;
  const float coolDown = Constants::GW_SupportorCooltime;
  // The 0.1 is the time left before the first call. The three spawns expected below match the 3,
  // so the supporters at index 0 and 4 stay out though the list has five.
  c.m_SupportInfoAlly = InGameController::GuildBattleSupportInfo{true, 0.1f, 3, 0};
  std::vector<int> spawnSteps;
  // The loop keeps going after the third spawn to give a fourth the chance to show up. 400 steps
  // of 0.02075 s are 8.3 s of battle.
  for (int step = 1; step <= 400 && init->spawned.size() < 4; ++step) {
    const size_t before = init->spawned.size();
    SupportStep();
    // A step is noted once however many supporters it spawns. Two in one step would leave fewer
    // steps than names, and the size check below would fail.
    if (init->spawned.size() > before) spawnSteps.push_back(step);
  }
  EXPECT_EQ(init->spawned, (std::vector<std::string>{"1 ally", "2 ally", "3 ally"}));
  // Ends the test here on a wrong size, because the lines below index the list up to 2.
  ASSERT_EQ(spawnSteps.size(), 3u);
  // 0.1 s is five steps of 0.02075; the timer of 0 s spawns in the next step.
  EXPECT_EQ(spawnSteps[0], 6);
  const int gap = spawnSteps[1] - spawnSteps[0];
  // The cool-down is rounded up to whole steps, as a part of a step still needs a full one. Taking
  // off 1e-4 first keeps a quotient that float rounding puts just above a whole number from
  // gaining an extra step.
  EXPECT_EQ(gap, static_cast<int>(std::ceil(coolDown / InGameController::DeltaTimeReal() - 1e-4f)));
  EXPECT_EQ(spawnSteps[2] - spawnSteps[1], gap);
  // Only the strongest supporter's cut scene is queued.
  EXPECT_EQ(c.m_lisSupportCutSceneSkinID, (std::vector<std::pair<int32_t, bool>>{{302, true}}));
  EXPECT_EQ(std::count(services.asked.begin(), services.asked.end(), "InitHeroSlotSpread ally"), 3);
  stage.CurrentSupportSpawnInfo_Ally = nullptr;
  stage.CurrentMaxCPSupportUnitSkinID_Ally = 0;
}

TEST_F(Modes, TheSupportMPGrowsEverySecondUntilItReachesAHundred) {
  InGameController& c = Controller();
  c.InitGuildWar();
  c.IsGameStart = true;
  c.CurrentGuildWarSupportInitMP = 97.0f;  // one increment of 5 goes past 100
  int steps = 0;
  // The bound of 1000 steps ends the loop even if the MP does not grow.
  while (steps < 1000 && c.CurrentGuildWarSupportInitMP < 100.0f) {
    c.HandleCheckGuildWarSupportAddMPCooltime();
    ++steps;
  }
  // The increment is added whole and not cut at 100: 97 and 5 make 102.
  EXPECT_FLOAT_EQ(c.CurrentGuildWarSupportInitMP, 97.0f + Constants::GW_SupportAddMPPerSecond);
  // One second at 0.02075 s a step is 48.2 steps, so the increment comes in the 49th.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(1.0f / InGameController::DeltaTimeReal() - 1e-4f)));
  // Another 100 steps cover 2.075 s, long enough for two more increments if the growth did not
  // stop at 100 or above.
  for (int i = 0; i < 100; ++i) c.HandleCheckGuildWarSupportAddMPCooltime();
  EXPECT_FLOAT_EQ(c.CurrentGuildWarSupportInitMP, 97.0f + Constants::GW_SupportAddMPPerSecond);
}

TEST_F(Modes, TheRemainingUnitCountDropsOnTheHud) {
  // The false below picks the enemy side. The count is lowered before it is shown, so 12 reaches
  // the HUD as 11.
  Stage().CurrentGuildBattleUnitCount_Enemy = 12;
  Controller().SetUnitCountForGuildBattle(false);
  EXPECT_EQ(services.asked, (std::vector<std::string>{"SetUnitCountText enemy 11"}));
  Stage().CurrentGuildBattleUnitCount_Enemy = 0;
}

class GuildBoss : public Modes {
 protected:
  // Puts the unit into Units_All_Main by hand, since that is the list the position look-ups are
  // tested against. The position number also picks the boss's entry in m_lisGraphValue.
  CharacterBase* Boss(int32_t position) {
    CharacterBase* boss = PlaceUnit(false, {1.0f, 0.5f}, Constants::COLLIDER_NULL);
    boss->IsGuildBoss = true;
    boss->PositionNumber = position;
    Controller().Units_All_Main.push_back(boss);
    return boss;
  }
  // Sets the WAIT state directly, so a box can be collected at once without going through a drop.
  BossDropItemBase* WaitingBox(engine::ui::Vec2 at) {
    auto* item = world().create_object("box")->add_component<BossDropItemBase>();
    item->CurrentItemState = BossDropItemBase::ItemState::WAIT;
    item->transform().set_position({at.x, at.y, 0.0f});
    Controller().BossDropItems.push_back(item);
    return item;
  }
};

TEST_F(GuildBoss, TheBossIsFoundByItsPositionAmongTheLivingMainUnits) {
  InGameController& c = Controller();
  // With no boss in the list the number is -1 and the position's x is 0, so callers get a value
  // and not a failure.
  EXPECT_EQ(c.GetGuildBossPositionNumber(true), -1);
  EXPECT_EQ(c.GetBossPosition().x, 0.0f);
  CharacterBase* dead = Boss(7);
  // The dead boss stays in the list. The flag passed to the look-ups decides whether it counts:
  // true skips the dead, false still finds it.
  dead->SetFlag(Battle::CharacterFlag::DEATH, true);
  EXPECT_EQ(c.GetGuildBossPositionNumber(true), -1);
  EXPECT_EQ(c.GetGuildBossPositionNumber(false), 7);
  CharacterBase* boss = Boss(8);
  // The dead boss stands earlier in the list, so the search has to pass over it to reach the
  // living one at 8.
  EXPECT_EQ(c.GetGuildBossPositionNumber(true), 8);
  EXPECT_EQ(c.GetUnitWithPositionNumber(8, true), boss);
  EXPECT_EQ(c.GetUnitWithPositionNumber(7, true), nullptr);
  EXPECT_EQ(c.GetUnitWithPositionNumber(7, false), dead);
}

TEST_F(GuildBoss, ADamageJumpOverThreeStepsDropsThreeBoxes) {
  InGameController& c = Controller();
  CharacterBase* boss = Boss(3);
  c.m_GuildHuntBoss = boss;
  c.m_lisGraphValue.clear();
  for (int i = 0; i < 5; ++i)
    c.m_lisGraphValue.push_back(std::make_shared<Battle::BattleGraphValue>());
  // Index 3 is the boss's position number, so this entry holds its damage. The fraction is there
  // to show where the total is truncated: the reward look-up and the HUD get 12345, while
  // GuildBossTotalHitDamage keeps 12345.9.
  c.m_lisGraphValue[3]->TotalHit = 12345.9;
  TableData::TableData_Guildhuntingreward row;
  // The reward step goes from 0 to 3 in a single check, and one box drops for each step passed,
  // not one for each check.
  row.HuntingRewardStep = 3;
  row.StepUpDamage = 20000;
  services.guildReward = &row;
  pools.asked.clear();
  c.HandleCheckGuildBossHitDamage(nullptr);
  EXPECT_EQ(
      std::count(pools.asked.begin(), pools.asked.end(), "GetItem BossDropItem Prefab_WorldUI"), 3);
  EXPECT_EQ(c.m_nGuildBossRwardStep, 3);
  EXPECT_EQ(c.m_lGuildBossStepUpDamage, 20000);
  EXPECT_DOUBLE_EQ(c.GuildBossTotalHitDamage, 12345.9);
  // The order matters too: the reward row is looked up first, because the damage text shows the
  // row's next threshold and the icon its step.
  EXPECT_EQ(services.asked,
            (std::vector<std::string>{"GetGuildHuntingRewardData 12345",
                                      "SetTextBossDamage 12345 20000", "SetBossTreasureIcon 3"}));
  // The same step again drops nothing; a missing row gives step 0 and no box.
  pools.asked.clear();
  c.HandleCheckGuildBossHitDamage(nullptr);
  services.guildReward = nullptr;
  // From step 0 the row used above would drop three boxes again, so an empty pool log here is due
  // to the missing row.
  c.m_nGuildBossRwardStep = 0;
  c.HandleCheckGuildBossHitDamage(nullptr);
  EXPECT_TRUE(pools.asked.empty());
  // With the cameras off, or without a battle HUD, nothing is counted and no box drops.
  services.guildReward = &row;
  c.m_nGuildBossRwardStep = 0;
  // One flag drives both conditions, so each pass tests one alone: first the cameras are off with
  // a HUD present, then the cameras are on without a HUD.
  for (bool camerasOff : {true, false}) {
    services.allCameraDisabled = camerasOff;
    services.battleHud = camerasOff;
    // The boss's entry still holds 12345.9, so a total that stays 0 shows that the check stopped
    // before reading it.
    c.GuildBossTotalHitDamage = 0.0;
    pools.asked.clear();
    services.asked.clear();
    c.HandleCheckGuildBossHitDamage(nullptr);
    EXPECT_EQ(c.GuildBossTotalHitDamage, 0.0) << camerasOff;
    EXPECT_EQ(c.m_nGuildBossRwardStep, 0);
    EXPECT_TRUE(pools.asked.empty());
    EXPECT_TRUE(services.asked.empty());
  }
}

// A stacking boss buff that answers its count as its kind does.
class StackCount : public Buff_Base {
 public:
  float count = 0.0f;
  float GetBuffValue(BuffValueType type) const override {
    return type == BuffValueType::BOSS_BUFF_COUNT ? count : 0.0f;
  }
};

TEST_F(GuildBoss, TheHudShowsTheStackingBuffsCountTruncated) {
  InGameController& c = Controller();
  CharacterBase* boss = Boss(0);
  c.m_GuildHuntBoss = boss;
  c.HandleCheckGuildBossHitDamage(nullptr);  // no stacking buff: no count shown
  // Matches the start of each request, since the count follows the name and could be any number.
  EXPECT_TRUE(std::none_of(services.asked.begin(), services.asked.end(), [](const std::string& a) {
    return a.rfind("SetTextBossBuffCount", 0) == 0;
  }));
  auto stack = std::make_shared<StackCount>();
  stack->count = 3.9f;
  stack->SetBuffType(Battle::BuffEffectType::BOSS_STACK_GUILD);
  battletest::PutBuff(*boss, stack);
  services.asked.clear();
  c.HandleCheckGuildBossHitDamage(nullptr);
  // Calling front() on an empty vector is undefined, so the test has to stop here if nothing was
  // asked.
  ASSERT_FALSE(services.asked.empty());
  EXPECT_EQ(services.asked.front(), "SetTextBossBuffCount 3");  // before the reward row is read
}

TEST_F(GuildBoss, BoxesAreCollectedByTouchAndAtSixtyAndThirtySeconds) {
  InGameController& c = Controller();
  // 90 s lies above both time marks, so in the first part a box can be collected by touch alone.
  c.m_fCurLimitTime = 90.0f;
  BossDropItemBase* near = WaitingBox({1.0f, 1.0f});
  BossDropItemBase* far = WaitingBox({2.0f, 2.0f});
  // A press at screen (100, 100) is the world point (1, 1).
  auto pressAndCheck = [&] {
    engine::ui::InputSim::press({100.0f, 100.0f});
    // A tick after the press lets the input reach the frame the check reads. The release and its
    // tick afterwards make the next call a new press and not a held one.
    world().tick();
    c.CheckGuildBossContent();
    engine::ui::InputSim::release({100.0f, 100.0f});
    world().tick();
  };
  pressAndCheck();
  EXPECT_EQ(near->CurrentItemState, BossDropItemBase::ItemState::GET);
  EXPECT_EQ(far->CurrentItemState, BossDropItemBase::ItemState::WAIT);
  near->CurrentItemState = BossDropItemBase::ItemState::GET;
  pressAndCheck();  // the second press finds no waiting box there
  EXPECT_EQ(far->CurrentItemState, BossDropItemBase::ItemState::WAIT);

  // No press is active now, so the box at (2, 2) is collected by the time mark.
  c.m_fCurLimitTime = 60.0f;
  c.CheckGuildBossContent();
  EXPECT_EQ(far->CurrentItemState, BossDropItemBase::ItemState::GET);
  BossDropItemBase* later = WaitingBox({3.0f, 3.0f});
  // This box appeared after the 60 s collection. At 45 s the time is still below 60, yet the box
  // stays, so the first mark works once and not for as long as the time is under it.
  c.m_fCurLimitTime = 45.0f;
  c.CheckGuildBossContent();
  EXPECT_EQ(later->CurrentItemState, BossDropItemBase::ItemState::WAIT);
  c.m_fCurLimitTime = 30.0f;
  c.CheckGuildBossContent();
  EXPECT_EQ(later->CurrentItemState, BossDropItemBase::ItemState::GET);
  BossDropItemBase* last = WaitingBox({3.0f, 3.0f});
  // The same holds for the second mark: 10 s is below 30, but that mark was used up above.
  c.m_fCurLimitTime = 10.0f;
  c.CheckGuildBossContent();
  EXPECT_EQ(last->CurrentItemState, BossDropItemBase::ItemState::WAIT);
}

TEST_F(Modes, TheRankedSeasonBreakPausesAndOffersTheWayBack) {
  // The pass without a break comes first, so the pause set by the second pass cannot be carried
  // into it.
  for (bool breakTime : {false, true}) {
    Stage().CurrentGameMode = GameModeType::PVE_RANKING;
    services.pveRankingBreak = breakTime;
    InGameController& c = Controller();
    c.InitForPveRanking(5);
    ASSERT_EQ(c.m_lisTimerInfo.size(), 1u);
    services.asked.clear();
    // Running the timer out by hand makes the next update do the season check without stepping
    // through the real wait.
    c.m_lisTimerInfo[0].cooltime = 0.0f;
    c.HandleUpdateInGameTimer();
    EXPECT_EQ(c.CurGameState == Battle::InGameStateType::PAUSE, breakTime);
    // The empty test comes first because back() needs at least one entry.
    EXPECT_EQ(!services.asked.empty() && services.asked.back() == "ShowPveRankingBreakBox",
              breakTime);
  }
}

}  // namespace

namespace {

// Starts the mode before the boss is placed and handed over, so the tests begin with a world boss
// known to the controller and the intro not yet run by them.
class WorldBossIntro : public Modes {
 protected:
  void SetUp() override {
    Modes::SetUp();
    Stage().CurrentGameMode = GameModeType::WORLDBOSS;
    Controller().InitForWorldBoss(1);
    boss = PlaceUnit(false, {2.0f, -1.0f}, Constants::COLLIDER_NULL);
    boss->IsWorldBoss = true;
    Controller().SetWorldBoss(boss);
  }
  CharacterBase* boss = nullptr;
};

TEST_F(WorldBossIntro, TheBossComesInAndTheClipsEndStartsTheFight) {
  InGameController& c = Controller();
  // Timers left by the start-up are dropped, so that the single entry at index 0 below is the one
  // phase one adds.
  c.m_lisTimerInfo.clear();
  c.WorldBoss_Prev_Phase1();
  EXPECT_EQ(c.m_eCurrentWorldBossPhase, InGameController::WorldBossPrevPhase::PHASE1);
  EXPECT_EQ(boss->CenterPosition().x, Constants::WORLDBOSS_POSITION.x);
  EXPECT_EQ(boss->CenterPosition().y, Constants::WORLDBOSS_POSITION.y);
  ASSERT_EQ(c.m_lisTimerInfo.size(), 1u);
  EXPECT_EQ(c.m_lisTimerInfo[0].cooltime, InGameController::kWorldBossPhase1Time);
  EXPECT_EQ(c.m_lisTimerInfo[0].timerType, InGameController::InGameTimerType::DELTATIME_REAL);
  c.m_lisTimerInfo[0].cooltime = 0.0f;
  c.HandleUpdateInGameTimer();
  EXPECT_EQ(c.m_eCurrentWorldBossPhase, InGameController::WorldBossPrevPhase::PHASE2);
  services.asked.clear();
  // Stands for the end of the entrance clip, which is called by hand here. It moves the intro from
  // phase two to the fight.
  c.HandleCompleteBossAnimationIN();
  EXPECT_EQ(services.asked, (std::vector<std::string>{"StartWorldBossUI"}));
  EXPECT_EQ(c.CurGameState, Battle::InGameStateType::PLAY);
}

// A boss whose entrance would never complete (its unit has no clip state here, as a skeleton
// without the entrance clip or a battle without skeletons; or no boss spawned) asks for no clip
// and starts the fight as the first phase ends, instead of waiting for ever.
TEST_F(WorldBossIntro, WithoutAnEntranceToPlayTheFightStartsAsThePhaseOneEnds) {
  for (const bool spawned : {true, false}) {
    SCOPED_TRACE(spawned ? "a boss without an entrance clip" : "no boss spawned");
    InGameController& c = Controller();
    c.SetWorldBoss(spawned ? boss : nullptr);
    // Enters the intro through the state change instead of calling phase one directly, so the way
    // into the phase is covered as well.
    c.ChangeGameState(Battle::InGameStateType::WORLDBOSS_PREV);
    ASSERT_EQ(c.CurGameState, Battle::InGameStateType::WORLDBOSS_PREV);
    EXPECT_NE(boss->CurAnimID, ANIMATION_CLIP::IN);
    ASSERT_FALSE(c.m_lisTimerInfo.empty());
    services.asked.clear();
    // The list was not cleared before the first pass, so the newest timer is taken from the back
    // and not from index 0.
    c.m_lisTimerInfo.back().cooltime = 0.0f;
    c.HandleUpdateInGameTimer();
    EXPECT_EQ(c.CurGameState, Battle::InGameStateType::PLAY);
    // Comparing the whole log also shows that no clip was requested on the way.
    EXPECT_EQ(services.asked, (std::vector<std::string>{"StartWorldBossUI"}));
    // Leaves the next pass an empty list, so the timer it finds must come from its own state
    // change.
    c.m_lisTimerInfo.clear();
  }
}

TEST_F(WorldBossIntro, ASkipInThePhaseOneCancelsThePhaseTwoWork) {
  InGameController& c = Controller();
  c.m_lisTimerInfo.clear();
  c.WorldBoss_Prev_Phase1();
  c.WorldBoss_SkipStartAnimation();
  EXPECT_TRUE(c.m_bSkippedStartAnimation);
  EXPECT_EQ(c.CurGameState, Battle::InGameStateType::PLAY);
  // The skip leaves the phase-one timer in the list. What stops phase two is the callback doing
  // nothing once the start has been skipped, so the phase stays at PHASE1 after it fires.
  ASSERT_EQ(c.m_lisTimerInfo.size(), 1u);
  c.m_lisTimerInfo[0].cooltime = 0.0f;
  c.HandleUpdateInGameTimer();  // fires, but does nothing
  EXPECT_EQ(c.m_eCurrentWorldBossPhase, InGameController::WorldBossPrevPhase::PHASE1);
}

TEST_F(WorldBossIntro, TheHudSliderShowsTheBossesHPOnlyWithTheWorldBossHud) {
  boss->CurHP = 0.0f;
  Controller().HandleCheckWorldBossHP();
  // A result of 0 from rfind with position 0 means the text starts with this prefix. The space
  // after the 0 rules out a value such as 0.5, and what follows it is left unchecked.
  EXPECT_EQ(services.asked.back().rfind("SetWorldBossHPSlider 0 ", 0), 0u) << services.asked.back();
  services.worldBossHud = false;
  // The log already holds the first call's request, so its size is compared instead of expecting
  // it to be empty.
  const size_t asked = services.asked.size();
  Controller().HandleCheckWorldBossHP();
  EXPECT_EQ(services.asked.size(), asked);
}

}  // namespace

namespace {

TEST_F(Modes, WaveTimersRunDownByTheStepAndFireOnce) {
  InGameController& c = Controller();
  const float step = InGameController::DeltaTimeReal();
  struct Case {
    const char* what;
    bool idle, demo;
  };
  for (const Case& k : {Case{"idle battle", true, false}, Case{"not idle", false, false},
                        Case{"hero demo", false, true}}) {
    c.IsIdle = k.idle;
    // One and a half steps run out in the second of the three calls: 1.5, 0.5, then below 0. The
    // third call shows what happens after the firing.
    c.m_fCurEnemyWaveCD_Enemy = c.m_fCurEnemyWaveCD_Ally = step * 1.5f;
    for (int i = 0; i < 3; ++i) k.demo ? c.HandleCheckDemoWave() : c.HandleCheckIdleWave();
    if (k.idle) {
      // The idle wave fired once and re-armed itself from the idle delays.
      EXPECT_GE(c.m_fCurEnemyWaveCD_Enemy, Constants::IDLE_SPAWN_DELAY_TIME_MIN - 2.0f * step)
          << k.what;
    } else {
      EXPECT_EQ(c.m_fCurEnemyWaveCD_Enemy == Utils::COOLTIME_FIRED, k.demo) << k.what;
    }
    // The ally timer fires in the hero demo alone. The idle wave leaves it unfired even while it
    // fires the enemy's.
    EXPECT_EQ(c.m_fCurEnemyWaveCD_Ally == Utils::COOLTIME_FIRED, k.demo) << k.what;
  }
  c.IsIdle = false;
}

}  // namespace
