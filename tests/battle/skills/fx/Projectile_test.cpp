/*
 * Flies projectiles of several kinds through the battle's own update and checks when and where
 * they end and how often the effect they carry starts. The fixture registers a builder for each
 * kind under a name, and Shoot spawns one by that name through the controller. A test adds its
 * table rows, calls Build, places a shooter and any enemies, shoots, and then steps the battle.
 * The shooter's start event raises one counter shared by the whole test, so the loops over cases
 * that check it set it back to zero first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../TemplateInGamePools.h"
#include "../SkillFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/fx/Projectile_Kinds.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "tables/rows/SkillTables.h"

namespace {

using Battle::CharacterFlag;
using Vec2 = engine::ui::Vec2;

constexpr int32_t kFX = 900111;  // the carried effect
constexpr int32_t kLevel = 1;
// Length of one projectile step in seconds. A shot at speed 10 covers 10 * kStep, the 0.2075 units
// named below, so the step is 0.02075 s. Expected counts computed from kStep follow a change of
// the step; the literal 9 in the first test does not.
const float kStep = InGameController::DeltaTime();

// A skill battle whose projectile pool is the test's own and whose tables already hold the carried
// effect at level 1. Build is left to each test, so that it can add its own rows before the tables
// are loaded.
class ProjectileTest : public skilltest::SkillFixture {
 protected:
  // The base set-up has to run first, because it creates the table group that FX writes to. The
  // delay and the falling offset are set in the builders and not after the shot: the falling
  // offset already counts in the position a test reads as soon as Shoot returns.
  void SetUp() override {
    SkillFixture::SetUp();
    InGamePools::Installed = &made;
    Kind<ProjectileBase>("shot");
    Kind<Projectile_Bomb>("bomb");
    Kind<Projectile_Bomb_Center>("bomb_center");
    Kind<Projectile_Boomerang>("boomerang");
    Kind<Projectile_Sabre>("sabre");
    Kind<Projectile_Delayed_Dualcross>("delayed", [](auto& p) { p.m_fDelayedTime = 0.5f; });
    Kind<Projectile_Fallen>("fallen", [](auto& p) { p.m_FallenDistanceX = 1.0f; });
    Kind<Projectile_Penetration>("pierce");
    Kind<Projectile_Penetration_Dualcross>("pierce_dualcross");
    Kind<Projectile_Penetration_MIKO>("pierce_miko");
    Kind<Projectile_Penetration_Monk>("pierce_monk");
    FX(kFX, 0, kLevel, "HEAL");
  }
  // Registers a builder that adds a P to the pooled object and then applies the optional setter. P
  // has to be named at the call, which also lets a generic lambda convert to the std::function.
  // Without a setter the function is empty, and calling it would throw, hence the check.
  template <class P>
  void Kind(const char* name, std::function<void(P&)> set = nullptr) {
    made.builders[name] = [set](engine::SceneObject& o) {
      auto* p = o.add_component<P>();
      if (set) set(*p);
    };
  }

  // The shooter: a player-side unit at a point that counts the starts of the carried effect.
  CharacterBase* Shooter(Vec2 at = {}) {
    // The shooter joins only the allies' list. The listener filters on kFX, so starts of other
    // effects would not be counted, and it stays attached to this unit, which means that several
    // shooters in one test feed the same counter.
    CharacterBase* u = Unit(true, at);
    Controller().Units_Allies_Current.push_back(u);
    u->OnStartSkillFX_FXID.add([this](int32_t id) {
      if (id == kFX) ++starts;
    });
    return u;
  }
  CharacterBase* Enemy(Vec2 at) {
    CharacterBase* e = Unit(false, at);
    // With a circle of 0.2 and the shot's own 0.1, contact begins within 0.3 of the centre. An
    // enemy at x 1 is therefore reached past x 0.7, which takes four steps of 0.2075.
    e->HitCollider = {Battle::ColliderType::CIRCLE, 0.2f, 0.0f};
    Controller().Units_Enemies_Current.push_back(e);
    Controller().Units_All_Current.push_back(e);
    return e;
  }
  // Spawns a shot at height zero and returns it as P. The cast is unchecked, so P must be the
  // class registered under that name or a base of it.
  template <class P = ProjectileBase>
  P* Shoot(const char* kind, CharacterBase* owner, Vec2 from, Vec2 to, int32_t level = kLevel,
           std::vector<int32_t> ids = {kFX}) {
    ProjectileBase* p =
        Controller().SpawnProjectile(kind, owner, {from.x, from.y, 0.0f}, to, level, ids);
    return static_cast<P*>(p);
  }
  // Only compares addresses and does not touch the shot, so it can be asked about one that has
  // already left the list.
  static bool Flying(const ProjectileBase* p) {
    for (const auto& r : Controller().Projectiles)
      if (r.get() == p) return true;
    return false;
  }
  // Steps every projectile until this one ends; the steps it took (or -1 past the limit).
  static int32_t StepsToEnd(const ProjectileBase* p, int32_t limit = 2000) {
    // The count starts at 1 and the shot is looked up after the update, so a shot that ends in the
    // first update gives 1. The limit keeps a shot that does not end from hanging the test;
    // callers see -1, which fails both an exact count and a check for more than 0.
    for (int32_t i = 1; i <= limit; ++i) {
      Controller().UpdateProjectiles();
      if (!Flying(p)) return i;
    }
    return -1;
  }
  static Vec2 At(const ProjectileBase* p) { return p->GetCenterPOS(); }

  TemplateInGamePools made;
  int32_t starts = 0;
};

// ---- The straight shot
// ------------------------------------------------------------------------------

TEST_F(ProjectileTest, AStraightShotStartsItsEffectsOnItsFirstHitOnlyWithALevelAndIds) {
  Build();
  struct Case {
    const char* what;
    int32_t level;
    std::vector<int32_t> ids;
    int32_t starts;
  };
  // All three shots touch the enemy and end on the same step; the level and the id list decide
  // only whether the effect starts. A level of 0 or an empty list gives a hit with no effect.
  const Case cases[] = {
      {"level 1 with an id", 1, {kFX}, 1},
      {"level 0", 0, {kFX}, 0},
      {"no ids", 1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    starts = 0;
    // Enemies of the previous case would otherwise still stand in the path, since the cases share
    // one battle.
    Controller().Units_Enemies_Current.clear();
    CharacterBase* owner = Shooter();
    Enemy({2.0f, 0.0f});
    ProjectileBase* p = Shoot("shot", owner, {0, 0}, {2, 0}, c.level, c.ids);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetDirection(), Battle::Direction::RIGHT);
    // It flies 0.2075 a step and touches the enemy's 0.2 circle with its 0.1 one past x 1.7.
    EXPECT_EQ(StepsToEnd(p), 9);
    EXPECT_EQ(starts, c.starts);
    EXPECT_TRUE(owner->m_DicRefNum.empty());  // its reference on the owner is released
  }
}

TEST_F(ProjectileTest, AStraightShotHoldsItsOwnerAndEndsAfterTenUnitsWithoutAHit) {
  Build();
  CharacterBase* owner = Shooter();
  ProjectileBase* p = Shoot("shot", owner, {0, 0}, {0, 3});
  EXPECT_EQ(owner->m_DicRefNum.size(), 1u);
  EXPECT_EQ(p->GetDirection(), Battle::Direction::LEFT);  // straight up counts as left
  // With 0.2075 a step, 48 steps make 9.96 units, which is not yet past the range, and the 49th
  // makes 10.1675 and ends the flight.
  const int32_t steps = StepsToEnd(p);
  // The first step past 10 units ends it.
  EXPECT_EQ(steps, static_cast<int32_t>(std::floor(10.0f / (10.0f * kStep))) + 1);
  EXPECT_GT(p->m_fTotalMoveDistance, 10.0f);
  // Taking the last step back off must leave the shot within range, which shows that it ended on
  // the first step beyond 10 units and not later.
  EXPECT_LE(p->m_fTotalMoveDistance - 10.0f * kStep, 10.0f);
  EXPECT_TRUE(owner->m_DicRefNum.empty());
  EXPECT_EQ(starts, 0);
}

TEST_F(ProjectileTest, AShotAtItsOwnPositionHasNoDirectionAndFliesAlongItsXAxis) {
  Build();
  CharacterBase* owner = Shooter();
  ProjectileBase* p = Shoot("shot", owner, {1, 1}, {1, 1});
  // Start and target coincide, so there is no vector to normalize and the direction stays zero.
  // The facing then reads LEFT although the shot moves towards positive x, so the facing does not
  // tell where such a shot goes.
  EXPECT_EQ(p->GetDirectionVector2().x, 0.0f);
  EXPECT_EQ(p->GetDirectionVector2().y, 0.0f);
  EXPECT_EQ(p->GetDirection(), Battle::Direction::LEFT);
  Controller().UpdateProjectiles();
  EXPECT_FLOAT_EQ(At(p).x, 1.0f + 10.0f * kStep);
  EXPECT_FLOAT_EQ(At(p).y, 1.0f);
}

TEST_F(ProjectileTest, AShotStandsStillWhileItsOwnerIsPaused) {
  Build();
  CharacterBase* owner = Shooter();
  ProjectileBase* p = Shoot("shot", owner, {0, 0}, {5, 0});
  owner->SetFlag(CharacterFlag::PAUSED, true);
  Controller().UpdateProjectiles();
  EXPECT_EQ(At(p).x, 0.0f);
  owner->SetFlag(CharacterFlag::PAUSED, false);
  Controller().UpdateProjectiles();
  EXPECT_FLOAT_EQ(At(p).x, 10.0f * kStep);
}

TEST_F(ProjectileTest, AShotTakenFromThePoolAgainReusesItsRecordAndEffects) {
  Build();
  // With reuse on, the pool hands the same object out again, so whatever the first flight left on
  // it is still there when the second begins.
  made.reuse = true;
  CharacterBase* owner = Shooter();
  Enemy({1.0f, 0.0f});
  ProjectileBase* first = Shoot("shot", owner, {0, 0}, {1, 0});
  ASSERT_EQ(first->m_SkillFXTrigger.m_lisSkillFX().size(), 1u);
  const SkillFX_Base* effect = first->m_SkillFXTrigger.m_lisSkillFX()[0].get();
  ASSERT_GT(StepsToEnd(first), 0);
  ProjectileBase* again = Shoot("shot", owner, {0, 0}, {1, 0});
  ASSERT_EQ(again, first);
  ASSERT_EQ(again->m_SkillFXTrigger.m_lisSkillFX().size(), 1u);
  // The list and the map must both lead to the effect made for the first flight. The counter
  // reaching 2 further down shows that this reused effect starts again on the second hit.
  EXPECT_EQ(again->m_SkillFXTrigger.m_lisSkillFX()[0].get(), effect);
  EXPECT_EQ(again->m_SkillFXTrigger.m_dicSkillFX().at(kFX), effect);
  ASSERT_GT(StepsToEnd(again), 0);
  EXPECT_EQ(starts, 2);
  // Another level builds a record of its own.
  ProjectileBase* other = Shoot("shot", owner, {0, 0}, {1, 0}, 2);
  ASSERT_EQ(other, first);
  EXPECT_EQ(other->m_SkillFXTrigger.SkillLV, 2);
}

// ---- Bombs
// ------------------------------------------------------------------------------------------

TEST_F(ProjectileTest, ABombReachesItsTargetInTheTimeItsSpeedGivesAndLandsThere) {
  Build();
  CharacterBase* owner = Shooter();
  Enemy({1.0f, 0.0f});  // on its way: a bomb flies over
  auto* bomb = Shoot<Projectile_Bomb>("bomb", owner, {0, 0}, {4, 0});
  bomb->m_Speed = 0.5f;
  // Time 1 (the target's x) after 2 seconds.
  const int32_t reach = static_cast<int32_t>(std::ceil(2.0f / kStep));
  for (int32_t i = 1; i < reach; ++i) {
    Controller().UpdateProjectiles();
    ASSERT_TRUE(Flying(bomb)) << "step " << i;
    ASSERT_LT(At(bomb).x, 4.0f);
  }
  EXPECT_EQ(starts, 0);
  // The bomb is already marked as falling before its last step, which is what allows the next one
  // to land it.
  EXPECT_TRUE(bomb->m_bFallen);
  Controller().UpdateProjectiles();
  // At time 1 or later x stays at the target; y is at or below it, so it lands at once.
  EXPECT_FALSE(Flying(bomb));
  EXPECT_EQ(At(bomb).x, 4.0f);
  EXPECT_LE(At(bomb).y, 0.0f);
  EXPECT_EQ(starts, 1);
}

TEST_F(ProjectileTest, ABombRisesUntilItsHighestPointAndEndsOnlyWhenFallingAtTheTargetsHeight) {
  Build();
  CharacterBase* owner = Shooter();
  // The target is above the start: the bomb is at the target's height early on its way up.
  auto* bomb = Shoot<Projectile_Bomb>("bomb", owner, {0, 0}, {2, 1});
  // The height is 13t - 12t², which equals the target's height of 1 at t = 1/12 and again at t =
  // 1. A landing test on height alone would end the bomb after about five steps; waiting for the
  // fall gives 49.
  bomb->m_Speed = 1.0f;
  float highest = -1.0f;
  int32_t steps = 0;
  while (Flying(bomb) && steps < 500) {
    const bool fallenBefore = bomb->m_bFallen;
    Controller().UpdateProjectiles();
    ++steps;
    if (!Flying(bomb)) break;
    // Only steps that begin and end while rising are compared, since the height need not grow on
    // the step that passes the peak. The steps sample the curve 0.02075 apart, and a miss of one
    // whole step costs about 0.005 in height, within the tolerance of 0.01 below.
    if (!fallenBefore && !bomb->m_bFallen) {
      EXPECT_GT(At(bomb).y, highest);
      highest = At(bomb).y;
    }
  }
  EXPECT_EQ(steps, static_cast<int32_t>(std::ceil(1.0f / kStep)));
  // y = t + 12 t (1 - t) peaks at t = 13 / 24.
  EXPECT_NEAR(highest, 169.0f / 48.0f, 0.01f);
  EXPECT_EQ(starts, 1);
}

TEST_F(ProjectileTest, ACentreBombAimsAtTheFieldsCentre) {
  Build();
  CharacterBase* owner = Shooter({-2, 1});
  auto* bomb = Shoot<Projectile_Bomb_Center>("bomb_center", owner, {-2, 1}, {3, 3});
  EXPECT_EQ(bomb->m_vTargetPOS.x, 0.0f);
  EXPECT_EQ(bomb->m_vTargetPOS.y, 0.0f);
  ASSERT_GT(StepsToEnd(bomb), 0);
  EXPECT_EQ(At(bomb).x, 0.0f);
}

// ---- Piercing shots
// ----------------------------------------------------------------------------------

TEST_F(ProjectileTest, APiercingShotHitsEachUnitOnceAndStopsWhenADrawExceedsItsRate) {
  Build();
  struct Case {
    const char* what;
    float rate;
    int32_t seed;
    int32_t starts;  // enemies at x 1, 2 and 3
  };
  // A shot stops when its draw is greater than the rate. No draw exceeds 1, so the first shot goes
  // through all three enemies and ends by distance; with rate 0 the first draw already ends the
  // second shot, about four steps in.
  const Case cases[] = {
      {"rate 1 never stops on a hit", 1.0f, 7, 3},
      {"rate 0 stops at the first hit", 0.0f, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    starts = 0;
    Controller().Units_Enemies_Current.clear();
    InGameController::m_RandomClass = Battle::BattleRandom(c.seed);
    // A twin generator with the same seed. It is advanced by the number of draws the shot should
    // have made, and equal next values then show that the shot took no more and no fewer, which
    // keeps later random results in a battle reproducible.
    Battle::BattleRandom reference(c.seed);
    CharacterBase* owner = Shooter();
    for (float x : {1.0f, 2.0f, 3.0f}) Enemy({x, 0.0f});
    auto* p = Shoot<Projectile_Penetration>("pierce", owner, {0, 0}, {5, 0});
    p->m_PenetrationRate = c.rate;
    const int32_t steps = StepsToEnd(p);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(p->m_lisExcept.size(), static_cast<size_t>(c.starts));
    // One draw per unit pierced.
    for (int32_t i = 0; i < c.starts; ++i) reference.Next();
    EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next());
    if (c.rate == 1.0f) {
      EXPECT_GT(p->m_fTotalMoveDistance, 10.0f);
    } else {
      EXPECT_LT(steps, 10);
    }
  }
}

TEST_F(ProjectileTest, APiercingShotTakesOneNewUnitAStep) {
  Build();
  CharacterBase* owner = Shooter();
  // Both enemies stand on one point, so a single step touches both. The counter must still go up
  // by one a step: the first is hit, then excluded, and the second is taken on the following step.
  Enemy({1.0f, 0.0f});
  Enemy({1.0f, 0.0f});
  auto* p = Shoot<Projectile_Penetration>("pierce", owner, {0, 0}, {5, 0});
  while (starts == 0 && Flying(p)) Controller().UpdateProjectiles();
  EXPECT_EQ(starts, 1);
  Controller().UpdateProjectiles();
  EXPECT_EQ(starts, 2);
  // Its effects skip the units already hit.
  EXPECT_TRUE(p->m_SkillFXTrigger.m_lisSkillFX()[0]->m_bCollisionUnitExcept);
}

TEST_F(ProjectileTest, TheHeroPiercingShotsTakeTheirRatesFromTheirTables) {
  auto rate = FX(320211, 3202, 1);
  rate->FParam1 = 0.25f;
  auto lv2 = FX(320211, 3202, 2);
  lv2->FParam1 = 0.5f;
  auto lv = registrytest::AddRow(group->SkillLVTable);
  lv->MaxGrade = 1;
  lv->SkillSlot = 2;
  // The unit's tier is measured against these two values: tier 1 reaches level 1 and its rate of
  // 0.25, tier 3 reaches level 2 and 0.5, and tier 0 reaches neither, which gives rate 0.
  lv->SkillLV1 = 1;
  lv->SkillLV2 = 3;
  for (auto [id, value] : {std::pair{3601, 0.3f}, std::pair{3602, 0.6f}}) {
    auto extra = registrytest::AddRow(group->SkillExtraTable);
    extra->ID = id;
    extra->Param1 = value;
  }
  Build();
  struct Case {
    const char* what;
    const char* kind;
    Battle::UnitNameID unit;
    int32_t tier;
    int32_t signature;
    float rate;
  };
  // For the miko arrow, signature 29 still takes the 0.3 of row 3601 and 30 takes the 0.6 of row
  // 3602. Below 20, or on another unit, no row applies and the rate is 1, so the shot is not
  // stopped by its hits.
  const Case cases[] = {
      {"dualcross at skill level 1", "pierce_dualcross", Battle::UnitNameID::DUALCROSS, 1, -1,
       0.25f},
      {"dualcross at skill level 2", "pierce_dualcross", Battle::UnitNameID::DUALCROSS, 3, -1,
       0.5f},
      {"dualcross without the skill", "pierce_dualcross", Battle::UnitNameID::DUALCROSS, 0, -1,
       0.0f},
      {"miko at signature 30", "pierce_miko", Battle::UnitNameID::MIKO, 1, 30, 0.6f},
      {"miko at signature 20", "pierce_miko", Battle::UnitNameID::MIKO, 1, 29, 0.3f},
      {"miko below signature 20", "pierce_miko", Battle::UnitNameID::MIKO, 1, 19, 1.0f},
      {"another unit's miko arrow", "pierce_miko", Battle::UnitNameID::REDEYE, 1, 30, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterBase* owner = Shooter();
    owner->UnitID_Enum = c.unit;
    owner->UnitTier = c.tier;
    owner->SignatureLV = c.signature;
    auto* p = Shoot<Projectile_Penetration>(c.kind, owner, {0, 0}, {5, 0});
    EXPECT_FLOAT_EQ(p->m_PenetrationRate, c.rate);
  }
}

TEST_F(ProjectileTest, AMikoArrowWithAMissingSignatureRowNeverFliesOnAfterAHit) {
  // No SkillExtra rows are added here, so the lookup for signature 30 finds nothing. The rate then
  // is 0 and not the 1 of a unit without the signature level, and a draw above 0 ends the arrow at
  // its first hit.
  Build();
  CharacterBase* owner = Shooter();
  owner->UnitID_Enum = Battle::UnitNameID::MIKO;
  owner->SignatureLV = 30;
  auto* p = Shoot<Projectile_Penetration>("pierce_miko", owner, {0, 0}, {5, 0});
  EXPECT_EQ(p->m_PenetrationRate, 0.0f);
}

TEST_F(ProjectileTest, TheMonksShotFliesStraightAheadOfItsOwner) {
  Build();
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "facing left" : "facing right");
    CharacterBase* owner = UnitOf<CharacterBase>(true, {}, left);
    auto* p = Shoot<Projectile_Penetration>("pierce_monk", owner, {1, 1}, {-4, 3});
    // The asked target of {-4, 3} is ignored. The shot starts at x 1 and aims one unit ahead in
    // the owner's facing, at x 2 or x 0, and keeps its starting height, so it flies level.
    EXPECT_EQ(p->m_vTargetPOS.x, left ? 0.0f : 2.0f);
    EXPECT_EQ(p->m_vTargetPOS.y, 1.0f);
    EXPECT_EQ(p->GetDirectionVector2().y, 0.0f);
  }
}

// ---- Boomerangs
// ---------------------------------------------------------------------------------------

TEST_F(ProjectileTest, ABoomerangFliesOutThenBackAndStartsItsEffectsOnlyOnAValidTarget) {
  Build();
  struct Case {
    const char* what;
    bool target;
    int32_t starts;
  };
  // The enemy stands in the field in both cases. The zero starts of the second case therefore come
  // from the owner having no current target and not from an empty field.
  const Case cases[] = {{"a valid target", true, 1}, {"no target", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    starts = 0;
    InGameController::m_RandomClass = Battle::BattleRandom(11);
    Battle::BattleRandom reference(11);
    CharacterBase* owner = Shooter({-1, 0});
    CharacterBase* enemy = Enemy({2.0f, 1.0f});
    owner->SetCurTarget(c.target ? enemy : nullptr);
    auto* b = Shoot<Projectile_Boomerang>("boomerang", owner, {-1, 0}, {2, 1});
    // One draw: the first point is on the circle of DisperseDistance around the start.
    reference.Next();
    EXPECT_EQ(InGameController::m_RandomClass.Next(), reference.Next());
    const Vec2 out = b->m_vFirstMovePosition;
    // The start is at x -1, so adding 1 gives the offset from it. The outward point lies 4 units
    // away, whatever angle was drawn.
    EXPECT_NEAR(std::hypot(out.x + 1.0f, out.y), 4.0f, 1e-4f);
    EXPECT_NEAR(b->GetDirectionVector2().x, (out.x + 1.0f) / 4.0f, 1e-5f);
    // Without a target the boomerang comes back to {-1, 0}, which is both the shooter's place and
    // the start of the flight.
    const Vec2 last = c.target ? Vec2{2.0f, 1.0f} : Vec2{-1.0f, 0.0f};
    EXPECT_EQ(b->m_vRecentTargetPosition.x, last.x);
    ASSERT_GT(StepsToEnd(b), 0);
    EXPECT_GT(b->m_fTotalMoveDistance, 4.0f);
    // The end is not exact: the shot may stop within 0.2 of the point or overshoot by one return
    // step of 10 * 1.5 * 0.02075 = 0.311, so up to about 0.51 is allowed on each axis.
    EXPECT_NEAR(At(b).x, last.x, 0.2f + 10.0f * 1.5f * kStep);
    EXPECT_NEAR(At(b).y, last.y, 0.2f + 10.0f * 1.5f * kStep);
    EXPECT_EQ(starts, c.starts);
  }
}

TEST_F(ProjectileTest, ABoomerangKeepsTheLastPointOfATargetThatLaterLeaves) {
  Build();
  CharacterBase* owner = Shooter();
  CharacterBase* enemy = Enemy({2.0f, 0.0f});
  owner->SetCurTarget(enemy);
  auto* b = Shoot<Projectile_Boomerang>("boomerang", owner, {0, 0}, {2, 0});
  while (b->m_bFirstMoveState) Controller().UpdateProjectiles();
  // One step of the return flight has to run while the target is still valid, because that step
  // stores the target's point and enables the hit.
  Controller().UpdateProjectiles();
  ASSERT_TRUE(b->m_bTargetEnable);
  enemy->SetFlag(CharacterFlag::DEATH_REMOVE, true);
  // Moving the removed unit makes a stored point distinguishable from a followed one: x must
  // remain 2 and not become 3.
  enemy->m_vecCenterPosition = {3.0f, 2.0f};
  ASSERT_GT(StepsToEnd(b), 0);
  EXPECT_EQ(b->m_vRecentTargetPosition.x, 2.0f);
  EXPECT_EQ(starts, 1);  // valid at one step of the return
}

TEST_F(ProjectileTest, ASabreFliesAtTheTargetItsSkillChose) {
  Skill(44011, 1);
  Skill(44031, 4);
  Build();
  CharacterBase* owner = Shooter();
  CharacterBase* ultTarget = Enemy({2.0f, 0.0f});
  CharacterBase* spTarget = Enemy({-2.0f, 0.0f});
  owner->Sabre_ULT_Target = ultTarget;
  owner->Sabre_SP03_Target = spTarget;
  // The owner's current state chooses the target: the ULT state takes Sabre_ULT_Target and raises
  // the projectile count, while 44031 takes Sabre_SP03_Target and leaves the count at 2. The point
  // passed to Shoot does not decide which unit is chosen.
  owner->CurStateEnum = Battle::StateAndSkillID::SABRE_ULT;
  auto* ult = Shoot<Projectile_Sabre>("sabre", owner, {0, 0}, {1, 0});
  auto* second = Shoot<Projectile_Sabre>("sabre", owner, {0, 0}, {1, 0});
  EXPECT_EQ(ult->m_Target.get(), ultTarget);
  EXPECT_EQ(second->m_Target.get(), ultTarget);
  EXPECT_EQ(owner->Sabre_ULT_ProjectileCount, 2);
  owner->CurStateEnum = static_cast<Battle::StateAndSkillID>(44031);
  auto* sp = Shoot<Projectile_Sabre>("sabre", owner, {0, 0}, {1, 0});
  EXPECT_EQ(sp->m_Target.get(), spTarget);
  EXPECT_EQ(owner->Sabre_ULT_ProjectileCount, 2);
}

// ---- Delayed and falling shots
// -----------------------------------------------------------------------

TEST_F(ProjectileTest, ADelayedShotWaitsOnItsOwnersTargetAndStrikesWhenTheDelayRunsOut) {
  Build();
  CharacterBase* owner = Shooter();
  CharacterBase* enemy = Enemy({1.0f, 0.0f});
  owner->SetCurTarget(enemy);
  auto* p = Shoot<Projectile_Delayed_Dualcross>("delayed", owner, {0, 0}, {1, 0});
  while (!p->m_DelayTarget.present()) {
    Controller().UpdateProjectiles();
    ASSERT_TRUE(Flying(p));
  }
  EXPECT_EQ(p->m_DelayTarget.get(), enemy);
  EXPECT_EQ(starts, 0);
  // It stays on the target, which moves, whatever the distance.
  enemy->m_vecCenterPosition = {1.5f, 0.5f};
  // This update moves the waiting shot along with its target but does not use up any of the delay,
  // which only the owner's OnAlways event counts.
  Controller().UpdateProjectiles();
  EXPECT_EQ(At(p).x, 1.5f);
  EXPECT_EQ(At(p).y, 0.5f);
  // The owner's step counts the delay.
  const int32_t delaySteps = static_cast<int32_t>(std::ceil(0.5f / kStep));
  // A delay of 0.5 s is 24.1 steps, rounded up to 25. The loop raises 24 of them, 0.498 s, with
  // the shot still waiting, and the next one strikes.
  for (int32_t i = 1; i < delaySteps; ++i) owner->OnAlways.raise();
  EXPECT_TRUE(Flying(p));
  owner->OnAlways.raise();
  EXPECT_FALSE(Flying(p));
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(owner->m_DicRefNum.empty());
  owner->OnAlways.raise();  // the timer is gone
  EXPECT_EQ(starts, 1);
}

TEST_F(ProjectileTest, ADelayedShotGivenBackByTheBattlesEndStopsItsTimer) {
  Build();
  CharacterBase* owner = Shooter();
  owner->SetCurTarget(Enemy({1.0f, 0.0f}));
  auto* p = Shoot<Projectile_Delayed_Dualcross>("delayed", owner, {0, 0}, {1, 0});
  while (!p->m_DelayTarget.present()) Controller().UpdateProjectiles();
  // Clearing the log drops the requests made by spawning, so that only what follows the removal is
  // compared.
  made.asked.clear();
  Controller().RemoveProjectile(p);
  // Sixty steps are about 1.25 s, well past the delay of 0.5 s. A timer still attached to the
  // owner would fire in that time and show up as a second return or as a started effect.
  for (int32_t i = 0; i < 60; ++i) owner->OnAlways.raise();
  EXPECT_EQ(made.asked, (std::vector<std::string>{"ReturnItem delayed 21"}));  // given back once
  EXPECT_EQ(starts, 0);
}

TEST_F(ProjectileTest, ADelayedShotThatHitsNobodyEndsLikeAStraightShot) {
  Build();
  CharacterBase* owner = Shooter();
  auto* p = Shoot<Projectile_Delayed_Dualcross>("delayed", owner, {0, 0}, {1, 0});
  // The exit effect is given a name so that spawning it would leave an entry in the pool's log;
  // the log below holds only the return of the shot.
  p->m_ExitEffectName = "exit";
  made.asked.clear();
  EXPECT_EQ(StepsToEnd(p), static_cast<int32_t>(std::floor(10.0f / (10.0f * kStep))) + 1);
  EXPECT_EQ(made.asked, (std::vector<std::string>{"ReturnItem delayed 21"}));  // no exit effect
  EXPECT_EQ(starts, 0);
}

TEST_F(ProjectileTest, AFallingShotStartsAboveItsTargetAndStrikesBelowIt) {
  Build();
  struct Case {
    const char* what;
    bool player;
    float startX;
  };
  // The offset of 1 set in the builder is applied on the side the shot comes from: to the left of
  // the target for a player's unit, to the right for an enemy's.
  const Case cases[] = {{"a player's shot", true, -1.0f}, {"an enemy's shot", false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    starts = 0;
    CharacterBase* owner = Shooter();
    // The flag is changed before the shot, because the side is read while it is being placed.
    owner->SetFlag(CharacterFlag::PLAYER, c.player);
    auto* p = Shoot<Projectile_Fallen>("fallen", owner, {0, 0}, {0, 0});
    EXPECT_EQ(At(p).x, c.startX);
    EXPECT_EQ(At(p).y, 3.5f);
    const int32_t steps = StepsToEnd(p);
    EXPECT_LT(At(p).y, 0.0f);
    // The path from {±1, 3.5} to the origin is 3.64 units long, which is 17.5 steps of 0.2075, so
    // the shot drops below the target on step 18. No enemy is placed, so the single start comes
    // from reaching that height and not from a contact.
    EXPECT_EQ(steps, static_cast<int32_t>(std::ceil(std::hypot(1.0f, 3.5f) / (10.0f * kStep))));
    EXPECT_EQ(starts, 1);
  }
}

}  // namespace
