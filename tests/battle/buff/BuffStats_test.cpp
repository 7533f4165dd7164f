// What buffs derive from a unit: stat vectors and shield amounts from the unit's base stats, the
// skill rules under crowd control, the switches and sums buffs refresh, the provoke target; and
// the unit's own uses of buffs (invisible targets, the battle-end pose, the opening dash).

// Cases name only the fields of a buff row or kind they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "battle/character/CharacterState.h"

namespace {

using namespace combattest;
using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using StatType = Battle::CharacterStat::StatType;

// Fixture for what the unit itself works out from its buffs. Many tests describe a buff by an
// entry in TestUnit::Kinds, giving its flags, values and target, and then call the unit's Check
// method directly. An entry has to be in place before the AddBuff that uses it.
class BuffStatsTest : public CombatFixture {
 protected:
  // The base set-up comes first, and the skill rows are added before any test calls Build, so
  // units are made with their attack and skills.
  void SetUp() override {
    CombatFixture::SetUp();
    AddSkillRows();
  }
  // A unit with default DEF 300, ATK 200, HP 1000 and one equipment vector of DEF 100, HP 500.
  CharacterBase* Equipped() {
    CharacterBase* u = MakeUnit(false, 5, [](auto& s) {
      s.DEF = 300;
      s.ATK = 200;
      s.RGHP = 4;
    });
    auto equip = std::make_shared<Battle::CharacterStat>();
    equip->DEF = 100;
    equip->HP = 500;
    // One record is shared by both lists: StatList makes it count, and EquipStat marks it as
    // equipment that can be taken off. A separate copy in either list would break that link.
    u->EquipStat.push_back(equip);
    u->StatList.push_back(equip);
    return u;
  }
};

// Checks the formula base times factor times multiplier for single stats. Each case fills a row of
// its own, which needs no registration because the row is passed in directly.
TEST_F(BuffStatsTest, StatValueCases) {
  struct Case {
    const char* name;
    std::function<void(TableData::TableData_Buff&)> row;
    StatType stat;
    float expected;
  };
  // The bases include equipment: DEF is 300 + 100, so 400 × 0.2 × -1 = -80, and HP is 1000 + 500,
  // so a tenth of it gives 150. RGHP gives 4 × 0.5 × 2 = 4. Percentage stats and unknown names
  // give 0 instead of failing.
  const Case cases[] = {
      {"DEF 0.2 of DEF, lowered",
       [](auto& r) {
         r.DEF_B = "DEF";
         r.DEF_F = 0.2f;
         r.DEF_M = -1;
       },
       StatType::DEF, -80},
      {"ATK scaled by HP without the initial multiplier",
       [](auto& r) {
         r.ATK_B = "HP";
         r.ATK_F = 0.1f;
         r.ATK_M = 1;
       },
       StatType::ATK, 150},
      {"HP of ATK",
       [](auto& r) {
         r.HP_B = "ATK";
         r.HP_F = 2;
         r.HP_M = 1;
       },
       StatType::HP, 400},
      {"a percentage stat as base gives 0",
       [](auto& r) {
         r.DEF_B = "DEF_P";
         r.DEF_F = 1;
         r.DEF_M = 1;
       },
       StatType::DEF, 0},
      {"an unknown base gives 0",
       [](auto& r) {
         r.MR_B = "what";
         r.MR_F = 1;
         r.MR_M = 1;
       },
       StatType::MR, 0},
      {"RGHP of RGHP",
       [](auto& r) {
         r.RGHP_B = "RGHP";
         r.RGHP_F = 0.5f;
         r.RGHP_M = 2;
       },
       StatType::RGHP, 4},
      {"flat values", [](auto& r) { r.CCR = 0.25f; }, StatType::CCR, 0.25f},
      {"MP is never given",
       [](auto& r) {
         r.HP_B = "MP";
         r.HP_F = 1;
         r.HP_M = 1;
       },
       StatType::MP, 0},
  };
  Build();
  CharacterBase* u = Equipped();
  u->MultHP_InitData = 3.0f;  // applies to the other bases, never to HP as a base
  for (const Case& c : cases) {
    // A new row per case keeps the fields of one case from leaking into the next.
    TableData::TableData_Buff row;
    c.row(row);
    // The single value and the full vector are two ways to the same number, so both are held to
    // one expectation.
    EXPECT_FLOAT_EQ(u->GetBuffStatValue(row, c.stat), c.expected) << c.name;
    EXPECT_FLOAT_EQ(u->GetBuffStat(1, &row).GetValue(c.stat), c.expected) << c.name;
  }
  // A null row yields an empty vector, so callers need not check the row first.
  EXPECT_FLOAT_EQ(u->GetBuffStat(1, nullptr).DEF, 0.0f);
}

// The unit multiplies its own base stat by the given factor: 200 ATK at 0.5 gives 100. A factor of
// 0, a percentage stat as base, and the id 702, which has no row, all give 0.
TEST_F(BuffStatsTest, ShieldAmountFromItsBaseStat) {
  Buff({.id = 700})->ShieldHP_B = "ATK";
  Buff({.id = 701})->ShieldHP_B = "HP_P";
  Build();
  CharacterBase* u = Equipped();
  EXPECT_FLOAT_EQ(u->GetBuffShieldAmount(700, 0.5f), 100.0f);
  EXPECT_FLOAT_EQ(u->GetBuffShieldAmount(700, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(u->GetBuffShieldAmount(701, 0.5f), 0.0f);
  EXPECT_FLOAT_EQ(u->GetBuffShieldAmount(702, 0.5f), 0.0f);
}

// Checks which states CheckSkillEnableWithCCBuff leaves usable: the default attack, the two skills
// and the passives are decided separately, and idling is never blocked.
TEST_F(BuffStatsTest, SkillsUnderCrowdControlCases) {
  TestUnit::Kinds[BuffEffectType::STUN] = {{BuffFlag::STUN}};
  TestUnit::Kinds[BuffEffectType::SILENCE] = {{BuffFlag::SILENCE}};
  TestUnit::Kinds[BuffEffectType::CHARM] = {{BuffFlag::CHARM}};
  TestUnit::Kinds[BuffEffectType::NOSKILL] = {{BuffFlag::NO_SKILL}};
  TestUnit::Kinds[BuffEffectType::NOSKILL_ULT] = {{BuffFlag::NO_SKILL}};
  // This kind raises no flag. Its mere presence on the unit is what gives the default attack back
  // under NOSKILL.
  TestUnit::Kinds[BuffEffectType::NOSKILL_ENABLE_ATK] = {};
  struct Case {
    const char* name;
    std::vector<std::string> effects;
    bool guildBoss;
    bool atk, ult, skill, passive;
  };
  // NOSKILL and NOSKILL_ULT raise the same flag and still differ: the first blocks attack and
  // skill, the second only the special skill. The flag alone therefore cannot decide. In the last
  // case the stun would block the attack, but the no-skill rules come first and keep it.
  const Case cases[] = {
      {"nothing", {}, false, true, true, true, true},
      {"silence keeps the default attack", {"SILENCE"}, false, true, false, false, true},
      {"charm keeps the default attack", {"CHARM"}, false, true, false, false, true},
      {"stun loses it", {"STUN"}, false, false, false, false, true},
      {"no skill with the attack",
       {"NOSKILL", "NOSKILL_ENABLE_ATK"},
       false,
       true,
       false,
       false,
       false},
      {"no skill", {"NOSKILL"}, false, false, false, false, false},
      {"no special skill", {"NOSKILL_ULT"}, false, true, false, true, false},
      {"a boss keeps its passives", {"NOSKILL_ULT"}, true, true, false, true, true},
      {"no skill beats stun",
       {"NOSKILL", "STUN", "NOSKILL_ENABLE_ATK"},
       false,
       true,
       false,
       false,
       false},
  };
  int32_t id = 710;
  for (const Case& c : cases) Buff({.id = id++, .effects = c.effects, .buffType = "DEBUFF"});
  Build();
  id = 710;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5, {}, 2);  // tier 2: both skill slots unlocked
    u->IsGuildBoss = c.guildBoss;
    // The case without effects has a row as well but does not apply it. The id still advances, so
    // the later cases stay paired with their rows.
    if (!c.effects.empty()) u->AddBuff(id, nullptr, 0, {});
    ++id;
    // A stale switch from before is overwritten.
    u->SetAllSkillsEnable(!c.atk, true);
    u->CheckSkillEnableWithCCBuff();
    EXPECT_EQ(u->FindState(static_cast<StateAndSkillID>(kAtk))->IsStateEnable(), c.atk) << c.name;
    EXPECT_EQ(u->FindState(static_cast<StateAndSkillID>(kUlt))->IsStateEnable(), c.ult) << c.name;
    EXPECT_EQ(u->FindState(static_cast<StateAndSkillID>(kSkill))->IsStateEnable(), c.skill)
        << c.name;
    EXPECT_EQ(u->IsPassiveEnable, c.passive) << c.name;
    EXPECT_TRUE(u->FindState(StateAndSkillID::IDLE)->IsStateEnable()) << c.name;
  }
}

// Each Check method recomputes its field from the buffs now on the unit. The test calls them
// itself after every change, so a sum or switch that kept an old share would show.
TEST_F(BuffStatsTest, SwitchesAndSumsBuffsRefresh) {
  TestUnit::Kinds[BuffEffectType::NOLESSHP] = {
      {BuffFlag::NO_LESS_HP}, false, {{ValueType::NOLESSHP, 0.3f}}};
  TestUnit::Kinds[BuffEffectType::MULT_COOLTIME] = {{}, false, {{ValueType::MULT_COOLTIME, 0.1f}}};
  TestUnit::Kinds[BuffEffectType::MULT_COOLTIME_P3] = {
      {}, false, {{ValueType::MULT_COOLTIME, 5.0f}}};
  TestUnit::Kinds[BuffEffectType::MULT_MPPAY] = {{}, false, {{ValueType::MULT_MPPAY, 0.25f}}};
  TestUnit::Kinds[BuffEffectType::MULT_DAMAGE_CRITICAL] = {
      {}, false, {{ValueType::MULT_DAMAGE_CRITICAL, 0.5f}}};
  Buff({.id = 720, .effects = {"NOLESSHP"}});
  Buff({.id = 722, .effects = {"MULT_COOLTIME", "MULT_COOLTIME_P3", "MULT_MPPAY"}});
  Buff({.id = 723, .effects = {"MULT_COOLTIME", "MULT_DAMAGE_CRITICAL"}});
  Buff({.id = 724, .effects = {"IMMUNE_KNOCKBACK", "DARKNESS", "AVOID_MAGICAL"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(720, nullptr, 0, {});
  // Changing the kind affects only buffs made from now on. The first buff keeps its 0.3, which is
  // why the floor returns to 0.3 below once the second one is removed.
  TestUnit::Kinds[BuffEffectType::NOLESSHP].values[ValueType::NOLESSHP] = 0.5f;
  Buff({.id = 721, .effects = {"NOLESSHP"}});
  // The row for 721 was added after the first Build, so Build runs again before that buff can be
  // applied.
  Build();
  u->AddBuff(721, nullptr, 0, {});
  u->CheckNoLessValueWithBuff();
  EXPECT_FLOAT_EQ(u->NoLessHP, 0.5f);
  u->RemoveBuff(721, true, false, false);
  u->CheckNoLessValueWithBuff();
  EXPECT_FLOAT_EQ(u->NoLessHP, 0.3f);
  u->RemoveBuff(720, true, false, false);
  u->CheckNoLessValueWithBuff();
  EXPECT_FLOAT_EQ(u->NoLessHP, 0.0f);
  u->AddBuff(722, nullptr, 0, {});
  u->AddBuff(723, nullptr, 0, {});
  // Buff 722 brings 0.1 and 5.0 through its two cool time effects and 723 brings another 0.1,
  // which makes the 5.2 expected below.
  u->CheckMultCooltimeWithBuff();
  u->CheckMultMPPayWithBuff();
  u->CheckMultDamageCriticalWithBuff();
  EXPECT_FLOAT_EQ(u->MultCooltime, 5.2f);  // the third-parameter kind counts as well
  EXPECT_FLOAT_EQ(u->MultMPPAY, 0.25f);
  EXPECT_FLOAT_EQ(u->MultDamageCritical_Buff, 0.5f);
  u->AddBuff(724, nullptr, 0, {});
  u->CheckImmuneKnockback();
  u->CheckDarkness();
  u->CheckAvoidMagical();
  EXPECT_TRUE(u->IsImmuneKnockback && u->IsDarkness && u->IsAvoidMagical);
  // One removal has to clear all three switches, as a single buff carried the three effects.
  u->RemoveBuff(724, true, false, false);
  u->CheckImmuneKnockback();
  u->CheckDarkness();
  u->CheckAvoidMagical();
  EXPECT_FALSE(u->IsImmuneKnockback || u->IsDarkness || u->IsAvoidMagical);
}

TEST_F(BuffStatsTest, EquipmentLeavesAndReturnsOnce) {
  TestUnit::Kinds[BuffEffectType::NOEQUIP] = {{BuffFlag::NO_EQUIP}};
  Buff({.id = 730, .effects = {"NOEQUIP"}});
  Buff({.id = 731, .effects = {"NOEQUIP"}});
  Build();
  CharacterBase* u = Equipped();
  EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::DEF), 400.0f);
  // An id of 0 means no action. The last step does nothing at all and only repeats the check:
  // equipment that is already back must not be added a second time, which would give 500.
  struct Step {
    int32_t add, remove;
    float def;
  };
  for (const Step s : {Step{730, 0, 300}, Step{731, 0, 300}, Step{0, 730, 300}, Step{0, 731, 400},
                       Step{0, 0, 400}}) {
    if (s.add) u->AddBuff(s.add, nullptr, 0, {});
    if (s.remove) u->RemoveBuff(s.remove, true, false, false);
    u->CheckEquipEnableWithBuff();
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::DEF), s.def) << s.add << " " << s.remove;
    // The flag must agree with the total at every step: 300 means the equipment is off, 400 means
    // it is on.
    EXPECT_EQ(u->FlagEquals(CharacterFlag::NO_EQUIP), s.def == 300) << s.add << " " << s.remove;
  }
}

