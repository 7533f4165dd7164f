// The hero stack, critical and stance buffs on a unit: the magnum stacks turning into magazines
// and back, the critical-triggered passive, the critical bonuses, the rage colour, the
// invisibility ending on attack, the self-lengthening dodge, the defences answering control and
// misses, the magical weak spot, the guild boss stacks (zero rows included) and the buff made
// permanent by a kill.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "HeroBuffKindFixture.h"
#include "battle/BattleSettings.h"
#include "battle/skills/passives/Passive_Base.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using StatType = Battle::CharacterStat::StatType;

// Tests register their rows, call Build() and then drive units through buff calls, damage or
// events raised by hand. Time moves only by UpdateBuff, in steps of a quarter second, and the
// first step after an application doesn't count: n steps take (n - 1) x 0.25 s.
class HeroBuffStacksTest : public HeroBuffKindFixture {
 protected:
  // Adds a skill-extra row holding one parameter. The magnum test uses it for the extra magazines
  // that depend on the signature level.
  void ExtraRow(int32_t id, float p1) {
    auto row = registrytest::AddRow(group->SkillExtraTable);
    row->ID = id;
    row->Param1 = p1;
  }
};

// ---- Class map ----------------------------------------------------------------------------------

TEST_F(HeroBuffStacksTest, EachKindIsMadeAsItsClass) {
  using T = BuffEffectType;
  // A kind listed twice must pass as its own class and as the more general one too, so it keeps
  // the behaviour it builds on.
  const struct {
    T type;
    bool (*made)(T);
  } cases[] = {
      {T::AKIMBO_MAGNUM, MadeAs<Buff_AKIMBO_Magnum>},
      {T::AKIMBO_MAGAZINE, MadeAs<Buff_AKIMBO_Magazine>},
      {T::AKIMBO_CRITICAL, MadeAs<Buff_AKIMBO_Critical>},
      {T::GDRAGON_RAGE, MadeAs<Buff_GDRAGON_Rage>},
      {T::RABBIT_CRITICAL, MadeAs<Buff_Rabbit_Critical>},
      {T::RABBIT_SIG_INVISIBLE, MadeAs<Buff_RABBIT_SIG_Invisible>},
      {T::RABBIT_SIG_INVISIBLE, MadeAs<Buff_Invisible>},
      {T::SWORDCAT_DODGE, MadeAs<Buff_Swordcat_Dodge>},
      {T::PARU_DEFENSE_CC, MadeAs<Buff_PARU_Defense_CC>},
      {T::PARU_DEFENSE_MISS, MadeAs<Buff_PARU_Defense_Miss>},
      {T::MIDDLE_MULT_HIT_DAMAGE, MadeAs<Buff_Middle_MultHitDamage>},
      {T::MIDDLE_MULT_HIT_DAMAGE, MadeAs<Buff_MultHitDamage>},
      {T::BOSS_STACK_GUILD, MadeAs<Buff_Boss_Stack_Guild>},
      {T::QUEEN_BUFF_NOLIMIT_KILLS, MadeAs<Buff_QUEEN_NoLimit_Kills>},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.made(c.type)) << static_cast<int>(c.type);
}

// ---- Magnum and magazines -----------------------------------------------------------------------

constexpr int32_t kMagnum = 800, kMagazine = 801, kAtkBuff = 802;

