// The nine post-effect kinds through the manager, on a manual clock of 0.125 s a frame: how each
// eases its filter's parameter in, holds and eases it out, the ignore bits, camera changes, the
// fade's real time and the scene change's clear.
#include "battle/presentation/effects/PostEffectKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "battle/presentation/effects/ScreenEffectWorld.h"
#include "core/TimeManager.h"

namespace {

using engine::ui::Camera;
using C = ScreenPostEffectController;

// A circular ease-out, fast at first and flat at the goal: Ease(0) = 0, Ease(0.25) ≈ 0.661,
// Ease(0.5) ≈ 0.866 and Ease(1) = 1. The expected values are worked out from this instead of being
// read from the code under test.
float Ease(float f) { return std::sqrt(1.0f - (f - 1.0f) * (f - 1.0f)); }

// One eased kind: its request (0.5 s each way, held until stopped), where its value is read, its
// rest and goal, and its ignore bit.
struct EasedKind {
  const char* name;
  ScreenEffectType type;
  PostEffectFlag flag;
  std::function<void(ScreenEffectManager&, Camera*)> request;
  std::function<void(ScreenEffectManager&)> stop;
  // The animated value on the camera's object; none without the component.
  std::function<std::optional<float>(const engine::SceneObject&)> value;
  // The goal is the filter's own value, after the kind's scaling of the requested intensity, and
  // may lie below the rest.
  float rest, goal;
  ScreenEffectFlag ignore;
};

// Wraps a field reader for component T. The component is looked up at each call, so a reader made
// before the request still finds the filter that the request puts on the camera.
template <class T, class F>
std::function<std::optional<float>(const engine::SceneObject&)> Read(F f) {
  return [f](const engine::SceneObject& o) -> std::optional<float> {
    const T* e = o.get_component<T>();
    return e ? std::optional<float>(f(*e)) : std::nullopt;
  };
}

std::vector<EasedKind> EasedKinds() {
  using M = ScreenEffectManager;
  using F = ScreenEffectFlag;
  // A hold of -1 lasts until stopped. The goals follow each kind's scaling: motion blur 0.5 × 0.92
  // = 0.46, bloom 0.4 × 2.5 = 1, fisheye 0.5 × 1.5 = 0.75. The sun shafts run downwards, from a
  // threshold of 1 to 1 - 0.4 = 0.6. The fade must stay last, as one test takes it with back().
  return {
      {"motion blur", ScreenEffectType::MotionBlur, PostEffectFlag::MotionBlur,
       [](M& m, Camera* c) { m.ApplyPostEffect_MotionBlur(c, 0.5f, 0.5f, 0.5f, -1); },
       [](M& m) { m.StopPostEffect_MotionBlur(); },
       Read<PostEffect_MotionBlur>([](const auto& e) { return e.blurAmount; }), 0.0f, 0.5f * 0.92f,
       F::IgnoreMotionBlur},
      {"blur", ScreenEffectType::Blur, PostEffectFlag::Blur,
       [](M& m, Camera* c) { m.ApplyPostEffect_Blur(c, 0.5f, 0.5f, 0.5f, -1); },
       [](M& m) { m.StopPostEffect_Blur(); },
       Read<PostEffect_Blur>([](const auto& e) { return e.blurSize; }), 0.0f, 5.0f, F::IgnoreBlur},
      {"bloom", ScreenEffectType::Bloom, PostEffectFlag::Bloom,
       [](M& m, Camera* c) { m.ApplyPostEffect_Bloom(c, 0.4f, 0.5f, 0.5f, -1); },
       [](M& m) { m.StopPostEffect_Bloom(); },
       Read<PostEffect_Bloom>([](const auto& e) { return e.intensity; }), 0.0f, 0.4f * 2.5f,
       F::IgnoreBloom},
      {"grayscale", ScreenEffectType::Grayscale, PostEffectFlag::Grayscale,
       [](M& m, Camera* c) { m.ApplyPostEffect_Grayscale(c, 0.75f, 0.5f, 0.5f, -1); },
       [](M& m) { m.StopPostEffect_Grayscale(); },
       Read<PostEffect_Grayscale>([](const auto& e) { return e.intensity; }), 0.0f, 0.75f,
       F::IgnoreGrayscale},
      {"fisheye", ScreenEffectType::Fisheye, PostEffectFlag::Fisheye,
       [](M& m, Camera* c) { m.ApplyPostEffect_Fisheye(c, 0.5f, 2.0f, 0.5f, 0.5f, -1); },
       [](M& m) { m.StopPostEffect_Fisheye(); },
       Read<PostEffect_Fisheye>([](const auto& e) { return e.strengthX; }), 0.0f, 0.75f,
       F::IgnoreFisheye},
      {"vortex", ScreenEffectType::Vortex, PostEffectFlag::Vortex,
       [](M& m, Camera* c) {
         // Angle and radius, the centre's x and y, then the two transition times and the hold.
         m.ApplyPostEffect_Vortex(c, 400.0f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, -1);
       },
       [](M& m) { m.StopPostEffect_Vortex(); },
       Read<PostEffect_Vortex>([](const auto& e) { return e.angle; }), 0.0f, 400.0f,
       F::IgnoreVortex},
      {"sun shafts", ScreenEffectType::SunShafts, PostEffectFlag::SunShafts,
       [](M& m, Camera* c) { m.ApplyPostEffect_SunShafts(c, 0.4f, nullptr, 0.5f, 0.5f, -1); },
       [](M& m) { m.StopPostEffect_SunShafts(); },
       Read<PostEffect_SunShafts>([](const auto& e) { return e.sunThreshold.g; }), 1.0f, 0.6f,
       F::IgnoreSunShafts},
      {"fade", ScreenEffectType::Fade, PostEffectFlag::Fade,
       [](M& m, Camera* c) {
         m.ApplyPostEffect_Fade(c, 0.8f, {1, 1, 1, 1}, 0.5f, 0.5f, -1);
       },
       [](M& m) { m.StopPostEffect_Fade(); },
       Read<PostEffect_Fade>([](const auto& e) { return e.intensity; }), 0.0f, 0.8f, F::None},
  };
}

// Adds a second camera to the world's own, for requests that move a kind from one to the other.
class PostEffectKindsTest : public testsupport::ScreenEffectWorld {
 protected:
  void SetUp() override {
    ScreenEffectWorld::SetUp();
    otherObject = world().create_object("Other Camera");
    other = otherObject->add_component<Camera>();
  }
  void TearDown() override {
    // The time scale lives in a singleton, and the pause test leaves it at 2, so it is put back
    // for the tests that follow.
    TimeManager::Instance()->SetTimeScale(1.0f);
    ScreenEffectWorld::TearDown();
  }
  ScreenPostEffectController* Controller(Camera* c) {
    return ScreenEffectProcess::GetPostEffectController(c);
  }
  // On: the bit and count are up and the component is enabled.
  bool On(const EasedKind& k, Camera* c, engine::SceneObject* obj) {
    // The bit in the controller and the enabled component are two records of one state. Their
    // agreement is checked on every call, so a caller expecting false also fails when only one of
    // them is down.
    const bool bit = Controller(c)->IsUsingPostEffect_CurCamera(k.flag);
    const bool enabled = Enabled(k, obj);
    EXPECT_EQ(bit, enabled) << k.name;
    return bit && enabled;
  }
  // False both for a disabled component and for one that is not there.
  bool Enabled(const EasedKind& k, engine::SceneObject* obj) {
    for (const auto& comp : obj->components())
      if (Matches(k, comp.get())) return comp->enabled();
    return false;
  }
  // Maps the run-time kind to its component type. Antialiasing falls to the default: it has no
  // eased value and is not among the eased kinds.
  static bool Matches(const EasedKind& k, engine::Component* c) {
    switch (k.type) {
      case ScreenEffectType::MotionBlur:
        return dynamic_cast<PostEffect_MotionBlur*>(c);
      case ScreenEffectType::Blur:
        return dynamic_cast<PostEffect_Blur*>(c);
      case ScreenEffectType::Bloom:
        return dynamic_cast<PostEffect_Bloom*>(c);
      case ScreenEffectType::Grayscale:
        return dynamic_cast<PostEffect_Grayscale*>(c);
      case ScreenEffectType::Fisheye:
        return dynamic_cast<PostEffect_Fisheye*>(c);
      case ScreenEffectType::Vortex:
        return dynamic_cast<PostEffect_Vortex*>(c);
      case ScreenEffectType::SunShafts:
        return dynamic_cast<PostEffect_SunShafts*>(c);
      case ScreenEffectType::Fade:
        return dynamic_cast<PostEffect_Fade*>(c);
      default:
        return false;
    }
  }
  // The -1 stands for a missing component; the rests and goals are zero or above, so it cannot
  // pass for an eased value.
  float Value(const EasedKind& k) { return k.value(*cameraObject).value_or(-1.0f); }