TEST_F(BuffStatsTest, ProvokeTargetByLargestTruncatedAwakeTime) {
  Build();
  CharacterBase* a = MakeUnit(true, 0);
  CharacterBase* b = MakeUnit(true, 1);
  struct Case {
    float awakeA, awakeB;
    bool withA;
    CharacterBase* expected;
  };
  int32_t id = 740;
  // Beyond the ties, a provoke buff without a target is passed over even with the larger time of
  // 9. Times below zero are never chosen, so two of them leave no target.
  for (const Case c : {Case{2.0f, 5.9f, true, b}, Case{3.7f, 3.2f, true, a},
                       Case{3.2f, 3.7f, true, a}, Case{1.0f, -1.0f, true, a},
                       Case{9.0f, 1.0f, false, b}, Case{-1.0f, -2.0f, true, nullptr}}) {
    CharacterBase* u = MakeUnit(false, 5);
    EXPECT_EQ(u->GetRecentProvokeTarget(), nullptr);
    // The kind is rewritten before each AddBuff, because that is the only way to give two buffs of
    // the same effect different times and targets.
    TestUnit::Kinds[BuffEffectType::PROVOKE] = {{BuffFlag::PROVOKE},
                                                false,
                                                {{ValueType::PROVOKE_AWAKETIME, c.awakeA}},
                                                c.withA ? a : nullptr};
    Buff({.id = id, .effects = {"PROVOKE"}, .buffType = "DEBUFF"});
    Build();
    u->AddBuff(id++, nullptr, 0, {});
    TestUnit::Kinds[BuffEffectType::PROVOKE] = {
        {BuffFlag::PROVOKE}, false, {{ValueType::PROVOKE_AWAKETIME, c.awakeB}}, b};
    Buff({.id = id, .effects = {"PROVOKE"}, .buffType = "DEBUFF"});
    Build();
    u->AddBuff(id++, nullptr, 0, {});
    EXPECT_EQ(u->GetRecentProvokeTarget(), c.expected) << c.awakeA << " " << c.awakeB;
  }
}