TEST_F(HeroBuffStacksTest, TheMagnumTurnsIntoMagazinesAtItsLastStackButOne) {
  struct Case {
    int32_t signature;
    int32_t magazines;
  };
  // The base is the magnum's maxStack of 5, and the levels 10 and 20 add to it. The two bonuses
  // don't add up: level 20 gives 5 + 2 = 7, not 8. The levels 9 and 19 check the last step before
  // each change.
  const Case cases[] = {{-1, 5}, {9, 5}, {10, 6}, {19, 6}, {20, 7}};
  // Param1 names the magazine and Param2 the attack buff. The magazine's own row names the attack
  // buff again, because its last stack has to take that buff away.
  Row(kMagnum, "AKIMBO_MAGNUM", {kMagazine, kAtkBuff}, {.stackable = true, .maxStack = 5});
  Row(kMagazine, "AKIMBO_MAGAZINE", {kAtkBuff}, {.time = 60.0f, .stackable = true, .maxStack = 20});
  Buff({.id = kAtkBuff, .effects = {"NONE"}, .time = 60.0f});
  // These rows hold the bonuses of the cases above: 1 extra magazine from signature 10, and 2 from
  // signature 20.
  ExtraRow(3802, 1.0f);
  ExtraRow(3803, 2.0f);
  Build();
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(true, 1);
    u->SignatureLV = c.signature;
    for (int32_t n = 1; n <= 3; ++n) {
      u->AddBuff(kMagnum, u, 0, {});
      EXPECT_EQ(u->GetBuffCount(kMagnum), n) << c.signature;
    }
    EXPECT_EQ(u->GetBuffCount(kMagazine), 0) << c.signature;
    // The fourth application reaches MaxStack - 1.
    u->AddBuff(kMagnum, u, 0, {});
    // The turn uses up all magnum stacks at once, so none of them ever reaches the row's limit of
    // 5.
    EXPECT_EQ(u->GetBuffCount(kMagnum), 0) << c.signature;
    EXPECT_EQ(u->GetBuffCount(kMagazine), c.magazines) << c.signature;
    EXPECT_TRUE(u->CheckBuffExist(kAtkBuff)) << c.signature;
    EXPECT_TRUE(u->Akimbo_bMagazineOn) << c.signature;
  }
}

TEST_F(HeroBuffStacksTest, AMagnumWaitsForTheLastMagazineWhichTakesTheAttackBuffWithIt) {
  // With maxStack 3 the turn comes at the second application, 3 - 1, and gives three magazines,
  // since the count follows the magnum's own limit.
  Row(kMagnum, "AKIMBO_MAGNUM", {kMagazine, kAtkBuff}, {.stackable = true, .maxStack = 3});
  Row(kMagazine, "AKIMBO_MAGAZINE", {kAtkBuff}, {.time = 60.0f, .stackable = true, .maxStack = 20});
  Buff({.id = kAtkBuff, .effects = {"NONE"}, .time = 60.0f});
  Build();
  CharacterBase* u = MakeUnit(true, 1);
  for (int i = 0; i < 2; ++i) u->AddBuff(kMagnum, u, 0, {});
  ASSERT_EQ(u->GetBuffCount(kMagazine), 3);
  // Each round first tries a magnum, then takes one magazine away. The last round tries it with a
  // single magazine left, which must still be enough to refuse it.
  for (int32_t left = 3; left >= 1; --left) {
    u->AddBuff(kMagnum, u, 0, {});
    EXPECT_EQ(u->GetBuffCount(kMagnum), 0) << left;  // refused while magazines remain
    EXPECT_TRUE(u->CheckBuffExist(kAtkBuff)) << left;
    u->RemoveBuff_Once(kMagazine, false, false, false);
  }
  // The attack buff lasts 60 s and no time has passed, so only the loss of the last magazine can
  // have ended it.
  EXPECT_FALSE(u->CheckBuffExist(kAtkBuff));
  u->AddBuff(kMagnum, u, 0, {});
  // With the magazines gone the count starts again at 1; the refused attempts weren't saved up.
  EXPECT_EQ(u->GetBuffCount(kMagnum), 1);
  EXPECT_FALSE(u->Akimbo_bMagazineOn);
}