  engine::SceneObject* otherObject = nullptr;
  Camera* other = nullptr;
};

// Every eased kind: the first eased value in the request's frame, the goal after the transition
// time, a hold until stopped, the undo back to rest and the switch-off one frame later.
TEST_F(PostEffectKindsTest, EachKindEasesInHoldsAndEasesOut) {
  for (const EasedKind& k : EasedKinds()) {
    SCOPED_TRACE(k.name);
    k.request(*manager, camera);
    EXPECT_TRUE(On(k, camera, cameraObject));
    EXPECT_EQ(C::GetUsingPostEffectCount(k.flag), 1);
    // Each frame covers 0.125 / 0.5 = a quarter of the transition, and the request itself takes
    // the first step, so there is no tick before the first check. Bloom, going from 0 to 1, reads
    // about 0.661 straight away.
    const float in[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (size_t i = 0; i < std::size(in); ++i) {
      if (i > 0) world().tick();
      EXPECT_FLOAT_EQ(Value(k), k.rest + (k.goal - k.rest) * Ease(in[i])) << i;
    }
    // Six frames are 0.75 s, longer than either transition, so a hold that ended as soon as a
    // transition's time had passed would show.
    world().run_frames(6);  // the hold
    EXPECT_FLOAT_EQ(Value(k), k.goal);
    EXPECT_TRUE(manager->IsProcessing(k.type));
    EXPECT_TRUE(On(k, camera, cameraObject));

    k.stop(*manager);
    // The undo mirrors the ease in, starting from the goal: grayscale drops from 0.75 to 0.75 × (1
    // - 0.661) ≈ 0.254 in the stop call itself. The filter stays on even in the frame that reaches
    // the rest.
    for (size_t i = 0; i < std::size(in); ++i) {
      if (i > 0) world().tick();
      EXPECT_FLOAT_EQ(Value(k), k.goal + (k.rest - k.goal) * Ease(in[i])) << i;
      EXPECT_TRUE(On(k, camera, cameraObject)) << i;
    }
    world().tick();
    EXPECT_FALSE(On(k, camera, cameraObject));
    EXPECT_EQ(C::GetUsingPostEffectCount(k.flag), 0);
    EXPECT_FALSE(manager->IsProcessing(k.type));
    // Still readable, since switching off disables the component and does not remove it.
    EXPECT_FLOAT_EQ(Value(k), k.rest);
  }
}

// The fisheye eases both strengths together and the sun shafts the whole threshold colour.
TEST_F(PostEffectKindsTest, KindsOfSeveralValuesEaseThemTogether) {
  // Both axes are scaled by 1.5 and share one eased fraction, so they keep their proportion of 1
  // to 2 on the way: about 0.496 and 0.992 in the first frame.
  manager->ApplyPostEffect_Fisheye(camera, 0.5f, 1.0f, 0.5f, 0.5f, -1);
  manager->ApplyPostEffect_SunShafts(camera, 0.4f, cameraObject, 0.5f, 0.5f, -1);
  const auto* fisheye = cameraObject->get_component<PostEffect_Fisheye>();
  const auto* shafts = cameraObject->get_component<PostEffect_SunShafts>();
  const float e = Ease(0.25f);
  EXPECT_FLOAT_EQ(fisheye->strengthX, 0.75f * e);
  EXPECT_FLOAT_EQ(fisheye->strengthY, 1.5f * e);
  // About 1 - 0.4 × 0.661 = 0.735 for red, green and blue; alpha stays at 1.
  const float c = 1.0f + (0.6f - 1.0f) * e;
  EXPECT_EQ(shafts->sunThreshold, (engine::Color{c, c, c, 1.0f}));
  EXPECT_EQ(shafts->sunTransform.get(), cameraObject);
  // Already at 2 in the request's frame, while the threshold has only begun to move.
  EXPECT_FLOAT_EQ(shafts->sunShaftIntensity, 2.0f);
  world().run_frames(3);
  EXPECT_FLOAT_EQ(fisheye->strengthY, 1.5f);
  EXPECT_EQ(shafts->sunThreshold, (engine::Color{0.6f, 0.6f, 0.6f, 1.0f}));
}

// A raised ignore bit leaves the filter on at its start value through the hold, and switches it
// off at once at the undo.
TEST_F(PostEffectKindsTest, AnIgnoreBitFreezesTheExecuteAndCutsTheUndo) {
  for (const EasedKind& k : EasedKinds()) {
    // The fade has no bit to raise and is tested by itself below.
    if (k.ignore == ScreenEffectFlag::None) continue;
    SCOPED_TRACE(k.name);
    // Raised before the request and kept until after the stop, since it acts on both phases.
    ScreenEffectProcess::AddFlag(k.ignore);
    k.request(*manager, camera);
    // Five frames are more than an ease in takes, so a filter that still eased would be at its
    // goal by now.
    world().run_frames(5);
    EXPECT_TRUE(On(k, camera, cameraObject));
    // The vortex's switch-on writes the request's angle, which no eased step replaces here.
    EXPECT_FLOAT_EQ(Value(k), k.type == ScreenEffectType::Vortex ? k.goal : k.rest);
    EXPECT_TRUE(manager->IsProcessing(k.type));
    k.stop(*manager);
    // Off within the stop call, but the end of the process is checked only after the next frame,
    // hence the tick below.
    EXPECT_FALSE(On(k, camera, cameraObject));
    EXPECT_EQ(C::GetUsingPostEffectCount(k.flag), 0);
    ScreenEffectProcess::RemoveFlag(k.ignore);
    world().tick();
    EXPECT_FALSE(manager->IsProcessing(k.type));
  }
}

TEST_F(PostEffectKindsTest, TheFadeHasNoIgnoreBit) {
  const EasedKind fade = EasedKinds().back();
  // Raises the fifteen lowest bits together; the fade still reaches 0.8 × 0.866 ≈ 0.693 at its
  // second step.
  ScreenEffectProcess::AddFlag(static_cast<ScreenEffectFlag>(0x7fff));
  fade.request(*manager, camera);
  world().tick();
  EXPECT_FLOAT_EQ(Value(fade), fade.goal * Ease(0.5f));
  // The flags are static and would otherwise freeze kinds in later tests.
  ScreenEffectProcess::ClearFlag();
}

// A new request while easing in starts from the current value: nothing jumps and the count
// stays at one.
TEST_F(PostEffectKindsTest, ARequestMidEaseStartsFromTheCurrentValue) {
  // The goals are in the filter's units: bloom's requests of 1 and 0.5 become 2.5 and 1.25.
  struct Case {
    const char* name;
    std::function<void(float)> request;
    std::function<float()> value;
    float firstGoal, secondGoal;
    PostEffectFlag flag;
  };
  const Case cases[] = {
      {"grayscale", [&](float i) { manager->ApplyPostEffect_Grayscale(camera, i, 0.5f, 0.5f, -1); },
       [&] { return cameraObject->get_component<PostEffect_Grayscale>()->intensity; }, 1.0f, 0.5f,
       PostEffectFlag::Grayscale},
      {"bloom", [&](float i) { manager->ApplyPostEffect_Bloom(camera, i, 0.5f, 0.5f, -1); },
       [&] { return cameraObject->get_component<PostEffect_Bloom>()->intensity; }, 2.5f, 1.25f,
       PostEffectFlag::Bloom},
  };
  for (const Case& c : cases) {
    c.request(1.0f);
    world().tick();
    const float mid = c.firstGoal * Ease(0.5f);
    EXPECT_FLOAT_EQ(c.value(), mid) << c.name;
    c.request(0.5f);
    // The new ease starts at the value reached and takes its first step at once. For grayscale
    // that is 0.866 + (0.5 - 0.866) × 0.661 ≈ 0.624; restarting from rest would give 0.5 × 0.661 ≈
    // 0.331.
    EXPECT_FLOAT_EQ(c.value(), mid + (c.secondGoal - mid) * Ease(0.25f)) << c.name;
    // A repeated request on the same camera must not be counted twice, or one stop would leave the
    // count above zero.
    EXPECT_EQ(C::GetUsingPostEffectCount(c.flag), 1) << c.name;
    world().run_frames(3);
    EXPECT_FLOAT_EQ(c.value(), c.secondGoal) << c.name;
  }
}

// A request for another camera first switches the kind off on the one before.
TEST_F(PostEffectKindsTest, ARequestForAnotherCameraStopsTheKindOnTheOldOne) {
  manager->ApplyPostEffect_Grayscale(camera, 1.0f);
  world().run_frames(5);
  manager->ApplyPostEffect_Grayscale(other, 1.0f);
  const ScreenEffect_Grayscale* p = manager->GetEffectProcess_Grayscale();
  EXPECT_EQ(p->curPostEffectCamera(), other);
  // Without an argument the question is about any kind at all, so the old camera must have nothing
  // left on.
  EXPECT_FALSE(Controller(camera)->IsUsingPostEffect_CurCamera());
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Grayscale>()->enabled());
  EXPECT_TRUE(Controller(other)->IsUsingPostEffect_CurCamera(PostEffectFlag::Grayscale));
  EXPECT_TRUE(otherObject->get_component<PostEffect_Grayscale>()->enabled());
  // The process must point at the new camera's filter; a pointer kept from the old one would ease
  // a disabled component.
  EXPECT_EQ(p->usingEffect(), otherObject->get_component<PostEffect_Grayscale>());
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Grayscale), 1);
}

