/*
 * Checks how an Animator moves a state's normalized time, first through direct advance calls, then
 * through the harness's frames. Both tests build their animator with the same fixture helper. The
 * speed is a parameter of the animator, so it carries over from one play to the next.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace engine::anim {
namespace {

class AnimatorTest : public engine::testing::Harness {
 protected:
  Animator& Make() {
    auto* a = world().create_object("Book")->add_component<Animator>();
    a->add_state("Open", 0.5f);
    a->add_state("Instant", 0.0f);
    return *a;
  }
};

TEST_F(AnimatorTest, AStatePlaysFromEitherEndAtTheSpeedParameterAndHoldsThere) {
  Animator& a = Make();
  EXPECT_EQ(a.current_state(), "");
  EXPECT_FLOAT_EQ(a.normalized_time(), 0.0f);
  EXPECT_FLOAT_EQ(a.get_float(Animator::kSpeed), 1.0f);
  struct Case {
    const char* name;
    float from, speed, dt;
    float after;  // the normalized time after one step of dt
  };
  // With the 0.5 s clip, after is from + speed * dt / 0.5, held to 0..1: 1 - 0.125 / 0.5 = 0.75.
  // The last row has speed 0, so only the clamping of from shows.
  const Case cases[] = {
      {"forwards from the start", 0.0f, 1.0f, 0.25f, 0.5f},
      {"forwards past the end holds at 1", 0.0f, 1.0f, 2.0f, 1.0f},
      {"backwards from the end", 1.0f, -1.0f, 0.125f, 0.75f},
      {"backwards past the start holds at 0", 1.0f, -1.0f, 3.0f, 0.0f},
      {"twice the speed", 0.0f, 2.0f, 0.125f, 0.5f},
      {"a start outside 0..1 is clamped", 4.0f, 0.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(a.play("Open", c.from));
    a.set_float(Animator::kSpeed, c.speed);
    a.advance(c.dt);
    EXPECT_EQ(a.current_state(), "Open");
    EXPECT_FLOAT_EQ(a.normalized_time(), c.after);
  }
  // An unknown state changes nothing; an instant clip is at its end for the way it plays.
  EXPECT_FALSE(a.play("Missing"));
  EXPECT_EQ(a.current_state(), "Open");
  ASSERT_TRUE(a.play("Instant", 1.0f));
  a.set_float(Animator::kSpeed, 1.0f);
  EXPECT_FLOAT_EQ(a.normalized_time(), 1.0f);
  // No advance runs in between: the sign of the speed alone takes the instant clip from 1 to 0.
  a.set_float(Animator::kSpeed, -1.0f);
  EXPECT_FLOAT_EQ(a.normalized_time(), 0.0f);
}

TEST_F(AnimatorTest, TheFramesAdvanceTheState) {
  Animator& a = Make();
  a.play("Open");
  tick(15);  // a quarter second at 1/60 s a frame
  EXPECT_NEAR(a.normalized_time(), 0.5f, 1e-4f);
  // Another half second would reach 1.5, so the time holds at 1.
  tick(30);
  EXPECT_FLOAT_EQ(a.normalized_time(), 1.0f);
}

}  // namespace
}  // namespace engine::anim
