// The buffs that step into the damage a unit takes: shields (their amount and its source, the
// absorbing order and types, breaking, refilling, a value given with the application),
// reflections and sacrifices.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "battle/BattleSettings.h"

namespace {

using namespace combattest;
using Battle::AttackType;

// Fixture for buffs that change how damage is shared out. Its helpers register rows only, so a
// test must call Build before it applies them. Units have 1000 HP by default, which makes a factor
// of 0.3 on HP a shield of 300.
class BuffShieldTest : public CombatFixture {
 protected:
  // A shield row: its type, whose stat (origin), which stat and the factor.
  void ShieldRow(int32_t id, const char* type, const char* origin, const char* stat, float factor,
                 const char* effect = "SHIELD") {
    // Origin and ShieldType are set together because they interact: without a shield type the
    // origin is not followed. The effect can be swapped for the kind that accepts an amount given
    // with the application.
    auto row = Buff({.id = id, .effects = {effect}});
    row->ShieldType = type;
    row->Origin = origin;
    row->ShieldHP_B = stat;
    row->ShieldHP_F = factor;
  }
  // Reflection and sacrifice both read their share of the damage from Param1, so one helper serves
  // the two.
  void RatioRow(int32_t id, const char* effect, float ratio) {
    Buff({.id = id, .effects = {effect}})->Param1 = ratio;
  }
  // A caster of 200 ATK on the owner's side.
  TestUnit* Caster() {
    return MakeUnit(false, 1, [](Battle::CharacterStat& s) { s.ATK = 200.0f; });
  }
};

// ---- Shields
// --------------------------------------------------------------------------------------

TEST_F(BuffShieldTest, ShieldAmountCases) {
  // One expected amount serves four checks: the buff's current and maximum value, and the unit's
  // two shield totals. They agree because the unit carries just this one shield and has not been
  // hit.
  struct Case {
    const char* name;
    const char* type;
    const char* origin;
    const char* stat;
    float factor;
    bool caster;
    float amount;
  };
  // The amount is the source's stat times the factor: 1000 HP at 0.3 gives 300, and the caster's
  // 200 ATK at 1.5 gives 300 as well. For the mixed origins the SHIELD part of the name picks the
  // source, the reverse of what counts for a stat record.
  const Case cases[] = {
      {"the owner's HP", "ALL", "OWNER", "HP", 0.3f, true, 300},
      {"the caster's ATK", "ALL", "CASTER", "ATK", 1.5f, true, 300},
      {"the caster's for a caster's shield on a stat of the owner", "ALL",
       "STAT_OWNER_SHIELD_CASTER", "ATK", 1, true, 200},
      {"the owner's for an owner's shield on a stat of the caster", "ALL",
       "STAT_CASTER_SHIELD_OWNER", "HP", 0.1f, true, 100},
      {"without a shield type the origin stays the owner", "", "CASTER", "HP", 0.1f, true, 100},
      {"a missing source leaves 0", "ALL", "CASTER", "ATK", 1, false, 0},
      {"a stat outside the list gives 0", "ALL", "OWNER", "SPD", 1, true, 0},
      {"a factor of 0 gives 0", "ALL", "OWNER", "HP", 0, true, 0},
  };
  int32_t id = 950;
  for (const Case& c : cases) ShieldRow(id++, c.type, c.origin, c.stat, c.factor);
  Build();
  id = 950;
  for (const Case& c : cases) {
    CharacterBase* caster = c.caster ? Caster() : nullptr;
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id, caster, 0, {});
    // A shield worth 0 is still applied, found by its id and flagged as a shield. It is damage or
    // an explicit amount of 0 that breaks one, not the empty start.
    const Buff_Base* shield = u->FindBuffWithBuffID(id++);
    ASSERT_NE(shield, nullptr) << c.name;
    EXPECT_TRUE(shield->FlagEquals(BuffFlag::SHIELD)) << c.name;
    EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_AMOUNT), c.amount) << c.name;
    EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_AMOUNT_MAX), c.amount) << c.name;
    EXPECT_FLOAT_EQ(u->CurShield, c.amount) << c.name;
    EXPECT_FLOAT_EQ(u->MaxShield, c.amount) << c.name;
  }
}