TEST_F(HeroBuffStacksTest, MagnumStacksKeepTheirTime) {
  Row(kMagnum, "AKIMBO_MAGNUM", {kMagazine, kAtkBuff},
      {.time = 4.0f, .stackable = true, .maxStack = 5});
  Build();
  CharacterBase* u = MakeUnit(true, 1);
  u->AddBuff(kMagnum, u, 0, {});
  // Five steps, of which the first doesn't count, take 1 s: 4 s becomes 3 s.
  for (int i = 0; i < 5; ++i) u->UpdateBuff();
  u->AddBuff(kMagnum, u, 0, {});
  // The second application must leave the first stack's time alone; a renewal would have put it
  // back to 4 s.
  EXPECT_FLOAT_EQ(u->m_lisBuffContainer.at(0)->CurTime, 3.0f);
}

// ---- Criticals ----------------------------------------------------------------------------------

TEST_F(HeroBuffStacksTest, ACriticalBasicAttackStartsThePassiveWithoutItsCooldown) {
  struct Case {
    const char* name;
    int32_t slot;
    bool critical;
    bool fires;
  };
  // Both conditions are needed: slot 0, the basic attack, and a critical. Each of the two failing
  // cases breaks just one of them.
  const Case cases[] = {{"critical basic attack", 0, true, true},
                        {"plain basic attack", 0, false, false},
                        {"critical skill", 1, true, false}};
  // Param1 is the key under which the unit's passive is looked up, so it must match the 7001
  // entered in m_dicPassive below.
  Row(810, "AKIMBO_CRITICAL", {7001.0f});
  Row(811, "AKIMBO_CRITICAL", {7002.0f});
  Build();
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(true, 1);
    CharacterBase* other = MakeUnit(false, 5);
    auto passive = std::make_unique<Passive_Base>();
    passive->m_Character = u;
    passive->m_fCoolTime = 5.0f;
    // The map holds a raw pointer and the list owns the passive, so the pointer has to be taken
    // before the move empties the local one.
    u->m_dicPassive[7001] = passive.get();
    u->m_lisPassive.push_back(std::move(passive));
    u->AddBuff(810, u, 0, {});
    u->AddBuff(811, u, 0, {});  // its passive is missing: it does nothing
    // The target is set as a marker: it's still there after the raise if the passive didn't start,
    // and null if it did.
    u->Target_Passive = other;
    u->OnAttack_SkillSlot_Critical_PostCalc.raise(c.slot, c.critical);
    // Starting the passive's effects clears its target; the cool-down stays untouched.
    EXPECT_EQ(u->Target_Passive.get() == nullptr, c.fires) << c.name;
    EXPECT_FLOAT_EQ(u->m_lisPassive.back()->m_fCurCoolTime, 0.0f) << c.name;
  }
}

TEST_F(HeroBuffStacksTest, CriticalChanceAddsForLowHPAndForTargetsUnderControl) {
  struct Case {
    const char* name;
    std::vector<float> params;
    float hpRatio;
    bool targetStunned;
    float added;
  };
  // Param1 is added against a target under control and Param2 when the owner's HP ratio is at or
  // below Param3. Both can hold together: 0.3 + 0.2 = 0.5. A part whose value is 0 adds nothing,
  // so in the last case the stun is ignored and only 0.2 comes.
  const Case cases[] = {
      {"neither", {0.3f, 0.2f, 0.5f}, 1.0f, false, 0.0f},
      {"low HP at the ratio", {0.3f, 0.2f, 0.5f}, 0.5f, false, 0.2f},
      {"stunned target", {0.3f, 0.2f, 0.5f}, 1.0f, true, 0.3f},
      {"both", {0.3f, 0.2f, 0.5f}, 0.4f, true, 0.5f},
      {"low HP without a ratio", {0.0f, 0.2f, 0.0f}, 0.1f, true, 0.0f},
      {"low HP only", {0.0f, 0.2f, 0.5f}, 0.1f, true, 0.2f},
  };
  Row(829, "STUN", {}, {.buffType = "DEBUFF"});
  // The cases take the ids 820 to 825 in table order, below the stun's 829, and the second loop
  // relies on that same order.
  int32_t id = 820;
  for (const Case& c : cases) Row(id++, "RABBIT_CRITICAL", c.params);
  Build();
  id = 820;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(true, 1);
    u->SetHP_NoOptions(c.hpRatio, false);
    CharacterBase* target = MakeUnit(false, 5);
    if (c.targetStunned) target->AddBuff(829, nullptr, 0, {});
    u->AddBuff(id++, u, 0, {});
    // The raise adds to this field, so it starts from zero and then holds the buff's share alone.
    u->TMP_AddCriticalBeforeCalcDamage = 0.0f;
    u->OnAttack_PreCalc.raise(target);
    EXPECT_FLOAT_EQ(u->TMP_AddCriticalBeforeCalcDamage, c.added) << c.name;
  }
}

