// The hero control buffs on a unit: the retreat to the own side's edge and the edge horror, the
// sleep that gives a buff on waking, the stat change growing every second, the repeating chance,
// the marker ending when the owner stands idle, the charm renewed by kills and the healing,
// cleansing freeze.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "HeroBuffKindFixture.h"
#include "battle/character/CharacterState.h"

namespace {

using namespace combattest;
using Battle::StateAndSkillID;
using StatType = Battle::CharacterStat::StatType;

// Each test that runs a buff follows one order: rows first, then Build, then units, then AddBuff,
// and then UpdateBuff by hand, one call being a step of 0.25 s. Nothing else moves time on, so
// every expectation can be counted in steps.
class HeroBuffControlTest : public HeroBuffKindFixture {
 protected:
  void SetUp() override {
    HeroBuffKindFixture::SetUp();
    AddSkillRows();
  }
  // A unit standing in IDLE at the point.
  CharacterBase* Standing(bool player, engine::ui::Vec2 at = {0.0f, 0.0f}, int32_t slot = 5) {
    // Units on the same side share slot 5 unless a test says otherwise. IDLE is entered here
    // because tests go on from the unit's state, and a unit that could not enter it would spoil
    // them.
    CharacterBase* u = MakeUnit(player, slot, {}, 2);
    EXPECT_TRUE(u->ChangeState(StateAndSkillID::IDLE, Battle::StateRecursiveType::ENABLE, false));
    u->SetUnitPosition(at, true);
    return u;
  }
};

// ---- Class map ----------------------------------------------------------------------------------

TEST_F(HeroBuffControlTest, EachKindIsMadeAsItsClassOnItsControlBase) {
  using T = BuffEffectType;
  // A kind listed twice is checked against its own class and against the control class it builds
  // on, so a change of base class fails here even if the kind still makes the right class.
  const struct {
    T type;
    bool (*made)(T);
  } cases[] = {
      {T::CLERIC_RETREAT, MadeAs<Buff_Cleric_Retreat>},
      {T::CLERIC_RETREAT, MadeAs<Buff_Horror>},
      {T::REDHEAD_HORROR, MadeAs<Buff_REDHEAD_Horror>},
      {T::REDHEAD_HORROR, MadeAs<Buff_Horror>},
      {T::LADYDEATH_HORROR, MadeAs<Buff_LADYDEATH_Horror>},
      {T::LADYDEATH_HORROR, MadeAs<Buff_Horror>},
      {T::LADYDEATH_DEBUFF, MadeAs<Buff_Ladydeath_Debuff>},
      {T::MIKO_SLEEP, MadeAs<Buff_MIKO_Sleep>},
      {T::MIKO_SLEEP, MadeAs<Buff_Sleep>},
      {T::MIKO_DEFDOWN, MadeAs<Buff_MIKO_Defdown>},
      {T::EVILPET_DELAY, MadeAs<Buff_EVILPET_Delay>},
      {T::GAMBLER_CHARM, MadeAs<Buff_GAMBLER_Charm>},
      {T::GAMBLER_CHARM, MadeAs<Buff_Charm>},
      {T::WATER_FREEZE, MadeAs<Buff_WATER_Freeze>},
      {T::WATER_FREEZE, MadeAs<Buff_Freeze>},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.made(c.type)) << static_cast<int>(c.type);
}

// ---- Retreat and the edge horror ----------------------------------------------------------------

TEST_F(HeroBuffControlTest, TheRetreatWalksToItsSidesEdgeAndEndsThere) {
  struct Case {
    const char* name;
    bool player;
    float x;
    float edge;
    // From 0.5 to -2.0 is 2.5, which takes ten walks of 0.25. After the ninth the unit is at
    // -1.75, still too far; after the tenth it stands at -2.0, and the eleventh update finds it
    // there and ends the buff.
    int steps;  // steps until the buff is gone, walking 0.25 per step
  };
  const Case cases[] = {
      {"player side from 0.5 walks left", true, 0.5f, -2.0f, 11},
      {"the other side from -0.5 walks right", false, -0.5f, 2.0f, 11},
      {"already within 0.1 ends on its first step", true, -1.95f, -2.0f, 1},
  };
  Row(700, "CLERIC_RETREAT", {1.0f});
  Build();
  for (const Case& c : cases) {
    CharacterBase* u = Standing(c.player, {c.x, 0.3f});
    // Taken before AddBuff, so that a removal at any later moment is recorded.
    const auto& removed = Removals(u);
    u->AddBuff(700, nullptr, 0, {});
    int steps = 0;
    // The cap of 50 turns a buff that never ends into a failed step count instead of an endless
    // loop.
    while (u->CheckBuffExist(700) && steps < 50) {
      u->UpdateBuff();
      ++steps;
      // On the step that ends the buff the target point is already cleared, so there is nothing to
      // walk to. The case that starts at -1.95 leaves here on its only step and never moves.
      if (!u->MovePOS) continue;
      EXPECT_FLOAT_EQ(u->MovePOS->x, c.edge) << c.name;
      EXPECT_FLOAT_EQ(u->MovePOS->y, 0.3f) << c.name;
      EXPECT_EQ(u->MoveDIR.x > 0.0f, c.edge > 0.0f) << c.name;
      // The unit's own walk, 0.25 toward its point.
      const engine::ui::Vec2 p = u->CenterPosition();
      u->SetUnitPosition({p.x + 0.25f * u->MoveDIR.x, p.y + 0.25f * u->MoveDIR.y}, true);
    }
    EXPECT_EQ(steps, c.steps) << c.name;
    // The tolerance is the arrival distance: the third case stays at -1.95, 0.05 short of the
    // edge, and still counts as arrived.
    EXPECT_NEAR(u->CenterPosition().x, c.edge, 0.1f) << c.name;
    EXPECT_FALSE(u->MovePOS.has_value()) << c.name;
    EXPECT_FLOAT_EQ(u->MoveDIR.x, 0.0f) << c.name;
    ASSERT_EQ(removed.size(), 1u) << c.name;
    EXPECT_TRUE(removed[0].second) << c.name;  // it removed itself, not by update
  }
}

TEST_F(HeroBuffControlTest, ControlImmunityRefusesTheHorrorsButNotTheRetreat) {
  struct Case {
    const char* effect;
    bool lands;
    // False for the retreat: although it is built on the horror class, it neither carries the
    // HORROR flag nor disables the attack state.
    bool skillsOff;  // the horror's control flag takes the skills away
  };
  const Case cases[] = {{"CLERIC_RETREAT", true, false},
                        {"REDHEAD_HORROR", false, true},
                        {"LADYDEATH_HORROR", false, true}};
  Buff({.id = 709, .effects = {"IMMUNE_CC"}, .time = 60.0f});
  int32_t id = 710;
  for (const Case& c : cases) Row(id++, c.effect, {1.0f});
  Build();
  // The ids start again at 710 so that they pair with the rows made above, 710 to 712, in the
  // order of the cases. Both loops must walk the table the same way.
  id = 710;
  for (const Case& c : cases) {
    CharacterBase* immune = Standing(false);
    // The immunity has to be on the unit first, because the refusal is tested at the moment the
    // second buff is added.
    immune->AddBuff(709, nullptr, 0, {});
    immune->AddBuff(id, nullptr, 0, {});
    EXPECT_EQ(immune->CheckBuffExist(id), c.lands) << c.effect;
    CharacterBase* plain = Standing(false);
    plain->AddBuff(id, nullptr, 0, {});
    EXPECT_EQ(plain->CheckBuffExist(Battle::BuffFlag::HORROR), c.skillsOff) << c.effect;
    EXPECT_EQ(!plain->FindState(static_cast<StateAndSkillID>(kAtk))->IsStateEnable(), c.skillsOff)
        << c.effect;
    ++id;
  }
}

TEST_F(HeroBuffControlTest, TheEdgeHorrorStandsAtTheEdgeAndRaisesTheDamageTaken) {
  Row(720, "REDHEAD_HORROR", {0.4f});
  Build();
  CharacterBase* u = Standing(false, {0.0f, -0.2f});
  InGameController::m_RandomClass = Battle::BattleRandom(9);
  // The generator is shared by the whole battle, so a copy is kept. If the update drew a number,
  // the shared generator would be one draw ahead of the copy and the two next values compared
  // below would differ.
  const Battle::BattleRandom saved = InGameController::m_RandomClass;
  u->AddBuff(720, nullptr, 0, {});
  // The extra damage taken applies from the moment of adding, before any update, and must be back
  // at 0 after the removal.
  EXPECT_FLOAT_EQ(u->MultHitDamage, 0.4f);
  u->UpdateBuff();
  ASSERT_TRUE(u->MovePOS.has_value());
  EXPECT_FLOAT_EQ(u->MovePOS->x, 2.0f);
  EXPECT_FLOAT_EQ(u->MovePOS->y, -0.2f);
  // The point is the edge, not a draw.
  EXPECT_EQ(InGameController::m_RandomClass.Next(), Battle::BattleRandom(saved).Next());
  // Arrived: it stands and stays.
  u->SetUnitPosition({1.95f, -0.2f}, true);
  // 1.95 is within reach of the edge at 2.0, so the target is cleared, but unlike the retreat this
  // buff does not end on arrival.
  u->UpdateBuff();
  EXPECT_FALSE(u->MovePOS.has_value());
  EXPECT_TRUE(u->CheckBuffExist(720));
  u->RemoveBuff(720, true, false, false);
  EXPECT_FLOAT_EQ(u->MultHitDamage, 0.0f);
}

// ---- Sleep with a buff on waking ----------------------------------------------------------------

TEST_F(HeroBuffControlTest, OnlyADamagingHitWakesTheSleeperAndGivesItsBuff) {
  // The parameter is the id of the buff given on waking.
  Row(730, "MIKO_SLEEP", {731.0f});
  CountingRow(731);
  Build();
  CharacterBase* caster = Standing(true);
  CharacterBase* u = Standing(false);
  const auto& removed = Removals(u);
  u->AddBuff(730, caster, 0, {});
  // The sleep state is looked for only after one update.
  u->UpdateBuff();
  ASSERT_EQ(u->CurStateEnum, StateAndSkillID::SLEEP);
  const struct {
    float damage;
    bool asleep;
    // A running total. The third hit finds the unit awake and must not give the buff again, so the
    // count stays at 1.
    int32_t given;
  } hits[] = {{0.0f, true, 0}, {1.0f, false, 1}, {5.0f, false, 1}};
  for (const auto& h : hits) {
    // The event is raised directly with the damage after calculation and no attacker. The buff
    // given must therefore name the sleep's caster as its own, not whoever struck.
    u->OnHitWithAttackerDamage_PostCalc.raise(nullptr, h.damage);
    EXPECT_EQ(u->CheckBuffExist(730), h.asleep) << h.damage;
    EXPECT_EQ(u->GetBuffCount(731), h.given) << h.damage;
  }
  EXPECT_EQ(CasterOf(*u, 731), caster);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], std::make_pair(730, true));
}

