// Hero marks and bindings: what each pays its caster, the caster's side or the attackers when the
// owner is hit, kills, dies or falls below its threshold, and that nothing reacts once the mark
// is gone.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroBuffFixture.h"
#include "battle/character/CharacterSkill_Active.h"

namespace {

using namespace combattest;
using Battle::AttackType;
using Battle::UnitNameID;
using herobufftest::HeroBuffFixture;

// The buffs the marks give: stackable to 99, so that each application shows as a stack.
constexpr int32_t kMarkGiven = 1300, kMarkSecond = 1301;

// Applies marks and bindings to an owner and checks what its hits, kills, death or low HP pay to
// the caster, the attacker or a whole side. Hits go through RecieveDamage, while most kills and
// deaths are told by raising OnKills or OnDeath directly, which keeps the rewards of a real kill
// out of the sums. Units enter the controller's current lists, where payments to a side or a range
// find them. Most tests then remove the mark and repeat the trigger, to show that its handlers
// went with it. Rows are added before Build, units made after it.
class HeroBuffMarksTest : public HeroBuffFixture {
 protected:
  void SetUp() override {
    HeroBuffFixture::SetUp();
    // The units of these tests have skill slots, so the skill rows are added here, ahead of the
    // Build in each test.
    AddSkillRows();
    for (int32_t id : {kMarkGiven, kMarkSecond})
      Buff({.id = id, .effects = {"MULT_HIT_DAMAGE"}, .stackable = true, .maxStack = 99});
  }
  // Several kinds take a buff id as a parameter. The parameters are floats, which hold ids of this
  // size exactly.
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect, float p1, float p2 = 0,
                                        float p3 = 0, float p4 = 0) {
    auto row = Buff({.id = id, .effects = {effect}});
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    row->Param4 = p4;
    return row;
  }
  // A unit with both skill slots, at a place on the field, in the controller's current lists.
  TestUnit* Unit(bool player, int32_t slot, float x = 0.0f) {
    TestUnit* u = MakeUnit(
        player, slot, [](Battle::CharacterStat& s) { s.ATK = 200.0f; }, 2);
    // Units that are given no place all stand at x 0, so a test about range or movement has to
    // pass its own.
    u->SetUnitPosition({x, 0.0f}, false);
    // The lists grow with each unit made. A test that runs several cases and pays a whole side has
    // to call ClearLists between them.
    return Listed(u);
  }
  // The attacker may be null, for a hit that nobody is paid for.
  static void Hit(CharacterBase* u, CharacterBase* attacker, float damage) {
    u->RecieveDamage(attacker, SureHit(AttackType::PHYSICAL, damage), false, std::nullopt);
  }
  // The heal has no source unit and goes in as a single tick of the HEAL type.
  static void Heal(CharacterBase* u, float amount) {
    u->RecieveDotDamage(nullptr, Battle::StatTransfer(AttackType::HEAL, amount, 0, 0));
  }
  static int32_t Count(const CharacterBase* u, int32_t id = kMarkGiven) {
    return u->GetBuffCount(id);
  }
};

// ---- Hits on the owner
// ------------------------------------------------------------------------------

