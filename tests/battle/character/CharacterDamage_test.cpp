// The damage path: hits, heals, damage over time and percentages, shields and freeze, the HP
// change with its statistics, the attacker's rewards, regeneration and death.

// Cases name only the fields of a buff row or kind they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterState.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using Battle::CharacterFlag;
using Battle::DamageMarkType;
using Battle::StatTransfer;
using Battle::StatTransferFlag;

// Ids of buff rows that SetUp registers. The row ties an id to an effect name; what the effect
// does comes from the entry in TestUnit::Kinds, so a test can change the behaviour without a new
// row.
constexpr int32_t kStun = 50;  // a buff that holds the target (no dodge)
constexpr int32_t kShield = 51;
constexpr int32_t kFreeze = 52;
constexpr int32_t kInvincible = 53;

// Shared rows and helpers for the damage tests. Unless a test sets other stats, a unit from
// MakeUnit starts at 1000 HP with room for 100 SP, and the expected numbers below count from
// there.
class DamageTest : public CombatFixture {
 protected:
  // The base fixture is set up first, then kinds and rows, and Build() comes last so that it sees
  // all four rows. A test that adds a row of its own has to call Build() again. The SHIELD and
  // FREEZE kinds get no values here; the tests that use those buffs supply them.
  void SetUp() override {
    CombatFixture::SetUp();
    TestUnit::Kinds[BuffEffectType::STUN] = {{BuffFlag::STUN}};
    TestUnit::Kinds[BuffEffectType::INVINCIBLE] = {{BuffFlag::INVINCIBLE}};
    Buff({.id = kStun, .effects = {"STUN"}, .buffType = "DEBUFF"});
    Buff({.id = kInvincible, .effects = {"INVINCIBLE"}});
    Buff({.id = kShield, .effects = {"SHIELD"}});
    Buff({.id = kFreeze, .effects = {"FREEZE"}, .buffType = "DEBUFF"});
    Build();
  }
  // Replaces the whole SHIELD kind, so it must run before the shield buff is added. Amount and
  // maximum start equal, which means a full shield: Shield(ALL, 60) gives 60 of 60.
  void Shield(Battle::ShieldType type, float amount) {
    TestUnit::Kinds[BuffEffectType::SHIELD] = {{BuffFlag::SHIELD},
                                               false,
                                               {{ValueType::SHIELD_TYPE, static_cast<float>(type)},
                                                {ValueType::SHIELD_AMOUNT, amount},
                                                {ValueType::SHIELD_AMOUNT_MAX, amount}}};
  }
  // A target held by a control buff, so that no hit is dodged.
  CharacterBase* Target(std::function<void(Battle::CharacterStat&)> stats = {}) {
    // The number 5 is also the unit's slot in the controller's m_lisGraphValue, which the
    // statistics test reads back.
    CharacterBase* t = MakeUnit(false, 5, std::move(stats));
    // High accuracy alone would not be enough: the dodge chance has a floor of 0.05 even when
    // accuracy exceeds dodge, so about one hit in twenty would miss. A held target skips the dodge
    // check altogether.
    t->AddBuff(kStun, nullptr, 0, {});
    return t;
  }
  // Builds a direct hit without skill, faction or critical chance, so that a test sees just the
  // factor it sets itself.
  static StatTransfer Hit(AttackType type, float damage) {
    StatTransfer st(type, damage, 0.0f, Battle::Hit_WpnType::NONE);
    st.ACC = 1000.0f;  // no dodge advantage
    return st;
  }
};

// ---- Direct hits
// ------------------------------------------------------------------------------------

