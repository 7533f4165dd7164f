// The game's own filters on a small picture: the fade blends towards its colour and the
// grayscale towards the gray value, each by its intensity; their material lives while they are on.
#include "battle/presentation/effects/PostEffects.h"

#include <gtest/gtest.h>

#include "battle/presentation/effects/ScreenEffectWorld.h"

namespace {

using engine::Color;
using engine::Texture2D;

// A 2 × 1 picture: a warm and a cool pixel, the second half transparent.
void Paint(Texture2D& t) {
  t.set_pixel(0, 0, {0.8f, 0.4f, 0.2f, 1.0f});
  t.set_pixel(1, 0, {0.2f, 0.6f, 1.0f, 0.5f});
}

// The colour as a texture stores it.
Color Stored(Color c) {
  Texture2D t(1, 1, false);
  t.set_pixel(0, 0, c);
  return t.pixel(0, 0);
}

Color Blend(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a};
}

class PostEffectsTest : public testsupport::ScreenEffectWorld {
 protected:
  void SetUp() override {
    ScreenEffectWorld::SetUp();
    Paint(source);
  }
  void Render() { engine::render_image_effects(*camera, source, destination); }

  Texture2D source{2, 1, false};
  Texture2D destination{2, 1, false};
};

TEST_F(PostEffectsTest, FadeBlendsTowardsItsColour) {
  auto* fade = cameraObject->add_component<PostEffect_Fade>();
  fade->shader = engine::Shader::find_registered(ScreenPostEffectController::SHADER_FADE);
  fade->fadeColor = {0.0f, 0.0f, 1.0f, 1.0f};
  for (float intensity : {0.0f, 0.5f, 1.0f}) {
    fade->intensity = intensity;
    Render();
    for (int x = 0; x < 2; ++x) {
      const Color in = source.pixel(x, 0);
      EXPECT_EQ(destination.pixel(x, 0), Stored(Blend(in, fade->fadeColor, intensity)))
          << intensity << " " << x;
    }
    EXPECT_EQ(fade->material().get_color("_Color"), fade->fadeColor);
    EXPECT_EQ(fade->material().get_float("_Intensity"), intensity);
  }
  fade->intensity = 0;
  Render();
  EXPECT_EQ(destination.bytes(), source.bytes());  // unchanged at rest
}

TEST_F(PostEffectsTest, GrayscaleBlendsTowardsTheGrayValue) {
  auto* gray = cameraObject->add_component<PostEffect_Grayscale>();
  gray->shader = engine::Shader::find_registered(ScreenPostEffectController::SHADER_GRAYSCALE);
  for (float intensity : {0.0f, 0.5f, 1.0f}) {
    gray->intensity = intensity;
    Render();
    for (int x = 0; x < 2; ++x) {
      const Color in = source.pixel(x, 0);
      const float y = 0.299f * in.r + 0.587f * in.g + 0.114f * in.b;
      EXPECT_EQ(destination.pixel(x, 0), Stored(Blend(in, {y, y, y, 1}, intensity)))
          << intensity << " " << x;
    }
  }
  const Color full = destination.pixel(0, 0);
  EXPECT_EQ(full.r, full.g);
  EXPECT_EQ(full.g, full.b);
  gray->intensity = 0;
  Render();
  EXPECT_EQ(destination.bytes(), source.bytes());
}

// The material is made on the first picture, hidden and not saved, and dropped on disable.
TEST_F(PostEffectsTest, TheMaterialLivesWhileTheFilterIsOn) {
  auto* fade = cameraObject->add_component<PostEffect_Fade>();
  fade->shader = engine::Shader::find_registered(ScreenPostEffectController::SHADER_FADE);
  EXPECT_FALSE(fade->HasMaterial());
  Render();
  ASSERT_TRUE(fade->HasMaterial());
  EXPECT_TRUE(fade->material().hide_and_dont_save);
  EXPECT_EQ(fade->material().shader, fade->shader);
  fade->set_enabled(false);
  EXPECT_FALSE(fade->HasMaterial());
  fade->set_enabled(true);
  EXPECT_FALSE(fade->HasMaterial());
  Render();
  EXPECT_TRUE(fade->HasMaterial());
}

// A filter on the shared base that starts with no shader, or one the device cannot run,
// switches itself off; with a runnable one it stays on.
TEST_F(PostEffectsTest, AFilterWithoutARunnableShaderDisablesItselfAtStart) {
  const engine::Shader* unsupported = engine::Shader::add("Test/Unsupported", false);
  const engine::Shader* runnable =
      engine::Shader::find_registered(ScreenPostEffectController::SHADER_GRAYSCALE);
  struct Case {
    const char* name;
    const engine::Shader* shader;
    bool enabled;
  };
  const Case cases[] = {
      {"none", nullptr, false}, {"unsupported", unsupported, false}, {"runnable", runnable, true}};
  for (const Case& c : cases) {
    engine::SceneObject* obj = world().create_object(c.name);
    auto* gray = obj->add_component<PostEffect_Grayscale>();
    auto* vortex = obj->add_component<PostEffect_Vortex>();
    gray->shader = c.shader;
    vortex->shader = c.shader;
    world().tick();
    EXPECT_EQ(gray->enabled(), c.enabled) << c.name;
    EXPECT_EQ(vortex->enabled(), c.enabled) << c.name;
  }
}

// The standard filters take their parameters and pass the picture through.
TEST_F(PostEffectsTest, StandardFiltersPassThePictureThrough) {
  cameraObject->add_component<PostEffect_Blur>()->blurSize = 8;
  cameraObject->add_component<PostEffect_Bloom>()->intensity = 2;
  cameraObject->add_component<PostEffect_Fisheye>()->strengthX = 1;
  cameraObject->add_component<PostEffect_SunShafts>();
  cameraObject->add_component<PostEffect_Antialiasing>();
  cameraObject->add_component<PostEffect_MotionBlur>();
  cameraObject->add_component<PostEffect_Vortex>()->angle = 90;
  Render();
  EXPECT_EQ(destination.bytes(), source.bytes());
}

}  // namespace