TEST_F(HeroBuffMarksTest, AssassinMarkRaisesOnlyTheCastersHitsAndPaysTheKill) {
  // Param1 is the raise of the caster's hits, Param2 the mana for the kill and Param3 the buff for
  // it. The caster's hit of 100 becomes 130; the mana is cut to its whole part, 25 of 25.9.
  Row(1310, "ASS_MARK", 0.3f, 25.9f, kMarkGiven);
  Build();
  TestUnit* caster = Unit(true, 0);
  TestUnit* other = Unit(true, 1);
  TestUnit* owner = Unit(false, 5);
  owner->AddBuff(1310, caster, 0, {});
  Hit(owner, caster, 100);
  EXPECT_FLOAT_EQ(owner->CurHP, 870.0f);
  Hit(owner, other, 100);  // the raise was that hit's only
  EXPECT_FLOAT_EQ(owner->CurHP, 770.0f);
  // A kill of some other unit pays nothing: the mark compares the victim with its owner.
  caster->OnKills.raise(other);
  EXPECT_FLOAT_EQ(caster->CurMP, 0.0f);
  caster->OnKills.raise(owner);
  EXPECT_FLOAT_EQ(caster->CurMP, 25.0f);
  ASSERT_EQ(Count(caster), 1);
  EXPECT_EQ(caster->FindBuffWithBuffID(kMarkGiven)->Caster.get(), caster);
  owner->RemoveBuff(1310, true, false, false);
  Hit(owner, caster, 100);
  EXPECT_FLOAT_EQ(owner->CurHP, 670.0f);
  // After the removal the same kill is told again, and the stack count has to stay at 1.
  caster->OnKills.raise(owner);
  EXPECT_EQ(Count(caster), 1);
  // A killing hit of the caster: the mark still lies on the dying owner when the kill is told.
  TestUnit* victim = Unit(false, 6);
  victim->AddBuff(1310, caster, 0, {});
  Hit(victim, caster, 2000);
  EXPECT_TRUE(victim->IsDeath());
  // The two raised kills brought no general charge, since raising OnKills skips the code that
  // grants it. Only this real kill adds the 20, which makes 70 in all.
  EXPECT_FLOAT_EQ(caster->CurMP, 25.0f + 25.0f + 20.0f);  // the mark's, then every kill's charge
  EXPECT_EQ(Count(caster), 2);
}

TEST_F(HeroBuffMarksTest, CasterHealsFromTheOwnersHitsCases) {
  struct Case {
    const char* name;
    const char* effect;
    float p1, p2;
    float ownerHP, casterHP;  // after a hit of 100, the caster starting at 500
  };
  // The heal is a share of the damage after the raise: 100 x 1.2 = 120, and half of that is 60, so
  // the caster goes from 500 to 560. It goes to the caster, who here is on the owner's side, and
  // not to the attacker.
  const Case cases[] = {
      {"a binding heals half the final damage", "DARKELF_BIND", 0.5f, 0, 900, 550},
      {"a red hood mark raises the hit and heals of it", "REDHOOD_MARK", 0.2f, 0.5f, 880, 560},
      {"a red hood mark of no raise heals of the plain hit", "REDHOOD_MARK", 0.0f, 0.25f, 900, 525},
  };
  int32_t id = 1315;
  for (const Case& c : cases) Row(id++, c.effect, c.p1, c.p2);
  Build();
  id = 1315;
  for (const Case& c : cases) {
    TestUnit* attacker = Unit(true, 0);
    TestUnit* caster = Unit(false, 1);
    // At full HP a heal would not show.
    caster->SetHP_NoOptions(0.5f, false);
    TestUnit* owner = Unit(false, 5);
    owner->AddBuff(id, caster, 0, {});
    Hit(owner, attacker, 100);
    EXPECT_FLOAT_EQ(owner->CurHP, c.ownerHP) << c.name;
    EXPECT_FLOAT_EQ(caster->CurHP, c.casterHP) << c.name;
    owner->RemoveBuff(id++, true, false, false);
    // The raise lies on the owner only while the mark does; a rest here would make later hits
    // stronger.
    EXPECT_FLOAT_EQ(owner->MultHitDamage, 0.0f) << c.name;
    Hit(owner, attacker, 100);
    EXPECT_FLOAT_EQ(caster->CurHP, c.casterHP) << c.name << " after removal";
  }
}

TEST_F(HeroBuffMarksTest, PirateMarkDrainsAShareOfTheOwnersManaPerHit) {
  // The drain is a share of the mana the owner has at that moment, not of its maximum: 20 of 100,
  // then 16 of 80, then 12.8 of 64. The attacker receives what was drained, and the mark needs no
  // caster for it.
  Row(1320, "PIRATE_MARK", 0.2f);
  Build();
  TestUnit* attacker = Unit(true, 0);
  TestUnit* owner = Unit(false, 5);
  owner->CurMP = 100.0f;
  owner->AddBuff(1320, nullptr, 0, {});
  Hit(owner, attacker, 10);
  EXPECT_FLOAT_EQ(owner->CurMP, 80.0f);
  EXPECT_FLOAT_EQ(attacker->CurMP, 20.0f);
  Hit(owner, attacker, 10);
  EXPECT_FLOAT_EQ(owner->CurMP, 64.0f);
  EXPECT_FLOAT_EQ(attacker->CurMP, 36.0f);
  Hit(owner, nullptr, 10);  // drained without anybody to receive it
  EXPECT_FLOAT_EQ(owner->CurMP, 51.2f);
  owner->RemoveBuff(1320, true, false, false);
  Hit(owner, attacker, 10);
  EXPECT_FLOAT_EQ(owner->CurMP, 51.2f);
}

