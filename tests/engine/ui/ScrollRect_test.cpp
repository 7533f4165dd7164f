#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/ui/controls.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

// A view 300 × 500 on a canvas, its content 300 × 2500 hung from the viewport's top left corner:
// 2000 units to scroll.
class ScrollRectTest : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    SceneObject* canvas = world().create_object("Front");
    canvas->add_component<Canvas>();
    rect_of(*canvas).stretch();
    SceneObject* viewObj = world().create_object("View", canvas);
    rect_of(*viewObj).size_delta = {300, 500};
    view = viewObj->add_component<ScrollRect>();
    SceneObject* viewport = world().create_object("Viewport", viewObj);
    rect_of(*viewport).stretch();
    SceneObject* contentObj = world().create_object("Content", viewport);
    content = &rect_of(*contentObj);
    content->anchor_min = content->anchor_max = content->pivot = {0, 1};
    content->size_delta = {300, 2500};
    view->content = content;
    view->viewport = &rect_of(*viewport);
    view->on_value_changed.add([this](Vec2 v) { raised.push_back(v.y); });
  }

  ScrollRect* view = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> raised;
};

TEST_F(ScrollRectTest, TheNormalizedPositionIsReadFromTheContentAndMovesIt) {
  struct Case {
    float contentY;  // how far the content is scrolled up
    float normalized;
  };
  const Case cases[] = {{0, 1}, {500, 0.75f}, {1000, 0.5f}, {2000, 0}, {2500, -0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contentY);
    content->anchored_position.y = c.contentY;
    EXPECT_EQ(view->vertical_normalized_position(), c.normalized);
    content->anchored_position.y = 0;
    view->set_vertical_normalized_position(c.normalized);
    EXPECT_EQ(content->anchored_position.y, c.normalized < 0 ? 2000 : c.contentY);  // set: clamped
  }
  // A content that fits the view keeps the value set.
  content->size_delta = {300, 200};
  view->set_vertical_normalized_position(0.3f);
  EXPECT_EQ(view->vertical_normalized_position(), 0.3f);
  EXPECT_EQ(content->anchored_position.y, 2000);  // not moved
}

TEST_F(ScrollRectTest, AContentMovedByCodeOrVelocityNotifiesOnceInTheLateUpdateAndStopsAtTheEnds) {
  world().tick();
  raised.clear();
  content->anchored_position.y = 1000;
  EXPECT_TRUE(raised.empty());
  world().tick();
  EXPECT_EQ(raised, (std::vector<float>{0.5f}));
  world().tick();
  EXPECT_EQ(raised.size(), 1u);  // unmoved: no notification

  // A glide: 1/60 s a frame, slowed by 0.135 per second, held at the end.
  raised.clear();
  view->velocity = {0, 6000};
  world().tick();
  EXPECT_EQ(content->anchored_position.y, 1100);
  EXPECT_LT(view->velocity.y, 6000);
  EXPECT_GT(view->velocity.y, 5000);
  for (int f = 0; f < 30; ++f) world().tick();
  EXPECT_EQ(content->anchored_position.y, 2000);
  EXPECT_EQ(view->velocity, (Vec2{0, 0}));
  EXPECT_EQ(raised.back(), 0);
  const size_t notices = raised.size();
  world().tick();
  EXPECT_EQ(raised.size(), notices);

  // A jump past the start is held there.
  content->anchored_position.y = -300;
  world().tick();
  EXPECT_EQ(content->anchored_position.y, 0);
  EXPECT_EQ(raised.back(), 1);
}

TEST_F(ScrollRectTest, TheDriverScrollsByUnitsToPositionsAndFlings) {
  EXPECT_TRUE(driver::scroll_by(&view->object(), {0, 400}));
  EXPECT_EQ(content->anchored_position.y, 400);
  EXPECT_TRUE(driver::scroll_by(&content->object(), {0, 5000}));  // from inside the view too
  EXPECT_EQ(content->anchored_position.y, 2000);                  // held at the end
  EXPECT_TRUE(driver::scroll_to("Front/View", {0, 1}));
  EXPECT_EQ(content->anchored_position.y, 0);
  EXPECT_TRUE(driver::fling(&view->object(), {0, 600}));
  world().tick();
  EXPECT_FLOAT_EQ(content->anchored_position.y, 10);  // 1/60 s at 600
  view->object().set_active(false);
  EXPECT_FALSE(driver::scroll_by(&view->object(), {0, 10}));
  EXPECT_FALSE(driver::scroll_to("Front/None", {0, 0}));
}

TEST_F(ScrollRectTest, ElasticContentOvershootsWhileDraggedAndSpringsBackAfterRelease) {
  view->viewport->object().add_component<Image>();  // something to press on
  struct Case {
    MovementType type;
    float startY;  // the content's scroll before the drag
    float dragY;   // the pointer's way (positive: up)
    float heldY;   // the content while the pointer is still held
  };
  const Case cases[] = {
      {MovementType::Clamped, 0, -300, 0},       // past the top: held at the end
      {MovementType::Clamped, 2000, 300, 2000},  // past the bottom
      {MovementType::Elastic, 0, -300, -300},    // overshoots the top
      {MovementType::Elastic, 2000, 300, 2300},  // overshoots the bottom
      {MovementType::Elastic, 1000, 300, 1300},  // inside: as clamped
      {MovementType::Clamped, 1000, -300, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.type == MovementType::Elastic ? "elastic " : "clamped ")
                                      << c.startY << " by " << c.dragY);
    view->movement_type = c.type;
    content->anchored_position.y = c.startY;
    world().tick();
    const Vec2 at = view->viewport->world_rect().center();
    pointer_press(at);
    pointer_move(at + Vec2{0, c.dragY});
    for (int f = 0; f < 5; ++f) world().tick();  // held: no spring back
    EXPECT_EQ(content->anchored_position.y, c.heldY);
    pointer_release(at + Vec2{0, c.dragY});
    world().tick();
    const float end = std::clamp(c.heldY, 0.0f, 2000.0f);
    if (c.heldY != end) {  // on its way back, not there in one frame
      EXPECT_GT(std::fabs(content->anchored_position.y - c.heldY), 1.0f);
      EXPECT_GT(std::fabs(content->anchored_position.y - end), 1.0f);
    }
    for (int f = 0; f < 60; ++f) world().tick();  // a second at 1/60 s
    EXPECT_EQ(content->anchored_position.y, end);
    EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 1.0f - end / 2000.0f);
  }
  // Elastic: a position set past an end is taken, then springs back; clamped: held at the end.
  view->movement_type = MovementType::Elastic;
  view->set_vertical_normalized_position(1.05f);
  EXPECT_EQ(content->anchored_position.y, -100);
  for (int f = 0; f < 60; ++f) world().tick();
  EXPECT_EQ(content->anchored_position.y, 0);
  view->movement_type = MovementType::Clamped;
  view->set_vertical_normalized_position(1.05f);
  EXPECT_EQ(content->anchored_position.y, 0);
}

}  // namespace
}  // namespace engine::ui