// ---- Growing stat change ------------------------------------------------------------------------

TEST_F(HeroBuffControlTest, TheStatChangeGrowsEverySecondUpToItsCount) {
  // The parameter caps the growth: three changes of -10 ACC reach -30 at step 13, and steps 17 and
  // 39 show that it stays there.
  auto row = Row(740, "MIKO_DEFDOWN", {3.0f});
  row->ACC = -10.0f;
  Build();
  CharacterBase* u = Standing(false);
  u->AddBuff(740, nullptr, 0, {});
  // Steps of 0.25 s: the sum passes one second at the fifth step, two at the ninth, ...
  const struct {
    int steps;
    float acc;
  } at[] = {{4, 0.0f}, {5, -10.0f}, {9, -20.0f}, {13, -30.0f}, {17, -30.0f}, {39, -30.0f}};
  int done = 0;
  for (const auto& a : at) {
    // The step numbers in the table are totals, so the counter carries over between rows: the
    // second row runs one more update, not five.
    for (; done < a.steps; ++done) u->UpdateBuff();
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::ACC), a.acc) << a.steps;
  }
  const size_t stats = u->StatList.size();
  u->RemoveBuff(740, true, false, false);
  EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::ACC), 0.0f);
  // Exactly one entry goes away although the stat grew three times, so the growth is kept in a
  // single entry. Separate entries for each second would leave the list shorter by three.
  EXPECT_EQ(u->StatList.size(), stats - 1);
}