TEST_F(DamageTest, HitChainCases) {
  // The two callbacks act at different times. The first shapes the stats while the target is being
  // made; the second changes the finished transfer and units just before the hit.
  struct Case {
    const char* name;
    AttackType type;
    float damage;
    std::function<void(Battle::CharacterStat&)> target;
    std::function<void(StatTransfer&, CharacterBase& target, CharacterBase& attacker)> setup;
    float expected;  // the result's damage and the HP lost
  };
  const auto none = [](Battle::CharacterStat&) {};
  const auto nothing = [](StatTransfer&, CharacterBase&, CharacterBase&) {};
  // Reductions are percentages, 500 x (1 - 50/100) = 250. The stage multiplier is a plain factor,
  // so 2.0 gives 200, while the transfer, boss, crowd-control and damage-taken multipliers are
  // added to 1, so 0.5 gives 150. The floor of 1 belongs to the reductions and comes before the
  // faction factor; damage taken comes after it and can still bring the hit to 0, as 1 - 1.5 does.
  // Truncation to a whole number comes last.
  const Case cases[] = {
      {"defence 100 against 500", AttackType::PHYSICAL, 500, [](auto& s) { s.DEF = 100; }, nothing,
       250},
      {"magic resistance 100 against 500", AttackType::MAGICAL, 500, [](auto& s) { s.MR = 100; },
       nothing, 250},
      {"ignore-defence transfer", AttackType::PHYSICAL, 500, [](auto& s) { s.DEF = 100; },
       [](StatTransfer& st, auto&, auto&) { st.SetFlag(StatTransferFlag::IGNORE_DEF, true); }, 500},
      {"ignore-shield alone does not ignore defence", AttackType::PHYSICAL, 500,
       [](auto& s) { s.DEF = 100; },
       [](StatTransfer& st, auto&, auto&) { st.SetFlag(StatTransferFlag::IGNORE_SHIELD, true); },
       250},
      {"physical reduction 50", AttackType::PHYSICAL, 500, [](auto& s) { s.PRDC = 50; }, nothing,
       250},
      {"physical reduction 150 floors at 1", AttackType::PHYSICAL, 500,
       [](auto& s) { s.PRDC = 150; }, nothing, 1},
      {"the floor of 1 still takes the faction", AttackType::PHYSICAL, 500,
       [](auto& s) { s.PRDC = 150; }, [](StatTransfer& st, auto&, auto&) { st.FactionID = 1; },
       1},  // 1.3 truncated
      {"magical reduction 25", AttackType::MAGICAL, 400, [](auto& s) { s.MRDC = 25; }, nothing,
       300},
      // 150 x (1 - 22 x 0.01f) is 116.99999 in single precision (117 in double).
      {"physical reduction 22 in single precision", AttackType::PHYSICAL, 150,
       [](auto& s) { s.PRDC = 22; }, nothing, 116},
      {"magical reduction 22 in single precision", AttackType::MAGICAL, 150,
       [](auto& s) { s.MRDC = 22; }, nothing, 116},
      // A hit reduced to exactly 0 is raised to 1, not dropped.
      {"physical reduction 100 floors at 1", AttackType::PHYSICAL, 500,
       [](auto& s) { s.PRDC = 100; }, nothing, 1},
      {"magical reduction 100 floors at 1", AttackType::MAGICAL, 500, [](auto& s) { s.MRDC = 100; },
       nothing, 1},
      {"ignore 10% of max HP", AttackType::PHYSICAL, 500, none,
       [](StatTransfer&, CharacterBase& t, auto&) { t.IgnoreDamagePerMaxHP = 0.1f; }, 400},
      {"ignore more than the hit floors at 1", AttackType::PHYSICAL, 50, none,
       [](StatTransfer&, CharacterBase& t, auto&) { t.IgnoreDamagePerMaxHP = 0.1f; }, 1},
      {"magic ignores the max-HP reduction", AttackType::MAGICAL, 500, none,
       [](StatTransfer&, CharacterBase& t, auto&) { t.IgnoreDamagePerMaxHP = 0.1f; }, 500},
      {"fire on wind, counter 0.3, penalty 0.5", AttackType::PHYSICAL, 100, none,
       [](StatTransfer& st, CharacterBase& t, auto&) {
         // The penalty takes away its share of the counter bonus: 1 + 0.3 x (1 - 0.5) = 1.15, so
         // 100 becomes 115.
         st.FactionID = 1;
         t.MultFactionHitPenalty = 0.5f;
       },
       115},
      {"penalty 2 leaves the faction factor 1", AttackType::PHYSICAL, 100, none,
       [](StatTransfer& st, CharacterBase& t, auto&) {
         // The same sum would give 1 + 0.3 x (1 - 2) = 0.7, but a penalty can cancel the bonus and
         // no more, so the factor stops at 1.
         st.FactionID = 1;
         t.MultFactionHitPenalty = 2.0f;
       },
       100},
      {"water does not beat wind", AttackType::PHYSICAL, 100, none,
       [](StatTransfer& st, auto&, auto&) { st.FactionID = 4; }, 100},
      {"stage multiplier", AttackType::PHYSICAL, 100, none,
       [](StatTransfer& st, auto&, auto&) { st.DamageMULT_ForStageData = 2.0f; }, 200},
      {"transfer multiplier", AttackType::PHYSICAL, 100, none,
       [](StatTransfer& st, auto&, auto&) { st.DamageMult = 0.5f; }, 150},
      {"boss multiplier against a boss", AttackType::PHYSICAL, 100, none,
       [](StatTransfer&, CharacterBase& t, CharacterBase& a) {
         // The multiplier sits on the attacker and the boss mark on the target; both are needed
         // for 100 x (1 + 0.5). The next case leaves out the mark and stays at 100.
         a.MultDamageBoss = 0.5f;
         t.IsGuildBoss = true;
       },
       150},
      {"boss multiplier against a plain unit", AttackType::PHYSICAL, 100, none,
       [](StatTransfer&, auto&, CharacterBase& a) { a.MultDamageBoss = 0.5f; }, 100},
      {"crowd-control multiplier against a held target", AttackType::PHYSICAL, 100, none,
       [](StatTransfer&, CharacterBase& t, CharacterBase& a) {
         // Target() already holds every unit in this table, yet the other cases are unaffected
         // because they leave MultDamageCC at its default. A second stun on the same target does
         // not count the multiplier twice: 100 x (1 + 1.0) = 200.
         a.MultDamageCC = 1.0f;
         t.AddBuff(kStun, nullptr, 0, {});
       },
       200},
      {"damage taken +50%", AttackType::PHYSICAL, 100, none,
       [](StatTransfer&, CharacterBase& t, auto&) { t.MultHitDamage = 0.5f; }, 150},
      {"magical damage taken counts for magic only", AttackType::PHYSICAL, 100, none,
       [](StatTransfer&, CharacterBase& t, auto&) { t.MultHitDamage_Magical = 1.0f; }, 100},
      {"damage taken below -100% gives 0", AttackType::PHYSICAL, 100, none,
       [](StatTransfer&, CharacterBase& t, auto&) { t.MultHitDamage = -1.5f; }, 0},
      {"a fraction is truncated", AttackType::PHYSICAL, 10.9f, none, nothing, 10},
  };
  for (const Case& c : cases) {
    // New units for each case, so that neither lost HP nor a changed multiplier carries over to
    // the next one.
    CharacterBase* target = Target(c.target);
    CharacterBase* attacker = MakeUnit(true, 0);
    StatTransfer st = Hit(c.type, c.damage);
    c.setup(st, *target, *attacker);
    // Read after the setup, so that the difference below holds the hit alone.
    const float before = target->CurHP;
    const Battle::DamageResult r = target->RecieveDamage(attacker, st, false, std::nullopt);
    EXPECT_FLOAT_EQ(r.damage, c.expected) << c.name;
    // The reported damage and the HP lost must agree. They can, because no case exceeds the 1000
    // HP of the target; a loss past 0 HP would be cut off and the two would differ.
    EXPECT_FLOAT_EQ(before - target->CurHP, c.expected) << c.name;
    EXPECT_FALSE(r.isKill) << c.name;
  }
}

// The factor is 1 - 2 = -1, so the hit comes out at nothing. It must not turn into a heal, and it
// must end before the steps that follow a landed hit: SP for the target, reflection, the
// post-calculation event and the damage marker.
TEST_F(DamageTest, AStrongDamageTakenReductionStopsTheWholeHit) {
  CharacterBase* target = Target();
  CharacterBase* attacker = MakeUnit(true, 0);
  target->MultHitDamage = -2.0f;
  target->TMP_ReflectionDamage = 0.5f;
  int32_t post = 0;
  target->OnHitWithAttackType_PostCalc.add([&](Battle::AttackType) { ++post; });
  StatTransfer st = Hit(AttackType::PHYSICAL, 100);
  // Would give the target 10 SP if the hit went through; CurMP is checked for 0 below.
  st.MPPAY = 10;
  const auto r = target->RecieveDamage(attacker, st, false, std::nullopt);
  // Damage 0, neither critical nor a kill.
  EXPECT_EQ(r, Battle::DamageResult(false, false, 0.0f));
  EXPECT_FLOAT_EQ(target->CurHP, 1000.0f);
  EXPECT_FLOAT_EQ(target->CurMP, 0.0f);
  EXPECT_FLOAT_EQ(attacker->CurHP, 1000.0f);  // no reflection
  EXPECT_EQ(post, 0);
  EXPECT_EQ(MarkerCount(), 0u);
}

