// The per-camera post-effect controllers: the kinds each has on, the count shared by all of
// them, the components they put on their camera and the parameters they write.
#include "battle/presentation/effects/ScreenPostEffectController.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/presentation/effects/ScreenEffectWorld.h"

namespace {

using C = ScreenPostEffectController;

// Two controllers on two cameras of one world, so a test can tell what belongs to a camera from
// the count they share. The base SetUp must run first, because it makes the camera that main is
// bound to.
class ScreenPostEffectControllerTest : public testsupport::ScreenEffectWorld {
 protected:
  void SetUp() override {
    ScreenEffectWorld::SetUp();
    otherObject = world().create_object("Other Camera");
    other = otherObject->add_component<engine::ui::Camera>();
    main.Init(camera);
    second.Init(other);
  }
  // Counts every component on the object, the camera included, so tests compare it with an earlier
  // reading.
  int Components(const engine::SceneObject& obj) const {
    return static_cast<int>(obj.components().size());
  }

  engine::SceneObject* otherObject = nullptr;
  engine::ui::Camera* other = nullptr;
  ScreenPostEffectController main, second;
};

// The kind goes on once per camera; the shared count follows the cameras that have it on.
TEST_F(ScreenPostEffectControllerTest, CountsAndBitsAcrossTwoCameras) {
  struct Step {
    const char* name;
    ScreenPostEffectController* controller;
    bool on;
    int count;
    bool mainOn, secondOn;
  };
  // The rows build on each other and must stay in this order. Repeating an on or off leaves the
  // count as it was, since a controller counts once per kind however often it is asked.
  const Step steps[] = {
      {"main on", &main, true, 1, true, false},
      {"main on again", &main, true, 1, true, false},
      {"second on", &second, true, 2, true, true},
      {"main off", &main, false, 1, false, true},
      {"main off again", &main, false, 1, false, true},
      {"second off", &second, false, 0, false, false},
  };
  for (const Step& s : steps) {
    if (s.on) {
      ASSERT_NE(s.controller->ApplyPostEffect_Grayscale(0.5f), nullptr) << s.name;
    } else {
      s.controller->StopPostEffect_Grayscale();
    }
    EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Grayscale), s.count) << s.name;
    EXPECT_EQ(main.IsUsingPostEffect_CurCamera(PostEffectFlag::Grayscale), s.mainOn) << s.name;
    // Without an argument the question is whether any kind is on; grayscale is the only one used
    // here, so it gives the same answer.
    EXPECT_EQ(second.IsUsingPostEffect_CurCamera(), s.secondOn) << s.name;
    // The first row already makes the main camera's component, so it can be used without a check.
    // The other camera has none until the third row, hence the test for null below.
    EXPECT_EQ(cameraObject->get_component<PostEffect_Grayscale>()->enabled(), s.mainOn) << s.name;
    if (auto* g = otherObject->get_component<PostEffect_Grayscale>())
      EXPECT_EQ(g->enabled(), s.secondOn) << s.name;
  }
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Blur), 0);  // no entry
}

TEST_F(ScreenPostEffectControllerTest, TheCountNeverGoesBelowZero) {
  main.ApplyPostEffect_Blur(1.0f, 2);
  // Sets the count to 0 by hand while main still has blur on, so the stop would take it to -1 if
  // nothing held it at zero. The camera's own bit must be cleared all the same.
  C::_effectRefDic[PostEffectFlag::Blur] = 0;
  main.StopPostEffect_Blur();
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Blur), 0);
  EXPECT_FALSE(main.IsUsingPostEffect_CurCamera());
  main.RemovePostEffectFlag(PostEffectFlag::Bloom);  // no entry: none made
  EXPECT_FALSE(C::_effectRefDic.contains(PostEffectFlag::Bloom));
}

// A component is made the first time and reused, disabled while off.
TEST_F(ScreenPostEffectControllerTest, ComponentsAreMadeOnceAndReused) {
  // The count before the first apply is the base: two applies with a stop between them and a load
  // may add just one component.
  const int before = Components(*cameraObject);
  PostEffect_Fade* first = main.ApplyPostEffect_Fade(0.5f, {1, 0, 0, 1});
  main.StopPostEffect_Fade();
  EXPECT_FALSE(first->enabled());
  PostEffect_Fade* again = main.ApplyPostEffect_Fade(0.25f, {0, 1, 0, 1});
  EXPECT_EQ(again, first);
  EXPECT_TRUE(again->enabled());
  EXPECT_EQ(main.LoadPostEffect<PostEffect_Fade>(), first);
  EXPECT_EQ(Components(*cameraObject), before + 1);
}

