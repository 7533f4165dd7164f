// The buffs that chain buffs: the triggered kinds on their owner's events (and only while they
// last), the HP threshold acting once, the renewal, mana and replacement kinds, the release kinds
// by the kind of their removal, and the stack kinds at their counts.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CombatFixture.h"

namespace {

using namespace combattest;
using Battle::AttackType;

// The buff the kinds apply: stackable to 99, so that each application shows as a stack.
constexpr int32_t kApplied = 1200;

// Each test adds its rows, calls Build, then makes units and puts the triggering buff on them. The
// outcome is read as the stack count of kApplied on the unit that should receive it. Row ids are
// counted up from a base in the order of the cases, so a case and its row are matched by position
// alone.
class BuffTriggerTest : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    Buff({.id = kApplied, .effects = {"MULT_HIT_DAMAGE"}, .stackable = true, .maxStack = 99});
  }
  // A maxStack above 0 also makes the row stackable; the default of 0 gives a row that a second
  // application renews.
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect, float p1, float p2 = 0,
                                        float time = 10.0f, int32_t maxStack = 0) {
    auto row = Buff({.id = id,
                     .effects = {effect},
                     .time = time,
                     .stackable = maxStack > 0,
                     .maxStack = maxStack});
    // The parameters go in through the returned pointer, so this has to happen before the test
    // calls Build.
    row->Param1 = p1;
    row->Param2 = p2;
    return row;
  }
  static int32_t Applied(const CharacterBase* u) { return u->GetBuffCount(kApplied); }
};

// ---- Attack and critical triggers
// -----------------------------------------------------------------

TEST_F(BuffTriggerTest, AttackTriggerCases) {
  // A filled applied list needs one entry per attack, because the loop reads it with the index of
  // criticals.
  struct Case {
    const char* name;
    const char* effect;
    float p1, p2;
    std::vector<bool> criticals;   // the owner's attacks
    bool draws;                    // each attack draws once
    std::vector<int32_t> applied;  // the target's stacks after each attack; empty: by the draw
  };
  const Case cases[] = {
      {"a chance of 1.5 applies every time without a draw",
       "ADDBUFF_ATTACK",
       1.5f,
       kApplied,
       {false, true, false},
       false,
       {1, 2, 3}},
      {"a chance of exactly 1 applies without a draw",
       "ADDBUFF_ATTACK",
       1.0f,
       kApplied,
       {false, false},
       false,
       {1, 2}},
      {"a chance of 0.25 applies when the draw falls below it",
       "ADDBUFF_ATTACK",
       0.25f,
       kApplied,
       std::vector<bool>(40, false),
       true,
       {}},
      {"a chance of 0 never listens", "ADDBUFF_ATTACK", 0, kApplied, {false, true}, false, {0, 0}},
      {"an id of 0 never listens", "ADDBUFF_ATTACK", 1.5f, 0, {false, true}, false, {0, 0}},
      {"a critical trigger applies on critical attacks",
       "ADDBUFF_CRITICAL",
       kApplied,
       0,
       {false, true, true, false},
       false,
       {0, 1, 2, 2}},
      {"a critical trigger of id 0 never listens", "ADDBUFF_CRITICAL", 0, 0, {true}, false, {0}},
  };
  // The first case gets row 1210 and the seventh 1216. The second loop restarts at 1210, so
  // inserting a case in the middle shifts the ids without breaking the match.
  int32_t id = 1210;
  for (const Case& c : cases) Row(id++, c.effect, c.p1, c.p2);
  Build();
  id = 1210;
  for (const Case& c : cases) {
    // New units per case let the stacks start from 0.
    CharacterBase* owner = MakeUnit(true, 0);
    CharacterBase* target = MakeUnit(false, 5);
    owner->AddBuff(id, nullptr, 0, {});
    int32_t expected = 0;
    for (size_t i = 0; i < c.criticals.size(); ++i) {
      // Peeking shows the next draw without using it up, so it has to come before the event that
      // may consume it.
      const float draw = PeekDraw(0.0f, 1.0f);
      // The comparison is strict: at a chance of 0.25 a draw of 0.2 adds a stack and a draw of
      // 0.25 does not.
      if (c.applied.empty())
        expected += draw < c.p1 ? 1 : 0;
      else
        expected = c.applied[i];
      // The event is raised directly, so the trigger is tested without an attack being calculated.
      owner->OnAttack_Target_FXID_Critical.raise(target, 7, c.criticals[i]);
      EXPECT_EQ(Applied(target), expected) << c.name << " attack " << i;
      // A second peek gives a different number exactly when the trigger used the first one. That
      // separates a chance of 1 or more, which must leave the sequence untouched, from a chance
      // that is really drawn.
      EXPECT_EQ(PeekDraw(0.0f, 1.0f) != draw, c.draws) << c.name << " attack " << i;
      if (expected > 0) {
        EXPECT_EQ(target->FindBuffWithBuffID(kApplied)->Caster.get(), owner) << c.name;
      }
    }
    // The seeded draws fell on both sides of the chance.
    if (c.applied.empty()) {
      // With 40 attacks at 0.25 about 10 stacks are expected. A count of 0 or 40 would mean that
      // the draws never tested one side of the comparison.
      EXPECT_GT(expected, 0) << c.name;
      EXPECT_LT(expected, 40) << c.name;
    }
    // Gone with the buff.
    owner->RemoveBuff(id++, true, false, false);
    // Counted after the removal, so the comparison covers just the one event that follows.
    const int32_t before = Applied(target);
    // Raised as a critical, since that would set off both the attack kind and the critical kind if
    // either still listened.
    owner->OnAttack_Target_FXID_Critical.raise(target, 7, true);
    EXPECT_EQ(Applied(target), before) << c.name << " after removal";
  }
}

