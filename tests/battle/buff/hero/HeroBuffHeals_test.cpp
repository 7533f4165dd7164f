// Hero heals, mana and damage over time: the heal-back's parts per hit, food and its common
// cool-down, the COOK signature tiers, the over-time kinds' hero twists, the multipliers other
// kinds read, the dragon's mana and the seed.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HeroBuffFixture.h"
#include "battle/BattleSettings.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using herobufftest::HeroBuffFixture;

// The buff the kinds give, stackable to 99; three removable debuffs for the food to cleanse.
constexpr int32_t kHealGiven = 1500, kDebuffA = 1501, kDebuffB = 1502, kDebuffC = 1503;

// Puts heal, mana and damage-over-time buffs on units of a test battle and compares HP, mana,
// stacks and particle requests with numbers worked out by hand. The tests add their table rows
// first, call Build, and only then make units and apply buffs. Time moves in two ways: the
// heal-back is driven by raising the unit's OnAlways, the other timed kinds by UpdateBuff through
// Steps. Units have 1000 HP, so a ratio given to SetHP_NoOptions reads directly as HP, 0.31 being
// 310. Chances are checked by peeking at the next random draw before the buff uses it.
class HeroBuffHealsTest : public HeroBuffFixture {
 protected:
  void SetUp() override {
    HeroBuffFixture::SetUp();
    // Stacks make repeated gifts countable: a buff given three times shows as a count of 3. It is
    // not a debuff, so the food's cleanse leaves it on the owner.
    Buff({.id = kHealGiven, .effects = {"MULT_HIT_DAMAGE"}, .stackable = true, .maxStack = 99});
    for (int32_t id : {kDebuffA, kDebuffB, kDebuffC})
      Buff({.id = id, .effects = {"MULT_HIT_DAMAGE"}, .buffType = "DEBUFF"});
  }
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect, float p1, float p2 = 0,
                                        float p3 = 0, float time = 10.0f) {
    // The time of 10 s outlasts the steps most cases run, so a buff that is gone was ended by its
    // own rule and not by its duration.
    auto row = Buff({.id = id, .effects = {effect}, .time = time});
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    return row;
  }
  // A caster of 200 ATK.
  TestUnit* Caster() {
    // The over-time rates are shares of this ATK: a rate of 0.5 makes a tick of 100, whether it
    // heals or hurts.
    return MakeUnit(false, 1, [](Battle::CharacterStat& s) { s.ATK = 200.0f; });
  }
  static void Hit(CharacterBase* u, float damage) {
    u->RecieveDamage(nullptr, SureHit(AttackType::PHYSICAL, damage), false, std::nullopt);
  }
  // Buff steps of the unit, each of the given length.
  static void Steps(CharacterBase* u, int n, float seconds) {
    // The step length stays set after the call, so a later raise of OnAlways or UpdateBuff in the
    // same test still uses it.
    StepSeconds(seconds);
    for (int i = 0; i < n; ++i) u->UpdateBuff();
  }
};

// ---- PARU
// ------------------------------------------------------------------------------------------