// A heal is reported as negative damage. Through the hit path 10.7 becomes 10 and HP goes from 500
// to 510; the over-time path keeps the fraction and goes from 510 to 520.7.
TEST_F(DamageTest, HealsThroughTheHitAreTruncatedAndOverTimeAreNot) {
  CharacterBase* target = MakeUnit(true, 1);
  // The argument is a share of max HP, so this leaves 500 of 1000 and room to heal.
  target->SetHP_NoOptions(0.5f, false);
  const auto hit =
      target->RecieveDamage(nullptr, StatTransfer::GetHealStat(10.7f, 0.0f), false, std::nullopt);
  EXPECT_FLOAT_EQ(hit.damage, -10.0f);
  EXPECT_FLOAT_EQ(target->CurHP, 510.0f);
  const auto dot = target->RecieveDotDamage(nullptr, StatTransfer(AttackType::HEAL, 10.7f, 0, 0));
  EXPECT_FLOAT_EQ(dot.damage, -10.7f);
  EXPECT_FLOAT_EQ(target->CurHP, 520.7f);
}

// A hit beyond the int range takes the largest int and kills; it never wraps to the lowest int,
// which would heal the target by 2^31. A heal beyond the range takes the lowest; NaN is no amount.
TEST_F(DamageTest, AHitBeyondTheIntRangeSaturatesAndKills) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    StatTransfer st;
    std::function<void(StatTransfer&, CharacterBase& target)> setup;
    float damage, hp;  // the result's damage and the target's HP after
    bool kill;
  };
  const auto nothing = [](StatTransfer&, CharacterBase&) {};
  // Makes a setup callback for one multiplier. The value is captured by copy because the callback
  // outlives this call.
  const auto stage = [](float mult) {
    return [mult](StatTransfer& st, CharacterBase&) { st.DamageMULT_ForStageData = mult; };
  };
  // The largest int, 2^31 - 1, has no exact float and rounds to 2^31, hence 2147483648 as the
  // saturated result. Floats just below 2^31 lie 128 apart, so 2147483520 is the last one that
  // fits and must pass unchanged. The first case reaches 100 x 3e7 = 3e9. Converting such a value
  // straight to int is undefined in C++, so the clamp has to come before the conversion.
  const Case cases[] = {
      {"3e9 through the stage multiplier", Hit(AttackType::PHYSICAL, 100), stage(3.0e7f),
       2147483648.0f, 0, true},
      {"exactly 2^31", Hit(AttackType::PHYSICAL, 2147483648.0f), nothing, 2147483648.0f, 0, true},
      {"an infinite stage multiplier", Hit(AttackType::PHYSICAL, 100), stage(kInf), 2147483648.0f,
       0, true},
      {"the largest float below 2^31 is itself", Hit(AttackType::MAGICAL, 2147483520.0f), nothing,
       2147483520.0f, 0, true},
      {"a heal of 3e9 takes the lowest int", StatTransfer::GetHealStat(3.0e9f, 0.0f), nothing,
       -2147483648.0f, 1000, false},
      {"a NaN hit", Hit(AttackType::PHYSICAL, kNaN), nothing, 0, 1000, false},
      {"an infinite hit times no damage taken is NaN", Hit(AttackType::PHYSICAL, 100),
       [](StatTransfer& st, CharacterBase& t) {
         // The damage-taken factor is 1 - 1 = 0, and infinity times 0 is NaN. The unit must then
         // lose nothing and stay alive.
         st.DamageMULT_ForStageData = kInf;
         t.MultHitDamage = -1.0f;
       },
       0, 1000, false},
  };
  for (const Case& c : cases) {
    CharacterBase* target = Target();
    // A copy, because the setup changes the transfer and the table is const.
    StatTransfer st = c.st;
    c.setup(st, *target);
    const auto r = target->RecieveDamage(nullptr, st, false, std::nullopt);
    // Exact: near 2^31 neighbouring floats lie within the tolerance of a float comparison.
    EXPECT_EQ(r.damage, c.damage) << c.name;
    EXPECT_EQ(target->CurHP, c.hp) << c.name;
    EXPECT_EQ(r.isKill, c.kill) << c.name;
  }
}

// The refusal comes so early that the pre-calculation event does not run, although the hit
// reaction is still flagged. The same buff also guards the over-time path, AddHP and SetHP against
// losses.
TEST_F(DamageTest, InvincibleComesBeforeTheHPCheckAndRefusesOnlyLosses) {
  CharacterBase* target = MakeUnit(false, 5);
  target->AddBuff(kInvincible, nullptr, 0, {});
  int32_t pre = 0;
  target->OnHitWithAttackType_PreCalc.add([&](Battle::AttackType) { ++pre; });
  EXPECT_EQ(target->RecieveDamage(nullptr, Hit(AttackType::PHYSICAL, 100), false, std::nullopt),
            Battle::DamageResult::NoDamage());
  EXPECT_TRUE(target->m_bHit);  // the hit reaction plays
  EXPECT_EQ(pre, 0);
  EXPECT_EQ(target->RecieveDotDamage(nullptr, StatTransfer(AttackType::PHYSICAL, 100, 0, 0)),
            Battle::DamageResult::NoDamage());
  // Both lines would lower HP, by 100 and to half. They go straight to the HP change without a
  // hit, and the buff stops them there too.
  target->AddHP(-100.0f, nullptr, false, DamageMarkType::MARK);
  target->SetHP(0.5f);
  EXPECT_FLOAT_EQ(target->CurHP, 1000.0f);
  // SetHP_NoOptions passes by the buff and sets 500. The heal after it is let in as well, since it
  // is a gain: 500 + 100 = 600.
  target->SetHP_NoOptions(0.5f, false);
  target->AddHP(100.0f, nullptr, false, DamageMarkType::NONE);
  EXPECT_FLOAT_EQ(target->CurHP, 600.0f);
}

