// The headless runner's pools: a returned copy is handed out again, once however often it was
// returned; a parked copy waits until it is moved back; each bundle type's pool keeps its own
// copies; a copy destroyed elsewhere is dropped.

#include "tools/battle/TemplatePools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/fx/EffectTemplates.h"
#include "battle/skills/fx/ParticleBase.h"
#include "battle/skills/fx/Projectile_Kinds.h"
#include "engine/anim/skeleton.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace {

using engine::SceneObject;

// Two bundle types, so that one template name, "fx_hit", can be taken from two pools; the type
// passed with each call chooses the pool.
constexpr AssetBundleType kFx = Battle::Constants::PARTICLE_POOL_NAME;
constexpr AssetBundleType kOtherFx = Battle::Constants::PARTICLE_UI_POOL_NAME;

class TemplatePoolsTest : public ::testing::Test {
 protected:
  // Takes by one name from one pool, so two takes may be compared by pointer.
  SceneObject* Take() { return pools.GetItem("fx_hit", kFx); }
  // How often the next takes hand out the object.
  int TimesHandedOut(const SceneObject* item, int takes) {
    // What is taken here is not returned, so one pool entry can count once at most; a count of 2
    // would mean that the pool listed the copy twice.
    int times = 0;
    for (int k = 0; k < takes; ++k) times += Take() == item ? 1 : 0;
    return times;
  }

  // Declared before the pools, and so destroyed after them: members go in reverse order, and the
  // copies are objects of this world.
  engine::World world{std::make_unique<engine::ManualTimeSource>()};
  headless::TemplatePools pools;
};

// Runs each row's calls on a single copy, then counts it among three takes. The first call
// decides: a return after a park leaves the copy parked (0), and a park after a return leaves it
// free (1).
TEST_F(TemplatePoolsTest, ACopyIsHandedOutAgainOnceForTheReturnsThatTookItBack) {
  enum class Op { Return, Park, MoveBack, ReturnToOtherPool };
  struct Case {
    const char* name;
    // Applied in this order to the same copy; the order matters, as the two mixed rows differ only
    // in it.
    std::vector<Op> ops;
    int handedOut;  // of the next three takes
  } cases[] = {
      {"returned", {Op::Return}, 1},
      {"returned twice", {Op::Return, Op::Return}, 1},
      {"parked", {Op::Park}, 0},
      {"parked, then returned", {Op::Park, Op::Return}, 0},
      {"parked, moved back", {Op::Park, Op::MoveBack}, 1},
      {"parked, moved back twice", {Op::Park, Op::MoveBack, Op::MoveBack}, 1},
      {"returned, then parked", {Op::Return, Op::Park}, 1},
      {"moved back without a park", {Op::MoveBack}, 0},
      {"returned to another type's pool", {Op::ReturnToOtherPool}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the pools, so that a free or parked copy of the row before cannot answer this row's
    // takes.
    pools.Clear();
    SceneObject* item = Take();
    ASSERT_NE(item, nullptr);
    for (Op op : c.ops) {
      switch (op) {
        case Op::Return:
          pools.ReturnItem(item, kFx, false);
          break;
        case Op::Park:
          // The last argument makes the difference between the two returns: true parks the copy,
          // false frees it for the next take.
          pools.ReturnItem(item, kFx, true);
          break;
        case Op::MoveBack:
          pools.ReturnItemDisableToUnused(item, kFx);
          break;
        case Op::ReturnToOtherPool:
          // The copy was taken from kFx, so this pool has no such copy in use. The count that
          // follows takes from kFx alone, where the copy still is in use, hence 0.
          pools.ReturnItem(item, kOtherFx, false);
          break;
      }
    }
    EXPECT_EQ(TimesHandedOut(item, 3), c.handedOut);
  }
}

// Two copies of one pool, one in use and one parked, and a third in use in the other pool, which
// must stay untouched until everything is deleted.
TEST_F(TemplatePoolsTest, ReturningAPoolBringsItsUsedAndParkedCopiesBackAndDeletingDestroysThem) {
  SceneObject* used = Take();
  SceneObject* parked = Take();
  SceneObject* other = pools.GetItem("fx_hit", kOtherFx);
  pools.ReturnItem(parked, kFx, true);
  pools.ReturnAllPoolItems(kFx);
  // One take more than the copies brought back: two must be the old ones, in whichever order, and
  // the third another copy.
  const std::vector<SceneObject*> again = {Take(), Take(), Take()};
  EXPECT_EQ(std::count(again.begin(), again.end(), used), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), parked), 1);
  EXPECT_EQ(std::count(again.begin(), again.end(), other), 0);  // the other pool's stays in use

  // Destroyed at the frame's destroy pass.
  std::vector<engine::Ref<SceneObject>> deleted(again.begin(), again.end());
  // A ref can tell after the destroy pass whether its object is still there; the raw pointers
  // could not be asked.
  const engine::Ref<SceneObject> otherRef = other;
  // The three copies are in use at this point, so the delete has to reach used copies and not just
  // free ones.
  pools.DeleteAllPoolItems(kFx);
  world.tick();
  for (const auto& r : deleted) EXPECT_FALSE(r.present());
  EXPECT_TRUE(otherRef.present());
  pools.DeleteAllItems();
  world.tick();
  EXPECT_FALSE(otherRef.present());
}