// A forced stop puts the kind at rest at once: switched off and the camera forgotten.
TEST_F(PostEffectKindsTest, AForcedStopSwitchesOffAndForgetsTheCamera) {
  manager->ApplyPostEffect_Blur(camera);
  // Two frames in, so the stop interrupts the ease; the checks below follow with no undo phase and
  // no further tick.
  world().run_frames(2);
  manager->ForceStopEffect(ScreenEffectType::Blur);
  EXPECT_EQ(manager->GetEffectProcess_Blur()->curPostEffectCamera(), nullptr);
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Blur>()->enabled());
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Blur), 0);
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Blur));
}

// Without a camera the timing runs as usual and nothing is made: ten frames after the request,
// the ease in ending in the fourth, the 0.25 s hold in the sixth and the ease out in the tenth.
TEST_F(PostEffectKindsTest, WithoutACameraTheTimingRunsAndNothingIsWritten) {
  // Counted beforehand to show that no filter is added to the world's camera in place of the
  // missing one.
  const size_t before = cameraObject->components().size();
  manager->ApplyPostEffect_Vortex(nullptr, 90.0f, 0.4f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f);
  EXPECT_EQ(manager->GetEffectProcess_Vortex()->usingEffect(), nullptr);
  EXPECT_EQ(FramesUntilIdle(ScreenEffectType::Vortex), 10);
  EXPECT_EQ(cameraObject->components().size(), before);
  // No controller may be stored for a null camera.
  EXPECT_TRUE(ScreenEffectProcess::_postEffectDic.empty());
}