// Follows one hit through the shields in the order they were applied. Each matching shield takes
// what it can and breaks at 0, the remainder goes on to the next, and what is left at the end
// reaches HP.
TEST_F(BuffShieldTest, AbsorptionCases) {
  struct Shield {
    const char* type;
    float hpFactor;  // of the owner's 1000 HP
  };
  struct Case {
    const char* name;
    // Both lists depend on order: shields is the order of application, and left names the
    // survivors in that same order, so a broken shield simply drops out.
    std::vector<Shield> shields;  // in the order applied
    AttackType hit;
    float damage;
    float hp;
    std::vector<float> left;  // the amount of each shield still on the unit, in order
  };
  // Shields of 300 and 500 hit by 500: the first breaks, the second takes the remaining 200 and
  // keeps 300, and HP stays whole. Shields of 300 and 100 stop only 400, so 100 gets through and
  // leaves 900 HP. In the passed-by case the 150 physical damage skips the magical 300 and leaves
  // 50 of the 200.
  const Case cases[] = {
      {"a part of the shield", {{"ALL", 0.3f}}, AttackType::PHYSICAL, 100, 1000, {200}},
      {"the exact amount breaks it", {{"ALL", 0.3f}}, AttackType::PHYSICAL, 300, 1000, {}},
      {"300 hit by 500 breaks and 200 reach the unit",
       {{"ALL", 0.3f}},
       AttackType::PHYSICAL,
       500,
       800,
       {}},
      {"the next shield takes the rest first",
       {{"ALL", 0.3f}, {"ALL", 0.5f}},
       AttackType::PHYSICAL,
       500,
       1000,
       {300}},
      {"both break and the rest reaches the unit",
       {{"ALL", 0.3f}, {"ALL", 0.1f}},
       AttackType::MAGICAL,
       500,
       900,
       {}},
      {"a physical shield lets a magical hit through",
       {{"PHYSICAL", 0.3f}},
       AttackType::MAGICAL,
       100,
       900,
       {300}},
      {"a physical shield takes a physical hit",
       {{"PHYSICAL", 0.3f}},
       AttackType::PHYSICAL,
       100,
       1000,
       {200}},
      {"a magical shield lets a physical hit through",
       {{"MAGICAL", 0.3f}},
       AttackType::PHYSICAL,
       100,
       900,
       {300}},
      {"an all shield takes a magical hit", {{"ALL", 0.3f}}, AttackType::MAGICAL, 100, 1000, {200}},
      {"a passed-by shield keeps its place",
       {{"MAGICAL", 0.3f}, {"ALL", 0.2f}},
       AttackType::PHYSICAL,
       150,
       1000,
       {300, 50}},
      {"a shield of 0 breaks on the first damage, absorbing nothing",
       {{"ALL", 0.0f}},
       AttackType::PHYSICAL,
       100,
       900,
       {}},
  };
  int32_t id = 960;
  // Ids are used up per shield and not per case, so the loop that applies them has to advance in
  // the same nested order.
  for (const Case& c : cases)
    for (const Shield& s : c.shields) ShieldRow(id++, s.type, "OWNER", "HP", s.hpFactor);
  Build();
  id = 960;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    for (size_t i = 0; i < c.shields.size(); ++i) u->AddBuff(id++, nullptr, 0, {});
    u->RecieveDamage(nullptr, SureHit(c.hit, c.damage), false, std::nullopt);
    EXPECT_FLOAT_EQ(u->CurHP, c.hp) << c.name;
    std::vector<float> left;
    float sum = 0.0f;
    // These units carry nothing but shields, so every buff in the list has an amount. The list
    // order is the order of application that the expected values rely on.
    for (const auto& b : u->m_lisBuff) {
      left.push_back(b->GetBuffValue(ValueType::SHIELD_AMOUNT));
      sum += left.back();
    }
    // This comparison of float vectors is exact, unlike the checks around it. A change in the
    // arithmetic that shifts an amount by a rounding step fails here first.
    EXPECT_EQ(left, c.left) << c.name;
    EXPECT_FLOAT_EQ(u->CurShield, sum) << c.name;
    // The shield flag has to fall with the last shield, and has to stay while one that did not
    // match the hit remains.
    EXPECT_EQ(u->FlagEqualsBuff(BuffFlag::SHIELD), !c.left.empty()) << c.name;
  }
}