// Switching on a kind that is on leaves the component's enabled state alone.
TEST_F(ScreenPostEffectControllerTest, SwitchingOnAKindThatIsOnChangesNothing) {
  PostEffect_Bloom* bloom = main.ApplyPostEffect_Bloom(1.0f, 1.0f);
  // Puts the component out of step with its bit on purpose. The next call finds the bit already
  // set and returns without enabling the component or raising the count.
  bloom->set_enabled(false);
  main.SetPostEffect(PostEffectFlag::Bloom, bloom, true);
  EXPECT_FALSE(bloom->enabled());
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Bloom), 1);
  // The type is spelled out because it cannot be deduced from nullptr. Fade is off already, so the
  // null component is not used.
  main.SetPostEffect<PostEffect_Bloom>(PostEffectFlag::Fade, nullptr, false);  // off already
  EXPECT_EQ(main.postEffectFlag(), PostEffectFlag::Bloom);
}

// A controller that had no Init has no camera. Its applies and loads return null, its stop does
// nothing, and no entry appears in the shared map, which the fixture emptied beforehand.
TEST_F(ScreenPostEffectControllerTest, WithoutACameraNothingIsMadeOrChanged) {
  ScreenPostEffectController none;
  EXPECT_EQ(none.ApplyPostEffect_MotionBlur(0.5f), nullptr);
  EXPECT_EQ(none.ApplyPostEffect_Antialiasing(), nullptr);
  EXPECT_EQ(none.LoadPostEffect<PostEffect_Fade>(), nullptr);
  none.StopPostEffect_Fade();
  EXPECT_FALSE(none.IsUsingPostEffect_CurCamera());
  EXPECT_TRUE(C::_effectRefDic.empty());
}

// Each apply writes exactly its parameters and leaves the rest at the component's defaults.
TEST_F(ScreenPostEffectControllerTest, ApplyOperationsWriteTheirParameters) {
  // The arguments differ from one another in most calls below, so two swapped parameters would
  // show in the checks.
  auto* blur = main.ApplyPostEffect_Blur(4.0f, 3);
  EXPECT_EQ(blur->downsample, 1);
  EXPECT_FLOAT_EQ(blur->blurSize, 4.0f);
  EXPECT_EQ(blur->blurIterations, 3);
  EXPECT_EQ(blur->blurType, PostEffect_Blur::BlurType::StandardGauss);

  auto* bloom = main.ApplyPostEffect_Bloom(0.6f, 1.5f);
  EXPECT_FLOAT_EQ(bloom->intensity, 0.6f);
  EXPECT_FLOAT_EQ(bloom->blurSize, 1.5f);
  EXPECT_EQ(bloom->blurIterations, 1);
  EXPECT_FLOAT_EQ(bloom->threshold, 0.25f);
  EXPECT_EQ(bloom->resolution, PostEffect_Bloom::Resolution::Low);
  EXPECT_EQ(bloom->blurType, PostEffect_Bloom::BlurType::Standard);

  auto* motion = main.ApplyPostEffect_MotionBlur(0.3f);
  EXPECT_FLOAT_EQ(motion->blurAmount, 0.3f);
  EXPECT_FALSE(motion->extraBlur);

  auto* fisheye = main.ApplyPostEffect_Fisheye(0.2f, 0.7f);
  EXPECT_FLOAT_EQ(fisheye->strengthX, 0.2f);
  EXPECT_FLOAT_EQ(fisheye->strengthY, 0.7f);

  // The angle comes first, then the two radius values, then the two centre values; the component
  // keeps the pairs as vectors.
  auto* vortex = main.ApplyPostEffect_Vortex(30.0f, 0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(vortex->radius, (engine::ui::Vec2{0.1f, 0.2f}));
  EXPECT_FLOAT_EQ(vortex->angle, 30.0f);
  EXPECT_EQ(vortex->center, (engine::ui::Vec2{0.3f, 0.4f}));

  engine::SceneObject* sun = world().create_object("Sun");
  // The colour argument becomes the threshold, not the colour of the rays: sunColor stays white in
  // the checks below.
  auto* shafts = main.ApplyPostEffect_SunShafts({0.5f, 0.6f, 0.7f, 1.0f}, sun, 2.0f);
  EXPECT_EQ(shafts->sunThreshold, (engine::Color{0.5f, 0.6f, 0.7f, 1.0f}));
  EXPECT_EQ(shafts->sunTransform.get(), sun);
  EXPECT_EQ(shafts->resolution, PostEffect_SunShafts::SunShaftsResolution::Low);
  EXPECT_EQ(shafts->screenBlendMode, PostEffect_SunShafts::ShaftsScreenBlendMode::Add);
  EXPECT_FLOAT_EQ(shafts->sunShaftIntensity, 2.0f);
  EXPECT_EQ(shafts->radialBlurIterations, 2);
  EXPECT_EQ(shafts->sunColor, (engine::Color{1, 1, 1, 1}));
  EXPECT_FLOAT_EQ(shafts->sunShaftBlurRadius, 2.5f);
  EXPECT_FLOAT_EQ(shafts->maxRadius, 0.75f);
  EXPECT_TRUE(shafts->useDepthTexture);

  auto* fade = main.ApplyPostEffect_Fade(0.4f, {0.1f, 0.2f, 0.3f, 1.0f});
  EXPECT_FLOAT_EQ(fade->intensity, 0.4f);
  EXPECT_EQ(fade->fadeColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));

  EXPECT_FLOAT_EQ(main.ApplyPostEffect_Grayscale(0.9f)->intensity, 0.9f);
  EXPECT_NE(main.ApplyPostEffect_Antialiasing(), nullptr);
  // Nine kinds with one bit each fill the lowest nine bits: 1 + 2 + 4 and so on up to 256 make
  // 511. Each apply above left its kind on, so a missing one would lower the sum.
  EXPECT_EQ(static_cast<int32_t>(main.postEffectFlag()), 511);  // all nine
}