// ---- Dodge, hit and kill triggers
// -----------------------------------------------------------------

TEST_F(BuffTriggerTest, DodgeHitAndKillTriggers) {
  // The dodge kind takes the id to apply from Param1. The hit and kill kinds need no id, because
  // what they renew is their own buff.
  Row(1220, "ADDBUFF_DODGE", kApplied);
  Row(1221, "ADDBUFF_HIT", 0, 0, 10.0f);
  Row(1222, "RENEW_KILL", 0, 0, 10.0f);
  Build();
  CharacterBase* caster = MakeUnit(false, 1);
  // The enemy stands on the other side from both u and the caster; the kill checks below depend on
  // that.
  CharacterBase* enemy = MakeUnit(true, 0);
  CharacterBase* u = MakeUnit(false, 5);
  // A dodge: the owner as caster.
  u->AddBuff(1220, nullptr, 0, {});
  u->OnAvoidWithAttacker.raise(enemy);
  u->OnAvoidWithAttacker.raise(enemy);
  EXPECT_EQ(Applied(u), 2);
  EXPECT_EQ(u->FindBuffWithBuffID(kApplied)->Caster.get(), u);
  // A hit taken renews the buff with its own caster.
  u->AddBuff(1221, caster, 0, {});
  // The first update does not count down and the other 199 take about 0.0208 seconds each, so
  // roughly 5.9 of the 10 seconds remain.
  for (int i = 0; i < 200; ++i) u->UpdateBuff();
  const Buff_Base* hit = u->FindBuffWithBuffID(1221);
  EXPECT_LT(hit->CurrentCoolTime(), 6.0f);
  u->RecieveDamage(enemy, SureHit(AttackType::PHYSICAL, 10), false, std::nullopt);
  // The buff is looked up again instead of read through hit, so the check does not depend on the
  // same object surviving the renewal.
  EXPECT_FLOAT_EQ(u->FindBuffWithBuffID(1221)->CurrentCoolTime(), 10.0f);
  EXPECT_EQ(u->FindBuffWithBuffID(1221)->Caster.get(), caster);
  // A kill of the other side renews; one of the own side does not.
  u->AddBuff(1222, nullptr, 0, {});
  for (int i = 0; i < 200; ++i) u->UpdateBuff();
  // Taken before the kill of the own side, which must leave exactly this value; the kill of the
  // enemy then brings back the full 10.
  const float left = u->FindBuffWithBuffID(1222)->CurrentCoolTime();
  u->OnKills.raise(caster);
  EXPECT_FLOAT_EQ(u->FindBuffWithBuffID(1222)->CurrentCoolTime(), left);
  u->OnKills.raise(enemy);
  EXPECT_FLOAT_EQ(u->FindBuffWithBuffID(1222)->CurrentCoolTime(), 10.0f);
}

// ---- HP threshold
// ---------------------------------------------------------------------------------

