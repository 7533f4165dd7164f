// The pooled visual effect: its lifetime in battle step time, the speed tiers, the pause matrix,
// directions, the skeleton's clips and completion, the action lists, the screen forms and the two
// effects of their own.

#include "battle/skills/fx/ParticleBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../BattleFixture.h"
#include "../../SkeletonClips.h"
#include "../../TemplateInGamePools.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace {

using Battle::Direction;

// What an effect's deletion and skeleton completion called.
struct Calls {
  std::vector<std::string> log;
  void Removed() { log.push_back("removed"); }
  void Completed() { log.push_back("completed"); }
  void Again() { log.push_back("again"); }
};

class ParticleTest : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    InGamePools::Installed = &made;
    made.reuse = true;
    InGameController::GameSpeedPerFrame_Origin = 0.8f;
    // An effect whose main system (on its first child) lasts `seconds`; a second system below.
    made.builders["fx"] = [](engine::SceneObject& o) { Effect<ParticleBase>(o, 2.0f); };
    made.builders["fx_skeleton"] = [this](engine::SceneObject& o) {
      Effect<ParticleBase>(o, 2.0f)->UseSkeleton = true;
      auto* view = engine::World::current()
                       ->create_object("Skeleton", &o)
                       ->add_component<engine::anim::SkeletonView>();
      view->data = clips;
    };
    made.builders["fx_sp01"] = [](engine::SceneObject& o) {
      Effect<ParticleBase_Deathscythe_SP01>(o, 1.0f);
    };
    made.builders["fx_sp02"] = [](engine::SceneObject& o) {
      Effect<ParticleBase_MIDNIGHT_SP02>(o, 1.0f);
    };
    clips = MakeClips();
  }

  template <class P>
  static P* Effect(engine::SceneObject& o, float seconds) {
    auto* p = o.add_component<P>();
    engine::SceneObject* main = engine::World::current()->create_object("Main", &o);
    main->add_component<engine::ParticleSystem>()->duration = seconds;
    engine::World::current()
        ->create_object("Sparks", main)
        ->add_component<engine::ParticleSystem>();
    return p;
  }

  // "idle" 1 s and "in" 0.5 s.
  static std::shared_ptr<const engine::anim::SkeletonData> MakeClips() {
    return battletest::SkeletonClips({{"idle", 1.0f}, {"in", 0.5f}});
  }

  ParticleBase* Spawn(const char* name, CharacterBase* owner = nullptr,
                      CharacterBase* ownerDeath = nullptr, bool loop = false) {
    return Controller().SpawnParticleToPosition(name, owner, owner, {}, ownerDeath, loop, true,
                                                false);
  }
  static float Step() { return InGameController::DeltaTimeReal(); }
  // Steps of the fixed-step list until the skeleton's clip completes (at most 100), the effect
  // then given back.
  int StepsToCompletion(ParticleBase* p) {
    Calls calls;
    p->SetSkeletonCompleteAction(&calls, &Calls::Completed);
    int steps = 0;
    while (calls.log.empty() && steps < 100) {
      Controller().UpdateParticlesSync();
      ++steps;
    }
    Controller().RemoveParticle(p);
    return steps;
  }
  // Steps of the fixed-step list until the effect is gone (at most `limit`).
  int StepsUntilGone(ParticleBase* p, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      Controller().UpdateParticlesSync();
      if (!Listed(p)) return n;
    }
    return -1;
  }
  bool Listed(ParticleBase* p) {
    for (const auto& r : Controller().Particles_Sync) {
      if (r.get() == p) return true;
    }
    return false;
  }
  CharacterBase* Unit(bool player) {
    return PlaceUnit(player, {0, 0}, Battle::Constants::COLLIDER_NULL);
  }

  TemplateInGamePools made;
  std::shared_ptr<const engine::anim::SkeletonData> clips;
};

TEST_F(ParticleTest, ALifetimeOfZeroIsLearnedFromTheMainSystemAndKept) {
  ParticleBase* p = Spawn("fx");
  ASSERT_NE(p, nullptr);
  EXPECT_FLOAT_EQ(p->Duration, 2.0f);
  EXPECT_FLOAT_EQ(p->RemainingTime(), 2.0f);
  // It ends on the first update after its lifetime: the steps whose subtractions keep it positive,
  // one more that takes it to 0 or below, and the deleting one.
  int expected = 1;
  for (float left = 2.0f; left > 0.0f; left -= Step()) ++expected;
  EXPECT_EQ(StepsUntilGone(p), expected);
  // Back from the pool it keeps the 2 s it learned, though its system now says otherwise.
  p->MainParticle()->duration = 7.0f;
  ParticleBase* again = Spawn("fx");
  ASSERT_EQ(again, p);
  EXPECT_FLOAT_EQ(again->Duration, 2.0f);
  EXPECT_FLOAT_EQ(again->RemainingTime(), 2.0f);
}