TEST_F(DamageTest, DeadTargetsAndZeroTransfersTakeNothing) {
  CharacterBase* target = MakeUnit(false, 5);
  EXPECT_EQ(target->RecieveDamage(nullptr, Hit(AttackType::PHYSICAL, 0), false, std::nullopt),
            Battle::DamageResult::NoDamage());
  // Sets the flag without running Death(), so the unit still has its 1000 HP. What refuses the
  // next two calls is the flag, not the HP.
  target->SetFlag(CharacterFlag::DEATH, true);
  EXPECT_EQ(target->RecieveDamage(nullptr, Hit(AttackType::PHYSICAL, 10), false, std::nullopt),
            Battle::DamageResult::NoDamage());
  EXPECT_EQ(target->RecieveDotDamage(nullptr, StatTransfer(AttackType::PHYSICAL, 10, 0, 0)),
            Battle::DamageResult::NoDamage());
  EXPECT_FLOAT_EQ(target->CurHP, 1000.0f);
}

// ---- Dodge and criticals
// ----------------------------------------------------------------------------

TEST_F(DamageTest, DodgeChanceCases) {
  // One dodge value against one accuracy, with the chance that should follow from them.
  struct Case {
    float dodge, acc;
    bool magical;
    float p;  // the chance; at 1 or more no draw is made
  };
  // With d as dodge minus accuracy, the chance is d / (d + 40) + 0.05, and 0.05 alone when d is 0
  // or less. 140 against 100 gives 40 / 80 + 0.05 = 0.55; 1100 against 100 gives 1000 / 1040 +
  // 0.05, above 1 and therefore certain. Against magic the chance is capped at 0.2, so 10 / 50 +
  // 0.05 = 0.25 becomes 0.2.
  const Case cases[] = {
      {100, 100, false, 0.05f},
      {140, 100, false, 40.0f / 80.0f + 0.05f},
      {1100, 100, false, 1.0f},
      {50, 100, false, 0.05f},
      {1100, 100, true, 0.2f},
      {140, 100, true, 0.2f},
      {110, 100, true, 10.0f / 50.0f + 0.05f > 0.2f ? 0.2f : 10.0f / 50.0f + 0.05f},
  };
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5, [&](auto& s) { s.DODG = c.dodge; });
    for (int32_t seed = 1; seed <= 2000; ++seed) {
      // Reseeding for each trial lets PeekDraw show the number that the check will draw next. The
      // outcome can then be compared exactly for 2000 seeds rather than as a rate.
      InGameController::m_RandomClass = Battle::BattleRandom(seed);
      const float draw = PeekDraw(0.0f, 1.0f);
      const bool dodged = c.magical ? u->CheckAvoidForMagicalAttack(c.acc) : u->CheckAvoid(c.acc);
      // The comparison is strict: a draw equal to the chance is not a dodge. The critical roll
      // below includes equality.
      EXPECT_EQ(dodged, c.p >= 1.0f || draw < c.p) << c.dodge << " " << c.acc << " seed " << seed;
    }
  }
}

// Dodge 5000 against accuracy 0 would be a certain dodge of a physical attack, and a 0.2 chance
// with a draw against magic. The hold has to stop both.
TEST_F(DamageTest, AHeldTargetNeverDodges) {
  CharacterBase* u = MakeUnit(false, 5, [](auto& s) { s.DODG = 5000; });
  u->AddBuff(kStun, nullptr, 0, {});
  // A copy of the generator. If its next number equals that of the live generator after both
  // checks, nothing was drawn in between; an extra draw would shift every later random result of
  // the battle.
  const Battle::BattleRandom before = InGameController::m_RandomClass;
  EXPECT_FALSE(u->CheckAvoid(0));
  EXPECT_FALSE(u->CheckAvoidForMagicalAttack(0));
  EXPECT_TRUE(InGameController::m_RandomClass.Next() ==
              Battle::BattleRandom(before).Next());  // no draw
}

// The chance is 5000 / 5040 + 0.05, above 1, so the dodge needs no seed. The attacker hears
// OnMiss, and the target hears OnAvoidWithAttacker with the attacker as its argument.
TEST_F(DamageTest, ADodgedHitShowsMissAndRaisesItsEvents) {
  CharacterBase* target = MakeUnit(false, 5, [](auto& s) { s.DODG = 5000; });
  CharacterBase* attacker = MakeUnit(true, 0);
  int32_t misses = 0;
  CharacterBase* avoided = nullptr;
  attacker->OnMiss.add([&] { ++misses; });
  target->OnAvoidWithAttacker.add([&](CharacterBase* a) { avoided = a; });
  StatTransfer st = Hit(AttackType::PHYSICAL, 100);
  st.ACC = 0;
  EXPECT_EQ(target->RecieveDamage(attacker, st, true, std::nullopt),
            Battle::DamageResult::NoDamage());
  EXPECT_EQ(misses, 1);
  EXPECT_EQ(avoided, attacker);
  ASSERT_EQ(MarkerCount(), 1u);
  // The largest float in Damage marks a miss, so code that shows markers must not treat it as an
  // amount. The delay comes from the true passed as the third argument of RecieveDamage.
  EXPECT_EQ(Marker(0)->Damage, std::numeric_limits<float>::max());
  EXPECT_TRUE(Marker(0)->IsDelayed);
  // Magic is dodged only under the avoid-magical switch.
  st.AttackType = AttackType::MAGICAL;
  EXPECT_FLOAT_EQ(target->RecieveDamage(attacker, st, false, std::nullopt).damage, 100.0f);
}

// The chance is critical rate minus resistance, in percent, and a negative resistance raises it: 0
// - (-50) = 50, -10 - (-20) = 10. 150 - 60 = 90 shows that the rate is not cut to 100 before the
// subtraction.
TEST_F(DamageTest, CriticalCases) {
  struct Case {
    float cri, resistance;
  };
  for (const Case c : {Case{0, 0}, Case{0, -50}, Case{150, 60}, Case{30, 0}, Case{-10, -20}}) {
    for (int32_t seed = 1; seed <= 2000; ++seed) {
      InGameController::m_RandomClass = Battle::BattleRandom(seed);
      const float roll = PeekDraw(0.0f, 100.0f);
      const float chance = c.cri - c.resistance;
      // A chance of 0 is excluded on its own, because the comparison includes equality and a roll
      // of exactly 0 would otherwise be critical.
      EXPECT_EQ(CharacterBase::CheckCritical(chance), chance != 0.0f && roll <= chance)
          << c.cri << " " << seed;
    }
  }
}

