// The hero effects that give or drain mana.

#include "battle/skills/hero_effects/SkillFX_Hero_Mana.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeroFXFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "tables/rows/SkillTables.h"

namespace {

using herofxtest::LoggingUnit;
using herofxtest::Probed;
using herofxtest::UnitList;

// The hero's debuffs the drain looks for, and the nun's reload marker.
constexpr int32_t kDebuffLV1 = 1021, kDebuffLV2 = 1022, kDebuffLV4 = 1023, kReload = 622;

// Puts the three debuffs and the reload marker into the buff table before the test body runs. Each
// test then adds its own skill rows, calls Build, and only after that creates units and effects.
// The mana expectations are absolute, so they count on a new unit starting with 0 mana.
class SkillFXHeroManaTest : public herofxtest::HeroFXFixture {
 protected:
  void SetUp() override {
    HeroFXFixture::SetUp();
    for (int32_t id : {kDebuffLV1, kDebuffLV2, kDebuffLV4}) {
      combattest::BuffRowFields debuff;
      debuff.id = id;
      debuff.effects = {"ADDMP"};
      debuff.buffType = "DEBUFF";
      Buff(debuff);
    }
    combattest::TestUnit::Kinds[Battle::BuffEffectType::NUN_RELOAD] = {};
    combattest::BuffRowFields reload;
    reload.id = kReload;
    reload.effects = {"NUN_RELOAD"};
    Buff(reload);
  }
};

TEST_F(SkillFXHeroManaTest, BullygirlDrainsTargetsThatCarriedHerDebuffBeforeTheHit) {
  struct Case {
    const char *what;
    int32_t level;
    int32_t carried;  // the debuff on the target before the execution; 0: none
    float restore;    // the owner's restore multiplier
    float ownerMP, targetMP;
  };
  // The drain takes FParam2 of the target's mana and the owner receives it scaled by 1 +
  // MultRestoreMP. With 80 mana and 0.5, the target drops to 40 and the owner gets 40, or 40 x 1.5
  // = 60 with a multiplier of 0.5, or nothing with -1. The target still loses its 40 in that last
  // case.
  const Case cases[] = {
      {"below the effect level", 2, kDebuffLV2, 0, 0, 80},
      {"at the effect level", 3, kDebuffLV2, 0, 40, 40},
      {"the first debuff", 4, kDebuffLV1, 0, 40, 40},
      {"the third debuff", 3, kDebuffLV4, 0, 40, 40},
      {"the owner's restore multiplier", 3, kDebuffLV2, 0.5f, 60, 40},
      {"the owner restores nothing", 3, kDebuffLV2, -1, 0, 40},
      {"given by this very hit", 3, 0, 0, 0, 80},
  };
  // The rows are the same at each level, so only the level compared with FParam1 = 3 decides
  // whether the drain works: level 2 drains nothing, levels 3 and 4 do.
  for (int32_t level : {2, 3, 4}) {
    auto row = WideRow(100311, level);
    row->FParam1 = 3;
    row->FParam2 = 0.5f;
    row->BuffID = kDebuffLV2;
    row->BuffTargetType = "HIT";
  }
  Build();
  for (const Case &c : cases) {
    LoggingUnit *owner = Logging(true, 10);
    owner->MultRestoreMP = c.restore;
    LoggingUnit *target = Logging(false);
    target->CurMP = 80;
    // The debuff has to be on the target before StartFX. With carried at 0 it arrives only through
    // the row's BuffID during the execution, which is too late for the drain, so the target keeps
    // its 80.
    if (c.carried != 0) target->AddBuff(c.carried, nullptr, 0, {});
    Probed<SkillFX_BULLYGIRL_3_FX1> fx;
    Make(fx, owner, 100311, c.level, target, {target});
    fx.StartFX();
    EXPECT_FLOAT_EQ(owner->CurMP, c.ownerMP) << c.what;
    EXPECT_FLOAT_EQ(target->CurMP, c.targetMP) << c.what;
    EXPECT_EQ(target->hits.size(), 1u) << c.what;
    EXPECT_TRUE(target->CheckBuffExist(kDebuffLV2)) << c.what;  // the row's buff follows
  }
}

TEST_F(SkillFXHeroManaTest, OwnerGainsManaPerUnitHit) {
  auto jungle = WideRow(160111);
  jungle->FParam1 = 2.5f;
  auto nun = WideRow(190211);
  nun->FParam1 = 4.9f;  // truncated
  Build();
  struct Case {
    size_t hit;
    bool reloaded;
    float jungleMP, nunMP;
  };
  // The jungle effect gives 2.5 for each unit, 3 x 2.5 = 7.5, with or without the reload marker.
  // The nun effect cuts 4.9 down to 4 and pays only while the owner carries the marker: 3 x 4 =
  // 12, but 0 for two units without it.
  const Case cases[] = {{3, true, 7.5f, 12}, {0, true, 0, 0}, {2, false, 5, 0}};
  for (const Case &c : cases) {
    LoggingUnit *owner = Logging(true, 10);
    if (c.reloaded) owner->AddBuff(kReload, nullptr, 0, {});
    UnitList units;
    for (size_t i = 0; i < c.hit; ++i) units.push_back(Logging(false));
    Probed<SkillFX_Jungle_1_FX1> j;
    // With no unit hit the list is empty and the target is null; units[0] may not be read then.
    // Both effects must accept this and give nothing.
    Make(j, owner, 160111, 1, units.empty() ? nullptr : units[0], units);
    j.StartFX();
    EXPECT_FLOAT_EQ(owner->CurMP, c.jungleMP) << c.hit << c.reloaded;
    // The same owner serves both effects, so the first gain is wiped here; otherwise 7.5 would be
    // carried into the nun's result.
    owner->CurMP = 0;
    Probed<SkillFX_NUN_2_FX1> n;
    Make(n, owner, 190211, 1, units.empty() ? nullptr : units[0], units);
    n.StartFX();
    EXPECT_FLOAT_EQ(owner->CurMP, c.nunMP) << c.hit << c.reloaded;
  }
}

TEST_F(SkillFXHeroManaTest, SkyblueTicksGiveManaFromLevelTwo) {
  for (int32_t level : {1, 2}) {
    auto row = WideRow(50111, level);
    row->FParam3 = 1.5f;
  }
  Build();
  for (int32_t level : {1, 2}) {
    LoggingUnit *owner = Logging(true, 10);
    std::vector<LoggingUnit *> units = {Logging(false), Logging(false), Logging(false)};
    Probed<SkillFX_SKYBLUE_1_FX1> fx;
    // The unit list stays empty because the test never starts the effect; it calls CalcDamage
    // itself for each unit of each tick.
    Make(fx, owner, 50111, level, units[0], {});
    EXPECT_EQ(fx.m_bDrainMP, level >= 2);
    // Four ticks hitting three units each.
    for (int tick = 0; tick < 4; ++tick)
      for (LoggingUnit *u : units) fx.CalcDamage(u);
    fx.CalcDamage(nullptr);  // no unit, no gift
    // Each hit gives FParam3, so 4 ticks x 3 units x 1.5 = 18 from level 2 on, and nothing at
    // level 1.
    EXPECT_FLOAT_EQ(owner->CurMP, level >= 2 ? 18.0f : 0.0f) << level;
  }
}

TEST_F(SkillFXHeroManaTest, ShamanShowsItsParticleBeforeEachHitsMana) {
  auto row = WideRow(570411);
  row->FParam1 = 5;
  Build();
  // The names must exist before the effect runs, since the expected particle name below is read
  // from the same group.
  Battle::Constants::Names = std::make_shared<Battle::BattleNameGroup>();
  LoggingUnit *owner = Logging(true, 10);
  std::vector<LoggingUnit *> units = {Logging(false), Logging(false)};
  std::vector<std::string> log;
  // The hook replaces the particle spawn and notes whether the unit already had mana at that
  // moment. This makes the order visible: if the mana came first, the entry would end in "after".
  SkillFX_Base::SpawnHitParticle = [&](CharacterBase &on, CharacterBase *caster,
                                       const std::string &name) {
    EXPECT_EQ(caster, owner);
    log.push_back(name + (on.CurMP > 0 ? " after" : " before"));
  };
  Probed<SkillFX_SHAMAN_4_FX1> fx;
  Make(fx, owner, 570411, 1, units[0], {units[0], units[1]});
  fx.StartFX();
  const std::string name = Battle::Constants::Names->UNIT_57_SP_03;
  EXPECT_EQ(log, (std::vector<std::string>{name + " before", name + " before"}));
  for (LoggingUnit *u : units) EXPECT_FLOAT_EQ(u->CurMP, 5);
}

TEST_F(SkillFXHeroManaTest, SugarGiftFollowsTheOwnersMultiplierAtEachStart) {
  auto row = WideRow(390111);
  row->FParam1 = 30;
  Build();
  LoggingUnit *owner = Logging(true, 10);
  std::vector<LoggingUnit *> units = {Logging(true), Logging(true)};
  // The owner's multiplier scales the gift first, then the receiver's 1 + MultRestoreMP applies:
  // 30 x 1.5 = 45 for the first unit and 45 x 2 = 90 for this one.
  units[1]->MultRestoreMP = 1;  // its own restore multiplier comes after the gift
  Probed<SkillFX_SUGAR_1_FX1> fx;
  Make(fx, owner, 390111, 1, units[0], {units[0], units[1]});
  struct Step {
    float mult;
    float gains[2];
  };
  // The third step expects a multiplier of 1.01 to leave the gift at 30 and 60, not 30.3 and 60.6.
  const Step steps[] = {{1.5f, {45, 90}}, {1, {30, 60}}, {1.01f, {30, 60}}};
  for (const Step &s : steps) {
    // One effect object runs through all the steps, so a multiplier remembered from Make or from
    // an earlier start would fail here. The mana is cleared each time because the gains are
    // compared as totals.
    owner->Sugar_fMultHPMP = s.mult;
    for (LoggingUnit *u : units) u->CurMP = 0;
    fx.StartFX();
    for (size_t i = 0; i < units.size(); ++i)
      EXPECT_FLOAT_EQ(units[i]->CurMP, s.gains[i]) << s.mult;
  }
}

}  // namespace