TEST_F(BuffTriggerTest, HPThresholdCases) {
  // applied holds one entry more than hits, the first being the count right after the buff went
  // on.
  struct Case {
    const char* name;
    float ratio;
    int32_t id;
    float startRatio;
    std::vector<float> hits;       // positive damage, negative heals
    std::vector<int32_t> applied;  // after the start, then after each hit
  };
  // Units have 1000 HP. In the first case 300 is already below the threshold of 500; the heal
  // brings 800 and the hit 400, a second fall that applies nothing. In the third, 1000 falls to
  // 700 and then 400, where the buff is applied, and the last hit adds no more.
  const Case cases[] = {
      {"below at start: at once, and never again", 0.5f, kApplied, 0.3f, {-500, 400}, {1, 1, 1}},
      {"at the threshold exactly", 0.5f, kApplied, 0.5f, {}, {1}},
      {"above at start: on the fall below", 0.5f, kApplied, 1.0f, {300, 300, 100}, {0, 0, 1, 1}},
      {"an id of 0 never listens", 0.5f, 0, 0.3f, {100}, {0, 0}},
  };
  int32_t id = 1230;
  for (const Case& c : cases) Row(id++, "ADDBUFF_LESSHP", c.ratio, static_cast<float>(c.id));
  Build();
  id = 1230;
  for (const Case& c : cases) {
    CharacterBase* u = MakeUnit(false, 5);
    // The HP has to be set before the buff goes on, because the kind compares it with the
    // threshold at its start too.
    u->SetHP_NoOptions(c.startRatio, false);
    u->AddBuff(id++, nullptr, 0, {});
    EXPECT_EQ(Applied(u), c.applied[0]) << c.name;
    for (size_t i = 0; i < c.hits.size(); ++i) {
      // The sign picks the path: 300 is dealt as damage, while -500 is negated and arrives as a
      // heal of 500.
      if (c.hits[i] > 0)
        u->RecieveDamage(nullptr, SureHit(AttackType::PHYSICAL, c.hits[i]), false, std::nullopt);
      else
        u->RecieveDotDamage(nullptr, Battle::StatTransfer(AttackType::HEAL, -c.hits[i], 0, 0));
      EXPECT_EQ(Applied(u), c.applied[i + 1]) << c.name << " hit " << i;
    }
  }
}

// ---- Renewal, mana and replacement
// ----------------------------------------------------------------

TEST_F(BuffTriggerTest, RenewalManaAndReplacement) {
  // This kind reads the id from Param2, so Param1 stays 0.
  Row(1240, "ADDBUFF_RENEW_P2", 0, kApplied);
  Row(1241, "ADDMP", 30.5f);
  // Param1 is the id to be replaced and Param2 the one applied in its place.
  Row(1242, "CHANGE_BUFF", 1243, 1244);
  Row(1243, "MULT_HIT_DAMAGE", 0);
  Row(1244, "MULT_HIT_DAMAGE", 0);
  Build();
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(1240, nullptr, 0, {});
  // The first application is a start and not a renewal, so nothing has been applied yet.
  EXPECT_EQ(Applied(u), 0);
  u->AddBuff(1240, nullptr, 0, {});
  u->AddBuff(1240, nullptr, 0, {});
  EXPECT_EQ(Applied(u), 2);  // once per renewal
  u->AddBuff(1241, nullptr, 0, {});
  // The fraction is kept here, unlike the mana given on release, where 25.7 becomes 25.
  EXPECT_FLOAT_EQ(u->CurMP, 30.5f);
  // Replacement: only the owner's applications change, while the buff lasts.
  CharacterBase* a = MakeUnit(false, 1);
  CharacterBase* b = MakeUnit(false, 2);
  a->AddBuff(1242, nullptr, 0, {});
  u->AddBuff(1243, a, 0, {});
  EXPECT_FALSE(u->CheckBuffExist(1243));
  EXPECT_TRUE(u->CheckBuffExist(1244));
  // Here u is the caster and does not hold 1242, so the row lands unchanged.
  b->AddBuff(1243, u, 0, {});
  EXPECT_TRUE(b->CheckBuffExist(1243));
  a->RemoveBuff(1242, true, false, false);
  // A unit without either row shows which of the two arrives once the replacement has ended.
  CharacterBase* c = MakeUnit(false, 3);
  c->AddBuff(1243, a, 0, {});
  EXPECT_TRUE(c->CheckBuffExist(1243));
}

// ---- Release
// --------------------------------------------------------------------------------------