// Three different questions are asked of the same debuff. Silence counts as crowd control but not
// for the avoid check, a fall counts for both, and darkness counts for neither.
TEST_F(BuffStatsTest, CrowdControlStates) {
  TestUnit::Kinds[BuffEffectType::SILENCE] = {{BuffFlag::SILENCE}};
  TestUnit::Kinds[BuffEffectType::FALL] = {{BuffFlag::FALL}};
  TestUnit::Kinds[BuffEffectType::DARKNESS] = {{BuffFlag::DARKNESS}};
  Buff({.id = 750, .effects = {"SILENCE"}, .buffType = "DEBUFF"});
  Buff({.id = 751, .effects = {"FALL"}, .buffType = "DEBUFF"});
  Buff({.id = 752, .effects = {"DARKNESS"}, .buffType = "DEBUFF"});
  Build();
  struct Case {
    int32_t buff;
    bool cc, ccForAvoid;
  };
  for (const Case c : {Case{750, true, false}, Case{751, true, true}, Case{752, false, false}}) {
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(c.buff, nullptr, 0, {});
    EXPECT_EQ(u->IsCCState(), c.cc) << c.buff;
    EXPECT_EQ(u->IsCCStateForCheckAvoid(), c.ccForAvoid) << c.buff;
    EXPECT_TRUE(u->m_lisBuff[0]->IsCC) << c.buff;  // darkness is a control object all the same
  }
}

