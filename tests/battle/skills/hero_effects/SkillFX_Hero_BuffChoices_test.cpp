// The hero effects that choose their buff, its count or its caster.

#include "battle/skills/hero_effects/SkillFX_Hero_BuffChoices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HeroFXFixture.h"
#include "battle/buff/Buff_Base.h"
#include "tables/rows/SkillTables.h"

namespace {

using herofxtest::kBroken;
using herofxtest::kMark;
using herofxtest::kPlain;
using herofxtest::LoggingUnit;
using herofxtest::Probed;
using herofxtest::UnitList;

// The enraged marker the dragon's effects look for.
constexpr int32_t kRage = 620;

// Each test fills a skill row, builds the battle, runs the effect on logging units and compares
// the ids they were given, in order. Where chance is involved, the draws are foreseen from a copy
// of the battle generator and the expected buffs worked out from them.
class SkillFXHeroBuffChoicesTest : public herofxtest::HeroFXFixture {
 protected:
  void SetUp() override {
    HeroFXFixture::SetUp();
    // No effect row in these tests names kRage, so an effect can recognise this marker by its
    // effect type alone.
    combattest::TestUnit::Kinds[Battle::BuffEffectType::GDRAGON_RAGE] = {};
    combattest::BuffRowFields rage;
    rage.id = kRage;
    rage.effects = {"GDRAGON_RAGE"};
    Buff(rage);
  }
  // A row whose buff goes to every unit hit under a chance condition.
  Shared<TableData::TableData_Skillfx> ChanceRow(int32_t id, float chance, int32_t buff,
                                                 const char* type = "ATTACK") {
    // The condition holds when the unit's draw is at most the chance, so 1 always gives the buff.
    auto row = WideRow(id, 1, type);
    row->BuffID = buff;
    row->BuffTargetType = "HIT";
    row->BuffCOND = "CHANCE";
    row->BParam1 = chance;
    return row;
  }
  // The next n unit draws of the battle generator, the generator left as it was.
  static std::vector<float> NextDraws(int n) {
    // The generator is shared by the whole battle. Without putting the saved copy back, the effect
    // would get later draws than the ones returned here.
    const Battle::BattleRandom saved = InGameController::m_RandomClass;
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(InGameController::GetRandom());
    InGameController::m_RandomClass = saved;
    return out;
  }
  // Returns one caster for each carried buff with the id, in the order of the unit's list, so a
  // comparison checks the number of buffs as well as who gave them.
  static std::vector<const CharacterBase*> Casters(const CharacterBase& u, int32_t id) {
    std::vector<const CharacterBase*> out;
    for (const auto& b : u.m_lisBuff)
      if (b->BuffID == id) out.push_back(b->Caster.get());
    return out;
  }
};

TEST_F(SkillFXHeroBuffChoicesTest, AkimboSignatureGivesTheBuffOfItsSlotFourLevel) {
  auto row = Row(381511, 1, "BUFF");
  row->BuffID = kPlain;  // never given: the level picks the buff
  row->FParam2 = kMark;
  row->FParam3 = kBroken;
  auto lv = registrytest::AddRow(group->SkillLVTable);
  lv->MaxGrade = 0;
  lv->SkillSlot = 4;
  // These columns are the tiers at which levels 1 to 4 are reached: tier 1 is below the first and
  // gives level 0, tier 3 gives level 2, tier 5 gives level 4. Level 1 picks the buff in FParam2
  // and higher levels the one in FParam3.
  lv->SkillLV1 = 2;
  lv->SkillLV2 = 3;
  lv->SkillLV3 = 4;
  lv->SkillLV4 = 5;
  Build();
  struct Case {
    float count;
    int32_t tier;
    std::vector<int32_t> given;
  };
  // The count decides how often the buff is given: 2.5 rounds to 2 and 0.4 to 0, so the last case
  // gives nothing despite its high level.
  const Case cases[] = {
      {3, 1, {}},                           // level 0
      {3, 2, {kMark, kMark, kMark}},        // level 1
      {3, 3, {kBroken, kBroken, kBroken}},  // level 2
      {3, 5, {kBroken, kBroken, kBroken}},  // level 4
      {2.5f, 2, {kMark, kMark}},            // to the nearest, halves to the even one
      {0.4f, 5, {}},
  };
  for (const Case& c : cases) {
    row->FParam1 = c.count;
    LoggingUnit* owner = Logging(true);
    LoggingUnit* target = Logging(true);
    owner->UnitTier = c.tier;
    Probed<SkillFX_AKIMBO_SIG_FX1> fx;
    Make(fx, owner, 381511, 1, target, {});
    fx.StartFX();
    EXPECT_EQ(target->GivenIDs(), c.given) << c.count << " tier " << c.tier;
    // The level is read at every execution.
    owner->UnitTier = 1;
    fx.StartFX();
    EXPECT_EQ(target->GivenIDs(), c.given) << c.count << " tier " << c.tier;
  }
}

TEST_F(SkillFXHeroBuffChoicesTest, CrusaderSignatureBuffDrawsItsOwnChanceBeforeTheRowBuff) {
  auto row = ChanceRow(150211, 0.5f, kPlain);
  row->FParam1 = kMark;
  Build();
  // A signature level of 0 already counts as having the signature; -1 is the case without it.
  for (int32_t signature : {-1, 0, 30}) {
    for (int32_t seed : {1, 7, 42}) {
      InGameController::m_RandomClass = Battle::BattleRandom(seed);
      LoggingUnit* owner = Logging(true);
      owner->SignatureLV = signature;
      std::vector<LoggingUnit*> units = {Logging(false), Logging(false)};
      Probed<SkillFX_CRUSADER_2_FX1> fx;
      Make(fx, owner, 150211, 1, units[0], {units[0], units[1]});
      const bool sig = signature >= 0;
      // Taken after Make and right before the start, so the list begins at the effect's own first
      // draw. With the signature each of the two units takes two draws, otherwise one.
      const std::vector<float> draws = NextDraws(sig ? 4 : 2);
      const Battle::BattleRandom before = InGameController::m_RandomClass;
      fx.StartFX();
      EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), sig ? 4 : 2) << signature;
      size_t d = 0;
      for (LoggingUnit* u : units) {
        std::vector<int32_t> want;
        // The index moves on only if the signature is present, because the draw is not taken
        // otherwise. With it, draws 0 and 1 belong to the first unit and 2 and 3 to the second,
        // the signature's draw first each time.
        if (sig && draws[d++] <= 0.5f) want.push_back(kMark);
        if (draws[d++] <= 0.5f) want.push_back(kPlain);
        EXPECT_EQ(u->GivenIDs(), want) << signature << " seed " << seed;
      }
    }
  }
}