TEST_F(HeroBuffHealsTest, HealBackCases) {
  // Each hit opens its own series of parts: one per whole second of T, each worth damage / T. With
  // T 2.5 a hit of 500 gives two parts of 200, so HP goes 500, 700, 900 and the last 100 never
  // comes back. Series run side by side, each timed from its own hit.
  struct Case {
    const char* name;
    float time;
    std::vector<std::pair<int, float>> hits;    // (step, damage); steps of 0.1 s
    std::vector<std::pair<int, float>> checks;  // (step, HP before that step)
  };
  const Case cases[] = {
      {"T 3, a hit of 300: 100 at about 1, 2 and 3 s",
       3.0f,
       {{0, 300}},
       {{9, 700}, {12, 800}, {19, 800}, {22, 900}, {32, 1000}, {50, 1000}}},
      {"two hits half a second apart tick apart",
       2.0f,
       {{0, 200}, {5, 400}},
       {{9, 400}, {12, 500}, {17, 700}, {22, 800}, {27, 1000}}},
      {"T 2.5 ticks its whole part only: two parts of damage / 2.5",
       2.5f,
       {{0, 500}},
       {{14, 500}, {16, 700}, {26, 900}, {50, 900}}},
      {"below a second nothing ticks", 0.5f, {{0, 100}}, {{30, 900}}},
      {"a time of 0 heals nothing", 0.0f, {{0, 100}}, {{30, 900}}},
  };
  int32_t id = 1510;
  // T is the row's Param1; the duration of the buff itself stays at 10 s.
  for (const Case& c : cases) Row(id++, "PARU_DOTHEAL", c.time);
  Build();
  id = 1510;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id++, nullptr, 0, {});
    StepSeconds(0.1f);
    size_t h = 0, k = 0;
    // Within a step the hits land first, then HP is checked, then time moves. A check at step n
    // therefore sees n raises and any hit of step n. The checks stand a step or two off the full
    // second, because sums of 0.1 are not exact in float. The loop ends with the last check, so a
    // hit listed after it would never land.
    for (int step = 0; k < c.checks.size(); ++step) {
      for (; h < c.hits.size() && c.hits[h].first == step; ++h) Hit(u, c.hits[h].second);
      for (; k < c.checks.size() && c.checks[k].first == step; ++k)
        EXPECT_FLOAT_EQ(u->CurHP, c.checks[k].second) << c.name << " step " << step;
      u->OnAlways.raise();
    }
  }
}

TEST_F(HeroBuffHealsTest, HealBackDropsItsOpenPartsAtRemoval) {
  Row(1520, "PARU_DOTHEAL", 3.0f);
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(1520, nullptr, 0, {});
  Hit(u, 300);
  StepSeconds(0.1f);
  // 1.2 s is enough for the first of three parts of 100: 700 becomes 800.
  for (int i = 0; i < 12; ++i) u->OnAlways.raise();
  EXPECT_FLOAT_EQ(u->CurHP, 800.0f);
  u->RemoveBuff(1520, true, false, false);
  for (int i = 0; i < 40; ++i) u->OnAlways.raise();
  // HP falls from 800 to 500 and stays there: the two open parts are lost, and a hit taken without
  // the buff opens no new ones.
  Hit(u, 300);
  for (int i = 0; i < 40; ++i) u->OnAlways.raise();
  EXPECT_FLOAT_EQ(u->CurHP, 500.0f);
  // A new application starts with no parts.
  u->AddBuff(1520, nullptr, 0, {});
  for (int i = 0; i < 40; ++i) u->OnAlways.raise();
  EXPECT_FLOAT_EQ(u->CurHP, 500.0f);
}

// ---- COOK
// ------------------------------------------------------------------------------------------

TEST_F(HeroBuffHealsTest, FoodIsEatenOnceAtItsHPAndItsCoolDownOutlivesIt) {
  // Param1 is the share of the owner's HP healed, Param2 the HP ratio at which the food is eaten,
  // Param3 the cool-down in seconds. At 310 HP it waits; the hit of 10 brings it to 300, which is
  // exactly 0.3 and already counts, and 300 + 200 gives 500.
  Row(1525, "COOK_FOOD", 0.2f, 0.3f, 1.0f);
  Build();
  CharacterBase* caster = Caster();
  CharacterBase* u = MakeUnit(false, 5);
  u->SetHP_NoOptions(0.31f, false);
  u->AddBuff(1525, caster, 0, {});
  Steps(u, 3, 0.1f);
  EXPECT_TRUE(u->CheckBuffExist(1525));
  EXPECT_FLOAT_EQ(u->CurHP, 310.0f);
  Hit(u, 10);
  Steps(u, 1, 0.1f);
  EXPECT_FALSE(u->CheckBuffExist(1525));
  EXPECT_FLOAT_EQ(u->CurHP, 500.0f);
  // A second food of the same id waits for the common cool-down.
  u->SetHP_NoOptions(0.1f, false);
  u->AddBuff(1525, caster, 0, {});
  // Nine steps are 0.9 s, still inside the cool-down of 1 s, although 100 HP is far below the
  // threshold. Three more steps pass it with a margin for float sums.
  Steps(u, 9, 0.1f);
  EXPECT_TRUE(u->CheckBuffExist(1525));
  EXPECT_FLOAT_EQ(u->CurHP, 100.0f);
  Steps(u, 3, 0.1f);
  EXPECT_FALSE(u->CheckBuffExist(1525));
  EXPECT_FLOAT_EQ(u->CurHP, 300.0f);
}

