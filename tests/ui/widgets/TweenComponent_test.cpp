// The tween components: the values of each frame's step (first step at once, game time, clamps,
// loops, zero durations), what each kind writes, the colour blend in 8-bit steps, and how a
// sequence is replaced, stopped or ended with its object.

#include "ui/widgets/TweenComponent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

// Records the values its sequence hands over.
class RecordingTween : public TweenComponent {
 public:
  std::vector<float> values;
  void OnProcess(float value) override { values.push_back(value); }
};

class TweenComponentTest : public UiWorld {
 protected:
  void SetStep(double seconds) {
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(seconds);
    world().tick();  // the frame time Init's first step sees
  }
  template <class T>
  T* Make() {
    return engine::create_object("Tweened")->add_component<T>();
  }
  static void ExpectValues(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "step " << i;
  }
};

TEST_F(TweenComponentTest, EachFrameAddsFrameTimeOverTheDurationFromAFirstStepAtOnce) {
  struct Case {
    const char* what;
    double step;
    float scale;
    float seconds;
    bool loop;
    int frames;  // frames run after Init
    std::vector<float> values;
    bool playing;  // still running after those frames
  };
  const Case cases[] = {
      {"one second at 0.1 s frames ends after applying 1",
       0.1,
       1.0f,
       1.0f,
       false,
       10,
       {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
       false},
      {"the end frame applies 1, the frame after ends it",
       0.1,
       1.0f,
       1.0f,
       false,
       9,
       {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f},
       true},
      {"a frame past the end is clamped to 1",
       0.3,
       1.0f,
       1.0f,
       false,
       5,
       {0.3f, 0.6f, 0.9f, 1.0f},
       false},
      {"game time: half speed halves each step",
       0.1,
       0.5f,
       0.5f,
       false,
       2,
       {0.1f, 0.2f, 0.3f},
       true},
      {"a zero duration reaches 1 in the first step", 0.1, 1.0f, 0.0f, false, 1, {1.0f}, false},
      {"a negative duration counts as zero", 0.1, 1.0f, -1.0f, false, 1, {1.0f}, false},
      {"a loop applies 1 on its wrap frame and never 0 again",
       0.25,
       1.0f,
       0.5f,
       true,
       4,
       {0.5f, 1.0f, 0.5f, 1.0f, 0.5f},
       true},
      {"a looping zero duration applies 1 every frame",
       0.1,
       1.0f,
       0.0f,
       true,
       2,
       {1.0f, 1.0f, 1.0f},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world().time().set_time_scale(c.scale);
    SetStep(c.step);
    auto* t = Make<RecordingTween>();
    t->Init({}, {}, c.seconds, c.loop);
    world().run_frames(c.frames);
    ExpectValues(t->values, c.values);
    EXPECT_EQ(t->IsPlaying(), c.playing);
    t->Stop();
  }
  world().time().set_time_scale(1.0f);
}

TEST_F(TweenComponentTest, KindsWriteStartPlusTheWayTimesTheCurveClampedWhenAsked) {
  struct Case {
    const char* what;
    int kind;  // 0 position, 1 rotation, 2 scale
    bool clamp;
    float curve_end;  // the curve's value at 1
    engine::Vec3 written;
  };
  const engine::Vec3 start{0.0f, 10.0f, 0.0f};
  const engine::Vec3 target{40.0f, 20.0f, 0.0f};
  const Case cases[] = {
      {"position on the linear curve ends on the target", 0, true, 1.0f, {40.0f, 20.0f, 0.0f}},
      {"an overshooting curve is clamped by default", 0, true, 1.2f, {40.0f, 20.0f, 0.0f}},
      {"without the clamp the position passes 20 % beyond", 0, false, 1.2f, {48.0f, 22.0f, 0.0f}},
      {"a curve below 0 is clamped to the start", 0, true, -0.5f, {0.0f, 10.0f, 0.0f}},
      {"rotation takes Euler angles", 1, false, 0.5f, {20.0f, 15.0f, 0.0f}},
      {"scale", 2, false, 1.2f, {48.0f, 22.0f, 0.0f}},
  };
  SetStep(0.1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TweenComponent* t = nullptr;
    if (c.kind == 0) t = Make<TweenPosition>();
    if (c.kind == 1) t = Make<TweenRotation>();
    if (c.kind == 2) t = Make<TweenScale>();
    t->m_useClamp = c.clamp;
    t->m_aniCurve = engine::tween::Curve::linear(0.0f, 0.0f, 1.0f, c.curve_end);
    t->Init(start, target, 0.0f, false);
    const engine::Transform& tr = t->object().transform();
    const engine::Vec3 got = c.kind == 0   ? tr.local_position()
                             : c.kind == 1 ? tr.local_euler_angles()
                                           : tr.local_scale();
    EXPECT_NEAR(got.x, c.written.x, 1e-4f);
    EXPECT_NEAR(got.y, c.written.y, 1e-4f);
    EXPECT_NEAR(got.z, c.written.z, 1e-4f);
  }
}

TEST_F(TweenComponentTest, APositionTweenMovesAUiObjectsRectangle) {
  SetStep(0.1);
  engine::SceneObject* panel = PopupTemplates::Child(
      GuiManager::Instance()->FrontCanvas()->object(), "Panel", {0, 0}, {400, 400});
  engine::SceneObject* o = PopupTemplates::Child(*panel, "Moved", {0, 0}, {50, 50});
  auto* t = o->add_component<TweenPosition>();
  t->Init({0, 0, 0}, {100, -50, 0}, 1.0f, false);
  world().run_frames(4);  // half way
  const engine::ui::Vec2 local = engine::ui::rect_of(*o).local_position();
  EXPECT_NEAR(local.x, 50.0f, 1e-3f);
  EXPECT_NEAR(local.y, -25.0f, 1e-3f);
  EXPECT_NEAR(t->object().transform().local_position().x, 50.0f, 1e-3f);
}

TEST_F(TweenComponentTest, ImageColoursBlendPerChannelInEightBitSteps) {
  SetStep(0.1);
  auto* t = Make<TweenImageColor>();
  auto* image = t->object().add_component<engine::ui::Image>();
  // From transparent black to opaque black: the first frame is already black, never white.
  t->Init(engine::Color{0, 0, 0, 0}, engine::Color{0, 0, 0, 1}, 1.0f, false);
  EXPECT_EQ(image->color, (engine::Color{0, 0, 0, 25.0f / 255.0f}));  // 25.5 cut to 25
  world().run_frames(10);
  EXPECT_EQ(image->color, (engine::Color{0, 0, 0, 1}));
  struct Case {
    float value;
    TweenColor32 shown;
  };
  const Case cases[] = {
      {0.5f, {127, 0, 127, 255}},  // 127.5 cut to 127 both ways
      {0.0f, {255, 0, 0, 255}},   {1.0f, {0, 0, 255, 255}},
      {1.5f, {0, 0, 255, 255}},  // the blend clamps even when the kinds' clamp is off
      {-1.0f, {255, 0, 0, 255}},
  };
  t->m_useClamp = false;
  t->OnlyInit(engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1}, 1.0f, false);
  EXPECT_FALSE(t->IsPlaying());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    t->OnProcessColor(c.value);
    EXPECT_EQ(TweenColor32::From(image->color), c.shown);
  }
  // OnlyInit with seconds keeps the colours; stored colours are rounded to the nearest step.
  t->OnlyInit(2.0f, true);
  EXPECT_EQ(t->GetCurrentBegionColor(), (TweenColor32{255, 0, 0, 255}));
  EXPECT_EQ(t->m_fTime, 2.0f);
  EXPECT_EQ(TweenColor32::From(engine::Color{0.5f, 0.2f, 1.2f, -1.0f}),
            (TweenColor32{128, 51, 255, 0}));
  // No image: nothing to write and nothing breaks.
  auto* bare = Make<TweenImageColor>();
  bare->Init(engine::Color{0, 0, 0, 0}, engine::Color{1, 1, 1, 1}, 0.0f, false);
  EXPECT_EQ(bare->object().get_component<engine::ui::Image>(), nullptr);
}

