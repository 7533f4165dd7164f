// The hero effects that react to battle events for the whole battle or until their exit.

#include "battle/skills/hero_effects/SkillFX_Hero_Reactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "HeroFXFixture.h"
#include "tables/rows/SkillTables.h"

namespace {

using Battle::CharacterStat;
using herofxtest::kBroken;
using herofxtest::kMark;
using herofxtest::kRevenge;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;
using herofxtest::UnitList;
using StatType = Battle::CharacterStat::StatType;

// The tear stacks, the rage they turn into, and the gambler's clover.
constexpr int32_t kTear = 640, kRage = 641, kClover = 1345;

class SkillFXHeroReactionsTest : public herofxtest::HeroFXFixture {
 protected:
  void SetUp() override {
    HeroFXFixture::SetUp();
    for (auto t : {Battle::BuffEffectType::GDRAGON_RAGE, Battle::BuffEffectType::CLOVER})
      combattest::TestUnit::Kinds[t] = {};
    combattest::BuffRowFields tear;
    tear.id = kTear;
    tear.effects = {"ADDMP"};
    tear.stackable = true;
    tear.maxStack = 20;
    Buff(tear);
    combattest::BuffRowFields rage;
    rage.id = kRage;
    rage.effects = {"GDRAGON_RAGE"};
    Buff(rage);
    combattest::BuffRowFields clover;
    clover.id = kClover;
    clover.effects = {"CLOVER"};
    Buff(clover);
  }
  static int Count(const LoggingUnit& u, int32_t id) {
    const auto ids = u.GivenIDs();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
  static void Steps(CharacterBase* u, int n) {
    for (int i = 0; i < n; ++i) u->OnAlways.raise();
  }
};

TEST_F(SkillFXHeroReactionsTest, DragonTearsTurnIntoRageAndBack) {
  auto row = Row(300411);
  row->BuffID = kTear;
  row->FParam1 = kRage;
  row->FParam2 = 2;
  row->FParam3 = 3;
  row->FParam4 = 5;
  Build();
  LoggingUnit* owner = Logging(true);
  auto fx = std::make_unique<SkillFX_GDRAGON_4_FX1>();
  ASSERT_TRUE(fx->Init(300411, 1, Record(owner)));
  fx->InitChild();  // a second initialisation binds nothing twice
  for (int i = 0; i < 4; ++i) owner->OnHitWithCritical.raise(false);
  EXPECT_EQ(Count(*owner, kTear), 4);
  EXPECT_EQ(Count(*owner, kRage), 0);
  owner->OnHitWithCritical.raise(false);  // the fifth tear
  EXPECT_EQ(Count(*owner, kRage), 1);
  owner->OnStartCCBuff.raise();  // three more tears, no second rage
  EXPECT_EQ(owner->GetBuffCount(kTear), 8);
  EXPECT_EQ(Count(*owner, kRage), 1);
  EXPECT_TRUE(fx->m_bRageBuffOn);
  // The tears run out: the rage ends with them.
  owner->RemoveBuff(kTear, true, false, false);
  EXPECT_FALSE(fx->m_bRageBuffOn);
  EXPECT_FALSE(owner->CheckBuffExist(kRage));
  // A critical hit gives two tears; the next reach of five gives rage again.
  owner->OnHitWithCritical.raise(true);
  owner->OnHitWithCritical.raise(true);
  EXPECT_EQ(Count(*owner, kRage), 1);
  owner->OnHitWithCritical.raise(true);
  EXPECT_EQ(Count(*owner, kRage), 2);
  EXPECT_TRUE(owner->CheckBuffExist(kRage));
  fx->ExitFX();
  owner->OnHitWithCritical.raise(false);
  EXPECT_EQ(owner->GetBuffCount(kTear), 6);
}

TEST_F(SkillFXHeroReactionsTest, DragonRageComesBetweenTheTearsOfOneHit) {
  auto row = Row(300411);
  row->BuffID = kTear;
  row->FParam1 = kRage;
  row->FParam4 = 2;
  struct Case {
    float critical;
    bool hitCritical;
    std::vector<int32_t> given;
  };
  const Case cases[] = {
      {3, true, {kTear, kTear, kRage, kTear}},  // the rage check runs inside the second tear
      {0, true, {}},                            // no tears from critical hits
      {0, false, {kTear}},
  };
  for (const Case& c : cases) {
    row->FParam2 = c.critical;
    Build();
    LoggingUnit* owner = Logging(true);
    SkillFX_GDRAGON_4_FX1 fx;
    ASSERT_TRUE(fx.Init(300411, 1, Record(owner)));
    owner->OnHitWithCritical.raise(c.hitCritical);
    EXPECT_EQ(owner->GivenIDs(), c.given) << c.critical << c.hitCritical;
  }
  // Without a tear buff nothing listens.
  row->BuffID = 0;
  Build();
  LoggingUnit* owner = Logging(true);
  SkillFX_GDRAGON_4_FX1 fx;
  ASSERT_TRUE(fx.Init(300411, 1, Record(owner)));
  EXPECT_TRUE(owner->OnHitWithCritical.empty());
}

TEST_F(SkillFXHeroReactionsTest, DarkElfReleasesThePainItAbsorbed) {
  auto row = Row(181511);
  row->FParam1 = 3;
  row->FParam2 = 0.3f;
  row->FParam3 = 0.5f;
  row->FParam4 = 20;
  Build();
  StepSeconds(1.0f);
  LoggingUnit* owner = Placed(true, {0, 0});
  LoggingUnit* weak = Placed(false, {1, 0});
  LoggingUnit* strong = Placed(false, {2, 0});
  weak->CurHP = 900;
  auto fx = std::make_unique<SkillFX_DARKELF_SIG>();
  ASSERT_TRUE(fx->Init(181511, 1, Record(owner)));
  owner->OnChangeHPWithAmount.raise(-1000.0f);
  owner->OnChangeHPWithAmount.raise(200.0f);  // a gain is not absorbed
  // The first step after the time has passed 3 seconds.
  Steps(owner, 4);
  EXPECT_TRUE(owner->Heals().empty());
  Steps(owner, 1);
  EXPECT_TRUE(Near(owner->Heals(), {300}));
  EXPECT_FLOAT_EQ(weak->CurHP, 400.0f);
  EXPECT_FLOAT_EQ(strong->CurHP, 1000.0f);
  EXPECT_EQ(fx->m_fTotalAbsorb, 0.0f);
  // A lethal loss releases at once, then not again until the cool-down has passed.
  owner->CurHP = 0.0f;
  owner->OnChangeHPWithAmount.raise(-100.0f);
  EXPECT_TRUE(Near(owner->Heals(), {300, 30}));
  owner->OnChangeHPWithAmount.raise(-100.0f);
  EXPECT_TRUE(Near(owner->Heals(), {300, 30}));
  EXPECT_FLOAT_EQ(fx->m_fCurEmergencyCooltime, 20.0f);
  // There is no exit step: the effect keeps listening.
  fx->ExitFX();
  EXPECT_FALSE(owner->OnAlways.empty());
  fx.reset();
  EXPECT_TRUE(owner->OnAlways.empty());
}

TEST_F(SkillFXHeroReactionsTest, BabaGrowsEveryTenSecondsNineTimesAtMost) {
  auto row = Row(140311);
  row->FParam1 = 0.1f;
  row->FParam2 = -0.2f;
  row->FParam3 = 0.3f;
  row->FParam4 = 0.5f;
  Build();
  StepSeconds(1.0f);
  LoggingUnit* owner = Logging(true, 100);
  SkillFX_BABA_3_FX1 fx;
  ASSERT_TRUE(fx.Init(140311, 1, Record(owner)));
  Steps(owner, 1);  // the first growth comes with the first step
  EXPECT_EQ(fx.m_nCurAddCount, 1);
  EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), 110.0f, 1e-3f);
  EXPECT_NEAR(owner->GetTotalStat(StatType::SPD), -0.2f, 1e-5f);
  Steps(owner, 8);  // the time started at one tick: 10 s since the start is the next growth
  EXPECT_EQ(fx.m_nCurAddCount, 1);
  Steps(owner, 1);
  EXPECT_EQ(fx.m_nCurAddCount, 2);
  EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), 120.0f, 1e-3f);
  // At half HP or below the low-HP growth: the HP ratio, not the absolute HP.
  owner->CurHP = 500.0f;
  Steps(owner, 10);
  EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), 150.0f, 1e-3f);
  EXPECT_NEAR(owner->GetTotalStat(StatType::SPD), -0.5f, 1e-5f);  // not below -0.5
  owner->CurHP = 1000.0f;
  Steps(owner, 200);
  EXPECT_EQ(fx.m_nCurAddCount, 9);
  EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), 210.0f, 1e-3f);  // 0.1 x 8 + 0.3 once
  // A kill heals over time by half of the killed unit's HP.
  LoggingUnit* victim = Logging(false);
  owner->OnKills.raise(victim);
  ASSERT_EQ(owner->given.size(), 1u);
  EXPECT_EQ(owner->given[0].first, SkillFX_BABA_3_FX1::kDotHealBuffID);
  EXPECT_EQ(owner->given[0].second, std::vector<float>{500.0f});
  owner->OnKills.raise(nullptr);
  EXPECT_EQ(owner->given.size(), 1u);
  fx.ExitFX();
  EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), 100.0f, 1e-3f);
  EXPECT_TRUE(owner->OnAlways.empty());
}