// The fade runs on real time while the game is paused; the others stand still.
TEST_F(PostEffectKindsTest, TheFadeRunsAtRealTimeWhileThePauseHoldsTheOthers) {
  TimeManager::Instance()->SetTimeScale(0.0f);
  // One frame passes at scale zero, so the requests below start with the pause in effect.
  world().tick();
  manager->ApplyPostEffect_Fade(camera, 1.0f, {0, 0, 0, 1}, 0.5f, 0.5f, -1);
  manager->ApplyPostEffect_Grayscale(camera, 1.0f, 0.5f, 0.5f, -1);
  // Fetched after the requests, which put the filters on the camera.
  const auto* fade = cameraObject->get_component<PostEffect_Fade>();
  const auto* gray = cameraObject->get_component<PostEffect_Grayscale>();
  const float in[] = {0.25f, 0.5f, 0.75f, 1.0f};
  for (size_t i = 0; i < std::size(in); ++i) {
    if (i > 0) world().tick();
    EXPECT_FLOAT_EQ(fade->intensity, Ease(in[i])) << i;
    // With no scaled time passed the fraction is 0, and Ease(0) = 0.
    EXPECT_EQ(gray->intensity, 0.0f) << i;
  }
  EXPECT_EQ(fade->fadeColor, (engine::Color{0, 0, 0, 1}));
  // Each frame is now 0.25 s of game time, half of the 0.5 s transition.
  TimeManager::Instance()->SetTimeScale(2.0f);  // twice the speed: the grayscale is there in two
  world().run_frames(2);
  EXPECT_FLOAT_EQ(gray->intensity, 1.0f);
}