// ---- Deaths and kills
// -------------------------------------------------------------------------------

TEST_F(HeroBuffMarksTest, OwnersDeathPaysTheOtherSideCases) {
  struct Case {
    const char* name;
    const char* effect;
    float p2, p3;
    float otherHP, otherMP;  // each unit of the side opposite to the owner, from 500 HP and 0 mana
  };
  // The dark elf's tenth is of the full 1000 HP, so 500 becomes 600; a tenth of the current HP
  // would give 550.
  const Case cases[] = {
      {"a dark elf mark heals the other side a tenth of its HP", "DARKELF_MARK", 0, 0.1f, 600, 0},
      {"a pirate mark gives the other side mana", "PIRATE_MARK", 15, 0, 500, 15},
      {"a pirate mark of no death mana gives nothing", "PIRATE_MARK", 0, 0, 500, 0},
  };
  int32_t id = 1325;
  for (const Case& c : cases) Row(id++, c.effect, 0, c.p2, c.p3);
  Build();
  id = 1325;
  for (const Case& c : cases) {
    // Without this the units of the earlier cases would still be listed and paid along with the
    // new ones.
    ClearLists();
    std::vector<TestUnit*> others{Unit(true, 0), Unit(true, 1)};
    TestUnit* ally = Unit(false, 6);
    TestUnit* owner = Unit(false, 5);
    // The owner's ally is lowered as well, so that a heal reaching the wrong side would be seen.
    for (TestUnit* u : {others[0], others[1], ally}) u->SetHP_NoOptions(0.5f, false);
    owner->AddBuff(id++, nullptr, 0, {});
    // Only the event is raised. No unit gets credit for a kill, so the mana checked below comes
    // from the mark alone.
    owner->OnDeath.raise();
    for (TestUnit* u : others) {
      EXPECT_FLOAT_EQ(u->CurHP, c.otherHP) << c.name;
      EXPECT_FLOAT_EQ(u->CurMP, c.otherMP) << c.name;
    }
    EXPECT_FLOAT_EQ(ally->CurHP, 500.0f) << c.name;
    EXPECT_FLOAT_EQ(ally->CurMP, 0.0f) << c.name;
  }
}

TEST_F(HeroBuffMarksTest, DarkElfMarkTakesAShareOfTheCastersCurrentHPAtStart) {
  // The negative Param2 takes HP from the caster, as a share of the current value: 0.2 of 500 is
  // 100. Of the full HP it would be 200, leaving 300.
  Row(1330, "DARKELF_MARK", 0, -0.2f, 0);
  Build();
  TestUnit* caster = Unit(true, 0);
  caster->SetHP_NoOptions(0.5f, false);
  TestUnit* owner = Unit(false, 5);
  // Counted beforehand, because only the marker added by the loss matters.
  const size_t markers = MarkerCount();
  owner->AddBuff(1330, caster, 0, {});
  EXPECT_FLOAT_EQ(caster->CurHP, 400.0f);
  EXPECT_GT(MarkerCount(), markers);
  owner->AddBuff(1330, nullptr, 0, {});  // a renewal does not start it again
  EXPECT_FLOAT_EQ(caster->CurHP, 400.0f);
}

TEST_F(HeroBuffMarksTest, BindingGivesManaAtTheOwnersDeath) {
  // Param1 is 0, so the binding heals nothing here. Its mana is paid with the fraction, 12.5,
  // unlike the assassin mark's, which is cut to a whole number.
  Row(1331, "DARKELF_BIND", 0, 12.5f);
  Build();
  TestUnit* caster = Unit(false, 1);
  TestUnit* owner = Unit(false, 5);
  owner->AddBuff(1331, caster, 0, {});
  owner->OnDeath.raise();
  EXPECT_FLOAT_EQ(caster->CurMP, 12.5f);
}