// A critical doubles the hit, CRIMult of the attacker's transfer adds to 1, and CRIDMGR of the
// target is taken off 1: 100 x 2 x 1.5 x 0.75 = 225.
TEST_F(DamageTest, ACriticalHitMultipliesAndTellsTheAttacker) {
  CharacterBase* target = Target([](auto& s) { s.CRIDMGR = 0.25f; });
  CharacterBase* attacker = MakeUnit(true, 0);
  int32_t crits = 0;
  attacker->OnCritical.add([&] { ++crits; });
  StatTransfer st = Hit(AttackType::PHYSICAL, 100);
  // Rolls go up to 100, so any chance of 100 or more succeeds.
  st.CRI = 1000;  // certain
  st.CRIMult = 0.5f;
  const auto r = target->RecieveDamage(attacker, st, false, std::nullopt);
  EXPECT_TRUE(r.isCritical);
  EXPECT_FLOAT_EQ(r.damage, 225.0f);  // 2 x 1.5 x 0.75
  EXPECT_EQ(crits, 1);
  ASSERT_EQ(MarkerCount(), 1u);
  EXPECT_TRUE(Marker(0)->IsCritical);
}

// ---- Reflection, SP, shields and freeze
// ---------------------------------------------------------------

TEST_F(DamageTest, ReflectionAndSPToGain) {
  CharacterBase* target = Target();
  CharacterBase* attacker = MakeUnit(true, 0);
  target->MultMPPAY = 0.5f;
  // The share is set from inside the pre-calculation event, so the hit has to read it after
  // raising that event. Reading it earlier would miss the 0.5.
  target->OnHitWithAttackerDamage_PreCalc.add(
      [&](CharacterBase*, float) { target->TMP_ReflectionDamage = 0.5f; });
  StatTransfer st = Hit(AttackType::PHYSICAL, 100);
  st.MPPAY = 10;
  target->RecieveDamage(attacker, st, false, std::nullopt);
  // The target loses the full 100: reflection does not lessen the hit. It gains 10 x (1 + 0.5) =
  // 15 SP, and the attacker loses 100 x 0.5 = 50.
  EXPECT_FLOAT_EQ(target->CurHP, 900.0f);
  EXPECT_FLOAT_EQ(target->CurMP, 15.0f);
  EXPECT_FLOAT_EQ(attacker->CurHP, 950.0f);
}

TEST_F(DamageTest, ShieldAbsorptionByTypeCases) {
  using Battle::ShieldType;
  // hpLost is 40 where the shield of 60 absorbs and 100 where it does not. Besides the matching
  // types, a shield of type NONE takes a physical hit, and a PHYSICAL shield takes untyped damage
  // over time. The ignore flag works for direct hits; damage over time meets the shield in spite
  // of it.
  struct Case {
    ShieldType shield;
    AttackType attack;
    bool dot;
    bool ignoreFlag;
    float hpLost;
  };
  // A shield of 60 against 100.
  const Case cases[] = {
      {ShieldType::PHYSICAL, AttackType::PHYSICAL, false, false, 40},
      {ShieldType::PHYSICAL, AttackType::MAGICAL, false, false, 100},
      {ShieldType::MAGICAL, AttackType::MAGICAL, false, false, 40},
      {ShieldType::MAGICAL, AttackType::PHYSICAL, false, false, 100},
      {ShieldType::ALL, AttackType::MAGICAL, false, false, 40},
      {ShieldType::NONE, AttackType::PHYSICAL, false, false, 40},
      {ShieldType::ALL, AttackType::PHYSICAL, false, true, 100},
      {ShieldType::ALL, AttackType::PHYSICAL, true, true, 40},
      {ShieldType::PHYSICAL, AttackType::NONE, true, false, 40},
  };
  for (const Case& c : cases) {
    // Must come before AddBuff, since the buff takes its type and amount from the kind.
    Shield(c.shield, 60);
    CharacterBase* target = Target();
    target->AddBuff(kShield, nullptr, 0, {});
    StatTransfer st = c.dot ? StatTransfer(c.attack, 100, 0, 0) : Hit(c.attack, 100);
    st.MPPAY = 10;
    if (c.ignoreFlag)
      st.SetFlag(StatTransferFlag::IGNORE_DEF, true);  // passes the ignore-shield test too
    if (c.dot)
      target->RecieveDotDamage(nullptr, st);
    else
      target->RecieveDamage(nullptr, st, false, std::nullopt);
    EXPECT_FLOAT_EQ(1000.0f - target->CurHP, c.hpLost)
        << static_cast<int>(c.shield) << " " << static_cast<int>(c.attack);
    const bool absorbed = c.hpLost < 100;
    // A hit that meets a shield grants no SP, whether the shield's type absorbs it or not; the
    // shield's amount goes below 0 by the rest.
    const bool walked = c.dot || !c.ignoreFlag;
    if (!c.dot) {
      EXPECT_FLOAT_EQ(target->CurMP, walked ? 0.0f : 10.0f);
    }
    // CurShield and MaxShield are filled in when damage goes over the shields, not when the buff
    // is added. A hit that ignores shields therefore leaves both at 0 though the buff is there.
    // Otherwise the amount is 60 - 100 = -40 after absorbing, or the untouched 60 when the type
    // does not match.
    EXPECT_FLOAT_EQ(target->CurShield, walked ? (absorbed ? -40.0f : 60.0f) : 0.0f);
    EXPECT_FLOAT_EQ(target->MaxShield, walked ? 60.0f : 0.0f);
  }
}