// ---- Repeating chance ---------------------------------------------------------------------------

TEST_F(HeroBuffControlTest, TheChanceIsDrawnAtTheFirstStepAndEachTimeItsTimerRunsOut) {
  // The parameters are the buff to give, the chance and the seconds between draws. With a chance
  // of 1 every draw gives the buff, so the count of 751 equals the number of draws.
  Row(750, "LADYDEATH_DEBUFF", {751.0f, 1.0f, 2.0f});
  Row(752, "LADYDEATH_DEBUFF", {0.0f, 1.0f, 2.0f});
  CountingRow(751);
  Build();
  CharacterBase* caster = Standing(true);
  CharacterBase* u = Standing(false);
  u->AddBuff(750, caster, 0, {});
  // Steps of 0.25 s: a draw at the first step, then once the 2 s have run down (eight or nine
  // steps later, as the float sum falls).
  const struct {
    int steps;
    int32_t draws;
  } at[] = {{1, 1}, {9, 1}, {12, 2}, {18, 2}, {22, 3}};
  int done = 0;
  for (const auto& a : at) {
    for (; done < a.steps; ++done) u->UpdateBuff();
    EXPECT_EQ(u->GetBuffCount(751), a.draws) << a.steps;
  }
  EXPECT_EQ(CasterOf(*u, 751), caster);
  // Without an id it never draws.
  CharacterBase* none = Standing(false);
  none->AddBuff(752, caster, 0, {});
  // Copied after AddBuff, so only draws made by the updates are noticed. Twenty steps are 5 s,
  // enough for more than one 2 s timer to run out.
  const Battle::BattleRandom saved = InGameController::m_RandomClass;
  for (int i = 0; i < 20; ++i) none->UpdateBuff();
  EXPECT_EQ(InGameController::m_RandomClass.Next(), Battle::BattleRandom(saved).Next());
}