TEST_F(HeroBuffHealsTest, FoodHealsByTheCastersStageMultiplier) {
  // A threshold of 1.0 is met at any HP, so the food is eaten on its first step. The heal is 0.2 x
  // 1000 x 1.5 = 300, or 200 without the multiplier.
  Row(1526, "COOK_FOOD", 0.2f, 1.0f, 1.0f);
  Build();
  CharacterBase* caster = Caster();
  caster->MultDamage_InitData = 1.5f;
  CharacterBase* u = MakeUnit(false, 5);
  u->SetHP_NoOptions(0.5f, false);
  u->AddBuff(1526, caster, 0, {});
  Steps(u, 1, 0.1f);
  EXPECT_FLOAT_EQ(u->CurHP, 800.0f);
  // Without a caster the heal has no multiplier.
  u->SetHP_NoOptions(0.5f, false);
  // The first food left its cool-down on the unit; without this the second one would not be eaten
  // in the single step below.
  u->m_dicCommonCooltime.clear();
  u->AddBuff(1526, nullptr, 0, {});
  Steps(u, 1, 0.1f);
  EXPECT_FLOAT_EQ(u->CurHP, 700.0f);
}

TEST_F(HeroBuffHealsTest, CookSignatureTierCases) {
  struct Case {
    const char* name;
    bool enabled;
    int32_t signature;
    float foodHP;     // 200 times 1 + the row's share, from 100 HP
    float tickHP;     // a tick of 100 times the same, from 100 HP
    int32_t given;    // the row's buff on the owner, for each kind
    int32_t debuffs;  // debuffs the food leaves of three (each pass takes every other one)
  };
  // The tier is the tens of the signature level, and a disabled signature gives none even at level
  // 30. At tier 10 the share is 0.2: the food heals 200 x 1.2 = 240 and the tick 100 x 1.2 = 120,
  // both from 100 HP.
  const Case cases[] = {
      {"no signature", false, 30, 300, 200, 0, 3},
      {"tier 0", true, 0, 320, 210, 0, 3},
      {"still tier 0 at 9", true, 9, 320, 210, 0, 3},
      {"tier 10", true, 10, 340, 220, 0, 1},
      {"still tier 10 at 19", true, 19, 340, 220, 0, 1},
      {"tier 20 to 29", true, 29, 360, 230, 0, 1},
      {"tier 30", true, 30, 400, 250, 1, 0},
  };
  // Param1 is the added share, Param2 the buff to give (0 for none) and Param3 the number of
  // cleansing passes, of which only the whole part counts: 1.5 is one pass. One pass over three
  // debuffs takes the first and third and leaves 1; a second takes that one too.
  Extra(2101, 0.1f);
  Extra(2102, 0.2f, 0, 1);
  Extra(2103, 0.3f, 0, 1.5f);
  Extra(2104, 0.5f, kHealGiven, 3);
  Row(1530, "COOK_FOOD", 0.2f, 1.0f, 1.0f);
  // A negative rate heals. Param2 is 0, so a stack of the given buff can only come from the
  // signature row.
  Row(1531, "COOK_DOTHEAL", -0.5f, 0, 0);
  Build();
  for (const Case& c : cases) {
    CharacterBase* caster = Caster();
    caster->SignatureEnable = c.enabled;
    caster->SignatureLV = c.signature;
    CharacterBase* fed = MakeUnit(false, 5);
    fed->SetHP_NoOptions(0.1f, false);
    for (int32_t id : {kDebuffA, kDebuffB, kDebuffC}) fed->AddBuff(id, nullptr, 0, {});
    fed->AddBuff(1530, caster, 0, {});
    Steps(fed, 1, 0.1f);
    EXPECT_FLOAT_EQ(fed->CurHP, c.foodHP) << c.name;
    EXPECT_EQ(fed->GetBuffCount(kHealGiven), c.given) << c.name;
    // The food is gone by now, so the count holds just the debuffs left over and the signature's
    // gift.
    EXPECT_EQ(fed->GetBuffCount(false, false), c.debuffs + c.given) << c.name;
    CharacterBase* healed = MakeUnit(false, 6);
    healed->SetHP_NoOptions(0.1f, false);
    healed->AddBuff(1531, caster, 0, {});
    // Checked before any step: the heal over time hands out its gift when applied, not with a
    // tick.
    EXPECT_EQ(healed->GetBuffCount(kHealGiven), c.given) << c.name << " at the heal's start";
    // The third step reaches 1.2 s and so passes one second, but not two: exactly one tick.
    Steps(healed, 3, 0.4f);  // one whole second
    EXPECT_FLOAT_EQ(healed->CurHP, c.tickHP) << c.name;
  }
}