TEST_F(HeroBuffMarksTest, QueenMarkGivesTheCasterATKByTheOwnersMissingHP) {
  // Param1 scales the ATK bonus, Param2 is the mana for a kill by the owner and Param3 the buff
  // given at the owner's death. The bonus is Param1 x missing HP ratio x ATK, worked out anew when
  // the ratio changes: 600 missing gives 0.5 x 0.6 x 200 = 60, and 800 missing gives 80.
  Row(1335, "QUEEN_MARK", 0.5f, 20, kMarkGiven);
  Build();
  TestUnit* caster = Unit(true, 0);
  TestUnit* owner = Unit(false, 5);
  TestUnit* victim = Unit(true, 1);
  owner->AddBuff(1335, caster, 0, {});
  EXPECT_FLOAT_EQ(caster->GetTotalStat(Battle::CharacterStat::StatType::ATK), 200.0f);
  Hit(owner, victim, 600);  // 40 % left: 0.5 x 0.6 of the default 200
  EXPECT_FLOAT_EQ(caster->GetTotalStat(Battle::CharacterStat::StatType::ATK), 260.0f);
  // The number of stat entries is compared because the total alone could not show an entry added
  // without effect.
  const size_t stats = caster->StatList.size();
  Hit(owner, victim, 0.4f);  // a hit that truncates to nothing changes no ratio
  EXPECT_EQ(caster->StatList.size(), stats);
  Heal(owner, 600);  // full HP: ratio 0
  EXPECT_FLOAT_EQ(caster->GetTotalStat(Battle::CharacterStat::StatType::ATK), 200.0f);
  Hit(owner, victim, 800);
  EXPECT_FLOAT_EQ(caster->GetTotalStat(Battle::CharacterStat::StatType::ATK), 280.0f);
  // Here the owner is the killer: its kills and its death both pay the caster.
  owner->OnKills.raise(victim);
  EXPECT_FLOAT_EQ(caster->CurMP, 20.0f);
  owner->OnDeath.raise();
  EXPECT_EQ(Count(caster), 1);
  EXPECT_EQ(caster->FindBuffWithBuffID(kMarkGiven)->Caster.get(), caster);
  owner->RemoveBuff(1335, true, false, false);
  // The bonus of 80 has to leave with the mark, and the hit after it must not bring a new one.
  EXPECT_FLOAT_EQ(caster->GetTotalStat(Battle::CharacterStat::StatType::ATK), 200.0f);
  Hit(owner, victim, 100);
  EXPECT_FLOAT_EQ(caster->GetTotalStat(Battle::CharacterStat::StatType::ATK), 200.0f);
}

TEST_F(HeroBuffMarksTest, QueenMarkWithoutACasterDoesNothing) {
  Row(1336, "QUEEN_MARK", 0.5f, 20, kMarkGiven);
  Build();
  TestUnit* owner = Unit(false, 5);
  // With no caster the three triggers below must run through without a receiver. The owner is
  // checked afterwards to show that nothing falls back on it.
  owner->AddBuff(1336, nullptr, 0, {});
  Hit(owner, nullptr, 600);
  owner->OnKills.raise(owner);
  owner->OnDeath.raise();
  EXPECT_EQ(Count(owner), 0);
  EXPECT_FLOAT_EQ(owner->CurMP, 0.0f);
}

TEST_F(HeroBuffMarksTest, QueenSlowTellsTheCasterAtStartAndRenewal) {
  Row(1337, "QUEEN_SLOW", 0);
  Build();
  TestUnit* caster = Unit(true, 0);
  TestUnit* owner = Unit(false, 5);
  owner->AddBuff(1337, caster, 0, {});
  EXPECT_TRUE(caster->Queen_bDebuffSuccess);
  // Cleared by hand, so that the second check can only pass if the renewal sets it again. The dark
  // elf mark, by contrast, acts at its start only.
  caster->Queen_bDebuffSuccess = false;
  owner->AddBuff(1337, caster, 0, {});
  EXPECT_TRUE(caster->Queen_bDebuffSuccess);
}

// ---- MIDNIGHT
// -----------------------------------------------------------------------------------------

