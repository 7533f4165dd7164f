// The hero effects that summon units or launch projectiles.

#include "battle/skills/hero_effects/SkillFX_Hero_Summons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "HeroFieldFixture.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "tables/rows/UnitTables.h"

namespace {

using herofxtest::kGiven;
using herofxtest::kGivenToo;
using herofxtest::Launches;
using herofxtest::LoggingUnit;
using Vec2 = engine::ui::Vec2;

// A unit whose skeleton names it as the fox hero (listed after the fixture's unit).
constexpr int32_t kFoxy = 134;
// The first buff goes to the alter ego itself, the second to the enemies it provokes.
constexpr int32_t kAlterBuff = 631, kTaunt = 632;

// Runs the summoning effects on a field with real positions. Summons need Build and then
// AllowSummons before the effect starts; projectiles are not flown but read back from Launches,
// which keeps growing until it is cleared.
class SkillFXHeroSummonsTest : public herofxtest::HeroFieldFixture {
 protected:
  void SetUp() override {
    HeroFieldFixture::SetUp();
    // The summoned unit takes its stats from four tables, so it needs a row in each. The base,
    // grade and tier rows must share its ID.
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = kFoxy;
    unit->UnitType = "MONSTER";
    unit->SkeletonDataName = "foxy";
    unit->HP = 400.0f;
    unit->ATK = 40.0f;
    unit->MP = 100.0f;
    auto grade = registrytest::AddRow(group->UnitGradeTable);
    grade->ID = kFoxy;
    grade->Grade = 1;
    grade->HP = 1.0f;
    grade->ATK = 1.0f;
    auto tier = registrytest::AddRow(group->UnitTierTable);
    tier->ID = kFoxy;
    tier->Tier = 1;
    // Level 30 is there for the middle hero's summon, which comes out at that level.
    for (int32_t level : {1, 30}) {
      auto lv = registrytest::AddRow(group->UnitLVTable);
      lv->LV = level;
      lv->Tier = 1;
    }
    for (int32_t id : {kAlterBuff, kTaunt}) BuffRow(id, "ADDMP");
    auto row = Row(340411, 1, "SPAWN");
    row->BuffID = kAlterBuff;
    // FParam1 carries an id in a float. The added 0.9 shows that it is cut to 632 and not rounded
    // to 633.
    row->FParam1 = static_cast<float>(kTaunt) + 0.9f;  // truncated
    // FParam2 is the share of the hero's maximum HP healed when an enemy destroys the alter ego;
    // RangeX and RangeY are the offsets of the landing point from the chosen ally.
    row->FParam2 = 0.25f;
    row->RangeX = 0.5f;
    row->RangeY = 0.3f;
  }
  // The fox hero on the player's side at the centre, at 100 of its 1000 HP.
  LoggingUnit* Foxy() {
    LoggingUnit* hero = Placed(true, {0, 0});
    hero->UnitID = kFoxy;
    // The low HP leaves room for the heal: at full HP a heal could not be told from none.
    hero->CurHP = 100.0f;
    return hero;
  }
  // Both rains drop one projectile per tick at a point of their own within RangeX of the start.
  template <class FX>
  void RainFiveTicks(CharacterBase* hero, int32_t id, const std::string& name) {
    // Launches must be empty on entry, and the hero must stand at (1, -0.5), because the expected
    // points below are written around that position.
    FX fx;
    ASSERT_TRUE(fx.Init(id, 1, Record(hero)));
    fx.StartFX();
    std::vector<Vec2> want;
    for (int tick = 0; tick < 5; ++tick) {
      // The point is foreseen anew before each tick, as every tick moves the generator on by two
      // draws.
      want.push_back(Foresee([] { return InGameController::GetRandomCircle(1.5f, true); }));
      const Battle::BattleRandom before = InGameController::m_RandomClass;
      fx.TickEffect();
      EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 2);
    }
    ASSERT_EQ(Launches().size(), 5u) << name;
    for (size_t i = 0; i < 5; ++i) {
      const auto& l = Launches()[i];
      EXPECT_EQ(l.name, name);
      EXPECT_EQ(l.ids, std::vector<int32_t>{77});
      // The row's range position is SELF, so the drawn offset is added to the hero's own position.
      EXPECT_FLOAT_EQ(l.to.x, 1.0f + want[i].x);
      EXPECT_FLOAT_EQ(l.to.y, -0.5f + want[i].y);
      // The small slack covers float rounding for a point drawn close to the rim of the circle.
      EXPECT_LE(std::hypot(l.to.x - 1.0f, l.to.y + 0.5f), 1.5f + 1e-5f);
      // The projectile starts directly over the point it falls on; start and target share x and y.
      EXPECT_EQ(l.from.x, l.to.x);
      EXPECT_EQ(l.from.y, l.to.y);
      EXPECT_EQ(l.from.z, 1.0f);  // depth 0, which the controller lifts by 1
    }
    // The effect keeps the target of the latest tick, not of the first.
    EXPECT_EQ(fx.m_vecProjectileTargetPos.x, Launches().back().to.x);
    fx.ExitFX();
  }
  // Counts how often a buff was handed over, not whether it is still there, so a buff given again
  // on the second cast counts twice.
  static int Given(const LoggingUnit* u, int32_t id) {
    int n = 0;
    for (const auto& g : u->given) n += g.first == id ? 1 : 0;
    return n;
  }
};