TEST_F(TemplatePoolsTest, ACopyDestroyedElsewhereIsDropped) {
  SceneObject* item = Take();
  // Kept from before the destruction, as the object cannot be asked for its identity later.
  const engine::Ref<SceneObject> old = item;
  pools.ReturnItem(item, kFx, false);
  engine::destroy(item);
  world.tick();  // the pool held it weakly
  SceneObject* next = Take();
  ASSERT_NE(next, nullptr);
  // Compared through refs because a new object may get the freed address, which would make two
  // different copies look equal by pointer.
  EXPECT_FALSE(engine::Ref<SceneObject>(next) == old);
  // The pool goes on working after the loss: the new copy, once returned, is the next one handed
  // out.
  pools.ReturnItem(next, kFx, false);
  EXPECT_EQ(Take(), next);
}

}  // namespace

namespace {

TEST_F(TemplatePoolsTest, TheSampleEffectsCarryTheirLifetimesLoopsAndSkeleton) {
  for (const EffectTemplates::CodeEffect& e : EffectTemplates::kCodeEffects) {
    SCOPED_TRACE(std::string(e.name));
    SceneObject* o = pools.GetItem(e.name, kFx);
    ASSERT_NE(o, nullptr);
    auto* particle = o->get_component<ParticleBase>();
    ASSERT_NE(particle, nullptr);
    // The main system sits on the first child, as the effect reads it.
    ASSERT_NE(o->child(0), nullptr);
    auto* main = o->child(0)->get_component<engine::ParticleSystem>();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->duration, e.seconds);
    // A learned effect starts with 0 here although its particle system above carries the full
    // seconds; for the others both values agree.
    EXPECT_FLOAT_EQ(particle->Duration, e.learned ? 0.0f : e.seconds);
    EXPECT_EQ(particle->UseSkeleton, e.skeletal);
    const auto views = o->components_in_children<engine::anim::SkeletonView>(true);
    // Null stands for an effect without a skeleton, which is right only when the table says so;
    // the clip checks are then skipped.
    engine::anim::SkeletonView* view = views.empty() ? nullptr : views.front();
    EXPECT_EQ(view != nullptr, e.skeletal);
    if (view != nullptr) {
      ASSERT_NE(view->data, nullptr);
      EXPECT_NE(view->data->find_animation("idle"), nullptr);
      const auto* in = view->data->find_animation("in");
      ASSERT_NE(in, nullptr);
      // An effect without an "in" time of its own plays the clip for its whole length: with
      // seconds 2 and in 0 the clip lasts 2, with in 0.5 it lasts 0.5.
      EXPECT_FLOAT_EQ(in->duration, e.in > 0.0f ? e.in : e.seconds);
      // Each effect its own clips: an "out" only where it has one.
      const auto* out = view->data->find_animation("out");
      EXPECT_EQ(out != nullptr, e.out > 0.0f);
      if (out != nullptr) {
        EXPECT_FLOAT_EQ(out->duration, e.out);
      }
    }
  }
  // Any other effect a sample names lasts half a second.
  SceneObject* other = pools.GetItem("fx_other", kFx);
  EXPECT_FLOAT_EQ(other->get_component<ParticleBase>()->Duration, 0.5f);
}

TEST_F(TemplatePoolsTest, TheSampleProjectilesOfBothListsComeOutAsTheirKinds) {
  using K = headless::SampleProjectileKind;
  // The class each kind must come out as. The types are held by reference since a type_info cannot
  // be copied.
  const struct {
    K kind;
    const std::type_info& type;
  } kinds[] = {{K::Straight, typeid(ProjectileBase)},
               {K::Bomb, typeid(Projectile_Bomb)},
               {K::Penetration, typeid(Projectile_Penetration)},
               {K::Boomerang, typeid(Projectile_Boomerang)},
               {K::Fallen, typeid(Projectile_Fallen)}};
  // Spans let lists of different lengths go through the same loop.
  const std::span<const headless::SampleProjectile> lists[] = {headless::kSampleProjectiles,
                                                               headless::kSampleEffectProjectiles};
  for (std::span<const headless::SampleProjectile> list : lists) {
    for (const headless::SampleProjectile& p : list) {
      SCOPED_TRACE(std::string(p.name));
      // Compared by address, so a name used twice across the lists would fail: the search can give
      // back only one of the two entries.
      EXPECT_EQ(headless::FindSampleProjectile(p.name), &p);
      SceneObject* o = pools.GetItem(p.name, Battle::Constants::PROJECTILE_POOL_NAME);
      ASSERT_NE(o, nullptr);
      const auto* shot = o->get_component<ProjectileBase>();
      ASSERT_NE(shot, nullptr);
      const auto* expected = std::find_if(std::begin(kinds), std::end(kinds),
                                          [&](const auto& k) { return k.kind == p.kind; });
      // A kind added to the lists but not to the table above stops here, before the end of the
      // table is dereferenced.
      ASSERT_NE(expected, std::end(kinds));
      // The exact class is compared. A cast to the base would succeed for a bomb too, and a
      // straight shot made as a bomb would go unnoticed.
      EXPECT_EQ(typeid(*shot), expected->type);
      EXPECT_FLOAT_EQ(shot->m_Speed, p.speed);
      EXPECT_EQ(shot->m_ExitEffectName, p.exitEffect);
    }
  }
  // The falling cannon ball is the one the battle names ask for.
  EXPECT_NE(headless::FindSampleProjectile(Battle::BattleNameGroup{}.UNIT_12_ULT_BALL), nullptr);
  // Unlike an effect, a projectile name outside the lists finds no entry.
  EXPECT_EQ(headless::FindSampleProjectile("proj_other"), nullptr);
}

}  // namespace