// ---- Rage colour and invisibility ---------------------------------------------------------------

TEST_F(HeroBuffStacksTest, RageTweensToTheRageColourWhileItLasts) {
  Row(830, "GDRAGON_RAGE");
  Build();
  // The settings are global, so the earlier ones are kept and put back at the end. The checks
  // between are EXPECTs, which go on after a failure, so the restore is reached even then.
  const auto saved = Battle::Constants::BattleConstants;
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->RageBuffColor = Battle::SettingsColors::Red;
  // The new settings must be in place before the buff is applied, because applying it starts the
  // tween towards the colour they name.
  Battle::Constants::BattleConstants = settings;
  CharacterBase* u = MakeUnit(true, 1);
  u->AddBuff(830, u, 0, {});
  EXPECT_TRUE(u->m_bTweenColorStart);
  EXPECT_FLOAT_EQ(u->m_TweenColorTarget.r, 1.0f);
  EXPECT_FLOAT_EQ(u->m_TweenColorTarget.g, 0.0f);
  u->RemoveBuff(830, true, false, false);
  EXPECT_FALSE(u->m_bTweenColorStart);
  Battle::Constants::BattleConstants = saved;
}

TEST_F(HeroBuffStacksTest, TheInvisibilityEndsAsIfExpiredAtTheFirstAttack) {
  Row(835, "RABBIT_SIG_INVISIBLE");
  Build();
  CharacterBase* u = MakeUnit(true, 1);
  // Taken before the buff is applied and held by reference, so the list fills as removals happen
  // and can be read afterwards.
  const auto& removed = Removals(u);
  u->AddBuff(835, u, 0, {});
  EXPECT_TRUE(u->FlagEqualsBuff(Battle::BuffFlag::INVISIBLE));
  u->OnAttack.raise();
  EXPECT_FALSE(u->CheckBuffExist(835));
  ASSERT_EQ(removed.size(), 1u);
  // The false sets this end apart from a break: the weak spot that a hit breaks, further down, is
  // recorded with true.
  EXPECT_EQ(removed[0], std::make_pair(835, false));
  // The buff ends while its own event is being raised, and its listener must still be gone
  // afterwards, so a second attack finds nothing to call.
  EXPECT_TRUE(u->OnAttack.empty());
}

// ---- Dodge --------------------------------------------------------------------------------------

TEST_F(HeroBuffStacksTest, OneDodgePerApplicationOrRenewalLengthensTheBuff) {
  // Param1 is the time one dodge adds, in seconds, and the row's own time is 5 s.
  Row(840, "SWORDCAT_DODGE", {2.0f}, {.time = 5.0f});
  Row(841, "SWORDCAT_DODGE", {0.0f}, {.time = 5.0f});
  Build();
  CharacterBase* u = MakeUnit(true, 1);
  u->AddBuff(840, u, 0, {});
  // The reference is kept through the whole test. That works because a renewal refreshes this same
  // container and doesn't put a new one in its place.
  Buff_Container& box = *u->m_lisBuffContainer.at(0);
  for (int i = 0; i < 13; ++i) u->UpdateBuff();  // the first step does not count: 3 s gone
  ASSERT_FLOAT_EQ(box.CurTime, 2.0f);
  // The first dodge gives 2 + 2 = 4 s and the next one nothing. A renewal sets the time back to 5
  // s and allows one more dodge, which may pass the row's own time: 5 + 2 = 7 s.
  const struct {
    const char* what;
    bool renew;
    float left;
  } steps[] = {{"a dodge at 3 s", false, 4.0f},
               {"a second dodge", false, 4.0f},
               {"a renewal", true, 5.0f},
               {"a dodge after it", false, 7.0f},
               {"another dodge", false, 7.0f}};
  for (const auto& s : steps) {
    if (s.renew)
      u->AddBuff(840, u, 0, {});
    else
      u->OnAvoidWithAttacker.raise(nullptr);
    EXPECT_FLOAT_EQ(box.CurTime, s.left) << s.what;
    EXPECT_TRUE(box.m_bSkipNextFrameUpdateTime) << s.what;  // the next step does not count
  }
  CharacterBase* none = MakeUnit(true, 2);
  none->AddBuff(841, none, 0, {});
  // With nothing to add, the buff doesn't listen for dodges in the first place.
  EXPECT_TRUE(none->OnAvoidWithAttacker.empty());
}

