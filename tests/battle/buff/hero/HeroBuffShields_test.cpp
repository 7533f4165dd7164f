// Hero shields and reflections: they absorb and reflect as the plain kinds, and then heal, pay
// mana, show their hero's effect, release skill effects or throw the stored damage back, each
// by how it ended (broken, expired or removed otherwise) and the owner's signature level.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroBuffFixture.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterState.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using Battle::UnitNameID;
using herobufftest::HeroBuffFixture;

constexpr int32_t kShieldGiven = 1400;

// A state that records the skill effects started on it.
class ShieldFXState : public CharacterState {
 public:
  ShieldFXState() : CharacterState(true, true) {}
  // The override records the id and doesn't call the base, so nothing is really started. Ids keep
  // their order and repeats stay in the list, which lets a test check both how often and in which
  // order effects fired.
  void StartFX(int32_t id) override { started.push_back(id); }
  std::vector<int32_t> started;
};

// Each test adds its rows first, calls Build() and only then makes units and applies buffs. A case
// usually gets a fresh unit, so HP, mana and shield left over from one case can't reach the next.
class HeroBuffShieldsTest : public HeroBuffFixture {
 protected:
  void SetUp() override {
    HeroBuffFixture::SetUp();
    names = std::make_shared<Battle::BattleNameGroup>();
    // The global and the fixture share one group, so the strings the cases expect are the ones the
    // buffs read. It is set here because the case tables read names-> as soon as a test body
    // starts.
    Battle::Constants::Names = names;
    // It stacks so that GetBuffCount tells how many times it was given, and the limit of 99 lies
    // far above the few hits of a test, so the cap can't hide an extra one.
    Buff({.id = kShieldGiven, .effects = {"MULT_HIT_DAMAGE"}, .stackable = true, .maxStack = 99});
  }
  void TearDown() override {
    // The global would otherwise keep the group alive and visible to tests that run after this
    // fixture.
    Battle::Constants::Names.reset();
    HeroBuffFixture::TearDown();
  }
  // A shield of the owner's HP x factor, or a reflection, of the kind, 1 s long.
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect, float p1 = 0, float p2 = 0,
                                        float p3 = 0, float p4 = 0, float factor = 0.1f) {
    auto row = Buff({.id = id, .effects = {effect}, .time = 1.0f});
    row->ShieldType = "ALL";
    row->Origin = "OWNER";
    row->ShieldHP_B = "HP";
    // With the default factor of 0.1 a unit of 5000 HP gets a shield of 500, the amount most cases
    // below count from.
    row->ShieldHP_F = factor;
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    row->Param4 = p4;
    return row;
  }
  // A unit of 5000 HP, in the controller's current lists.
  TestUnit* Unit(bool player, int32_t slot) {
    return Listed(MakeUnit(player, slot, [](Battle::CharacterStat& s) { s.HP = 5000.0f; }));
  }
  static void Hit(CharacterBase* u, CharacterBase* attacker, float damage) {
    u->RecieveDamage(attacker, SureHit(AttackType::PHYSICAL, damage), false, std::nullopt);
  }
  // How a buff ends.
  enum class End { Expire, Break, Dispel };
  static void EndIt(CharacterBase* u, int32_t id, End end) {
    // Steps last a quarter of a second, so a 1 s buff ends after a few of them. The limit of 60
    // makes a buff that never expires fail the caller's check instead of looping forever.
    if (end == End::Expire)
      for (int i = 0; i < 60 && u->CheckBuffExist(id); ++i) u->UpdateBuff();
    else if (end == End::Break)
      Hit(u, nullptr, u->CurShield);  // exactly the amount left
    else
      u->RemoveBuff(id, true, false, false);
  }
  // The unit's special-skill state, recording its started effects.
  ShieldFXState* SpecialState(CharacterBase* u, Battle::StateAndSkillID id) {
    // The fixture owns the state and the unit's map holds only a raw pointer. Each state has its
    // own allocation, so that pointer stays valid when the vector grows with a second call.
    states.push_back(std::make_unique<ShieldFXState>());
    u->m_dicState.set(id, states.back().get());
    return states.back().get();
  }

  std::shared_ptr<Battle::BattleNameGroup> names;
  std::vector<std::unique_ptr<ShieldFXState>> states;
};

// ---- Shields
// ------------------------------------------------------------------------------------------

