// The stat, modifier, immunity and marker buffs on a unit: what each adds at its start and takes
// back at its removal (only what it added), the aggregates the unit recomputes over all its
// buffs, the stat record and its source, and the markers' switches.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "battle/BattleSettings.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using Battle::CharacterFlag;
using StatType = Battle::CharacterStat::StatType;

// Fixture for buffs whose effect can be read from a field, flag or total of the unit. The tests
// register their rows, call Build, then make units and apply buffs by id. Each one also checks the
// state after RemoveBuff, because a buff may take back only what it added itself.
class BuffModifiersTest : public CombatFixture {
 protected:
  // A row of one effect with its parameters.
  Shared<TableData::TableData_Buff> Row(int32_t id, std::vector<std::string> effects, float p1 = 0,
                                        float p2 = 0, float p3 = 0, bool removable = true) {
    // The row is registered first and its parameters are written through the returned pointer. A
    // caller can set further fields the same way, as the stat record test does before it calls
    // Build.
    auto row = Buff({.id = id, .effects = std::move(effects), .removable = removable});
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    return row;
  }
  // A physical hit whose accuracy is high enough that dodging cannot blur the HP arithmetic of a
  // test.
  static Battle::StatTransfer Hit(float damage) {
    Battle::StatTransfer st(AttackType::PHYSICAL, damage, 0.0f, Battle::Hit_WpnType::NONE);
    st.ACC = 1000.0f;  // never dodged
    return st;
  }
};

// ---- Additive modifiers
// ---------------------------------------------------------------------------

TEST_F(BuffModifiersTest, AdditiveModifierCases) {
  using F = float CharacterBase::*;
  // Pointers to members let one loop check effects that write different fields, even two at once.
  // The expected numbers are absolute field values, not what was added: the bleeding factor rests
  // at 1, so a parameter of 0.5 is listed as 1.5.
  struct Case {
    const char* name;
    const char* effect;
    float p1, p2;
    std::vector<std::pair<F, float>> started;  // field, value while the buff lasts
  };
  // The value 9 in the two RESTORE_HP rows sits in the parameter the effect must not read. Were
  // the wrong one taken, MultRestoreHP would move by 9 instead of by -0.5 or 0.25.
  const Case cases[] = {
      {"hit damage", "MULT_HIT_DAMAGE", -0.3f, 0, {{&CharacterBase::MultHitDamage, -0.3f}}},
      {"hit damage by attack type",
       "MULT_HIT_DAMAGE_ATTACKTYPE",
       0.2f,
       -0.4f,
       {{&CharacterBase::MultHitDamage_Physical, 0.2f},
        {&CharacterBase::MultHitDamage_Magical, -0.4f}}},
      {"bleeding factor",
       "MULT_DAMAGE_BLOOD",
       0.5f,
       0,
       {{&CharacterBase::Blood_fMultDamage, 1.5f}}},
      {"bleeding factor 0 skips",
       "MULT_DAMAGE_BLOOD",
       0,
       0,
       {{&CharacterBase::Blood_fMultDamage, 1.0f}}},
      {"HP gains", "RESTORE_HP", -0.5f, 9, {{&CharacterBase::MultRestoreHP, -0.5f}}},
      {"HP gains from Param2", "RESTORE_HP_P2", 9, 0.25f, {{&CharacterBase::MultRestoreHP, 0.25f}}},
      {"HP and mana gains, mana only",
       "RESTORE_HP_MP",
       0,
       0.5f,
       {{&CharacterBase::MultRestoreHP, 0}, {&CharacterBase::MultRestoreMP, 0.5f}}},
      {"HP and mana gains",
       "RESTORE_HP_MP",
       0.1f,
       0.2f,
       {{&CharacterBase::MultRestoreHP, 0.1f}, {&CharacterBase::MultRestoreMP, 0.2f}}},
      {"mana gains", "RESTORE_MP", 0.3f, 0, {{&CharacterBase::MultRestoreMP, 0.3f}}},
      {"ignored damage per max HP",
       "IGNORE_DAMAGE_PERHP",
       0.05f,
       0,
       {{&CharacterBase::IgnoreDamagePerMaxHP, 0.05f}}},
  };
  // Ids pair with cases by position alone. Both loops start from the same number and advance once
  // per case, so a skipped increment would apply another case's buff.
  int32_t id = 800;
  for (const Case& c : cases) Row(id++, {c.effect}, c.p1, c.p2);
  Build();
  id = 800;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    // Resting values are taken from the fresh unit, since not every field starts at 0. After the
    // removal each field must be back at exactly this value.
    std::vector<float> before;
    for (auto [field, value] : c.started) before.push_back(u->*field);
    u->AddBuff(id, nullptr, 0, {});
    for (auto [field, value] : c.started) EXPECT_FLOAT_EQ(u->*field, value) << c.name << " started";
    // A renewal adds nothing more.
    u->AddBuff(id, nullptr, 0, {});
    // The second AddBuff with the same id must reuse the existing container. A second entry would
    // also need a second removal, so the case stops here rather than report misleading values
    // below.
    ASSERT_EQ(u->m_lisBuffContainer.size(), 1u) << c.name;
    for (auto [field, value] : c.started) EXPECT_FLOAT_EQ(u->*field, value) << c.name << " renewed";
    u->RemoveBuff(id, true, false, false);
    for (size_t i = 0; i < c.started.size(); ++i)
      EXPECT_FLOAT_EQ(u->*c.started[i].first, before[i]) << c.name << " removed";
    ++id;
  }
}

