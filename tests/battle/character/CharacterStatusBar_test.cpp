// The unit's side of its status bars (a recording bar stands in for the presentation's), the
// bar that hides at full HP, and the guild-war display options, marker and kill streak.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/UnitStatusBarBase.h"
#include "model/DataStorage/Option_Game.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace unitstatusbartest {

using Battle::CharacterFlag;
using Battle::GameModeType;

// Both ids get a row in the fixture's tables. kUnit is the default of Spawn, and kHero is the id
// the guild-war tests treat as the player's own hero.
constexpr int32_t kUnit = 101;
constexpr int32_t kHero = 25;

// Keeps the arguments of the last Init. A null unit afterwards means the slot was never
// initialised.
class RecordingSlot : public UnitBattleStatusSlotBase {
 public:
  CharacterBase* unit = nullptr;
  bool playerFlag = false;
  int32_t grade = 0;
  void Init(CharacterBase* u, bool isPlayer, int32_t, int32_t g, float, float) override {
    unit = u;
    playerFlag = isPlayer;
    grade = g;
  }
};

// The starting values are picked so that a call leaves a trace: stamina starts at -1, and the
// visibility flags start true, so a false one was set by the unit. Each overridden setter and Init
// add to calls, which lets a test prove that nothing at all was sent.
class RecordingBar : public UnitStatusBarBase {
 public:
  int32_t inits = 0;
  bool enemy = false;
  UnitBattleStatusSlotBase* slot = nullptr;
  float stamina = -1.0f, maxStamina = -1.0f;
  bool active = true, slotBarActive = true, hpSlider = true, mpSlider = true, gray = false;
  int32_t calls = 0;

  void Init(bool e, float, float, float s, float ms, UnitBattleStatusSlotBase* linked) override {
    ++inits, ++calls;
    enemy = e;
    slot = linked;
    stamina = s;
    maxStamina = ms;
    // Init switches both sliders back on, so a slider found off afterwards was switched off after
    // Init and not before it.
    hpSlider = mpSlider = true;
  }
  void SetHealthBar(float, float) override { ++calls; }
  void SetSteminaBar(float s, float ms) override {
    ++calls;
    stamina = s;
    maxStamina = ms;
  }
  void SetShieldBar(float, float) override { ++calls; }
  void SetDecreaseToCurrent() override { ++calls; }
  void SetActiveStatusBar(bool on) override { ++calls, active = on; }
  void SetActiveStatusSlotBar(bool on) override { ++calls, slotBarActive = on; }
  void EnableGray(bool on) override { ++calls, gray = on; }
  void SetEnableHPSlider(bool on) override { ++calls, hpSlider = on; }
  void SetEnableMPSlider(bool on) override { ++calls, mpSlider = on; }
  // Answers the flag last set through SetActiveStatusBar and is left out of calls, because it is a
  // query and changes nothing.
  bool IsParentActive() const override { return active; }
};

// The pointers to the bar, buff space and marker belong to the unit built last: each Unit() call
// overwrites them. A test that spawns several units can therefore check only the newest one's bar
// through them.
class CharacterStatusBarTest : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    group = registrytest::MakeMinimalGroup();
    for (int32_t id : {kUnit, kHero}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = id;
      row->UnitType = "MONSTER";
      row->SkeletonDataName = "slime";
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  void TearDown() override {
    // The constants are static and the kill-streak tests replace them. Without the reset they
    // would carry over into the next test.
    Battle::Constants::BattleConstants.reset();
    BattleFixture::TearDown();
  }
  // A unit object of the template's shape: the bar on a child, the buff-icon area and the marker.
  CharacterBase* Unit() {
    // The unit is handed the buff space and the marker but not the bar, which hangs on a child
    // object. The children are in place before the component is added and long before Init runs.
    engine::SceneObject* root = world().create_object("Unit");
    bar = world().create_object("StatusBar", root)->add_component<RecordingBar>();
    buffSpace = world().create_object("BuffSpace", root);
    marker = world().create_object("MyUnitMarker", root);
    CharacterBase* u = root->add_component<CharacterBase>();
    u->m_UnitBuffSpace = buffSpace;
    u->m_goMyUnitMarker = marker;
    return u;
  }
  CharacterBase* Spawn(int32_t id = kUnit, bool player = false, bool idle = false) {
    CharacterBase* u = Unit();
    // The check is an EXPECT because the ASSERT macros return without a value and cannot be used
    // in a function that returns a pointer.
    EXPECT_TRUE(u->Init(id, 0, 1, 1, 1, -1, player, idle, false, false));
    return u;
  }

  Shared<TableData::TableGroup> group;
  RecordingBar* bar = nullptr;
  engine::SceneObject* buffSpace = nullptr;
  engine::SceneObject* marker = nullptr;
};

