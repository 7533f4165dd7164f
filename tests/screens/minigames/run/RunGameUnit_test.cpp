// The run game's runner, built from its template: its skeleton advances only when the run says
// so, the completion callback runs at the end of every pass (looping clips too), it faces left as
// the template does and right mirrored, its dust shows while it runs, and its blink fades to 0 in
// 0.2 s and back until it is ended with the runner fully shown.

#include "screens/minigames/run/RunGameUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "../../../battle/SkeletonClips.h"
#include "content/minigames/Define_RunGame.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "support/SingletonWorld.h"

namespace {

class RunGameUnitTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    RunGameTemplates::Register();
    const auto* build = engine::TemplateRegistry::find(
        RunGameTemplates::BuilderName(std::string(Define_RunGame::RUNGAME_UNIT_NAME)));
    ASSERT_NE(build, nullptr);
    root = world().create_object("RunGameUnit");
    root->transform().set_local_scale({0.12f, 0.12f, 0.12f});
    (*build)(*root);
    unit = root->get_component<RunGameUnit>();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->m_Anim, nullptr);
    view = unit->m_Anim.get();
    view->data =
        battletest::SkeletonClips({{AnimState::StateToString(ANIMATION_CLIP::MOVE).c_str(), 0.5f},
                                   {AnimState::StateToString(ANIMATION_CLIP::JUMP).c_str(), 0.4f}});
    unit->Initialize(0);  // a skin without a unit row keeps the skeleton given
  }
  engine::SceneObject* root = nullptr;
  RunGameUnit* unit = nullptr;
  engine::anim::UiSkeleton* view = nullptr;
};

TEST_F(RunGameUnitTest, ItsAnimationAdvancesOnlyWhenToldAndReportsEveryPass) {
  int passes = 0;
  unit->SetAnimation(ANIMATION_CLIP::MOVE, true, [&] { ++passes; });
  ASSERT_NE(view->current(), nullptr);
  EXPECT_EQ(view->current()->name, AnimState::StateToString(ANIMATION_CLIP::MOVE));
  world().run_frames(60);
  EXPECT_EQ(view->animation_time(), 0) << "frames alone do not move the runner's animation";
  const std::pair<float, int> steps[] = {{0.3f, 0}, {0.3f, 1}, {0.3f, 1}, {0.2f, 2}};
  for (const auto& [dt, want] : steps) {
    unit->UpdateAnimation(dt);
    EXPECT_EQ(passes, want) << "a looping clip reports the end of each pass";
  }
  // A new clip takes the new callback; the old one is not called again.
  int jumps = 0;
  unit->SetAnimation(ANIMATION_CLIP::JUMP, false, [&] { ++jumps; });
  unit->UpdateAnimation(0.5f);
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(passes, 2);
}

TEST_F(RunGameUnitTest, AClipTheSkeletonLacksEndsAtTheNextAdvanceOnceWithOneWarning) {
  struct Case {
    const char* what;
    ANIMATION_CLIP clip;
    bool loop;
    bool withData;
  };
  const Case cases[] = {
      {"a clip played once", ANIMATION_CLIP::DEATH_01, false, true},
      {"a looping clip", ANIMATION_CLIP::WIN, true, true},
      {"a skeleton without data", ANIMATION_CLIP::MOVE, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto kept = view->data;
    if (!c.withData) view->data = nullptr;
    engine::log::clear_recent();
    int ends = 0;
    unit->SetAnimation(c.clip, c.loop, [&] { ++ends; });
    int warnings = 0;
    for (const auto& line : engine::log::recent())
      warnings += line.level == engine::log::Level::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(engine::log::recent_contains(AnimState::StateToString(c.clip)));
    EXPECT_EQ(ends, 0) << "not inside the call that set it";
    unit->UpdateAnimation(0.01f);
    EXPECT_EQ(ends, 1);
    unit->UpdateAnimation(1.0f);
    unit->UpdateAnimation(1.0f);
    EXPECT_EQ(ends, 1) << "it ends once";
    view->data = kept;
  }
  // A known clip afterwards plays as before.
  int jumps = 0;
  unit->SetAnimation(ANIMATION_CLIP::JUMP, false, [&] { ++jumps; });
  unit->UpdateAnimation(0.2f);
  EXPECT_EQ(jumps, 0);
  unit->UpdateAnimation(0.3f);
  EXPECT_EQ(jumps, 1);
}

TEST_F(RunGameUnitTest, ItFacesLeftAsTheTemplateAndRightMirroredAndShowsItsDust) {
  unit->SetDirection(false);
  EXPECT_EQ(root->transform().local_scale().x, -0.12f);
  EXPECT_EQ(root->transform().local_scale().y, 0.12f);
  unit->SetDirection(true);
  EXPECT_EQ(root->transform().local_scale().x, 0.12f);
  ASSERT_NE(unit->m_goRaceParticle, nullptr);
  EXPECT_FALSE(unit->m_goRaceParticle->active_self()) << "no dust before the run";
  unit->SetActiveRaceParticle(true);
  EXPECT_TRUE(unit->m_goRaceParticle->active_self());
  unit->SetActiveRaceParticle(false);
  EXPECT_FALSE(unit->m_goRaceParticle->active_self());
}

TEST_F(RunGameUnitTest, TheBlinkFadesOutAndBackUntilItIsEnded) {
  // 0.2 s each way at 60 frames a second: 12 frames, or 13 when the sum of the frames' times
  // falls just short.
  const auto framesUntil = [&](float alpha) {
    float last = view->color.a;
    for (int frames = 1; frames <= 30; ++frames) {
      world().tick();
      const float a = view->color.a;
      EXPECT_TRUE(alpha < last ? a <= last : a >= last) << "frame " << frames << ": " << a;
      last = a;
      if (a == alpha) return frames;
    }
    return -1;
  };
  unit->SetAlphaTween();
  for (float alpha : {0.0f, 1.0f, 0.0f}) {
    const int frames = framesUntil(alpha);
    EXPECT_GE(frames, 12) << alpha;
    EXPECT_LE(frames, 13) << alpha;
  }
  // Started anew, one blink runs; ended, the runner is fully shown and stays so.
  unit->SetAlphaTween();
  EXPECT_TRUE(unit->m_Sequence.running());
  unit->KillAlphaTween();
  EXPECT_FALSE(unit->m_Sequence.running());
  EXPECT_EQ(view->color.a, 1.0f);
  world().run_frames(10);
  EXPECT_EQ(view->color.a, 1.0f);
}

}  // namespace
