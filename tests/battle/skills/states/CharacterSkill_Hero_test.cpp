/*
 * Drives hero skill states by hand, with no battle loop running, and checks what they do on entry,
 * on completion of their clip and on events raised in between. The fixture fills a skill-level
 * table and one buff; each test adds its own skill rows, calls Build, and only then creates units,
 * so the rows are in place when states are added. A typical test enters a state, forces an outcome
 * such as a critical, a landed debuff or a kill, completes the clip and looks at the state the
 * unit moved to. Combo counters, mana, cool-downs and marks sit on the unit, where successive
 * states share them.
 */
#include "battle/skills/states/CharacterSkill_Hero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../SkillFixture.h"
#include "battle/BattleRandom.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "tables/rows/SkillTables.h"

namespace {

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using Battle::StateRecursiveType;
using StatType = Battle::CharacterStat::StatType;

constexpr int32_t kBuff = 7001;  // a buff the states give

// Hero skill rows at the ids their classes are made for. Units without a unit row take the skill
// levels of grade class 1, whose slot s reaches level k at tier 10 k + s (thresholds are unique per
// grade class): Tier(k) puts every slot at level k, Tier(0) the slots 1 and 2 at level 1 and the
// passives' slots 3 and 4 at 0.
class HeroSkillTest : public skilltest::SkillFixture {
 protected:
  // Rows added here join those each test adds later, so Build is left to the tests: it has to run
  // after the last row is in.
  void SetUp() override {
    SkillFixture::SetUp();
    for (int32_t slot = 1; slot <= 4; ++slot) {
      auto lv = registrytest::AddRow(group->SkillLVTable);
      lv->Index = slot;
      lv->MaxGrade = 1;
      lv->SkillSlot = slot;
      lv->SkillLV1 = 10 + slot;
      lv->SkillLV2 = 20 + slot;
      lv->SkillLV3 = 30 + slot;
      lv->SkillLV4 = 40 + slot;
    }
    auto buff = registrytest::AddRow(group->BuffTable);
    buff->ID = kBuff;
    buff->Time = 10.0f;
    buff->BuffType = "BUFF";
    buff->Effect1 = "ATK";
  }
  // Adds a skill row together with one effect row whose id is the skill id times 100 plus 11, so
  // skill 3801 gets effect 380111. Sight is a circle of 2, which takes in the units Enemy places
  // at distance 1. The row is returned so a test can fill in its parameters before Build.
  Shared<TableData::TableData_Skillbase> Row(StateAndSkillID id, int32_t slot,
                                             const char* type = "NORMAL") {
    auto row = Skill(static_cast<int32_t>(id), slot);
    row->SkillType = type;
    row->AttackType = "PHYSICAL";
    row->SightColliderType = "CIRCLE";
    row->SightX = 2;
    FX(static_cast<int32_t>(id) * 100 + 11, static_cast<int32_t>(id), 1);
    return row;
  }
  // A started hero of a side at tier t with its states; an enemy stands in its sight.
  CharacterBase* Hero(Battle::UnitNameID hero, int32_t tier,
                      const std::vector<StateAndSkillID>& states, bool player = true) {
    Controller().IsGameStart = true;
    CharacterBase* u = Unit(player);
    u->UnitID_Enum = hero;
    u->UnitTier = tier;
    u->SetFlag(CharacterFlag::START, true);
    GiveStat(u, StatType::ATK, 100);
    (player ? Controller().Units_Allies_Current : Controller().Units_Enemies_Current).push_back(u);
    // Every skill goes on to an idle state.
    u->AddNewState(StateAndSkillID::IDLE, true, {});
    // A state may be absent after AddNewState, hence the check on FindState. Replacing the whole
    // list of next states leaves IDLE as the one ordinary follower, so a move to anything else on
    // completion comes from the skill's own chain logic.
    for (StateAndSkillID id : states) {
      u->AddNewState(id, true, {});
      if (CharacterState* s = u->FindState(id)) s->NextStateIndexList = {StateAndSkillID::IDLE};
    }
    return u;
  }
  // The argument picks the side, not hostility: Enemy(true) joins the allies and serves as a
  // friend for a player's hero, or as the foe of a hero on the enemy side.
  CharacterBase* Enemy(bool player = false) {
    CharacterBase* e = Unit(player, {1, 0});
    (player ? Controller().Units_Allies_Current : Controller().Units_Enemies_Current).push_back(e);
    return e;
  }
  template <class S>
  static S* StateOf(CharacterBase* u, StateAndSkillID id) {
    return static_cast<S*>(u->FindState(id));
  }
  // Returns whether the change was accepted, which is how a refused cast shows up.
  static bool Enter(CharacterBase* u, StateAndSkillID id) {
    return u->ChangeState(id, StateRecursiveType::ENABLE, false);
  }
  // Completes the current state's own clip.
  static void Complete(CharacterBase* u) { u->CurState->OnAnimComplete(u->CurState->m_AnimID); }
  // Tier(2) is 24, which meets slot 4's level 2 threshold of 24 but not slot 1's level 3 threshold
  // of 31, so the four slots agree on level 2. Level 0 cannot use the formula: 4 would leave slots
  // 1 and 2 without a level, while 12 reaches 11 and 12 but not 13.
  static int32_t Tier(int32_t level) { return level > 0 ? 10 * level + 4 : 12; }
  // An enemy in its basic attack.
  CharacterBase* Attacker() {
    // The state is assigned directly instead of entered, so the attacker merely counts as being in
    // its basic attack and runs none of the entry logic. The test must have added the SWORDCAT_ATK
    // row, or FindState has nothing to return.
    CharacterBase* a =
        Hero(Battle::UnitNameID::REDEYE, Tier(1), {StateAndSkillID::SWORDCAT_ATK}, false);
    a->CurState = a->FindState(StateAndSkillID::SWORDCAT_ATK);
    return a;
  }
  // Overwrites the critical mark on every effect of the skill. Call it after the entry and before
  // Complete, since the chain is decided from these marks at completion.
  static void SetCritical(CharacterSkill_Active* s, bool critical) {
    for (const auto& fx : s->m_SkillFXTrigger.m_lisSkillFX()) fx->IsCritical = critical;
  }
};

// ---- HP cost, cool-down factor and facing
// -------------------------------------------------------------

TEST_F(HeroSkillTest, IceCastsFromSeventyPercentHpAndPaysAFifthOfItsMaxHp) {
  // The skill sits in slot 3, whose level 1 starts at tier 13, so Tier(1), which is 14, has it
  // learned.
  Row(StateAndSkillID::ICE_SP_02, 3);
  Build();
  struct Case {
    float hp;
    bool casts;
  };
  // With 1000 maximum HP the limit is inclusive: 700 casts and drops to 500, 699 is refused and
  // pays nothing, and 1000 drops to 800. The cost is a fifth of the maximum, not of the current
  // HP.
  for (const Case c : {Case{700.0f, true}, Case{699.0f, false}, Case{1000.0f, true}}) {
    SCOPED_TRACE(c.hp);
    CharacterBase* ice = Hero(Battle::UnitNameID::ICE, Tier(1), {StateAndSkillID::ICE_SP_02});
    Enemy();
    ice->CurHP = c.hp;
    EXPECT_EQ(Enter(ice, StateAndSkillID::ICE_SP_02), c.casts);
    EXPECT_FLOAT_EQ(ice->CurHP, c.casts ? c.hp - 200.0f : c.hp);
  }
}

TEST_F(HeroSkillTest, AkimbosGlobalCooldownTakesItsSignatureFactor) {
  Row(StateAndSkillID::AKIMBO_SP01, 2);
  struct Case {
    const char* what;
    bool row;
    float factor;
    int32_t signature;
    float seconds;
  };
  // A 4 second cool-down becomes 2 with factor 0.5. A factor of 0 counts as none and leaves 4
  // instead of removing the cool-down, as do a missing row and signature level -1. Signature level
  // 0 already takes the factor.
  const Case cases[] = {
      {"factor 0.5", true, 0.5f, 0, 2.0f},
      {"factor 0", true, 0.0f, 0, 4.0f},
      {"no signature", true, 0.5f, -1, 4.0f},
      {"no row", false, 0.0f, 10, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table outlives a case, so the previous case's row must go before the registry is built
    // again.
    group->SkillExtraTable->List.clear();
    if (c.row) {
      auto extra = registrytest::AddRow(group->SkillExtraTable);
      extra->ID = 3801;
      extra->Param1 = c.factor;
    }
    Build();
    CharacterBase* u = Unit(true);
    u->UnitTier = Tier(1);
    u->SignatureLV = c.signature;
    u->AddNewState(StateAndSkillID::AKIMBO_SP01, true, {});
    auto* s = StateOf<CharacterSkill_Akimbo>(u, StateAndSkillID::AKIMBO_SP01);
    ASSERT_NE(s, nullptr);
    s->SetGlobalCD(4.0f);
    EXPECT_FLOAT_EQ(u->CurGlobalCD, c.seconds);
  }
}

TEST_F(HeroSkillTest, AlchemyFacesTheFieldsCentre) {
  Row(StateAndSkillID::ALCHEMY_SP_01, 2);
  Build();
  // No enemy is placed, so the direction can come only from the unit's own position: at -1.5 it
  // turns right and at 1.5 left, both towards x = 0.
  for (float x : {-1.5f, 1.5f}) {
    CharacterBase* u = Unit(true, {x, 0});
    u->UnitTier = Tier(1);
    u->AddNewState(StateAndSkillID::ALCHEMY_SP_01, true, {});
    u->FindState(StateAndSkillID::ALCHEMY_SP_01);
    StateOf<CharacterSkill_ALCHEMY_02>(u, StateAndSkillID::ALCHEMY_SP_01)->FlipToTarget();
    EXPECT_EQ(u->GetDirection(), x < 0 ? Battle::Direction::RIGHT : Battle::Direction::LEFT) << x;
  }
}

// ---- Chains
// ------------------------------------------------------------------------------------------

TEST_F(HeroSkillTest, ARabbitChainsOneOrTwoBasicAttacksByItsPassiveLevel) {
  // The two rows carry different values, 0 here and 5 on the special skill, so a mana gain tells
  // which row it was read from.
  Row(StateAndSkillID::RABBIT_ATK, 0, "DEFAULT")->PParam1 = 0;
  Row(StateAndSkillID::RABBIT_SP01, 2)->PParam1 = 5;
  Build();
  struct Case {
    const char* what;
    int32_t tier;  // the passive's level (slot 3)
    Battle::UnitNameID hero;
    bool critical;
    int32_t chained;
  };
  // The second number is a passive level and goes through Tier when the hero is made. The chain
  // grows from one attack at level 1 to two at level 2 and stays at two at level 4; the RABBIT_H
  // unit gets none even with a critical at level 4.
  const Case cases[] = {
      {"level 1 after a critical", 1, Battle::UnitNameID::RABBIT, true, 1},
      {"level 1 without a critical", 1, Battle::UnitNameID::RABBIT, false, 0},
      {"level 2 after a critical", 2, Battle::UnitNameID::RABBIT, true, 2},
      {"level 4 after a critical", 4, Battle::UnitNameID::RABBIT, true, 2},
      {"the hero variant", 4, Battle::UnitNameID::RABBIT_H, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterBase* rabbit =
        Hero(c.hero, Tier(c.tier), {StateAndSkillID::RABBIT_ATK, StateAndSkillID::RABBIT_SP01});
    Enemy();
    auto* atk = StateOf<CharacterSkill_Active>(rabbit, StateAndSkillID::RABBIT_ATK);
    // During the change the basic attack searches in sight and skips cool-downs; after it, not.
    std::vector<std::pair<bool, bool>> seen;
    // The handler runs inside the state change, the only moment at which the temporary search and
    // cool-down settings can be observed; by the time Complete returns they are back to normal.
    rabbit->OnAttack.add(
        [&] { seen.emplace_back(atk->m_bFindTargetWithSightCollider, atk->m_bCheckCooltime); });
    ASSERT_TRUE(Enter(rabbit, StateAndSkillID::RABBIT_SP01));
    SetCritical(StateOf<CharacterSkill_Active>(rabbit, StateAndSkillID::RABBIT_SP01), c.critical);
    int32_t chained = 0;
    // Four rounds exceed the longest expected chain of two, so a chain that fails to stop gives a
    // wrong count instead of an endless loop. A completion that raises no new attack ends the
    // count.
    for (int32_t i = 0; i < 4; ++i) {
      const size_t before = seen.size();
      Complete(rabbit);
      if (seen.size() == before) break;
      ++chained;
      SetCritical(atk, false);  // the chained attacks deal no critical
    }
    EXPECT_EQ(chained, c.chained);
    // Entry 0 was recorded when the special skill itself began, before any chaining, so the check
    // starts at 1.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (std::pair{true, false}));
    EXPECT_FALSE(atk->m_bFindTargetWithSightCollider);
    EXPECT_TRUE(atk->m_bCheckCooltime);
    EXPECT_FALSE(rabbit->Rabbit_bComboStart);
    EXPECT_EQ(rabbit->Rabbit_nComboCount, 0);
  }
}

TEST_F(HeroSkillTest, ARabbitAboveLevelTwoGainsManaForEnemiesKilledDuringItsCombo) {
  Row(StateAndSkillID::RABBIT_ATK, 0, "DEFAULT")->PParam1 = 0;
  Row(StateAndSkillID::RABBIT_SP01, 2)->PParam1 = 5;
  Build();
  CharacterBase* rabbit = Hero(Battle::UnitNameID::RABBIT, Tier(3),
                               {StateAndSkillID::RABBIT_ATK, StateAndSkillID::RABBIT_SP01});
  CharacterBase* enemy = Enemy();
  CharacterBase* ally = Enemy(true);
  // The combo has to be running before the kills are raised: the critical special skill is
  // completed first, which moves the rabbit into its chained basic attack.
  ASSERT_TRUE(Enter(rabbit, StateAndSkillID::RABBIT_SP01));
  SetCritical(StateOf<CharacterSkill_Active>(rabbit, StateAndSkillID::RABBIT_SP01), true);
  Complete(rabbit);
  ASSERT_EQ(rabbit->CurStateEnum, StateAndSkillID::RABBIT_ATK);
  // Clears mana gained on the way here, so what is read below comes from the kills alone.
  rabbit->CurMP = 0.0f;
  rabbit->OnKills.raise(ally);  // not an enemy
  EXPECT_EQ(rabbit->CurMP, 0.0f);
  rabbit->OnKills.raise(enemy);
  EXPECT_FLOAT_EQ(rabbit->CurMP, 5.0f);  // the special skill's own PParam1
}

TEST_F(HeroSkillTest, AQueenChainsBasicAttacksOnlyAfterALandedDebuffAtItsConditionLevel) {
  Row(StateAndSkillID::QUEEN_ATK, 0, "DEFAULT");
  auto sp = Row(StateAndSkillID::QUEEN_SP02, 2);
  sp->PParam1 = 2;  // condition level
  sp->PParam3 = 3;  // attacks
  sp->PParam4 = kBuff;
  Build();
  struct Case {
    const char* what;
    int32_t tier;
    bool debuff;
    int32_t chained;
  };
  // The special skill is in slot 2, so Tier(2) gives it level 2, equal to PParam1, and Tier(1)
  // level 1, just below. The chain length of 3 is PParam3.
  const Case cases[] = {
      {"debuff landed", Tier(2), true, 3},
      {"no debuff", Tier(2), false, 0},
      {"below the condition level", Tier(1), true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterBase* queen = Hero(Battle::UnitNameID::QUEEN, c.tier,
                                {StateAndSkillID::QUEEN_ATK, StateAndSkillID::QUEEN_SP02});
    Enemy();
    ASSERT_TRUE(Enter(queen, StateAndSkillID::QUEEN_SP02));
    // Set after the entry in place of a debuff that really landed; the completion below reads it.
    queen->Queen_bDebuffSuccess = c.debuff;
    int32_t chained = 0;
    for (int32_t i = 0; i < 6; ++i) {
      const int32_t before = queen->Queen_nComboCount;
      queen->CurGlobalCD = 1.0f;  // a combo attack clears the global cool-down
      Complete(queen);
      // Each chained attack raises the counter by exactly one, giving 1, 2, 3. The fourth
      // completion does not, which ends the loop with three counted.
      if (queen->Queen_nComboCount == before + 1)
        ++chained;
      else
        break;
      EXPECT_EQ(queen->CurStateEnum, StateAndSkillID::QUEEN_ATK);
    }
    EXPECT_EQ(chained, c.chained);
    EXPECT_EQ(queen->CheckBuffExist(kBuff), c.chained > 0);
    EXPECT_FALSE(queen->Queen_bComboStart);
    // Below the condition level the mark is left as it is.
    EXPECT_EQ(queen->Queen_bDebuffSuccess, c.debuff && c.tier < Tier(2));
  }
}

TEST_F(HeroSkillTest, SabresSpecialSkillCastsAgainAfterAKill) {
  Row(StateAndSkillID::SABRE_SP01, 2);
  Build();
  CharacterBase* sabre = Hero(Battle::UnitNameID::SABRE, Tier(1), {StateAndSkillID::SABRE_SP01});
  CharacterBase* enemy = Enemy();
  int32_t casts = 0;
  // Added before the entry, so the first cast is counted too: the expected 2 is that cast plus one
  // repeat.
  sabre->OnAttack.add([&] { ++casts; });
  ASSERT_TRUE(Enter(sabre, StateAndSkillID::SABRE_SP01));
  auto* s = StateOf<CharacterSkill_Sabre_02>(sabre, StateAndSkillID::SABRE_SP01);
  s->SetCurCD(5.0f);  // the chain skips it
  sabre->OnKills.raise(enemy);
  Complete(sabre);
  EXPECT_EQ(casts, 2);
  // The repeat cast starts with the kill mark cleared; otherwise a single kill would keep the
  // skill casting.
  EXPECT_FALSE(s->m_bKill);
  Complete(sabre);  // no kill this time
  EXPECT_EQ(casts, 2);
  sabre->OnKills.raise(enemy);  // after the exit the kill handler is gone
  EXPECT_FALSE(s->m_bKill);
}

TEST_F(HeroSkillTest, SabresUltimateMarksItsTargetForItsSabres) {
  Row(StateAndSkillID::SABRE_ULT, 2);
  Build();
  CharacterBase* sabre = Hero(Battle::UnitNameID::SABRE, Tier(1), {StateAndSkillID::SABRE_ULT});
  CharacterBase* enemy = Enemy();
  // Leftovers of an earlier ultimate, set to values the entry has to overwrite, so the checks for
  // 0 and false cannot pass by default.
  sabre->Sabre_ULT_ProjectileCount = 4;
  sabre->Sabre_ULT_KillEnemy = true;
  ASSERT_TRUE(Enter(sabre, StateAndSkillID::SABRE_ULT));
  EXPECT_EQ(sabre->Sabre_ULT_Target.get(), enemy);
  EXPECT_EQ(sabre->Sabre_ULT_ProjectileCount, 0);
  EXPECT_FALSE(sabre->Sabre_ULT_KillEnemy);
}

// ---- Counters
// --------------------------------------------------------------------------------------

TEST_F(HeroSkillTest, ASwordcatCountersBasicAttacksThatHitItDuringItsSkill) {
  Row(StateAndSkillID::SWORDCAT_ATK, 0, "DEFAULT");
  Row(StateAndSkillID::SWORDCAT_SP01, 2);
  auto counter = Skill(static_cast<int32_t>(StateAndSkillID::SWORDCAT_COUNTER), 4, "PASSIVE");
  counter->PParam1 = 0.0f;  // level 1: never
  counter->PParam2 = 1.0f;  // level 2 and more: always
  counter->PParam3 = 7.0f;  // mana at level 3 and more
  counter->PParam4 = kBuff;
  Build();
  struct Case {
    const char* what;
    int32_t passive;
    bool basicAttacker;
    bool draws, counters;
    float mp;
  };
  // Drawing and countering are separate. At passive level 1 the hit draws a random number and then
  // fails against chance 0, while passive level 0 and a hit from a skill draw nothing at all. The
  // last case keeps level 3, so only the kind of attack rules it out.
  const Case cases[] = {
      {"passive level 0", 0, true, false, false, 0},
      {"level 1: chance 0", 1, true, true, false, 0},
      {"level 2", 2, true, true, true, 0},
      {"level 3 also gains mana", 3, true, true, true, 7},
      {"a skill's hit", 3, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterBase* cat = Hero(Battle::UnitNameID::SWORDCAT, Tier(c.passive),
                              {StateAndSkillID::SWORDCAT_ATK, StateAndSkillID::SWORDCAT_SP01});
    CharacterBase* attacker = Attacker();
    if (!c.basicAttacker) attacker->CurState->SetFlag(Battle::StateFlag::DefaultAttack, false);
    ASSERT_TRUE(Enter(cat, StateAndSkillID::SWORDCAT_SP01));
    EXPECT_EQ(
        StateOf<CharacterSkill_Swordcat>(cat, StateAndSkillID::SWORDCAT_SP01)->m_nPassiveSkillLV,
        c.passive);
    // Seeded after the entry so that only draws caused by the two events below count. The
    // reference generator has the same seed and is advanced by the expected number of draws; the
    // next values agree when both have drawn equally often. One draw for two events shows that the
    // avoided attack drew none.
    InGameController::m_RandomClass = Battle::BattleRandom(5);
    cat->CurMP = 0.0f;
    cat->OnHitWithAttackerDamage_PreCalc.raise(attacker, 10.0f);
    cat->OnAvoidWithAttacker.raise(attacker);  // without the dodge effect only hits count
    Battle::BattleRandom reference(5);
    if (c.draws) reference.Next();
    EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next());
    Complete(cat);
    EXPECT_EQ(cat->CurStateEnum == StateAndSkillID::SWORDCAT_ATK, c.counters);
    EXPECT_FLOAT_EQ(cat->CurMP, c.mp);
    EXPECT_EQ(cat->CheckBuffExist(kBuff), c.counters);
  }
}

TEST_F(HeroSkillTest, ASwordcatLeftBeforeItsClipEndsKeepsDrawingUntilItsNextStart) {
  Row(StateAndSkillID::SWORDCAT_ATK, 0, "DEFAULT");
  Row(StateAndSkillID::SWORDCAT_SP01, 2);
  auto counter = Skill(static_cast<int32_t>(StateAndSkillID::SWORDCAT_COUNTER), 4, "PASSIVE");
  counter->PParam2 = 0.5f;
  Build();
  CharacterBase* cat = Hero(Battle::UnitNameID::SWORDCAT, Tier(2),
                            {StateAndSkillID::SWORDCAT_ATK, StateAndSkillID::SWORDCAT_SP01});
  CharacterBase* attacker = Attacker();
  ASSERT_TRUE(Enter(cat, StateAndSkillID::SWORDCAT_SP01));
  // ExitState is called without completing the clip, so whatever the completion would have undone
  // stays in place. The hit handler is still attached, and three hits afterwards take three draws
  // from the generator.
  cat->CurState->ExitState();  // left early (a stun, say)
  cat->CurState = nullptr;
  InGameController::m_RandomClass = Battle::BattleRandom(9);
  for (int i = 0; i < 3; ++i) cat->OnHitWithAttackerDamage_PreCalc.raise(attacker, 10.0f);
  Battle::BattleRandom reference(9);
  for (int i = 0; i < 3; ++i) reference.Next();
  EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next());
}

// ---- The channel
// -------------------------------------------------------------------------------------

TEST_F(HeroSkillTest, ABrokenBreezeChannelGivesItsBuffToBreezesOwnSide) {
  auto ult = Row(StateAndSkillID::BREEZE_ULT, 2);
  ult->PParam1 = kBuff;
  ult->PParam2 = 1;  // condition level
  Build();
  struct Case {
    const char* what;
    bool player;
    bool broken;
  };
  const Case cases[] = {
      {"a player's channel broken by damage", true, true},
      {"an enemy's channel broken by damage", false, true},
      {"a channel played to its end", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Units of the previous case would otherwise stay on the field, on sides that change between
    // cases, and earlier sound requests would add to the count below.
    Controller().Units_Allies_Current.clear();
    Controller().Units_Enemies_Current.clear();
    services.asked.clear();
    CharacterBase* breeze =
        Hero(Battle::UnitNameID::BREEZE, Tier(1), {StateAndSkillID::BREEZE_ULT}, c.player);
    // Sides are relative to Breeze: when the channel belongs to an enemy, friendUnit joins the
    // enemies and foe the allies.
    CharacterBase* friendUnit = Enemy(c.player);
    CharacterBase* foe = Enemy(!c.player);
    Controller().IsAuto = true;
    ASSERT_TRUE(breeze->ChangeState(StateAndSkillID::BREEZE_ULT, StateRecursiveType::ENABLE, true));
    if (c.broken) {
      breeze->OnHitWithAttackerDamage_PostCalc.raise(foe, 0.0f);  // no damage: it goes on
      EXPECT_EQ(breeze->CurStateEnum, StateAndSkillID::BREEZE_ULT);
      breeze->OnHitWithAttackerDamage_PostCalc.raise(foe, 5.0f);
    } else {
      Complete(breeze);
    }
    EXPECT_EQ(breeze->CurStateEnum, StateAndSkillID::IDLE);
    EXPECT_EQ(breeze->CheckBuffExist(kBuff), c.broken);
    EXPECT_EQ(friendUnit->CheckBuffExist(kBuff), c.broken);
    EXPECT_FALSE(foe->CheckBuffExist(kBuff));
    // The song is stopped exactly once for a player's Breeze, whether the channel is broken or
    // played out, and not at all for an enemy's.
    const bool stopped =
        std::count(services.asked.begin(), services.asked.end(), "StopSoundSFX 50_ULT_SONG") == 1;
    EXPECT_EQ(stopped, c.player);
  }
}

}  // namespace