// Spawns one unit per row and compares the flag, the bar and the slot bar. A hidden bar has two
// distinct causes here: the idle battle sets NO_STATUSBAR and never initialises the bar, while a
// switched-off HP view initialises it and only hides it.
TEST_F(CharacterStatusBarTest, InitShowsOrHidesTheBarBySpawnAndMode) {
  struct Case {
    const char* name;
    GameModeType mode;
    bool player, idle, displayOff, hpView;
    bool noBarFlag, barShown, initialised, enemy, slotBar;
  };
  const Case cases[] = {
      {"enemy", GameModeType::CAMPAIN, false, false, false, true, false, true, true, true, true},
      {"ally in the world-boss mode", GameModeType::WORLDBOSS, true, false, false, true, false,
       true, true, false, false},
      {"idle battle", GameModeType::CAMPAIN, true, true, false, true, true, false, false, false,
       true},
      {"HP view off", GameModeType::CAMPAIN, true, false, false, false, false, false, true, false,
       true},
  };
  for (const Case& c : cases) {
    // Mode and HP view are set before Spawn, because the results checked below are settled during
    // the unit's Init.
    Stage().CurrentGameMode = c.mode;
    DataStorage::Option_Game::SaveHpView(c.hpView);
    CharacterBase* u = Spawn(kUnit, c.player, c.idle);
    EXPECT_EQ(u->FlagEquals(CharacterFlag::NO_STATUSBAR), c.noBarFlag) << c.name;
    EXPECT_EQ(bar->active, c.barShown) << c.name;
    EXPECT_EQ(bar->inits, c.initialised ? 1 : 0) << c.name;
    // The side is known to the bar only through Init, so an uninitialised one would just show the
    // recorder's own default.
    if (c.initialised) {
      EXPECT_EQ(bar->enemy, c.enemy) << c.name;
    }
    EXPECT_EQ(bar->slotBarActive, c.slotBar) << c.name;
    // Hiding at full HP needs the HP view off and a battle that is not idle. Only the last row has
    // both, which gives !false && !false = true.
    EXPECT_EQ(u->m_bNoStatusBarWhenFully, !c.hpView && !c.idle) << c.name;
    // No MP on the unit: its MP slider is off.
    if (c.initialised) {
      EXPECT_FALSE(bar->mpSlider) << c.name;
    }
  }
}

TEST_F(CharacterStatusBarTest, WithDisplayOffNothingReachesTheBar) {
  // Must come before Spawn: the unit takes NO_STATUSBAR in Init, and the later calls are turned
  // away by it.
  services.allCameraDisabled = true;
  CharacterBase* u = Spawn();
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::NO_STATUSBAR));
  RecordingSlot* slot = world().create_object("Slot")->add_component<RecordingSlot>();
  u->SetStatusSlot(slot);
  u->SetSP(1.0f);
  u->SetActiveStatusBar(false);
  u->SetActiveHPMPGage(false);
  u->SetActiveBuffImage(false);
  u->SetGuildBoss();
  u->SetGrayStatusUI();
  // A count of zero covers Init as well as the setters, so the bar was not even set up.
  EXPECT_EQ(bar->calls, 0);
  EXPECT_EQ(slot->unit, nullptr);
  // Switching the scene object itself would bypass the recorder, so its active state is checked
  // separately.
  EXPECT_TRUE(bar->object().active_self());
  EXPECT_TRUE(buffSpace->active_self());
  EXPECT_TRUE(u->IsGuildBoss);  // the battle side of it still holds
}

TEST_F(CharacterStatusBarTest, BarHiddenAtFullHPShowsBelowIt) {
  DataStorage::Option_Game::SaveHpView(false);
  CharacterBase* u = Spawn();
  EXPECT_FALSE(bar->active);
  // The events are raised by hand with no change of HP, so this exercises only the unit's
  // subscriptions. The second raise shows that a repeat leaves the bar shown.
  u->OnLessMaxHP.raise();
  EXPECT_TRUE(bar->active);
  u->OnLessMaxHP.raise();
  EXPECT_TRUE(bar->active);
  u->OnMaxHP.raise();
  EXPECT_FALSE(bar->active);
  // Released, the unit no longer follows its HP with the bar.
  u->RemoveInit();
  // The bar was hidden just before the release, so it would reappear here if the subscription were
  // still alive.
  u->OnLessMaxHP.raise();
  EXPECT_FALSE(bar->active);
}