TEST_F(HeroBuffHealsTest, CookHealOverTimeGivesItsBuffOnceOrThriceAtExpiryOnly) {
  Row(1535, "COOK_DOTHEAL", -0.5f, kHealGiven, 0.25f);
  Build();
  CharacterBase* caster = Caster();
  int thrice = 0;
  for (int i = 0; i < 40; ++i) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(1535, caster, 0, {});
    // Peeking does not use up the draw, so this is the value the removal is about to roll. It has
    // to be read between the application and the removal; below the chance of 0.25 the buff is
    // given three times.
    const bool more = PeekDraw(0.0f, 1.0f) < 0.25f;
    u->RemoveBuff(1535, true, false, true);  // its time ran out
    EXPECT_EQ(u->GetBuffCount(kHealGiven), more ? 3 : 1) << i;
    EXPECT_EQ(u->FindBuffWithBuffID(kHealGiven)->Caster.get(), caster) << i;
    thrice += more ? 1 : 0;
  }
  // Both outcomes must turn up in the 40 rounds, or one of the two branches went untested.
  EXPECT_GT(thrice, 0);
  EXPECT_LT(thrice, 40);
  CharacterBase* dispelled = MakeUnit(false, 5);
  dispelled->AddBuff(1535, caster, 0, {});
  const float draw = PeekDraw(0.0f, 1.0f);
  dispelled->RemoveBuff(1535, true, false, false);
  EXPECT_EQ(dispelled->GetBuffCount(kHealGiven), 0);
  // The same next value shows that a removal before time runs out does not even roll.
  EXPECT_EQ(PeekDraw(0.0f, 1.0f), draw);
}

// ---- Over-time twists
// --------------------------------------------------------------------------------

