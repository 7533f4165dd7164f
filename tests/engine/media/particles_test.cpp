#include "engine/media/particles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

class ParticleModel : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    ParticleLog::clear();
  }
  ParticleSystem* MakeSystem(const std::string& name, SceneObject* parent = nullptr) {
    return world().create_object(name, parent)->add_component<ParticleSystem>();
  }
};

TEST_F(ParticleModel, EmitsUntilItsDurationAndLivesUntilDurationPlusLifetime) {
  // 60 frames of 1/60 s: one second of time per 60 frames at speed 1.
  struct Case {
    bool looping;
    float speed, startDelay;
    int frames;
    bool emitting, alive;
  };
  const Case cases[] = {
      {false, 1.0f, 0.0f, 30, true, true},     // 0.5 s of 1 s
      {false, 1.0f, 0.0f, 61, false, true},    // past the duration, particles still live
      {false, 1.0f, 0.0f, 121, false, false},  // past duration + lifetime: finished
      {false, 2.0f, 0.0f, 31, false, true},    // twice the speed: the second passed at 0.5 s
      {false, 1.0f, 0.5f, 61, true, true},     // the delay pushes the end back
      {true, 1.0f, 0.0f, 200, true, true},     // looping never ends
  };
  for (const Case& c : cases) {
    ParticleSystem* s = MakeSystem("fx");
    s->looping = c.looping;
    s->simulation_speed = c.speed;
    s->start_delay = c.startDelay;
    s->play();
    tick(c.frames);
    EXPECT_EQ(s->is_emitting(), c.emitting) << c.frames << " " << c.speed << " " << c.looping;
    EXPECT_EQ(s->is_alive(), c.alive) << c.frames << " " << c.speed << " " << c.looping;
  }
}

TEST_F(ParticleModel, PausedTimeStandsStillAndPlayResumesIt) {
  ParticleSystem* s = MakeSystem("fx");
  s->play();
  tick(30);
  s->pause();
  const float t = s->time();
  tick(30);
  EXPECT_FLOAT_EQ(s->time(), t);
  EXPECT_TRUE(s->is_paused());
  EXPECT_FALSE(s->is_emitting());
  s->play();
  tick(1);
  EXPECT_GT(s->time(), t);  // resumed, not restarted
}

// A system that does not play leaves the frames' updates; play brings it back, whatever stopped
// it, and its time runs again.
TEST_F(ParticleModel, PlayRunsTheTimeAgainAfterAnyStop) {
  struct Case {
    const char* what;
    void (*halt)(ParticleSystem&);
    int frames;  // frames after the halt, before the second play
  };
  const Case cases[] = {
      {"stopped", [](ParticleSystem& s) { s.stop(); }, 3},
      {"paused", [](ParticleSystem& s) { s.pause(); }, 3},
      {"cleared", [](ParticleSystem& s) { s.clear(); }, 3},
      {"finished by itself", [](ParticleSystem&) {}, 130},
      {"never played", nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* s = MakeSystem("fx");
    if (c.halt != nullptr) {
      s->play();
      tick(2);
      c.halt(*s);
    }
    tick(c.frames);
    ASSERT_FALSE(s->is_playing());
    s->play();
    const float atPlay = s->time();
    tick(2);
    EXPECT_TRUE(s->is_playing());
    EXPECT_GT(s->time(), atPlay);
  }
}

TEST_F(ParticleModel, WithPresentationOffPlayDoesNothingAndLogsNothing) {
  ParticleSystem* s = MakeSystem("fx");
  s->duration = 2.5f;
  {
    PresentationGuard off(false);
    s->play();
    tick(5);
  }
  EXPECT_FALSE(s->is_playing());
  EXPECT_FLOAT_EQ(s->duration, 2.5f);  // still readable as a wait
  EXPECT_TRUE(ParticleLog::calls().empty());
}

TEST_F(ParticleModel, ChildrenFormsWalkTheSubtreeAndTheFirstChildIsBelowTheRoot) {
  ParticleSystem* root = MakeSystem("root");
  ParticleSystem* child = MakeSystem("child", &root->object());
  child->object().set_active(false);  // inactive systems are still reached
  root->play(true);
  EXPECT_TRUE(child->is_playing());
  root->stop(false);
  EXPECT_FALSE(root->is_playing());
  EXPECT_TRUE(child->is_playing());
  EXPECT_EQ(root->first_child_system(), child);
  EXPECT_EQ(child->first_child_system(), nullptr);
  EXPECT_EQ(ParticleLog::calls(),
            (std::vector<std::string>{"play root", "play child", "stop root"}));
}

}  // namespace
}  // namespace engine
