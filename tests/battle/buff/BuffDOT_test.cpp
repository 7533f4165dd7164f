// The over-time buffs on a unit: the one-second cadence of the ticks on the plain step and on
// fast ones, the count of a timed buff, renewal keeping the rhythm, heals, refusals, the bleed
// multiplier, the attack type each kind carries and the mana ticks.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CombatFixture.h"

namespace {

using namespace combattest;
using StatType = Battle::CharacterStat::StatType;

// Measures over-time buffs from outside, by counting UpdateBuff calls and reading HP or mana after
// them. Rows are declared first, Build() follows, and then each case makes its own caster and
// owner so that no HP or buff carries over. On the plain step of 0.02075 s a tick falls when more
// than a full second has gathered, and what is left over counts towards the next one. With a
// caster of 100 ATK and an owner of 1000 HP, a Param1 of 0.5 gives the 50 per tick on which the
// expected numbers rest.
class BuffDOTTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    StepSeconds(Battle::Constants::DELTA_TIME_REAL);
  }
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect, float time, float p1,
                                        float p2 = 0, float p3 = 0) {
    auto row = Buff({.id = id, .effects = {effect}, .time = time, .buffType = "DEBUFF"});
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    return row;
  }
  // A caster of 100 ATK on the other side.
  TestUnit* Caster() {
    return MakeUnit(true, 0, [](Battle::CharacterStat& s) { s.ATK = 100.0f; });
  }
  // The updates until the owner's HP first changes, at most n.
  static int UpdatesUntilHPChanges(CharacterBase* u, int n) {
    const float hp = u->CurHP;
    for (int i = 1; i <= n; ++i) {
      u->UpdateBuff();
      if (u->CurHP != hp) return i;
    }
    return -1;
  }
};

// ---- Cadence
// --------------------------------------------------------------------------------------

TEST_F(BuffDOTTest, TicksFallOncePerSecondOfBattleTimeCases) {
  struct Case {
    const char* name;
    float step;    // seconds per update
    int updates;   // updates run
    float hpLost;  // after them, 50 per tick
  };
  const float plain = Battle::Constants::DELTA_TIME_REAL;
  // The rule behind the numbers is that a tick needs strictly more than 1 s and uses up exactly 1
  // s. One step of 2.5 ticks at 2.5 and 1.5 and keeps 0.5. The next step makes 3.0, ticks at 3.0
  // and 2.0, and stops at exactly 1.0, which gives four ticks and 200 HP.
  const Case cases[] = {
      {"no tick on update 48 of the plain step (0.996 s)", plain, 48, 0},
      {"the first tick on update 49 (1.017 s)", plain, 49, 50},
      {"the remainder carries: the second on update 97 (2.013 s)", plain, 97, 100},
      {"not yet on update 96 (1.992 s)", plain, 96, 50},
      {"a step of exactly 1 s does not tick at once", 1.0f, 1, 0},
      {"a step of 2.5 s ticks twice", 2.5f, 1, 100},
      {"two steps of 2.5 s tick four times: the exact fifth second waits", 2.5f, 2, 200},
  };
  // 60 seconds is far beyond the longest case, so the buff cannot run out while ticks are counted.
  Row(900, "DOT_DAMAGE", 60.0f, 0.5f);
  Build();
  for (const Case& c : cases) {
    // Replaces the step chosen in SetUp, before the buff is applied and updated.
    StepSeconds(c.step);
    CharacterBase* caster = Caster();
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(900, caster, 0, {});
    for (int i = 0; i < c.updates; ++i) u->UpdateBuff();
    EXPECT_FLOAT_EQ(1000.0f - u->CurHP, c.hpLost) << c.name;
  }
}

TEST_F(BuffDOTTest, AFiveSecondBuffDealsFiveTicksTheLastBeforeItsRemoval) {
  Row(901, "DOT_DAMAGE", 5.0f, 0.5f);
  Build();
  CharacterBase* caster = Caster();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(901, caster, 0, {});
  int lastTick = 0, removed = 0;
  float hp = u->CurHP;
  // The limit of 400 updates, about 8.3 s, ends the loop if the buff is never removed; removed
  // then stays 0 and the ASSERT below reports it.
  for (int i = 1; i <= 400 && removed == 0; ++i) {
    u->UpdateBuff();
    if (u->CurHP != hp) lastTick = i;
    hp = u->CurHP;
    if (!u->CheckBuffExist(901)) removed = i;
  }
  EXPECT_FLOAT_EQ(u->CurHP, 750.0f);
  ASSERT_GT(removed, 0);
  // 240 updates make only 4.98 s, so the fifth tick cannot fall before update 241. The buff must
  // therefore outlast its 5 seconds slightly, or the fifth 50 of the 250 would be lost.
  EXPECT_EQ(lastTick, 241);  // 5.00075 s
  EXPECT_GT(removed, lastTick);
  EXPECT_LT(removed - lastTick, 5);
}

