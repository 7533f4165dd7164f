// The scene-object, rectangle and picture helpers: transforms, insets and stretch tests, objects
// that may be gone, the view test, the late callback, the screen capture and the box-filtered
// resize.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Utils_Image.h"
#include "core/Utils_Object.h"
#include "core/Utils_Transform.h"
#include "engine/testing/harness.h"

namespace {

using engine::Color;
using engine::Texture2D;
using engine::ui::Vec2;

class SceneHelpers : public engine::testing::Harness {
 protected:
  engine::ui::RectTransform& Rect(Vec2 min, Vec2 max) {
    auto& rt = engine::ui::rect_of(*world().create_object("rect"));
    rt.anchor_min = min;
    rt.anchor_max = max;
    return rt;
  }
};

class Runner : public engine::Component {};

TEST_F(SceneHelpers, TransformResetAndSingleCoordinates) {
  engine::Transform& t = world().create_object("t")->transform();
  t.set_local_position({1, 2, 3});
  t.set_local_euler_angles({10, 20, 30});
  t.set_local_scale({2, 3, 4});
  Utils::SetLocalX(t, 7);
  EXPECT_EQ(t.local_position(), (engine::Vec3{7, 2, 3}));
  Utils::SetLocalY(t, 8);
  EXPECT_EQ(t.local_position(), (engine::Vec3{7, 8, 3}));
  Utils::SetLocalZ(t, 9);
  EXPECT_EQ(t.local_position(), (engine::Vec3{7, 8, 9}));
  Utils::ResetLocalTransform(t);
  EXPECT_EQ(t.local_position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(t.local_euler_angles(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(t.local_scale(), engine::Vec3::one());
}

TEST_F(SceneHelpers, StretchTestsCompareAnchorsExactly) {
  struct Case {
    Vec2 min, max;
    bool top, middle, bottom;
  };
  const Case cases[] = {
      {{0, 1}, {1, 1}, true, false, false},
      {{0, 0.5f}, {1, 0.5f}, false, true, false},
      {{0, 0}, {1, 0}, false, false, true},
      {{0.5f, 0.5f}, {0.5f, 0.5f}, false, false, false},  // anchored at its centre
      {{0, 0}, {1, 1}, false, false, false},              // stretched both ways
      {{0, 0.50001f}, {1, 0.50001f}, false, false, false},
      {{0.00001f, 1}, {1, 1}, false, false, false},
  };
  for (const Case& c : cases) {
    auto& rt = Rect(c.min, c.max);
    SCOPED_TRACE(testing::Message()
                 << c.min.x << "," << c.min.y << " " << c.max.x << "," << c.max.y);
    EXPECT_EQ(Utils::topStretch(rt), c.top);
    EXPECT_EQ(Utils::MiddleStretch(rt), c.middle);
    EXPECT_EQ(Utils::BottomStretch(rt), c.bottom);
    EXPECT_EQ(Utils::IsWidthStratchMode(rt), c.top || c.middle || c.bottom);
  }
}

TEST_F(SceneHelpers, InsetsNegateRightAndTopAndResetFillsTheParent) {
  auto& parent = engine::ui::rect_of(*world().create_object("parent"));
  parent.size_delta = {400, 300};
  engine::SceneObject* child = world().create_object("child", &parent.object());
  auto& rt = engine::ui::rect_of(*child);
  rt.anchor_min = {0, 0};
  rt.anchor_max = {1, 1};
  Utils::SetLeft(rt, 10);
  Utils::SetRight(rt, 20);
  Utils::SetTop(rt, 30);
  Utils::SetBottom(rt, 40);
  EXPECT_EQ(rt.offset_min(), (Vec2{10, 40}));
  EXPECT_EQ(rt.offset_max(), (Vec2{-20, -30}));
  Utils::ResetRect(rt);
  EXPECT_EQ(rt.offset_min(), (Vec2{0, 0}));
  EXPECT_EQ(rt.offset_max(), (Vec2{0, 0}));
  EXPECT_EQ(rt.rect().width, 400);
  EXPECT_EQ(rt.rect().height, 300);
}

TEST_F(SceneHelpers, SafeActiveSkipsObjectsThatAreGone) {
  engine::SceneObject* o = world().create_object("o");
  engine::Ref<engine::SceneObject> ref = o;
  auto* comp = o->add_component<Runner>();
  engine::Ref<Runner> cref = comp;
  Utils::SafeActive(ref, false);
  EXPECT_FALSE(o->active_self());
  Utils::SafeActive(cref, true);
  EXPECT_TRUE(o->active_self());
  engine::destroy(o);
  tick();
  Utils::SafeActive(ref, true);  // nothing happens, no error
  Utils::SafeActive(cref, false);
  Utils::SafeActive(engine::Ref<engine::SceneObject>{}, true);
  EXPECT_FALSE(ref.present());
}

TEST_F(SceneHelpers, ImageOpacityRaycastAndGetOrAdd) {
  engine::SceneObject* o = world().create_object("img");
  auto* img = Utils::GetOrAddComponent<engine::ui::Image>(*o);
  EXPECT_EQ(Utils::GetOrAddComponent<engine::ui::Image>(*o), img);
  img->color = {0.2f, 0.4f, 0.6f, 1.0f};
  Utils::SetOpecity(img, 0.25f);
  EXPECT_EQ(img->color, (Color{0.2f, 0.4f, 0.6f, 0.25f}));
  Utils::SetRaycast(img, false);
  EXPECT_FALSE(img->raycast_target);
  Utils::SetRaycast(img, true);
  EXPECT_TRUE(img->raycast_target);
  Utils::SetOpecity(nullptr, 0.5f);
  Utils::SetRaycast(nullptr, true);
}

TEST_F(SceneHelpers, VisibleFromTestsTheSixViewPlanes) {
  engine::SceneObject* cam_obj = world().create_object("camera");
  auto* cam = cam_obj->add_component<engine::ui::Camera>();
  cam->orthographic = true;
  cam->ortho_size = 5;
  cam->aspect = 1;
  cam->near_clip = 0.3f;
  cam->far_clip = 100;
  cam_obj->transform().set_local_position({0, 0, -10});
  engine::SceneObject* r_obj = world().create_object("renderer");
  auto* r = r_obj->add_component<engine::Renderer>();
  r->local_bounds = {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
  struct Case {
    engine::Vec3 at;
    bool ortho, perspective;
  };
  // A perspective camera of 90 degrees sees x and y up to the distance from the camera.
  const Case cases[] = {
      {{0, 0, 0}, true, true},
      {{5.4f, 0, 0}, true, true},  // the box reaches the left and right planes
      {{5.6f, 0, 0}, false, true},
      {{0, -5.6f, 0}, false, true},
      {{0, 11.2f, 0}, false, false},   // the box's far side sees y up to 10.5
      {{0, 0, -10.9f}, false, false},  // behind the near plane
      {{0, 0, 90.4f}, true, true},     // reaches the far plane
      {{0, 0, 90.6f}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z);
    r_obj->transform().set_local_position(c.at);
    cam->orthographic = true;
    EXPECT_EQ(Utils::IsVisibleFrom(r, cam), c.ortho);
    cam->orthographic = false;
    cam->field_of_view = 90;
    EXPECT_EQ(Utils::IsVisibleFrom(r, cam), c.perspective);
  }
  EXPECT_FALSE(Utils::IsVisibleFrom(nullptr, cam));
  // Turned to look along +x, the camera sees what lies in front of it on that axis.
  cam->orthographic = true;
  cam_obj->transform().set_local_position({0, 0, 0});
  cam_obj->transform().set_local_euler_angles({0, 90, 0});
  r_obj->transform().set_local_position({20, 0, 0});
  EXPECT_TRUE(Utils::IsVisibleFrom(r, cam));
  r_obj->transform().set_local_position({-20, 0, 0});
  EXPECT_FALSE(Utils::IsVisibleFrom(r, cam));
}

TEST_F(SceneHelpers, LateCallBackRunsOneFrameLater) {
  auto* owner = world().create_object("owner")->add_component<Runner>();
  int calls = 0;
  owner->start(Utils::CoLateCallBack([&calls] { ++calls; }));
  EXPECT_EQ(calls, 0);
  tick();
  EXPECT_EQ(calls, 1);
  tick();
  EXPECT_EQ(calls, 1);
  owner->start(Utils::CoLateCallBack(nullptr));
  tick();
}

class ScreenCapture : public SceneHelpers {
 protected:
  void SetUp() override {
    SceneHelpers::SetUp();
    engine::Screen::set_size(8, 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 8; ++x) engine::Screen::set_pixel(x, y, Shade(x, y));
  }
  void TearDown() override {
    engine::Screen::set_size(1080, 1920);
    SceneHelpers::TearDown();
  }
  static Color Shade(int x, int y) { return {x * 0.1f, y * 0.1f, 0.5f, 1.0f}; }
  static Color Stored(Color c) {  // as the texture keeps it, in steps of 1/255
    Texture2D t(1, 1, false);
    t.set_pixel(0, 0, c);
    return t.pixel(0, 0);
  }
};

TEST_F(ScreenCapture, ReadsTheRectangleAtTheEndOfTheFrame) {
  auto* owner = world().create_object("owner")->add_component<Runner>();
  std::unique_ptr<Texture2D> got;
  int live_before = Texture2D::live_count();
  owner->start(Utils::CoScreenCapture(
      4, 3, 1, 0, {2, 1, 3, 2}, [&got](std::unique_ptr<Texture2D> t) { got = std::move(t); }));
  EXPECT_EQ(Texture2D::live_count(), live_before + 1);  // made at once, filled later
  EXPECT_EQ(got, nullptr);
  // A pixel drawn during the frame is in the capture: it reads after everything is drawn.
  engine::Screen::set_pixel(2, 1, {1, 1, 1, 1});
  tick();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width(), 4);
  EXPECT_EQ(got->height(), 3);
  EXPECT_FALSE(got->mipmaps());
  EXPECT_EQ(got->apply_count(), 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      Color want{0, 0, 0, 0};
      if (x >= 1 && y < 2)
        want = (x == 1 && y == 0) ? Color{1, 1, 1, 1} : Stored(Shade(x + 1, y + 1));
      EXPECT_EQ(got->pixel(x, y), want);
    }
  }
}

TEST_F(ScreenCapture, WithoutACallbackLeavesNoTextureAndOutsideTheEndOfFrameReadsNothing) {
  auto* owner = world().create_object("owner")->add_component<Runner>();
  int live_before = Texture2D::live_count();
  owner->start(Utils::CoScreenCapture(2, 2, 0, 0, {0, 0, 2, 2}, nullptr));
  tick();
  EXPECT_EQ(Texture2D::live_count(), live_before);
  Texture2D t(2, 2, false);
  EXPECT_FALSE(t.read_pixels({0, 0, 2, 2}, 0, 0));
  EXPECT_EQ(t.pixel(0, 0), (Color{0, 0, 0, 0}));
}

// A texture whose pixel (x, y) holds x / 10 in red, y / 10 in green, x + y in blue / 20.
std::unique_ptr<Texture2D> Ramp(int w, int h) {
  auto t = std::make_unique<Texture2D>(w, h, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->set_pixel(x, y, {x / 10.0f, y / 10.0f, (x + y) / 20.0f, 1.0f});
  return t;
}

// The mean of the source pixels with x in [x0, x1) and y in [y0, y1), as the texture keeps it.
Color Mean(const Texture2D& src, int x0, int x1, int y0, int y1) {
  float r = 0, g = 0, b = 0, a = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color c = src.pixel(x, y);
      r += c.r, g += c.g, b += c.b, a += c.a, ++n;
    }
  Texture2D one(1, 1, false);
  one.set_pixel(0, 0, {r / n, g / n, b / n, a / n});
  return one.pixel(0, 0);
}

TEST(ResizeTexture, BoxFilterCases) {
  struct Case {
    int sw, sh;
    Vec2 size;
    int x, y;            // target pixel
    int x0, x1, y0, y1;  // its source box
  };
  const Case cases[] = {
      // 4 × 4 to 2 × 2: the box of (0, 0) is cut at the edge.
      {4, 4, {2, 2}, 0, 0, 0, 1, 0, 1},
      {4, 4, {2, 2}, 1, 0, 1, 3, 0, 1},
      {4, 4, {2, 2}, 0, 1, 0, 1, 1, 3},
      {4, 4, {2, 2}, 1, 1, 1, 3, 1, 3},
      // 6 × 3 to 2 × 1: half box 1.5 wide, 1.5 high.
      {6, 3, {2, 1}, 0, 0, 0, 2, 0, 2},
      {6, 3, {2, 1}, 1, 0, 1, 5, 0, 2},
      // Upscaling 2 × 2 to 4 × 4 repeats source pixels (half box 0.25), except where the centre
      // falls on a source pixel's edge: then the box takes both sides.
      {2, 2, {4, 4}, 0, 0, 0, 1, 0, 1},
      {2, 2, {4, 4}, 1, 0, 0, 1, 0, 1},
      {2, 2, {4, 4}, 2, 3, 0, 2, 1, 2},
      {2, 2, {4, 4}, 3, 2, 1, 2, 0, 2},
      // The same size keeps each pixel with its neighbours' halves: box of three at most.
      {3, 3, {3, 3}, 1, 1, 0, 2, 0, 2},
      // Fractional sizes are truncated for the texture and kept for the rest: pixel 3 of the
      // 2 × 2 target has x = 3 mod 2.5 = 0.5 and y = floor(3 / 2.5) = 1.
      {4, 4, {2.5f, 2.9f}, 1, 1, 0, 2, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.size.x << "x" << c.size.y
                                    << " at " << c.x << "," << c.y);
    auto src = Ramp(c.sw, c.sh);
    std::vector<Color> before = src->pixels();
    auto out = Utils::ResizeTexture(*src, c.size);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->width(), static_cast<int>(c.size.x));
    EXPECT_EQ(out->height(), static_cast<int>(c.size.y));
    EXPECT_FALSE(out->mipmaps());
    EXPECT_EQ(out->apply_count(), 1);
    EXPECT_EQ(out->pixel(c.x, c.y), Mean(*src, c.x0, c.x1, c.y0, c.y1));
    EXPECT_EQ(src->pixels(), before);
  }
}

TEST(ResizeTexture, BelowOnePixelGivesNoTexture) {
  auto src = Ramp(4, 4);
  for (Vec2 size : {Vec2{0, 2}, Vec2{2, 0}, Vec2{0.9f, 3}, Vec2{-1, -1}}) {
    EXPECT_EQ(Utils::ResizeTexture(*src, size), nullptr) << size.x << "x" << size.y;
  }
}

TEST(Texture, PixelsStoreBytesAndIgnoreWritesOutside) {
  Texture2D t(2, 1, true);
  EXPECT_TRUE(t.mipmaps());
  t.set_pixel(1, 0, {1, 0.5f, 0, 2});
  t.set_pixel(2, 0, {1, 1, 1, 1});
  t.set_pixel(-1, 0, {1, 1, 1, 1});
  EXPECT_EQ(t.pixel(1, 0), (Color{1, 128 / 255.0f, 0, 1}));
  EXPECT_EQ(t.pixel(0, 0), (Color{0, 0, 0, 0}));
  EXPECT_EQ(t.pixel(5, 5), (Color{0, 0, 0, 0}));
  EXPECT_FALSE(t.set_pixels({Color{}}));
  EXPECT_EQ((std::vector<uint8_t>(t.bytes().begin() + 4, t.bytes().end())),
            (std::vector<uint8_t>{255, 128, 0, 255}));
}

}  // namespace