TEST_F(HeroBuffMarksTest, MidnightMarkInItsSteps) {
  // Param1 is the owner's HP ratio from which the mark acts, Param2 the attacker's buff, Param3
  // the caster's mana and Param4 the seconds between two gifts of mana.
  Row(1340, "MIDNIGHT_MARK", 0.5f, kMarkGiven, 30, 5);
  // This row serves signature levels 20 to 29, which the 25 below falls into. Param1 is a further
  // buff for the attacker, Param2 the buff for the owner and its allies nearby, and Param3 the
  // range.
  Extra(5203, kMarkSecond, kMarkSecond, 1.5f);
  Build();
  TestUnit* caster = Unit(true, 0, -1.0f);
  caster->UnitID_Enum = UnitNameID::MIDNIGHT;
  caster->SignatureLV = 25;
  TestUnit* attacker = Unit(true, 1, -1.0f);
  TestUnit* owner = Unit(false, 5, 0.5f);
  TestUnit* near = Unit(false, 6, 1.9f);  // 1.4 away
  TestUnit* far = Unit(false, 7, 2.0f);   // exactly 1.5 away: not strictly within
  // The hit of 10 leaves 600, above the half. The later start at 510 ends at exactly 500, which
  // shows that the ratio is taken after the damage and that equality counts.
  owner->SetHP_NoOptions(0.61f, false);
  owner->AddBuff(1340, caster, 0, {});
  auto cooldowns = [&](float s) {
    // Slots 0 to 2 are set alike, so the check below can tell a full reset from a partial one.
    for (int32_t slot = 0; slot <= 2; ++slot) caster->SetSkillCooltime(slot, s);
  };
  auto cooldownsAre = [&](float s) {
    for (int32_t slot = 0; slot <= 2; ++slot)
      if (caster->FindActiveSkillWithSlot(slot)->CurCD() != s) return false;
    return true;
  };
  cooldowns(3.0f);
  // Above the HP condition: nothing.
  Hit(owner, attacker, 10);
  EXPECT_EQ(Count(attacker), 0);
  EXPECT_TRUE(cooldownsAre(3.0f));
  // At it: both buffs on the attacker, the cool-downs reset, the mana, the allies in range.
  owner->SetHP_NoOptions(0.51f, false);
  Hit(owner, attacker, 10);
  EXPECT_EQ(Count(attacker), 1);
  EXPECT_EQ(Count(attacker, kMarkSecond), 1);
  EXPECT_EQ(attacker->FindBuffWithBuffID(kMarkGiven)->Caster.get(), caster);
  EXPECT_TRUE(cooldownsAre(0.0f));
  EXPECT_FLOAT_EQ(caster->CurMP, 30.0f);
  // The owner counts as being in its own range.
  EXPECT_EQ(Count(owner, kMarkSecond), 1);
  EXPECT_EQ(Count(near, kMarkSecond), 1);
  EXPECT_EQ(Count(far, kMarkSecond), 0);
  EXPECT_EQ(Count(caster, kMarkSecond), 0);  // the other side's
  // Within the mana cool-down: the cool-downs again, no mana.
  cooldowns(3.0f);
  Hit(owner, attacker, 10);
  // Only the mana has a cool-down; the attacker's buff and the reset come with each hit that
  // qualifies.
  EXPECT_EQ(Count(attacker), 2);
  EXPECT_TRUE(cooldownsAre(0.0f));
  EXPECT_FLOAT_EQ(caster->CurMP, 30.0f);
  // The owner's steps count it down.
  StepSeconds(1.0f);
  // Five steps of 1 s use up the 5 s of Param4, so the next hit pays mana again: 30 + 30.
  for (int i = 0; i < 5; ++i) owner->OnAlways.raise();
  Hit(owner, attacker, 10);
  EXPECT_FLOAT_EQ(caster->CurMP, 60.0f);
  // A hit of the owner's own side does nothing.
  Hit(owner, near, 10);
  EXPECT_EQ(Count(near), 0);
  // A dead caster ends the mark on the next hit, which gives nothing.
  caster->SetFlag(Battle::CharacterFlag::DEATH, true);
  // The flag was set without raising OnDeath, so the mark learns of the death only through this
  // hit. It removes itself before giving anything, and the attacker keeps its three stacks.
  Hit(owner, attacker, 10);
  EXPECT_FALSE(owner->CheckBuffExist(1340));
  EXPECT_EQ(Count(attacker), 3);
}