// A hit while the buff lasts, then one after it ended.
TEST_F(BuffModifiersTest, HitsWhileTheBuffLastsCases) {
  // Both hits fall on the same unit, so hpAfter continues from hpDuring and not from the full 1000
  // HP.
  struct Case {
    const char* name;
    const char* effect;
    float p1, during, hpDuring, after, hpAfter;
  };
  // With -1.5 a plain factor of 1 + p1 would be -0.5 and turn 100 damage into -50, so the result
  // has to stop at 0. With a floor of 0.3 a hit of 900 leaves 300 of 1000 HP instead of 100; once
  // the floor is gone, 100 more brings it to 200.
  const Case cases[] = {
      {"hit damage below -1 deals nothing", "MULT_HIT_DAMAGE", -1.5f, 100, 1000, 100, 900},
      {"the HP floor holds", "NOLESSHP", 0.3f, 900, 300, 100, 200},
  };
  int32_t id = 810;
  for (const Case& c : cases) Row(id++, {c.effect}, c.p1);
  Build();
  id = 810;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id, nullptr, 0, {});
    u->RecieveDamage(nullptr, Hit(c.during), false, std::nullopt);
    EXPECT_FLOAT_EQ(u->CurHP, c.hpDuring) << c.name;
    // The id advances here, at its last use in the round, so the next case gets its own row.
    u->RemoveBuff(id++, true, false, false);
    u->RecieveDamage(nullptr, Hit(c.after), false, std::nullopt);
    EXPECT_FLOAT_EQ(u->CurHP, c.hpAfter) << c.name;
  }
}

// ---- Aggregates
// -----------------------------------------------------------------------------------

TEST_F(BuffModifiersTest, AggregateCases) {
  // Every case needs as many entries in afterEachRemoval as in buffs, because the removal loop
  // indexes both with the same counter.
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, float>> buffs;  // effect, its parameter (Param3 for _P3)
    std::function<float(const CharacterBase&)> field;
    float all;
    std::vector<float> afterEachRemoval;  // removing the buffs in the order given
  };
  // The expected values show that the unit recomputes over the buffs that are left. Cool times go
  // 0.1 - 0.4 = -0.3, then -0.4, then 0. The HP floor takes the larger of 0.3 and 0.1, never their
  // sum, and falls back to 0.1 when the larger one leaves first.
  const Case cases[] = {
      {"mana pay sums",
       {{"MULT_MPPAY", 0.2f}, {"MULT_MPPAY", 0.3f}},
       [](const CharacterBase& u) { return u.MultMPPAY; },
       0.5f,
       {0.3f, 0.0f}},
      {"cool times sum both kinds",
       {{"MULT_COOLTIME", 0.1f}, {"MULT_COOLTIME_P3", -0.4f}},
       [](const CharacterBase& u) { return u.MultCooltime; },
       -0.3f,
       {-0.4f, 0.0f}},
      {"critical damage sums",
       {{"MULT_DAMAGE_CRITICAL", 0.25f}, {"MULT_DAMAGE_CRITICAL", 0.5f}},
       [](const CharacterBase& u) { return u.MultDamageCritical_Buff; },
       0.75f,
       {0.5f, 0.0f}},
      {"the HP floor is the largest",
       {{"NOLESSHP", 0.3f}, {"NOLESSHP", 0.1f}},
       [](const CharacterBase& u) { return u.NoLessHP; },
       0.3f,
       {0.1f, 0.0f}},
  };
  int32_t id = 820;
  for (const Case& c : cases)
    for (auto [effect, value] : c.buffs) {
      // The suffix decides which parameter carries the value. The other one gets 7, so an effect
      // that reads the wrong parameter misses the expected sum by a wide margin.
      const bool p3 = std::string(effect).ends_with("_P3");
      Row(id++, {effect}, p3 ? 7.0f : value, 0, p3 ? value : 7.0f);
    }
  Build();
  id = 820;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    // The add loop moves id on to the next case, so the first id is kept for the renewal and for
    // the removals.
    const int32_t first = id;
    for (size_t i = 0; i < c.buffs.size(); ++i) u->AddBuff(id++, nullptr, 0, {});
    EXPECT_FLOAT_EQ(c.field(*u), c.all) << c.name;
    // Counting the renewed buff twice would give 0.2 + 0.3 + 0.2 = 0.7 for the mana pay instead of
    // 0.5.
    u->AddBuff(first, nullptr, 0, {});  // a renewal counts once
    EXPECT_FLOAT_EQ(c.field(*u), c.all) << c.name << " renewed";
    for (size_t i = 0; i < c.buffs.size(); ++i) {
      u->RemoveBuff(first + static_cast<int32_t>(i), true, false, false);
      EXPECT_FLOAT_EQ(c.field(*u), c.afterEachRemoval[i]) << c.name << " removal " << i;
    }
  }
}