TEST_F(HeroBuffHealsTest, OverTimeTwistCases) {
  struct Case {
    const char* name;
    const char* effect;
    float p1, time;
    std::vector<float> extras;
    float casterSugar, ownerBlood, ownerMRDC;
    float ownerHP, casterHP;  // after one second, both from 500
  };
  // The extra value of 600 spread over a time of 3 s is 200 a second, so 500 becomes 700. The dark
  // elf's tick is 0.5 x 200 = 100 and half of what the owner loses goes to the caster: with a
  // magic reduction of 50 that is 50 lost and 25 healed. The red hood's tick is the extra value
  // alone; without one, a Param1 of 0.5 still does nothing.
  const Case cases[] = {
      {"grandmother's heal: the value over the row's time",
       "BABA_DOTHEAL",
       0,
       3,
       {600},
       1,
       1,
       0,
       700,
       500},
      {"grandmother's heal without a value", "BABA_DOTHEAL", 0, 3, {}, 1, 1, 0, 500, 500},
      {"grandmother's heal of a row without time", "BABA_DOTHEAL", 0, 0, {600}, 1, 1, 0, 500, 500},
      {"sugar heal times the caster's multiplier",
       "SUGAR_DOTHEAL",
       -0.5f,
       10,
       {},
       1.5f,
       1,
       0,
       650,
       500},
      {"sugar heal at 1", "SUGAR_DOTHEAL", -0.5f, 10, {}, 1, 1, 0, 600, 500},
      {"dark elf bleed heals the caster of the tick",
       "DARKELF_BLOOD",
       0.5f,
       10,
       {},
       1,
       1,
       0,
       400,
       550},
      {"dark elf bleed times the owner's bleed multiplier",
       "DARKELF_BLOOD",
       0.5f,
       10,
       {},
       1,
       2,
       0,
       300,
       600},
      {"dark elf bleed is magical", "DARKELF_BLOOD", 0.5f, 10, {}, 1, 1, 50, 450, 525},
      {"red hood bleed of the extra value", "REDHOOD_BLOOD", 0.5f, 10, {300}, 1, 1, 50, 350, 500},
      {"red hood bleed without a value", "REDHOOD_BLOOD", 0.5f, 10, {}, 1, 1, 0, 500, 500},
  };
  int32_t id = 1540;
  for (const Case& c : cases) Row(id++, c.effect, c.p1, 0, 0, c.time);
  Build();
  id = 1540;
  for (const Case& c : cases) {
    TestUnit* caster = Caster();
    caster->SetHP_NoOptions(0.5f, false);
    caster->Sugar_fMultHPMP = c.casterSugar;
    CharacterBase* u = MakeUnit(false, 5, [&](Battle::CharacterStat& s) { s.MRDC = c.ownerMRDC; });
    u->SetHP_NoOptions(0.5f, false);
    u->Blood_fMultDamage = c.ownerBlood;
    // The id moves on only at the removal below, since the checks in between still need it.
    u->AddBuff(id, caster, 0, c.extras);
    if (std::string(c.effect).find("BLOOD") != std::string::npos) {
      EXPECT_TRUE(u->FindBuffWithBuffID(id)->FlagEquals(BuffFlag::BLOOD)) << c.name;
    }
    Steps(u, 3, 0.4f);
    EXPECT_FLOAT_EQ(u->CurHP, c.ownerHP) << c.name;
    EXPECT_FLOAT_EQ(caster->CurHP, c.casterHP) << c.name;
    u->RemoveBuff(id++, true, false, false);
  }
}

// The multiplier is overwritten, not stacked: 1.5 followed by 2.0 reads 2.0. Removal writes 1
// whatever else is still applied.
TEST_F(HeroBuffHealsTest, SugarPowderSetsTheMultiplierAndRemovalResetsItToOne) {
  Row(1560, "SUGAR_POWDER", 1.5f);
  Row(1561, "SUGAR_POWDER", 2.0f);
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(1560, nullptr, 0, {});
  EXPECT_FLOAT_EQ(u->Sugar_fMultHPMP, 1.5f);
  u->AddBuff(1561, nullptr, 0, {});
  EXPECT_FLOAT_EQ(u->Sugar_fMultHPMP, 2.0f);
  u->RemoveBuff(1561, true, false, false);
  EXPECT_FLOAT_EQ(u->Sugar_fMultHPMP, 1.0f);  // not the 1.5 still lying on it
}

TEST_F(HeroBuffHealsTest, WaterBleedMultiplierCases) {
  struct Case {
    float p3, during;
  };
  const Case cases[] = {{0.5f, 2.0f}, {-0.25f, 1.25f}, {0.0f, 1.5f}};
  int32_t id = 1565;
  for (const Case& c : cases) {
    // Only Param3 is added to the multiplier. The 7s would show at once if another parameter were
    // read, as 1.5 + 7 = 8.5.
    auto row = Row(id++, "WATER_BLOOD_MULT", 7.0f, 7.0f);
    row->Param3 = c.p3;
  }
  Build();
  id = 1565;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->Blood_fMultDamage = 1.5f;
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_FLOAT_EQ(u->Blood_fMultDamage, c.p3 == 0.0f ? 1.5f : 1.5f + c.p3) << c.p3;
    u->RemoveBuff(id++, true, false, false);
    // Removal takes back what was added and so returns to the 1.5 from before, where the sugar
    // multiplier would go to 1.
    EXPECT_FLOAT_EQ(u->Blood_fMultDamage, 1.5f) << c.p3;
  }
}