// ---- Defences answering control and misses ------------------------------------------------------

TEST_F(HeroBuffStacksTest, TheFirstControlEffectAddsDefenceOnceUntilTheBuffEnds) {
  Row(850, "PARU_DEFENSE_CC", {0.5f});
  Row(851, "STUN", {}, {.buffType = "DEBUFF"});
  Row(852, "SILENCE", {}, {.buffType = "DEBUFF"});
  Row(853, "MULT_HIT_DAMAGE", {0.1f});
  Build();
  CharacterBase* u = MakeUnit(true, 1, [](Battle::CharacterStat& s) {
    s.DEF = 100.0f;
    s.MR = 40.0f;
  });
  u->AddBuff(850, u, 0, {});
  const struct {
    int32_t buff;
    float def, mr;
  } steps[] = {{853, 100.0f, 40.0f}, {851, 150.0f, 60.0f}, {852, 150.0f, 60.0f}};
  // The order carries the test. A debuff-like buff that isn't control changes nothing, the stun
  // adds half of both stats (100 to 150, 40 to 60), and the silence that follows must not add a
  // second half.
  for (const auto& s : steps) {
    u->AddBuff(s.buff, nullptr, 0, {});
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::DEF), s.def) << s.buff;
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::MR), s.mr) << s.buff;
  }
  u->RemoveBuff(850, true, false, false);
  // The stun and the silence are still on the unit here, so the extra defence hangs on this buff
  // and not on the control that set it off.
  EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::DEF), 100.0f);
  EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::MR), 40.0f);
}

TEST_F(HeroBuffStacksTest, EachMissTheOwnerIsToldOfGivesTheDefenceBuffCastByItself) {
  // Param2 is the id of the buff to give; CountingRow makes that one stack, so its count equals
  // the number of misses answered.
  Row(855, "PARU_DEFENSE_MISS", {0.0f, 856.0f});
  CountingRow(856);
  Build();
  // Nobody hits the dodger: a dodge of 10000 against no accuracy always evades.
  const auto dodger = [](Battle::CharacterStat& s) { s.DODG = 10000.0f; };
  CharacterBase* u = MakeUnit(true, 1, dodger);
  CharacterBase* other = MakeUnit(false, 5, dodger);
  u->AddBuff(855, nullptr, 0, {});
  // A plain blow instead of SureHit, because here the attack has to be able to miss.
  const Battle::StatTransfer blow(AttackType::PHYSICAL, 100.0f, 0.0f, Battle::Hit_WpnType::NONE);
  // The damage code tells the attacker of its miss (OnMiss) and the dodger of its dodge.
  const struct {
    const char* what;
    CharacterBase* attacker;
    CharacterBase* target;
    int32_t given;
  } steps[] = {{"the owner's attack dodged", u, other, 1},
               {"again", u, other, 2},
               {"the owner dodging", other, u, 2}};
  for (const auto& s : steps) {
    s.target->RecieveDamage(s.attacker, blow, false, std::nullopt);
    EXPECT_EQ(u->GetBuffCount(856), s.given) << s.what;
  }
  // The defence buff names the owner as its caster, although row 855 itself was applied with none.
  EXPECT_EQ(u->FindBuffWithBuffID(856)->GetContainer()->m_Caster.get(), u);
  u->RemoveBuff(855, true, false, false);
  // The owner misses once more, but with the buff removed the count has to stay at 2.
  other->RecieveDamage(u, blow, false, std::nullopt);
  EXPECT_EQ(u->GetBuffCount(856), 2);
}