TEST_F(CharacterStatusBarTest, BarAndBuffSpaceAboveTheHead) {
  CharacterBase* u = Unit();
  // The position is set between building and Init, which is why this test does not use Spawn: Init
  // is what places the bar and the buff space. From y = -0.5 they end at -0.2 and 0.4.
  u->transform().set_position({1.0f, -0.5f, 0.0f});
  ASSERT_TRUE(u->Init(kUnit, 0, 1, 1, 1, -1, false, false, false, false));
  // Without a skeleton the head is the centre.
  EXPECT_FLOAT_EQ(bar->object().transform().position().y, -0.5f + 0.3f);
  EXPECT_FLOAT_EQ(bar->object().transform().position().z, -0.1f);
  EXPECT_FLOAT_EQ(buffSpace->transform().position().y, -0.5f + 0.9f);
  EXPECT_FLOAT_EQ(buffSpace->transform().position().x, 1.0f);
}

TEST_F(CharacterStatusBarTest, SlotSkillBarsAndGrey) {
  CharacterBase* u = Spawn(kHero, true);
  RecordingSlot* slot = world().create_object("Slot")->add_component<RecordingSlot>();
  u->SetStatusSlot(nullptr);
  // A null slot is ignored: the count stays at the one Init made by the spawn.
  EXPECT_EQ(bar->inits, 1);
  u->SetStatusSlot(slot);
  EXPECT_EQ(slot->unit, u);
  EXPECT_TRUE(slot->playerFlag);
  EXPECT_EQ(slot->grade, 1);
  // Linking a slot initialises the bar a second time, now with the slot, so the count goes from 1
  // to 2.
  EXPECT_EQ(bar->inits, 2);
  EXPECT_EQ(bar->slot, slot);
  EXPECT_FALSE(bar->enemy);
  // With CurMP at 3, a stamina of 0 rules out that the bar is given the unit's current MP in place
  // of the argument.
  u->CurMP = 3.0f;
  u->SetSP(0.0f);
  EXPECT_EQ(bar->stamina, 0.0f);
  u->SetGuildBoss();
  EXPECT_TRUE(u->IsGuildBoss);
  EXPECT_FALSE(bar->hpSlider);
  u->SetGrayStatusUI();
  EXPECT_TRUE(bar->gray);
  u->SetEnableMPSlider(true);
  EXPECT_TRUE(bar->mpSlider);
  u->SetActiveStatusSlotBar(false);
  EXPECT_FALSE(bar->slotBarActive);
}

TEST_F(CharacterStatusBarTest, GuildWarOptionsAndOwnHeroMarker) {
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  Stage().CurrentGuildWarMyUnitID = kHero;
  // The two options get opposite values, so mixing them up would fail both checks below.
  Controller().EnableHPMPGamge = false;
  Controller().EnableBuffImage = true;
  struct Case {
    int32_t unit;
    bool player, marker;
  };
  // The marker needs the own hero's id and the player's side together. The second row has the side
  // without the id, the third the id without the side.
  for (const Case& c :
       {Case{kHero, true, true}, Case{kUnit, true, false}, Case{kHero, false, false}}) {
    Spawn(c.unit, c.player);
    EXPECT_FALSE(bar->object().active_self()) << c.unit;
    EXPECT_TRUE(buffSpace->active_self()) << c.unit;
    EXPECT_EQ(marker->active_self(), c.marker) << c.unit << " " << c.player;
  }
  // Outside guild war the marker and the options are left as they are.
  Stage().CurrentGameMode = GameModeType::CAMPAIN;
  // The HP gauge option is still false here, yet the bar's object stays active, so the option
  // counts only in guild war.
  Spawn(kHero, true);
  EXPECT_TRUE(bar->object().active_self());
  EXPECT_TRUE(marker->active_self());
}