TEST_F(BuffTriggerTest, ReleaseCases) {
  // With expire the buff runs out through updates; without it RemoveBuff takes it off early. Each
  // kind reacts to one of the two forms.
  struct Case {
    const char* name;
    const char* effect;
    float p1, p2;
    bool expire;  // else cleansed
    int32_t ownerApplied, casterApplied;
    float ownerMP;
  };
  const float id = kApplied;
  const Case cases[] = {
      {"a release on expiry", "RELEASE_BUFF", id, 0, true, 1, 0, 0},
      {"a cleansed release applies nothing", "RELEASE_BUFF", id, 0, false, 0, 0, 0},
      {"a release from Param2", "RELEASE_BUFF_P2", 0, id, true, 1, 0, 0},
      {"a release on the caster", "RELEASE_BUFF_CASTER", id, 0, true, 0, 1, 0},
      {"a cleansed release on the caster applies nothing", "RELEASE_BUFF_CASTER", id, 0, false, 0,
       0, 0},
      {"a release on removal, cleansed", "RELEASE_BUFF_REMOVED", id, 0, false, 1, 0, 0},
      {"a release on removal that expires applies nothing", "RELEASE_BUFF_REMOVED", id, 0, true, 0,
       0, 0},
      {"a release on removal from Param2", "RELEASE_BUFF_REMOVED_P2", 0, id, false, 1, 0, 0},
      {"mana on expiry, truncated", "RELEASE_ADDMP", 25.7f, 0, true, 0, 0, 25},
      {"no mana when cleansed", "RELEASE_ADDMP", 25, 0, false, 0, 0, 0},
      {"mana from Param2", "RELEASE_ADDMP_P2", 0, 40, true, 0, 0, 40},
  };
  int32_t row = 1250;
  // At 0.1 seconds the first update is skipped, five steps bring the time below zero and the
  // seventh removes the buff, well within the ten updates of an expiring case.
  for (const Case& c : cases) Row(row++, c.effect, c.p1, c.p2, 0.1f);
  Build();
  row = 1250;
  for (const Case& c : cases) {
    CharacterBase* caster = MakeUnit(false, 1);
    CharacterBase* u = MakeUnit(false, 5);
    u->AddBuff(row, caster, 0, {});
    if (c.expire)
      for (int i = 0; i < 10; ++i) u->UpdateBuff();
    else
      u->RemoveBuff(row, true, false, false);
    // row moves on to the next case here, after its last use for this one.
    EXPECT_FALSE(u->CheckBuffExist(row++)) << c.name;
    EXPECT_EQ(Applied(u), c.ownerApplied) << c.name;
    EXPECT_EQ(Applied(caster), c.casterApplied) << c.name;
    // The released buff carries the caster of the buff that released it, not the unit it sits on.
    if (c.ownerApplied > 0) {
      EXPECT_EQ(u->FindBuffWithBuffID(kApplied)->Caster.get(), caster) << c.name;
    }
    if (c.casterApplied > 0) {
      EXPECT_EQ(caster->FindBuffWithBuffID(kApplied)->Caster.get(), caster) << c.name;
    }
    EXPECT_FLOAT_EQ(u->CurMP, c.ownerMP) << c.name;
  }
}

// Both kinds act on expiry and on a forced removal alike, so the same checks run for either form.
TEST_F(BuffTriggerTest, ReleaseDamageAndDeathOnEveryRemoval) {
  Row(1270, "RELEASE_DAMAGE_MAGIC", 2.0f, 0, 0.1f);
  Row(1271, "RELEASE_DEATH", 0, 0, 0.1f);
  Build();
  for (bool expire : {true, false}) {
    TestUnit* caster = MakeUnit(false, 1, [](Battle::CharacterStat& s) { s.ATK = 100.0f; });
    CharacterBase* hurt = MakeUnit(false, 5);
    CharacterBase* dying = MakeUnit(false, 6);
    hurt->AddBuff(1270, caster, 0, {});
    dying->AddBuff(1271, nullptr, 0, {});
    // The damage is the caster's ATK at the start.
    auto more = std::make_shared<Battle::CharacterStat>();
    more->ATK = 100.0f;
    caster->AddStat(more);
    const size_t markers = MarkerCount();
    for (CharacterBase* u : {hurt, dying}) {
      if (expire)
        for (int i = 0; i < 10; ++i) u->UpdateBuff();
      else
        u->RemoveBuffAll(true, false);
    }
    // 100 ATK times the 2.0 of Param1 is 200, taken from 1000 HP.
    EXPECT_FLOAT_EQ(hurt->CurHP, 800.0f) << expire;
    EXPECT_GT(MarkerCount(), markers) << expire;
    EXPECT_FALSE(hurt->IsDeath()) << expire;
    EXPECT_TRUE(dying->IsDeath()) << expire;
    // The buff had no caster, so the death names no killer.
    EXPECT_EQ(dying->KilledAttacker.get(), nullptr) << expire;
  }
}