// ---- Magical weak spot --------------------------------------------------------------------------

TEST_F(HeroBuffStacksTest, TheFirstMagicalHitTakesTheWeakSpotAndBreaksIt) {
  Row(860, "MIDDLE_MULT_HIT_DAMAGE", {0.5f});
  Row(861, "MIDDLE_MULT_HIT_DAMAGE", {0.0f});
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  const auto& removed = Removals(u);
  u->AddBuff(860, nullptr, 0, {});
  EXPECT_FLOAT_EQ(u->MultHitDamage_Magical, 0.5f);
  // The share goes to the magical field alone. In the general one it would raise the physical hit
  // below as well.
  EXPECT_FLOAT_EQ(u->MultHitDamage, 0.0f);
  const struct {
    AttackType type;
    float hp;
    bool stays;
  } hits[] = {{AttackType::PHYSICAL, 900.0f, true},
              {AttackType::MAGICAL, 750.0f, false},
              {AttackType::MAGICAL, 650.0f, false}};
  for (const auto& h : hits) {
    u->RecieveDamage(nullptr, SureHit(h.type, 100.0f), false, std::nullopt);
    EXPECT_FLOAT_EQ(u->CurHP, h.hp) << static_cast<int>(h.type);
    EXPECT_EQ(u->CheckBuffExist(860), h.stays) << static_cast<int>(h.type);
  }
  EXPECT_FLOAT_EQ(u->MultHitDamage_Magical, 0.0f);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], std::make_pair(860, true));
  // A zero share neither adds nor listens.
  u->AddBuff(861, nullptr, 0, {});
  u->RecieveDamage(nullptr, SureHit(AttackType::MAGICAL, 100.0f), false, std::nullopt);
  // A listening buff would have been broken by this magical hit; staying on the unit shows that it
  // never reacted.
  EXPECT_TRUE(u->CheckBuffExist(861));
  EXPECT_FLOAT_EQ(u->MultHitDamage_Magical, 0.0f);
}

// ---- Guild boss stacks --------------------------------------------------------------------------

class HeroBossStackTest : public HeroBuffStacksTest {
 protected:
  static constexpr int32_t kStack = 870, kGiven = 871;
  // Call it once in a test, since it adds the rows and builds the tables. The time of 9999 s keeps
  // the stack buff from running out.
  CharacterBase* Boss(std::vector<float> params) {
    Row(kStack, "BOSS_STACK_GUILD", std::move(params), {.time = 9999.0f});
    CountingRow(kGiven);
    Build();
    CharacterBase* boss = MakeUnit(false, 5);
    boss->AddBuff(kStack, boss, 0, {});
    return boss;
  }
  // The boss's damage taken so far becomes the total, and its HP changes.
  static void Taken(CharacterBase* boss, double total) {
    // Index 5 is the slot the bosses of these tests are made in. The value is the total so far and
    // not an increase, and the HP event after it is what makes the buff compare it with its next
    // target.
    Controller().m_lisGraphValue.at(5)->TotalHit = total;
    boss->OnChangeHP.raise();
  }
  static float Value(const CharacterBase* boss, ValueType type) {
    return boss->FindBuffWithBuffID(kStack)->GetBuffValue(type);
  }
};

