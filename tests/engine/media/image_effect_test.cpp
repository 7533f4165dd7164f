/*
 * Checks how a picture is copied through a shader program and through a camera's chain of image
 * effects. Blits are tried on their own first; then effects are added as components of the
 * camera's object, and render_image_effects takes the source texture through them into the
 * destination. The fixture paints the same 2 x 2 source before each test. Marker effects leave
 * traces in the red channel and in a shared list of names, so both the result and the order of
 * running can be checked. The last test goes through Screen, whose size is static state and has to
 * be put back.
 */
#include "engine/media/image_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/presentation.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// Adds the material's "_Add" to every channel but alpha.
Color AddProgram(Color c, const Material& m) {
  // A material that lacks "_Add" adds 0, so the colour comes out unchanged.
  const float add = m.get_float("_Add").value_or(0.0f);
  return {c.r + add, c.g + add, c.b + add, c.a};
}

// Writes its marker into the red channel of every pixel, and notes the order it ran in.
class Marker : public ImageEffect {
 public:
  explicit Marker(float red = 0, std::vector<std::string>* order = nullptr, std::string name = {})
      : red_(red), order_(order), name_(std::move(name)) {}
  void on_render_image(const Texture2D& source, Texture2D& destination) override {
    // The list is optional; without one the effect only changes the picture.
    if (order_) order_->push_back(name_);
    for (int y = 0; y < destination.height(); ++y)
      for (int x = 0; x < destination.width(); ++x) {
        Color c = source.pixel(x, y);
        // Red is added to what the source holds, so chained markers sum up instead of overwriting
        // each other.
        c.r += red_;
        destination.set_pixel(x, y, c);
      }
  }

 private:
  float red_;
  // Not owned: the list has to outlive the last render of this effect.
  std::vector<std::string>* order_;
  std::string name_;
};

// A 2 × 2 picture of four different opaque pixels.
void Paint(Texture2D& t) {
  // Red is 0 here, so after the markers have run this pixel's red is just the sum of what they
  // added.
  t.set_pixel(0, 0, {0.0f, 0.2f, 0.4f, 1.0f});
  t.set_pixel(1, 0, {0.2f, 0.4f, 0.6f, 1.0f});
  t.set_pixel(0, 1, {0.4f, 0.6f, 0.8f, 1.0f});
  t.set_pixel(1, 1, {0.6f, 0.8f, 1.0f, 1.0f});
}

class ImageEffects : public testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    obj = world().create_object("Camera");
    camera = obj->add_component<ui::Camera>();
    Paint(source);
  }
  ui::Camera* camera = nullptr;
  SceneObject* obj = nullptr;
  Texture2D source{2, 2, false};
  Texture2D destination{2, 2, false};
};

TEST_F(ImageEffects, ABlitRunsTheShaderProgramOrCopies) {
  Material through(Shader::add("Test/Add", true, AddProgram));
  through.set_float("_Add", 0.2f);
  // find returns a shader for an unregistered name too, here one that has no program.
  Material plain(Shader::find("Test/NoProgram"));
  struct Case {
    const char* name;
    const Material* material;
    float add;
  };
  const Case cases[] = {
      {"none", nullptr, 0}, {"no program", &plain, 0}, {"program", &through, 0.2f}};
  for (const Case& c : cases) {
    blit(source, destination, c.material);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) {
        const Color s = source.pixel(x, y);
        const Color want{s.r + c.add, s.g + c.add, s.b + c.add, s.a};
        // The wanted colour goes through a texture as well, so storing it changes it the same way
        // as the blitted one. Blue at (1, 1) shows the need: 1.0 + 0.2 is 1.2, beyond the usual
        // range.
        Texture2D expected(1, 1, false);
        expected.set_pixel(0, 0, want);
        EXPECT_EQ(destination.pixel(x, y), expected.pixel(0, 0)) << c.name << x << y;
      }
  }
}

TEST_F(ImageEffects, ABlitToAnotherSizeSamplesTheNearestPixel) {
  Texture2D big(4, 4, false);
  blit(source, big);
  // At twice the size each source pixel fills a 2 x 2 block: x 0 and 1 read column 0, x 2 and 3
  // read column 1.
  EXPECT_EQ(big.pixel(0, 0), source.pixel(0, 0));
  EXPECT_EQ(big.pixel(1, 1), source.pixel(0, 0));
  EXPECT_EQ(big.pixel(2, 0), source.pixel(1, 0));
  EXPECT_EQ(big.pixel(3, 3), source.pixel(1, 1));
}

// Effects chain in component order over enabled ones only; none leaves the picture as drawn.
TEST_F(ImageEffects, EnabledEffectsRunInComponentOrder) {
  std::vector<std::string> order;
  auto* a = obj->add_component<Marker>(0.2f, &order, "a");
  obj->add_component<ImageEffect>();  // the base passes the picture on
  auto* b = obj->add_component<Marker>(0.4f, &order, "b");
  struct Case {
    const char* name;
    bool aOn, bOn;
    std::vector<std::string> order;
    float red;
  };
  const Case cases[] = {{"both", true, true, {"a", "b"}, 0.6f},
                        {"only b", false, true, {"b"}, 0.4f},
                        {"none", false, false, {}, 0.0f}};
  for (const Case& c : cases) {
    // Markers append to the list, so names from the previous case have to go first.
    order.clear();
    a->set_enabled(c.aOn);
    b->set_enabled(c.bOn);
    render_image_effects(*camera, source, destination);
    EXPECT_EQ(order, c.order) << c.name;
    // Half of one 8-bit step is allowed for rounding; with both effects on, red is 0 + 0.2 + 0.4 =
    // 0.6.
    EXPECT_NEAR(destination.pixel(0, 0).r, c.red, 0.5f / 255) << c.name;
    EXPECT_EQ(destination.pixel(1, 1).g, source.pixel(1, 1).g) << c.name;
  }
}

TEST_F(ImageEffects, NoEffectRunsForAnOffCameraOrWithPresentationOff) {
  std::vector<std::string> order;
  obj->add_component<Marker>(0.2f, &order, "a");
  camera->set_enabled(false);
  // With the camera off the picture is still copied to the destination; only the effects are
  // skipped.
  render_image_effects(*camera, source, destination);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(destination.pixel(1, 0), source.pixel(1, 0));

  camera->set_enabled(true);
  {
    PresentationGuard off(false);
    render_image_effects(*camera, source, destination);
  }
  EXPECT_TRUE(order.empty());
  // The same call with camera and presentation on runs the effect once, which shows that the empty
  // lists above were not due to a missing effect.
  render_image_effects(*camera, source, destination);
  EXPECT_EQ(order.size(), 1u);
}

TEST_F(ImageEffects, TheScreenPictureIsReplacedByTheFilteredOne) {
  const int w = Screen::width(), h = Screen::height();
  Screen::set_size(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) Screen::set_pixel(x, y, source.pixel(x, y));
  obj->add_component<Marker>(0.2f);
  post_process_screen(*camera);
  EXPECT_NEAR(Screen::pixel(0, 0).r, 0.2f, 0.5f / 255);
  EXPECT_EQ(Screen::pixel(1, 1).b, source.pixel(1, 1).b);
  // Later tests share the screen, so its former size is restored.
  Screen::set_size(w, h);
}

}  // namespace
}  // namespace engine