// ---- Stat records
// ---------------------------------------------------------------------------------

TEST_F(BuffModifiersTest, StatRecordSourceCases) {
  // Owner and caster have different ATK so that the result tells whose stat was used. Half of the
  // owner's 100 gives 100 + 50 = 150, and half of the caster's 300 gives 100 + 150 = 250.
  struct Case {
    const char* name;
    const char* origin;
    bool withCaster;
    float atk;  // the owner's ATK while the buff lasts (owner ATK 100, caster ATK 300)
  };
  // In the two mixed origins the STAT part names the source that matters here, and the SHIELD part
  // has no influence on the record. An origin of CASTER without a caster adds nothing and does not
  // fall back to the owner.
  const Case cases[] = {
      {"owner", "OWNER", true, 150},
      {"caster", "CASTER", true, 250},
      {"caster's stats, owner's shield", "STAT_CASTER_SHIELD_OWNER", true, 250},
      {"owner's stats, caster's shield", "STAT_OWNER_SHIELD_CASTER", true, 150},
      {"caster missing", "CASTER", false, 100},
  };
  int32_t id = 840;
  for (const Case& c : cases) {
    auto row = Row(id++, {"STAT"});
    row->Origin = c.origin;
    // The three fields multiply: the stat named by ATK_B, times the factor ATK_F, times ATK_M. A
    // negative ATK_M would lower the stat instead of raising it.
    row->ATK_B = "ATK";
    row->ATK_F = 0.5f;
    row->ATK_M = 1.0f;
  }
  Build();
  id = 840;
  for (const Case& c : cases) {
    CharacterBase* caster = MakeUnit(false, 6, [](auto& s) { s.ATK = 300; });
    CharacterBase* u = MakeUnit(false, 5, [](auto& s) { s.ATK = 100; });
    u->AddBuff(id, c.withCaster ? caster : nullptr, 0, {});
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::ATK), c.atk) << c.name;
    // The record stays as computed at the start, whatever the source's stats do meanwhile.
    auto more = std::make_shared<Battle::CharacterStat>();
    // Only the caster grows. If the renewal recomputed from its new total of 1300, the caster
    // cases would show 100 + 650 = 750 instead of 250.
    more->ATK = 1000;
    caster->AddStat(more);
    u->AddBuff(id, c.withCaster ? caster : nullptr, 0, {});
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::ATK), c.atk) << c.name << " renewed";
    u->RemoveBuff(id, true, false, false);
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::ATK), 100.0f) << c.name << " removed";
    ++id;
  }
}

// ---- Markers and immunities
// -----------------------------------------------------------------------

TEST_F(BuffModifiersTest, MarkerCases) {
  // A predicate per effect is needed because the markers live in different places: plain switches
  // on the unit, flags raised by its buffs, and a flag of the character itself.
  struct Case {
    const char* effect;
    std::function<bool(const CharacterBase&)> on;
  };
  const Case cases[] = {
      {"AVOID_MAGICAL", [](const CharacterBase& u) { return u.IsAvoidMagical; }},
      {"IMMUNE_KNOCKBACK", [](const CharacterBase& u) { return u.IsImmuneKnockback; }},
      {"INVINCIBLE", [](const CharacterBase& u) { return u.FlagEqualsBuff(BuffFlag::INVINCIBLE); }},
      {"INVINCIBLE_COLOR",
       [](const CharacterBase& u) { return u.FlagEqualsBuff(BuffFlag::INVINCIBLE); }},
      {"INVISIBLE", [](const CharacterBase& u) { return u.FlagEqualsBuff(BuffFlag::INVISIBLE); }},
      {"NOEQUIP", [](const CharacterBase& u) { return u.FlagEquals(CharacterFlag::NO_EQUIP); }},
  };
  int32_t id = 850;
  for (const Case& c : cases) Row(id++, {c.effect});
  Build();
  id = 850;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_TRUE(c.on(*u)) << c.effect;
    // A renewal must neither toggle the marker off nor count as a second holder. The single
    // removal that follows has to be enough to clear it.
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_TRUE(c.on(*u)) << c.effect << " renewed";
    u->RemoveBuff(id, true, false, false);
    EXPECT_FALSE(c.on(*u)) << c.effect;
    ++id;
  }
}

