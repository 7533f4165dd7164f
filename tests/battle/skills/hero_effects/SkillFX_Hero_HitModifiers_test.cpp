// The hero attacks that change their hit: the record's fields and flags, a growing multiplier and
// a cap on the units hit.

#include "battle/skills/hero_effects/SkillFX_Hero_HitModifiers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../../BuffStandIn.h"
#include "HeroFXFixture.h"

namespace {

using Battle::StatTransferFlag;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;
using herofxtest::UnitList;
using StatType = Battle::CharacterStat::StatType;

// Each test runs one attack on logging units and inspects what reached them: the fields and flags
// of the hit record, the damage, or the buffs given. Rows are edited first, then Build is called,
// then the owner's stats and signature and the targets' state are set before the effect starts.
// The probe supplies the units hit, so most cases depend only on the table values and that state.
// The Lamplight tests also read the multiplier kept on the owner, which carries over from one
// execution to the next.
class SkillFXHeroHitModifiersTest : public herofxtest::HeroFXFixture {};

TEST_F(SkillFXHeroHitModifiersTest, PajamaSignatureRewritesEveryHit) {
  WideRow(510211);
  // The last digit of the ID drives the values: 5103 holds 3, 1.0 and 0.3, while 5101 holds 1, 0.9
  // and 0.1. Every row thus leaves its own mark on the record, and a wrong choice of row shows.
  for (int32_t id : {5101, 5102, 5103, 5104})
    Extra(id, {static_cast<float>(id - 5100), id >= 5103 ? 1.0f : 0.9f,
               0.1f * static_cast<float>(id - 5100), 0, 0});
  Build();
  struct Case {
    int signature;
    float acc, damageMult;
    bool ignoreDef;
  };
  // The first value is added to ACC and the third becomes the damage multiplier: level 20 picks
  // 5103, giving 50 + 3 = 53 and 0.3. Defence is passed only where the second value reaches 1.
  const Case cases[] = {
      {-1, 50, 0, false},    // no signature: the record as built
      {0, 51, 0.1f, false},  // Param2 0.9: defence counts
      {15, 52, 0.2f, false}, {20, 53, 0.3f, true}, {40, 54, 0.4f, true},
  };
  for (const Case& c : cases) {
    LoggingUnit* owner = Logging(true, 100);
    GiveStat(owner, StatType::ACC, 50);
    owner->SignatureLV = c.signature;
    LoggingUnit* a = Logging(false);
    LoggingUnit* b = Logging(false);
    Probed<SkillFX_PAJAMA_2_FX1> fx;
    Make(fx, owner, 510211, 1, a, {a, b});
    fx.StartFX();
    // Both units are checked because the rewrite must apply to each hit, not just to the main
    // target.
    for (LoggingUnit* u : {a, b}) {
      ASSERT_EQ(u->hits.size(), 1u) << c.signature;
      const Battle::StatTransfer& r = u->hits[0].record;
      EXPECT_FLOAT_EQ(r.ACC, c.acc) << c.signature;
      EXPECT_FLOAT_EQ(r.DamageMult, c.damageMult) << c.signature;
      // A hit past defence passes shields too.
      EXPECT_EQ(r.FlagEquals(StatTransferFlag::IGNORE_DEF), c.ignoreDef) << c.signature;
      EXPECT_EQ(r.FlagEquals(StatTransferFlag::IGNORE_SHIELD), c.ignoreDef) << c.signature;
    }
  }
}

TEST_F(SkillFXHeroHitModifiersTest, PajamaHitsCharmedTargetsHarderAndStunsSmilingOnes) {
  auto row = Row(510211);
  // The ID of the buff for smiling targets travels in a float column.
  row->FParam3 = herofxtest::kPlain;
  struct Case {
    float f1, f2;
    bool charmed, smiling;
    float damage;
    bool stunned;
  };
  // A factor of 1.5 turns 100 into 150 on a charmed target only. The buff needs both a smiling
  // target and FParam1 at 1; with 0.5 it is not given.
  const Case cases[] = {
      {0, 1.5f, true, false, 150, false}, {0, 1.5f, false, false, 100, false},
      {0, 1.0f, true, false, 100, false},  // the factor counts only above 1
      {1, 0, false, true, 100, true},     {1, 0, false, false, 100, false},
      {0.5f, 0, false, true, 100, false},
  };
  for (const Case& c : cases) {
    row->FParam1 = c.f1;
    row->FParam2 = c.f2;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    if (c.charmed) battletest::GiveBuffFlag(*target, Battle::BuffFlag::CHARM);
    if (c.smiling) target->AddBuff(herofxtest::kSmile, nullptr, 0, {});
    // The smile added as setup would be logged as given too, so the log is emptied before the
    // attack.
    target->given.clear();
    Probed<SkillFX_PAJAMA_2_FX1> fx;
    Make(fx, owner, 510211, 1, target, {target});
    fx.StartFX();
    EXPECT_TRUE(Near(target->Damages(), {c.damage})) << c.f1 << " " << c.f2;
    EXPECT_EQ(target->GivenIDs(),
              c.stunned ? std::vector<int32_t>{herofxtest::kPlain} : std::vector<int32_t>{})
        << c.f1 << " " << c.smiling;
  }
}

TEST_F(SkillFXHeroHitModifiersTest, TailorAddsItsRatiosForBleedingAndHealBlockedTargets) {
  auto row = Row(560211);
  row->FParam1 = 0.3f;
  row->FParam2 = 0.2f;
  Build();
  struct Case {
    bool bleeding;
    float restoreHP;
    float damageMult;
  };
  // Bleeding adds 0.2 and a healing multiplier of -1 or lower adds 0.3; together they make 0.5. At
  // -0.9 some healing is left, so only the bleeding part counts.
  const Case cases[] = {
      {false, 0, 0}, {true, 0, 0.2f}, {false, -1, 0.3f}, {true, -1.5f, 0.5f}, {true, -0.9f, 0.2f}};
  for (const Case& c : cases) {
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    if (c.bleeding) battletest::GiveBuffFlag(*target, Battle::BuffFlag::BLOOD);
    target->MultRestoreHP = c.restoreHP;
    Probed<SkillFX_TAILOR_2_FX1> fx;
    Make(fx, owner, 560211, 1, target, {target});
    fx.StartFX();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].record.DamageMult, c.damageMult)
        << c.bleeding << " " << c.restoreHP;
  }
}