TEST_F(ParticleTest, WithoutAMainSystemALifetimeOfZeroEndsOnTheFirstUpdate) {
  made.builders["bare"] = [](engine::SceneObject& o) { o.add_component<ParticleBase>(); };
  ParticleBase* p = Spawn("bare");
  EXPECT_FLOAT_EQ(p->Duration, 0.0f);
  EXPECT_EQ(StepsUntilGone(p), 1);
}

TEST_F(ParticleTest, LoopingEffectsEndOnlyWithTheirSpawnerOrTheirOwnersRemoval) {
  CharacterBase* owner = Unit(true);
  ParticleBase* looped = Spawn("fx", owner, nullptr, true);
  ParticleBase* tied = Spawn("fx", owner, owner, true);
  EXPECT_EQ(StepsUntilGone(looped, 500), -1);
  EXPECT_TRUE(Listed(tied));
  owner->SetFlag(Battle::CharacterFlag::DEATH_REMOVE, true);
  Controller().UpdateParticlesSync();
  EXPECT_FALSE(Listed(tied));
  EXPECT_TRUE(Listed(looped));
}

TEST_F(ParticleTest, AnOwnerWhoseObjectWentBackToThePoolEndsTheTiedEffect) {
  // A unit given back begins another use: the effect must not follow it into that one.
  CharacterBase* owner = Unit(true);
  ParticleBase* tied = Spawn("fx", owner, owner, true);
  owner->BeginPoolUse();
  EXPECT_EQ(tied->OwnerDeath(), nullptr);
  Controller().UpdateParticlesSync();
  EXPECT_FALSE(Listed(tied));
}

TEST_F(ParticleTest, TheBattleSpeedIsDividedByTheNormalSpeedAndPushedOnlyOnChange) {
  struct Case {
    float speed;
    float simulation;
  };
  ParticleBase* p = Spawn("fx");
  engine::ParticleSystem* sparks =
      p->object().child(0)->child(0)->get_component<engine::ParticleSystem>();
  for (Case c : {Case{0.8f, 1.0f}, Case{1.0f, 1.25f}, Case{1.4f, 1.75f}, Case{1.7f, 2.125f}}) {
    p->SetParticleSpeed(c.speed);
    EXPECT_FLOAT_EQ(p->ParticleSpeed(), c.simulation) << c.speed;
    EXPECT_FLOAT_EQ(p->MainParticle()->simulation_speed, c.simulation) << c.speed;
    EXPECT_FLOAT_EQ(sparks->simulation_speed, c.simulation) << c.speed;
  }
  // The same speed again leaves what a system was given since.
  sparks->simulation_speed = 9.0f;
  p->SetParticleSpeed(1.7f);
  EXPECT_FLOAT_EQ(sparks->simulation_speed, 9.0f);
  // A screen effect at speed 1 runs at 1.
  p->SetParticleSpeedForUI(1.0f);
  EXPECT_FLOAT_EQ(p->MainParticle()->simulation_speed, 1.0f);
}

TEST_F(ParticleTest, PausesFollowTheirMatrix) {
  ParticleBase* p = Spawn("fx");
  ParticleBase* hit = Spawn("fx");
  hit->SetNoPuase();
  // Twice paused, once resumed: resumed.
  p->PauseParticle(true);
  p->PauseParticle(true);
  EXPECT_TRUE(p->IsPaused());
  EXPECT_TRUE(p->MainParticle()->is_paused());
  p->PauseParticle(false);
  EXPECT_FALSE(p->IsPaused());
  EXPECT_TRUE(p->MainParticle()->is_playing());
  // Resuming an effect never paused changes nothing.
  p->MainParticle()->stop(false);
  p->PauseParticle(false);
  EXPECT_FALSE(p->MainParticle()->is_playing());
  p->MainParticle()->play(false);
  // A no-pause effect runs through a special skill's pause, not through the popup's.
  hit->PauseParticle(true);
  EXPECT_FALSE(hit->IsPaused());
  EXPECT_TRUE(hit->MainParticle()->is_playing());
  hit->PuaseParticle_ForPausePopup(true);
  EXPECT_TRUE(hit->MainParticle()->is_paused());
  hit->PuaseParticle_ForPausePopup(false);
  // The popup leaves an effect the skill paused alone.
  p->PauseParticle(true);
  p->PuaseParticle_ForPausePopup(false);
  EXPECT_TRUE(p->MainParticle()->is_paused());
  EXPECT_TRUE(p->IsPaused());
  // A paused effect's lifetime stands still.
  const float left = p->RemainingTime();
  Controller().UpdateParticlesSync();
  EXPECT_FLOAT_EQ(p->RemainingTime(), left);
}

