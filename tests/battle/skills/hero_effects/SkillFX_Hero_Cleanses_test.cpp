// The hero heals and cleanses that grow with the signature, and the cook's food heals.

#include "battle/skills/hero_effects/SkillFX_Hero_Cleanses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "HeroFXFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"

namespace {

using Battle::AttackType;
using Battle::BuffEffectType;
using herofxtest::kDebuff;
using herofxtest::kFood;
using herofxtest::kOtherFood;
using herofxtest::kPlain;
using herofxtest::kSmile;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;
using herofxtest::UnitList;

class SkillFXHeroCleansesTest : public herofxtest::HeroFXFixture {
 protected:
  // The cook's four signature steps, each with Param1 = its number / 10.
  void CookSteps(float buff, float count, float units) {
    // Only the first value differs between the rows, 0.1 to 0.4, so the heal bonus an effect reads
    // shows which step it chose.
    for (int32_t id : {2101, 2102, 2103, 2104})
      Extra(id, {static_cast<float>(id - 2100) / 10.0f, buff, count, units, 0});
  }
  // A cook heal row: 1 x ATK healed, FParam1 0.5 per food stack, FParam2 food buff FParam3 times.
  Shared<TableData::TableData_Skillfx> CookRow(int32_t id, const char* type = "HEAL") {
    auto row = WideRow(id, 1, type);
    row->FParam1 = 0.5f;
    row->FParam2 = kFood;
    row->FParam3 = 3;
    return row;
  }
  // A cook with 100 ATK, so a heal ratio of 0.5 reads as 50. The level counts only with the enable
  // flag: level 5 without it gives no bonus.
  LoggingUnit* Cook(int signature, bool enabled = true) {
    LoggingUnit* owner = Logging(true, 100);
    owner->SignatureLV = signature;
    owner->SignatureEnable = enabled;
    return owner;
  }
};

TEST_F(SkillFXHeroCleansesTest, CookSignatureStepFollowsTheLevelBands) {
  CookRow(210111);
  CookSteps(0, 0, 0);
  Build();
  struct Case {
    int level;
    bool enabled;
    float addHeal;
  };
  // The levels sit on both sides of a boundary: 9 still reads row 2101 and 10 reads 2102, 29 reads
  // 2103 and 30 reads 2104.
  const Case cases[] = {{-1, false, 0},   {5, false, 0},    {0, true, 0.1f},  {9, true, 0.1f},
                        {10, true, 0.2f}, {19, true, 0.2f}, {29, true, 0.3f}, {30, true, 0.4f}};
  for (const Case& c : cases) {
    SkillFX_COOK_1_FX1 fx;
    ASSERT_TRUE(fx.Init(210111, 1, Record(Cook(c.level, c.enabled))));
    EXPECT_FLOAT_EQ(fx.m_SIG_AddHealPercent, c.addHeal) << c.level << c.enabled;
  }
}

TEST_F(SkillFXHeroCleansesTest, CookEatsTheFoodBuffsForExtraHeals) {
  CookRow(210111);
  Build();
  struct Case {
    std::vector<std::pair<int32_t, int>> food;  // buff, stacks
    std::vector<float> heals;
    std::vector<int32_t> given;  // by the effect
    int foodLeft, otherFoodLeft;
  };
  // The row heals 1 x 100, then each eaten stack heals 0.5 x 100: two stacks give 100, 50, 50. In
  // the third case kOtherFood was added first, so its two stacks are eaten and kFood keeps its
  // one.
  const Case cases[] = {
      {{{kFood, 2}}, {100, 50, 50}, {}, 0, 0},
      // Only the first food buff is eaten (for its stacks) and removed.
      {{{kFood, 1}, {kOtherFood, 1}}, {100, 50}, {}, 0, 1},
      {{{kOtherFood, 2}, {kFood, 1}}, {100, 50, 50}, {}, 1, 0},
      // No food: the row heal and three servings of it.
      {{}, {100}, {kFood, kFood, kFood}, 3, 0},
  };
  for (const Case& c : cases) {
    LoggingUnit* target = Logging(true);
    for (const auto& [id, n] : c.food) Stack(target, id, n);
    // Stacking the food is logged as well; the log must hold only what the effect gives.
    target->given.clear();
    Probed<SkillFX_COOK_1_FX1> fx;
    Make(fx, Cook(-1, false), 210111, 1, target, {target});
    fx.StartFX();
    EXPECT_TRUE(Near(target->Heals(), c.heals)) << c.food.size();
    EXPECT_EQ(target->GivenIDs(), c.given);
    EXPECT_EQ(target->GetBuffCount(kFood), c.foodLeft) << c.food.size();
    EXPECT_EQ(target->GetBuffCount(kOtherFood), c.otherFoodLeft) << c.food.size();
  }
}

TEST_F(SkillFXHeroCleansesTest, CookSignatureStrengthensEveryHealBuffsAndCleansesTheFirstUnits) {
  CookRow(210111);
  // The remaining values are one debuff removed from each of the first two units. The buff kSmile
  // has no such limit and reaches all five.
  CookSteps(kSmile, 1, 2);  // at level 0: heals x 1.1
  Build();
  LoggingUnit* owner = Cook(0);
  UnitList hit;
  std::vector<LoggingUnit*> five;
  for (int i = 0; i < 5; ++i) {
    LoggingUnit* u = five.emplace_back(Logging(true));
    u->AddBuff(kDebuff, nullptr, 0, {});
    hit.push_back(u);
  }
  // Only this unit has food: its one stack becomes the heal 50 x 1.1 = 55, and it is the one unit
  // that gets no servings.
  Stack(five[0], kFood, 1);
  for (LoggingUnit* u : five) u->given.clear();
  Probed<SkillFX_COOK_1_FX1> fx;
  Make(fx, owner, 210111, 1, five[0], hit);
  fx.StartFX();
  EXPECT_TRUE(Near(five[0]->Heals(), {110, 55}));
  for (size_t i = 0; i < five.size(); ++i) {
    EXPECT_EQ(five[i]->CheckBuffExist(kDebuff), i >= 2) << i;
    // The signature buff, then (without food) the three servings.
    const std::vector<int32_t> given =
        i == 0 ? std::vector<int32_t>{kSmile} : std::vector<int32_t>{kSmile, kFood, kFood, kFood};
    EXPECT_EQ(five[i]->GivenIDs(), given) << i;
  }
}

TEST_F(SkillFXHeroCleansesTest, CookThirdHealCleansesEveryUnitWithoutFood) {
  CookRow(210311);
  // The row limits cleansing to one unit, but this heal does not apply the limit: all three lose
  // their debuff.
  CookSteps(0, 1, 1);
  Build();
  std::vector<LoggingUnit*> three;
  UnitList hit;
  for (int i = 0; i < 3; ++i) {
    LoggingUnit* u = three.emplace_back(Logging(true));
    u->AddBuff(kDebuff, nullptr, 0, {});
    hit.push_back(u);
  }
  Stack(three[1], kFood, 2);
  Probed<SkillFX_COOK_3_FX1> fx;
  // Level 10 picks row 2102, so the heal is 100 x 1.2 = 120. No second heal and an untouched stack
  // count of 2 show that food plays no part here.
  Make(fx, Cook(10), 210311, 1, three[0], hit);
  fx.StartFX();
  for (LoggingUnit* u : three) {
    EXPECT_FALSE(u->CheckBuffExist(kDebuff));
    EXPECT_TRUE(Near(u->Heals(), {120}));
  }
  EXPECT_EQ(three[1]->GetBuffCount(kFood), 2);
}

TEST_F(SkillFXHeroCleansesTest, CookAttackCleansesTheFirstUnitsOfferedItsBuffRefusedOrNot) {
  auto row = WideRow(210211);
  row->BuffID = kPlain;
  row->BuffTargetType = "HIT";
  CookSteps(0, 1, 1);
  struct Case {
    const char* condition;
    bool given;
  };
  const Case cases[] = {{"NONE", true}, {"CHANCE", false}};  // a chance of 0 refuses every grant
  for (const Case& c : cases) {
    row->BuffCOND = c.condition;
    row->BParam1 = 0;
    Build();
    std::vector<LoggingUnit*> three;
    UnitList hit;
    for (int i = 0; i < 3; ++i) {
      LoggingUnit* u = three.emplace_back(Logging(false));
      u->AddBuff(kDebuff, nullptr, 0, {});
      u->given.clear();
      hit.push_back(u);
    }
    Probed<SkillFX_COOK_2_FX1> fx;
    Make(fx, Cook(0), 210211, 1, three[0], hit);
    for (int run = 0; run < 2; ++run) {  // the count starts over with each execution
      fx.StartFX();
      for (size_t i = 0; i < three.size(); ++i) {
        EXPECT_EQ(three[i]->CheckBuffExist(kDebuff), i != 0) << c.condition << i;
        EXPECT_EQ(three[i]->CheckBuffExist(kPlain), c.given) << c.condition << i;
      }
      // Gives the first unit its debuff back for the second run. Had the count of cleansed units
      // carried over, the limit of one would be used up and the debuff would remain.
      three[0]->AddBuff(kDebuff, nullptr, 0, {});
    }
  }
}

TEST_F(SkillFXHeroCleansesTest, IdolSignatureBuffByTier) {
  WideRow(540111, 1, "HEAL");
  WideRow(540211, 1, "HEAL");
  Extra(5401, {kPlain, 0, 0, 0, 0});
  Extra(5402, {kSmile, 0, 0, 0, 0});
  Build();
  struct Case {
    int level;
    std::vector<int32_t> given;
  };
  // Level 9 is below the first step and gives nothing. 10 reads row 5401 and 25 reads 5402; at 30
  // the heal still lands, only the buff is left out.
  const Case cases[] = {{9, {}}, {10, {kPlain}}, {25, {kSmile}}, {30, {}}};  // no step row at 30
  for (const Case& c : cases) {
    for (int32_t id : {540111, 540211}) {
      LoggingUnit* owner = Logging(true, 100);
      owner->SignatureLV = c.level;
      LoggingUnit* a = Logging(true);
      LoggingUnit* b = Logging(true);
      a->given.clear();
      b->given.clear();
      auto run = [&](auto& fx) {
        Make(fx, owner, id, 1, a, {a, b});
        fx.StartFX();
      };
      if (id == 540111) {
        Probed<SkillFX_IDOL_1_FX1> fx;
        run(fx);
      } else {
        Probed<SkillFX_IDOL_2_FX1> fx;
        run(fx);
      }
      EXPECT_TRUE(Near(a->Heals(), {100})) << id;
      EXPECT_EQ(a->GivenIDs(), c.given) << id << " " << c.level;
      EXPECT_EQ(b->GivenIDs(), c.given) << id << " " << c.level;
    }
  }
}

TEST_F(SkillFXHeroCleansesTest, IdolCureMovesTheCooldownsOfSlotsTwoToFour) {
  auto row = WideRow(540311, 1, "CURE");
  Extra(5403, {kPlain, 0, 0, 0, 0});
  struct Case {
    float f1;
    int signature;
    std::vector<float> cooldowns;
    std::vector<int32_t> given;
  };
  // FParam1 is added to the cooldown of 5 at indexes 2 to 4: 5 - 2 = 3, 5 + 1.5 = 6.5, and 5 - 9
  // stops at 0. The cure and the signature buff do not depend on it, as the case with 0 shows.
  const Case cases[] = {
      {-2, -1, {5, 5, 3, 3, 3}, {}},
      {-9, 30, {5, 5, 0, 0, 0}, {kPlain}},  // never below 0
      {1.5f, -1, {5, 5, 6.5f, 6.5f, 6.5f}, {}},
      {0, 30, {5, 5, 5, 5, 5}, {kPlain}},
  };
  for (const Case& c : cases) {
    row->FParam1 = c.f1;
    Build();
    LoggingUnit* owner = Logging(true, 100);
    owner->SignatureLV = c.signature;
    std::vector<LoggingUnit*> two = {Logging(true), Logging(true)};
    std::vector<std::vector<CharacterSkill_Active*>> slots;
    for (LoggingUnit* u : two) {
      u->AddBuff(kDebuff, nullptr, 0, {});
      u->given.clear();
      slots.push_back(SkillSlots(u, 5.0f));
    }
    Probed<SkillFX_IDOL_3_FX1> fx;
    Make(fx, owner, 540311, 1, two[0], {two[0], two[1]});
    fx.StartFX();
    for (size_t i = 0; i < two.size(); ++i) {
      EXPECT_FALSE(two[i]->CheckBuffExist(kDebuff));
      EXPECT_TRUE(Near(Cooldowns(slots[i]), c.cooldowns)) << c.f1 << " " << i;
      EXPECT_EQ(two[i]->GivenIDs(), c.given) << c.f1;
    }
  }
}

TEST_F(SkillFXHeroCleansesTest, ClericCleansesAtTheStartAndOnEveryTick) {
  auto row = WideRow(470111, 1, "TICK_CURE");
  row->FParam1 = 0.1f;
  // The number of ticks, which with the cleanse at the start makes 3 + 1 = 4.
  row->FParam2 = 3;
  Build();
  // The particle's name comes from this group, so it has to exist before the first cleanse.
  Battle::Constants::Names = std::make_shared<Battle::BattleNameGroup>();
  std::vector<std::string> shown;
  SkillFX_Base::SpawnHitParticle = [&](CharacterBase&, CharacterBase*, const std::string& name) {
    shown.push_back(name);
  };
  LoggingUnit* owner = Logging(true, 100);
  LoggingUnit* living = Logging(true);
  LoggingUnit* dead = Logging(true);
  dead->SetFlag(Battle::CharacterFlag::DEATH, true);
  Probed<SkillFX_CLERIC_1_FX1> fx;
  Make(fx, owner, 470111, 1, living, {living, dead});
  fx.StartFX();
  EXPECT_EQ(living->debuffAll, 1);  // the first cleanse comes with the start
  // Far more updates than the ticks need, so a count that stays at 4 also shows that the ticking
  // ends.
  for (int i = 0; i < 400; ++i) Controller().OnSyncUpdate.raise();
  EXPECT_EQ(living->debuffAll, 4);
  EXPECT_EQ(dead->debuffAll, 4);
  // The dead unit is cleansed as often as the living one, but the eight cleanses record four
  // names, not eight.
  EXPECT_EQ(shown, std::vector<std::string>(4, Battle::Constants::Names->UNIT_47_ULT_CURE));
}

TEST_F(SkillFXHeroCleansesTest, ClericRestartedWhileRunningCleansesOnBothInstances) {
  auto row = WideRow(470111, 1, "TICK_CURE");
  row->TargetType1 = "ALLY";
  row->FParam1 = 0.1f;
  row->FParam2 = 3;
  // This test starts the effect through a real trigger record instead of Make; the record names
  // skill 100, which this row describes.
  auto skill = registrytest::AddRow(group->SkillBaseTable);
  skill->ID = 100;
  skill->CasterID = 1;
  skill->SkillSlot = 1;
  skill->SkillType = "NORMAL";
  skill->ActiveType = "ACTIVE";
  Build();
  LoggingUnit* owner = Placed(true, {0, 0}, 100);
  LoggingUnit* ally = Placed(true, {1, 0});
  SkillFXTrigger record(owner, 100, 1, AttackType::PHYSICAL, Battle::ColliderData{},
                        SkillFXTrigger::SkillTriggerType::NONE, "", {});
  ASSERT_TRUE(record.StartFX(470111));
  // Shows that the record created the class by the row's id and keeps the running instance under
  // that id, which is what the restart below meets.
  ASSERT_NE(dynamic_cast<SkillFX_CLERIC_1_FX1*>(record.m_dicSkillFX().at(470111)), nullptr);
  EXPECT_EQ(ally->debuffAll, 1);
  for (int i = 0; i < 3; ++i) Controller().OnSyncUpdate.raise();
  // Read after the updates, since a tick may already have fallen in them; the restart is then
  // measured by its difference alone.
  const int before = ally->debuffAll;
  // The running instance hands the id to a fresh one, which cleanses with its start; the one
  // being started cleanses too.
  record.StartFX(470111);
  EXPECT_EQ(ally->debuffAll, before + 2);
  // Counted whole: one cleanse from the first start, two from the restart and three ticks from
  // each of two instances make 1 + 2 + 6 = 9.
  for (int i = 0; i < 400; ++i) Controller().OnSyncUpdate.raise();
  // Each instance: its start and three ticks; the handed-over one once more.
  EXPECT_EQ(ally->debuffAll, 9);
}

}  // namespace