TEST_F(SkillFXHeroReactionsTest, BullygirlStrengthFollowsTheWholePercentsOfHPMissing) {
  auto row = Row(100411);
  row->FParam1 = 0.01f;
  row->FParam2 = 0.02f;
  Build();
  struct Case {
    float hp;
    int32_t count;
    float atk;
  };
  const Case cases[] = {{1000, 0, 100}, {700, 30, 160}, {990, 0, 100}, {500, 50, 200}};
  LoggingUnit* owner = Logging(true, 100);
  SkillFX_BULLYGIRL_4_FX1 fx;
  ASSERT_TRUE(fx.Init(100411, 1, Record(owner)));
  for (const Case& c : cases) {
    owner->CurHP = c.hp;
    Steps(owner, 2);  // one bonus at a time, however many steps
    EXPECT_EQ(fx.m_nCurCount, c.count) << c.hp;
    EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), c.atk, 1e-3f) << c.hp;
  }
  // The exit leaves the last bonus.
  fx.ExitFX();
  owner->CurHP = 1000.0f;
  Steps(owner, 1);
  EXPECT_NEAR(owner->GetTotalStat(StatType::ATK), 200.0f, 1e-3f);
}

TEST_F(SkillFXHeroReactionsTest, CrusaderRevengeHealsOnEnemyKills) {
  auto row = Row(150411);
  row->BuffID = kMark;
  row->FParam1 = 0.1f;
  Build();
  struct Case {
    int32_t signature;
    bool revenge, enemy;
    std::vector<float> heals;
    bool revengeLeft;
  };
  const Case cases[] = {
      {-1, true, true, {100}, false},
      {30, true, true, {100}, true},  // the signature keeps the revenge
      {-1, true, false, {}, true},    // an ally killed
      {-1, false, true, {}, false},
  };
  for (const Case& c : cases) {
    LoggingUnit* owner = Logging(true);
    owner->SignatureLV = c.signature;
    if (c.revenge) owner->AddBuff(kRevenge, nullptr, 0, {});
    owner->given.clear();
    SkillFX_CRUSADER_4_FX1 fx;
    ASSERT_TRUE(fx.Init(150411, 1, Record(owner)));
    owner->OnHitWithCritical.raise(false);
    owner->OnHitWithCritical.raise(true);
    EXPECT_EQ(owner->GivenIDs(), (std::vector<int32_t>{kMark, kMark}));
    owner->OnKills.raise(Logging(!c.enemy));
    EXPECT_TRUE(Near(owner->Heals(), c.heals)) << c.signature << c.revenge << c.enemy;
    EXPECT_EQ(owner->CheckBuffExist(kRevenge), c.revengeLeft)
        << c.signature << c.revenge << c.enemy;
  }
}

