// The hero effects whose targets come from a list or a unit kept on the hero's unit.

#include "battle/skills/hero_effects/SkillFX_Hero_Tracked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HeroFieldFixture.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "tables/GameDataManager.h"

namespace {

using herofxtest::kDebuff;
using herofxtest::kGiven;
using herofxtest::kGivenToo;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;

constexpr int32_t kMagazine = 641, kSentence = 642;

class SkillFXHeroTrackedTest : public herofxtest::HeroFieldFixture {
 protected:
  void SetUp() override {
    // The game data's own load (from files there are none of) comes first, so the test's
    // registry is the one built last.
    GameDataManager::Instance();
    HeroFieldFixture::SetUp();
    BuffRow(kMagazine, "AKIMBO_MAGAZINE", 9);
    BuffRow(kSentence, "SABRE_SENTENCE", 9);
  }
  void GiveKinds() {
    for (Battle::BuffEffectType t :
         {Battle::BuffEffectType::AKIMBO_MAGAZINE, Battle::BuffEffectType::SABRE_SENTENCE})
      combattest::TestUnit::Kinds[t] = {};
  }
  // A record whose skill sees the whole field.
  static SkillFXTrigger WideRecord(CharacterBase* owner) {
    return SkillFXTrigger(owner, 0, 1, Battle::AttackType::PHYSICAL,
                          Battle::Constants::COLLIDER_INFINITE,
                          SkillFXTrigger::SkillTriggerType::NONE, "", {});
  }
  // A shot of 1 x ATK on its target alone, giving buff kGiven to it.
  Shared<TableData::TableData_Skillfx> Shot(int32_t id) {
    auto row = Row(id);
    row->BuffID = kGiven;
    return row;
  }
  static std::vector<CharacterBase*> ListOf(const CharacterBase* hero) {
    std::vector<CharacterBase*> out;
    for (const auto& r : hero->Akimbo_ULT_TargetList) out.push_back(r.get());
    return out;
  }
};

TEST_F(SkillFXHeroTrackedTest, AkimboShotsWalkTheListSkippingTheGoneAndSearchOnceAfterItsEnd) {
  Shot(380111);
  Build();
  LoggingUnit* hero = Placed(true, {0, 0}, 100);
  LoggingUnit* first = Placed(false, {1, 0});
  LoggingUnit* gone = Placed(false, {1.5f, 0});
  LoggingUnit* third = Placed(false, {2, 0});
  LoggingUnit* unlisted = Placed(false, {0.5f, 0});
  // What the ordinary search picks on the field as it stands.
  auto Ordinary = [&] {
    SkillFX_Attack plain;
    EXPECT_TRUE(plain.Init(380111, 1, WideRecord(hero)));
    plain.FindTarget(static_cast<CharacterBase*>(nullptr));
    return plain.m_Target.get();
  };

  hero->Akimbo_ULT_TargetList = {first, gone, third};
  gone->SetFlag(Battle::CharacterFlag::DEATH, true);
  SkillFX_AKIMBO_1_FX1 fx;
  ASSERT_TRUE(fx.Init(380111, 1, WideRecord(hero)));
  std::vector<CharacterBase*> shot, want = {first, third, nullptr, first};
  for (int i = 0; i < 4; ++i) {
    if (i == 2) want[2] = Ordinary();
    fx.StartFX();
    shot.push_back(fx.m_Target.get());
  }
  ASSERT_NE(want[2], nullptr);
  EXPECT_EQ(shot, want);
  (void)unlisted;
  EXPECT_EQ(fx.m_nTargetIndex, 1);
  // Without a magazine the shots give no buffs.
  EXPECT_TRUE(first->given.empty());
  EXPECT_TRUE(Near(first->Damages(), {100, 100}));

  // An empty list: the ordinary search, the index untouched.
  hero->Akimbo_ULT_TargetList.clear();
  CharacterBase* ordinary = Ordinary();
  fx.StartFX();
  EXPECT_EQ(fx.m_Target.get(), ordinary);
  EXPECT_EQ(fx.m_nTargetIndex, 1);
}

TEST_F(SkillFXHeroTrackedTest, AkimboUltimateListsTheProvokerAloneOrEveryUnitInSight) {
  Row(380112);
  Build();
  for (bool provoked : {false, true}) {
    ClearField();
    LoggingUnit* hero = Placed(true, {0, 0});
    LoggingUnit* a = Placed(false, {1, 0});
    LoggingUnit* b = Placed(false, {2, 1});
    (void)a;
    LoggingUnit* ally = Placed(true, {-1, 0});
    if (provoked) ProvokedBy(hero, b);
    hero->Akimbo_ULT_TargetList = {ally};  // the previous list is replaced
    SkillFX_AKIMBO_1_FX2 fx;
    ASSERT_TRUE(fx.Init(380112, 1, WideRecord(hero)));
    fx.StartFX();
    const std::vector<CharacterBase*> want =
        provoked ? std::vector<CharacterBase*>{b} : std::vector<CharacterBase*>{a, b};
    EXPECT_EQ(ListOf(hero), want) << provoked;
  }
}

TEST_F(SkillFXHeroTrackedTest, MagazineModeAddsAHitAndTheBuffsAndSpendsTheMagazine) {
  auto shot = Shot(380111);
  shot->FParam1 = 0.5f;
  auto basic = Row(380011);
  basic->FParam1 = 380099;
  auto found = Row(380099);
  found->BuffID = kGivenToo;
  found->BuffCOND = "HP_LOWER";
  found->BParam1 = 0.5f;
  found->FParam1 = 0.25f;
  AddSkillRows();
  Build();
  GiveKinds();
  struct Case {
    bool magazine;
    float hp;  // of the target's 1000
    std::vector<float> shotDamages, basicDamages;
    std::vector<int32_t> shotGiven, basicGiven;
  };
  const Case cases[] = {
      {false, 1000, {100}, {100}, {}, {}},
      {true, 1000, {100, 50}, {100, 25}, {kGiven}, {}},  // the found row's HP condition fails
      {true, 400, {100, 50}, {100, 25}, {kGiven}, {kGivenToo}},
  };
  for (const Case& c : cases) {
    ClearField();
    LoggingUnit* hero = Placed(true, {0, 0}, 100);
    for (int32_t id : {380111, 380011}) {
      LoggingUnit* target = Placed(false, {1, 0});
      target->CurHP = c.hp;
      if (c.magazine) hero->AddBuff(kMagazine, nullptr, 0, {});
      const bool isShot = id == 380111;
      std::unique_ptr<SkillFX_Base> fx;
      if (isShot)
        fx = std::make_unique<Probed<SkillFX_AKIMBO_1_FX1>>();
      else
        fx = std::make_unique<Probed<SkillFX_AKIMBO_0_FX1>>();
      ASSERT_TRUE(fx->Init(id, 1, Record(hero)));
      if (isShot)
        static_cast<Probed<SkillFX_AKIMBO_1_FX1>*>(fx.get())->target = target;
      else
        static_cast<Probed<SkillFX_AKIMBO_0_FX1>*>(fx.get())->target = target;
      fx->StartFX();
      EXPECT_TRUE(Near(target->Damages(), isShot ? c.shotDamages : c.basicDamages))
          << id << " " << c.hp;
      EXPECT_EQ(target->GivenIDs(), isShot ? c.shotGiven : c.basicGiven) << id << " " << c.hp;
      EXPECT_FALSE(hero->CheckBuffExist(kMagazine)) << id;
    }
  }
  // The found row's values are the effect's; the table's own row of the basic shot is untouched.
  LoggingUnit* hero = Placed(true, {0, 0}, 100);
  hero->UnitID = combattest::kUnitID;
  SkillFX_AKIMBO_0_FX1 fx;
  ASSERT_TRUE(fx.Init(380011, 1, Record(hero)));
  EXPECT_EQ(fx.m_nFindSkillFXID, 380099);
  EXPECT_EQ(fx.BuffID(), kGivenToo);
  EXPECT_EQ(fx.m_BuffConditionType, Battle::BuffConditionType::HP_LOWER);
  EXPECT_EQ(basic->BuffID, 0);
}

TEST_F(SkillFXHeroTrackedTest, SabreGivesTheSentenceOnTheFirstKillAndStripsAfterTheLastMiss) {
  auto row = Row(440111);
  row->FParam1 = static_cast<float>(kSentence);
  Build();
  GiveKinds();
  LoggingUnit* hero = Placed(true, {0, 0}, 100);
  SkillFX_Sabre_1_FX1 fx;
  ASSERT_TRUE(fx.Init(440111, 1, Record(hero)));
  auto Strike = [&](CharacterBase* target) {
    hero->Sabre_ULT_Target = target;
    fx.StartFX();
  };

  // Misses spend the projectiles; the last one strips the target's beneficial buffs.
  LoggingUnit* sturdy = Placed(false, {1, 0});
  sturdy->AddBuff(kGiven, nullptr, 0, {});
  sturdy->AddBuff(kDebuff, nullptr, 0, {});
  hero->Sabre_ULT_ProjectileCount = 2;
  Strike(sturdy);
  EXPECT_EQ(hero->Sabre_ULT_ProjectileCount, 1);
  EXPECT_TRUE(sturdy->CheckBuffExist(kGiven));
  Strike(sturdy);
  EXPECT_EQ(hero->Sabre_ULT_ProjectileCount, 0);
  EXPECT_FALSE(sturdy->CheckBuffExist(kGiven));
  EXPECT_TRUE(sturdy->CheckBuffExist(kDebuff));

  // An invalid target fails the search: the previous target is struck again.
  LoggingUnit* dead = Placed(false, {2, 0});
  dead->SetFlag(Battle::CharacterFlag::DEATH, true);
  Strike(dead);
  EXPECT_EQ(fx.m_Target.get(), sturdy);
  EXPECT_EQ(sturdy->hits.size(), 3u);
  EXPECT_TRUE(dead->hits.empty());

  // The first kill gives the sentence once; later kills of the ultimate give nothing, and no
  // kill spends a projectile.
  const int32_t projectiles = hero->Sabre_ULT_ProjectileCount;
  for (int kill = 0; kill < 2; ++kill) {
    LoggingUnit* weak = Placed(false, {1, 0});
    weak->CurHP = 50.0f;
    Strike(weak);
    EXPECT_TRUE(weak->IsDeath());
    EXPECT_TRUE(hero->Sabre_ULT_KillEnemy);
    EXPECT_EQ(hero->GetBuffCount(kSentence), 1) << kill;
    EXPECT_EQ(hero->Sabre_ULT_ProjectileCount, projectiles);
  }
}

TEST_F(SkillFXHeroTrackedTest, SabreMarkedStrikeScalesWithTheSentenceStacks) {
  auto row = Row(440511);
  row->FParam1 = 0.1f;
  row->FParam2 = 0.05f;
  Build();
  GiveKinds();
  struct Case {
    int stacks;
    float hp;
    std::vector<float> damages, heals;
  };
  const Case cases[] = {
      {3, 1000, {130}, {}},
      {3, 100, {130}, {150}},  // the kill heals 5% of max HP per stack
      {0, 100, {100}, {0}},
  };
  for (const Case& c : cases) {
    LoggingUnit* hero = Placed(true, {0, 0}, 100);
    Stack(hero, kSentence, c.stacks);
    LoggingUnit* target = Placed(false, {1, 0});
    target->CurHP = c.hp;
    hero->Sabre_SP03_Target = target;
    SkillFX_SABRE_5_FX1 fx;
    ASSERT_TRUE(fx.Init(440511, 1, Record(hero)));
    fx.StartFX();
    EXPECT_EQ(fx.m_Target.get(), target);
    EXPECT_TRUE(Near(target->Damages(), c.damages)) << c.stacks << " " << c.hp;
    EXPECT_TRUE(Near(hero->Heals(), c.heals)) << c.stacks << " " << c.hp;
  }
}

TEST_F(SkillFXHeroTrackedTest, JackrabbitPassesOncePerValidEnemy) {
  auto row = Row(30020311, 1, "ADDHP_RATIO");
  row->FParam1 = -0.1f;  // takes a tenth of each unit's maximum HP
  row->RangeX = 0.5f;
  Build();
  LoggingUnit* hero = Placed(true, {0, 0});
  std::vector<LoggingUnit*> enemies;
  for (float x : {-1.5f, 0.5f, 2.5f, 4.5f}) enemies.push_back(Placed(false, {x, 0}));
  LoggingUnit* dead = Placed(false, {6.5f, 0});
  dead->SetFlag(Battle::CharacterFlag::DEATH, true);
  SkillFX_JACKRABBIT_3_FX1 fx;
  ASSERT_TRUE(fx.Init(30020311, 1, Record(hero)));
  fx.StartFX();
  for (const LoggingUnit* e : enemies) EXPECT_FLOAT_EQ(e->CurHP, 900.0f);
  EXPECT_FLOAT_EQ(dead->CurHP, 1000.0f);
  EXPECT_EQ(fx.m_Target.get(), enemies.back());
}

}  // namespace