// ---- BDRAGON and FLOWER
// ----------------------------------------------------------------------------------

TEST_F(HeroBuffHealsTest, DragonManaCases) {
  struct Case {
    const char* name;
    float p1;
    float startMP;
    int steps;  // of 0.5 s
    bool present;
    float mp;
  };
  // Mana comes once per whole second: five steps are 2.5 s and give 2 x 10. From 50 at 30 a second
  // it goes to 80 and then to 100, capped, and a step that finds the mana full ends the buff.
  const Case cases[] = {
      {"full mana: gone on its first step", 10, 100, 1, false, 100},
      {"ten a second", 10, 0, 5, true, 20},
      {"until full, then gone", 30, 50, 8, false, 100},
      {"no mana: it only lasts", 0, 0, 5, true, 0},
      {"full mana without mana to give never looks", 0, 100, 5, true, 100},
  };
  auto names = std::make_shared<Battle::BattleNameGroup>();
  // The kind takes its particle name from these global constants, so they must be in place before
  // the buff is applied. They are reset at the end so that no later test finds them.
  Battle::Constants::Names = names;
  int32_t id = 1570;
  for (const Case& c : cases) Row(id++, "BDRAGON_DOT_MP", c.p1);
  Build();
  Particles({names->UNIT_28_SP_03});
  id = 1570;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->CurMP = c.startMP;
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_TRUE(u->CheckBuffExist(id)) << c.name << " at start";
    Steps(u, c.steps, 0.5f);
    EXPECT_EQ(u->CheckBuffExist(id), c.present) << c.name;
    EXPECT_FLOAT_EQ(u->CurMP, c.mp) << c.name;
    // Only the removal's own requests are to be seen. A buff that ended by itself has already
    // returned its particle, and removing it again must not return it twice.
    made.asked.clear();
    u->RemoveBuff(id++, true, false, false);
    const std::vector<std::string> returned{"ReturnItem " + names->UNIT_28_SP_03};
    EXPECT_EQ(Asked(), c.present ? returned : std::vector<std::string>{}) << c.name;
  }
  Battle::Constants::Names.reset();
}

TEST_F(HeroBuffHealsTest, FlowerSeedCases) {
  struct Case {
    const char* name;
    float startRatio;
    std::vector<float> hits;
    float hp;
    bool present;
  };
  // The threshold is 0.5 of HP, itself included, and the heal 0.3 x 1000 = 300. Two hits of 300
  // leave 400, which heals to 700; the next hit of 500 leaves 200, well below the threshold, but
  // the seed is already gone.
  const Case cases[] = {
      {"already below: heals and ends at once", 0.4f, {}, 700, false},
      {"at the threshold exactly", 0.5f, {}, 800, false},
      {"above: waits for the fall", 1.0f, {300}, 700, true},
      {"the fall below heals once", 1.0f, {300, 300}, 700, false},
      {"and never again", 1.0f, {300, 300, 500}, 200, false},
  };
  Row(1580, "FLOWER_SEED", 0.5f, 0.3f);
  Build();
  for (const Case& c : cases) {
    CharacterBase* caster = Caster();
    CharacterBase* u = MakeUnit(false, 5);
    u->SetHP_NoOptions(c.startRatio, false);
    // No steps are run in this test: the seed looks at HP when it is applied and after a hit.
    u->AddBuff(1580, caster, 0, {});
    for (float h : c.hits) Hit(u, h);
    EXPECT_FLOAT_EQ(u->CurHP, c.hp) << c.name;
    EXPECT_EQ(u->CheckBuffExist(1580), c.present) << c.name;
  }
}

}  // namespace