TEST_F(SkillFXHeroBuffChoicesTest, DragonBuffsChangeWhileTheOwnerCarriesTheMarker) {
  auto buff = Row(300212, 1, "BUFF");
  buff->BuffID = kPlain;
  buff->FParam1 = kMark;
  auto attack = Row(300311);
  attack->BuffID = kPlain;
  Build();
  struct Case {
    bool marked;
    float change;
    float checkRage;
    int32_t buffGiven, attackGiven;  // 0: nothing
  };
  const Case cases[] = {
      {false, kBroken, 1, kPlain, kPlain},
      {true, kBroken, 1, kBroken, kBroken},
      {true, 0, 1, 0, 0},                   // an empty change column gives nothing while marked
      {true, kBroken, 0, kBroken, kPlain},  // the attack without its rage check
  };
  for (const Case& c : cases) {
    // The row is shared with the tables, so changes made after Build reach the effects made below.
    buff->FParam2 = c.change;
    attack->FParam1 = c.checkRage;
    attack->FParam2 = c.change;
    LoggingUnit* owner = Logging(true);
    if (c.marked) {
      // Both markers are needed: the buff's row names kMark in FParam1, while the attack's FParam1
      // is just a switch for its rage check.
      owner->AddBuff(kMark, nullptr, 0, {});
      owner->AddBuff(kRage, nullptr, 0, {});
    }
    LoggingUnit* buffed = Logging(true);
    LoggingUnit* hit = Logging(false);
    Probed<SkillFX_GDRAGON_2_FX2> b;
    Make(b, owner, 300212, 1, buffed, {});
    b.StartFX();
    Probed<SkillFX_GDRAGON_3_FX1> a;
    Make(a, owner, 300311, 1, hit, {hit});
    a.StartFX();
    auto ids = [](int32_t id) {
      return id > 0 ? std::vector<int32_t>{id} : std::vector<int32_t>{};
    };
    EXPECT_EQ(buffed->GivenIDs(), ids(c.buffGiven)) << c.marked << " " << c.change;
    EXPECT_EQ(hit->GivenIDs(), ids(c.attackGiven)) << c.marked << " " << c.checkRage;
  }
}