TEST_F(BuffDOTTest, ARenewalKeepsTheRhythmAndTheAmount) {
  Row(902, "DOT_DAMAGE", 3.0f, 0.5f);
  Build();
  TestUnit* caster = Caster();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(902, caster, 0, {});
  for (int i = 0; i < 120; ++i) u->UpdateBuff();  // 2.49 s: two ticks
  EXPECT_FLOAT_EQ(u->CurHP, 900.0f);
  // The caster's ATK doubles before the renewal: the amount stays.
  auto stronger = std::make_shared<Battle::CharacterStat>();
  stronger->ATK = 100.0f;
  caster->AddStat(stronger);
  u->AddBuff(902, caster, 0, {});
  ASSERT_EQ(u->m_lisBuffContainer.size(), 1u);
  // The third tick falls on update 145 of the first start, as without the renewal.
  EXPECT_EQ(UpdatesUntilHPChanges(u, 100), 145 - 120);
  EXPECT_FLOAT_EQ(u->CurHP, 850.0f);
  // This fourth tick falls on update 193, at about 4.005 s, which is past the 3 seconds of the
  // first start: the renewal did extend the buff although it left the rhythm alone.
  EXPECT_EQ(UpdatesUntilHPChanges(u, 100), 48);
  EXPECT_FLOAT_EQ(u->CurHP, 800.0f);
}

// ---- Amounts, refusals and attack types
// -----------------------------------------------------------

TEST_F(BuffDOTTest, TickAmountCases) {
  struct Case {
    const char* name;
    const char* effect;
    float p1, p2;
    bool caster;
    float ownerPRDC, ownerMRDC;                         // percent reductions of the owner
    std::vector<std::pair<const char*, float>> before;  // buffs the owner carries first
    float hpChangePerTick;                              // HP after one tick minus HP before
  };
  // Bleed factors are added to 1: two of 0.5 give 1 + 0.5 + 0.5 = 2 and turn 50 into 100, where
  // multiplying them would give 112.5. The bleed by HP combines all steps: 0.02 x 1000 = 20, times
  // 1.5 is 30, and half of it is held off by the physical reduction, leaving 15.
  const Case cases[] = {
      {"caster ATK x Param1", "DOT_DAMAGE", 0.5f, 0, true, 0, 0, {}, -50},
      {"a negative parameter heals", "DOT_DAMAGE", -0.3f, 0, true, 0, 0, {}, 30},
      {"without a caster nothing", "DOT_DAMAGE", 0.5f, 0, false, 0, 0, {}, 0},
      {"the owner's HP x Param1, without a caster too",
       "DOT_DAMAGE_PERHP",
       0.02f,
       0,
       false,
       0,
       0,
       {},
       -20},
      {"per HP ignores the reductions (attack type NONE)",
       "DOT_DAMAGE_PERHP",
       0.02f,
       0,
       true,
       50,
       50,
       {},
       -20},
      {"per HP from Param2", "DOT_DAMAGE_PERHP_P2", 0.9f, 0.03f, false, 0, 0, {}, -30},
      {"a bleed is physical", "BLOOD", 0.5f, 0, true, 50, 0, {}, -25},
      {"a bleed ignores the magical reduction", "BLOOD", 0.5f, 0, true, 0, 50, {}, -50},
      {"two bleed factors of 0.5 double a bleed",
       "BLOOD",
       0.5f,
       0,
       true,
       0,
       0,
       {{"MULT_DAMAGE_BLOOD", 0.5f}, {"MULT_DAMAGE_BLOOD", 0.5f}},
       -100},
      {"a bleed of the owner's HP, physical and multiplied",
       "BLOOD_PERHP",
       0.02f,
       0,
       false,
       50,
       0,
       {{"MULT_DAMAGE_BLOOD", 0.5f}},
       -15},
      {"a burn is magical", "BURN", 0.5f, 0, true, 0, 50, {}, -25},
      {"a burn ignores the physical reduction", "BURN", 0.5f, 0, true, 50, 0, {}, -50},
      {"a plain DOT carries the owner's attack type (magical here)",
       "DOT_DAMAGE",
       0.5f,
       0,
       true,
       0,
       50,
       {},
       -25},
      {"so the physical reduction passes it by", "DOT_DAMAGE", 0.5f, 0, true, 50, 0, {}, -50},
  };
  int32_t id = 910;
  for (const Case& c : cases) {
    // The tested row takes its id before the rows of the buffs carried first. The second loop has
    // to use up ids in the same order, although it applies the carried buffs first.
    Row(id++, c.effect, 60.0f, c.p1, c.p2);
    for (auto [effect, p] : c.before) Row(id++, effect, 60.0f, p);
  }
  Build();
  id = 910;
  for (const Case& c : cases) {
    const int32_t dot = id++;
    CharacterBase* caster = c.caster ? Caster() : nullptr;
    CharacterBase* u = MakeUnit(false, 5, [&](Battle::CharacterStat& s) {
      s.PRDC = c.ownerPRDC;
      s.MRDC = c.ownerMRDC;
    });
    // Set for each case, so a plain DOT becomes magical while the bleeds still count as physical
    // by their own kind.
    u->AttackType = Battle::AttackType::MAGICAL;
    for (size_t i = 0; i < c.before.size(); ++i) u->AddBuff(id++, nullptr, 0, {});
    // Half HP leaves room for the healing case. It also shows that the kinds based on HP use the
    // full 1000: 0.02 gives 20 and not 10.
    u->SetHP_NoOptions(0.5f, false);
    u->AddBuff(dot, caster, 0, {});
    // Makes sure that a case expecting no change really has the buff running and did not just see
    // it refused.
    ASSERT_TRUE(u->CheckBuffExist(dot)) << c.name;
    const float hp = u->CurHP;
    for (int i = 0; i < 49; ++i) u->UpdateBuff();
    EXPECT_FLOAT_EQ(u->CurHP - hp, c.hpChangePerTick) << c.name;
  }
}

