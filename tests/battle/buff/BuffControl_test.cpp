// The control buffs on a unit: the state kinds and the order they play in, launch and fall bound
// to their state, the freeze's ice, sleep's waking hit, the wandering kinds and their draws, the
// skill switches and the provoke targets.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CombatFixture.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CharacterState.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using Battle::CharacterFlag;
using Battle::StateAndSkillID;

// Runs control buffs through the real unit code and checks the state, switches, position and
// targets they leave behind. A test first declares its buff rows, then calls Build(), and only
// then makes units and applies the rows to them by id. AddBuff takes effect on flags and skill
// switches at once, while entering a control state or choosing a walking point waits for
// UpdateBuff, so the place of that call in a test matters. The battle generator and the update
// count are static members of InGameController shared by all units, so tests that depend on them
// set them first.
class BuffControlTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    AddSkillRows();
  }
  // Declares a row with a single effect and fills in its parameters through the returned pointer.
  // It has to run before Build(), as it does in every test here; the time of 10 is long enough for
  // tests that remove the buff by hand.
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect, float p1 = 0, float p2 = 0,
                                        float p3 = 0, float time = 10.0f) {
    auto row = Buff({.id = id, .effects = {effect}, .time = time, .buffType = "DEBUFF"});
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    return row;
  }
  // A unit standing in IDLE with both skill slots unlocked.
  CharacterBase* Standing(bool player = false, int32_t slot = 5) {
    CharacterBase* u = MakeUnit(player, slot, {}, 2);
    // EXPECT is used because the ASSERT macros return without a value and do not compile in a
    // function that returns a pointer. A failed change is therefore reported, but the unit is
    // still handed back.
    EXPECT_TRUE(u->ChangeState(StateAndSkillID::IDLE, Battle::StateRecursiveType::ENABLE, false));
    return u;
  }
  // The result of FindState is dereferenced unchecked, so the id must be that of a state the unit
  // has, such as the attack and skill ids added by the fixture.
  static bool Enabled(const CharacterBase& u, int32_t id) {
    return u.FindState(static_cast<StateAndSkillID>(id))->IsStateEnable();
  }
  // How many draws of the battle generator were taken since it was as saved (up to 8).
  static int32_t DrawsSince(const Battle::BattleRandom& saved) {
    // Advances a copy of the saved generator by n steps and compares its next four values with
    // those of the current one; the first n that fits is the number of draws. Four values make a
    // chance match unlikely, and working on copies leaves the live generator where it was. More
    // than 8 draws give -1.
    for (int32_t n = 0; n <= 8; ++n) {
      Battle::BattleRandom a = saved, b = InGameController::m_RandomClass;
      for (int32_t i = 0; i < n; ++i) a.Next();
      bool same = true;
      for (int32_t i = 0; i < 4; ++i) same = same && a.Next() == b.Next();
      if (same) return n;
    }
    return -1;
  }
  static Battle::StatTransfer Dot(float damage) {
    return Battle::StatTransfer(AttackType::MAGICAL, damage, 0, 0);
  }
};

// ---- State kinds
// ----------------------------------------------------------------------------------