TEST_F(HeroBuffShieldsTest, HeroShieldsAbsorbAsThePlainShieldCases) {
  const char* kinds[] = {"BULLYGIRL_SHIELD", "SHIELD_FIANCE_SIG", "SHIELD_SLIME",
                         "SHIELD_BABA",      "SHIELD_BABA_SIG",   "SHIELD_RDRAGON_SIG"};
  int32_t id = 1410;
  // The rows take ids 1410 to 1415 in the order of kinds, and the second loop walks the same
  // order, so both loops must start from the same id.
  for (const char* kind : kinds) Row(id++, kind);
  Build();
  id = 1410;
  for (const char* kind : kinds) {
    TestUnit* u = Unit(false, 5);
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_TRUE(u->FlagEqualsBuff(BuffFlag::SHIELD)) << kind;
    EXPECT_FLOAT_EQ(u->CurShield, 500.0f) << kind;
    Hit(u, nullptr, 300);
    EXPECT_FLOAT_EQ(u->CurHP, 5000.0f) << kind;
    EXPECT_FLOAT_EQ(u->CurShield, 200.0f) << kind;
    Hit(u, nullptr, 300);
    // Only 200 of the shield is left for this hit of 300, so 100 passes through: 5000 - 100 =
    // 4900. The emptied shield must also take its buff away.
    EXPECT_FLOAT_EQ(u->CurHP, 4900.0f) << kind;
    EXPECT_FALSE(u->CheckBuffExist(id++)) << kind;
  }
}

TEST_F(HeroBuffShieldsTest, ShieldEffectCases) {
  struct Case {
    const char* name;
    const char* kind;
    int32_t owner, caster;  // units by number
    std::string particle;   // empty: none
  };
  // The slime effect follows the owner's number: 901 gives 01, 1003 gives 03 and 1006 gives 06,
  // while an owner who is no slime gets none. Two rows have the same FIANCE caster and yet expect
  // different effects, because their kinds differ.
  const Case cases[] = {
      {"the slime hero", "SHIELD_SLIME", 901, 0, "slime_01_ult"},
      {"a slime monster", "SHIELD_SLIME", 1003, 0, "slime_03_ult"},
      {"the last slime", "SHIELD_SLIME", 1006, 0, "slime_06_ult"},
      {"another unit shows none", "SHIELD_SLIME", static_cast<int32_t>(UnitNameID::BABA), 0, ""},
      {"the grandmother's shield", "SHIELD_BABA", 0, static_cast<int32_t>(UnitNameID::FIANCE),
       names->SHIELD_02},
      {"a fiance signature shield by its caster", "SHIELD_FIANCE_SIG", 0,
       static_cast<int32_t>(UnitNameID::FIANCE), names->SHIELD_03},
      {"a bully's shield as the plain one", "BULLYGIRL_SHIELD", 0,
       static_cast<int32_t>(UnitNameID::BULLYGIRL), names->SHIELD_01},
  };
  int32_t id = 1420;
  for (const Case& c : cases) Row(id++, c.kind);
  Build();
  Particles({"slime_01_ult", "slime_03_ult", "slime_06_ult", names->SHIELD_01, names->SHIELD_02,
             names->SHIELD_03});
  id = 1420;
  for (const Case& c : cases) {
    TestUnit* caster = Unit(false, 1);
    caster->UnitID_Enum = static_cast<UnitNameID>(c.caster);
    TestUnit* u = Unit(false, 5);
    u->UnitID_Enum = static_cast<UnitNameID>(c.owner);
    // Clears the requests of earlier cases, so the comparison below sees just the one shield that
    // is added and removed here.
    made.asked.clear();
    u->AddBuff(id, caster, 0, {});
    u->RemoveBuff(id++, true, false, false);
    if (c.particle.empty())
      EXPECT_TRUE(Asked().empty()) << c.name;
    else
      EXPECT_EQ(Asked(),
                (std::vector<std::string>{"GetItem " + c.particle, "ReturnItem " + c.particle}))
          << c.name;
  }
}

