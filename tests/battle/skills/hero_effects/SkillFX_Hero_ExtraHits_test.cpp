// The hero attacks that add a hit when a condition holds.

#include "battle/skills/hero_effects/SkillFX_Hero_ExtraHits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeroFXFixture.h"

namespace {

using Battle::BuffEffectType;
using herofxtest::Hit;
using herofxtest::LoggingUnit;
using herofxtest::Probed;

class SkillFXHeroExtraHitsTest : public herofxtest::HeroFXFixture {};

TEST_F(SkillFXHeroExtraHitsTest, RedhoodTurnsTheTargetsMarksIntoAnExtraHitAndABuff) {
  auto row = Row(80311);
  row->FParam1 = 0.2f;
  struct Case {
    int marks;
    float buff;  // FParam2
    std::vector<float> damages;
    std::vector<int32_t> given;  // buffs given to the target by the effect
    float parameter;             // of the buff given
  };
  // Extra damage is marks x FParam1 x ATK: 3 x 0.2 x 100 = 60, and the buff carries that amount as
  // its parameter. An FParam2 of 0 names no buff, so the hit is added without one.
  const Case cases[] = {
      {0, herofxtest::kPlain, {100}, {}, 0},
      {3, herofxtest::kPlain, {100, 60}, {herofxtest::kPlain}, 60},
      {3, 0, {100, 60}, {}, 0},
      {1, herofxtest::kPlain, {100, 20}, {herofxtest::kPlain}, 20},
  };
  for (const Case& c : cases) {
    row->FParam2 = c.buff;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    Stack(target, herofxtest::kMark, c.marks);
    target->given.clear();
    Probed<SkillFX_REDHOOD_3_FX1> fx;
    Make(fx, owner, 80311, 1, target, {target});
    fx.StartFX();
    EXPECT_TRUE(herofxtest::Near(target->Damages(), c.damages)) << c.marks << " " << c.buff;
    // The index is valid only when the extra hit exists; the case without marks stops at one hit.
    if (target->hits.size() == 2) {
      EXPECT_TRUE(target->hits[1].add);
    }
    // The marks are used up in every case, including the one that gives no buff for them.
    EXPECT_EQ(target->GetBuffCount(BuffEffectType::REDHOOD_MARK), 0) << c.marks;
    EXPECT_EQ(target->GivenIDs(), c.given) << c.marks << " " << c.buff;
    if (!target->given.empty()) {
      EXPECT_TRUE(herofxtest::Near(target->given[0].second, {c.parameter}));
    }
  }
}

TEST_F(SkillFXHeroExtraHitsTest, CarrotAddsTheTargetsManaShareFromTableLevelThree) {
  struct Case {
    int level;
    float mana, f1, f2;
    std::vector<float> damages;
  };
  // The mana share is divided by f1 and multiplied by f2. Half the mana with half the divisor
  // gives the same 50 as 100 mana with a divisor of 1. Level 2 adds nothing, though its values
  // equal those of the next case.
  const Case cases[] = {
      {2, 100, 1, 0.5f, {100}},
      {3, 100, 1, 0.5f, {100, 50}},
      {4, 50, 0.5f, 0.5f, {100, 50}},
      {3, 0, 1, 0.5f, {100}},
      // A divisor of 0 or less adds nothing (and the row is reported) instead of an endless ratio.
      {3, 100, 0, 0.5f, {100}},
      {3, 100, -1, 0.5f, {100}},
  };
  for (const Case& c : cases) {
    auto row = Row(40112, c.level);
    row->FParam1 = c.f1;
    row->FParam2 = c.f2;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    target->CurMP = c.mana;
    Probed<SkillFX_CARROT_1_FX2> fx;
    Make(fx, owner, 40112, c.level, target, {target});
    fx.StartFX();
    EXPECT_TRUE(herofxtest::Near(target->Damages(), c.damages))
        << c.level << " " << c.mana << " " << c.f1;
    // Each case adds a row of its own. Levels repeat between cases, so a row left behind would
    // match the next lookup as well.
    group->SkillFXTable->List.clear();
  }
}

// The ratios read from the owner's stacks.
TEST_F(SkillFXHeroExtraHitsTest, OwnerStacksScaleTheExtraHit) {
  struct Case {
    const char* name;
    int32_t id;
    float f1, f2, f3;
    int32_t stackBuff;
    int stacks;
    std::vector<float> damages;
    int stacksAfter;
  };
  // For crusader and guitar f1 is the ratio per stack: 3 x 0.1 x 100 = 30. For gdragon f1 is the
  // buff, f2 the needed count and f3 the ratio per stack; all stacks count, not only the needed
  // three: 5 x 0.1 x 100 = 50. With f3 at 0 nothing is added and nothing spent.
  const Case cases[] = {
      {"crusader", 150111, 0.1f, 0, 0, herofxtest::kRevenge, 3, {100, 30}, 3},
      {"crusader", 150111, 0.1f, 0, 0, herofxtest::kRevenge, 0, {100}, 0},
      {"guitar", 410111, 0.25f, 0, 0, herofxtest::kBroken, 2, {100, 50}, 2},
      {"guitar", 410111, 0.25f, 0, 0, herofxtest::kBroken, 0, {100}, 0},
      // Below the needed count: no extra hit, the stacks stay; from it on: spent after the hits.
      {"gdragon", 300111, herofxtest::kPlain, 3, 0.1f, herofxtest::kPlain, 2, {100}, 2},
      {"gdragon", 300111, herofxtest::kPlain, 3, 0.1f, herofxtest::kPlain, 5, {100, 50}, 0},
      {"gdragon", 300111, herofxtest::kPlain, 3, 0.1f, herofxtest::kPlain, 3, {100, 30}, 0},
      {"gdragon", 300111, herofxtest::kPlain, 3, 0, herofxtest::kPlain, 5, {100}, 5},
  };
  for (const Case& c : cases) {
    group->SkillFXTable->List.clear();
    auto row = Row(c.id);
    row->FParam1 = c.f1;
    row->FParam2 = c.f2;
    row->FParam3 = c.f3;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    Stack(owner, c.stackBuff, c.stacks);
    auto run = [&](auto& fx) {
      Make(fx, owner, c.id, 1, target, {target});
      fx.StartFX();
    };
    const std::string name = c.name;
    if (name == "crusader") {
      Probed<SkillFX_CRUSADER_1_FX1> fx;
      run(fx);
    } else if (name == "guitar") {
      Probed<SkillFX_GUITAR_1_FX1> fx;
      run(fx);
    } else {
      Probed<SkillFX_GDRAGON_1_FX1> fx;
      run(fx);
    }
    EXPECT_TRUE(herofxtest::Near(target->Damages(), c.damages)) << c.name << " " << c.stacks;
    EXPECT_EQ(owner->GetBuffCount(c.stackBuff), c.stacksAfter) << c.name << " " << c.stacks;
  }
}

TEST_F(SkillFXHeroExtraHitsTest, OwnerStackRatiosAreZeroWithoutAnOwnerUnit) {
  for (int32_t id : {150111, 410111}) {
    auto row = Row(id);
    row->FParam1 = 0.5f;
  }
  Build();
  LoggingUnit* target = Logging(false);
  SkillFX_CRUSADER_1_FX1 crusader;
  // The effect is initialised without an owner and its ratio asked for directly; the lookup of
  // stacks must return 0 rather than go through the null owner.
  ASSERT_TRUE(crusader.Init(150111, 1, Record(nullptr)));
  EXPECT_EQ(crusader.GetAddDamageMultRatio(target), 0.0f);
  SkillFX_GUITAR_1_FX1 guitar;
  ASSERT_TRUE(guitar.Init(410111, 1, Record(nullptr)));
  EXPECT_EQ(guitar.GetAddDamageMultRatio(target), 0.0f);
}

TEST_F(SkillFXHeroExtraHitsTest, RedheadHitsMonstersHarderAndGainsManaFromThem) {
  auto row = Row(310111);
  row->FParam1 = 0.5f;
  row->FParam2 = 7.9f;  // truncated
  Build();
  struct Case {
    int32_t unitID;
    float hp;
    std::vector<float> damages;
    float mana;
  };
  // 101 gets the plain hit alone. For 901 the mana hangs on the kill: from 120 HP the hits take
  // 100 and 50, so it dies, while from 1000 it survives with 850.
  const Case cases[] = {
      {101, 1000, {100}, 0},     {1001, 1000, {100, 50}, 7}, {2001, 1000, {100, 50}, 7},
      {901, 1000, {100, 50}, 0},  // a living hero slime: the extra hit, no mana
      {901, 120, {100, 50}, 7},   // a killed hero slime: both
  };
  for (const Case& c : cases) {
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    target->UnitID = c.unitID;
    target->CurHP = c.hp;
    Probed<SkillFX_REDHEAD_1_FX1> fx;
    Make(fx, owner, 310111, 1, target, {target});
    fx.StartFX();
    EXPECT_TRUE(herofxtest::Near(target->Damages(), c.damages)) << c.unitID << " " << c.hp;
    EXPECT_FLOAT_EQ(owner->CurMP, c.mana) << c.unitID << " " << c.hp;
  }
}

TEST_F(SkillFXHeroExtraHitsTest, PirateHitsAgainTargetsCarryingItsBuff) {
  auto row = Row(120112);
  row->FParam1 = herofxtest::kPlain;
  struct Case {
    float f2;
    bool buffed;
    std::vector<float> damages;
  };
  // Both conditions are needed: the buff named by FParam1 on the target and a ratio other than 0.
  // The extra hit is 1.5 x 100 = 150.
  const Case cases[] = {{1.5f, true, {100, 150}}, {1.5f, false, {100}}, {0, true, {100}}};
  for (const Case& c : cases) {
    row->FParam2 = c.f2;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false);
    if (c.buffed) target->AddBuff(herofxtest::kPlain, nullptr, 0, {});
    Probed<SkillFX_PIRATE_1_FX2> fx;
    Make(fx, owner, 120112, 1, target, {target});
    fx.StartFX();
    EXPECT_TRUE(herofxtest::Near(target->Damages(), c.damages)) << c.f2 << c.buffed;
  }
}