TEST_F(SkillFXHeroSummonsTest, FoxyKillsTheEarlierAlterEgoAndJumpsBesideTheAllyNearestItsBackLine) {
  // The first two values of this signature row are the extra buffs, one for the alter ego and one
  // for the caster. The signature must be set on the hero before Init, as both ids are expected to
  // be loaded right after it.
  Extra(3401, {static_cast<float>(kGiven), static_cast<float>(kGivenToo), 0, 0, 0});
  Build();
  AllowSummons();
  LoggingUnit* hero = Foxy();
  hero->SetSignature(5);
  Placed(true, {-1.0f, 0.0f});
  LoggingUnit* back = Placed(true, {-1.5f, 0.2f});
  Placed(true, {-2.5f, 0.0f});  // as far from -2 as the unit at -1.5, and later: the first stays
  LoggingUnit* e1 = Placed(false, {1, 0});
  LoggingUnit* e2 = Placed(false, {2, 0});
  SkillFX_FOXY_4_FX1 fx;
  ASSERT_TRUE(fx.Init(340411, 1, Record(hero)));
  EXPECT_EQ(fx.m_SIG_Buff_Alter, kGiven);
  EXPECT_EQ(fx.m_SIG_Buff1_Caster, kGivenToo);

  CharacterBase* previous = nullptr;
  for (int cast = 0; cast < 2; ++cast) {
    // The earlier alter ego's death (its dropped coin) draws first; then the side of the jump.
    const int32_t side = Foresee([cast] {
      // The draws have to be repeated in the effect's own order. On the second cast the death of
      // the earlier alter ego takes one number before the side is chosen; skipping it here would
      // foresee the wrong side.
      if (cast > 0) InGameController::GetRandom();
      return InGameController::GetRandomInt(0, 2);
    });
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    fx.StartFX();
    // One draw for the side, plus one for the earlier alter ego's death on the second cast.
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 1 + cast) << cast;
    auto* alter = static_cast<LoggingUnit*>(fx.m_Alter.get());
    ASSERT_NE(alter, nullptr) << cast;
    EXPECT_NE(alter, previous);
    EXPECT_TRUE(alter->IsSummoner());
    EXPECT_EQ(alter->UnitID_Enum, Battle::UnitNameID::FOXY);
    EXPECT_EQ(alter->GetDirection(), hero->GetDirection());
    // The order counts: the row's buff comes first, then the one from the signature.
    EXPECT_EQ(alter->GivenIDs(), (std::vector<int32_t>{kAlterBuff, kGiven}));
    if (previous != nullptr) {
      EXPECT_TRUE(previous->IsDeath());
    }
    const Vec2 at = hero->CenterPosition();
    // The chosen ally is the one at (-1.5, 0.2). RangeX = 0.5 puts the hero at x -1.0, and RangeY
    // = 0.3 puts it below or above: 0.2 - 0.3 = -0.1 for side 1, otherwise 0.2 + 0.3 = 0.5.
    EXPECT_FLOAT_EQ(at.x, -1.0f);
    EXPECT_FLOAT_EQ(at.y, side == 1 ? -0.1f : 0.5f) << side;
    // Each cast provokes every enemy once, with its own alter ego.
    EXPECT_EQ(Given(e1, kTaunt), cast + 1);
    EXPECT_EQ(Given(e2, kTaunt), cast + 1);
    if (cast == 0) {
      // Checked on the first cast only, when a single taunt has been given and its caster can be
      // just this alter ego.
      EXPECT_EQ(e1->FindBuffWithBuffID(kTaunt)->Caster.get(), alter);
    }
    EXPECT_EQ(Given(hero, kGivenToo), cast + 1);
    // The hero stands apart from its ally again for the next cast.
    hero->SetUnitPosition({0, 0}, false);
    previous = alter;
  }
  EXPECT_FALSE(back->IsDeath());
}