TEST_F(BuffTriggerTest, ADeathReleasedByTheBattleEndDoesNotDecideTheBattleAgain) {
  // With 60 seconds to run and no updates made, the buff can go only by being cleared.
  Row(1272, "RELEASE_DEATH", 0, 0, 60.0f);
  Build();
  InGameController& c = Controller();
  CharacterBase* ally = MakeUnit(true, 0);
  CharacterBase* enemy = MakeUnit(false, 5);
  // The units are entered by hand in the common list and in that of their side, giving the
  // controller one ally and one enemy to judge by.
  for (CharacterBase* u : {ally, enemy}) {
    c.Units_All_Current.push_back(u);
    (u->IsPlayer() ? c.Units_Allies_Current : c.Units_Enemies_Current).push_back(u);
  }
  enemy->AddBuff(1272, nullptr, 0, {});
  // With its single ally dead, the player's side has lost before the first check.
  ally->SetFlag(Battle::CharacterFlag::DEATH, true);
  int ends = 0;
  // OnGameEnd belongs to the class and outlives the test. The scoped handler is withdrawn with
  // counted, before ends goes out of scope.
  auto counted = InGameController::OnGameEnd.add_scoped([&] { ++ends; });
  c.HandleCheckAllUnitDeath();
  // The end pose cleared the enemy's buffs: its release killed it, and the battle stays lost.
  EXPECT_TRUE(c.IsGameEnd);
  EXPECT_TRUE(enemy->IsDeath());
  EXPECT_FALSE(c.IsBattleWin());
  // By now both sides are dead, and a second look must not turn the loss into a win.
  c.HandleCheckAllUnitDeath();
  EXPECT_FALSE(c.IsBattleWin());
  EXPECT_EQ(ends, 0);
}

TEST_F(BuffTriggerTest, ADeathReleasedByTheUnitsReleaseLetsTheReleaseFinish) {
  Row(1273, "RELEASE_DEATH", 0, 0, 60.0f);
  Build();
  CharacterBase* caster = MakeUnit(false, 1);
  CharacterBase* u = MakeUnit(false, 5);
  u->AddBuff(1273, caster, 0, {});
  // The release kills the unit while its buffs are still being cleared. The clearing must
  // nevertheless reach its end: both lists empty and the caster's reference withdrawn.
  u->RemoveInit();
  EXPECT_TRUE(u->IsDeath());
  EXPECT_TRUE(u->m_lisBuff.empty());
  EXPECT_TRUE(u->m_lisBuffContainer.empty());
  EXPECT_TRUE(caster->m_DicRefNum.empty());
}

// ---- Stack
// ----------------------------------------------------------------------------------------

TEST_F(BuffTriggerTest, StackCases) {
  struct Case {
    const char* name;
    const char* effect;
    float p1;
    int32_t maxStack;
    std::vector<int32_t> stacks, applied;  // after each application
  };
  // STACK_CHANGE trades the stacks for one application once they reach Param1, which may lie below
  // the limit: at two of five every second application empties the count. STACK_ADD keeps its
  // stacks and applies once for each new one from Param1 on, so the fifth application at a limit
  // of four, a mere renewal, adds nothing.
  const Case cases[] = {
      {"a change at three of three", "STACK_CHANGE", 3, 3, {1, 2, 0, 1}, {0, 0, 1, 1}},
      {"a change at two of five", "STACK_CHANGE", 2, 5, {1, 0, 1, 0}, {0, 1, 1, 2}},
      {"an addition from two of four, not on a renewal",
       "STACK_ADD",
       2,
       4,
       {1, 2, 3, 4, 4},
       {0, 1, 2, 3, 3}},
      {"an addition from one", "STACK_ADD", 1, 2, {1, 2, 2}, {1, 2, 2}},
  };
  int32_t id = 1280;
  // Param1 is the count at which the kind acts and Param2 the id it applies.
  for (const Case& c : cases) Row(id++, c.effect, c.p1, kApplied, 10.0f, c.maxStack);
  Build();
  id = 1280;
  for (const Case& c : cases) {
    CharacterBase* caster = MakeUnit(false, 1);
    CharacterBase* u = MakeUnit(false, 5);
    for (size_t i = 0; i < c.stacks.size(); ++i) {
      u->AddBuff(id, caster, 0, {});
      EXPECT_EQ(u->GetBuffCount(id), c.stacks[i]) << c.name << " application " << i;
      EXPECT_EQ(Applied(u), c.applied[i]) << c.name << " application " << i;
    }
    if (Applied(u) > 0) {
      EXPECT_EQ(u->FindBuffWithBuffID(kApplied)->Caster.get(), caster) << c.name;
    }
    ++id;
  }
}

}  // namespace