TEST_F(PostEffectKindsTest, AntialiasingSwitchesAtOnceWithNoTransition) {
  manager->ApplyPostEffect_Antialiasing(camera);
  const ScreenEffect_Antialiasing* p = manager->GetEffectProcess_Antialiasing();
  // 0.01 s is far below one frame, so there is no eased value to follow, only on and off.
  EXPECT_FLOAT_EQ(p->transTime_Execute(), 0.01f);
  EXPECT_FLOAT_EQ(p->transTime_Undo(), 0.01f);
  EXPECT_TRUE(Controller(camera)->IsUsingPostEffect_CurCamera(PostEffectFlag::Antialiasing));
  EXPECT_TRUE(cameraObject->get_component<PostEffect_Antialiasing>()->enabled());
  // By default the kind holds until it is stopped, so it is still processing after four frames.
  world().run_frames(4);
  EXPECT_TRUE(manager->IsProcessing(ScreenEffectType::Antialiasing));
  manager->StopPostEffect_Antialiasing();
  EXPECT_FALSE(Controller(camera)->IsUsingPostEffect_CurCamera());
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Antialiasing>()->enabled());
  world().tick();
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Antialiasing));
}

// The entry points' defaults and what they store: intensities clamped, the fisheye and vortex as
// given; a motion blur of intensity 0 or less stores nothing.
TEST_F(PostEffectKindsTest, EntryPointsStoreTheirDefaultsAndClamps) {
  struct Case {
    const char* name;
    std::function<void()> request;
    ScreenEffectType type;
    float execute, undo;
  };
  const Case cases[] = {
      {"motion blur", [&] { manager->ApplyPostEffect_MotionBlur(camera); },
       ScreenEffectType::MotionBlur, 0.5f, 0.5f},
      {"blur", [&] { manager->ApplyPostEffect_Blur(camera); }, ScreenEffectType::Blur, 0.5f, 0.5f},
      {"bloom", [&] { manager->ApplyPostEffect_Bloom(camera); }, ScreenEffectType::Bloom, 1, 1},
      {"grayscale", [&] { manager->ApplyPostEffect_Grayscale(camera); },
       ScreenEffectType::Grayscale, 0.5f, 0.5f},
      {"fisheye", [&] { manager->ApplyPostEffect_Fisheye(camera); }, ScreenEffectType::Fisheye, 1,
       1},
      {"vortex", [&] { manager->ApplyPostEffect_Vortex(camera); }, ScreenEffectType::Vortex, 0.2f,
       0.2f},
      {"sun shafts", [&] { manager->ApplyPostEffect_SunShafts(camera); },
       ScreenEffectType::SunShafts, 1, 1},
      {"antialiasing", [&] { manager->ApplyPostEffect_Antialiasing(camera); },
       ScreenEffectType::Antialiasing, 0.01f, 0.01f},
      {"fade", [&] { manager->ApplyPostEffect_Fade(camera); }, ScreenEffectType::Fade, 0.5f, 0.5f},
  };
  // The kinds are requested one after another on the same camera and do not displace each other.
  // The base class is enough to read the times and the hold, which defaults to -1.
  for (const Case& c : cases) {
    c.request();
    const ScreenEffectProcess* p = manager->GetEffectProcess(c.type);
    EXPECT_FLOAT_EQ(p->transTime_Execute(), c.execute) << c.name;
    EXPECT_FLOAT_EQ(p->transTime_Undo(), c.undo) << c.name;
    EXPECT_EQ(p->fixedTime, -1.0f) << c.name;
    EXPECT_TRUE(p->isProcessing()) << c.name;
  }
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_MotionBlur()->intensity, 0.8f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Blur()->intensity, 0.5f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Bloom()->intensity, 0.3f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Grayscale()->intensity, 1.0f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Fisheye()->intensityX, 0.5f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Fisheye()->intensityY, 0.5f);
  const ScreenEffect_Vortex* vortex = manager->GetEffectProcess_Vortex();
  EXPECT_FLOAT_EQ(vortex->angle, 50.0f);
  EXPECT_FLOAT_EQ(vortex->radius, 0.4f);
  EXPECT_EQ(vortex->center, (engine::ui::Vec2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_SunShafts()->intensity, 0.2f);
  EXPECT_EQ(manager->GetEffectProcess_Fade()->fadeColor, (engine::Color{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Fade()->intensity, 1.0f);
  // Ends the first batch, so that the next requests do not start from its unfinished eases.
  manager->OnChangeScene();

  // Out-of-range requests: blur 3 is stored as 1, grayscale -2 as 0, sun shafts 5 as 1 and fade
  // 1.5 as 1, while the fisheye's 2 and -1 and the vortex's radius of 2 are stored unchanged.
  manager->ApplyPostEffect_Blur(camera, 3.0f);
  manager->ApplyPostEffect_Grayscale(camera, -2.0f);
  manager->ApplyPostEffect_Fisheye(camera, 2.0f, -1.0f);
  manager->ApplyPostEffect_Vortex(camera, 720.0f, 2.0f);
  manager->ApplyPostEffect_SunShafts(camera, 5.0f);
  manager->ApplyPostEffect_Fade(camera, 1.5f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Blur()->intensity, 1.0f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Grayscale()->intensity, 0.0f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Fisheye()->intensityX, 2.0f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Fisheye()->intensityY, -1.0f);
  EXPECT_FLOAT_EQ(vortex->angle, 720.0f);
  EXPECT_FLOAT_EQ(vortex->radius, 2.0f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_SunShafts()->intensity, 1.0f);
  EXPECT_FLOAT_EQ(manager->GetEffectProcess_Fade()->intensity, 1.0f);
  // Eight frames make up the fisheye's default transition of 1 s, so its goals are reached: 2 is
  // clamped to 1 and gives 1.5, and -1 is clamped to 0.
  world().run_frames(8);
  // The fisheye's goal clamps each axis before the × 1.5.
  EXPECT_FLOAT_EQ(cameraObject->get_component<PostEffect_Fisheye>()->strengthX, 1.5f);
  EXPECT_FLOAT_EQ(cameraObject->get_component<PostEffect_Fisheye>()->strengthY, 0.0f);
  manager->OnChangeScene();

  // The refusal comes before anything is stored: the 0.8 is left from the first batch, and the
  // process's camera stays null although one was passed.
  for (float refused : {0.0f, -0.5f}) {
    manager->ApplyPostEffect_MotionBlur(other, refused);
    EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::MotionBlur)) << refused;
    EXPECT_FLOAT_EQ(manager->GetEffectProcess_MotionBlur()->intensity, 0.8f) << refused;
    EXPECT_EQ(manager->GetEffectProcess_MotionBlur()->curPostEffectCamera(), nullptr) << refused;
  }
  ScreenEffectManager::SetUseEffect(ScreenEffectType::Fade, false);
  manager->ApplyPostEffect_Fade(camera, 0.3f);
  EXPECT_FALSE(manager->IsProcessing(ScreenEffectType::Fade));
  // The switch is static, so it is raised again for the tests that follow.
  ScreenEffectManager::SetUseEffect(ScreenEffectType::Fade, true);
}