TEST_F(SkillFXHeroSummonsTest, FoxyWithoutAllyOrSummonLandsOnARandomPointOfItsHalf) {
  Build();
  for (bool summons : {true, false}) {
    // The hero and alter ego of the previous round would otherwise be allies to jump to, and the
    // random landing would not be reached.
    ClearField();
    Launches().clear();
    if (summons)
      AllowSummons();
    else
      made.builders.erase(std::string(Battle::Constants::UNIT_NAME));
    LoggingUnit* hero = Foxy();
    LoggingUnit* enemy = Placed(false, {1, 0});
    SkillFX_FOXY_4_FX1 fx;
    ASSERT_TRUE(fx.Init(340411, 1, Record(hero)));
    // x first, then y.
    const auto [x, y] = Foresee([] {
      const float x = InGameController::GetRandom(0.0f, -2.0f);
      return std::pair{x, InGameController::GetRandom(-2.5f, 2.5f)};
    });
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    fx.StartFX();
    // Two draws in both rounds, so a freshly summoned alter ego does not count as an ally to jump
    // beside.
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 2);
    EXPECT_FLOAT_EQ(hero->CenterPosition().x, x);
    EXPECT_FLOAT_EQ(hero->CenterPosition().y, y);
    EXPECT_EQ(fx.m_Alter.present(), summons);
    EXPECT_EQ(Given(enemy, kTaunt), summons ? 1 : 0);
  }
}

TEST_F(SkillFXHeroSummonsTest, FoxyHealsOnlyWhenAnEnemyDestroysTheAlterEgo) {
  Build();
  AllowSummons();
  struct Case {
    bool byEnemy;
    float hp;
  };
  // The heal is 0.25 of the maximum of 1000, so 100 + 250 = 350. A death without an enemy behind
  // it leaves the hero at 100.
  for (const Case& c : {Case{true, 350.0f}, Case{false, 100.0f}}) {
    ClearField();
    LoggingUnit* hero = Foxy();
    LoggingUnit* enemy = Placed(false, {1, 0});
    LoggingUnit* ally = Placed(true, {-1, 0});
    SkillFX_FOXY_4_FX1 fx;
    ASSERT_TRUE(fx.Init(340411, 1, Record(hero)));
    fx.StartFX();
    // The plain pointer is kept because the effect's own reference is empty once the alter ego has
    // died, while its death is still checked below.
    CharacterBase* alter = fx.m_Alter.get();
    ASSERT_NE(alter, nullptr);
    alter->AddHP(-10.0f, ally, false, Battle::DamageMarkType::NONE);   // a hit by its own side
    // Neither of these two hits may heal: the first comes from an ally, and the second comes from
    // an enemy but does not kill.
    alter->AddHP(-10.0f, enemy, false, Battle::DamageMarkType::NONE);  // not destroyed
    if (c.byEnemy)
      alter->AddHP(-5000.0f, enemy, false, Battle::DamageMarkType::NONE);
    else
      alter->Death(nullptr);
    EXPECT_TRUE(alter->IsDeath());
    EXPECT_FALSE(fx.m_Alter.present());
    EXPECT_FLOAT_EQ(hero->CurHP, c.hp) << c.byEnemy;
  }
}

TEST_F(SkillFXHeroSummonsTest, MiddleSummonFollowsTheSignature) {
  auto row = Row(270211, 1, "SPAWN");
  row->FParam1 = static_cast<float>(kFoxy);
  row->FParam2 = 0.5f;
  // Read against the second case: size 1.5, attack x (1 + 0.5), HP x (1 + 1.0) and a quarter of
  // the maximum mana at the start.
  Extra(2702, {1.5f, 0.5f, 1.0f, 0.25f, 0});
  Build();
  AllowSummons();
  struct Case {
    int32_t signature;
    float size, atk, hp, mp;
    bool ult;
  };
  const Case cases[] = {
      {-1, 1.0f, 1.0f, 1.0f, 0.0f, false},  // no signature: the unit as its rows make it
      {12, 1.5f, 1.5f, 2.0f, 0.25f, true},  // the level 10 step
  };
  // The case without a signature must stay first, as it supplies the base values that the later
  // case is multiplied from.
  float baseATK = 0.0f, baseHP = 0.0f;
  for (const Case& c : cases) {
    LoggingUnit* hero = Placed(true, {0, 0});
    hero->UnitLV = 61;
    hero->SetSignature(c.signature);
    skilltest::Probed<SkillFX_MIDDLE_2_FX1> fx;
    Make(fx, hero, 270211, 1, nullptr, {});
    fx.StartFX();
    CharacterBase* unit = fx.m_SpawnUnit.get();
    ASSERT_NE(unit, nullptr) << c.signature;
    // The level is the owner's 61 x FParam2 = 30.5. Rounding halves up would give 31, for which
    // the fixture has no level row.
    EXPECT_EQ(unit->UnitLV, 30);  // 30.5 to the even neighbour
    EXPECT_TRUE(unit->IsSummoner());
    EXPECT_FLOAT_EQ(unit->UnitSize, c.size);
    if (c.signature < 0) {
      baseATK = unit->GetTotalStat(Battle::CharacterStat::StatType::ATK);
      baseHP = unit->MaxHP();
      ASSERT_GT(baseHP, 0.0f);
    }
    EXPECT_FLOAT_EQ(unit->GetTotalStat(Battle::CharacterStat::StatType::ATK), baseATK * c.atk);
    EXPECT_FLOAT_EQ(unit->MaxHP(), baseHP * c.hp);
    // Current HP has to follow the raised maximum; a unit filled before the signature's bonus
    // would stand at half.
    EXPECT_FLOAT_EQ(unit->CurHP, unit->MaxHP());
    EXPECT_FLOAT_EQ(unit->CurMP, unit->MaxMP() * c.mp);
    EXPECT_EQ(unit->IsSummonerEnableULT, c.ult);
  }
}