TEST_F(HeroBuffShieldsTest, GrandmotherShieldHealsOnlyWhenItRunsOutWithAmountLeftCases) {
  struct Case {
    const char* name;
    const char* kind;
    int32_t signature;
    // At 0 the first hit is left out. A break then takes the whole 500 in one blow of exactly that
    // size, so no damage reaches HP and 3000 stays 3000.
    float firstHit;
    End end;
    float hp, mp;  // from 3000 HP
  };
  // Two conditions must hold together for the heal: time has run out and some shield is left.
  // Signature 10 adds the mana under the same conditions. Signature 20 replaces the first heal and
  // doesn't add to it: 0.2 of 5000 is 1000, so 3000 becomes 4000, not 4500.
  const Case cases[] = {
      {"200 left when the time runs out: 0.1 of 5000", "SHIELD_BABA", -1, 300, End::Expire, 3500,
       0},
      {"broken by a hit: nothing", "SHIELD_BABA", -1, 0, End::Break, 3000, 0},
      {"dispelled with time left: nothing", "SHIELD_BABA", -1, 300, End::Dispel, 3000, 0},
      {"signature 9: the first heal, no mana", "SHIELD_BABA_SIG", 9, 300, End::Expire, 3500, 0},
      {"signature 10: mana at expiry", "SHIELD_BABA_SIG", 10, 300, End::Expire, 3500, 40},
      {"signature 10 dispelled: no mana", "SHIELD_BABA_SIG", 10, 300, End::Dispel, 3000, 0},
      {"signature 10 broken: no mana", "SHIELD_BABA_SIG", 10, 0, End::Break, 3000, 0},
      {"signature 20: the heal of Param3", "SHIELD_BABA_SIG", 20, 300, End::Expire, 4000, 40},
  };
  Row(1430, "SHIELD_BABA", 0.1f);
  // Param1 is the first heal's share, Param2 the mana, Param3 the share from signature 20 and
  // Param4 the id of the buff given to attackers.
  Row(1431, "SHIELD_BABA_SIG", 0.1f, 40, 0.2f, kShieldGiven);
  Build();
  for (const Case& c : cases) {
    TestUnit* u = Unit(false, 5);
    // The argument is a ratio: 0.6 of 5000 is 3000. Starting below full HP leaves room for the
    // largest heal of 1000, which the maximum would otherwise cut off.
    u->SetHP_NoOptions(0.6f, false);
    // The level is set before the buff is applied, so it holds for the buff's whole life; -1
    // stands for an owner without a signature.
    u->SignatureLV = c.signature;
    const int32_t id = std::string(c.kind) == "SHIELD_BABA" ? 1430 : 1431;
    u->AddBuff(id, nullptr, 0, {});
    if (c.firstHit > 0) Hit(u, nullptr, c.firstHit);
    EndIt(u, id, c.end);
    EXPECT_FALSE(u->CheckBuffExist(id)) << c.name;
    EXPECT_FLOAT_EQ(u->CurHP, c.hp) << c.name;
    EXPECT_FLOAT_EQ(u->CurMP, c.mp) << c.name;
  }
}

TEST_F(HeroBuffShieldsTest, GrandmotherSignatureThirtyBuffsEveryEnemyAttacker) {
  // The factor of 10 makes a shield of 50000, so the hits of 10 can't break it and the buffs given
  // depend on the attacker and the level alone.
  Row(1435, "SHIELD_BABA_SIG", 0.1f, 40, 0.2f, kShieldGiven, 10.0f);
  Build();
  // 29 and 30 lie on either side of the threshold; the lower level must give nothing at all.
  for (int32_t signature : {29, 30}) {
    TestUnit* enemy = Unit(true, 0);
    TestUnit* ally = Unit(false, 1);
    TestUnit* u = Unit(false, 5);
    u->SignatureLV = signature;
    u->AddBuff(1435, nullptr, 0, {});
    Hit(u, enemy, 10);
    // A second hit from the same enemy must add a second stack: the buff is given per hit, not
    // once per attacker.
    Hit(u, enemy, 10);
    Hit(u, ally, 10);
    EXPECT_EQ(enemy->GetBuffCount(kShieldGiven), signature >= 30 ? 2 : 0) << signature;
    EXPECT_EQ(ally->GetBuffCount(kShieldGiven), 0) << signature;
    if (signature >= 30) {
      // The shield was applied without a caster, but the buff it hands out must name the shield's
      // owner as its caster.
      EXPECT_EQ(enemy->FindBuffWithBuffID(kShieldGiven)->Caster.get(), u);
    }
    u->RemoveBuff(1435, true, false, false);
    // The count must stay at 2. A third stack would mean that the shield still answered hits after
    // its removal.
    Hit(u, enemy, 10);
    EXPECT_EQ(enemy->GetBuffCount(kShieldGiven), signature >= 30 ? 2 : 0)
        << signature << " after removal";
  }
}