TEST_F(HeroBossStackTest, StacksComeAtTheFirstConditionThenGrowingGapsThenMultiples) {
  // Param1 is the buff to give, Param2 the first condition, Param3 the gap and Param4 the damage
  // whose multiples count later.
  CharacterBase* boss = Boss({kGiven, 1000.0f, 500.0f, 5000.0f});
  EXPECT_FLOAT_EQ(Value(boss, ValueType::BOSS_DAMAGE_NEXT_TARGET), 1000.0f);
  // The first target is met by reaching it, the later ones only by passing them: 1000 gives a
  // stack, 1500 doesn't and 1501 does. Each gap is 500 x the stacks so far, so 1500, 2500, 4000
  // and 6000 follow. Above 5000 the multiples take over, so 5001 gives the fifth stack although
  // 6000 wasn't reached.
  const struct {
    double total;
    int32_t stacks;
    float next;
  } steps[] = {{999, 0, 1000},   {1000, 1, 1500},   {1500, 1, 1500},   {1501, 2, 2500},
               {2500, 2, 2500},  {2501, 3, 4000},   {4001, 4, 6000},   {5000, 4, 6000},
               {5001, 5, 10000}, {10000, 5, 10000}, {10001, 6, 15000}, {15001, 7, 20000}};
  for (const auto& s : steps) {
    Taken(boss, s.total);
    EXPECT_EQ(boss->GetBuffCount(kGiven), s.stacks) << s.total;
    EXPECT_FLOAT_EQ(Value(boss, ValueType::BOSS_BUFF_COUNT), static_cast<float>(s.stacks))
        << s.total;
    EXPECT_FLOAT_EQ(Value(boss, ValueType::BOSS_DAMAGE_NEXT_TARGET), s.next) << s.total;
  }
  EXPECT_FLOAT_EQ(Value(boss, ValueType::SHIELD_AMOUNT), 0.0f);
  EXPECT_EQ(boss->FindBuffWithBuffID(kGiven)->GetContainer()->m_Caster.get(), boss);
}

TEST_F(HeroBossStackTest, OneLargeHitAddsEveryStackItPasses) {
  struct Case {
    const char* name;
    double from, to;
    int32_t added;
  };
  // The first hit passes 1000, 1500 and 2500. The second ends above 5000, so the gaps are skipped
  // and 1000, 5000 and 10000 count. The last stays below the next target of 4000.
  const Case cases[] = {{"900 to 2600", 900, 2600, 3},
                        {"900 to 12000: the first, then only the multiples", 900, 12000, 3},
                        {"2600 to 2700", 2600, 2700, 0}};
  Row(kStack, "BOSS_STACK_GUILD", {kGiven, 1000.0f, 500.0f, 5000.0f}, {.time = 9999.0f});
  CountingRow(kGiven);
  Build();
  for (const Case& c : cases) {
    CharacterBase* boss = MakeUnit(false, 5);
    boss->AddBuff(kStack, boss, 0, {});
    Taken(boss, c.from);
    // The damage before the hit may have given stacks already, three of them at 2600, so only the
    // difference belongs to the hit.
    const int32_t before = boss->GetBuffCount(kGiven);
    Taken(boss, c.to);
    EXPECT_EQ(boss->GetBuffCount(kGiven) - before, c.added) << c.name;
  }
}

TEST_F(HeroBossStackTest, ARowWithoutGapsAddsNothingInThatPhaseAndNeverHangs) {
  struct Case {
    const char* name;
    float gap, multiple;  // Param3, Param4
    int32_t stacks;       // after totals of 1000 and 30000
  };
  // The one stack comes from the first condition at 1000. With a gap of 0 or less the next target
  // would never move past the total, and a loop that waits for it wouldn't end; the same goes for
  // multiples of 0 or less. The 50000 keeps 30000 within the gap phase.
  const Case cases[] = {{"Param3 0", 0.0f, 50000.0f, 1},
                        {"Param3 below 0", -5.0f, 50000.0f, 1},
                        {"Param4 0", 500.0f, 0.0f, 1},
                        {"Param4 below 0", 500.0f, -1.0f, 1}};
  int32_t id = 880;
  for (const Case& c : cases)
    Row(id++, "BOSS_STACK_GUILD", {kGiven, 1000.0f, c.gap, c.multiple}, {.time = 9999.0f});
  CountingRow(kGiven);
  Build();
  id = 880;
  for (const Case& c : cases) {
    CharacterBase* boss = MakeUnit(false, 5);
    // Each case has its own row from 880 on, so Value(), which looks for kStack, can't be used
    // here; the given stacks are counted instead.
    boss->AddBuff(id++, boss, 0, {});
    Taken(boss, 1000.0);
    Taken(boss, 30000.0);
    EXPECT_EQ(boss->GetBuffCount(kGiven), c.stacks) << c.name;
  }
}

