// Tweens: easing values, when the start value is read, the frame clocks and the manual clock,
// completion and the ways a tween ends, and the library's start in a world.

#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

namespace tw = engine::tween;

class TweenTest : public testing::Harness {
 protected:
  // A linear tween of `value` toward end over duration.
  tw::Tween Tween(float end, float duration) {
    return tw::to([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .ease(tw::Ease::Linear);
  }
  float value = 0.0f;
};

TEST(TweenEase, ValuesAtTheEndsAndMidway) {
  struct Case {
    tw::Ease ease;
    float mid;
  };
  const Case cases[] = {{tw::Ease::Linear, 0.5f},        {tw::Ease::InQuad, 0.25f},
                        {tw::Ease::OutQuad, 0.75f},      {tw::Ease::InOutQuad, 0.5f},
                        {tw::Ease::InSine, 0.29289f},    {tw::Ease::OutSine, 0.70711f},
                        {tw::Ease::InOutSine, 0.5f},     {tw::Ease::OutExpo, 0.96875f},
                        {tw::Ease::InBack, -0.0876975f}, {tw::Ease::OutBack, 1.0876975f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(tw::evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(c.ease);
    EXPECT_NEAR(tw::evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(c.ease);
    EXPECT_NEAR(tw::evaluate(c.ease, 0.5f), c.mid, 1e-4f) << static_cast<int>(c.ease);
    EXPECT_EQ(tw::evaluate(c.ease, 2.0f), tw::evaluate(c.ease, 1.0f));  // clamped
  }
}

TEST_F(TweenTest, RunsOnGameTimeFromTheValueAtItsFirstPlay) {
  manual_time().set_step(0.25);
  Tween(10.0f, 1.0f).delay(0.5f);
  value = 2.0f;  // changed before the delay ends: the tween starts from here
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    tick();
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{2.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f}));
  EXPECT_TRUE(tw::active().empty());
}

TEST_F(TweenTest, UpdateTypesTakeTheirClock) {
  manual_time().set_step(0.1);
  world().time().set_time_scale(0.0f);
  float unscaled = 0.0f;
  auto scaled = Tween(1.0f, 1.0f);
  tw::to([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .ease(tw::Ease::Linear)
      .update(tw::UpdateType::Unscaled);
  float manual = 0.0f;
  tw::to([&] { return manual; }, [&](float v) { manual = v; }, 1.0f, 1.0f)
      .ease(tw::Ease::Linear)
      .update(tw::UpdateType::Manual);
  tick(2);
  EXPECT_EQ(value, 0.0f);  // time scale 0 holds game time
  EXPECT_FLOAT_EQ(unscaled, 0.2f);
  EXPECT_EQ(manual, 0.0f);
  tw::advance_manual(0.5f);
  EXPECT_FLOAT_EQ(manual, 0.5f);
  EXPECT_TRUE(scaled.alive());
}

TEST_F(TweenTest, CompletionAndTheWaysATweenEnds) {
  std::vector<std::string> log;
  auto a =
      Tween(1.0f, 0.0f).on_complete([&] { log.push_back("a done at " + std::to_string(value)); });
  tick();  // a duration of 0 ends in its first pass
  EXPECT_FALSE(a.alive());

  SceneObject* obj = world().create_object("target");
  auto b = Tween(5.0f, 10.0f).target(obj).on_complete([&] { log.push_back("b done"); });
  auto c = Tween(7.0f, 10.0f).target(obj).on_complete([&] { log.push_back("c done"); });
  auto d = Tween(9.0f, 10.0f).target(obj).on_complete([&] { log.push_back("d done"); });
  tick();
  EXPECT_EQ(tw::active().size(), 3u);
  b.kill();                           // no completion
  EXPECT_EQ(tw::kill(obj, true), 2);  // c and d jump to their ends and complete
  EXPECT_EQ(value, 9.0f);
  EXPECT_EQ(tw::kill(obj, true), 0);

  auto e = Tween(3.0f, 10.0f).target(obj).on_complete([&] { log.push_back("e done"); });
  destroy(obj);
  tick(2);  // a destroyed target ends its tweens silently
  EXPECT_FALSE(e.alive());
  EXPECT_EQ(log, (std::vector<std::string>{"a done at 1.000000", "c done", "d done"}));
  tw::Tween().kill(true);  // an empty handle does nothing
}

TEST_F(TweenTest, KillingFromACallbackIsSafe) {
  tw::Tween second;
  auto first = Tween(1.0f, 0.0f).on_complete([&] { second.kill(); });
  float other = 0.0f;
  second = tw::to([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.0f);
  tick();
  EXPECT_FALSE(first.alive());
  EXPECT_FALSE(second.alive());
  EXPECT_TRUE(tw::active().empty());
}

TEST_F(TweenTest, InitMakesOneRunnerAndResetsTheSettings) {
  tw::settings().default_ease = tw::Ease::Linear;
  auto running = Tween(1.0f, 10.0f);
  tw::init();
  tw::init();
  EXPECT_EQ(tw::settings().default_ease, tw::Ease::OutQuad);
  EXPECT_TRUE(running.alive());
  size_t runners = 0;
  for (SceneObject* root : world().root_objects(world().persistent_scene()))
    if (root->name() == "[Tweens]") ++runners;
  EXPECT_EQ(runners, 1u);
  // A new tween takes the default ease.
  running.kill();
  value = 0.0f;
  manual_time().set_step(0.25);
  tw::to([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  tick();
  EXPECT_FLOAT_EQ(value, 0.4375f);  // out-quad at a quarter
}

}  // namespace
}  // namespace engine
