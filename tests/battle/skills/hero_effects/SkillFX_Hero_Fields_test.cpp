// The hero fields that act over time.

#include "battle/skills/hero_effects/SkillFX_Hero_Fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeroFieldFixture.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"

namespace {

using herofxtest::kGiven;
using herofxtest::kGivenToo;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;
using Vec2 = engine::ui::Vec2;

constexpr int32_t kShield = 651;

// The probe noting where each collision query was centred.
template <class FX>
class Placing : public Probed<FX> {
 public:
  std::vector<Vec2> centres;
  const SkillFX_Base::UnitList& GetCollisionList() override {
    centres.push_back(this->CalcFXStartPOS());
    return Probed<FX>::GetCollisionList();
  }
};

class SkillFXHeroFieldsTest : public herofxtest::HeroFieldFixture {
 protected:
  void SetUp() override {
    HeroFieldFixture::SetUp();
    BuffRow(kShield, "SHIELD");
  }
  // A tick row: `count` ticks `interval` seconds apart, hitting the probe's list at 1 x ATK.
  Shared<TableData::TableData_Skillfx> TickRow(int32_t id, float interval, float count) {
    auto row = WideRow(id);
    row->FParam1 = interval;
    row->FParam2 = count;
    return row;
  }
  // One battle step: the ticks listening to it run.
  static void Step() { Controller().OnSyncUpdate.raise(); }
};

TEST_F(SkillFXHeroFieldsTest, ScytheDrawsOncePerUnitHitToStripAShieldBeforeTheDamage) {
  auto row = TickRow(430211, 0.5f, 3);
  Build();
  combattest::TestUnit::Kinds[Battle::BuffEffectType::SHIELD] = {
      .flags = {Battle::BuffFlag::SHIELD}, .refuse = false, .values = {}, .target = nullptr};
  const auto [r1, r2] = Foresee([] {
    const float a = InGameController::GetRandom();
    return std::pair{a, InGameController::GetRandom()};
  });
  struct Case {
    float chance;
    bool firstStripped, secondStripped;
  };
  const Case cases[] = {
      {0.0f, false, false},
      {1.0f, true, true},
      {std::min(r1, r2) + (std::max(r1, r2) - std::min(r1, r2)) / 2, r1 < r2, r2 < r1},
  };
  for (const Case& c : cases) {
    row->FParam3 = c.chance;
    LoggingUnit* hero = Placed(true, {0, 0}, 100);
    LoggingUnit* a = Placed(false, {1, 0});
    LoggingUnit* b = Placed(false, {2, 0});
    for (LoggingUnit* u : {a, b}) u->AddBuff(kShield, nullptr, 0, {});
    Probed<SkillFX_DEATHSCYTHE_2_FX1> fx;
    Make(fx, hero, 430211, 1, a, {a, b});
    fx.StartFX();
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    fx.TickEffect();
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 2);
    EXPECT_EQ(a->CheckBuffExist(kShield), !c.firstStripped) << c.chance;
    EXPECT_EQ(b->CheckBuffExist(kShield), !c.secondStripped) << c.chance;
    EXPECT_TRUE(Near(a->Damages(), {100}));
    fx.ExitFX();
    // The same draws for the next case.
    InGameController::m_RandomClass = before;
  }
}

TEST_F(SkillFXHeroFieldsTest, ScytheSignatureLevelsSwitchTheHealTheExtrasAndTheHerosBuff) {
  TickRow(430211, 0.5f, 3);
  Extra(4301, {0.5f, 0, 0, 0, 0});
  Extra(4302, {0.5f, static_cast<float>(kGiven), 0, 0, 0});
  Extra(4303, {static_cast<float>(kGivenToo), 0, 0, 0, 0});
  Build();
  struct Case {
    int32_t signature;
    float damage, heal;
    bool unitBuff;
    int heroBuffs;  // at the start and at each of two ticks
  };
  const Case cases[] = {
      {-1, 100, 0, false, 0},
      {5, 100, 50, false, 0},
      {15, 150, 75, true, 0},
      {25, 150, 75, true, 3},
  };
  for (const Case& c : cases) {
    LoggingUnit* hero = Placed(true, {0, 0}, 100);
    hero->SetSignature(c.signature);
    LoggingUnit* a = Placed(false, {1, 0});
    Probed<SkillFX_DEATHSCYTHE_2_FX1> fx;
    Make(fx, hero, 430211, 1, a, {a});
    fx.StartFX();
    EXPECT_TRUE(hero->Deathscythe_bUseSP01);
    EXPECT_FALSE(fx.IsIgnoreRemoveInit);
    fx.TickEffect();
    fx.TickEffect();
    EXPECT_TRUE(Near(a->Damages(), {c.damage, c.damage})) << c.signature;
    const std::vector<float> heals =
        c.heal > 0 ? std::vector<float>{c.heal, c.heal} : std::vector<float>{};
    EXPECT_TRUE(Near(hero->Heals(), heals)) << c.signature;
    const std::vector<int32_t> unitGiven =
        c.unitBuff ? std::vector<int32_t>{kGiven, kGiven} : std::vector<int32_t>{};
    EXPECT_EQ(a->GivenIDs(), unitGiven) << c.signature;
    const std::vector<int32_t> heroGiven = hero->GivenIDs();
    EXPECT_EQ(std::count(heroGiven.begin(), heroGiven.end(), kGivenToo), c.heroBuffs)
        << c.signature;
    fx.ExitFX();
    EXPECT_FALSE(hero->Deathscythe_bUseSP01);
  }
}