// Each layer takes its amount and passes on the rest: 100 - 30 = 70 reaches the shield, 70 - 50 =
// 20 reaches HP. Both layers are lowered by all that arrived, so they end at 30 - 100 = -70 and 50
// - 70 = -20. Code that reads these amounts must expect values below 0.
TEST_F(DamageTest, FreezeAbsorbsBeforeTheShield) {
  TestUnit::Kinds[BuffEffectType::FREEZE] = {
      {BuffFlag::FREEZE}, false, {{ValueType::FREEZE_HP, 30}}};
  Shield(Battle::ShieldType::ALL, 50);
  CharacterBase* target = Target();
  target->AddBuff(kFreeze, nullptr, 0, {});
  target->AddBuff(kShield, nullptr, 0, {});
  target->RecieveDamage(nullptr, Hit(AttackType::PHYSICAL, 100), false, std::nullopt);
  EXPECT_FLOAT_EQ(target->CurHP, 980.0f);
  EXPECT_FLOAT_EQ(
      target->FindBuffWithBuffFlag(BuffFlag::FREEZE)->GetBuffValue(ValueType::FREEZE_HP), -70.0f);
  EXPECT_FLOAT_EQ(target->CurShield, -20.0f);
  EXPECT_FLOAT_EQ(target->MaxShield, 50.0f);
}

// ---- Over time and percentages
// -------------------------------------------------------------------------

TEST_F(DamageTest, OverTimeCases) {
  struct Case {
    const char* name;
    AttackType type;
    float damage;
    int32_t faction;
    std::function<void(Battle::CharacterStat&)> stats;
    float expected;
  };
  const Case cases[] = {
      {"no defence", AttackType::PHYSICAL, 100, 0, [](auto& s) { s.DEF = 1000; }, 100},
      {"reduction", AttackType::PHYSICAL, 100, 0, [](auto& s) { s.PRDC = 50; }, 50},
      {"reduction floors at 1", AttackType::MAGICAL, 100, 0, [](auto& s) { s.MRDC = 200; }, 1},
      {"faction without penalty", AttackType::PHYSICAL, 100, 1, [](auto&) {}, 130},
      {"untyped: no reduction", AttackType::NONE, 100, 0, [](auto& s) { s.PRDC = 50; }, 100},
      {"no truncation", AttackType::PHYSICAL, 10.5f, 0, [](auto&) {}, 10.5f},
  };
  for (const Case& c : cases) {
    CharacterBase* target = MakeUnit(false, 5, c.stats);
    // In a direct hit this penalty would cancel the faction bonus. The expected 130 = 100 x 1.3
    // shows that damage over time does not read it; the other cases have no bonus to cancel.
    target->MultFactionHitPenalty = 5.0f;
    const auto r = target->RecieveDotDamage(nullptr, StatTransfer(c.type, c.damage, c.faction, 0));
    EXPECT_FLOAT_EQ(r.damage, c.expected) << c.name;
    EXPECT_FLOAT_EQ(1000.0f - target->CurHP, c.expected) << c.name;
  }
}

TEST_F(DamageTest, PercentageDamageAndImmunity) {
  Buff({.id = 60, .effects = {"IMMUNE_HP_DAMAGE"}});
  // The row above was added after the Build() in SetUp, so the tables are built once more before
  // the buff is used.
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  EXPECT_FLOAT_EQ(u->RecievePercentageDamage(nullptr, 0.25f, AttackType::NONE, 0, 0).damage,
                  250.0f);
  // The share is of max HP, not of current HP: at 750 HP a tenth heals 100, not 75. A negative
  // share heals, and 1000 - 250 + 100 = 850.
  EXPECT_FLOAT_EQ(u->RecievePercentageDamage(nullptr, -0.1f, AttackType::HEAL, 0, 0).damage,
                  -100.0f);
  EXPECT_FLOAT_EQ(u->CurHP, 850.0f);
  u->AddBuff(60, nullptr, 0, {});
  // The immunity refuses negative percentages of other types only.
  EXPECT_EQ(u->RecievePercentageDamage(nullptr, -0.1f, AttackType::NONE, 0, 0),
            Battle::DamageResult::NoDamage());
  EXPECT_FLOAT_EQ(u->RecievePercentageDamage(nullptr, -0.1f, AttackType::HEAL, 0, 0).damage,
                  -100.0f);
  // A positive share is damage, and it goes through although the immunity buff is on.
  EXPECT_FLOAT_EQ(u->RecievePercentageDamage(nullptr, 0.1f, AttackType::NONE, 0, 0).damage, 100.0f);
}

// ---- AddHP
// ---------------------------------------------------------------------------------------------

TEST_F(DamageTest, AddHPStatisticsMarkersAndMultiplierCases) {
  // One call of AddHP from a given starting share of HP. The restore value is added to 1 and
  // scales heals; losses ignore it.
  struct Case {
    const char* name;
    float startRatio, value, restore;
    bool withCaster;
    float hp, heal, hit,
        damage;  // HP after, HEAL of the caster, HIT of the unit, DAMAGE of the caster
  };
  // A heal is credited with what it really restored: from 950 an added 100 counts as 50, at full
  // HP as 0. A loss is credited whole: 100 from 50 HP counts as 100 for both sides. Without a
  // caster the unit's own HIT is still recorded, but no DAMAGE.
  const Case cases[] = {
      {"heal below max", 0.5f, 100, 0, true, 600, 100, 0, 0},
      {"over-heal counts up to max", 0.95f, 100, 0, true, 1000, 50, 0, 0},
      {"over-heal at full HP adds nothing", 1.0f, 100, 0, true, 1000, 0, 0, 0},
      {"restore multiplier", 0.5f, 100, 0.5f, true, 650, 150, 0, 0},
      {"restore factor 0 drops the heal", 0.5f, 100, -1.0f, true, 500, 0, 0, 0},
      {"a loss counts in full", 0.05f, -100, 0, true, 0, 0, 100, 100},
      {"a loss without caster", 0.5f, -100, 0, false, 400, 0, 100, 0},
  };
  for (const Case& c : cases) {
    // Every case uses slots 5 and 2 again, so the sums of the last case have to be cleared. The
    // assignment goes through the pointer and leaves the slot objects in place.
    for (auto& slot : Controller().m_lisGraphValue) *slot = Battle::BattleGraphValue();
    CharacterBase* u = MakeUnit(false, 5);
    CharacterBase* caster = MakeUnit(true, 2);
    u->SetHP_NoOptions(c.startRatio, false);
    u->MultRestoreHP = c.restore;
    // Cleared right before the call, so that the count below covers this AddHP alone.
    Controller().DamageMarkers.clear();
    u->AddHP(c.value, c.withCaster ? caster : nullptr, false, DamageMarkType::MARK);
    EXPECT_FLOAT_EQ(u->CurHP, c.hp) << c.name;
    EXPECT_DOUBLE_EQ(Controller().m_lisGraphValue[2]->TotalHeal, c.heal) << c.name;
    EXPECT_DOUBLE_EQ(Controller().m_lisGraphValue[5]->TotalHit, c.hit) << c.name;
    EXPECT_DOUBLE_EQ(Controller().m_lisGraphValue[2]->TotalDamage, c.damage) << c.name;
    // A restore of -1 gives the factor 0. Such a heal ends early and shows no marker, unlike a
    // heal at full HP, which changes nothing but does show one.
    const bool changed = c.restore > -1.0f;
    ASSERT_EQ(MarkerCount(), changed ? 1u : 0u) << c.name;
    if (changed) {
      // The marker carries the amount before it is cut to the HP range, with the sign turned: a
      // heal of 100 at 950 HP shows -100, a loss of 100 shows 100.
      EXPECT_FLOAT_EQ(Marker(0)->Damage, -c.value * (1.0f + (c.value > 0 ? c.restore : 0)))
          << c.name;
    }
  }
}

