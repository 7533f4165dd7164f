// Pointer moves of the event system: when a press turns into a drag and where the drag goes,
// when a control hears that the pointer left it, the selected object, and the UI driver's press,
// hold and drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/ui/UiBoxes.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"

namespace engine::ui {
namespace {

// Writes every notification it hears to one log.
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerDragHandler,
                 public PointerExitHandler {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void on_pointer_down(Vec2) override { log->push_back(name + ".down"); }
  void on_pointer_up(Vec2) override { log->push_back(name + ".up"); }
  void on_pointer_click(Vec2) override { log->push_back(name + ".click"); }
  void on_drag(const PointerEvent& e) override {
    log->push_back(name + ".drag(" + std::to_string(static_cast<int>(e.delta.x)) + ")");
  }
  void on_pointer_exit(const PointerEvent&) override { log->push_back(name + ".exit"); }
};

// Drags only: a scroll view's place in the hierarchy.
class DragOnly : public Component, public PointerDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void on_drag(const PointerEvent& e) override {
    log->push_back("view.drag(" + std::to_string(static_cast<int>(e.delta.x)) + ")");
  }
};

// Presses and clicks only: a button inside a scroll view.
class Pressable : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void on_pointer_down(Vec2) override { log->push_back("plain.down"); }
  void on_pointer_up(Vec2) override { log->push_back("plain.up"); }
  void on_pointer_click(Vec2) override { log->push_back("plain.click"); }
};

// Destroys its object on the frame after the press: a popup closing under a held finger.
class DestroyedWhenPressed : public Component, public PointerDownHandler {
 public:
  bool pressed = false;
  void on_pointer_down(Vec2) override { pressed = true; }
  void on_update() override {
    if (pressed) engine::destroy(&object());
  }
};

// Keeps the points it was pressed at: a full-screen touch area over a map.
class PressPoints : public Component, public PointerDownHandler {
 public:
  std::vector<Vec2> points;
  void on_pointer_down(Vec2 at) override { points.push_back(at); }
};

class EventSystemTest : public engine::testing::Harness {
 protected:
  void TearDown() override {
    InputSim::reset();
    set_drag_threshold(kept_threshold);  // the tests after these run with the default
    Harness::TearDown();
  }
  void SetUp() override {
    Harness::SetUp();
    InputSim::reset();
    kept_threshold = drag_threshold();
    set_drag_threshold(10.0f);
    canvas = world().create_object("C");
    rect_of(*canvas).stretch();
    canvas->add_component<Canvas>();
    view = Box(*canvas, "View", {0, 0}, {600, 600});
    button = Box(*view, "Button", {0, 0}, {100, 100});
  }
  float kept_threshold = 0.0f;
  SceneObject* Box(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    return uitesting::Box(parent, name, pos, size);
  }
  Listener* Listen(SceneObject& o, const char* name) {
    auto* l = o.add_component<Listener>();
    l->log = &log;
    l->name = name;
    return l;
  }
  Vec2 Centre() const { return driver::world_rect(button).center(); }

  std::vector<std::string> log;
  SceneObject* canvas = nullptr;
  SceneObject* view = nullptr;
  SceneObject* button = nullptr;
};