TEST_F(TweenComponentTest, InitReplacesTheRunningSequenceAndStopOrHidingKeepsTheLastValue) {
  SetStep(0.1);
  auto* t = Make<TweenPosition>();
  t->Init({0, 0, 0}, {10, 0, 0}, 1.0f, false);
  world().run_frames(2);
  EXPECT_NEAR(t->object().transform().local_position().x, 3.0f, 1e-4f);
  // The new sequence starts from 0 at once; the old one writes nothing more.
  t->Init({100, 0, 0}, {200, 0, 0}, 1.0f, false);
  EXPECT_NEAR(t->object().transform().local_position().x, 110.0f, 1e-4f);
  EXPECT_EQ(world().sequences().running_of(*t).size(), 1u);
  world().run_frames(1);
  EXPECT_NEAR(t->object().transform().local_position().x, 120.0f, 1e-4f);
  t->Stop();
  world().run_frames(3);
  EXPECT_NEAR(t->object().transform().local_position().x, 120.0f, 1e-4f);
  // OnlyInit starts nothing.
  t->OnlyInit({0, 0, 0}, {1, 1, 1}, 1.0f, false);
  EXPECT_FALSE(t->IsPlaying());
  // Hiding the object ends the sequence; showing it again does not resume it.
  t->Init({0, 0, 0}, {10, 0, 0}, 1.0f, false);
  t->object().set_active(false);
  t->object().set_active(true);
  world().run_frames(3);
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_NEAR(t->object().transform().local_position().x, 1.0f, 1e-4f);
  // On a hidden object Init stores the values and runs nothing.
  t->object().set_active(false);
  t->Init({0, 0, 0}, {5, 0, 0}, 1.0f, false);
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_EQ(t->m_vTarget, (engine::Vec3{5, 0, 0}));
}

}  // namespace
}  // namespace uitest