TEST_F(SkillFXHeroHitModifiersTest, SkyblueForcesCriticalsOnLowTargetsAboveTableLevelThree) {
  struct Case {
    int level;
    float hp;
    bool forced;
  };
  // The limit is 0.3 of 1000 HP, inclusive: 300 forces the critical and 301 does not. At level 3
  // even 100 HP is not enough.
  const Case cases[] = {{3, 100, false}, {4, 300, true}, {4, 301, false}, {5, 0.5f, true}};
  for (const Case& c : cases) {
    // Two cases use level 4, so the earlier row is removed before the same ID and level are added
    // again.
    group->SkillFXTable->List.clear();
    auto row = Row(50211, c.level);
    row->FParam1 = 0.3f;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    target->CurHP = c.hp;
    Probed<SkillFX_SKYBLUE_2_FX1> fx;
    Make(fx, owner, 50211, c.level, target, {target});
    fx.StartFX();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].record.CRI, c.forced ? SkillFX_SKYBLUE_2_FX1::kSureCritical : 0.0f)
        << c.level << " " << c.hp;
  }
}

TEST_F(SkillFXHeroHitModifiersTest, DualcrossSignatureReplacesTheBuffAndAddsCriticalDamage) {
  auto row = WideRow(320112);
  row->BuffID = herofxtest::kPlain;  // the row's buff goes to the target
  struct Case {
    bool enabled;
    bool withRow;
    float p1, p2, p3;
    float acc, criMult;
    std::vector<int32_t> targetBuffs, otherBuffs;
  };
  const std::vector<int32_t> plain{herofxtest::kPlain}, smile{herofxtest::kSmile}, none{};
  // p1 switches the stat bonus: at 0.5 it adds 0.5 critical damage and p2 raises ACC from 10 to
  // 10.2, at 0 neither changes although p2 is set. The buff swap does not depend on it. The row's
  // own buff reaches the target alone, the signature buff each unit hit.
  const Case cases[] = {
      {false, true, 0.5f, 0.2f, herofxtest::kSmile, 10, 0, plain, none},
      {true, false, 0, 0, 0, 10, 0, plain, none},  // no signature row: the row's buff stays
      {true, true, 0, 0.2f, herofxtest::kSmile, 10, 0, smile, smile},
      {true, true, 0.5f, 0.2f, herofxtest::kSmile, 10.2f, 0.5f, smile, smile},
      {true, true, 0.5f, 0.2f, 0, 10.2f, 0.5f, none,
       none},  // a signature buff of 0 gives none at all
  };
  for (const Case& c : cases) {
    // A signature row left from the case before would spoil the case that expects none.
    group->SkillExtraTable->List.clear();
    if (c.withRow) Extra(3201, {c.p1, c.p2, c.p3, 0, 0});
    Build();
    LoggingUnit* owner = Logging(true, 100);
    GiveStat(owner, StatType::ACC, 10);
    owner->SignatureLV = 0;
    owner->SignatureEnable = c.enabled;
    LoggingUnit* target = Logging(false);
    LoggingUnit* other = Logging(false);
    Probed<SkillFX_DUALCROSS_1_FX2> fx;
    Make(fx, owner, 320112, 1, target, {target, other});
    fx.StartFX();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].record.ACC, c.acc) << c.enabled << c.p1;
    EXPECT_FLOAT_EQ(target->hits[0].record.CRIMult, c.criMult) << c.enabled << c.p1;
    EXPECT_EQ(target->GivenIDs(), c.targetBuffs) << c.enabled << c.withRow << c.p3;
    EXPECT_EQ(other->GivenIDs(), c.otherBuffs) << c.enabled << c.withRow << c.p3;
  }
}