TEST_F(EventSystemTest, APressDragsPastTheThresholdAndTheFirstDeltaCoversTheWholeWay) {
  struct Case {
    const char* what;
    bool in_view;              // a button that does not drag, inside a view that does
    std::vector<float> moves;  // x offsets from the press point
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a move short of the threshold is no drag and the click follows",
       false,
       {6},
       {"button.down", "button.up", "button.click"}},
      {"the drag starts at the threshold with the whole way, then step by step",
       false,
       {4, 10, 25},
       {"button.down", "button.drag(10)", "button.drag(15)", "button.up", "button.click"}},
      {"a drag handled elsewhere releases the button at once and cancels its click",
       true,
       {12, 20},
       {"plain.down", "plain.up", "view.drag(12)", "view.drag(8)"}},
  };
  Listen(*button, "button");
  SceneObject* plain = Box(*view, "Plain", {200, 0}, {100, 100});
  auto* p = plain->add_component<Pressable>();
  p->log = &log;
  view->add_component<DragOnly>()->log = &log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    const Vec2 at = driver::world_rect(c.in_view ? plain : button).center();
    pointer_press(at);
    for (float x : c.moves) pointer_move({at.x + x, at.y});
    pointer_release({at.x + c.moves.back(), at.y});
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(EventSystemTest, ThePointerOfInputPressesMovesAndReleasesOncePerFrame) {
  Listen(*button, "button");
  canvas->add_component<EventSystem>();
  const Vec2 at = Centre();
  InputSim::press(at);
  tick();
  EXPECT_TRUE(Input::pointer_held());
  InputSim::move({at.x + 15, at.y});
  tick();
  EXPECT_TRUE(Input::pointer_moved());
  EXPECT_EQ(Input::pointer_position(), (Vec2{at.x + 15, at.y}));
  tick();  // no move this frame: no notification
  EXPECT_FALSE(Input::pointer_moved());
  InputSim::move({at.x + 25, at.y});
  tick();
  InputSim::release({at.x + 25, at.y});
  tick();
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.drag(15)", "button.drag(10)",
                                           "button.up", "button.click"}));
  // A move queued without a press moves nothing.
  log.clear();
  InputSim::move(at);
  tick();
  EXPECT_FALSE(Input::pointer_moved());
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, TouchesHoldTheirPositionsAndMoveInTheFrameTheyWereSet) {
  EXPECT_EQ(Input::touch_count(), 0);
  InputSim::touches({{100, 100}, {200, 100}});
  EXPECT_EQ(Input::touch_count(), 0);  // from the next frame
  tick();
  ASSERT_EQ(Input::touch_count(), 2);
  EXPECT_EQ(Input::touch_position(1), (Vec2{200, 100}));
  EXPECT_EQ(Input::touch_delta(0), (Vec2{0, 0}));  // a new finger has not moved
  InputSim::touches({{90, 100}, {215, 100}});
  tick();
  EXPECT_EQ(Input::touch_delta(0), (Vec2{-10, 0}));
  EXPECT_EQ(Input::touch_delta(1), (Vec2{15, 0}));
  tick();  // held still: the same positions, no movement
  EXPECT_EQ(Input::touch_count(), 2);
  EXPECT_EQ(Input::touch_position(0), (Vec2{90, 100}));
  EXPECT_EQ(Input::touch_delta(1), (Vec2{0, 0}));
  EXPECT_EQ(Input::touch_position(2), (Vec2{0, 0}));
  InputSim::touches({{95, 100}});
  tick();
  EXPECT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::touch_delta(0), (Vec2{5, 0}));
  InputSim::touches({});
  tick();
  EXPECT_EQ(Input::touch_count(), 0);
}

TEST_F(EventSystemTest, TheExitHandlerHearsOnceWhenThePointerLeavesItsObject) {
  Listen(*button, "button");
  set_drag_threshold(1000.0f);  // moves without drags
  const Vec2 at = Centre();
  pointer_press(at);
  pointer_move({at.x + 40, at.y});  // still over the button
  EXPECT_EQ(log, (std::vector<std::string>{"button.down"}));
  pointer_move({at.x + 80, at.y});  // over the view only
  pointer_move({at.x + 90, at.y});
  pointer_move({at.x, at.y});  // back: no second exit in this press
  pointer_release(at);
  EXPECT_EQ(log,
            (std::vector<std::string>{"button.down", "button.exit", "button.up", "button.click"}));
  // Without a press a move does nothing.
  log.clear();
  pointer_move({at.x + 80, at.y});
  EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, EveryPressCountsWithItsPointAndIsHeldUntilItsRelease) {
  Listen(*button, "button");
  const int64_t before = pointer_press_count();
  EXPECT_FALSE(pointer_held());
  pointer_press(Centre());
  EXPECT_EQ(pointer_press_count(), before + 1);
  EXPECT_EQ(last_press_point(), Centre());
  EXPECT_TRUE(pointer_held());
  pointer_release(Centre());
  EXPECT_FALSE(pointer_held());
  // A press on nothing counts too, but holds nothing.
  pointer_press({-50, -50});
  EXPECT_EQ(pointer_press_count(), before + 2);
  EXPECT_EQ(last_press_point(), (Vec2{-50, -50}));
  EXPECT_FALSE(pointer_held());
  pointer_release({-50, -50});
}

TEST_F(EventSystemTest, APressSelectsTheInteractableControlElseNone) {
  auto* b = button->add_component<Button>();
  EXPECT_EQ(selected_object(), nullptr);
  driver::click(button);
  EXPECT_EQ(selected_object(), button);
  b->interactable = false;
  driver::click(button);
  EXPECT_EQ(selected_object(), nullptr);
  set_selected_object(view);
  pointer_press({-50, -50});  // nothing there
  pointer_release({-50, -50});
  EXPECT_EQ(selected_object(), nullptr);
  set_selected_object(view);
  engine::destroy(view);
  tick();
  EXPECT_EQ(selected_object(), nullptr);
}