TEST_F(SkillFXHeroReactionsTest, GamblerDrawsACardOnlyForACloveredUnit) {
  Row(130411);
  Build();
  for (int32_t seed : {2, 5, 77}) {
    InGameController::m_RandomClass = Battle::BattleRandom(seed);
    LoggingUnit* owner = Logging(true, 100);
    LoggingUnit* unit = Logging(false);
    SkillFX_GAMBLER_4_FX1 fx;
    ASSERT_TRUE(fx.Init(130411, 1, Record(owner)));
    Battle::BattleRandom before = InGameController::m_RandomClass;
    owner->OnAttack_Target_FXID_Critical.raise(unit, 130012, false);  // another effect
    owner->OnAttack_Target_FXID_Critical.raise(unit, 130011, false);
    EXPECT_EQ(unit->GivenIDs(), std::vector<int32_t>{kClover});
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 0);
    const Battle::BattleRandom saved = InGameController::m_RandomClass;
    const int32_t pick = InGameController::GetRandomInt(0, 3);
    InGameController::m_RandomClass = saved;
    owner->OnAttack_Target_FXID_Critical.raise(unit, 130011, true);
    EXPECT_EQ(DrawsBetween(saved, InGameController::m_RandomClass), 1);
    const int32_t cards[] = {1347, 1343, 1341};
    EXPECT_EQ(unit->GivenIDs(), (std::vector<int32_t>{kClover, cards[pick]})) << seed;
    // A card's effect hits its unit with this effect's record.
    owner->OnActivateGamblerCardEffect.raise(unit);
    owner->OnActivateGamblerCardEffect.raise(nullptr);
    EXPECT_EQ(unit->hits.size(), 1u);
    fx.ExitFX();
    EXPECT_TRUE(owner->OnActivateGamblerCardEffect.empty());
  }
}