TEST_F(ParticleTest, WithAllCamerasOffPlayStopAndPauseDoNothingWhileLifetimesRun) {
  // Spawned at a position while the display is on; then the cameras go off.
  ParticleBase* p = Spawn("fx");
  services.allCameraDisabled = true;
  p->PauseParticle(true);
  EXPECT_FALSE(p->IsPaused());
  p->StopParticle();
  EXPECT_TRUE(p->MainParticle()->is_playing());
  // The popup's pause ignores the camera switch.
  p->PuaseParticle_ForPausePopup(true);
  EXPECT_TRUE(p->MainParticle()->is_paused());
  const float left = p->RemainingTime();
  Controller().UpdateParticlesSync();
  EXPECT_FLOAT_EQ(p->RemainingTime(), left - Step());
}

TEST_F(ParticleTest, UpdateTimerIsTrueOnlyOnTheCallThatEndsThePositiveTime) {
  ParticleBase* p = Spawn("fx");
  EXPECT_FALSE(p->UpdateTimer(1.7f));  // 0.3 s left
  EXPECT_TRUE(p->UpdateTimer(0.5f));
  EXPECT_FALSE(p->UpdateTimer(0.5f));
}

TEST_F(ParticleTest, DirectionsTurnAboutTheVerticalAxisFromTheOrigin) {
  struct Case {
    Direction direction;
    float y;
  };
  ParticleBase* p = Spawn("fx");
  // The origin is the rotation at the first battle initialization.
  ASSERT_FLOAT_EQ(p->OriginRotation(), 0.0f);
  p->transform().set_local_euler_angles({10.0f, 30.0f, 5.0f});
  for (Case c :
       {Case{Direction::LEFT, 180.0f}, Case{Direction::SIDE, 180.0f}, Case{Direction::RIGHT, 0.0f},
        Case{Direction::LEFT, 180.0f}, Case{Direction::NONE, 0.0f}}) {
    p->SetDirection(c.direction);
    const engine::Vec3 e = p->transform().local_euler_angles();
    EXPECT_FLOAT_EQ(e.y, c.y) << engine::enum_name(c.direction);
    EXPECT_FLOAT_EQ(e.x, 10.0f);
    EXPECT_FLOAT_EQ(e.z, 5.0f);
  }
}

TEST_F(ParticleTest, DeletionTurnsBackThenCallsTheRemoveActionsOnceAndADirectRemovalSkipsBoth) {
  Calls calls;
  ParticleBase* p = Spawn("fx");
  p->AutoDirection = true;
  p->SetDirection(Direction::LEFT);
  p->SetRemoveParticleAction(&calls, &Calls::Removed);
  p->SetRemoveParticleAction(&calls, &Calls::Removed);  // once, not twice
  p->DeleteParticle();
  EXPECT_EQ(calls.log, std::vector<std::string>{"removed"});
  EXPECT_FLOAT_EQ(p->transform().local_euler_angles().y, 0.0f);
  EXPECT_FALSE(Listed(p));

  ParticleBase* q = Spawn("fx");
  q->AutoDirection = true;
  q->SetDirection(Direction::LEFT);
  q->SetRemoveParticleAction(&calls, &Calls::Removed);
  Controller().RemoveParticle(q);
  EXPECT_EQ(calls.log, std::vector<std::string>{"removed"});
  EXPECT_FLOAT_EQ(q->transform().local_euler_angles().y, 180.0f);
  // The callback of a use given back directly does not follow the object into its next use.
  ParticleBase* reused = Spawn("fx");
  ASSERT_EQ(reused, q);
  reused->DeleteParticle();
  EXPECT_EQ(calls.log, std::vector<std::string>{"removed"});
}

TEST_F(ParticleTest, TheSkeletonPlaysIdleAdvancesWithTheStepsAndCompletesEachRegistrationOnce) {
  Calls calls;
  ParticleBase* p = Spawn("fx_skeleton");
  engine::anim::SkeletonView* view = p->SkeletalAnimation();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->auto_advance());
  ASSERT_NE(view->current(), nullptr);
  EXPECT_EQ(view->current()->name, "idle");
  // Frames do not move it; the battle's steps do.
  world().tick();
  EXPECT_FLOAT_EQ(view->animation_time(), 0.0f);
  Controller().UpdateParticlesSync();
  EXPECT_FLOAT_EQ(view->animation_time(), Step());

  p->SetSkeletonAnimation("in", false);
  p->SetSkeletonCompleteAction(&calls, &Calls::Completed);
  p->SetSkeletonCompleteAction(&calls, &Calls::Completed);
  for (int k = 0; k < 60; ++k) Controller().UpdateParticlesSync();  // past the 0.5 s clip
  EXPECT_EQ(calls.log, std::vector<std::string>{"completed"});
  // Paused, the skeleton holds.
  p->SetSkeletonAnimation("in", false);
  p->PauseParticle(true);
  Controller().UpdateParticlesSync();
  EXPECT_FLOAT_EQ(view->animation_time(), 0.0f);
  p->SetSkeletonSkin("02");
  EXPECT_EQ(view->initial_skin, "02");
}