TEST_F(HeroBuffControlTest, TheChanceGivesItsBuffAtOrBelowTheDraw) {
  const Battle::BattleRandom seeded(21);
  InGameController::m_RandomClass = seeded;
  const float draw = PeekDraw(0.0f, 1.0f);
  CountingRow(761);
  Row(762, "LADYDEATH_DEBUFF", {761.0f, draw, 5.0f});
  // The nearest float below the draw. Together the two rows pin the comparison down: a chance
  // equal to the draw gives the buff, and the smallest amount less does not.
  Row(763, "LADYDEATH_DEBUFF", {761.0f, std::nextafter(draw, 0.0f), 5.0f});
  Build();
  for (auto [id, given] : {std::pair{762, 1}, std::pair{763, 0}}) {
    CharacterBase* u = Standing(false);
    u->AddBuff(id, nullptr, 0, {});
    // Seeded again after the unit is made and the buff added, so the first number the update draws
    // is the one peeked at above, whatever was drawn in between.
    InGameController::m_RandomClass = seeded;
    u->UpdateBuff();
    EXPECT_EQ(u->GetBuffCount(761), given) << id;
  }
}

// ---- Until idle ---------------------------------------------------------------------------------

TEST_F(HeroBuffControlTest, TheDelayEndsByUpdateWhenTheOwnerStandsIdle) {
  // With 60 s to run, the buff cannot expire within these few steps, so its end must come from the
  // owner's state.
  Row(770, "EVILPET_DELAY", {}, {.time = 60.0f});
  Row(771, "STUN");
  Build();
  CharacterBase* u = Standing(false);
  // The stun keeps the owner out of IDLE. Without it the marker would end at its first update and
  // the five steps below would show nothing.
  u->AddBuff(771, nullptr, 0, {});
  u->UpdateBuff();
  ASSERT_EQ(u->CurStateEnum, StateAndSkillID::STUN);
  const auto& removed = Removals(u);
  u->AddBuff(770, nullptr, 0, {});
  for (int i = 0; i < 5; ++i) u->UpdateBuff();
  EXPECT_TRUE(u->CheckBuffExist(770));
  u->RemoveBuff(771, true, false, false);
  u->ChangeState(StateAndSkillID::IDLE, Battle::StateRecursiveType::ENABLE, false);
  u->UpdateBuff();
  EXPECT_FALSE(u->CheckBuffExist(770));
  ASSERT_FALSE(removed.empty());
  // The last entry is read because the stun was removed after the recording began. False marks a
  // removal by the update, unlike the retreat and the sleep, which remove themselves.
  EXPECT_EQ(removed.back(), std::make_pair(770, false));
}

// ---- Charm renewed by kills ---------------------------------------------------------------------