TEST_F(HeroBuffShieldsTest, RedDragonSignatureShieldPaysManaOnlyWhenBrokenCases) {
  struct Case {
    End end;
    float mp;
  };
  const Case cases[] = {{End::Break, 50}, {End::Expire, 0}, {End::Dispel, 0}};
  // The fraction of the mana is dropped, not rounded: 50.9 pays 50, where rounding would pay 51.
  Row(1440, "SHIELD_RDRAGON_SIG", 50.9f);
  Build();
  for (const Case& c : cases) {
    TestUnit* u = Unit(false, 5);
    u->AddBuff(1440, nullptr, 0, {});
    EndIt(u, 1440, c.end);
    EXPECT_FALSE(u->CheckBuffExist(1440));
    EXPECT_FLOAT_EQ(u->CurMP, c.mp) << static_cast<int>(c.end);
  }
}

// ---- FIANCE reflections
// -------------------------------------------------------------------------------

TEST_F(HeroBuffShieldsTest, FianceReflectionReflectsAndReleasesItsEffectAtExpiryCases) {
  struct Case {
    const char* name;
    UnitNameID hero;
    End end;
    bool hVariantState;  // the effect starts on the variant's state
    bool released;
  };
  const Case cases[] = {
      {"expired", UnitNameID::FIANCE, End::Expire, false, true},
      {"the variant's own state", UnitNameID::FIANCE_H, End::Expire, true, true},
      {"dispelled: nothing more", UnitNameID::FIANCE, End::Dispel, false, false},
  };
  // Param1 is the reflected share and Param2 the id of the skill effect released at expiry. The
  // hit of 100 therefore costs the attacker 100 x 0.2 = 20, leaving 4980.
  Row(1450, "FIANCE_REFLECTION", 0.2f, 7);
  Build();
  Particles({names->UNIT_22_ULT});
  for (const Case& c : cases) {
    TestUnit* attacker = Unit(true, 0);
    TestUnit* u = Unit(false, 5);
    u->UnitID_Enum = c.hero;
    // Both states are registered for either hero, so an effect started on the wrong one shows up
    // in its list instead of going unnoticed.
    ShieldFXState* plain = SpecialState(u, Battle::StateAndSkillID::FIANCE_ULT_01);
    ShieldFXState* variant = SpecialState(u, Battle::StateAndSkillID::FIANCE_H_ULT_01);
    u->AddBuff(1450, nullptr, 0, {});
    Hit(u, attacker, 100);
    EXPECT_FLOAT_EQ(attacker->CurHP, 4980.0f) << c.name;
    // What the buff asked for when applied or hit doesn't count; the last check concerns only the
    // particle requested at its end.
    made.asked.clear();
    EndIt(u, 1450, c.end);
    const std::vector<int32_t> seven{7};
    EXPECT_EQ(plain->started, c.released && !c.hVariantState ? seven : std::vector<int32_t>{})
        << c.name;
    EXPECT_EQ(variant->started, c.released && c.hVariantState ? seven : std::vector<int32_t>{})
        << c.name;
    EXPECT_EQ(!Asked().empty(), c.released) << c.name;
  }
}

TEST_F(HeroBuffShieldsTest, FianceSignatureNeedleCases) {
  struct Case {
    const char* name;
    int32_t signature;
    End end;
    std::vector<int32_t> started;
  };
  // Below signature 10 the needle needs an expiry, and from 10 it fires at a dispel too. From 20
  // the signature needle takes its place at the end, and 30 adds the plain needle on each second
  // while the buff lasts.
  const Case cases[] = {
      {"signature 9 expired: the needle", 9, End::Expire, {2}},
      {"signature 9 dispelled: nothing", 9, End::Dispel, {}},
      {"signature 10 dispelled: the needle still fires", 10, End::Dispel, {2}},
      {"signature 20 expired: the signature needle", 20, End::Expire, {3}},
      {"signature 20 dispelled: the signature needle", 20, End::Dispel, {3}},
      {"signature 30: the needle every second, then the signature needle",
       30,
       End::Dispel,
       {2, 2, 3}},
  };
  // Param2 is the plain needle and Param3 the signature needle. Their ids differ, so the recorded
  // list shows which one fired.
  Row(1455, "FIANCE_SIG_REFLECTION", 0.2f, 2, 3, 4);
  Build();
  for (const Case& c : cases) {
    TestUnit* u = Unit(false, 5);
    u->UnitID_Enum = UnitNameID::FIANCE;
    u->SignatureLV = c.signature;
    ShieldFXState* state = SpecialState(u, Battle::StateAndSkillID::FIANCE_ULT_01);
    u->AddBuff(1455, nullptr, 0, {});
    // The event is raised by hand, so two seconds pass without using up the buff's time. At
    // signature 30 each raise starts needle 2; at the lower levels neither raise starts anything.
    u->OnCheckCooltimePerSecond.raise();
    u->OnCheckCooltimePerSecond.raise();
    EndIt(u, 1455, c.end);
    u->OnCheckCooltimePerSecond.raise();  // withdrawn with the buff
    EXPECT_EQ(state->started, c.started) << c.name;
  }
}

