// The hero effects that restore HP.

#include "battle/skills/hero_effects/SkillFX_Hero_Heals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../BuffStandIn.h"
#include "HeroFXFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "tables/registry/Skill.h"

namespace {

using Battle::AttackType;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;
using herofxtest::UnitList;

// Each test fills skill table rows, builds the tables, sets up an owner and its targets, runs one
// effect and compares the heals the units logged or the HP they end with. Table edits come before
// Build, and Build before the effect is made. Effects that strike a list get it by hand through
// the probe, so the outcome does not hang on positions; the first test places its units because
// range is what it checks. A few effects are run directly through Init, and then their handlers,
// restart or damage call are watched on the owner or target.
class SkillFXHeroHealsTest : public herofxtest::HeroFXFixture {};

TEST_F(SkillFXHeroHealsTest, BrownponyHealsTheAlliesAroundEachUnitItsBasicAttackDamages) {
  auto row = Row(30311);
  row->RangeX = 1;
  struct Case {
    float share;
    int32_t fxID;
    bool exited;
    std::vector<float> nearHeals;
  };
  const Case cases[] = {
      {0.2f, 30011, false, {100}},
      {0.2f, 30012, false, {}},  // damage by another effect of the hero
      {0, 30011, false, {}},     // no share: never listening
      {0.2f, 30011, true, {}},   // the exit ends the listening
  };
  for (const Case& c : cases) {
    row->FParam1 = c.share;
    Build();
    // Clearing the lists leaves each case with its own four units; units placed by the case before
    // would otherwise still be found by the ally query.
    Controller().Units_All_Current.clear();
    Controller().Units_Allies_Current.clear();
    Controller().Units_Enemies_Current.clear();
    LoggingUnit* owner = Placed(true, {0.5f, 0}, 100);
    LoggingUnit* damaged = Placed(false, {1, 0});
    // With RangeX 1 around the damaged unit at x 1, this ally is 0.5 away and the next one 4 away.
    // The owner is also 0.5 away, so distance is not what keeps it unhealed.
    LoggingUnit* near = Placed(true, {1.5f, 0});
    LoggingUnit* far = Placed(true, {-3, 0});
    auto fx = std::make_unique<SkillFX_BROWNPONY_3_FX1>();
    ASSERT_TRUE(fx->Init(30311, 1, Record(owner)));
    // StartFX is never called in this test, so it is Init that has to attach the handler.
    if (c.exited) fx->ExitFX();
    // The heal is a share of the damage reported here: 0.2 x 500 = 100.
    owner->OnAttack_Target_FXID_Damage.raise(damaged, c.fxID, 500.0f);
    EXPECT_TRUE(Near(near->Heals(), c.nearHeals)) << c.share << " " << c.fxID;
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(owner->hits.empty());  // the owner itself is never in its ally query
    EXPECT_TRUE(damaged->hits.empty());
    // The effect gone, its handler is gone with it.
    fx.reset();
    owner->OnAttack_Target_FXID_Damage.raise(damaged, 30011, 500.0f);
    EXPECT_TRUE(Near(near->Heals(), c.nearHeals));
  }
}

TEST_F(SkillFXHeroHealsTest, PriestHealsLowTargetsTwiceAndTakesControlEffects) {
  auto row = Row(350211, 1, "HEAL");
  row->FParam2 = 0.5f;
  row->FParam3 = 0.3f;
  struct Case {
    float cures, hp;
    std::vector<float> heals;
  };
  // The first heal is 1 x ATK = 100 and the second 0.3 x ATK = 30. 500 of 1000 HP meets the ratio
  // 0.5, while 600 is above it and gets the first heal alone.
  const Case cases[] = {
      {2, 500, {100, 30}},  // at exactly the ratio; the first heal does not lift it out
      {2.9f, 600, {100}},
      {0, 100, {100, 30}},
  };
  for (const Case& c : cases) {
    row->FParam1 = c.cures;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* target = Logging(true);
    target->CurHP = c.hp;
    Probed<SkillFX_PRIEST_2_FX1> fx;
    Make(fx, owner, 350211, 1, target, {target});
    fx.StartFX();
    EXPECT_TRUE(Near(target->Heals(), c.heals)) << c.cures << " " << c.hp;
    ASSERT_GE(target->hits.size(), 1u);
    if (target->hits.size() == 2) {
      EXPECT_TRUE(target->hits[1].add);
    }
    // The count is cut to a whole number, so 2.9 takes 2 control effects and 0 takes none.
    EXPECT_EQ(target->oneCC, static_cast<int>(c.cures)) << c.cures;
  }
}

TEST_F(SkillFXHeroHealsTest, SugarHealsFollowTheOwnersMultiplier) {
  Row(390112, 1, "HEAL");
  auto sig = Row(391511, 1, "HEAL");
  sig->FParam1 = 0.5f;
  Build();
  LoggingUnit* owner = Logging(true, 100);
  LoggingUnit* target = Logging(true);
  Probed<SkillFX_SUGAR_1_FX2> fx;
  Make(fx, owner, 390112, 1, target, {target});
  owner->Sugar_fMultHPMP = 1.5f;
  fx.StartFX();
  // The multiplier is read again at each start. The second heal is 2.0 x 100 = 200; had the first
  // start written 1.5 back into the coefficient, it would be 300.
  owner->Sugar_fMultHPMP = 2.0f;
  fx.StartFX();
  EXPECT_TRUE(Near(target->Heals(), {150, 200}));
  // The table's row is untouched.
  EXPECT_EQ(TableManager::Skill::FX::Find(390112, 1)->COEFNum, 1.0f);

  struct Case {
    float mult, hp;
    float heal;
  };
  // The limit is 0.5 of 1000 HP, inclusive: 500 doubles the heal and 501 does not. A multiplier of
  // 0 leaves the plain heal of 100 instead of wiping it out.
  const Case cases[] = {{2, 500, 200}, {2, 501, 100}, {0, 100, 100}};
  for (const Case& c : cases) {
    sig->FParam2 = c.mult;
    Build();
    LoggingUnit* healed = Logging(true);
    healed->CurHP = c.hp;
    Probed<SkillFX_SUGAR_SIG_Heal> heal;
    // The owner still carries its multiplier of 2 from above, yet the 501 HP case heals 100, so
    // this effect does not apply it.
    Make(heal, owner, 391511, 1, healed, {healed});
    heal.StartFX();
    EXPECT_TRUE(Near(healed->Heals(), {c.heal})) << c.mult << " " << c.hp;
  }
}

TEST_F(SkillFXHeroHealsTest, SugarRestartHealsEmptiesManaAndResetsEverySlotButTheThird) {
  auto row = Row(390311, 1, "BUFF");
  row->FParam1 = 0.2f;
  row->BuffID = herofxtest::kPlain;
  row->BuffTargetType = "SELF";
  row->TargetType1 = "SELF";
  Build();
  LoggingUnit* owner = Logging(true, 100);
  owner->CurHP = 100;
  owner->CurMP = 80;
  owner->Sugar_fMultHPMP = 1.5f;
  // All slots start with 5 seconds left, so a slot that is skipped shows up as 5. The one kept is
  // at index 3, counting from 0.
  const auto slots = SkillSlots(owner, 5.0f);
  SkillFX_SUGAR_3_FX1 fx;
  ASSERT_TRUE(fx.Init(390311, 1, Record(owner)));
  fx.StartFX();
  EXPECT_FLOAT_EQ(owner->CurHP, 400);  // 0.2 x 1.5 of 1000
  EXPECT_EQ(owner->CurMP, 0.0f);
  EXPECT_EQ(Cooldowns(slots), (std::vector<float>{0, 0, 0, 5, 0}));
}

TEST_F(SkillFXHeroHealsTest, OwnerHealsByItsHits) {
  struct Case {
    const char* name;
    int signature;
    float targetHP;
    int units;
    float ownerHP;  // from 100 of 1000
  };
  // Shares are of the owner's 1000 HP: dualcross gives 0.1, or 100 per unit hit, so four units
  // lift it from 100 to 500. Swordcat gives 0.2 once for the kill, from 100 to 300. ATK 100 kills
  // a target with 50 HP but not one with 1000.
  const Case cases[] = {
      {"dualcross", -1, 1000, 4, 500},  // once per unit hit
      {"dualcross", -1, 1000, 1, 200},
      {"swordcat", 30, 50, 1, 300},    // a kill at signature level 30
      {"swordcat", 30, 1000, 1, 100},  // no kill
      {"swordcat", 29, 50, 1, 100},    // below the signature level
  };
  for (const Case& c : cases) {
    // The rows are added anew for each case, so the old ones go first to avoid duplicate IDs.
    group->SkillFXTable->List.clear();
    group->SkillExtraTable->List.clear();
    WideRow(320311)->FParam1 = 0.1f;
    WideRow(250112);
    Extra(2501, {0.2f, 0, 0, 0, 0});
    Build();
    LoggingUnit* owner = Logging(true, 100);
    owner->CurHP = 100;
    owner->SignatureLV = c.signature;
    UnitList hit;
    for (int i = 0; i < c.units; ++i) {
      LoggingUnit* u = Logging(false);
      u->CurHP = c.targetHP;
      hit.push_back(u);
    }
    // The name is a plain char pointer; wrapping it in a string compares the text, not the
    // addresses.
    if (std::string(c.name) == "dualcross") {
      Probed<SkillFX_DUALCROSS_3_FX1> fx;
      Make(fx, owner, 320311, 1, hit[0], hit);
      fx.StartFX();
    } else {
      Probed<SkillFX_SWORDCAT_1_FX2> fx;
      Make(fx, owner, 250112, 1, hit[0], hit);
      fx.StartFX();
    }
    EXPECT_FLOAT_EQ(owner->CurHP, c.ownerHP) << c.name << " " << c.units << " " << c.targetHP;
  }
}

TEST_F(SkillFXHeroHealsTest, RedeyeHealsOnFrightenedTargetsAboveTableLevelThreeUntilRemoved) {
  struct Case {
    int level;
    bool frightened;
    std::vector<float> heals;
  };
  // FParam1 counts in percent here: 20 percent of ATK 300 is 60.
  const Case cases[] = {{3, true, {}}, {4, true, {60}}, {4, false, {}}};
  for (const Case& c : cases) {
    group->SkillFXTable->List.clear();
    Row(10211, c.level)->FParam1 = 20;
    Build();
    LoggingUnit* owner = Logging(true, 300);
    LoggingUnit* target = Logging(false);
    if (c.frightened) battletest::GiveBuffFlag(*target, Battle::BuffFlag::HORROR);
    Probed<SkillFX_REDEYE_2_FX1> fx;
    Make(fx, owner, 10211, c.level, target, {target});
    fx.StartFX();
    EXPECT_TRUE(Near(owner->Heals(), c.heals)) << c.level << c.frightened;
    // An exit leaves the listening; the removal from the source ends it.
    owner->hits.clear();
    fx.ExitFX();
    fx.StartFX();
    EXPECT_TRUE(Near(owner->Heals(), c.heals)) << c.level << c.frightened;
    owner->hits.clear();
    fx.RemoveInitFX();
    fx.StartFX();
    EXPECT_TRUE(owner->hits.empty());
  }
}

TEST_F(SkillFXHeroHealsTest, ClericFollowHealShowsItsParticleOnLivingUnitsOnly) {
  auto row = Row(470311, 1, "TICK_FOLLOW");
  row->FParam1 = 0.1f;
  row->FParam2 = 2;
  Build();
  std::vector<std::string> shown;
  SkillFX_Base::SpawnHitParticle = [&](CharacterBase&, CharacterBase*, const std::string& name) {
    shown.push_back(name);
  };
  LoggingUnit* owner = Logging(true, 100);
  LoggingUnit* living = Logging(false);
  LoggingUnit* dead = Logging(false);
  dead->SetFlag(Battle::CharacterFlag::DEATH, true);
  SkillFX_CLERIC_3_FX1 fx;
  ASSERT_TRUE(fx.Init(470311, 1, Record(owner)));
  // Without the name settings nothing is shown.
  fx.CalcDamage(living);
  EXPECT_TRUE(shown.empty());
  Battle::Constants::Names = std::make_shared<Battle::BattleNameGroup>();
  fx.CalcDamage(living);
  fx.CalcDamage(dead);
  fx.CalcDamage(nullptr);
  EXPECT_EQ(shown, std::vector<std::string>{Battle::Constants::Names->UNIT_47_SP_02_HEAL});
  // Both calls on the living unit hit it, including the one made before the names existed: missing
  // names suppress the particle, not the hit.
  EXPECT_EQ(living->hits.size(), 2u);
}

}  // namespace