TEST_F(HeroBuffControlTest, TheCharmRenewsOnKillingItsOwnSideFromSignatureThirty) {
  struct Case {
    const char* name;
    bool caster;
    int32_t signature;
    // Own side means the side of the charmed unit, not of the caster, who is on the other one.
    bool victimOwnSide;
    bool renewed;
  };
  const Case cases[] = {
      {"signature 30, an ally killed", true, 30, true, true},
      {"signature 30, an enemy killed", true, 30, false, false},
      {"signature 20, an ally killed", true, 20, true, false},
      {"no caster", false, 30, true, false},
  };
  Row(780, "GAMBLER_CHARM", {}, {.time = 4.0f});
  Build();
  for (const Case& c : cases) {
    CharacterBase* caster = Standing(true);
    // The level that counts is the caster's. In the case without a caster it is set but never
    // reaches the buff, which must cope with a null caster when the kill comes.
    caster->SignatureLV = c.signature;
    CharacterBase* u = Standing(false);
    u->AddBuff(780, c.caster ? caster : nullptr, 0, {});
    EXPECT_TRUE(u->CheckBuffExist(Battle::BuffFlag::CHARM)) << c.name;
    for (int i = 0; i < 5; ++i) u->UpdateBuff();  // 1 s of the 4 counted
    // A reference into the unit's container, used only until RemoveBuff below. Index 0 is the
    // charm, the only buff added to this unit.
    Buff_Container& box = *u->m_lisBuffContainer.at(0);
    ASSERT_NEAR(box.CurTime, 3.0f, 1e-4f) << c.name;
    CharacterBase* victim = Standing(!c.victimOwnSide);
    u->OnKills.raise(victim);
    EXPECT_FLOAT_EQ(box.CurTime, c.renewed ? 4.0f : 3.0f) << c.name;
    // A renewal sets the skip flag along with the full time, so the next update does not take a
    // step off the fresh 4 s.
    EXPECT_EQ(box.m_bSkipNextFrameUpdateTime, c.renewed) << c.name;
    u->RemoveBuff(780, true, false, false);
    // The kill handler must go with the buff in every case, also where it never renewed anything.
    EXPECT_TRUE(u->OnKills.empty()) << c.name;
  }
}

// ---- Healing, cleansing freeze ------------------------------------------------------------------

TEST_F(HeroBuffControlTest, TheFreezeHealsGivesManaAndCleansesOtherControlEffects) {
  struct Case {
    const char* name;
    float cure;  // Param3, seconds
    // Other control buffs left after 2.75, 3.25, 5.75 and 6.25 s.
    int32_t left[4];
  };
  const Case cases[] = {
      {"every 3 s", 3.0f, {2, 1, 1, 0}},
      {"never with 0", 0.0f, {2, 2, 2, 2}},
      {"never below 0", -1.0f, {2, 2, 2, 2}},
  };
  // Both run for 60 s, far beyond the 25 steps, so only the cleansing can take them away.
  Row(790, "STUN", {}, {.time = 60.0f});
  Row(791, "SILENCE", {}, {.time = 60.0f});
  int32_t id = 792;
  for (const Case& c : cases)
    Row(id++, "WATER_FREEZE", {0.0f, 0.1f, c.cure, 7.0f}, {.time = 60.0f});
  Build();
  id = 792;
  for (const Case& c : cases) {
    CharacterBase* u = Standing(false);
    u->SetHP_NoOptions(0.5f, false);
    u->AddBuff(790, nullptr, 0, {});
    u->AddBuff(791, nullptr, 0, {});
    u->AddBuff(id, nullptr, 0, {});
    const int steps[] = {11, 13, 23, 25};
    int done = 0;
    for (int k = 0; k < 4; ++k) {
      for (; done < steps[k]; ++done) u->UpdateBuff();
      // Only the number left is compared, so the order in which the two are removed is left open.
      const int32_t left = (u->CheckBuffExist(790) ? 1 : 0) + (u->CheckBuffExist(791) ? 1 : 0);
      EXPECT_EQ(left, c.left[k]) << c.name << " at step " << steps[k];
    }
    // The freeze is a control effect too, and must not cleanse itself.
    EXPECT_TRUE(u->CheckBuffExist(id)) << c.name;
    // Six full seconds by step 25: six heals of a tenth of 1000 and six of 7 mana.
    EXPECT_FLOAT_EQ(u->CurHP, 1000.0f) << c.name;
    // The health starts at 500 and is full after five heals, so it cannot show the sixth. The mana
    // can: 6 times 7 is 42.
    EXPECT_FLOAT_EQ(u->CurMP, 42.0f) << c.name;
    ++id;
  }
}

TEST_F(HeroBuffControlTest, TheFreezeHealsAShareOfMaxHPEachSecond) {
  Row(799, "WATER_FREEZE", {0.0f, 0.1f, 0.0f, 0.0f}, {.time = 60.0f});
  Build();
  CharacterBase* u = Standing(false);
  u->SetHP_NoOptions(0.2f, false);
  u->AddBuff(799, nullptr, 0, {});
  const struct {
    int steps;
    // The share is of the maximum, not of the current health: from 200 the first heal gives 300,
    // where a tenth of the current value would give 220.
    float hp;
  } at[] = {{4, 200.0f}, {5, 300.0f}, {9, 400.0f}, {13, 500.0f}};
  int done = 0;
  for (const auto& a : at) {
    for (; done < a.steps; ++done) u->UpdateBuff();
    EXPECT_FLOAT_EQ(u->CurHP, a.hp) << a.steps;
  }
  EXPECT_FLOAT_EQ(u->CurMP, 0.0f);
}

}  // namespace