// Empty shader fields are filled by the table's names; a field already set is kept, and a name
// that is not registered leaves the field empty.
TEST_F(ScreenPostEffectControllerTest, ShaderFieldsAreFilledByName) {
  using engine::Shader;
  struct Case {
    const char* kind;
    const Shader* field;
    const char* name;
  };
  // A braced list is evaluated from top to bottom, so the sun shafts row has applied its effect
  // before the simple clear row reads a second shader field from the same component.
  const Case cases[] = {
      {"motion blur", main.ApplyPostEffect_MotionBlur(0.5f)->shader, C::SHADER_MOTION_BLUR},
      {"blur", main.ApplyPostEffect_Blur(1, 2)->blurShader, C::SHADER_BLUR},
      {"bloom", main.ApplyPostEffect_Bloom(1, 1)->fastBloomShader, C::SHADER_BLOOM},
      {"grayscale", main.ApplyPostEffect_Grayscale(1)->shader, C::SHADER_GRAYSCALE},
      {"fisheye", main.ApplyPostEffect_Fisheye(1, 1)->fishEyeShader, C::SHADER_FISHEYE},
      {"vortex", main.ApplyPostEffect_Vortex(1, 1, 1, 1, 1)->shader, C::SHADER_VORTEX},
      {"sun shafts", main.ApplyPostEffect_SunShafts({}, nullptr, 1)->sunShaftsShader,
       C::SHADER_SUNSHAFTS_COMPOSITE},
      {"simple clear", main.LoadPostEffect<PostEffect_SunShafts>()->simpleClearShader,
       C::SHADER_SIMPLE_CLEAR},
      {"antialiasing", main.ApplyPostEffect_Antialiasing()->ssaaShader, C::SHADER_ANTIALIASING},
      {"fade", main.ApplyPostEffect_Fade(1, {})->shader, C::SHADER_FADE},
  };
  for (const Case& c : cases) {
    // An assert, because the lines after it read through the pointer and a null field has to end
    // the test first.
    ASSERT_NE(c.field, nullptr) << c.kind;
    EXPECT_EQ(c.field->name(), c.name) << c.kind;
    EXPECT_TRUE(c.field->supported()) << c.kind;
  }

  auto* fade = main.LoadPostEffect<PostEffect_Fade>();
  const Shader* own = Shader::find("Test/OwnFade");
  // Fade already has its shader from the table above, so the test replaces it by hand; the next
  // apply must not write the registered one over it.
  fade->shader = own;
  main.ApplyPostEffect_Fade(1, {});
  EXPECT_EQ(fade->shader, own);

  // The second camera is used because main's blur component has its shader already and would hide
  // the missing name.
  Shader::forget(C::SHADER_BLUR);
  EXPECT_EQ(second.ApplyPostEffect_Blur(1, 2)->blurShader, nullptr);
  // Puts the forgotten blur name back, since the registry is reached through static calls and does
  // not belong to this fixture.
  C::RegisterShaders();
}