TEST_F(HeroBuffMarksTest, MidnightSignatureTierCases) {
  struct Case {
    const char* name;
    UnitNameID hero;
    int32_t signature;
    int32_t row;  // the row whose attacker buff lands; 0 none
  };
  // The tens of the level choose the row, up to the fourth: level 29 stays with 5203, and 40 uses
  // 5204 just as 30 does. A level of -1 or a caster other than MIDNIGHT gives no row.
  const Case cases[] = {
      {"no signature", UnitNameID::MIDNIGHT, -1, 0},
      {"tier 0", UnitNameID::MIDNIGHT, 0, 5201},
      {"still tier 0 at 9", UnitNameID::MIDNIGHT, 9, 5201},
      {"tier 10", UnitNameID::MIDNIGHT, 10, 5202},
      {"tier 20 up to 29", UnitNameID::MIDNIGHT, 29, 5203},
      {"tier 30", UnitNameID::MIDNIGHT, 30, 5204},
      {"above 30", UnitNameID::MIDNIGHT, 40, 5204},
      {"another hero has none", UnitNameID::QUEEN, 30, 0},
  };
  // The ratio of 1.0 lets the mark act at any HP, and with no buff or mana of its own only the
  // signature row can give something.
  Row(1341, "MIDNIGHT_MARK", 1.0f, 0, 0, 0);
  for (int32_t row = 5201; row <= 5204; ++row) {
    Buff({.id = row, .effects = {"MULT_HIT_DAMAGE"}});
    // Each row names the buff with its own id, so the buff that lands tells which row was read.
    Extra(row, static_cast<float>(row));
  }
  Build();
  for (const Case& c : cases) {
    TestUnit* caster = Unit(true, 0);
    caster->UnitID_Enum = c.hero;
    caster->SignatureLV = c.signature;
    TestUnit* attacker = Unit(true, 1);
    TestUnit* owner = Unit(false, 5);
    owner->AddBuff(1341, caster, 0, {});
    Hit(owner, attacker, 10);
    // All four ids are checked, so a second row being applied as well would be noticed.
    for (int32_t row = 5201; row <= 5204; ++row)
      EXPECT_EQ(attacker->CheckBuffExist(row), row == c.row) << c.name << " row " << row;
  }
}

// ---- RDRAGON
// ------------------------------------------------------------------------------------------

TEST_F(HeroBuffMarksTest, RedDragonMarkMovesTheCasterBesideTheOwnerCases) {
  struct Case {
    const char* name;
    Battle::Direction facing;
    float casterX;
  };
  // The caster lands 1.5, the row's Param2, from the owner on the side it faces: 0.5 - 1.5 = -1 to
  // the left, 0.5 + 1.5 = 2 to the right.
  const Case cases[] = {
      {"an owner facing left", Battle::Direction::LEFT, -1.0f},
      {"an owner facing right", Battle::Direction::RIGHT, 2.0f},
  };
  Row(1345, "RDRAGON_MARK", 0.3f, 1.5f, kMarkGiven, kMarkSecond);
  Build();
  for (const Case& c : cases) {
    // The start differs from both landing places, so a caster that was not moved cannot pass.
    TestUnit* caster = Unit(true, 0, -1.8f);
    TestUnit* owner = Unit(false, 5, 0.5f);
    owner->SetDirection(c.facing);
    owner->AddBuff(1345, caster, 0, {});
    // 350 HP is 35 %, still above the 0.3 of Param1: the mark stays and the caster does not move.
    Hit(owner, nullptr, 650);
    EXPECT_TRUE(owner->CheckBuffExist(1345)) << c.name;
    EXPECT_FLOAT_EQ(caster->CenterPosition().x, -1.8f) << c.name;
    Hit(owner, nullptr, 50);  // 30 %
    // Reaching the threshold uses the mark up: it moves the caster, gives the owner both buffs and
    // is gone.
    EXPECT_FALSE(owner->CheckBuffExist(1345)) << c.name;
    EXPECT_FLOAT_EQ(caster->CenterPosition().x, c.casterX) << c.name;
    EXPECT_FLOAT_EQ(caster->CenterPosition().y, 0.0f) << c.name;
    EXPECT_EQ(Count(owner), 1) << c.name;
    EXPECT_EQ(Count(owner, kMarkSecond), 1) << c.name;
    EXPECT_EQ(owner->FindBuffWithBuffID(kMarkGiven)->Caster.get(), caster) << c.name;
  }
}

