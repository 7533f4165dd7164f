/*
 * Follows an effect from Init to exit: reading its row, choosing units by target or collision,
 * granting buffs, building damage records and raising the owner's events in order. The probe
 * replaces the collision query with a list from the test, and notes buff tests and hits before
 * handing them on to the base class. Rows are filled and built before Init, and tests that change
 * a text in a row build again. The hit hooks, the stage's game mode and the battle's random
 * generator are shared state, so tests that depend on them set them first.
 */
#include "battle/skills/effects/SkillFX_Base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "battle/BattleRandom.h"
#include "battle/InGameController.h"

namespace {

using Battle::AttackType;
using Battle::StatTransfer;
using StatType = Battle::CharacterStat::StatType;
using Trigger = SkillFXTrigger;
using UnitList = SkillFX_Base::UnitList;

// An effect whose collision query answers a list of the test's, and that notes what it is asked.
class Probe : public SkillFX_Base {
 public:
  UnitList collision;
  int queries = 0;
  bool collideOnStart = false;
  std::vector<CharacterBase*> buffTests;
  std::vector<StatTransfer> mainHits, addHits;
  float ratio = 0.0f;

  // Returns a reference to the member, so a test can swap the list between two starts of the same
  // probe. The counter tells whether the effect asked at all, which the chosen units alone would
  // not show.
  const UnitList& GetCollisionList() override {
    ++queries;
    return collision;
  }
  // StartFX does not look for collisions by itself here; a test that wants hits during a start
  // sets collideOnStart.
  void StartFXChild() override {
    if (collideOnStart) CheckAttackCollision();
  }
  // The unit is noted before the base class decides, so buffTests lists the units that were
  // considered, whether or not the buff was granted.
  bool CheckBuffAddible(CharacterBase* unit, int32_t buffID, std::optional<float> p) override {
    buffTests.push_back(unit);
    return SkillFX_Base::CheckBuffAddible(unit, buffID, p);
  }
  // The record arrives by value and is stored before the base class gets its own copy, so mainHits
  // keeps the numbers as they were on arrival.
  void RecieveDamage(CharacterBase* unit, StatTransfer record) override {
    mainHits.push_back(record);
    SkillFX_Base::RecieveDamage(unit, record);
  }
  void RecieveAddDamage(CharacterBase* unit, const StatTransfer& record) override {
    addHits.push_back(record);
    SkillFX_Base::RecieveAddDamage(unit, record);
  }
  float GetAddDamageMultRatio(CharacterBase*) override { return ratio; }
};

class SkillFXBaseTest : public skilltest::SkillFixture {
 protected:
  void TearDown() override {
    // The hooks are static, and tests fill them with lambdas that capture local variables by
    // reference. Left in place, they would be called by a later test after those variables are
    // gone.
    SkillFX_Base::SpawnHitParticle = nullptr;
    SkillFX_Base::PlayHitSound = nullptr;
    SkillFixture::TearDown();
  }
  // A record of the owner without effects of its own, and a probe on effect row 1010.
  Trigger Record(CharacterBase* owner, AttackType attack = AttackType::PHYSICAL,
                 const std::string& hit = "", int32_t skill = 0) {
    // Skill 0 stands for no particular skill; tests pass a real id where the slot, the passive
    // flag or the reported skill id matters.
    return Trigger(owner, skill, 1, attack, Battle::ColliderData{}, Trigger::SkillTriggerType::NONE,
                   hit, {});
  }
  void Make(Probe& p, CharacterBase* owner, AttackType attack = AttackType::PHYSICAL,
            const std::string& hit = "", int32_t skill = 0) {
    // In a void helper a failed ASSERT leaves the helper alone, and the calling test runs on with
    // a probe that is not set up. The record passed in is a temporary, so the effect works with
    // its own copy.
    ASSERT_TRUE(p.Init(1010, 1, Record(owner, attack, hit, skill)));
  }
};

// ---- Init ---------------------------------------------------------------------------------------

TEST_F(SkillFXBaseTest, InitReadsTheRowAndItsKinds) {
  auto row = FX(1010, 100, 1, "HEAL");
  row->TargetType1 = "ALLY";
  row->TargetType2 = "MAGICAL";
  row->TargetType3 = "MIN_HP";
  row->RangeColliderType = "RECTANGLE";
  row->RangeX = 2.5f;
  row->RangeY = 1.5f;
  row->Hit_WpnType = "HIT_HEAL";
  row->BuffCOND = "CHANCE";
  row->BuffTargetType = "HIT";
  row->MaxCollision = 3;
  row->MPPay = 7.0f;
  auto noBuff = FX(1020, 100, 1);
  noBuff->BuffCOND = "CHANCE";
  noBuff->BuffTargetType = "SELF";
  noBuff->MPPay = 7.0f;
  noBuff->Buff_MPPay = false;
  Build();
  CharacterBase* u = Unit(true);
  struct Case {
    const char* name;
    int32_t id, buff;
    bool mpPay;
    Battle::GameModeType mode;
    Battle::BuffConditionType cond;
    Battle::BuffTargetType target;
    int32_t maxCollision;
    float fMPPay;
  };
  using Battle::BuffConditionType;
  using Battle::BuffTargetType;
  using Battle::GameModeType;
  // MaxCollision is 3 in the row, but the campaign case reads 0, the value for no limit. The last
  // case has no buff id, so both buff kinds stay NONE although the row's texts say CHANCE and
  // SELF.
  const Case cases[] = {
      {"buff, guild war", 1010, 5, true, GameModeType::GUILD_WAR, BuffConditionType::CHANCE,
       BuffTargetType::HIT, 3, 7.0f},
      {"buff, campaign", 1010, 5, false, GameModeType::CAMPAIN, BuffConditionType::CHANCE,
       BuffTargetType::HIT, 0, 0.0f},
      {"no buff id: no buff kinds", 1020, 0, true, GameModeType::GUILD_WAR, BuffConditionType::NONE,
       BuffTargetType::NONE, 0, 7.0f},
  };
  // BuffID and Buff_MPPay are changed in the row without another Build, and the expected values
  // depend on Init seeing the change: it reads these fields from the row each time.
  for (const Case& c : cases) {
    (c.id == 1010 ? row : noBuff)->BuffID = c.buff;
    (c.id == 1010 ? row : noBuff)->Buff_MPPay = c.mpPay;
    Stage().CurrentGameMode = c.mode;
    Probe p;
    ASSERT_TRUE(p.Init(c.id, 2, Record(u, AttackType::MAGICAL)))
        << c.name;  // level 2 reads level 1
    EXPECT_EQ(p.SkillLV_Table, 1) << c.name;
    EXPECT_EQ(p.m_BuffConditionType, c.cond) << c.name;
    EXPECT_EQ(p.m_BuffTargetType, c.target) << c.name;
    EXPECT_EQ(p.m_nMaxCollisionCount, c.maxCollision) << c.name;
    EXPECT_EQ(p.m_fMPPay, c.fMPPay) << c.name;
    EXPECT_EQ(p.m_eAttackType, AttackType::MAGICAL) << c.name;
  }
  // A fresh probe at level 1 checks the fields that do not vary with the cases above, mainly the
  // row's texts turned into enum values.
  Probe p;
  ASSERT_TRUE(p.Init(1010, 1, Record(u)));
  EXPECT_EQ(p.m_SkillFXType, Battle::SkillFXType::HEAL);
  EXPECT_EQ(p.m_TargetType1, Battle::TargetType1::ALLY);
  EXPECT_EQ(p.m_TargetType2, Battle::TargetType2::MAGICAL);
  EXPECT_EQ(p.m_TargetType3, Battle::TargetType3::MIN_HP);
  // The collider is put together from three row fields: the type text, RangeX and RangeY.
  EXPECT_EQ(p.m_RangeCollider, Battle::ColliderData(Battle::ColliderType::RECTANGLE, 2.5f, 1.5f));
  EXPECT_EQ(p.m_eHitWeaponType, Battle::Hit_WpnType::HIT_HEAL);
  // These three are starting values that no field set in this test's row accounts for: both flags
  // on, and a buff count of 1.
  EXPECT_TRUE(p.m_bCheckCollisionCharm);
  EXPECT_TRUE(p.m_bSetCollisionList);
  EXPECT_EQ(p.m_nAddBuffCount, 1);
  Probe missing;
  // Without a row Init answers false, so a caller has to check the result before using the effect.
  EXPECT_FALSE(missing.Init(4444, 1, Record(u)));
}

// ---- Collisions ---------------------------------------------------------------------------------

TEST_F(SkillFXBaseTest, ZeroRangeShortcutsOnlyWithATarget) {
  auto row = FX(1010, 100, 1);
  row->COEFType = "NONE";  // no damage: the test looks at the units chosen
  Build();
  CharacterBase* owner = Unit(true);
  CharacterBase* target = Unit(false, {3, 0});
  CharacterBase* other = Unit(false, {5, 0});
  struct Case {
    const char* name;
    const char* pos;
    float rangeX;
    bool withTarget;
    std::vector<CharacterBase*> expected;
    int queries;
  };
  // The shortcut needs three things at once: position SELF or TARGET, a range of 0, and a target.
  // Then the owner or the target is taken directly, with no query. SELF needs the target too,
  // although the owner is the one hit. If one condition is missing, the collision query decides
  // and the answer is the other unit.
  const Case cases[] = {
      {"self, zero range", "SELF", 0, true, {owner}, 0},
      {"target, zero range", "TARGET", 0, true, {target}, 0},
      {"self without target", "SELF", 0, false, {other}, 1},
      {"target without target", "TARGET", 0, false, {other}, 1},
      {"self with range", "SELF", 1, true, {other}, 1},
      {"centre, zero range", "CENTER", 0, true, {other}, 1},
  };
  for (const Case& c : cases) {
    // The position is a text in the row, so it takes a new Build, followed by a new probe that
    // reads it.
    row->RangePOSType = c.pos;
    row->RangeX = c.rangeX;
    Build();
    Probe p;
    Make(p, owner);
    p.collision = {other};
    if (c.withTarget) p.SetTarget(target);
    EXPECT_TRUE(p.CheckAttackCollision()) << c.name;
    EXPECT_EQ(p.m_lisTarget, c.expected) << c.name;
    EXPECT_EQ(p.queries, c.queries) << c.name;
  }
}

TEST_F(SkillFXBaseTest, CollisionLimitKeepsTheNearestInGuildWarOnly) {
  auto row = FX(1010, 100, 1);
  row->COEFType = "NONE";
  row->RangePOSType = "CENTER";  // distances from (0, 0)
  row->RangeX = 4;
  row->MaxCollision = 2;
  Build();
  CharacterBase* owner = Unit(true);
  CharacterBase* far = Unit(false, {3, 0});
  CharacterBase* nearA = Unit(false, {0, 1});
  CharacterBase* nearB = Unit(false, {-1, 0});
  CharacterBase* mid = Unit(false, {2, 0});
  // The distances from the centre are 3, 1, none, 1 and 2. With a limit of 2, guild war keeps the
  // two units at distance 1, in the order they have here, and passes over the null entry. Without
  // the limit the list goes through untouched, null entry included, so code that reads it must
  // expect nulls.
  const UnitList all = {far, nearA, nullptr, nearB, mid};
  struct Case {
    const char* name;
    Battle::GameModeType mode;
    UnitList expected;
  };
  const Case cases[] = {
      {"guild war: two nearest, ties in list order",
       Battle::GameModeType::GUILD_WAR,
       {nearA, nearB}},
      {"campaign: everyone", Battle::GameModeType::CAMPAIN, all},
  };
  for (const Case& c : cases) {
    Stage().CurrentGameMode = c.mode;
    Probe p;
    Make(p, owner);
    p.collision = all;
    EXPECT_TRUE(p.CheckAttackCollision()) << c.name;
    EXPECT_EQ(p.m_lisTarget, c.expected) << c.name;
    // Both lists must be cut alike: one that still held the units over the limit would disagree
    // with the units actually hit.
    EXPECT_EQ(p.m_lisCollisionTarget, c.expected) << c.name;
  }
}

TEST_F(SkillFXBaseTest, StartPublishesItsHitsAndSkipsUnitsWhenAsked) {
  auto row = FX(1010, 100, 1);
  row->COEFType = "NONE";
  row->RangePOSType = "CENTER";
  row->RangeX = 1;
  Build();
  CharacterBase* owner = Unit(true);
  CharacterBase* a = Unit(false, {1, 0});
  CharacterBase* b = Unit(false, {2, 0});
  int published = 0;
  std::vector<int32_t> started;
  owner->OnSetAttackCollisionList.add([&] { ++published; });
  owner->OnStartSkillFX_FXID.add([&](int32_t id) { started.push_back(id); });
  Probe p;
  Make(p, owner);
  p.collideOnStart = true;
  p.collision = {a, b};
  p.StartFX();
  // A start replaces the owner's current collision list with the units hit, and raises the event
  // once for the whole list, not once per unit.
  EXPECT_EQ(owner->m_lisCurCollision, (UnitList{a, b}));
  EXPECT_EQ(published, 1);
  EXPECT_EQ(started, (std::vector<int32_t>{1010}));
  // A start that hits nobody publishes the empty list without the event.
  p.collision.clear();
  // The previous start left a and b in both lists, so this checks that a start clears old hits
  // even when it finds no new ones.
  p.StartFX();
  EXPECT_TRUE(owner->m_lisCurCollision.empty());
  EXPECT_TRUE(p.m_lisCollisionTarget.empty());
  EXPECT_EQ(published, 1);
  // EXCEPT_UNIT turns the skipping on; a start without parameters leaves it on.
  p.StartFX(
      {SkillFX_Base::SkillFX_Param{SkillFX_Base::SkillFX_ParamsType::EXCEPT_UNIT, nullptr, 0}});
  EXPECT_TRUE(p.m_bCollisionUnitExcept);
  EXPECT_EQ(p.GetParamsType(), SkillFX_Base::SkillFX_ParamsType::EXCEPT_UNIT);
  p.collision = {a};
  // The parameter type belongs to a single start and falls back to NONE here, while the flag it
  // switched on stays. A caller that wants the skipping off cannot get there by leaving out the
  // parameters.
  p.StartFX();
  EXPECT_TRUE(p.m_bCollisionUnitExcept);
  EXPECT_EQ(p.GetParamsType(), SkillFX_Base::SkillFX_ParamsType::NONE);
  // The start that turned the skipping on hit nobody, so the list of units to skip holds just the
  // unit from this start.
  EXPECT_EQ(p.m_lisExceptCollision, (UnitList{a}));
  // An effect that does not publish leaves the owner's list alone.
  p.m_bSetCollisionList = false;
  p.collision = {b};
  p.StartFX();
  // The owner still shows the unit from the start before, although this start hit another one.
  EXPECT_EQ(owner->m_lisCurCollision, (UnitList{a}));
}

TEST_F(SkillFXBaseTest, TargetReachesTheOwnerOnlyForTargetingActiveEffects) {
  auto row = FX(1010, 100, 1);
  Skill(200, 1, "PASSIVE");
  Skill(300, 1);
  Build();
  struct Case {
    const char* tt3;
    int32_t skill;
    bool passed;
  };
  // Both conditions must hold: the row aims at TARGET and the skill is not passive. The second
  // case fails the first condition, the third case the second one, as skill 200 is passive.
  const Case cases[] = {{"TARGET", 300, true}, {"NONE", 300, false}, {"TARGET", 200, false}};
  for (const Case& c : cases) {
    row->TargetType3 = c.tt3;
    Build();
    // New units in each pass keep a target set on the owner by an earlier case from showing up in
    // the next one.
    CharacterBase* owner = Unit(true);
    CharacterBase* target = Unit(false);
    Probe p;
    Make(p, owner, AttackType::PHYSICAL, "", c.skill);
    p.SetTarget(target);
    // The effect keeps its target in all three cases; the conditions limit just what is passed on
    // to the owner.
    EXPECT_EQ(p.m_Target.get(), target) << c.tt3 << c.skill;
    EXPECT_EQ(owner->m_CurTarget, c.passed ? target : nullptr) << c.tt3 << c.skill;
    // The very first target is entered as the previous one too, so after one call both fields name
    // the same unit.
    EXPECT_EQ(owner->m_PrevTarget, c.passed ? target : nullptr) << c.tt3 << c.skill;
  }
}

TEST_F(SkillFXBaseTest, StartPositionByRangePosition) {
  auto row = FX(1010, 100, 1);
  row->RangeX = 2;
  Build();
  CharacterBase* owner = Unit(true, {1, 1});
  // Stands in when there is no target. It lies away from both the owner and the targets, so a
  // result of (9, 8) can have come from nowhere else.
  owner->m_vFirstTargetPosition = {9, 8, 0};
  CharacterBase* right = Unit(false, {4, 2}, false);
  CharacterBase* left = Unit(false, {4, 2}, true);
  using Vec2 = engine::ui::Vec2;
  struct Case {
    const char* pos;
    CharacterBase* target;
    Vec2 expected;
  };
  // The target stands at (4, 2) and RangeX is 2. Facing right, forward is 4 + 2 = 6 and backward 4
  // - 2 = 2; facing left swaps the two. Without a target the first target position is used as it
  // is: forward gives (9, 8), with no shift by RangeX.
  const Case cases[] = {
      {"SELF", right, {1, 1}},
      {"SELF_FIREPOINT", right, {1, 1}},
      {"TARGET", right, {4, 2}},
      {"TARGET", nullptr, {9, 8}},
      {"TARGET_FORWARD", right, {6, 2}},
      {"TARGET_FORWARD", left, {2, 2}},
      {"TARGET_BACKWARD", right, {2, 2}},
      {"TARGET_BACKWARD", left, {6, 2}},
      {"TARGET_FORWARD", nullptr, {9, 8}},
      {"CENTER", right, {0, 0}},
  };
  for (const Case& c : cases) {
    row->RangePOSType = c.pos;
    Build();
    Probe p;
    Make(p, owner);
    p.SetTarget(c.target);
    EXPECT_EQ(p.CalcFXStartPOS(), c.expected) << c.pos;
    // The argument is an offset, not a position: with SELF the start (1, 1) becomes (2, 1).
    p.SetFXStartPOS(Vec2{1, 0});
    EXPECT_EQ(p.GetFXStartPOS(), (Vec2{c.expected.x + 1, c.expected.y})) << c.pos;
    // Exit drops the stored start as well as its flag, so an effect used again has to set its
    // start position anew.
    p.ExitFX();
    EXPECT_FALSE(p.IsSetStartPOS()) << c.pos;
    EXPECT_EQ(p.GetStartPOS(), (Vec2{0, 0})) << c.pos;
  }
}

TEST_F(SkillFXBaseTest, KnockBackAlongTheOwnersFacing) {
  auto row = FX(1010, 100, 1);
  row->KnockBack = 2;
  row->COEFType = "NONE";
  Build();
  for (bool facingLeft : {false, true}) {
    CharacterBase* owner = Unit(true, {}, facingLeft);
    // The unit stands at x = 1 in both passes, so the sign checked below follows the owner's
    // facing and not the side the unit is on.
    CharacterBase* hit = Unit(false, {1, 0});
    Probe p;
    Make(p, owner);
    // Passes the hit in directly, without a collision query. With COEFType NONE the knock back is
    // tested apart from damage.
    p.CollisionEffect({hit});
    ASSERT_TRUE(hit->m_bCheckKnockBack) << facingLeft;
    EXPECT_FLOAT_EQ(hit->m_fCurKnockBackTime, 0.2f);
    EXPECT_EQ(hit->m_vecKnockBackMoveAmount.x < 0, facingLeft);
  }
}

// ---- Buffs --------------------------------------------------------------------------------------

TEST_F(SkillFXBaseTest, BuffGoesToTheUnitsNamedByItsTargetType) {
  auto row = FX(1010, 100, 1);
  row->BuffID = 5;
  Build();
  CharacterBase* owner = Unit(true);
  CharacterBase* target = Unit(false);
  CharacterBase* a = Unit(false);
  CharacterBase* b = Unit(false);
  struct Case {
    const char* type;
    UnitList expected;
  };
  // HIT uses the units the effect has hit, SELF the owner and TARGET the target. NONE does not
  // mean nobody: it goes to the target as well.
  const Case cases[] = {
      {"HIT", {a, b}}, {"SELF", {owner}}, {"TARGET", {target}}, {"NONE", {target}}};
  for (const Case& c : cases) {
    row->BuffTargetType = c.type;
    Build();
    Probe p;
    Make(p, owner);
    p.SetTarget(target);
    // Filled by hand in place of a collision, so that HIT has units to go to.
    p.m_lisTarget = {a, b};
    p.CheckBuff();
    EXPECT_EQ(p.buffTests, c.expected) << c.type;
    p.buffTests.clear();
    // The buff id given here takes the place of the row's 5, and an id of 0 ends the check before
    // a unit is considered.
    p.CheckBuff(0, true);  // no buff id: nothing
    EXPECT_TRUE(p.buffTests.empty()) << c.type;
  }
}

TEST_F(SkillFXBaseTest, BuffConditionsAndTheirDraws) {
  auto row = FX(1010, 100, 1);
  row->BuffID = 5;
  Build();
  CharacterBase* owner = Unit(true);
  CharacterBase* unit = Unit(false);
  // Two generators with the same seed: the effect draws from the first and the test from the
  // second, so the expected answer can be worked out without fixed numbers in the test.
  InGameController::m_RandomClass = Battle::BattleRandom(7);
  Battle::BattleRandom reference(7);
  struct Case {
    const char* cond;
    float bparam;
    std::optional<float> parameter;
    float hpRatio;
    bool draws;
    std::optional<bool> expected;  // none: the reference draw decides
  };
  // HP_LOWER includes its limit: with 0.5, a unit at 0.6 of its health fails and one at 0.5
  // passes. A limit of 0 or below passes even at full health, so it acts as no limit. HP_LOWER,
  // NONE and CRITICAL must not draw.
  const Case cases[] = {
      {"CHANCE", 0.5f, {}, 1.0f, true, {}},
      {"CHANCE", 1.5f, {}, 1.0f, true, true},  // drawn even though it always passes
      {"CHANCE", 0.0f, {}, 1.0f, true, {}},
      {"CHANCE", 0.0f, 2.0f, 1.0f, true, true},  // the parameter replaces BParam1
      {"HP_LOWER", 0.0f, {}, 1.0f, false, true},
      {"HP_LOWER", -1.0f, {}, 1.0f, false, true},
      {"HP_LOWER", 0.5f, {}, 0.6f, false, false},
      {"HP_LOWER", 0.5f, {}, 0.5f, false, true},
      {"NONE", 0.0f, {}, 1.0f, false, true},
      {"CRITICAL", 0.0f, {}, 1.0f, false, true},
  };
  for (const Case& c : cases) {
    row->BuffCOND = c.cond;
    row->BParam1 = c.bparam;
    Build();
    // The condition works on the share of health, so the current value is derived from the unit's
    // own maximum.
    unit->CurHP = c.hpRatio * unit->MaxHP();
    Probe p;
    Make(p, owner);
    bool expected = c.expected.value_or(false);
    // The reference has to draw in each CHANCE case, even where the result is already known; one
    // draw more or less would shift the cases after it and the comparison at the end.
    if (c.draws) {
      const bool pass =
          static_cast<float>(reference.NextDouble()) <= c.parameter.value_or(c.bparam);
      if (!c.expected) expected = pass;
    }
    EXPECT_EQ(p.CheckBuffAddible(unit, 5, c.parameter), expected) << c.cond << " " << c.bparam;
  }
  // The generators are still in step: every CHANCE test drew once.
  EXPECT_EQ(InGameController::GetRandomKeyValue(), static_cast<float>(reference.NextDouble()));
}

TEST_F(SkillFXBaseTest, BuffGrantPlaysTheBuffHitSound) {
  auto row = FX(1010, 100, 1);
  row->BuffID = 5;
  row->BuffTargetType = "TARGET";
  Build();
  std::vector<Battle::Hit_WpnType> sounds;
  SkillFX_Base::PlayHitSound = [&](CharacterBase&, Battle::Hit_WpnType t) { sounds.push_back(t); };
  // The buff is tried in the three passes alike, but HIT_BLADE adds no sound: the grant plays one
  // for the two buff kinds of hit alone.
  for (const char* kind : {"HIT_BUFF", "HIT_DEBUFF", "HIT_BLADE"}) {
    row->Hit_WpnType = kind;
    Build();
    Probe p;
    Make(p, Unit(true));
    p.SetTarget(Unit(false));
    p.CheckBuff();
  }
  EXPECT_EQ(sounds, (std::vector<Battle::Hit_WpnType>{Battle::Hit_WpnType::HIT_BUFF,
                                                      Battle::Hit_WpnType::HIT_DEBUFF}));
}

// ---- Damage record ------------------------------------------------------------------------------

TEST_F(SkillFXBaseTest, DamageRecordFields) {
  auto row = FX(1010, 100, 1);
  row->MPPay = 6;
  row->Hit_WpnType = "HIT_STAB";
  Skill(300, 1);
  Build();
  CharacterBase* owner = Unit(true);
  GiveStat(owner, StatType::ATK, 100);
  GiveStat(owner, StatType::ACC, 30);
  GiveStat(owner, StatType::PCRI, 10);
  GiveStat(owner, StatType::MCRI, 20);
  owner->MultDamage_InitData = 1.5f;
  owner->FactionID = 4;
  owner->MultDamageCritical_Buff = 0.25f;
  // Added on top of the chance from the owner's stats: 10 + 5 = 15 for a physical record and 20 +
  // 5 = 25 for a magical one.
  owner->TMP_AddCriticalBeforeCalcDamage = 5;
  struct Case {
    const char* name;
    const char* kind;
    const char* target1;
    float coef;
    AttackType recordType;
    AttackType expectedType;
    float damage, mppay, cri;
  };
  // Damage is ATK 100 times the coefficient: 1.2 gives 120, and -0.5 gives -50 and turns the type
  // into HEAL. A HEAL effect flips the sign itself, so 0.5 gives -50 too. A record that is HEAL
  // from the start, on an ATTACK effect, keeps +100 and gets a chance of 0, without the extra 5.
  // Mana is paid by the attacks aimed at ENEMY, including the one with the negative coefficient.
  const Case cases[] = {
      {"physical attack", "ATTACK", "ENEMY", 1.2f, AttackType::PHYSICAL, AttackType::PHYSICAL, 120,
       6, 15},
      {"magical record: magical chance", "ATTACK", "ENEMY", 1.0f, AttackType::MAGICAL,
       AttackType::MAGICAL, 100, 6, 25},
      {"negative coefficient heals", "ATTACK", "ENEMY", -0.5f, AttackType::PHYSICAL,
       AttackType::HEAL, -50, 6, 15},
      {"heal kind turns the amount", "HEAL", "ALLY", 0.5f, AttackType::MAGICAL, AttackType::HEAL,
       -50, 0, 25},
      {"ally aim pays no mana", "ATTACK", "ALLY_ALL", 1.0f, AttackType::PHYSICAL,
       AttackType::PHYSICAL, 100, 0, 15},
      {"self aim pays no mana", "ATTACK", "SELF", 1.0f, AttackType::PHYSICAL, AttackType::PHYSICAL,
       100, 0, 15},
      {"heal record: no chance", "ATTACK", "ENEMY", 1.0f, AttackType::HEAL, AttackType::HEAL, 100,
       6, 0},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.kind;
    row->TargetType1 = c.target1;
    row->COEFNum = c.coef;
    Build();
    Probe p;
    Make(p, owner, c.recordType, "", 300);
    const StatTransfer t = p.GetStatTransfer();
    EXPECT_EQ(t.AttackType, c.expectedType) << c.name;
    EXPECT_FLOAT_EQ(t.Damage, c.damage) << c.name;
    EXPECT_FLOAT_EQ(t.MPPAY, c.mppay) << c.name;
    EXPECT_FLOAT_EQ(t.CRI, c.cri) << c.name;
    EXPECT_FLOAT_EQ(t.ACC, 30) << c.name;
    EXPECT_FLOAT_EQ(t.DamageMULT_ForStageData, 1.5f) << c.name;
    // Compared with the owner's own result, which keeps the test independent of the base
    // multiplier that the 0.25 is added to.
    EXPECT_FLOAT_EQ(t.CRIMult, owner->MultDamageCritical()) << c.name;
    EXPECT_EQ(t.FactionID, 4) << c.name;
    EXPECT_EQ(t.SkillID, 300) << c.name;
    EXPECT_EQ(t.HitWeaponType, Battle::Hit_WpnType::HIT_STAB) << c.name;
    EXPECT_EQ(t.flag, Battle::StatTransferFlag::NONE) << c.name;
    EXPECT_EQ(t.DamageMult, 0.0f) << c.name;
  }
  // The chance follows the record's attack type, not the argument.
  row->SkillFXType = "ATTACK";
  row->COEFNum = 1;
  Build();
  Probe p;
  Make(p, owner, AttackType::MAGICAL);
  EXPECT_FLOAT_EQ(p.GetStarTransferWithDamage(AttackType::PHYSICAL, 10).CRI, 25);
  // The WithCOEF forms use the stat and the factor passed in instead of ATK and the row's
  // coefficient: ACC 30 times 2 is 60.
  EXPECT_FLOAT_EQ(p.GetStatTransferWithCOEF(StatType::ACC, AttackType::PHYSICAL, 2).Damage, 60);
  // Without a type argument the sign decides here as well, and a factor of -1 makes the record a
  // heal.
  EXPECT_EQ(p.GetStatTransferWithCOEF(StatType::ACC, -1).AttackType, AttackType::HEAL);
  // This one does use the row's coefficient, which was set to 1 above, so the result is the stat
  // itself.
  EXPECT_FLOAT_EQ(p.GetCOEF(StatType::ACC), 30);
}

TEST_F(SkillFXBaseTest, AddOnHitsFollowTheMainHitInOrderAndAreConsumed) {
  auto row = FX(1010, 100, 1);
  row->COEFNum = 1;
  Build();
  CharacterBase* owner = Unit(true);
  GiveStat(owner, StatType::ATK, 100);
  CharacterBase* unit = Unit(false);
  Probe p;
  Make(p, owner);
  // The two values on the owner are shares of the attack for extra hits: 0.5 of 100 gives a
  // magical hit of 50, 0.25 a physical one of 25. The probe's ratio of 0.3 gives a third hit of
  // 30, after those two.
  owner->TMP_AddDamage_Magical = 0.5f;
  owner->TMP_AddDamage_Physical = 0.25f;
  p.ratio = 0.3f;
  p.CalcDamage(unit);
  ASSERT_EQ(p.mainHits.size(), 1u);
  ASSERT_EQ(p.addHits.size(), 3u);
  EXPECT_EQ(p.addHits[0].AttackType, AttackType::MAGICAL);
  EXPECT_FLOAT_EQ(p.addHits[0].Damage, 50);
  EXPECT_EQ(p.addHits[1].AttackType, AttackType::PHYSICAL);
  EXPECT_FLOAT_EQ(p.addHits[1].Damage, 25);
  EXPECT_EQ(p.addHits[2].AttackType, AttackType::PHYSICAL);
  EXPECT_FLOAT_EQ(p.addHits[2].Damage, 30);
  // Both are set back to 0 once used, so they count for a single damage calculation. The probe's
  // ratio is asked for again each time, which is why that hit alone comes back below.
  EXPECT_EQ(owner->TMP_AddDamage_Magical, 0.0f);
  EXPECT_EQ(owner->TMP_AddDamage_Physical, 0.0f);
  // The next damage has the ratio hit only.
  p.mainHits.clear();
  p.addHits.clear();
  p.CalcDamage(unit);
  ASSERT_EQ(p.addHits.size(), 1u);
  EXPECT_FLOAT_EQ(p.addHits[0].Damage, 30);
}

TEST_F(SkillFXBaseTest, DamageEventsInOrderAndTheHitParticleOnTheTarget) {
  auto row = FX(1010, 100, 1);
  Skill(300, 2);
  Build();
  CharacterBase* owner = Unit(true);
  GiveStat(owner, StatType::ATK, 10);
  CharacterBase* target = Unit(false);
  CharacterBase* other = Unit(false);
  std::vector<std::string> events;
  // Raised before the damage record is built, so what a listener changes on the owner still counts
  // for this hit.
  owner->OnAttack_PreCalc.add([&](CharacterBase* u) {
    events.push_back("pre");
    EXPECT_EQ(u, other);
    owner->TMP_AddCriticalBeforeCalcDamage = 40;  // a passive raising the chance of this hit
  });
  owner->OnAttack_SkillSlot_Critical_PostCalc.add(
      [&](int32_t slot, bool) { events.push_back("slot " + std::to_string(slot)); });
  owner->OnAttack_Target_FXID_Critical.add([&](CharacterBase*, int32_t id, bool) {
    events.push_back("critical " + std::to_string(id));
  });
  owner->OnAttack_Target_FXID_Damage.add(
      [&](CharacterBase*, int32_t, float) { events.push_back("damage"); });
  std::vector<CharacterBase*> particles;
  SkillFX_Base::SpawnHitParticle = [&](CharacterBase& on, CharacterBase* by,
                                       const std::string& name) {
    particles.push_back(&on);
    EXPECT_EQ(by, owner);
    EXPECT_EQ(name, "spark");
  };
  owner->TMP_AddCriticalBeforeCalcDamage = 99;
  Probe p;
  Make(p, owner, AttackType::PHYSICAL, "spark", 300);
  p.OnDamageWithTarget.add([&](CharacterBase* u, float) {
    events.push_back("with target");
    EXPECT_EQ(u, other);
  });
  // The target and the unit that is hit differ on purpose of the check: the damage and its events
  // go to the hit unit, while the particle appears on the target.
  p.SetTarget(target);
  p.CalcDamage(other);
  // Listeners rely on this order. The slot number 2 comes from the row of skill 300, the id 1010
  // from the effect.
  EXPECT_EQ(events,
            (std::vector<std::string>{"pre", "with target", "slot 2", "critical 1010", "damage"}));
  ASSERT_EQ(p.mainHits.size(), 1u);
  EXPECT_FLOAT_EQ(p.mainHits[0].CRI, 40);  // reset to 0 before the event, then raised by it
  EXPECT_EQ(particles, (std::vector<CharacterBase*>{target}));
  // A mana effect gives mana and shows the hit; another COEF type shows the hit alone.
  for (const char* coef : {"MP", "DEF"}) {
    row->COEFType = coef;
    row->COEFNum = 5;
    Build();
    Probe q;
    Make(q, owner, AttackType::PHYSICAL, "spark");
    q.SetTarget(target);
    const float mp = other->CurMP;
    q.CalcDamage(other);
    EXPECT_TRUE(q.mainHits.empty()) << coef;
    EXPECT_EQ(other->CurMP > mp, std::string(coef) == "MP") << coef;
  }
  // One particle from the damage above and one from each of the two passes.
  EXPECT_EQ(particles.size(), 3u);
}

}  // namespace
