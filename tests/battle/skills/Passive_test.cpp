/*
 * Raises the events that passive skills listen to and checks when each passive fires, which unit
 * it picks and what removing it takes back. A test adds its table rows, calls Build and then
 * creates the owners, because the passives of a unit are made from the built rows when InitPassive
 * runs. From there an event raised by hand reaches the passive, the passive starts its effect, and
 * the announced effect id comes back to a listener on the same unit. The count of firings is
 * shared by the owners of one test, so a case either resets it or compares it with the value
 * before the event. Owners whose passives listen on the controller keep answering until those
 * passives are removed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../BuffStandIn.h"
#include "SkillFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/passives/Passive_Base.h"
#include "engine/base/enum.h"

namespace {

using Battle::CharacterFlag;

// Passive rows of the tests' own, one unit id each, and units that count the firings of their
// passives (every firing starts the skill's one effect, which announces its id).
class PassiveTest : public skilltest::SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    // Ordinary firings depend on this flag: the same six attacks that fire a passive twice in a
    // started battle fire it zero times before the start.
    Controller().IsGameStart = true;
    // Grade class 1 unlocks slot 2 at tier 2.
    auto lv = registrytest::AddRow(group->SkillLVTable);
    // Unit 12 of the creation test relies on this row: its slot 2 passive is not made at tier 1
    // and is made with level 1 at tier 2.
    lv->Index = 1;
    lv->MaxGrade = 1;
    lv->SkillSlot = 2;
    lv->SkillLV1 = 2;
  }

  // A passive row of a unit id (its caster id), with an effect of its own.
  Shared<TableData::TableData_Skillbase> Passive(int32_t id, int32_t unitID, const char* condition,
                                                 float p1 = 0, float p2 = 0, float cd = 0,
                                                 float cdInit = 0) {
    // The row is handed back to the caller so that fields without a parameter here, such as
    // SkillType, SkillSlot or the sight collider, can still be set before Build.
    auto row = Skill(id, 0, "PASSIVE");
    row->CasterID = unitID;
    row->SkillType = "NORMAL";
    row->PasvCOND = condition;
    row->PParam1 = p1;
    row->PParam2 = p2;
    row->CD = cd;
    row->CDINIT = cdInit;
    // The effect id follows from the row id, so row 1201 gets effect 120101. Row ids must be 1000
    // or more, or the id falls below kFirstEffectID and the firing is not counted.
    FX(id * 100 + 1, id, 1);
    return row;
  }

  // A unit of the id with its passives made, counting the effects they start.
  CharacterBase* Owner(int32_t unitID, bool player = true, int32_t tier = 1,
                       int32_t signature = -1) {
    // Id, tier and signature level have to be in place before InitPassive, which decides from them
    // which passives the unit gets.
    CharacterBase* u = Unit(player);
    u->UnitID = unitID;
    u->UnitTier = tier;
    u->SignatureLV = signature;
    u->InitPassive();
    // Added after InitPassive, so nothing started while the passives are made is counted. The id
    // test keeps out ids that a test raises itself on this event, such as 777.
    u->OnStartSkillFX_FXID.add([this](int32_t id) {
      if (id >= kFirstEffectID) ++fired;
    });
    return u;
  }
  // One step of the unit's per-step event.
  static void Steps(CharacterBase* u, int n) {
    // Raising the event runs its handlers and nothing else of a unit's update, so a passive sees
    // one DELTA_TIME_REAL pass per raise. Cool-downs in the tests are written as multiples of that
    // time for this reason.
    for (int i = 0; i < n; ++i) u->OnAlways.raise();
  }
  // The owner itself, or a new unit of its side or of the other side at a point.
  enum class Whose { Ally, Enemy, Owner };
  // The point is ignored when the owner itself is asked for; it stays where it stands.
  CharacterBase* UnitBeside(CharacterBase* owner, Whose whose, engine::ui::Vec2 at = {}) {
    if (whose == Whose::Owner) return owner;
    // The comparison gives the side of the new unit relative to the owner. For an owner on the
    // enemy side, Enemy compares false with false and yields true, a unit of the player's side.
    return Unit(owner->IsPlayer() == (whose == Whose::Ally), at);
  }

  // The passives' own effects (row id x 100 + 1) have ids from here; lower ids are the tests'.
  static constexpr int32_t kFirstEffectID = 100000;
  // Grows over the whole test, whichever owner fired; creating a new owner does not reset it.
  int fired = 0;
};

// ---- Creation
// -------------------------------------------------------------------------------------

TEST_F(PassiveTest, CreationBySignatureLevelSlotLevelAndCondition) {
  auto signature = Passive(1001, 11, "START");
  signature->SkillType = "SIGNATURE";
  // PriorityIDLE acts as the signature level the row requires: level 9 makes nothing and level 10
  // makes the passive. The passive then carries the unit's own level, so a unit at 25 gets 25 and
  // not 10.
  signature->PriorityIDLE = 10;
  Passive(1002, 12, "START")->SkillSlot = 2;
  Build();
  // The fields isSignature and level are compared only for cases that make a passive; in the
  // others they are fillers.
  struct Case {
    const char* name;
    int32_t unit, tier, signature;
    bool demo, made, isSignature;
    int32_t level;
  };
  const Case cases[] = {
      {"signature below its level", 11, 1, 9, false, false, false, 0},
      {"signature at its level", 11, 1, 10, false, true, true, 10},
      {"signature above its level", 11, 1, 25, false, true, true, 25},
      {"signature locked", 11, 1, -1, false, false, false, 0},
      {"slot not unlocked", 12, 1, -1, false, false, false, 0},
      {"slot unlocked", 12, 2, -1, false, true, false, 1},
      {"demo unit", 12, 2, -1, true, false, false, 0},
  };
  for (const Case& c : cases) {
    // The unit is set up by hand instead of through Owner because the demo flag has to be set
    // before InitPassive runs.
    CharacterBase* u = Unit(true);
    u->UnitID = c.unit;
    u->UnitTier = c.tier;
    u->SignatureLV = c.signature;
    u->SetFlag(CharacterFlag::SUMMONER_DEMO, c.demo);
    u->InitPassive();
    // An assertion rather than an expectation, since front() below is undefined on an empty list.
    // A failure here ends the test, so later cases do not run.
    ASSERT_EQ(u->m_lisPassive.size(), c.made ? 1u : 0u) << c.name;
    EXPECT_EQ(u->IsPassiveEnable, c.made) << c.name;
    if (!c.made) continue;
    const Passive_Base& p = *u->m_lisPassive.front();
    EXPECT_EQ(p.IsSignature, c.isSignature) << c.name;
    EXPECT_EQ(p.m_SkillFXTrigger.SkillLV, c.level) << c.name;
  }
}

TEST_F(PassiveTest, ConditionsWithoutAClassMakeNothing) {
  int32_t id = 1100;
  for (const char* none : {"ALTERNATIVE", "SKILLCHANGE", "DEADSUMMON", "DEADALLYSUMMON",
                           "BUFFEXIST", "BUFFEND", "ADDFX", "NONE"})
    Passive(++id, 14, none);
  // This row shows that the unit id does match, so the other rows are left out for their
  // condition. It comes last, so id still holds its number afterwards: eight rows before it make
  // it 1109.
  Passive(++id, 14, "COOLDOWN");
  Build();
  CharacterBase* u = Owner(14);
  ASSERT_EQ(u->m_lisPassive.size(), 1u);
  EXPECT_EQ(u->m_lisPassive.front()->PassiveID, id);
}

// ---- Cool-downs
// -----------------------------------------------------------------------------------

TEST_F(PassiveTest, CooldownPassiveFiresWhenReadyScaledByTheMultiplier) {
  // Both rows cool down for five steps and differ in the initial cool-down: with 0 the passive is
  // ready on step 1, with two steps it counts on steps 1 and 2 and fires on step 3.
  Passive(1201, 21, "COOLDOWN", 0, 0, 5 * Battle::Constants::DELTA_TIME_REAL, 0);
  Passive(1202, 22, "COOLDOWN", 0, 0, 5 * Battle::Constants::DELTA_TIME_REAL,
          2 * Battle::Constants::DELTA_TIME_REAL);
  Build();
  // With a multiplier of 0, a firing on step 1 is followed by five counting steps, 2 to 6, and the
  // next firing on step 7, a period of six. The multiplier is added to one, so 1.0 makes ten
  // counting steps, 2 to 11, and a firing on step 12.
  struct Case {
    const char* name;
    int32_t unit;
    float mult;
    std::vector<int> steps;  // the steps (from 1) that fire
  };
  // A cool-down of 5 steps counts down in 5 steps (not below 0 by rounding: the sixth may still
  // find a tiny remainder) and the next step marks it ready and fires.
  const Case cases[] = {
      {"ready at the start", 21, 0.0f, {1, 7, 13, 19}},
      {"initial cool-down of two steps", 22, 0.0f, {3, 9, 15}},
      {"cool-down doubled", 21, 1.0f, {1, 12}},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Owner(c.unit);
    // Set before the first step, because the cool-down that follows the first firing is already
    // expected to be scaled.
    u->MultCooltime = c.mult;
    std::vector<int> at;
    for (int step = 1; step <= 20; ++step) {
      const int before = fired;
      Steps(u, 1);
      if (fired != before) at.push_back(step);
    }
    // Tolerate one step of float remainder on each cool-down: compare the first firing exactly
    // and the gaps to within one step.
    ASSERT_FALSE(at.empty()) << c.name;
    EXPECT_EQ(at.front(), c.steps.front()) << c.name;
    // One firing may be missing at the end: if each of three gaps grows by a step, the firings
    // fall on 1, 8, 15 and 22, and the last lies beyond the 20 steps.
    ASSERT_GE(at.size(), c.steps.size() - 1) << c.name;
    for (size_t i = 1; i < std::min(at.size(), c.steps.size()); ++i)
      EXPECT_NEAR(at[i] - at[i - 1], c.steps[i] - c.steps[i - 1], 1) << c.name << " firing " << i;
  }
}

// Three conditions are crossed here: a battle that has started, a living owner and enabled
// passives. The signature and the pet passive still fire while passives are disabled, but a dead
// owner silences the signature as well.
TEST_F(PassiveTest, NothingFiresOrCountsWhileNotReadyDeadDisabledOrBeforeTheStart) {
  Passive(1301, 31, "ATTACK", 3, 0, 0, 0);
  auto signature = Passive(1302, 32, "ATTACK", 1, 0, 0, 0);
  signature->SkillType = "SIGNATURE";
  Passive(1303, 33, "HP_EVILPET", 1.0f, 0, 0, 0);
  Build();
  struct Case {
    const char* name;
    int32_t unit;
    bool started, dead, disabled;
    int expected;  // firings of 6 events
  };
  const Case cases[] = {
      {"every third attack", 31, true, false, false, 2},
      {"before the start", 31, false, false, false, 0},
      {"dead owner", 31, true, true, false, 0},
      {"passives disabled", 31, true, false, true, 0},
      {"signature while disabled", 32, true, false, true, 6},
      {"signature while dead", 32, true, true, false, 0},
      {"pet while disabled", 33, true, false, true, 6},
  };
  for (const Case& c : cases) {
    Controller().IsGameStart = c.started;
    // Signature level 1 is passed for every unit so that the signature row 1302 is made; the
    // default of -1 would leave it locked.
    CharacterBase* u = Owner(c.unit, true, 1, 1);
    u->SetFlag(CharacterFlag::DEATH, c.dead);
    // Making a passive turns IsPassiveEnable on, so it can be turned off only after Owner has
    // returned.
    if (c.disabled) u->IsPassiveEnable = false;
    fired = 0;
    for (int i = 0; i < 6; ++i) {
      // Unit 33 answers the step event and the others answer attacks, so each case gets six events
      // of the kind its passive listens to.
      if (c.unit == 33)
        Steps(u, 1);
      else
        u->OnAttack.raise();
    }
    EXPECT_EQ(fired, c.expected) << c.name;
  }
  Controller().IsGameStart = true;
}

TEST_F(PassiveTest, CountersFireOnTheNthEventMadeWhileReady) {
  // A cool-down of half a step after a firing: one step counts it down, the next marks it ready,
  // so the event right after a firing is not counted.
  const float oneStep = 0.5f * Battle::Constants::DELTA_TIME_REAL;
  // The first parameter is the number of events per firing, and 0 behaves like 1. The count
  // belongs to the passive, so the fresh owner of each case starts from zero.
  Passive(1401, 41, "ATTACK", 3);
  Passive(1402, 42, "ATTACK", 0);
  Passive(1403, 43, "ATTACK", 1);
  Passive(1404, 44, "USESKILL", 2);
  Passive(1405, 45, "CRITICAL", 3);
  Passive(1406, 46, "DODGE", 2);
  Passive(1407, 47, "SLOTSKILL", 2, 2);
  Passive(1408, 48, "LADYDEATH_SLOTSKILL");
  Passive(1409, 49, "DAMAGE", 2);
  Passive(1410, 50, "ATTACK", 3, 0, oneStep);
  Passive(1411, 51, "KILL");
  Passive(1412, 52, "START_SKILLFX", 777);
  Build();
  struct Case {
    const char* name;
    int32_t unit;
    std::vector<int> firings;  // events (from 1) of 9 that fire
  };
  const Case cases[] = {
      {"attack 3", 41, {3, 6, 9}},
      {"attack 0", 42, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"attack 1", 43, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"skill start 2", 44, {2, 4, 6, 8}},
      {"critical 3", 45, {3, 6, 9}},
      {"dodge 2", 46, {2, 4, 6, 8}},
      {"slot 2, every second time (slots 2, 1, 2, ...)", 47, {3, 7}},
      {"lady death: slots 0 to 2", 48, {1, 2, 3, 5, 6, 7, 9}},
      {"damaged 2", 49, {2, 4, 6, 8}},
      {"attack 3 with a cool-down: events while cooling are not counted", 50, {3, 7}},
      {"kill", 51, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"effect id 777 (odd events)", 52, {1, 3, 5, 7, 9}},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Owner(c.unit);
    CharacterBase* other = Unit(false);
    std::vector<int> at;
    for (int event = 1; event <= 9; ++event) {
      const int before = fired;
      switch (c.unit) {
        case 44:
          u->OnSkillStart.raise();
          break;
        case 45:
          u->OnCritical.raise();
          break;
        case 46:
          u->OnAvoidWithAttacker.raise(other);
          break;
        case 47:
          // Odd events use slot 2 and even events slot 1. The slot 2 starts fall on events 1, 3,
          // 5, 7 and 9, and every second one of them is 3 and 7.
          u->OnSlotSkillStart.raise(event % 2 == 1 ? 2 : 1);
          break;
        case 48:
          // Walks through slots 0, 1, 2 and 3 and starts again, so events 4 and 8 carry slot 3,
          // which this kind does not answer.
          u->OnSlotSkillStart.raise(event % 4 == 0 ? 3 : event % 4 - 1);
          break;
        case 49:
          u->OnHitWithAttackerDamage_PreCalc.raise(other, 10.0f);
          break;
        case 51:
          u->OnKills.raise(other);
          break;
        case 52:
          // The passive's own effect comes back on this same event as 141201. That is not 777, so
          // a firing does not set off another one.
          u->OnStartSkillFX_FXID.raise(event % 2 == 1 ? 777 : 778);
          break;
        default:
          u->OnAttack.raise();
          break;
      }
      // The step comes after the event. With the half-step cool-down the passive fires on event 3,
      // that step counts it down, event 4 is ignored, the step after it marks the passive ready,
      // and events 5, 6 and 7 lead to the next firing.
      Steps(u, 1);
      if (fired != before) at.push_back(event);
    }
    EXPECT_EQ(at, c.firings) << c.name;
  }
}

// ---- Chances
// --------------------------------------------------------------------------------------

TEST_F(PassiveTest, ChanceKindsDrawOnlyWhileReadyAndFireOnTheirSide) {
  // Far longer than the 20 rounds, so a passive that has started its cool-down becomes ready again
  // only when the loop sets the flag by hand.
  const float cd = 100.0f;
  Passive(1501, 61, "CHANCE", 0.3f, 0, cd);
  Passive(1502, 62, "CHANCE", 0.0f, 0, cd);
  Passive(1503, 63, "CHANCE", 1.0f, 0, cd);
  Passive(1504, 64, "DAMAGE_CHANCE", 0.3f, 0, cd);
  Build();
  for (int32_t seed : {1, 7, 12345}) {
    for (int32_t unit : {61, 62, 63, 64}) {
      // Both generators start from one seed and stay level only if the passive draws exactly once
      // in each ready round. A missing or extra draw shifts later comparisons and the closing
      // check.
      InGameController::m_RandomClass = Battle::BattleRandom(seed);
      Battle::BattleRandom reference(seed);
      CharacterBase* u = Owner(unit);
      CharacterBase* attacker = Unit(false);
      Passive_Base& p = *u->m_lisPassive.front();
      const float chance = p.m_tSkillBase->PParam1;
      // One event per round: the reference draws what the passive must draw while ready.
      for (int round = 0; round < 20; ++round) {
        // Read before the event, since the event itself can start the cool-down and clear the
        // flag.
        const bool ready = p.m_bCoolTimeNone;
        const int before = fired;
        if (unit == 64)
          u->OnHitWithAttackerDamage_PreCalc.raise(attacker, 5.0f);
        else
          Steps(u, 1);
        if (!ready) {
          EXPECT_EQ(fired, before) << unit;
          p.m_bCoolTimeNone = true;  // ready again for the next round
          continue;
        }
        // The reference must not draw in rounds that are not ready. CHANCE cools after every draw,
        // so its 20 rounds hold 10 draws.
        const float r = static_cast<float>(reference.NextDouble());
        // The two kinds compare in opposite directions. With a parameter of 0.3, a draw of 0.5
        // fires CHANCE and not DAMAGE_CHANCE, while a draw of 0.2 does the reverse.
        const bool fires = unit == 64 ? r <= chance : r > chance;
        EXPECT_EQ(fired != before, fires)
            << "seed " << seed << " unit " << unit << " round " << round;
        // A chance passive restarts its cool-down on every draw; a damage chance only when it
        // fires.
        EXPECT_EQ(p.m_bCoolTimeNone, unit == 64 && !fires) << "seed " << seed << " unit " << unit;
        if (unit == 64 && fires) {
          EXPECT_EQ(u->Target_Passive.get(), nullptr);  // cleared after firing
        }
      }
      // Nothing was drawn beyond the passive's own draws.
      EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next()) << unit;
    }
  }
}

// ---- Kinds
// ----------------------------------------------------------------------------------------

TEST_F(PassiveTest, HealthKindsTestTheRatioOnTheirEvent) {
  Passive(1601, 71, "HP_UNDER", 0.5f, 0, 100);
  Passive(1602, 72, "HP_OVER", 0.5f, 0, 100);
  Passive(1603, 73, "HP_CHANGE_UNDER", 0.5f, 0, 100);
  Passive(1604, 74, "HP_CHANGE_OVER", 0.5f, 0, 100);
  Build();
  // The units have 1000 HP at full health, so 500 is exactly the ratio of 0.5. The two step kinds,
  // under and over, both include that bound. The change kinds must ignore a step even when the
  // ratio fits.
  struct Case {
    const char* name;
    int32_t unit;
    float hp;
    bool change;  // raise the HP-change event instead of a step
    bool fires;
  };
  const Case cases[] = {
      {"under: below", 71, 400, false, true},
      {"under: at", 71, 500, false, true},
      {"under: above", 71, 600, false, false},
      {"over: below", 72, 400, false, false},
      {"over: at", 72, 500, false, true},
      {"change under on a change", 73, 400, true, true},
      {"change under on a step", 73, 400, false, false},
      {"change over on a change", 74, 900, true, true},
      {"change over: below", 74, 100, true, false},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Owner(c.unit);
    u->CurHP = c.hp;
    // Reset after the HP is set, so that the count covers the one event raised below.
    fired = 0;
    if (c.change)
      u->OnChangeHP.raise();
    else
      Steps(u, 1);
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.name;
  }
}

TEST_F(PassiveTest, UnitPickingKindsLeaveTheirTargetForTheEffects) {
  Passive(1701, 81, "DEATH_TARGET_ATTACKER", 0, 0, 100);
  Passive(1702, 82, "DEADALLY", 2, 0, 0);
  Passive(1703, 83, "ADDBUFF_CC", 0, 0, 0);
  Passive(1704, 84, "SHP");
  Passive(1705, 85, "BULLYGIRL_SIG_SHIELD_REMOVED");
  Build();
  // The target a kind picks is read by its effects while they start, then cleared.
  CharacterBase* seen = nullptr;
  // The target has to be read inside the listener, because it is already cleared when the raise
  // returns. The variable keeps the last unit seen until another firing overwrites it.
  auto watch = [&](CharacterBase* u) {
    u->OnStartSkillFX_FXID.add([&seen, u](int32_t) { seen = u->Target_Passive.get(); });
  };

  CharacterBase* dying = Owner(81);
  watch(dying);
  CharacterBase* killer = Unit(false);
  // The killer has to be known before the death is raised, since the passive takes its target from
  // this field.
  dying->KilledAttacker = killer;
  dying->OnDeath.raise();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(seen, killer);
  EXPECT_EQ(dying->Target_Passive.get(), nullptr);

  // Allies' deaths counted by two; the enemy's and a missing unit's do not count.
  fired = 0;
  Owner(82);
  CharacterBase* ally = Unit(true);
  CharacterBase* enemy = Unit(false);
  for (CharacterBase* dead : {ally, enemy, static_cast<CharacterBase*>(nullptr), ally, ally, ally})
    Controller().OnUnitDeath.raise(engine::Ref<CharacterBase>(dead));
  // Four of the six deaths are the ally's, and the count completes on its second and fourth. The
  // same unit reported again counts again.
  EXPECT_EQ(fired, 2);

  // A control effect on a targetable ally of the owner's side.
  fired = 0;
  CharacterBase* guard = Owner(83);
  watch(guard);
  Controller().OnAddBuff_CC.raise(engine::Ref<CharacterBase>(enemy));
  EXPECT_EQ(fired, 0);
  Controller().OnAddBuff_CC.raise(engine::Ref<CharacterBase>(ally));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(seen, ally);

  fired = 0;
  // An amount of 0 does not fire the passive, so of the two raises just the one with 3 counts.
  CharacterBase* leech = Owner(84);
  leech->OnSHP_Pre.raise(0.0f);
  leech->OnSHP_Pre.raise(3.0f);
  EXPECT_EQ(fired, 1);

  fired = 0;
  CharacterBase* bully = Owner(85);
  const int32_t shield = static_cast<int32_t>(Battle::BuffEffectType::BULLYGIRL_SHIELD);
  // The effect type and the force flag must both fit: the first raise has the right type without
  // force, the second has force with another type, and the third has both.
  bully->OnRemoveBuffWithBuffEffectTypeAndForceRemove.raise(shield, false);
  bully->OnRemoveBuffWithBuffEffectTypeAndForceRemove.raise(shield + 1, true);
  bully->OnRemoveBuffWithBuffEffectTypeAndForceRemove.raise(shield, true);
  EXPECT_EQ(fired, 1);
}

TEST_F(PassiveTest, SightKindsLookForEnemies) {
  auto free = Passive(1801, 91, "FREE");
  auto notFree = Passive(1802, 92, "NOTFREE");
  auto redhood = Passive(1803, 93, "REDHOOD_NOTFREE");
  // The three rows share one sight, a circle of size 2, so the enemy placed at x 1 counts as near.
  for (auto* row : {free.get(), notFree.get(), redhood.get()}) {
    row->SightColliderType = "CIRCLE";
    row->SightX = 2;
  }
  Build();
  struct Case {
    const char* name;
    int32_t unit, signature;
    bool enemyNear, fires;
  };
  const Case cases[] = {
      {"free, nobody near", 91, -1, false, true},
      {"free, enemy near", 91, -1, true, false},
      {"not free, nobody near", 92, -1, false, false},
      {"not free, enemy near", 92, -1, true, true},
      {"red hood below 30, nobody near", 93, 29, false, false},
      {"red hood at 30, nobody near", 93, 30, false, true},
  };
  for (const Case& c : cases) {
    // An enemy left over from an earlier case would still be in sight and turn a case with nobody
    // near into the opposite.
    Controller().Units_Enemies_Current.clear();
    if (c.enemyNear) {
      CharacterBase* e = Unit(false, {1, 0});
      e->SetFlag(CharacterFlag::START, true);
      Controller().Units_Enemies_Current.push_back(e);
    }
    // The signature level matters for unit 93: with nobody in sight it stays quiet at 29 and fires
    // at 30.
    CharacterBase* u = Owner(c.unit, true, 1, c.signature);
    fired = 0;
    Steps(u, 1);
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.name;
  }
}

// ---- Hero kinds ---------------------------------------------------------------------------------

// The player's side stands on the left half (x below 0), the enemy's on the right.
TEST_F(PassiveTest, ClericRetreatPicksAWoundedAllyThatCrossedTheMiddle) {
  Passive(2101, 101, "CLERIC_RETREAT", 0.5f);
  Build();
  struct Case {
    const char* name;
    bool player;
    float allyX, allyHP;
    std::optional<CharacterFlag> flag;
    bool fires;
  };
  const Case cases[] = {
      {"player side, ally on the enemy's half", true, 3, 500, {}, true},
      {"player side, ally on its own half", true, -3, 500, {}, false},
      {"enemy side, ally on the player's half", false, -3, 500, {}, true},
      {"enemy side, ally on its own half", false, 3, 500, {}, false},
      {"player side, ally on the middle line", true, 0, 500, {}, true},
      {"enemy side, ally on the middle line", false, 0, 500, {}, true},
      {"ally above the ratio", true, 3, 510, {}, false},
      {"dead ally", true, 3, 400, CharacterFlag::DEATH, false},
      {"summoned ally", true, 3, 400, CharacterFlag::SUMMONER, false},
  };
  for (const Case& c : cases) {
    // Held by reference, so that the units pushed below reach the controller's own list, which the
    // passive searches.
    auto& side = Controller().GetTargetList_Current(c.player, false);
    side.clear();
    // The owner itself stands wounded on the far half, first in its side's list.
    CharacterBase* u = Unit(c.player, {c.player ? 3.0f : -3.0f, 0});
    u->UnitID = 101;
    u->CurHP = 100;
    u->InitPassive();
    // Stays null when nothing fires. It is the sole evidence in this test, as these units are made
    // without Owner and its counting listener.
    CharacterBase* seen = nullptr;
    u->OnStartSkillFX_FXID.add([&seen, u](int32_t) { seen = u->Target_Passive.get(); });
    CharacterBase* ally = Unit(c.player, {c.allyX, 0});
    ally->CurHP = c.allyHP;
    if (c.flag) ally->SetFlag(*c.flag, true);
    // At 100 HP on the far half, the owner would itself qualify and be found first. Seeing the
    // ally, or null in the cases that must not fire, shows that the owner is passed over.
    side.push_back(u);
    side.push_back(ally);
    Steps(u, 1);
    EXPECT_EQ(seen, c.fires ? ally : nullptr) << c.name;
  }
}

TEST_F(PassiveTest, RabbitHealsItselfByAShareOfAHealOnItsSideWhileWounded) {
  // The first parameter is the highest HP ratio of the owner and the second the share of the heal
  // it receives: 100 healed at 0.5 takes the owner from 500 to 550. A share of 0 does not fire at
  // all.
  Passive(2201, 102, "HP_RABBIT", 0.5f, 0.5f);
  Passive(2202, 103, "HP_RABBIT", 0.5f, 0.0f);
  Build();
  struct Case {
    const char* name;
    int32_t unit;
    float ownerHP;
    Whose healed;
    float amount;
    bool fires;
  };
  const Case cases[] = {
      {"ally healed, owner at the ratio", 102, 500, Whose::Ally, 100, true},
      {"ally healed, owner above the ratio", 102, 510, Whose::Ally, 100, false},
      {"enemy healed", 102, 400, Whose::Enemy, 100, false},
      {"owner healed", 102, 400, Whose::Owner, 100, false},
      {"nothing healed", 102, 400, Whose::Ally, 0, false},
      {"no share to heal", 103, 400, Whose::Ally, 100, false},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Owner(c.unit);
    u->CurHP = c.ownerHP;
    fired = 0;
    Controller().OnHealHP.raise(engine::Ref<CharacterBase>(UnitBeside(u, c.healed)), c.amount);
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.name;
    // Half of the ally's 100.
    if (c.healed != Whose::Owner)
      EXPECT_FLOAT_EQ(u->CurHP, c.ownerHP + (c.fires ? 50 : 0)) << c.name;
    // The passive listens on the controller, so without this an owner of an earlier case would
    // answer the heals of later cases and add to their count.
    u->RemoveInitPassive();
  }
}

TEST_F(PassiveTest, SabreMarksTheFirstLaunchedEnemyInSight) {
  auto row = Passive(2301, 104, "SABRE_LAUNCH");
  row->SightColliderType = "CIRCLE";
  row->SightX = 2;
  Build();
  struct Case {
    const char* name;
    float x;
    bool launched, dead, enemy, fires;
  };
  const Case cases[] = {
      {"launched enemy in sight", 1, true, false, true, true},
      {"enemy in sight, not launched", 1, false, false, true, false},
      {"launched enemy out of sight", 3, true, false, true, false},
      {"dead launched enemy in sight", 1, true, true, true, false},
      {"launched ally in sight", 1, true, false, false, false},
  };
  for (const Case& c : cases) {
    // Both lists are emptied because the launched enemy of the first case would otherwise be found
    // in the cases that expect no target.
    Controller().Units_Allies_Current.clear();
    Controller().Units_Enemies_Current.clear();
    CharacterBase* u = Owner(104);
    // An enemy in sight that is not launched comes first in its list.
    Controller().Units_Enemies_Current.push_back(Unit(false, {1, 0}));
    CharacterBase* other = Unit(!c.enemy, {c.x, 0});
    if (c.launched) battletest::GiveBuffFlag(*other, Battle::BuffFlag::LAUNCH);
    other->SetFlag(CharacterFlag::DEATH, c.dead);
    (c.enemy ? Controller().Units_Enemies_Current : Controller().Units_Allies_Current)
        .push_back(other);
    fired = 0;
    Steps(u, 1);
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.name;
    // Unlike Target_Passive, this target is still set after the step has returned, so it can be
    // read here directly.
    EXPECT_EQ(u->Sabre_SP03_Target.get(), c.fires ? other : nullptr) << c.name;
  }
}

TEST_F(PassiveTest, DeathscytheAnswersAnAllysDeathInItsRangeFromItsSignatureLevel) {
  Passive(2401, 105, "DEATHSCYTHE_SIG_DEATH", 20);
  // The range is the one of the first special's effect.
  auto range = FX(430211, 4302, 1);
  // With a circle of 2 the ally at x 1 is in range and the one at x 3 is not. The passive's own
  // row carries no range.
  range->RangeColliderType = "CIRCLE";
  range->RangeX = 2;
  Build();
  struct Case {
    const char* name;
    int32_t signature;
    bool usedFirstSpecial;
    Whose dead;
    float x;
    bool fires;
  };
  const Case cases[] = {
      {"ally in range at signature 20", 20, true, Whose::Ally, 1, true},
      {"ally in range at signature 19", 19, true, Whose::Ally, 1, false},
      {"first special not used", 20, false, Whose::Ally, 1, false},
      {"ally out of range", 20, true, Whose::Ally, 3, false},
      {"enemy in range", 20, true, Whose::Enemy, 1, false},
      {"the owner itself", 20, true, Whose::Owner, 0, false},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Owner(105, true, 1, c.signature);
    // Set once the passive exists, because it is looked at when a death is reported and not when
    // the passive is made.
    u->Deathscythe_bUseSP01 = c.usedFirstSpecial;
    fired = 0;
    Controller().OnUnitDeath.raise(engine::Ref<CharacterBase>(UnitBeside(u, c.dead, {c.x, 0})));
    EXPECT_EQ(fired, c.fires ? 1 : 0) << c.name;
    // Deaths are reported through the controller. An owner left subscribed at signature 20 would
    // answer the next case, which expects silence at 19.
    u->RemoveInitPassive();
  }
}

TEST_F(PassiveTest, PajamaFiresWhileItsOwnerMoves) {
  Passive(2501, 106, "PAJAMA_INVISIBLE");
  Build();
  using S = Battle::StateAndSkillID;
  // MOVE_STARTHAST is listed to show that the state is matched exactly and that a related movement
  // state is not enough.
  for (auto [state, fires] : {std::pair{S::IDLE, false}, std::pair{S::MOVE, true},
                              std::pair{S::DEATH, false}, std::pair{S::MOVE_STARTHAST, false}}) {
    CharacterBase* u = Owner(106);
    u->CurStateEnum = state;
    fired = 0;
    Steps(u, 1);
    EXPECT_EQ(fired, fires ? 1 : 0) << engine::enum_name(state);
  }
}

// ---- Replacement and removal
// ----------------------------------------------------------------------

TEST_F(PassiveTest, RemovalWithdrawsEverySubscriptionAndTheReplacement) {
  // The two parameters are effect ids passed as floats, which hold whole numbers of this size
  // exactly: effect 4001 is replaced by 4002.
  Passive(1901, 95, "CHANGE_FX", 4001, 4002);
  Passive(1902, 95, "ATTACK", 1);
  Passive(1903, 95, "DEADALLY", 1);
  Build();
  CharacterBase* u = Owner(95);
  ASSERT_EQ(u->m_lisPassive.size(), 3u);
  EXPECT_EQ(u->GetFXChanger(4001), 4002);
  u->OnAttack.raise();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(u->OnAlways.count(), 3);  // one cool-down handler each
  u->RemoveInitPassive();
  // Without a replacement the lookup returns the id it was given, so getting 4001 back means the
  // entry is gone.
  EXPECT_EQ(u->GetFXChanger(4001), 4001);
  EXPECT_EQ(u->OnAlways.count(), 0);
  EXPECT_EQ(u->OnAttack.count(), 0);
  // The count covers the whole controller, so it reaches 0 only because no other unit in this test
  // has subscribed to deaths.
  EXPECT_EQ(Controller().OnUnitDeath.count(), 0);
}

TEST_F(PassiveTest, TwoPassivesOnOneEventFireInTableOrder) {
  Passive(2001, 96, "ATTACK", 1);
  Passive(2002, 96, "ATTACK", 1);
  Build();
  CharacterBase* u = Owner(96);
  std::vector<int32_t> order;
  // This listener takes ids unfiltered, and the ids tell the two passives apart: row 2001
  // announces 200101 and row 2002 announces 200201.
  u->OnStartSkillFX_FXID.add([&order](int32_t id) { order.push_back(id); });
  u->OnAttack.raise();
  EXPECT_EQ(order, (std::vector<int32_t>{200101, 200201}));
}

}  // namespace
