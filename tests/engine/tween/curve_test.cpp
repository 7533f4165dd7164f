// Keyframe curves: the linear default, Hermite segments shaped by their tangents, and the values
// held before the first and after the last key.

#include "engine/tween/curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

namespace tw = engine::tween;

TEST(TweenCurve, KeysJoinByTheirTangentsAndHoldTheirEndValues) {
  // Flat tangents: the smooth step 3s^2 - 2s^3.
  const tw::Curve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  // Rises to 1.2 at 0.8 and settles at 1: a curve that overshoots its target.
  const tw::Curve overshoot(
      {{0.0f, 0.0f, 1.5f, 1.5f}, {0.8f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, -1.0f, -1.0f}});
  // Keys given out of order are sorted.
  const tw::Curve unsorted({{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
  struct Case {
    const char* what;
    const tw::Curve* curve;
    float t;
    float value;
  };
  const tw::Curve linear;
  const tw::Curve ramp = tw::Curve::linear(0.0f, 2.0f, 2.0f, 6.0f);
  const tw::Curve flat = tw::Curve::constant(0.3f);
  const tw::Curve none(std::vector<tw::Keyframe>{});
  const Case cases[] = {
      {"the default is linear at its start", &linear, 0.0f, 0.0f},
      {"the default is linear inside", &linear, 0.1f, 0.1f},
      {"the default is linear at a quarter", &linear, 0.25f, 0.25f},
      {"the default reaches 1", &linear, 1.0f, 1.0f},
      {"before the first key the first value holds", &linear, -1.0f, 0.0f},
      {"after the last key the last value holds", &linear, 2.0f, 1.0f},
      {"a straight ramp between any two keys", &ramp, 1.5f, 5.0f},
      {"flat tangents ease in and out", &smooth, 0.25f, 0.15625f},
      {"flat tangents meet at the middle", &smooth, 0.5f, 0.5f},
      {"an overshooting key is passed through", &overshoot, 0.8f, 1.2f},
      {"the overshoot settles at the last key", &overshoot, 1.0f, 1.0f},
      {"unsorted keys are sorted", &unsorted, 0.5f, 5.0f},
      {"one key is a constant", &flat, 0.7f, 0.3f},
      {"no keys is 0", &none, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.curve->evaluate(c.t), c.value, 1e-6f);
  }
  // The linear default is exact, so tweens on it end on their targets.
  for (int i = 0; i <= 10; ++i) {
    const float t = static_cast<float>(i) / 10.0f;
    EXPECT_EQ(linear.evaluate(t), t);
  }
}

}  // namespace
}  // namespace engine