TEST_F(SkillFXHeroReactionsTest, DualcrossMarksItsTargetUntilItHitsTheHero) {
  auto row = Row(320411);
  row->BuffID = kMark;
  row->FParam1 = 2;
  Build();
  StepSeconds(1.0f);
  LoggingUnit* owner = Placed(true, {0, 0});
  LoggingUnit* target = Placed(false, {1, 0});
  LoggingUnit* other = Placed(true, {2, 0});
  Probed<SkillFX_DUALCROSS_4_FX1> fx;
  Make(fx, owner, 320411, 1, target, {});
  fx.StartFX();
  Steps(owner, 3);
  EXPECT_EQ(target->GetBuffCount(kMark), 1);
  Steps(owner, 1);
  EXPECT_EQ(target->GetBuffCount(kMark), 2);
  target->OnAttack_Target_FXID_Critical.raise(other, 1, false);  // someone else hit
  EXPECT_EQ(target->GetBuffCount(kMark), 2);
  target->OnAttack_Target_FXID_Critical.raise(owner, 1, false);
  EXPECT_FALSE(target->CheckBuffExist(kMark));
  // The time is not reset between executions; the exit stops the timer, not the listening.
  Steps(owner, 1);
  fx.StartFX();
  Steps(owner, 1);
  EXPECT_EQ(target->GetBuffCount(kMark), 1);
  fx.ExitFX();
  Steps(owner, 4);
  EXPECT_EQ(target->GetBuffCount(kMark), 1);
  target->OnAttack_Target_FXID_Critical.raise(owner, 1, false);
  EXPECT_FALSE(target->CheckBuffExist(kMark));
  // A target no longer valid ends the timer.
  fx.StartFX();
  target->SetFlag(Battle::CharacterFlag::DEATH, true);
  Steps(owner, 1);
  EXPECT_TRUE(owner->OnAlways.empty());
}

TEST_F(SkillFXHeroReactionsTest, GuitarBasicAttacksStealLifeOnceTheStringsBroke) {
  auto row = Row(410411, 1, "BUFF");
  row->FParam1 = 2;
  row->FParam2 = 5;
  Build();
  LoggingUnit* owner = Logging(true);
  Probed<SkillFX_GUITAR_4_FX1> fx;
  Make(fx, owner, 410411, 1, owner, {});
  Stack(owner, kBroken, 1);
  fx.StartFX();
  owner->OnSlotSkillStart.raise(0);
  EXPECT_EQ(owner->TMP_SHP, 0.0f);
  Stack(owner, kBroken, 1);
  fx.StartFX();
  fx.StartFX();  // bound once
  owner->OnSlotSkillStart.raise(0);
  owner->OnSlotSkillStart.raise(2);  // not the basic attack
  owner->OnSlotSkillStart.raise(0);
  EXPECT_EQ(owner->TMP_SHP, 10.0f);
  fx.ExitFX();
  owner->OnSlotSkillStart.raise(0);
  EXPECT_EQ(owner->TMP_SHP, 10.0f);
}

TEST_F(SkillFXHeroReactionsTest, ClericParticleTimerStartsWhenTheHeroLeavesItsState) {
  Row(470211);
  Build();
  LoggingUnit* owner = Logging(true, 100);
  LoggingUnit* enemy = Logging(false);
  Probed<SkillFX_CLERIC_2_FX1> fx;
  Make(fx, owner, 470211, 1, enemy, {enemy});
  owner->CurStateEnum = static_cast<Battle::StateAndSkillID>(SkillFX_CLERIC_2_FX1::kSkillState);
  fx.StartFX();
  const size_t timers = Controller().m_lisTimerInfo.size();
  Steps(owner, 3);
  EXPECT_EQ(Controller().m_lisTimerInfo.size(), timers);
  owner->CurStateEnum = Battle::StateAndSkillID::NONE;
  Steps(owner, 3);  // one timer: the handler unbinds itself
  ASSERT_EQ(Controller().m_lisTimerInfo.size(), timers + 1);
  EXPECT_FLOAT_EQ(Controller().m_lisTimerInfo.back().cooltime, 0.5f);
  EXPECT_EQ(Controller().m_lisTimerInfo.back().timerType,
            InGameController::InGameTimerType::DELTATIME_REAL);
  EXPECT_TRUE(owner->OnAlways.empty());
}

}  // namespace