TEST_F(SkillFXHeroSummonsTest, MikoShootsTheProvokerAloneOrEveryValidUnit) {
  auto row = Row(360111, 1, "ATTACK");
  row->TargetType1 = "ENEMY";
  row->FParam1 = 900.6f;  // truncated
  Build();
  for (bool provoked : {false, true}) {
    ClearField();
    Launches().clear();
    LoggingUnit* hero = Placed(true, {0, 0});
    LoggingUnit* a = Placed(false, {1, 0});
    LoggingUnit* dead = Placed(false, {2, 0});
    // The dead unit stays on the field between the two living ones, so the effect itself has to
    // leave it out.
    dead->SetFlag(Battle::CharacterFlag::DEATH, true);
    LoggingUnit* b = Placed(false, {3, 1});
    if (provoked) ProvokedBy(hero, b);
    SkillFX_MIKO_1_FX1 fx;
    ASSERT_TRUE(fx.Init(360111, 1, Record(hero)));
    fx.StartFX();
    std::vector<float> at;
    for (const auto& l : Launches()) {
      EXPECT_EQ(l.name, Battle::Constants::Names->UNIT_36_ULT_ARROW);
      EXPECT_EQ(l.ids, std::vector<int32_t>{900});
      EXPECT_EQ(l.from.z, 1.0f);  // depth 0, which the controller lifts by 1
      at.push_back(l.to.x);
    }
    // The targets have distinct x values, so x alone tells who was shot and in which order: 1 and
    // 3 without a provoker, only the provoker at 3 with one.
    EXPECT_EQ(at, (provoked ? std::vector<float>{3} : std::vector<float>{1, 3})) << provoked;
    (void)a;
  }
}

TEST_F(SkillFXHeroSummonsTest, SabreThrowsAtTheUltimatesTargetOrItself) {
  Row(440411, 1, "ATTACK");
  Build();
  LoggingUnit* hero = Placed(true, {0.5f, 0.25f});
  LoggingUnit* target = Placed(false, {2, -1});
  SkillFX_SABRE_4_FX1 fx;
  ASSERT_TRUE(fx.Init(440411, 1, Record(hero)));
  // The target is read from the hero at each start, so the same effect can be started again with
  // another one. With none set, the sword is aimed at the hero's own position, x 0.5.
  hero->Sabre_ULT_Target = target;
  fx.StartFX();
  hero->Sabre_ULT_Target = nullptr;
  fx.StartFX();
  ASSERT_EQ(Launches().size(), 2u);
  for (const auto& l : Launches()) {
    EXPECT_EQ(l.name, Battle::Constants::Names->UNIT_44_ULT_SWORD);
    EXPECT_EQ(l.ids, std::vector<int32_t>{440511});
    EXPECT_EQ(l.from.x, 0.5f);
    EXPECT_EQ(l.from.y, 0.25f);
  }
  EXPECT_EQ(Launches()[0].to.x, 2.0f);
  EXPECT_EQ(Launches()[1].to.x, 0.5f);
}

TEST_F(SkillFXHeroSummonsTest, SwordsAndBallsRainOnRandomPointsAroundTheStart) {
  for (int32_t id : {90111, 120111}) {
    auto row = Row(id, 1, "ATTACK");
    row->RangePOSType = "SELF";
    row->RangeX = 1.5f;
    row->FParam1 = 0.2f;
    row->FParam2 = 5;
    row->FParam3 = 77;
  }
  Build();
  LoggingUnit* hero = Placed(true, {1.0f, -0.5f});
  RainFiveTicks<SkillFX_HIGHELF_1_FX1>(hero, 90111, Battle::Constants::Names->UNIT_09_ULT_SWORD);
  // The helper expects exactly five launches, so those of the first rain are removed before the
  // second.
  Launches().clear();
  RainFiveTicks<SkillFX_PIRATE_1_FX1>(hero, 120111, Battle::Constants::Names->UNIT_12_ULT_BALL);
}

}  // namespace