// A clip and a skin set with one start of the skeleton stand as when set one after the other:
// the clip from its start, the skin asked for, stepped by the battle, the same steps to the end.
TEST_F(ParticleTest, AClipAndASkinSetTogetherStandAsSetOneAfterTheOther) {
  // Clips with a skin "02" beside the default one, each road on an effect made afresh.
  auto skinned = std::make_shared<engine::anim::SkeletonData>(*clips);
  skinned->skins.push_back(engine::anim::SkinData{"02", {}});
  clips = skinned;
  made.reuse = false;
  auto road = [&](bool together) {
    ParticleBase* p = Spawn("fx_skeleton");
    engine::anim::SkeletonView* view = p->SkeletalAnimation();
    Controller().UpdateParticlesSync();  // away from the start of "idle"
    if (together) {
      p->SetSkeletonAnimationAndSkin("in", false, "02");
    } else {
      p->SetSkeletonAnimation("in", false);
      p->SetSkeletonSkin("02");
    }
    std::string seen = view->current()->name + " " + view->initial_skin + " " + view->skin() + " " +
                       std::to_string(view->animation_time()) +
                       (view->auto_advance() ? " frames" : " steps");
    return seen + " " + std::to_string(StepsToCompletion(p));
  };
  const std::string together = road(true);
  EXPECT_EQ(together, road(false));
  EXPECT_EQ(together.rfind("in 02 02 0.000000 steps ", 0), 0u) << together;
}

TEST_F(ParticleTest, WithTheDisplayOffTheSkeletonAndItsCallbacksRunAsWithItOn) {
  auto completedAfter = [&](bool off) {
    services.allCameraDisabled = false;
    ParticleBase* p = Spawn("fx_skeleton");
    services.allCameraDisabled = off;
    p->SetSkeletonAnimation("in", false);
    return StepsToCompletion(p);
  };
  const int on = completedAfter(false);
  EXPECT_GT(on, 1);
  EXPECT_EQ(completedAfter(true), on);
}

TEST_F(ParticleTest, TheScreenFormsRestartAtTheirOwnSpeed) {
  auto* o = world().create_object("screen_fx");
  ParticleBase* p = Effect<ParticleBase>(*o, 1.5f);
  p->InitParticleForUI(nullptr, true, 1.2f);
  EXPECT_FLOAT_EQ(p->MainParticle()->simulation_speed, 1.2f);
  EXPECT_TRUE(p->IsLoop());
  EXPECT_TRUE(p->MainParticle()->looping);
  EXPECT_TRUE(o->child(0)->child(0)->get_component<engine::ParticleSystem>()->looping);
  EXPECT_FLOAT_EQ(p->Duration, 1.5f);
  p->InitParticleForUI(nullptr, 1.2f);
  EXPECT_FALSE(p->IsLoop());
  EXPECT_FLOAT_EQ(p->RemainingTime(), 1.5f);
}

TEST_F(ParticleTest, TheSkillLevelEffectLastsThreeSecondsBelowLevelThreeAndFiveFromIt) {
  struct Case {
    int32_t level;
    float duration;
  };
  for (Case c : {Case{2, 3.0f}, Case{3, 5.0f}}) {
    CharacterBase* owner = Unit(true);
    auto skill = std::make_unique<CharacterSkill_Active>(true, false);
    skill->SkillSlot = Battle::SkillSlotType::SP01;
    skill->SkillLV = c.level;
    owner->m_lisState.push_back(std::move(skill));
    ParticleBase* p = Spawn("fx_sp01", owner);
    EXPECT_FLOAT_EQ(p->Duration, c.duration) << c.level;
    Controller().RemoveParticle(p);
  }
}

TEST_F(ParticleTest, TheSideEffectFacesItsOwnersSideWhateverItIsAsked) {
  ParticleBase* mine = Spawn("fx_sp02", Unit(true));
  ParticleBase* theirs = Spawn("fx_sp02", Unit(false));
  ParticleBase* ownerless = Spawn("fx_sp02");
  for (Direction d : {Direction::LEFT, Direction::NONE}) {
    mine->SetDirection(d);
    theirs->SetDirection(d);
    ownerless->SetDirection(Direction::LEFT);
    EXPECT_FLOAT_EQ(mine->transform().local_euler_angles().y, 0.0f);
    EXPECT_FLOAT_EQ(theirs->transform().local_euler_angles().y, 180.0f);
    EXPECT_FLOAT_EQ(ownerless->transform().local_euler_angles().y, 0.0f);
  }
}

}  // namespace