// Periodic damage goes through the same type check as a hit. The physical 120 comes off the 300
// shield, while the magical 50 passes the physical shield and lowers HP to 950.
TEST_F(BuffShieldTest, DamageOverTimeIsAbsorbedToo) {
  ShieldRow(970, "PHYSICAL", "OWNER", "HP", 0.3f);
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(970, nullptr, 0, {});
  u->RecieveDotDamage(nullptr, Battle::StatTransfer(AttackType::PHYSICAL, 120.0f, 0, 0));
  u->RecieveDotDamage(nullptr, Battle::StatTransfer(AttackType::MAGICAL, 50.0f, 0, 0));
  EXPECT_FLOAT_EQ(u->CurShield, 180.0f);
  EXPECT_FLOAT_EQ(u->CurHP, 950.0f);
}

// A renewal sets the amount anew instead of adding to it: after a hit of 150 the shield goes from
// 50 back to 200, not to 250. A stat record, in contrast, stays as first computed.
TEST_F(BuffShieldTest, ARenewalRefillsFromTheSourcesCurrentStat) {
  ShieldRow(971, "ALL", "CASTER", "ATK", 1.0f);
  Build();
  TestUnit* caster = Caster();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(971, caster, 0, {});
  u->RecieveDamage(nullptr, SureHit(AttackType::PHYSICAL, 150), false, std::nullopt);
  EXPECT_FLOAT_EQ(u->CurShield, 50.0f);
  u->AddBuff(971, caster, 0, {});
  EXPECT_FLOAT_EQ(u->FindBuffWithBuffID(971)->GetBuffValue(ValueType::SHIELD_AMOUNT), 200.0f);
  // The source's base stat grows: the next renewal computes from it.
  auto grown = std::make_shared<Battle::CharacterStat>(*caster->DefaultStat);
  // The changed copy replaces the caster's default record and keeps all its other stats, so ATK is
  // the only thing that differs at the next renewal.
  grown->ATK = 350.0f;
  caster->DefaultStat = grown;
  u->AddBuff(971, caster, 0, {});
  // The buff is looked up again after the renewal instead of being held in a pointer across it.
  const Buff_Base* shield = u->FindBuffWithBuffID(971);
  EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_AMOUNT), 350.0f);
  EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_AMOUNT_MAX), 350.0f);
}

// Covers writing to a running shield from outside. The maximum follows the amount upwards only,
// and an amount of 0 ends the buff just as damage would.
TEST_F(BuffShieldTest, SettingTheAmountRaisesTheMaximumAndBreaksAtZero) {
  ShieldRow(972, "ALL", "OWNER", "HP", 0.3f);
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(972, nullptr, 0, {});
  Buff_Base* shield = u->FindBuffWithBuffID(972);
  // Lowering the amount leaves the maximum at the 300 computed from HP, so the shield counts as
  // partly used up.
  shield->SetBuffValue(ValueType::SHIELD_AMOUNT, 100.0f);
  EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_AMOUNT_MAX), 300.0f);
  shield->SetBuffValue(ValueType::SHIELD_AMOUNT, 500.0f);
  EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_AMOUNT_MAX), 500.0f);
  shield->SetBuffValue(ValueType::SHIELD_TYPE, 2.0f);  // other keys change nothing
  EXPECT_FLOAT_EQ(shield->GetBuffValue(ValueType::SHIELD_TYPE), 1.0f);
  // Writing 0 takes the buff off the unit, so the shield pointer must not be used after this line.
  // The checks that follow ask the unit instead.
  shield->SetBuffValue(ValueType::SHIELD_AMOUNT, 0.0f);
  EXPECT_FALSE(u->CheckBuffExist(972));
  EXPECT_FLOAT_EQ(u->CurShield, 0.0f);
  EXPECT_FLOAT_EQ(u->MaxShield, 0.0f);
}

// The maximum is the larger of the given and the computed amount. A value of 1000 over a computed
// 300 raises both to 1000, while 200 under a computed 500 gives 200 of 500. An empty list falls
// back to the computed amount for both.
TEST_F(BuffShieldTest, AShieldOfAGivenValueCases) {
  struct Case {
    const char* name;
    float hpFactor;
    std::vector<float> values;
    float amount, maximum;
  };
  const Case cases[] = {
      {"the value above the computed amount", 0.3f, {1000}, 1000, 1000},
      {"the value below it keeps the computed maximum", 0.5f, {200}, 200, 500},
      {"without a value the computed amount", 0.3f, {}, 300, 300},
  };
  int32_t id = 975;
  for (const Case& c : cases)
    ShieldRow(id++, "ALL", "OWNER", "HP", c.hpFactor, "SHIELD_AMOUNT_PARAM0");
  Build();
  id = 975;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id++, nullptr, 0, c.values);
    EXPECT_FLOAT_EQ(u->CurShield, c.amount) << c.name;
    EXPECT_FLOAT_EQ(u->MaxShield, c.maximum) << c.name;
  }
}