TEST_F(SkillFXHeroBuffChoicesTest, QueenIsInvincibleOnlyStrictlyBelowTheRatio) {
  auto row = Row(290112, 1, "BUFF");
  row->FParam1 = kMark;
  row->FParam2 = kBroken;
  row->FParam3 = 0.5f;
  Build();
  struct Case {
    float hp;
    int32_t given;
  };
  // Half of 1000 is 500, so 499 gets the low-health buff while exactly 500 still gets the ordinary
  // one. The owner receives it although there is no target.
  const Case cases[] = {{499, kBroken}, {500, kMark}, {1000, kMark}};
  for (const Case& c : cases) {
    LoggingUnit* owner = Logging(true);
    owner->CurHP = c.hp;
    Probed<SkillFX_Queen_1_FX2> fx;
    Make(fx, owner, 290112, 1, nullptr, {});
    fx.StartFX();
    EXPECT_EQ(owner->GivenIDs(), std::vector<int32_t>{c.given}) << c.hp;
  }
}

TEST_F(SkillFXHeroBuffChoicesTest, BlacksmithCountsStacksBeforeItsOwnBuff) {
  auto row = WideRow(110211);
  row->BuffID = kMark;
  row->BuffTargetType = "HIT";
  row->FParam1 = kMark;
  row->FParam2 = 3;
  row->FParam3 = kBroken;
  Build();
  LoggingUnit* owner = Logging(true);
  LoggingUnit* two = Logging(false);
  LoggingUnit* none = Logging(false);
  Stack(two, kMark, 2);
  // Setting up the stacks also logged buffs; clearing leaves the effect's own in the log.
  two->given.clear();
  Probed<SkillFX_BLACKSMITH_2_FX1> fx;
  Make(fx, owner, 110211, 1, two, {two, none});
  fx.StartFX();
  // Two stacks are below the required three at the time of the check, so the extra buff stays out
  // although the row's own buff then brings the count to three.
  EXPECT_EQ(two->GivenIDs(), (std::vector<int32_t>{kMark}));
  EXPECT_EQ(two->GetBuffCount(kMark), 3);
  fx.StartFX();
  // The second strike finds three stacks and gives the extra buff before its own. The other unit
  // had none and then one at its checks, so it never qualifies.
  EXPECT_EQ(two->GivenIDs(), (std::vector<int32_t>{kMark, kBroken, kMark}));
  EXPECT_EQ(none->GivenIDs(), (std::vector<int32_t>{kMark, kMark}));
  EXPECT_EQ(Casters(*two, kBroken), std::vector<const CharacterBase*>{owner});
}