TEST_F(BuffControlTest, StateKindCases) {
  struct Case {
    const char* effect;
    StateAndSkillID state;
  };
  const Case cases[] = {{"STUN", StateAndSkillID::STUN},
                        {"FREEZE", StateAndSkillID::FREEZE},
                        {"SLEEP", StateAndSkillID::SLEEP}};
  int32_t id = 900;
  for (const Case& c : cases) Row(id++, c.effect, 0.5f);
  Build();
  // Ids are handed out in table order, so counting again from the same start pairs each case with
  // the row declared for it: 900 stun, 901 freeze, 902 sleep.
  id = 900;
  for (const Case& c : cases) {
    CharacterBase* u = Standing();
    u->AddBuff(id, nullptr, 0, {});
    // The state exists and the skills are off, but the unit enters it at its next buff update.
    ASSERT_TRUE(u->IsStateExist(c.state)) << c.effect;
    EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE) << c.effect;
    EXPECT_FALSE(Enabled(*u, kAtk) || Enabled(*u, kSkill)) << c.effect;
    u->UpdateBuff();
    EXPECT_EQ(u->CurStateEnum, c.state) << c.effect;
    // A renewal keeps the one state.
    const size_t states = u->m_lisState.size();
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_EQ(u->m_lisState.size(), states) << c.effect;
    // Removal works in two speeds: the skills are back as soon as the call returns, while the
    // state is only marked to leave at its next update.
    u->RemoveBuff(id, true, false, false);
    EXPECT_TRUE(Enabled(*u, kAtk) && Enabled(*u, kSkill)) << c.effect;
    EXPECT_TRUE(u->CurState->m_bExitNextUpdate) << c.effect;
    ++id;
  }
}

// The order of application does not decide. Freeze is applied after the stun and plays, sleep is
// applied before the stun and plays too, so the choice rests on the kind of control.
TEST_F(BuffControlTest, TheHigherControlPlaysFirstAndTheOtherAfterIt) {
  Row(910, "STUN");
  Row(911, "FREEZE");
  Row(912, "SLEEP");
  Build();
  struct Case {
    const char* name;
    int32_t first, second;
    StateAndSkillID plays, then;
  };
  const Case cases[] = {
      {"freeze before stun", 910, 911, StateAndSkillID::FREEZE, StateAndSkillID::STUN},
      {"sleep before stun", 912, 910, StateAndSkillID::SLEEP, StateAndSkillID::STUN}};
  for (const Case& c : cases) {
    CharacterBase* u = Standing();
    u->AddBuff(c.first, nullptr, 0, {});
    u->AddBuff(c.second, nullptr, 0, {});
    u->UpdateBuff();
    EXPECT_EQ(u->CurStateEnum, c.plays) << c.name;
    // Finds the row behind the state that is playing, 911 for freeze and 912 for sleep, so that
    // removing it leaves only the stun.
    const int32_t ends = c.plays == StateAndSkillID::STUN     ? 910
                         : c.plays == StateAndSkillID::FREEZE ? 911
                                                              : 912;
    u->RemoveBuff(ends, true, false, false);
    EXPECT_TRUE(u->CheckBuffExist(910)) << c.name;  // the stun waits
    // The waiting stun is entered by this update and not by the removal above.
    u->UpdateBuff();
    EXPECT_EQ(u->CurStateEnum, c.then) << c.name;
  }
}

// ---- Launch and fall
// ------------------------------------------------------------------------------

TEST_F(BuffControlTest, LaunchAndFallLastAsLongAsTheirState) {
  Row(920, "LAUNCH", 0, 0, 0, 2.0f);
  Row(921, "FALL", 0, 0, 0, 2.0f);
  Build();
  for (auto [id, state] :
       {std::pair{920, StateAndSkillID::LAUNCH}, std::pair{921, StateAndSkillID::FALL}}) {
    CharacterBase* u = Standing();
    u->AddBuff(id, nullptr, 0, {});
    // The unit is new and carries one buff, so index 0 is the one just added. The reference is
    // kept to watch the same container change over the next update.
    Buff_Container& c = *u->m_lisBuffContainer.at(0);
    // The table says 2 seconds, but the time is replaced: 9999 while the buff waits for its state,
    // then -1 once the state is entered. The buff then ends with the state and not by a countdown.
    EXPECT_FLOAT_EQ(c.CurTime, 9999.0f) << id;
    EXPECT_FALSE(c.m_bSkipNextFrameUpdateTime) << id;
    u->UpdateBuff();
    ASSERT_EQ(u->CurStateEnum, state) << id;
    EXPECT_FLOAT_EQ(c.CurTime, -1.0f) << id;
    // Far past the table's time, still running; the state's end ends it.
    for (int i = 0; i < 200; ++i) u->UpdateBuff();
    EXPECT_TRUE(u->CheckBuffExist(id)) << id;
    // Leaving the state removes the buff within this very call; no UpdateBuff is needed in
    // between.
    u->ChangeState(StateAndSkillID::IDLE, Battle::StateRecursiveType::ENABLE, false);
    EXPECT_FALSE(u->CheckBuffExist(id)) << id;
  }
  // A state that cannot be entered ends the buff at once, not by update.
  CharacterBase* u = Standing();
  u->AddBuff(920, nullptr, 0, {});
  // The state is switched off after the buff was accepted, so the refusal happens when UpdateBuff
  // tries to enter it and not when the buff is added.
  u->SetEnableState(StateAndSkillID::LAUNCH, false);
  HookLog().clear();
  u->UpdateBuff();
  EXPECT_FALSE(u->CheckBuffExist(920));
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE);
}