TEST_F(SkillFXHeroFieldsTest, ScytheRestartKeepsTheHandOverQuirks) {
  TickRow(430211, 0.1f, 3);
  Extra(4303, {static_cast<float>(kGivenToo), 0, 0, 0, 0});
  Build();
  LoggingUnit* hero = Placed(true, {0, 0}, 100);
  hero->SetSignature(20);
  SkillFXTrigger record(hero, 0, 1, Battle::AttackType::PHYSICAL, Battle::ColliderData{},
                        SkillFXTrigger::SkillTriggerType::NONE, "", {});
  auto HeroBuffs = [&] {
    const std::vector<int32_t> ids = hero->GivenIDs();
    return std::count(ids.begin(), ids.end(), kGivenToo);
  };
  ASSERT_TRUE(record.StartFX(430211));
  auto* first = dynamic_cast<SkillFX_DEATHSCYTHE_2_FX1*>(record.m_dicSkillFX().at(430211));
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) Step();
  // The restart: the fresh instance's start and the old one's own steps each give the buff.
  const auto before = HeroBuffs();
  record.StartFX(430211);
  auto* second = dynamic_cast<SkillFX_DEATHSCYTHE_2_FX1*>(record.m_dicSkillFX().at(430211));
  ASSERT_NE(second, first);
  EXPECT_EQ(HeroBuffs() - before, 2);
  EXPECT_TRUE(hero->Deathscythe_bUseSP01);
  // The old instance ticks out first and clears the flag while the fresh one still runs.
  for (int i = 0; i < 200 && first->m_bStart; ++i) Step();
  ASSERT_FALSE(first->m_bStart);
  EXPECT_TRUE(second->m_bStart);
  EXPECT_FALSE(hero->Deathscythe_bUseSP01);
}

TEST_F(SkillFXHeroFieldsTest, DelayedBlastGoesOffOnceWhenItsDelayRunsOut) {
  TickRow(480111, 1.5f, 3);
  Build();
  std::vector<std::string> shown;
  SkillFX_Base::SpawnHitParticle = [&](CharacterBase&, CharacterBase*, const std::string& name) {
    shown.push_back(name);
  };
  // The step whose remaining delay is 0 or less: the delay is lowered one step time per step.
  int expected = 1;
  for (float d = 1.5f; d > 0.0f; d -= Battle::Constants::DELTA_TIME_SYNC) ++expected;
  LoggingUnit* hero = Placed(true, {0, 0}, 100);
  LoggingUnit* sturdy = Placed(false, {1, 0});
  LoggingUnit* weak = Placed(false, {2, 0});
  weak->CurHP = 50.0f;
  Probed<SkillFX_FLORA_1_FX1> fx;
  Make(fx, hero, 480111, 1, sturdy, {sturdy, weak});
  fx.StartFX();
  int blastStep = 0;
  for (int step = 1; step <= 400; ++step) {
    Step();
    if (blastStep == 0 && !sturdy->hits.empty()) blastStep = step;
  }
  EXPECT_EQ(blastStep, expected);
  EXPECT_EQ(sturdy->hits.size(), 1u);
  EXPECT_FALSE(fx.m_bStart);  // it ended with its blast
  // The hit particle only on the unit the blast left alive; the explosion where the field is.
  EXPECT_EQ(shown, std::vector<std::string>{Battle::Constants::Names->UNIT_48_ULT_HIT});
  ASSERT_EQ(Controller().Particles.size(), 1u);
  const ParticleBase* blast = Controller().Particles.front().get();
  EXPECT_EQ(blast->object().name(), Battle::Constants::Names->UNIT_48_ULT_EXP);
  EXPECT_FLOAT_EQ(blast->transform().position().x - blast->xPosFactor, fx.GetFXStartPOS().x);
}