TEST_F(SkillFXHeroHitModifiersTest, LamplightMultiplierGrowsPerUnitHitUpToItsCap) {
  auto row = WideRow(530111);
  row->FParam1 = 0.1f;
  row->FParam2 = 0.3f;
  row->BuffID = herofxtest::kPlain;
  row->BuffTargetType = "SELF";
  Build();
  LoggingUnit* owner = Logging(true, 100);
  std::vector<LoggingUnit*> five;
  UnitList hit;
  // The same units go into both lists: one keeps the logging type for reading the results, the
  // other is what the probe hands to the effect.
  for (int i = 0; i < 5; ++i) hit.push_back(five.emplace_back(Logging(false)));
  Probed<SkillFX_LAMPLIGHT_1_FX1> fx;
  Make(fx, owner, 530111, 1, five[0], hit);
  fx.StartFX();
  std::vector<float> damages;
  for (LoggingUnit* u : five) damages.push_back(u->Damages().at(0));
  // The multiplier grows after each hit, so the first unit takes the plain 100. Steps of 0.1 then
  // give 110, 120 and 130, and the cap of 0.3 holds the fifth at 130.
  EXPECT_TRUE(Near(damages, {100, 110, 120, 130, 130}));
  EXPECT_NEAR(owner->Lamplight_ULT_MultDmage, 0.3f, 1e-6f);
  // Five units were hit, but the buff comes once per execution.
  EXPECT_EQ(owner->GivenIDs(), std::vector<int32_t>{herofxtest::kPlain});
  // The next execution goes on at the cap.
  LoggingUnit* next = Logging(false);
  fx.collision = {next};
  fx.target = next;
  fx.StartFX();
  EXPECT_TRUE(Near(next->Damages(), {130}));
}

TEST_F(SkillFXHeroHitModifiersTest, LamplightBuffNeedsAGrowingHit) {
  auto row = WideRow(530111);
  row->FParam2 = 0.3f;
  row->BuffID = herofxtest::kPlain;
  row->BuffTargetType = "SELF";
  struct Case {
    float f1;
    bool anyHit;
    bool buffed;
    float damage;  // of the hit, when there is one
  };
  // The buff needs a unit hit and a step above 0. The single hit deals 100 even with a step of
  // 0.1, since growth only helps the hits after it.
  const Case cases[] = {{0.1f, true, true, 100}, {0.1f, false, false, 0}, {0, true, false, 100}};
  for (const Case& c : cases) {
    row->FParam1 = c.f1;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    owner->Lamplight_ULT_MultDmage = 0.0f;
    LoggingUnit* target = Logging(false);
    Probed<SkillFX_LAMPLIGHT_1_FX1> fx;
    Make(fx, owner, 530111, 1, target, c.anyHit ? UnitList{target} : UnitList{});
    fx.StartFX();
    EXPECT_EQ(owner->GivenIDs().size(), c.buffed ? 1u : 0u) << c.f1 << c.anyHit;
    EXPECT_TRUE(
        Near(target->Damages(), c.anyHit ? std::vector<float>{c.damage} : std::vector<float>{}));
  }
}

TEST_F(SkillFXHeroHitModifiersTest, TailorCapsTheUnitsHitOutsideGuildWarAndKeepsTheOwnersList) {
  auto row = WideRow(560411);
  row->MaxCollision = 2;
  Build();
  LoggingUnit* owner = Logging(true, 100);
  LoggingUnit* earlier = Logging(false, 0, {9, 0});
  // The owner already holds a list from another attack; it serves as the marker for the check at
  // the end.
  owner->SetCurCollisionList({earlier}, {9, 0});
  LoggingUnit* target = Logging(false, 0, {1, 0});
  LoggingUnit* farther = Logging(false, 0, {3, 0});
  LoggingUnit* near = Logging(false, 0, {1.5f, 0});
  LoggingUnit* farthest = Logging(false, 0, {5, 0});
  Probed<SkillFX_TAILOR_4_FX1> fx;
  // The list is deliberately out of order. Taking its first two entries would hit the units at x 3
  // and 1, while the cap of 2 must keep the nearest ones, at 1 and 1.5.
  Make(fx, owner, 560411, 1, target, {farther, target, farthest, near});
  fx.StartFX();
  EXPECT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(near->hits.size(), 1u);
  EXPECT_TRUE(farther->hits.empty());
  EXPECT_TRUE(farthest->hits.empty());
  // Choosing the nearest units must not store the shortened list on the owner, so the earlier unit
  // is still its only entry.
  EXPECT_EQ(owner->GetCurCollisionList(), std::vector<CharacterBase*>{earlier});
}

}  // namespace