// HP goes 900, 950, 1000, 1000. The first two changes end below max and raise OnLessMaxHP, the
// third reaches max and raises OnMaxHP, and the fourth starts at max and raises neither.
TEST_F(DamageTest, MaxHPEventsAndTheNoLessHPFloor) {
  CharacterBase* u = MakeUnit(false, 5);
  int32_t atMax = 0, belowMax = 0;
  u->OnMaxHP.add([&] { ++atMax; });
  u->OnLessMaxHP.add([&] { ++belowMax; });
  u->AddHP(-100, nullptr, false, DamageMarkType::NONE);
  u->AddHP(50, nullptr, false, DamageMarkType::NONE);
  u->AddHP(500, nullptr, false, DamageMarkType::NONE);
  u->AddHP(500, nullptr, false, DamageMarkType::NONE);
  EXPECT_EQ(atMax, 1);  // only the first time it reaches max
  EXPECT_EQ(belowMax, 2);
  // The floor is a share of max HP. 1000 - 900 would leave 100, but the loss stops at 500, so with
  // such a floor a loss larger than the HP cannot kill either.
  u->NoLessHP = 0.5f;
  u->AddHP(-900, nullptr, false, DamageMarkType::NONE);
  EXPECT_FLOAT_EQ(u->CurHP, 500.0f);
  EXPECT_FALSE(u->IsDeath());
}

// ---- Rewards
// -------------------------------------------------------------------------------------------

TEST_F(DamageTest, LifeStealAppliesFromOneHP) {
  struct Case {
    float shp, damage, healed;
  };
  // 0.9 HP of life steal is not applied; 1 is.
  for (const Case c : {Case{9, 10, 0}, Case{10, 10, 1}, Case{50, 100, 50}, Case{0, 100, 0}}) {
    CharacterBase* target = Target();
    CharacterBase* attacker = MakeUnit(true, 0, [&](auto& s) { s.SHP = c.shp; });
    // At full HP a heal would not show, so the attacker starts at 500.
    attacker->SetHP_NoOptions(0.5f, false);
    target->RecieveDamage(attacker, Hit(AttackType::PHYSICAL, c.damage), false, std::nullopt);
    EXPECT_FLOAT_EQ(attacker->CurHP - 500.0f, c.healed) << c.shp;
    // Damage over time steals nothing.
    target->RecieveDotDamage(attacker, StatTransfer(AttackType::PHYSICAL, c.damage, 0, 0));
    // The same amount as before the damage over time, so that second blow added nothing.
    EXPECT_FLOAT_EQ(attacker->CurHP - 500.0f, c.healed) << c.shp;
  }
}

// A skill with a row gives its KillMP, here 35. Without a skill, or with an id that has no row
// such as 4242, the kill gives the basic 20. An attacker flagged SUMMONER gets nothing, even with
// a valid skill.
TEST_F(DamageTest, AKillGivesTheSkillsSPOrTheBasicCharge) {
  auto skill = registrytest::AddRow(group->SkillBaseTable);
  skill->ID = 9001;
  skill->KillMP = 35;
  // Repeated after the new skill row, for the same reason as with buff rows: the one in SetUp ran
  // before it existed.
  Build();
  struct Case {
    int32_t skill;
    bool summoner;
    float sp;
  };
  for (const Case c :
       {Case{9001, false, 35}, Case{0, false, 20}, Case{4242, false, 20}, Case{9001, true, 0}}) {
    // 50 HP against a hit of 100, so that each case ends in a kill.
    CharacterBase* target = Target([](auto& s) { s.HP = 50; });
    CharacterBase* attacker = MakeUnit(true, 0);
    attacker->SetFlag(CharacterFlag::SUMMONER, c.summoner);
    StatTransfer st = Hit(AttackType::PHYSICAL, 100);
    st.SkillID = c.skill;
    EXPECT_TRUE(target->RecieveDamage(attacker, st, false, std::nullopt).isKill);
    EXPECT_FLOAT_EQ(attacker->CurMP, c.sp) << c.skill;
  }
}

// ---- SP, regeneration and reports
// ----------------------------------------------------------------------

TEST_F(DamageTest, AddSPCases) {
  struct Case {
    float start, value, restore, expected;
  };
  // SP stays between 0 and the maximum: 90 + 30 stops at 100 and 10 - 30 at 0. The restore value
  // scales gains by 1 plus itself, so 30 becomes 60 at 1 and 0 at -1. Losses are not scaled: 50 -
  // 10 = 40 even at -1.
  for (const Case c : {Case{0, 30, 0, 30}, Case{90, 30, 0, 100}, Case{10, -30, 0, 0},
                       Case{0, 30, 1, 60}, Case{0, 30, -1, 0}, Case{50, -10, -1, 40}}) {
    CharacterBase* u = MakeUnit(false, 5);
    u->CurMP = c.start;
    u->MultRestoreMP = c.restore;
    u->AddSP(c.value);
    EXPECT_FLOAT_EQ(u->CurMP, c.expected) << c.start << " " << c.value << " " << c.restore;
  }
}