// The processes sit at their kinds' indexes, the post ones tied to their bits.
TEST_F(PostEffectKindsTest, TheProcessesSitAtTheirKindsIndexes) {
  // Runs one past the last kind on purpose: End has no process to check, but its mapping must
  // still give None.
  for (int t = 0; t <= static_cast<int>(ScreenEffectType::End); ++t) {
    const auto type = static_cast<ScreenEffectType>(t);
    const PostEffectFlag flag = PostEffectProcess::GetScreenEffectTypeToPostEffectType(type);
    // The nine post kinds sit at 9 to 17, each with bit t - 9: kind 9 has flag 1 and kind 17 has 1
    // << 8 = 256. Reordering only one of the two enums breaks this.
    const bool post = t >= 9 && t <= 17;
    EXPECT_EQ(flag, post ? static_cast<PostEffectFlag>(1 << (t - 9)) : PostEffectFlag::None) << t;
    if (t == static_cast<int>(ScreenEffectType::End)) continue;
    const ScreenEffectProcess* p = manager->GetEffectProcess(type);
    ASSERT_NE(p, nullptr) << t;
    EXPECT_EQ(p->effectType(), type) << t;
    EXPECT_EQ(dynamic_cast<const PostEffectProcess*>(p) != nullptr, post) << t;
  }
}