TEST_F(HeroBuffMarksTest, RedDragonMarkEndsWithItsCaster) {
  Row(1346, "RDRAGON_MARK", 0.3f, 1.5f, kMarkGiven, kMarkSecond);
  Build();
  TestUnit* caster = Unit(true, 0);
  TestUnit* owner = Unit(false, 5);
  owner->AddBuff(1346, caster, 0, {});
  // The mark also listens to its caster's death, and then ends without giving its buffs.
  caster->OnDeath.raise();
  EXPECT_FALSE(owner->CheckBuffExist(1346));
  // This leaves 200 HP, below the threshold, and would set off a mark that was still listening.
  Hit(owner, nullptr, 800);
  EXPECT_EQ(Count(owner), 0);
  // Below the threshold at start: it acts at once.
  TestUnit* low = Unit(false, 6);
  low->SetHP_NoOptions(0.2f, false);
  low->AddBuff(1346, caster, 0, {});
  EXPECT_FALSE(low->CheckBuffExist(1346));
  EXPECT_EQ(Count(low), 1);
  caster->OnDeath.raise();  // withdrawn with the mark
}

// ---- FLOWER and GAMBLER
// -------------------------------------------------------------------------------

TEST_F(HeroBuffMarksTest, FlowerProvokePaysTheCasterAndDrawsOnAttacksOnIt) {
  // Param1 is the chance that the owner's attack on the caster brings the owner a buff, Param2
  // that buff, and Param3 the mana the caster gets for each hit it takes.
  Row(1350, "FLOWER_PROVOKE_TARGET", 0.5f, kMarkGiven, 7);
  Build();
  TestUnit* caster = Unit(true, 0);
  TestUnit* other = Unit(true, 1);
  TestUnit* owner = Unit(false, 5);
  owner->AddBuff(1350, caster, 0, {});
  const Buff_Base* provoke = owner->FindBuffWithBuffID(1350);
  EXPECT_TRUE(provoke->FlagEquals(BuffFlag::PROVOKE));
  EXPECT_EQ(provoke->GetBuffTarget(), caster);
  // A critical and a plain hit pay the same: 7 + 7 = 14.
  caster->OnHitWithCritical.raise(false);
  caster->OnHitWithCritical.raise(true);
  EXPECT_FLOAT_EQ(caster->CurMP, 14.0f);
  // An attack on another unit draws nothing.
  const float draw = PeekDraw(0.0f, 1.0f);
  owner->OnAttack_Target_FXID_Critical.raise(other, 1, false);
  EXPECT_EQ(PeekDraw(0.0f, 1.0f), draw);
  int32_t expected = 0;
  for (int i = 0; i < 20; ++i) {
    // The next draw is read before the attack that uses it. A draw equal to the chance still
    // counts here, where the cook's expiry roll has to be strictly below.
    expected += PeekDraw(0.0f, 1.0f) <= 0.5f ? 1 : 0;
    owner->OnAttack_Target_FXID_Critical.raise(caster, 1, false);
  }
  EXPECT_EQ(Count(owner), expected);
  // The 20 attacks must include both a success and a miss, or the comparison above proves little.
  EXPECT_GT(expected, 0);
  EXPECT_LT(expected, 20);
  owner->RemoveBuff(1350, true, false, false);
  caster->OnHitWithCritical.raise(false);
  EXPECT_FLOAT_EQ(caster->CurMP, 14.0f);
}

// Adds the four card suits to the buffs of the marks tests and checks what happens when an owner
// holds the full set. The suits are plain rows whose effect names tell them apart, and they are
// registered in SetUp so that each test only has to call Build. One test follows the removals and
// the card event, the other the extra buff that a GAMBLER's signature may give.
class HeroBuffGamblerTest : public HeroBuffMarksTest {
 protected:
  static constexpr int32_t kSpade = 1360, kHeart = 1361, kClover = 1362, kDiamond = 1363;
  void SetUp() override {
    HeroBuffMarksTest::SetUp();
    const std::pair<int32_t, const char*> suits[] = {
        {kSpade, "SPADE"}, {kHeart, "HEART"}, {kClover, "CLOVER"}, {kDiamond, "DIAMOND"}};
    for (auto [id, effect] : suits) Buff({.id = id, .effects = {effect}});
  }
};