TEST_F(EventSystemTest, TheDriverHoldsForGameTimeAndDragsOneMovePerFrame) {
  Listen(*button, "button");
  const int64_t before = frame();
  EXPECT_TRUE(driver::hold(button, 0.5));
  EXPECT_EQ(frame() - before, 30);
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
  log.clear();
  EXPECT_TRUE(driver::drag(button, {30, 0}, 3));
  EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.drag(10)", "button.drag(10)",
                                           "button.drag(10)", "button.up", "button.click"}));
  button->set_active(false);
  EXPECT_FALSE(driver::hold(button, 0.1));
  EXPECT_FALSE(driver::drag(button, {30, 0}));
}

// A hold lasts its game time however short the frames (the real clock of a headless client
// runs them a microsecond apart), and gives up when the game time cannot get there: after ten
// times its length of unscaled time at a time scale of 0, after a bounded count of frames on a
// clock that stands still.
TEST_F(EventSystemTest, AHoldLastsItsGameTimeAtAnyFrameLengthAndGivesUpWhereTimeStandsStill) {
  struct Case {
    const char* name;
    double step;
    float scale;
    int64_t frames;
  } cases[] = {
      {"frames of 1/60 s", 1.0 / 60.0, 1.0f, 6},
      {"frames of a microsecond", 1e-6, 1.0f, 100000},
      {"a time scale of 0", 1.0 / 60.0, 0.0f, 121},  // 10 x 0.1 + 1 s of unscaled time
      {"a clock that stands still", 0.0, 1.0f, 660},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    manual_time().set_step(c.step);
    world().time().set_time_scale(c.scale);
    const int64_t before = frame();
    EXPECT_TRUE(driver::hold(button, 0.1));
    EXPECT_NEAR(static_cast<double>(frame() - before), static_cast<double>(c.frames), 2.0);
  }
  manual_time().set_step(1.0 / 60.0);
  world().time().set_time_scale(1.0f);
}

// A tap at a world point goes where the camera shows it: the touch area under the finger hears
// the screen point that the camera turns back into the world point; a point behind the camera
// or off the screen is not tapped.
TEST_F(EventSystemTest, TheDriverTapsAWorldPointWhereTheCameraShowsIt) {
  SceneObject* touch = Box(*canvas, "Touch", {0, 0}, {0, 0});
  rect_of(*touch).stretch();
  auto* heard = touch->add_component<PressPoints>();
  SceneObject* eye = world().create_object("SceneCamera");
  eye->transform().set_position({100, 200, -10});
  auto* camera = eye->add_component<Camera>();
  camera->ortho_size = 960;  // one world unit a pixel
  struct Case {
    Vec3 world;
    bool tapped;
    Vec2 screen;
  } cases[] = {
      {{0, 0, 0}, true, {440, 760}},       // left of and below the camera's middle
      {{-400, 900, 5}, true, {40, 1660}},  // near the top left corner, at any depth
      {{0, 0, -20}, false, {}},            // behind the camera
      {{2000, 0, 0}, false, {}},           // off the screen's right
      {{0, -1000, 0}, false, {}},          // below it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world.x);
    heard->points.clear();
    EXPECT_EQ(driver::tap_world_point(*camera, c.world), c.tapped);
    if (!c.tapped) {
      EXPECT_TRUE(heard->points.empty());
      continue;
    }
    ASSERT_EQ(heard->points.size(), 1u);
    EXPECT_NEAR(heard->points[0].x, c.screen.x, 1e-2f);
    EXPECT_NEAR(heard->points[0].y, c.screen.y, 1e-2f);
    const Vec3 back = screen_to_world_point(*camera, heard->points[0]);
    EXPECT_NEAR(back.x, c.world.x, 1e-2f);
    EXPECT_NEAR(back.y, c.world.y, 1e-2f);
  }
  EXPECT_FALSE(pointer_held());
}

TEST_F(EventSystemTest, AHoldWhoseTargetIsDestroyedMeanwhileAnswersFalseAndLetsGo) {
  button->add_component<DestroyedWhenPressed>();
  EXPECT_FALSE(driver::hold(button, 0.2));
  EXPECT_FALSE(pointer_held());  // let go all the same
}

}  // namespace
}  // namespace engine::ui