// Only a multiplier is set in each row, with no base or factor, so it is the negative sign that
// marks the lowering and not a computed amount. Lower ATK on a buff that is not a debuff does not
// count.
TEST_F(BuffStatsTest, DefenceDownDebuffs) {
  Buff({.id = 760, .effects = {"STAT"}, .buffType = "DEBUFF"})->MR_M = -1;
  Buff({.id = 761, .effects = {"STAT"}})->ATK_M = -1;
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(761, nullptr, 0, {});
  EXPECT_FALSE(u->IsDefenseDownDebuff());
  u->AddBuff(760, nullptr, 0, {});
  EXPECT_TRUE(u->IsDefenseDownDebuff());
}

// ---- The unit's own uses
// --------------------------------------------------------------------------

TEST_F(BuffStatsTest, AnInvisibleUnitIsChosenByItsOwnSideOnly) {
  TestUnit::Kinds[BuffEffectType::INVISIBLE] = {{BuffFlag::INVISIBLE}};
  Buff({.id = 770, .effects = {"INVISIBLE"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  EXPECT_TRUE(CharacterBase::CheckTargetEnable(u, true));
  u->AddBuff(770, nullptr, 0, {});
  EXPECT_FALSE(CharacterBase::CheckTargetEnable(u, true));
  EXPECT_TRUE(CharacterBase::CheckTargetEnable(u, false));
}

// Ending the battle clears even a buff that is marked as not removable, together with its icon,
// and leaves the pose buff as the only one.
TEST_F(BuffStatsTest, TheBattleEndPoseReplacesEveryBuff) {
  Buff({.id = 780, .effects = {"ADDMP"}, .removable = false, .icon = "x"});
  Buff({.id = static_cast<int32_t>(Battle::BuffID::BATTLE_END_POSE), .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(780, nullptr, 0, {});
  u->SetBattleEndState();
  ASSERT_EQ(u->m_lisBuffContainer.size(), 1u);
  EXPECT_EQ(u->m_lisBuffContainer[0]->BuffID,
            static_cast<int32_t>(Battle::BuffID::BATTLE_END_POSE));
  EXPECT_TRUE(Shown(*u, false).empty());
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::GAMEEND));
  // The attack is switched off as well, so the unit cannot start one out of its pose.
  EXPECT_FALSE(u->FindState(static_cast<StateAndSkillID>(kAtk))->IsStateEnable());
}

// SetStartHAST adds the dash state and its buff together, and both have to go together. If the
// buff stayed behind, its owner would enter the battle unable to use skills.
TEST_F(BuffStatsTest, TheOpeningDashCarriesTheNoSkillBuff) {
  Buff({.id = static_cast<int32_t>(Battle::BuffID::NOSKILL_STARTHAST), .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->SetStartHAST();
  EXPECT_TRUE(u->CheckBuffExist(Battle::BuffID::NOSKILL_STARTHAST));
  // The dash ends at once (its destination is the centre): the buff goes with it.
  EXPECT_FALSE(
      u->ChangeState(StateAndSkillID::MOVE_STARTHAST, Battle::StateRecursiveType::ENABLE, false));
  EXPECT_FALSE(u->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
  EXPECT_FALSE(u->CheckBuffExist(Battle::BuffID::NOSKILL_STARTHAST));
  // The start flag is raised by the end of the dash, even though the change of state itself was
  // refused.
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::START));
}

// Guards the lifetime of a state that removes itself while ChangeState is still using it.
// Destroying it on the spot would leave the running call with a dangling pointer.
TEST_F(BuffStatsTest, TheDashThatRemovesItselfInItsCheckOutlivesTheRefusedChange) {
  Buff({.id = static_cast<int32_t>(Battle::BuffID::NOSKILL_STARTHAST), .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->SetStartHAST();
  // The raw pointer is used only to recognise the state by its address. It must not be followed
  // after the UpdateState below, which gives up the list's ownership.
  CharacterState* dash = u->FindState(StateAndSkillID::MOVE_STARTHAST);
  ASSERT_NE(dash, nullptr);
  // The change still reads the dash after its check removed it: the dash is off the unit's lists
  // but alive until the unit's next state update.
  EXPECT_FALSE(
      u->ChangeState(StateAndSkillID::MOVE_STARTHAST, Battle::StateRecursiveType::ENABLE, false));
  EXPECT_EQ(u->FindState(StateAndSkillID::MOVE_STARTHAST), nullptr);
  bool kept = false;
  for (const auto& s : u->m_lisRemovedState) kept = kept || s.get() == dash;
  EXPECT_TRUE(kept);
  // The next state update is the point where no call can still be using the removed state, so the
  // list is emptied there.
  u->UpdateState();
  EXPECT_TRUE(u->m_lisRemovedState.empty());
}

// Checks the dash on its way: the unit starts at x = 3 and must be steered to 3 minus the dash
// distance, at the same height.
TEST_F(BuffStatsTest, TheOpeningDashSteersTowardsItsDestination) {
  Buff({.id = static_cast<int32_t>(Battle::BuffID::NOSKILL_STARTHAST), .effects = {"ADDMP"}});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->SetUnitPosition({3.0f, 0.5f}, false);
  u->SetStartHAST();
  const float dest = 3.0f - Battle::Constants::START_HAST_DISTANCE_BATTLE;
  // Guards the set-up. With a dash distance of 3 or more the destination would no longer lie short
  // of the centre, and the expected position below would not hold.
  ASSERT_GT(dest, 0.0f);
  // Short of its destination the dash never accepts: it steers, and the move state that follows
  // steps along MoveDIR, so the direction must point there too.
  u->ChangeState(StateAndSkillID::MOVE_STARTHAST, Battle::StateRecursiveType::ENABLE, false);
  EXPECT_TRUE(u->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
  ASSERT_TRUE(u->MovePOS.has_value());
  EXPECT_FLOAT_EQ(u->MovePOS->x, dest);
  EXPECT_FLOAT_EQ(u->MovePOS->y, 0.5f);
  // The target is straight to the left at equal height, so the direction is (-1, 0). A direction
  // left over from before would send the following move state elsewhere, although MovePOS is
  // right.
  EXPECT_FLOAT_EQ(u->MoveDIR.x, -1.0f);
  EXPECT_FLOAT_EQ(u->MoveDIR.y, 0.0f);
  // The start flag must still be down, because it belongs to the arrival.
  EXPECT_FALSE(u->FlagEquals(CharacterFlag::START));
}

// The row combines what could make a buff survive: it is not removable and not cleared by death.
// Releasing the unit has to remove it anyway, with its stack entry and its icon.
TEST_F(BuffStatsTest, ReleaseRemovesEveryBuffAndItsReferences) {
  Buff({.id = 790, .effects = {"ADDMP"}, .removable = false, .clearDeath = false, .icon = "r"});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  CharacterBase* caster = MakeUnit(false, 6);
  u->AddBuff(790, caster, 0, {});
  u->RemoveInit();
  EXPECT_TRUE(u->m_lisBuff.empty());
  EXPECT_TRUE(u->m_dicBuffStack.empty());
  // The caster is another unit that outlives this one, so the reference counted on it has to be
  // given back as well.
  EXPECT_TRUE(caster->m_DicRefNum.empty());
  EXPECT_TRUE(Shown(*u, false).empty());
}

}  // namespace

namespace {

using namespace combattest;

// Needs no skill rows, so it uses the common fixture as it is.
class IdleClipTest : public CombatFixture {};

TEST_F(IdleClipTest, HorrorAndTheBDragonBuffSwapTheIdleClip) {
  TestUnit::Kinds[BuffEffectType::HORROR] = {{BuffFlag::HORROR}};
  Buff({.id = 800, .effects = {"HORROR"}, .buffType = "DEBUFF"});
  Buff({.id = 801, .effects = {"BDRAGON_DOT_MP"}});
  auto dragon = registrytest::AddRow(group->UnitBaseTable);
  // Index and ID get the same number, so the unit is found as 28 whichever of the two is used for
  // the lookup.
  dragon->Index = dragon->ID = 28;
  dragon->UnitType = "MONSTER";
  dragon->SkeletonDataName = "bdragon";
  Build();
  struct Case {
    int32_t unit, buff;
    ANIMATION_CLIP clip;
  };
  // A buff of 0 means none. Horror changes the clip of the ordinary unit, while buff 801 does so
  // only on unit 28: the ordinary unit with 801 and unit 28 without it both keep the plain idle
  // clip.
  for (const Case c :
       {Case{kUnitID, 0, ANIMATION_CLIP::IDLE}, Case{kUnitID, 800, ANIMATION_CLIP::HORROR},
        Case{kUnitID, 801, ANIMATION_CLIP::IDLE}, Case{28, 801, ANIMATION_CLIP::IDLE_BDRAGON_SP_03},
        Case{28, 0, ANIMATION_CLIP::IDLE}}) {
    // The unit is built by hand here because the case chooses its unit id.
    auto* u = world().create_object("Unit")->add_component<TestUnit>();
    ASSERT_TRUE(u->Init(c.unit, 0, 1, 1, 1, -1, false, false, false, false));
    if (c.buff) u->AddBuff(c.buff, nullptr, 0, {});
    // The clip is picked when the idle state updates, so the update has to follow the buff for the
    // swap to show.
    u->CurState->UpdateState();
    EXPECT_EQ(u->CurAnimID, c.clip) << c.unit << " " << c.buff;
  }
}

}  // namespace