TEST_F(SkillFXHeroBuffChoicesTest, GuitarOwnerGainsABuffForEveryUnitThatAccepts) {
  auto row = ChanceRow(410211, 0.5f, kPlain, "BUFF");
  row->FParam1 = kMark;
  Build();
  for (int32_t seed : {3, 11, 99}) {
    InGameController::m_RandomClass = Battle::BattleRandom(seed);
    LoggingUnit* owner = Logging(true);
    std::vector<LoggingUnit*> units = {Logging(true), Logging(true), Logging(true), Logging(true)};
    Probed<SkillFX_GUITAR_2_FX1> fx;
    Make(fx, owner, 410211, 1, units[0], {});
    // The targets are assigned directly, so all four allies are in the list and take their draws
    // in this order.
    fx.m_lisTarget.assign(units.begin(), units.end());
    const std::vector<float> draws = NextDraws(4);
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    fx.StartFX();
    // One draw per unit and none for the owner, whose buff follows from each acceptance without a
    // chance of its own.
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 4);
    int accepted = 0;
    for (size_t i = 0; i < units.size(); ++i) {
      const bool ok = draws[i] <= 0.5f;
      accepted += ok ? 1 : 0;
      EXPECT_EQ(units[i]->GivenIDs(), ok ? std::vector<int32_t>{kPlain} : std::vector<int32_t>{});
    }
    EXPECT_EQ(owner->GivenIDs(), std::vector<int32_t>(accepted, kMark)) << seed;
  }
}

TEST_F(SkillFXHeroBuffChoicesTest, LamplightSecondStrikeNeedsTheFirstStrikesBuffOnAUnit) {
  auto first = ChanceRow(530211, 1.0f, kMark);
  auto second = WideRow(530212);
  second->FParam1 = 1;
  Build();
  struct Case {
    const char* what;
    float twice, chance;
    bool hitSomeone;
    bool secondRuns;
  };
  // The second strike needs both the switch in FParam1 and a buff that really stuck. A hit whose
  // buff fails its chance is not enough, and neither is a buff that stuck while the switch is 0.
  const Case cases[] = {
      {"buff left on a unit", 1, 1, true, true},
      {"hit nobody", 1, 1, false, false},
      {"buff refused", 1, 0, true, false},
      {"single strike", 0, 1, true, false},
  };
  for (const Case& c : cases) {
    first->FParam1 = c.twice;
    first->BParam1 = c.chance;
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* enemy = Logging(false);
    Probed<SkillFX_LAMPLIGHT_2_FX1> fx1;
    Make(fx1, owner, 530211, 1, enemy, c.hitSomeone ? UnitList{enemy} : UnitList{});
    // Made before the first strike runs, so the second has to read the owner's flag when it
    // starts, not when it is initialised.
    Probed<SkillFX_LAMPLIGHT_2_FX2> fx2;
    Make(fx2, owner, 530212, 1, enemy, {enemy});
    fx1.StartFX();
    const size_t hitsAfterFirst = enemy->hits.size();
    EXPECT_EQ(owner->Lamplight_SP01_FX2_START, c.secondRuns) << c.what;
    fx2.StartFX();
    // The count is compared with the one taken after the first strike, so that strike's own hits
    // do not matter.
    EXPECT_EQ(enemy->hits.size(), hitsAfterFirst + (c.secondRuns ? 1u : 0u)) << c.what;
    // The second strike writes the flag anew: its own buff (none here) decides a third.
    EXPECT_FALSE(owner->Lamplight_SP01_FX2_START) << c.what;
  }
}

TEST_F(SkillFXHeroBuffChoicesTest, PajamaBuffNamesTheCurrentTargetAsCaster) {
  auto row = WideRow(510114);
  row->BuffID = kMark;
  row->BuffTargetType = "HIT";
  Build();
  LoggingUnit* owner = Logging(true);
  LoggingUnit* target = Logging(false);
  LoggingUnit* other = Logging(false);
  Probed<SkillFX_PAJAMA_1_FX4> fx;
  Make(fx, owner, 510114, 1, target, {target, other});
  fx.StartFX();
  // The target is named as the caster of its own buff too, and the owner appears as caster on
  // neither unit.
  EXPECT_EQ(Casters(*target, kMark), std::vector<const CharacterBase*>{target});
  EXPECT_EQ(Casters(*other, kMark), std::vector<const CharacterBase*>{target});
}

}  // namespace