TEST_F(BuffControlTest, ALaunchKnocksBackInTheCastersFacing) {
  Row(925, "LAUNCH_KNOCKBACK", 1.0f, 0.5f);
  Build();
  for (auto facing : {Battle::Direction::LEFT, Battle::Direction::RIGHT}) {
    CharacterBase* caster = Standing(true, 1);
    caster->SetDirection(facing);
    CharacterBase* u = Standing();
    // Starting from the origin makes the final x the signed distance of the knockback, which is
    // expected to be 1.0 to the side the caster faces.
    u->SetUnitPosition({0.0f, 0.0f}, true);
    u->AddBuff(925, caster, 0, {});
    u->UpdateBuff();
    EXPECT_TRUE(u->FlagEquals(CharacterFlag::KNOCKBACK));
    // Each call moves the knockback on by a step; 40 are enough to finish it, and the tolerance of
    // 0.05 absorbs the rounding of the steps.
    for (int i = 0; i < 40; ++i) u->CheckKnockBack();
    const float x = u->CenterPosition().x;
    EXPECT_NEAR(x, facing == Battle::Direction::RIGHT ? 1.0f : -1.0f, 0.05f);
  }
}

// ---- Freeze
// ---------------------------------------------------------------------------------------

TEST_F(BuffControlTest, TheIceTakesDamageFirstAndTheBreakingHitPassesOn) {
  Row(930, "FREEZE", 0.2f);
  Build();
  CharacterBase* u = Standing();
  u->AddBuff(930, nullptr, 0, {});
  // The ice holds 0.2 of 1000 HP, which is 200. The first 150 leaves 50 of it and no HP is lost.
  // The second 150 uses up those 50, breaks the ice and takes the other 100 from HP, giving 900.
  // With the ice gone the last 50 goes straight to HP, giving 850.
  const struct {
    float damage, hp;
    bool frozen;
  } hits[] = {{150, 1000, true}, {0, 1000, true}, {150, 900, false}, {50, 850, false}};
  for (const auto& h : hits) {
    // The row with 0 damage sends no hit; it only checks that the ice and the HP stay as they
    // were.
    if (h.damage > 0) u->RecieveDotDamage(nullptr, Dot(h.damage));
    EXPECT_FLOAT_EQ(u->CurHP, h.hp) << h.damage;
    EXPECT_EQ(u->CheckBuffExist(930), h.frozen) << h.damage;
  }
}

TEST_F(BuffControlTest, BreakingIceHurtsByTheCastersSkillLevel) {
  struct Case {
    int32_t level;
    float hp;  // after the 200 that break the ice of 200
  };
  const Case cases[] = {{1, 1000}, {2, 950}, {3, 900}};
  // Breaking costs a share of the 1000 HP picked by skill level: nothing at level 1, Param2 (5%,
  // so 950) at level 2 and Param3 (10%, so 900) at level 3. The parameters are negative because
  // they are written as HP changes.
  Row(935, "ICE_FREEZE", 0.2f, -0.05f, -0.1f);
  Build();
  for (const Case& c : cases) {
    CharacterBase* caster = Standing(true, 1);
    caster->FindActiveSkillWithSlot(1)->SkillLV = c.level;
    CharacterBase* u = Standing();
    u->AddBuff(935, caster, 0, {});
    // Exactly the size of the ice, so no rest of the hit reaches HP and what is missing afterwards
    // comes from the break alone.
    u->RecieveDotDamage(nullptr, Dot(200));
    EXPECT_FALSE(u->CheckBuffExist(935)) << c.level;
    EXPECT_FLOAT_EQ(u->CurHP, c.hp) << c.level;
  }
}