TEST_F(SkillFXHeroExtraHitsTest, NunRatioGrowsWithDistance) {
  auto row = Row(190111);
  struct Case {
    engine::ui::Vec2 at;
    float f1, ratio;
  };
  // The ratio is 10 x distance x FParam1: 10 x 1 x 0.05 = 0.5, and a distance of 2 along the other
  // axis gives 1.0, so direction does not matter. A negative factor yields 0, not a reduction.
  const Case cases[] = {
      {{0, 0}, 0.05f, 0}, {{1, 0}, 0.05f, 0.5f}, {{0, -2}, 0.05f, 1.0f}, {{1, 0}, -0.05f, 0}};
  for (const Case& c : cases) {
    row->FParam1 = c.f1;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(false, 0, c.at);
    SkillFX_NUN_1_FX1 fx;
    ASSERT_TRUE(fx.Init(190111, 1, Record(owner)));
    EXPECT_NEAR(fx.GetAddDamageMultRatio(target), c.ratio, 1e-6f) << c.at.x << " " << c.f1;
  }
}

TEST_F(SkillFXHeroExtraHitsTest, NunStartBuffFollowsThePreviousExecutionsCritical) {
  auto row = Row(190111);
  row->FParam2 = herofxtest::kPlain;
  row->FParam3 = herofxtest::kMark;
  Build();
  LoggingUnit* owner = Logging(true, 100);
  LoggingUnit* target = Logging(false);
  Probed<SkillFX_NUN_1_FX1> fx;
  Make(fx, owner, 190111, 1, target, {target});
  // The first execution is critical, the second not.
  GiveStat(owner, Battle::CharacterStat::StatType::PCRI, 100.0f);
  // No run came before, so this start gives FParam2's buff. The critical of this run does not
  // change that buff; it shows only at the next start.
  fx.StartFX();
  GiveStat(owner, Battle::CharacterStat::StatType::PCRI, -100.0f);
  // This start sees the first run's critical and gives FParam3's buff, although the run itself is
  // not critical; the third start then returns to FParam2's.
  fx.StartFX();
  fx.StartFX();
  EXPECT_EQ(owner->GivenIDs(),
            (std::vector<int32_t>{herofxtest::kPlain, herofxtest::kMark, herofxtest::kPlain}));
}