// Checks the flag's consequences: direct and periodic damage are both stopped, and the colour
// tween runs exactly as long as the buff.
TEST_F(BuffModifiersTest, InvincibleUnitsTakeNoDamageAndShowTheirColour) {
  Row(860, {"INVINCIBLE_COLOR"});
  Build();
  // The settings are global to the process, so the current ones are kept and put back at the end.
  // Until then only EXPECT checks are used; a failing ASSERT would return early and leave the
  // green setting to later tests.
  const auto saved = Battle::Constants::BattleConstants;
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->InvincibleBuffColor = Battle::SettingsColors::Green;
  Battle::Constants::BattleConstants = settings;
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(860, nullptr, 0, {});
  EXPECT_TRUE(u->m_bTweenColorStart);
  EXPECT_FLOAT_EQ(u->m_TweenColorTarget.g, 1.0f);
  EXPECT_FLOAT_EQ(u->m_TweenColorTarget.r, 0.0f);
  u->RecieveDamage(nullptr, Hit(100), false, std::nullopt);
  u->RecieveDotDamage(nullptr, Battle::StatTransfer(AttackType::MAGICAL, 100, 0, 0));
  EXPECT_FLOAT_EQ(u->CurHP, 1000.0f);
  u->RemoveBuff(860, true, false, false);
  EXPECT_FALSE(u->m_bTweenColorStart);
  // The same periodic hit that did nothing before now costs 100 HP, which shows that the buff
  // stopped it and not the hit's own values.
  u->RecieveDotDamage(nullptr, Battle::StatTransfer(AttackType::MAGICAL, 100, 0, 0));
  EXPECT_FLOAT_EQ(u->CurHP, 900.0f);
  Battle::Constants::BattleConstants = saved;
}

TEST_F(BuffModifiersTest, EquipmentLeavesOnceForOverlappingBuffs) {
  Row(870, {"NOEQUIP"});
  Row(871, {"NOEQUIP"});
  Build();
  CharacterBase* u = MakeUnit(false, 5, [](auto& s) { s.DEF = 300; });
  auto equip = std::make_shared<Battle::CharacterStat>();
  equip->DEF = 100;
  // The same record goes into both lists: AddStat makes it count in the total (300 + 100), and
  // EquipStat marks it as the part that NOEQUIP takes away.
  u->EquipStat.push_back(equip);
  u->AddStat(equip);
  EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::DEF), 400.0f);
  // An id of 0 means no action in that step. The second buff must not subtract the equipment
  // again, which would give 200, and the first removal must not return it while the other buff
  // lasts. Only the last removal restores 400.
  const struct {
    int32_t add, remove;
    float def;
  } steps[] = {{870, 0, 300}, {871, 0, 300}, {0, 870, 300}, {0, 871, 400}};
  for (const auto& s : steps) {
    if (s.add) u->AddBuff(s.add, nullptr, 0, {});
    if (s.remove) u->RemoveBuff(s.remove, true, false, false);
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::DEF), s.def) << s.add << " " << s.remove;
  }
}

// The immunity works twice: at its start it strips the control buffs already there, and while it
// lasts it refuses new ones. The debuff type alone is not enough to be stripped, as the hit damage
// debuff stays.
TEST_F(BuffModifiersTest, ControlImmunityTakesOnlyRemovableControlBuffs) {
  Buff({.id = 880, .effects = {"STUN"}, .buffType = "DEBUFF"});
  Buff({.id = 881, .effects = {"STUN"}, .buffType = "DEBUFF", .removable = false});
  Buff({.id = 882, .effects = {"MULT_HIT_DAMAGE"}, .buffType = "DEBUFF"});
  Row(883, {"IMMUNE_CC"});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  // The stun that cannot be removed goes on a second unit, so the two stuns do not meet on one
  // unit and each outcome can be read by itself.
  CharacterBase* v = MakeUnit(false, 6);
  u->AddBuff(880, nullptr, 0, {});
  u->AddBuff(882, nullptr, 0, {});
  v->AddBuff(881, nullptr, 0, {});
  u->AddBuff(883, nullptr, 0, {});
  v->AddBuff(883, nullptr, 0, {});
  EXPECT_FALSE(u->CheckBuffExist(880));
  EXPECT_TRUE(u->CheckBuffExist(882));  // not a control buff
  EXPECT_TRUE(v->CheckBuffExist(881));  // not removable
  // While immune, new control buffs are refused.
  u->AddBuff(880, nullptr, 0, {});
  EXPECT_FALSE(u->CheckBuffExist(880));
}

}  // namespace