TEST_F(SkillFXHeroFieldsTest, FallFieldStrikesAFallOnceUntilTheNextTickListensAgain) {
  auto row = TickRow(480211, 0.5f, 5);
  row->FParam3 = 0.5f;
  Build();
  LoggingUnit* hero = Placed(true, {0, 0}, 100);
  LoggingUnit* a = Placed(false, {1, 0});
  LoggingUnit* b = Placed(false, {2, 0});
  auto fx = std::make_unique<Probed<SkillFX_FLORA_2_FX1>>();
  Make(*fx, hero, 480211, 1, a, {});  // the ticks themselves hit nobody
  fx->StartFX();
  // T: a tick; a, b: that unit falls.
  const std::string script = "aTaaTTabb";
  const std::vector<size_t> hitsOfA = {0, 0, 1, 1, 1, 1, 2, 2, 2};
  const std::vector<size_t> hitsOfB = {0, 0, 0, 0, 0, 0, 0, 1, 1};
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] == 'T')
      fx->TickEffect();
    else
      (script[i] == 'a' ? a : b)->OnFall.raise(script[i] == 'a' ? a : b);
    EXPECT_EQ(a->hits.size(), hitsOfA[i]) << i;
    EXPECT_EQ(b->hits.size(), hitsOfB[i]) << i;
  }
  EXPECT_TRUE(Near(a->Damages(), {50, 50}));

  // At the exit the current enemies stop listening; one gone from the list keeps its handler
  // until its next fall.
  fx->TickEffect();
  auto& enemies = Controller().Units_Enemies_Current;
  std::erase_if(enemies, [b](const engine::Ref<CharacterBase>& r) { return r.get() == b; });
  fx->ExitFX();
  a->OnFall.raise(a);
  b->OnFall.raise(b);
  b->OnFall.raise(b);
  EXPECT_EQ(a->hits.size(), 2u);
  EXPECT_EQ(b->hits.size(), 2u);

  // A gone effect leaves no handler behind.
  fx->TickEffect();
  fx.reset();
  a->OnFall.raise(a);
  EXPECT_EQ(a->hits.size(), 2u);
}

TEST_F(SkillFXHeroFieldsTest, FlowerSitsBehindTheFacingAndPulsesOnceMoreAtTheEnd) {
  auto row = TickRow(260111, 0.5f, 3);
  row->RangePOSType = "SELF";
  row->FParam4 = 1.0f;
  Build();
  struct Case {
    bool facingRight;
    float last;
    float fieldX;
    size_t heals;
  };
  const Case cases[] = {
      {true, 2.0f, -0.5f, 2},  // one tick and the last pulse
      {false, 2.0f, 1.5f, 2},
      {true, 0.0f, -0.5f, 1},  // no last pulse
  };
  for (const Case& c : cases) {
    row->FParam3 = c.last;
    LoggingUnit* hero = Placed(true, {0.5f, 0}, 100);
    hero->m_fAnimScaleX = c.facingRight ? -1.0f : 1.0f;
    LoggingUnit* ally = Placed(true, {0, 0});
    Placing<SkillFX_FLOWER_1_FX1> fx;
    Make(fx, hero, 260111, 1, ally, {ally});
    Controller().Particles.clear();
    fx.StartFX();
    EXPECT_FLOAT_EQ(fx.GetStartPOS().x, c.fieldX);
    // The flower shows on the target, moved as the field is.
    ASSERT_EQ(Controller().Particles.size(), 1u);
    const ParticleBase* flower = Controller().Particles.front().get();
    EXPECT_EQ(flower->object().name(), Battle::Constants::Names->UNIT_26_ULT);
    EXPECT_FLOAT_EQ(flower->transform().position().x - flower->xPosFactor -
                        ally->GetBonePosition(flower->PositionType).x,
                    c.fieldX - 0.5f);
    fx.TickEffect();
    fx.ExitFX();
    EXPECT_EQ(ally->Heals().size(), c.heals) << c.facingRight << " " << c.last;
    for (const Vec2& at : fx.centres) EXPECT_FLOAT_EQ(at.x, c.fieldX);
    // An exit of a field that no longer runs pulses no more.
    fx.ExitFX();
    EXPECT_EQ(ally->Heals().size(), c.heals);
  }
}

}  // namespace