TEST_F(HeroBuffGamblerTest, TheFourthSuitTakesAllFourAndFiresTheCardEvent) {
  Build();
  TestUnit* caster = Unit(true, 0);
  TestUnit* owner = Unit(false, 5);
  std::vector<CharacterBase*> fired;
  // The handle is declared after the vector its lambda refers to and is therefore destroyed before
  // it.
  auto heard =
      caster->OnActivateGamblerCardEffect.add_scoped([&](CharacterBase* u) { fired.push_back(u); });
  std::vector<int32_t> removed;
  auto gone = owner->OnRemoveBuff.add_scoped([&](int32_t id) { removed.push_back(id); });
  // Applied in another order than the one expected for the removals, which shows that the suits
  // are taken in a fixed order and not in the order they came.
  for (int32_t id : {kDiamond, kClover, kSpade}) owner->AddBuff(id, caster, 0, {});
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(removed.empty());
  owner->AddBuff(kHeart, caster, 0, {});
  EXPECT_EQ(fired, std::vector<CharacterBase*>{owner});
  EXPECT_EQ(removed, (std::vector<int32_t>{kSpade, kHeart, kClover, kDiamond}));
  // The fourth suit does not stay behind either, although it was applied only in this call.
  EXPECT_TRUE(owner->m_lisBuff.empty());
}

TEST_F(HeroBuffGamblerTest, SignatureHeartCases) {
  struct Case {
    const char* name;
    UnitNameID hero;
    int32_t signature, ultLevel;
    float chance;
    bool draws;
    int32_t heart;  // the buff the owner keeps; 0 none
  };
  // The level of the skill in slot 1 picks Param1, Param2 or Param3 as the buff, and Param4 is the
  // chance. Level 4 has no parameter to pick, yet the draw is still used up; without a row, at
  // signature 19 or for another hero, nothing is drawn.
  const Case cases[] = {
      {"signature 20, level 1: Param1", UnitNameID::GAMBLER, 20, 1, 1.0f, true, kMarkGiven},
      {"level 2: Param2", UnitNameID::GAMBLER, 30, 2, 1.0f, true, kMarkSecond},
      {"level 3: Param3, a chance of 0 never lands", UnitNameID::GAMBLER, 20, 3, 0.0f, true, 0},
      {"level 4 has no heart but still draws", UnitNameID::GAMBLER, 20, 4, 1.0f, true, 0},
      {"signature 19: no row", UnitNameID::GAMBLER, 19, 1, 1.0f, false, 0},
      {"another hero", UnitNameID::QUEEN, 30, 1, 1.0f, false, 0},
  };
  // Each case sets the row's chance.
  auto row = Extra(Buff_Gambler_Card::kSignatureRow, kMarkGiven, kMarkSecond, kMarkGiven, 0);
  Build();
  for (const Case& c : cases) {
    // This reaches the battle although Build has already run, because the table holds this same
    // row object.
    row->Param4 = c.chance;
    TestUnit* caster = Unit(true, 0);
    caster->UnitID_Enum = c.hero;
    caster->SignatureLV = c.signature;
    caster->FindActiveSkillWithSlot(1)->SkillLV = c.ultLevel;
    TestUnit* owner = Unit(false, 5);
    for (int32_t id : {kSpade, kHeart, kClover}) owner->AddBuff(id, caster, 0, {});
    // Read after three suits and right before the fourth, so any change comes from completing the
    // set.
    const float draw = PeekDraw(0.0f, 1.0f);
    owner->AddBuff(kDiamond, caster, 0, {});
    // A next value that differs means that a draw was used, even where no buff came of it.
    EXPECT_EQ(PeekDraw(0.0f, 1.0f) != draw, c.draws) << c.name;
    for (int32_t id : {kMarkGiven, kMarkSecond})
      EXPECT_EQ(owner->CheckBuffExist(id), id == c.heart) << c.name << " buff " << id;
  }
}

}  // namespace