TEST_F(SkillFXHeroExtraHitsTest, NunSignatureRollsOneFallForEveryUnitHit) {
  WideRow(190111);
  constexpr int32_t kFall = herofxtest::kMark, kSlow = herofxtest::kBroken;
  struct Case {
    float chance;
    int draws;
  };
  // Only a chance strictly between 0 and 1 uses the random generator, and then once for all three
  // units. A chance of 1 or 0 is settled without a draw.
  const Case cases[] = {{0.5f, 1}, {1.0f, 0}, {0.0f, 0}, {0.01f, 1}};
  for (const Case& c : cases) {
    group->SkillExtraTable->List.clear();
    Extra(1901, {kFall, c.chance, 0, 0, kSlow});
    Build();
    LoggingUnit* owner = Logging(true, 100);
    owner->SignatureLV = 5;
    std::vector<LoggingUnit*> units = {Logging(false), Logging(false), Logging(false)};
    Probed<SkillFX_NUN_1_FX1> fx;
    Make(fx, owner, 190111, 1, units[0], {units[0], units[1], units[2]});
    // Copied before the start, since the effect advances the shared generator. The peek below
    // foretells the roll without using it up; otherwise the expected count of one would not hold.
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    const bool falls = c.chance >= 1.0f || (c.chance > 0.0f && PeekDraw(0.0f, 1.0f) <= c.chance);
    fx.StartFX();
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), c.draws) << c.chance;
    const std::vector<int32_t> given =
        falls ? std::vector<int32_t>{kFall, kSlow} : std::vector<int32_t>{};
    // Fall and slow go together, and all units share one outcome: none may fall alone.
    for (LoggingUnit* u : units) EXPECT_EQ(u->GivenIDs(), given) << c.chance;
  }
}