TEST_F(CharacterStatusBarTest, GuildWarKillStreak) {
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  // One cool-down per kill of the streak, in seconds. The values differ so that the entry used can
  // be recognised.
  settings->KillCountCooltimes = {1.0f, 2.0f, 3.0f};
  Battle::Constants::BattleConstants = settings;
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  Controller().Init(false, false, 7);
  CharacterBase* killer = Spawn(kHero, true);
  // The position number selects the row of m_lisGraphValue that collects this unit's kills, read
  // back below as row 2.
  killer->PositionNumber = 2;
  killer->SkinID = 2025;
  CharacterBase* enemy = Spawn(kUnit, false);
  CharacterBase* ally = Spawn(kUnit, true);
  // The summon stands on the enemy side, so only its flag can keep it from being counted.
  CharacterBase* summon = Spawn(kUnit, false);
  summon->SetFlag(CharacterFlag::SUMMONER, true);

  // Same side, a summon and no unit count nothing.
  for (CharacterBase* k : {ally, summon, static_cast<CharacterBase*>(nullptr)})
    killer->OnKills.raise(k);
  EXPECT_EQ(killer->m_nCurKillCount_GuildBattle, 0);

  std::vector<float> cooldowns;
  // No step runs between the kills, so the cool-down cannot end the streak halfway.
  for (int i = 0; i < 4; ++i) {
    killer->OnKills.raise(enemy);
    cooldowns.push_back(killer->m_fCurKillCountCooltime_GuildBattle);
  }
  // Kills one to three take entries 0, 1 and 2. The fourth is past the end of the list and keeps
  // the last entry, 3 seconds.
  EXPECT_EQ(cooldowns, (std::vector<float>{1.0f, 2.0f, 3.0f, 3.0f}));
  EXPECT_EQ(Controller().m_lisGraphValue[2]->Kills, 4);
  ASSERT_EQ(Controller().m_lisKillCutscene.size(), 3u);  // from the second kill on
  const auto& first = Controller().m_lisKillCutscene.front();
  EXPECT_EQ(first.killUnitSkinID, 2025);
  EXPECT_EQ(first.deathUnitSkinID, enemy->SkinID);
  EXPECT_TRUE(first.isAlly);
  EXPECT_EQ(first.killCount, 2);

  // The cool-down runs down with the steps and ends the streak.
  InGameController::DeltaTimeMult = 1.0f / Battle::Constants::DELTA_TIME_SYNC;  // 1 s per step
  // The fourth kill left 3 seconds, so steps of one second take it through 2 and 1 to 0, where the
  // count is cleared.
  for (int i = 0; i < 3; ++i) killer->UpdateObject();
  EXPECT_EQ(killer->m_nCurKillCount_GuildBattle, 0);
  killer->OnKills.raise(enemy);
  EXPECT_EQ(killer->m_nCurKillCount_GuildBattle, 1);
  // The new streak is at its first kill, which adds no cutscene, so the three earlier ones remain.
  EXPECT_EQ(Controller().m_lisKillCutscene.size(), 3u);
}

// A kill made by the step's per-second checks (a buff's tick that strikes) arms the streak's
// cool-down in the middle of the step, after the word was read for the artifacts: the step still
// counts it down at its end, as it does for a kill made before the step.
TEST_F(CharacterStatusBarTest, AKillOfThePerSecondChecksCountsDownInItsStep) {
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->KillCountCooltimes = {1.0f};
  Battle::Constants::BattleConstants = settings;
  Stage().CurrentGameMode = GameModeType::GUILD_WAR;
  Controller().Init(false, false, 7);
  const float dt = InGameController::DeltaTime();
  // Both orders must end alike: a kill before the step, then one raised from within it.
  for (bool inTheChecks : {false, true}) {
    SCOPED_TRACE(inTheChecks);
    CharacterBase* killer = Spawn(kHero, true);
    CharacterBase* enemy = Spawn(kUnit, false);
    // Neither kind of work may be pending beforehand, otherwise the step would reach the countdown
    // without the kill having armed it.
    ASSERT_FALSE(killer->HasStepWork(Battle::UnitStepWork::ARTIFACTS));
    ASSERT_FALSE(killer->HasStepWork(Battle::UnitStepWork::KILL_COUNT));
    // The subscription lasts as long as this local. It is declared after the pointers it captures
    // by reference, so it is gone before they are.
    const auto kill = killer->OnCheckCooltimePerSecond.add_scoped([&] {
      if (inTheChecks) killer->OnKills.raise(enemy);
    });
    if (!inTheChecks) killer->OnKills.raise(enemy);
    killer->m_fCurDOTDeltaTime = 1.0f;  // this step passes a full second
    killer->UpdateObject();
    EXPECT_EQ(killer->m_nCurKillCount_GuildBattle, 1);
    // Exactly one countdown is expected: 1.0 would mean that the step skipped it, 1.0 - 2 * dt
    // that it ran twice.
    EXPECT_FLOAT_EQ(killer->m_fCurKillCountCooltime_GuildBattle, 1.0f - dt);
    // The stored word must equal the one worked out afresh from the unit's state, so arming in
    // mid-step leaves no bit missing or stale.
    EXPECT_EQ(killer->StepWork(), killer->StepWorkOfState());
  }
}

}  // namespace unitstatusbartest