// RGHP and MPR are amounts per second paid out in tenths: each tick adds 10 x 0.1 = 1 HP and 20 x
// 0.1 = 2 SP, so six ticks give 506 HP and 12 SP.
TEST_F(DamageTest, RegenerationEveryTenthOfASecondPausedUnderASpecialSkill) {
  StepSeconds(0.07f);
  CharacterBase* u = MakeUnit(false, 5, [](auto& s) {
    s.RGHP = 10;
    s.MPR = 20;
  });
  u->SetHP_NoOptions(0.5f, false);
  // The accumulator passes 0.1 at steps 2, 3, 5, 6, 8 and 9, keeping the rest each time: 0.14
  // leaves 0.04, then 0.11 leaves 0.01. The tenth step brings it back to about 0.1, right at the
  // edge, and is not counted as a seventh tick. Dropping the rest at each tick would give five.
  for (int i = 0; i < 10; ++i)
    u->UpdateHPMP();  // 0.7 s: six ticks, the accumulator kept between steps
  EXPECT_NEAR(u->CurHP, 506.0f, 1e-3f);
  EXPECT_NEAR(u->CurMP, 12.0f, 1e-3f);
  // Another 0.7 s with the flag set must add nothing to either value.
  u->SetFlag(CharacterFlag::SKILL_ULT, true);
  for (int i = 0; i < 10; ++i) u->UpdateHPMP();
  EXPECT_NEAR(u->CurHP, 506.0f, 1e-3f);
  EXPECT_NEAR(u->CurMP, 12.0f, 1e-3f);
}

// The two reports use different scales: HP is a share of 100000 and SP a share of 10000. 2 of 3 SP
// gives 6666.67 and is cut to 6666, not rounded up.
TEST_F(DamageTest, ReportRatiosAreTruncatedFromSinglePrecision) {
  CharacterBase* u = MakeUnit(false, 5, [](auto& s) {
    s.HP = 3;
    s.MP = 3;
  });
  u->CurHP = 1;
  u->CurMP = 2;
  // The expected value is worked out with float constants, like the value it is compared with, so
  // that a double on one side cannot shift the truncated digit.
  EXPECT_EQ(u->GetHPRatioForReport(), static_cast<int32_t>(1.0f / 3.0f * 100000.0f));
  EXPECT_EQ(u->GetMPRatioForReport(), 6666);
  u->CurHP = 3;
  EXPECT_EQ(u->GetHPRatioForReport(), 100000);
}

// ---- Death
// ---------------------------------------------------------------------------------------------

TEST_F(DamageTest, DeathRunsInItsOrder) {
  CharacterBase* u = Target();
  CharacterBase* killer = MakeUnit(true, 0);
  u->SetFlag(CharacterFlag::UNIT_MAIN, true);
  std::vector<std::string> order;
  // Each handler writes down what it can see at that moment, so the list checks both the order and
  // the state of the unit.
  u->OnDeath.add([&] {
    order.push_back(std::string("OnDeath state ") +
                    (u->CurStateEnum == Battle::StateAndSkillID::DEATH ? "DEATH" : "?") +
                    (u->IsDeath() ? " flagged" : ""));
  });
  Controller().OnUnitDeath.add([&](engine::Ref<CharacterBase>) {
    order.push_back(std::string("OnUnitDeath") + (u->IsDeath() ? " flagged" : ""));
  });
  killer->OnKills.add([&](CharacterBase* victim) {
    order.push_back(std::string("OnKills") + (victim == u && u->IsDeath() ? " flagged" : ""));
  });
  u->RecieveDamage(killer, Hit(AttackType::PHYSICAL, 5000), false, std::nullopt);
  EXPECT_EQ(order,
            (std::vector<std::string>{"OnDeath state DEATH", "OnUnitDeath", "OnKills flagged"}));
  EXPECT_EQ(u->KilledAttacker, killer);
  EXPECT_FLOAT_EQ(u->CurHP, 0.0f);
  EXPECT_EQ(shown.asked, (std::vector<std::string>{"EndPause"}));
  // Dead is final.
  u->AddHP(100, nullptr, false, DamageMarkType::NONE);
  u->AddSP(10);
  // A second Death() must not raise the events again, so the list keeps its three entries.
  u->Death(nullptr);
  EXPECT_FLOAT_EQ(u->CurHP, 0.0f);
  EXPECT_FLOAT_EQ(u->CurMP, 0.0f);
  EXPECT_EQ(order.size(), 3u);
}

// The number of coins is checked against its upper limit alone. The death itself asks for EndPause
// as in the test above.
TEST_F(DamageTest, AnIdleBattleEnemyDropsUpToFiveCoins) {
  CharacterBase* u = MakeUnit(false, 5);
  u->SetFlag(CharacterFlag::MAIN_IDLE, true);
  u->Death(nullptr);
  EXPECT_LE(Controller().DropCoins.size(), 5u);
  EXPECT_EQ(shown.asked, (std::vector<std::string>{"EndPause"}));
}

TEST_F(DamageTest, DeveloperSwitches) {
#ifndef NDEBUG
  // The switches are tested in debug builds. With NDEBUG defined the body is empty and the test
  // passes without checking anything.
  CharacterBase* target = Target();
  CharacterBase* ally = MakeUnit(true, 0);
  // Held like the target, so that the hit it receives further down cannot be missed by a dodge and
  // leave HP full for the wrong reason.
  ally->AddBuff(kStun, nullptr, 0, {});
  Controller().IsCheatEnable_OneKill = 1;
  // One point of damage against 1000 HP, so the death can come from the switch alone.
  target->RecieveDamage(ally, Hit(AttackType::PHYSICAL, 1), false, std::nullopt);
  EXPECT_TRUE(target->IsDeath());
  Controller().IsCheatEnable_OneKill = 0;
  Controller().IsCheatEnable_Invincible = 1;
  ally->RecieveDamage(target, Hit(AttackType::PHYSICAL, 100), false,
                      std::nullopt);  // a dead caster still counts
  EXPECT_FLOAT_EQ(ally->CurHP, 1000.0f);
  // The switch refuses losses that have a caster from the other side. This one has none, so 1000 -
  // 100 = 900.
  ally->AddHP(-100, nullptr, false, DamageMarkType::NONE);  // no caster: taken
  EXPECT_FLOAT_EQ(ally->CurHP, 900.0f);
  Controller().IsCheatEnable_Invincible = 0;
#endif
}

}  // namespace