TEST_F(BuffControlTest, FrostIsRefusedWithItsWholeApplicationOnAFrozenUnit) {
  Row(940, "FREEZE", 0.2f);
  // The frost is the second effect on purpose: if effects were applied one by one until one is
  // refused, the damage multiplier would already be set when the frost fails. MultHitDamage
  // staying 0 shows that the row is refused as a whole.
  Buff({.id = 941, .effects = {"MULT_HIT_DAMAGE", "ICE_FROST"}, .buffType = "DEBUFF"})->Param1 =
      0.5f;
  Build();
  // The same row is accepted on a unit without ice, so the refusal below is due to the freeze.
  CharacterBase* warm = Standing();
  warm->AddBuff(941, nullptr, 0, {});
  EXPECT_TRUE(warm->CheckBuffExist(941));
  CharacterBase* frozen = Standing();
  frozen->AddBuff(940, nullptr, 0, {});
  frozen->AddBuff(941, nullptr, 0, {});
  EXPECT_FALSE(frozen->CheckBuffExist(941));
  EXPECT_FLOAT_EQ(frozen->MultHitDamage, 0.0f);
}

// ---- Sleep
// ----------------------------------------------------------------------------------------

TEST_F(BuffControlTest, SleepEndsOnAHitThatDealsDamage) {
  Row(945, "SLEEP");
  Build();
  CharacterBase* u = Standing();
  u->AddBuff(945, nullptr, 0, {});
  u->UpdateBuff();
  ASSERT_EQ(u->CurStateEnum, StateAndSkillID::SLEEP);
  // The event is raised directly, without a damage calculation, to give the handler exact amounts:
  // 0 leaves the unit asleep and 1 wakes it. The buff is removed from inside its own handler, so
  // the event must cope with losing a handler while it is being raised.
  u->OnHitWithAttackerDamage_PostCalc.raise(nullptr, 0.0f);
  EXPECT_TRUE(u->CheckBuffExist(945));
  u->OnHitWithAttackerDamage_PostCalc.raise(nullptr, 1.0f);
  EXPECT_FALSE(u->CheckBuffExist(945));
  EXPECT_TRUE(u->OnHitWithAttackerDamage_PostCalc.empty());  // the handler is withdrawn
}

// ---- Wandering
// ------------------------------------------------------------------------------------

TEST_F(BuffControlTest, HorrorDrawsOneDirectionAndBlindTwo) {
  Row(950, "HORROR", 1.0f);
  Row(951, "BLIND", 1.0f);
  Row(952, "STUN");
  Build();
  // A fixed seed makes the drawn directions the same on every run.
  InGameController::m_RandomClass = Battle::BattleRandom(17);
  for (auto [id, draws] : {std::pair{950, 1}, std::pair{951, 2}, std::pair{952, 0}}) {
    CharacterBase* u = Standing();
    // Saved after the unit is made, so draws taken while building it would not be counted as those
    // of the buff.
    const Battle::BattleRandom saved = InGameController::m_RandomClass;
    u->AddBuff(id, nullptr, 0, {});
    EXPECT_EQ(DrawsSince(saved), draws) << id;
  }
}