// A camera's clear stops every kind it has on and forgets the camera; a destroyed camera's
// clear changes nothing.
TEST_F(ScreenPostEffectControllerTest, ClearStopsEveryKindUnlessTheCameraIsGone) {
  main.ApplyPostEffect_Blur(1, 2);
  main.ApplyPostEffect_Fade(1, {});
  second.ApplyPostEffect_Fade(1, {});
  // Fade is on for both cameras, so this clear takes its count from 2 to 1, while blur, on for one
  // camera, drops to 0.
  main.Clear();
  EXPECT_EQ(main.curCamera(), nullptr);
  EXPECT_FALSE(main.IsUsingPostEffect_CurCamera());
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Blur>()->enabled());
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Fade>()->enabled());
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Blur), 0);
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Fade), 1);

  // With the camera gone, the clear leaves both the controller's bit and the shared count as they
  // were. The fixture's TearDown empties the shared map, so the leftover count does not reach the
  // next test.
  world().destroy_immediate(otherObject);
  second.Clear();
  EXPECT_TRUE(second.IsUsingPostEffect_CurCamera(PostEffectFlag::Fade));
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Fade), 1);
}

TEST_F(ScreenPostEffectControllerTest, InitOnAnotherCameraClearsFirst) {
  main.ApplyPostEffect_Vortex(10, 0.2f, 0.2f, 0.5f, 0.5f);
  main.Init(camera);  // the same camera: kept
  EXPECT_TRUE(main.IsUsingPostEffect_CurCamera(PostEffectFlag::Vortex));
  // The move to another camera first stops the vortex on the old one: its component is disabled
  // and the count returns to 0. The new camera starts with no kind on.
  main.Init(other);
  EXPECT_EQ(main.curCamera(), other);
  EXPECT_FALSE(main.IsUsingPostEffect_CurCamera());
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Vortex>()->enabled());
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Vortex), 0);
}

// Stopping by bit reaches one kind; None and combined bits stop nothing.
TEST_F(ScreenPostEffectControllerTest, StopPostEffectTakesOneKindOnly) {
  struct Case {
    PostEffectFlag stop;
    PostEffectFlag left;
  };
  // The rows share one controller, so each starts from what the last one left. The row that really
  // stops something comes last, because the others expect both kinds still on.
  const Case cases[] = {
      {PostEffectFlag::None, PostEffectFlag::Blur | PostEffectFlag::Fisheye},
      {PostEffectFlag::Blur | PostEffectFlag::Fisheye,
       PostEffectFlag::Blur | PostEffectFlag::Fisheye},
      {PostEffectFlag::Bloom, PostEffectFlag::Blur | PostEffectFlag::Fisheye},
      {PostEffectFlag::Fisheye, PostEffectFlag::Blur},
  };
  main.ApplyPostEffect_Blur(1, 2);
  main.ApplyPostEffect_Fisheye(1, 1);
  for (const Case& c : cases) {
    // The argument is matched against single kinds and not split into bits, so blur and fisheye
    // together stop neither, although both are on.
    main.StopPostEffect(c.stop);
    EXPECT_EQ(main.postEffectFlag(), c.left) << static_cast<int>(c.stop);
  }
}

// The two cameras' controllers are kept by camera; the clear of them all empties the map.
TEST_F(ScreenPostEffectControllerTest, ControllersAreKeptPerCamera) {
  // A null camera gets no controller; for a real one the first call makes it and later calls
  // return the same pointer.
  EXPECT_EQ(ScreenEffectProcess::GetPostEffectController(nullptr), nullptr);
  ScreenPostEffectController* a = ScreenEffectProcess::GetPostEffectController(camera);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->curCamera(), camera);
  EXPECT_EQ(ScreenEffectProcess::GetPostEffectController(camera), a);
  ScreenPostEffectController* b = ScreenEffectProcess::GetPostEffectController(other);
  EXPECT_NE(b, a);
  a->ApplyPostEffect_Grayscale(1);
  b->ApplyPostEffect_Grayscale(1);
  // Destroyed before the clear, so the clear meets one living camera and one that is gone.
  world().destroy_immediate(otherObject);
  ScreenEffectProcess::ClearPostEffectController();
  // Both entries leave the map, but only the living camera's controller stops its effect. The
  // grayscale count therefore goes from 2 to 1 and not to 0.
  EXPECT_TRUE(ScreenEffectProcess::_postEffectDic.empty());
  EXPECT_FALSE(cameraObject->get_component<PostEffect_Grayscale>()->enabled());
  EXPECT_EQ(C::GetUsingPostEffectCount(PostEffectFlag::Grayscale), 1);  // the destroyed camera's
}

}  // namespace