// A scene change leaves no kind on, on any camera, and no controller kept.
TEST_F(PostEffectKindsTest, TheSceneChangeLeavesNoKindOn) {
  // These hold until stopped, so none can have ended by itself when the scene changes.
  for (const EasedKind& k : EasedKinds()) k.request(*manager, camera);
  manager->ApplyPostEffect_Antialiasing(camera);
  manager->ApplyPostEffect_Grayscale(other);  // moves the grayscale to the other camera
  world().run_frames(3);
  manager->OnChangeScene();
  for (int t = 9; t <= 17; ++t)
    EXPECT_FALSE(manager->IsProcessing(static_cast<ScreenEffectType>(t))) << t;
  // Entries may stay in the static map, but only at zero; a count left above it would carry over
  // into the next scene.
  for (const auto& [flag, count] : C::_effectRefDic) EXPECT_EQ(count, 0) << static_cast<int>(flag);
  EXPECT_TRUE(ScreenEffectProcess::_postEffectDic.empty());
  // Both cameras are searched, because the moved grayscale has put a filter on each. The cast to
  // the common base ImageEffect picks out the filters among the other components.
  for (engine::SceneObject* obj : {cameraObject, otherObject})
    for (const auto& comp : obj->components())
      if (dynamic_cast<engine::ImageEffect*>(comp.get())) {
        EXPECT_FALSE(comp->enabled());
      }
  // No phase sequence may go on and touch a filter after the change.
  EXPECT_TRUE(world().sequences().running_of(*manager).empty());
}

}  // namespace