TEST_F(BuffShieldTest, TheShieldParticleByBuffIdOrCasterGoesWithTheShield) {
  // The names must exist before the case table, which copies its expected strings from them. They
  // are also installed globally, because the shield looks its particle up there.
  auto names = std::make_shared<Battle::BattleNameGroup>();
  Battle::Constants::Names = names;
  using U = Battle::UnitNameID;
  // The buff id is decided before the caster: the common shield buff shows the same particle even
  // for a caster who has one of its own.
  struct Case {
    const char* name;
    int32_t buffID;
    bool caster;
    U hero;
    std::string particle;  // empty: none
  };
  const Case cases[] = {
      {"the common shield buff, without a caster", Buff_Shield::kCommonShieldBuffID, false, U::NONE,
       names->SHIELD_01},
      {"the common shield buff whatever the caster", Buff_Shield::kCommonShieldBuffID, true,
       U::FIANCE, names->SHIELD_01},
      {"a fiance's shield", 996, true, U::FIANCE_H, names->SHIELD_03},
      {"a dragon's shield", 996, true, U::BDRAGON, names->SHIELD_04},
      {"a guitarist's shield", 996, true, U::GUITAR_H, names->SHIELD_05},
      {"a cleric's shield", 996, true, U::CLERIC, names->UNIT_47_ULT_SHIELD},
      {"any other caster's", 996, true, U::SLIME_01, names->SHIELD_01},
      {"no caster, no particle", 996, false, U::NONE, ""},
  };
  ShieldRow(Buff_Shield::kCommonShieldBuffID, "ALL", "OWNER", "HP", 0.1f);
  ShieldRow(996, "ALL", "OWNER", "HP", 0.1f);
  Build();
  // Every particle that can be requested needs a builder that makes an object with a ParticleBase.
  for (const std::string& n : {names->SHIELD_01, names->SHIELD_03, names->SHIELD_04,
                               names->SHIELD_05, names->UNIT_47_ULT_SHIELD})
    made.builders[n] = [](engine::SceneObject& o) { o.add_component<ParticleBase>(); };
  for (const Case& c : cases) {
    CharacterBase* caster = c.caster ? Caster() : nullptr;
    // The caster's identity is set before AddBuff, since the particle is chosen when the shield
    // starts.
    if (caster != nullptr) caster->UnitID_Enum = c.hero;
    CharacterBase* u = MakeUnit(false, 5);
    // Requests made while the units were created are dropped, so the log holds only what this
    // shield asks for.
    made.asked.clear();
    u->AddBuff(c.buffID, caster, 0, {});
    u->RemoveBuff(c.buffID, true, false, false);
    std::vector<std::string> asked;
    // The part after the last space of a log entry varies and is cut off, leaving the action and
    // the name. An entry without a space would be kept whole, as rfind then returns npos.
    for (const std::string& a : made.asked) asked.push_back(a.substr(0, a.rfind(' ')));
    // Without a particle there must be no request at all, neither a fetch nor a return. Otherwise
    // exactly one return has to match the one fetch, or the particle would outlive its shield.
    if (c.particle.empty())
      EXPECT_TRUE(asked.empty()) << c.name;
    else
      EXPECT_EQ(asked,
                (std::vector<std::string>{"GetItem " + c.particle, "ReturnItem " + c.particle}))
          << c.name;
  }
  // The global names are cleared again so that later tests do not run with the ones made here.
  Battle::Constants::Names.reset();
}

// ---- Reflection and sacrifice
// ---------------------------------------------------------------------