TEST_F(BuffControlTest, HorrorWalksToItsPointUntilCloseOrAtTheLimit) {
  Row(955, "HORROR", 1.0f);
  Build();
  InGameController::m_RandomClass = Battle::BattleRandom(3);
  CharacterBase* u = Standing();
  u->SetUnitPosition({0.0f, 0.0f}, true);
  u->AddBuff(955, nullptr, 0, {});
  u->UpdateBuff();
  // Horror has no state of its own: the unit stays in IDLE and is led by MovePOS.
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE);
  ASSERT_TRUE(u->MovePOS.has_value());
  // Taken as a copy, because MovePOS is emptied below while the point is still needed to place the
  // unit. From the origin its distance equals Param1.
  const engine::ui::Vec2 p = *u->MovePOS;
  EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y), 1.0f, 1e-4f);
  // Within 0.1 horizontally: the unit stands.
  u->SetUnitPosition({p.x + 0.05f, 0.0f}, true);
  u->UpdateBuff();
  EXPECT_FALSE(u->MovePOS.has_value());
  // At the area's limit: it stands too.
  u->SetUnitPosition({Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE, 0.0f}, false);
  u->UpdateBuff();
  EXPECT_FALSE(u->MovePOS.has_value());
  // Half a unit away horizontally is more than 0.1, so the unit is given a point to walk to again.
  u->SetUnitPosition({p.x + 0.5f, 0.0f}, true);
  u->UpdateBuff();
  EXPECT_TRUE(u->MovePOS.has_value());
  u->RemoveBuff(955, true, false, false);
  EXPECT_FALSE(u->MovePOS.has_value());
  EXPECT_TRUE(Enabled(*u, kAtk));
}

TEST_F(BuffControlTest, BlindPointsStayInsideTheBattleArea) {
  // The reach of 3.0 from a start close to the upper right corner would often lead outside, so the
  // points must be held to the limits. The time of 9999 keeps the buff alive through all the
  // updates.
  Row(960, "BLIND", 3.0f, 0, 0, 9999.0f);
  Build();
  InGameController::m_RandomClass = Battle::BattleRandom(5);
  CharacterBase* u = Standing();
  u->SetUnitPosition({1.9f, 2.4f}, true);
  u->AddBuff(960, nullptr, 0, {});
  int32_t set = 0;
  for (int i = 0; i < 300; ++i) {
    // The unit jumps about, so that it arrives or is pushed away and the point is drawn anew.
    if (i % 3 == 0) u->SetUnitPosition({i % 2 ? -1.9f : 1.9f, i % 2 ? -2.4f : 2.4f}, true);
    u->UpdateBuff();
    if (!u->MovePOS) continue;
    ++set;
    EXPECT_LE(std::abs(u->MovePOS->x), Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE);
    EXPECT_LE(u->MovePOS->y, Battle::Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE);
    EXPECT_GE(u->MovePOS->y, Battle::Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE);
  }
  // Updates without a point are skipped above, so without this check the test would also pass if
  // no point were ever set.
  EXPECT_GT(set, 0);
}

// ---- Skill switches
// -------------------------------------------------------------------------------