TEST_F(BuffDOTTest, PerHPKindsAreRefusedOnAUnitImmuneToHPDamage) {
  Row(930, "IMMUNE_HP_DAMAGE", 60.0f, 0);
  const char* kinds[] = {"DOT_DAMAGE_PERHP", "DOT_DAMAGE_PERHP_P2", "BLOOD_PERHP"};
  int32_t id = 931;
  for (const char* k : kinds) Row(id++, k, 60.0f, 0.1f, 0.1f);
  Row(id, "DOT_DAMAGE", 60.0f, 0.1f);
  Build();
  id = 931;
  for (const char* k : kinds) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(930, nullptr, 0, {});
    u->AddBuff(id, nullptr, 0, {});
    // The id moves on within the check, so after the loop it has passed 931 to 933 and names the
    // DOT_DAMAGE row, 934.
    EXPECT_FALSE(u->CheckBuffExist(id++)) << k;
  }
  // The caster-based kind is not refused.
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(930, nullptr, 0, {});
  u->AddBuff(id, Caster(), 0, {});
  EXPECT_TRUE(u->CheckBuffExist(id));
}

// ---- Mana
// -----------------------------------------------------------------------------------------

TEST_F(BuffDOTTest, ManaTickCases) {
  struct Case {
    const char* name;
    const char* effect;
    float p1, p3;
    bool caster;
    float manaAfterThreeSeconds;
  };
  // Mana starts at 0 and three ticks are run. The fraction is dropped before adding, so 20.9 gives
  // 3 x 20 = 60 and not 62.7. For DOT_MP_P3 the amount is Param3, and Param1 only opens or closes
  // it.
  const Case cases[] = {
      {"Param1 mana a second", "DOT_MP", 20, 0, true, 60},
      {"a fractional parameter is truncated", "DOT_MP", 20.9f, 0, true, 60},
      {"Param3 mana a second, gated by Param1", "DOT_MP_P3", 1, 30, true, 90},
      {"a Param1 of 0 gates the Param3 mana off", "DOT_MP_P3", 0, 30, true, 0},
      {"without a caster nothing", "DOT_MP", 20, 0, false, 0},
      {"without a caster nothing from Param3", "DOT_MP_P3", 1, 30, false, 0},
  };
  int32_t id = 940;
  for (const Case& c : cases) Row(id++, c.effect, 60.0f, c.p1, 0, c.p3);
  Build();
  id = 940;
  for (const Case& c : cases) {
    CharacterBase* caster = c.caster ? Caster() : nullptr;
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id++, caster, 0, {});
    // 147 updates: the third tick falls on update 145, so the 3 extra ones carry the count just
    // past it and stay far from a fourth.
    for (int i = 0; i < 3 * 48 + 3; ++i) u->UpdateBuff();  // 3.05 s
    EXPECT_FLOAT_EQ(u->CurMP, c.manaAfterThreeSeconds) << c.name;
    EXPECT_FLOAT_EQ(u->CurHP, 1000.0f) << c.name << ": no damage";
  }
}

}  // namespace