TEST_F(BuffShieldTest, ReflectionCases) {
  // The owner's HP is listed too, because reflecting does not soften the hit: the owner loses the
  // full 100 while the attacker is sent a share on top.
  struct Case {
    const char* name;
    std::vector<float> ratios;
    float damage;
    bool attacker;
    float attackerHP, ownerHP;
  };
  // Each buff reflects its own share of the hit, so two of 0.2 cost the attacker 20 + 20 and leave
  // it at 960.
  const Case cases[] = {
      {"one of 0.2", {0.2f}, 100, true, 980, 900},
      {"two of 0.2 send 40 %", {0.2f, 0.2f}, 100, true, 960, 900},
      {"a ratio of 0 never listens", {0.0f}, 100, true, 1000, 900},
      {"a hit of 0 reflects nothing", {0.2f}, 0, true, 1000, 1000},
      {"no attacker, nothing to send back", {0.2f}, 100, false, 1000, 900},
  };
  int32_t id = 980;
  for (const Case& c : cases)
    for (float r : c.ratios) RatioRow(id++, "REFLECTION", r);
  Build();
  id = 980;
  for (const Case& c : cases) {
    CharacterBase* attacker = MakeUnit(true, 0);
    CharacterBase* u = MakeUnit(false, 5);
    for (size_t i = 0; i < c.ratios.size(); ++i) u->AddBuff(id++, nullptr, 0, {});
    u->RecieveDamage(c.attacker ? attacker : nullptr, SureHit(AttackType::PHYSICAL, c.damage),
                     false, std::nullopt);
    EXPECT_FLOAT_EQ(attacker->CurHP, c.attackerHP) << c.name;
    EXPECT_FLOAT_EQ(u->CurHP, c.ownerHP) << c.name;
    // Gone with the buffs.
    u->RemoveBuffAll(true, false);
    u->RecieveDamage(c.attacker ? attacker : nullptr, SureHit(AttackType::PHYSICAL, c.damage),
                     false, std::nullopt);
    EXPECT_FLOAT_EQ(attacker->CurHP, c.attackerHP) << c.name << " after removal";
  }
}

// Sacrifice splits a hit between owner and caster, and it needs both a caster to pay and an
// attacker to take the attack type from. If either is missing, the owner bears the whole 100.
TEST_F(BuffShieldTest, SacrificeCases) {
  struct Case {
    const char* name;
    float ratio;
    bool caster, attacker;
    AttackType attackerType;
    // A magical reduction of 50 halves the caster's share of 30 to 15, giving 985. The physical
    // row has the same reduction and still shows 970, so the two rows tell the types apart.
    float casterMRDC;
    float ownerHP, casterHP;
  };
  const Case cases[] = {
      {"0.3 of 100: 70 to the owner, 30 to the caster", 0.3f, true, true, AttackType::PHYSICAL, 50,
       930, 970},
      {"the caster takes the attacker's attack type", 0.3f, true, true, AttackType::MAGICAL, 50,
       930, 985},
      {"without a caster the owner takes the full hit", 0.3f, false, true, AttackType::PHYSICAL, 0,
       900, 1000},
      {"without an attacker nothing changes", 0.3f, true, false, AttackType::PHYSICAL, 0, 900,
       1000},
      {"a ratio of 0 never listens", 0.0f, true, true, AttackType::PHYSICAL, 0, 900, 1000},
  };
  int32_t id = 990;
  for (const Case& c : cases) RatioRow(id++, "SACRIFICE", c.ratio);
  Build();
  id = 990;
  for (const Case& c : cases) {
    CharacterBase* attacker = MakeUnit(true, 0);
    // The hit below is physical in every case. Only this field varies, which proves that the
    // caster's share follows the attacker's own type and not that of the hit.
    attacker->UnitAttackType = c.attackerType;
    CharacterBase* caster =
        MakeUnit(false, 1, [&](Battle::CharacterStat& s) { s.MRDC = c.casterMRDC; });
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id++, c.caster ? caster : nullptr, 0, {});
    u->RecieveDamage(c.attacker ? attacker : nullptr, SureHit(AttackType::PHYSICAL, 100), false,
                     std::nullopt);
    EXPECT_FLOAT_EQ(u->CurHP, c.ownerHP) << c.name;
    EXPECT_FLOAT_EQ(caster->CurHP, c.casterHP) << c.name;
    // The owner's part is reduced through this temporary multiplier: -0.3 turns 100 into 70. It
    // has to stay at 0 whenever the split does not take place.
    EXPECT_FLOAT_EQ(u->TMP_MultHitDamage, c.caster && c.attacker ? -c.ratio : 0.0f) << c.name;
  }
}

}  // namespace