TEST_F(SkillFXHeroExtraHitsTest, NunSignaturePiercesShieldsAndKnocksBack) {
  Row(190111);
  struct Case {
    float knockBack, pierce;
    bool shieldFlag, knocked;
  };
  // The shield flag follows pierce and the knock-back its own value, so the last case pierces
  // without moving the target.
  const Case cases[] = {{0, 0, false, false}, {0.5f, 1, true, true}, {0, 1, true, false}};
  for (const Case& c : cases) {
    group->SkillExtraTable->List.clear();
    Extra(1904, {0, 0, c.knockBack, c.pierce, 0});
    Build();
    LoggingUnit* owner = Logging(true, 100);
    // Level 30 reads row 1904, as level 5 reads 1901 in the test before.
    owner->SignatureLV = 30;
    LoggingUnit* target = Logging(false);
    Probed<SkillFX_NUN_1_FX1> fx;
    Make(fx, owner, 190111, 1, target, {target});
    fx.StartFX();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].record.FlagEquals(Battle::StatTransferFlag::IGNORE_SHIELD),
              c.shieldFlag);
    // Away from the owner, which faces right.
    EXPECT_EQ(target->m_bCheckKnockBack, c.knocked) << c.knockBack;
    if (c.knocked) {
      EXPECT_GT(target->m_vecKnockBackMoveAmount.x, 0.0f);
    }
  }
}

TEST_F(SkillFXHeroExtraHitsTest, BlacksmithSplashesAroundDamagedKnightsAndWarriorsOnly) {
  struct Case {
    int level;
    UnitClassType cls;
    bool splash;
  };
  // Splashing needs both the level and the class: a mage at level 2 and a knight at level 1 each
  // meet one condition and miss the other.
  const Case cases[] = {{2, UnitClassType::KNIGHT, true},
                        {3, UnitClassType::WARRIOR, true},
                        {2, UnitClassType::MAGE, false},
                        {1, UnitClassType::KNIGHT, false}};
  for (const Case& c : cases) {
    group->SkillFXTable->List.clear();
    auto row = Row(110111, c.level);
    row->FParam1 = 1.0f;
    row->FParam2 = 0.5f;
    Build();
    // Earlier cases put units on these same spots; left in the lists they could be splashed too.
    Controller().Units_All_Current.clear();
    Controller().Units_Enemies_Current.clear();
    Controller().Units_Allies_Current.clear();
    // The splash is measured from the target at x = 1: near is 0.5 away and inside FParam1 = 1,
    // far is 2 away and outside. It deals 0.5 x 100 = 50.
    LoggingUnit* owner = Placed(true, {-1, 0}, 100);
    LoggingUnit* target = Placed(false, {1, 0});
    target->UnitClass = c.cls;
    LoggingUnit* near = Placed(false, {1.5f, 0});
    LoggingUnit* far = Placed(false, {3, 0});
    Probed<SkillFX_BLACKSMITH_1_FX1> fx;
    Make(fx, owner, 110111, c.level, target, {target});
    fx.StartFX();
    // One hit only: the splash goes around the target and must not strike it again.
    EXPECT_TRUE(herofxtest::Near(target->Damages(), std::vector<float>{100})) << c.level;
    EXPECT_TRUE(
        herofxtest::Near(near->Damages(), c.splash ? std::vector<float>{50} : std::vector<float>{}))
        << c.level;
    if (c.splash) {
      EXPECT_TRUE(near->hits[0].add);
      EXPECT_EQ(near->hits[0].record.MPPAY, 0.0f);
    }
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(owner->hits.empty());
  }
}

}  // namespace