TEST_F(BuffControlTest, SkillSwitchCases) {
  struct Case {
    const char* name;
    std::vector<std::string> effects;  // one buff each
    bool atk, ult, skill, passive;
  };
  // The expected values are those with all buffs of a case in place. The first two cases differ
  // only in NOSKILL_ENABLE_ATK, which gives back the attack that NOSKILL alone takes away.
  const Case cases[] = {
      {"no skill with the attack", {"NOSKILL", "NOSKILL_ENABLE_ATK"}, true, false, false, false},
      {"no skill", {"NOSKILL"}, false, false, false, false},
      {"no special skill", {"NOSKILL_ULT"}, true, false, true, false},
      {"silence", {"SILENCE"}, true, false, false, true},
      {"charm", {"CHARM"}, true, false, false, true},
      {"horror", {"HORROR"}, false, false, false, true},
      {"darkness switches nothing", {"DARKNESS"}, true, true, true, true},
  };
  int32_t id = 970;
  for (const Case& c : cases)
    for (const std::string& e : c.effects) Row(id++, e.c_str(), 1.0f);
  Build();
  id = 970;
  for (const Case& c : cases) {
    CharacterBase* u = Standing();
    // Set by hand so that the passive column does not depend on the value a new unit starts with.
    u->IsPassiveEnable = true;
    const int32_t first = id;
    for (size_t i = 0; i < c.effects.size(); ++i) u->AddBuff(id++, nullptr, 0, {});
    for (int32_t i = first; i < id; ++i)
      u->AddBuff(i, nullptr, 0, {});  // renewed: the same switches
    EXPECT_EQ(Enabled(*u, kAtk), c.atk) << c.name;
    EXPECT_EQ(Enabled(*u, kUlt), c.ult) << c.name;
    EXPECT_EQ(Enabled(*u, kSkill), c.skill) << c.name;
    EXPECT_EQ(u->IsPassiveEnable, c.passive) << c.name;
    // Each buff was added twice but is removed once. If a renewal counted its switches again, one
    // removal would leave skills locked and the checks below would fail.
    for (int32_t i = first; i < id; ++i) u->RemoveBuff(i, true, false, false);
    EXPECT_TRUE(Enabled(*u, kAtk) && Enabled(*u, kUlt) && Enabled(*u, kSkill)) << c.name;
    EXPECT_TRUE(u->IsPassiveEnable) << c.name;
  }
}

TEST_F(BuffControlTest, DarknessSetsTheDarkSight) {
  Row(980, "DARKNESS");
  Build();
  CharacterBase* u = Standing();
  u->AddBuff(980, nullptr, 0, {});
  EXPECT_TRUE(u->IsDarkness);
  u->RemoveBuff(980, true, false, false);
  EXPECT_FALSE(u->IsDarkness);
}

// ---- Provoke
// --------------------------------------------------------------------------------------

TEST_F(BuffControlTest, TheLatestProvokerIsTheTarget) {
  Row(985, "PROVOKE_TARGET");
  Row(986, "PROVOKE_TARGET");
  Row(987, "PROVOKE");
  Build();
  CharacterBase* a = Standing(true, 1);
  CharacterBase* b = Standing(true, 2);
  CharacterBase* u = Standing();
  InGameController::CurrentUpdateCount = 100;
  // The awake time of a provoke is the update count at the moment it is applied: 100 for a and 250
  // for b. The larger one decides the target.
  u->AddBuff(985, a, 0, {});
  InGameController::CurrentUpdateCount = 250;
  u->AddBuff(986, b, 0, {});
  u->AddBuff(987, b, 0, {});  // a plain provoke only marks
  EXPECT_EQ(u->GetRecentProvokeTarget(), b);
  EXPECT_FLOAT_EQ(u->FindBuffWithBuffID(986)->GetBuffValue(ValueType::PROVOKE_AWAKETIME), 250.0f);
  // Both targets are pointed at b so that the removal has something to clear; the plain provoke
  // from b is still on the unit and does not keep them.
  u->SetCurTarget(b);
  u->SetMoveTarget(b, StateAndSkillID::MOVE);
  u->RemoveBuff(986, true, false, false);
  EXPECT_EQ(u->GetCurTarget(), nullptr);
  EXPECT_EQ(u->GetMoveTarget(), nullptr);
  EXPECT_EQ(u->GetRecentProvokeTarget(), a);
  // Before the battle's first step the awake time is 0.
  InGameController::CurrentUpdateCount = -1;
  u->AddBuff(986, b, 0, {});
  EXPECT_FLOAT_EQ(u->FindBuffWithBuffID(986)->GetBuffValue(ValueType::PROVOKE_AWAKETIME), 0.0f);
  // This provoke was added last, but its time of 0 is below the 100 of a, so a stays the target.
  // Recency goes by awake time and not by the order of adding.
  EXPECT_EQ(u->GetRecentProvokeTarget(), a);
  // The count is static and outlives the test, so it is put back to 0 for those that follow.
  InGameController::CurrentUpdateCount = 0;
}

}  // namespace