// ---- Permanent after a kill ---------------------------------------------------------------------

TEST_F(HeroBuffStacksTest, TheFirstKillMakesTheFirstApplicationPermanent) {
  Row(890, "QUEEN_BUFF_NOLIMIT_KILLS", {}, {.time = 3.0f, .stackable = true, .maxStack = 5});
  Build();
  CharacterBase* u = MakeUnit(true, 1);
  CharacterBase* victim = MakeUnit(false, 5);
  u->AddBuff(890, u, 0, {});
  u->AddBuff(890, u, 0, {});
  // Held by shared pointer, so the same application can be recognised and examined after others
  // have been added or removed.
  const std::shared_ptr<Buff_Container> first = u->m_lisBuffContainer.at(0);
  u->OnKills.raise(victim);
  // Turning off the time check is what makes it permanent: later steps no longer run its time
  // down.
  EXPECT_FALSE(first->IsCheckTime);
  u->OnKills.raise(victim);  // a second kill changes nothing more
  u->AddBuff(890, u, 0,
             {});  // applied after the kill: removable; its renewal keeps the first untimed
  ASSERT_EQ(u->GetBuffCount(890), 3);
  EXPECT_FALSE(first->IsCheckTime);
  // A dispel passes the first by; the others go.
  u->RemoveBuff(890, false, false, false);
  // Of the three applications the dispel takes the second and the third; the kill protected only
  // the first.
  EXPECT_EQ(u->GetBuffCount(890), 1);
  EXPECT_EQ(u->m_lisBuffContainer.at(0), first);
  // Three other ways of removing buffs are tried in turn, and each of them must pass the permanent
  // one by too.
  u->RemoveBuff_One();
  u->RemoveBuffAll();
  u->RemoveBuffMostTime(true, true);
  for (int i = 0; i < 40; ++i) u->UpdateBuff();  // ten seconds, far past its three
  EXPECT_EQ(u->GetBuffCount(890), 1);
  // The kill listener is gone while the buff itself is still on, so further kills have nothing
  // left to change.
  EXPECT_TRUE(u->OnKills.empty());
  // The first flag, now true, forces the removal, so even the permanent application can be taken
  // off.
  u->RemoveBuff(890, true, false, false);
  EXPECT_EQ(u->GetBuffCount(890), 0);
}

TEST_F(HeroBuffStacksTest, WithoutAKillTheBuffStaysRemovableAndTimed) {
  Row(895, "QUEEN_BUFF_NOLIMIT_KILLS", {}, {.time = 1.0f});
  // Two rows alike, so one can be dispelled and the other left to run out on the same unit.
  Row(896, "QUEEN_BUFF_NOLIMIT_KILLS", {}, {.time = 1.0f});
  Build();
  CharacterBase* u = MakeUnit(true, 1);
  u->AddBuff(895, u, 0, {});
  u->AddBuff(896, u, 0, {});
  u->RemoveBuff(895, false, false, false);
  EXPECT_FALSE(u->CheckBuffExist(895));
  // Eight steps count as 1.75 s, which is past the row's 1 s.
  for (int i = 0; i < 8; ++i) u->UpdateBuff();
  EXPECT_FALSE(u->CheckBuffExist(896));
}

}  // namespace