// ---- EVILPET
// -------------------------------------------------------------------------------------------

TEST_F(HeroBuffShieldsTest, EvilPetReflectionThrowsTheStoredDamageAtEveryEnemy) {
  // Param1 is the share of the stored damage thrown back and Param2 the share of the owner's
  // maximum HP healed at the end.
  Row(1460, "EVILPET_REFLECTION", 0.5f, 0.1f);
  Buff({.id = 1461, .effects = {"INVISIBLE"}});
  Build();
  Particles(
      {names->EVILPET_ULT_SHIELD, names->EVILPET_ULT_SHIELD_HIT, names->EVILPET_ULT_SHIELD_EXP});
  for (End end : {End::Expire, End::Dispel}) {
    // Without this, the units of the first round would still stand in the lists that the second
    // throw searches for enemies.
    ClearLists();
    TestUnit* a = Unit(true, 0);
    TestUnit* b = Unit(true, 1);
    TestUnit* hidden = Unit(true, 2);
    hidden->AddBuff(1461, nullptr, 0, {});
    TestUnit* ally = Unit(false, 6);
    TestUnit* u = Unit(false, 5);
    made.asked.clear();
    u->AddBuff(1460, nullptr, 0, {});
    EXPECT_EQ(Asked(), std::vector<std::string>{"GetItem " + names->EVILPET_ULT_SHIELD});
    Hit(u, a, 300);
    Hit(u, b, 500);
    // The reflection stores damage without absorbing it, so both hits cost HP in full: 5000 - 800
    // = 4200.
    EXPECT_FLOAT_EQ(u->CurHP, 4200.0f);
    made.asked.clear();
    EndIt(u, 1460, end);
    // 400 each, before each enemy's own defences; never to the invisible enemy or an ally.
    EXPECT_FLOAT_EQ(a->CurHP, 4600.0f) << static_cast<int>(end);
    EXPECT_FLOAT_EQ(b->CurHP, 4600.0f) << static_cast<int>(end);
    EXPECT_FLOAT_EQ(hidden->CurHP, 5000.0f) << static_cast<int>(end);
    EXPECT_FLOAT_EQ(ally->CurHP, 5000.0f) << static_cast<int>(end);
    // The heal is 0.1 of 5000, so 4200 becomes 4700, at an expiry and at a dispel alike.
    EXPECT_FLOAT_EQ(u->CurHP, 4700.0f) << static_cast<int>(end);
    // The order matters: one hit effect for each of the two enemies struck, then the shield effect
    // goes back, and last comes the explosion. The hidden enemy gets no hit effect.
    const std::vector<std::string> shown{
        "GetItem " + names->EVILPET_ULT_SHIELD_HIT, "GetItem " + names->EVILPET_ULT_SHIELD_HIT,
        "ReturnItem " + names->EVILPET_ULT_SHIELD, "GetItem " + names->EVILPET_ULT_SHIELD_EXP};
    EXPECT_EQ(Asked(), shown) << static_cast<int>(end);
  }
}

TEST_F(HeroBuffShieldsTest, EvilPetReflectionWithoutEnemiesStillHeals) {
  Row(1465, "EVILPET_REFLECTION", 0.5f, 0.1f);
  Build();
  TestUnit* u = Unit(false, 5);
  u->AddBuff(1465, nullptr, 0, {});
  // Damage without an attacker counts as well. HP falls to 4000, and the heal of 500 at the end
  // must come even though there is nobody to throw at.
  Hit(u, nullptr, 1000);
  u->RemoveBuff(1465, true, false, false);
  EXPECT_FLOAT_EQ(u->CurHP, 4500.0f);
  // A new application counts from 0.
  TestUnit* enemy = Unit(true, 0);
  u->AddBuff(1465, nullptr, 0, {});
  Hit(u, nullptr, 200);
  u->RemoveBuff(1465, true, false, false);
  EXPECT_FLOAT_EQ(enemy->CurHP, 4900.0f);
}

}  // namespace
