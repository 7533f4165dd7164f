// The press components on controls: repeats and the long press of ButtonPress on game time, the
// one-shot ButtonLongPress, DragPressEvent's tap, long-press and drag rules, CustomButton's
// scales, sounds and disabled state, and ButtonTapBase's looks and red dot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "ui/UiWorld.h"
#include "ui/service/RedDotBase.h"
#include "ui/widgets/ButtonLongPress.h"
#include "ui/widgets/ButtonPress.h"
#include "ui/widgets/ButtonTapBase.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/DragPressEvent.h"

// A red-dot kind for the tests, known to the type registry by its class name.
class RedDotPressTest : public RedDotBase {
 public:
  // Empty because the tests look only at whether this component is added and how often, not at
  // what it does on an event.
  void HandleRedDotEvent() override {}
};

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using engine::ui::Vec2;

// Gives each test a fresh control on the front canvas with no press component on it; the test adds
// the one it examines and drives it with simulated pointer input and counted frames.
class PressButtonsTest : public UiWorld {
 protected:
  // The base set-up has to run first, since the lines after it use the GuiManager and its front
  // canvas.
  void SetUp() override {
    UiWorld::SetUp();
    engine::ui::set_drag_threshold(10.0f);
    // At 200 by 200 the edges lie 100 units from the centre, so a pointer moved 300 units sideways
    // is clearly off the control, while the moves of up to 90 units in the drag cases stay on it.
    control = PopupTemplates::Child(GuiManager::Instance()->FrontCanvas()->object(), "Control",
                                    {0, 0}, {200, 200});
    control->add_component<engine::ui::Image>();
  }
  // Sets the length of the coming frames. It runs one frame itself, so call it before a press, or
  // that frame counts towards the hold.
  void SetStep(double seconds) {
    // The cast is unchecked: it holds only while the world runs on a ManualTimeSource.
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(seconds);
    world().tick();
  }
  Vec2 Centre() const { return drv::world_rect(control).center(); }

  engine::SceneObject* control = nullptr;
};

TEST_F(PressButtonsTest, ButtonPressRepeatsEveryTenthOfASecondAndTurnsLongAtItsTime) {
  struct Case {
    const char* what;
    double step;
    float scale;
    int frames;  // frames held after the press
    int presses, long_presses;
  };
  // The hold is frames × step × scale. For example, 60 frames of 1/60 s make 1 s: presses at 0,
  // 0.1, 0.2, 0.3 and 0.4, then long presses at 0.5 to 1.0, which gives 5 and 6. The coarse case
  // ends its frames at 0.15, 0.3, 0.45 and 0.6 s with one step each: three presses join the first
  // one, and the last step, past 0.5 s, is long.
  const Case cases[] = {
      {"released at 0.25 s: presses at 0, 0.1 and 0.2", 1.0 / 60.0, 1.0f, 15, 3, 0},
      {"held 0.45 s: five presses", 1.0 / 60.0, 1.0f, 27, 5, 0},
      {"the step due at 0.5 s is the first long one", 1.0 / 60.0, 1.0f, 30, 5, 1},
      {"long presses every 0.1 s from then on", 1.0 / 60.0, 1.0f, 60, 5, 6},
      {"coarse frames: at most one step a frame, none before its time", 0.15, 1.0f, 4, 4, 1},
      {"exact frames of 0.05 s", 0.05, 1.0f, 20, 5, 6},
      {"game time: at half speed 0.5 s of frames is 0.25 s held", 1.0 / 60.0, 0.5f, 30, 3, 0},
  };
  // One component serves all cases, so every press must also start its count of held time and
  // steps afresh.
  auto* press = control->add_component<ButtonPress>();
  int presses = 0, long_presses = 0;
  press->onPress.add([&] { ++presses; });
  press->onLongPress.add([&] { ++long_presses; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world().time().set_time_scale(c.scale);
    SetStep(c.step);
    presses = long_presses = 0;
    ASSERT_TRUE(drv::press(control));
    EXPECT_EQ(presses, 1);  // the first step runs on the press
    // The first press was counted before any frame ran, so these frames account for the remaining
    // steps only.
    world().run_frames(c.frames);
    drv::release(control);
    EXPECT_FALSE(press->IsPressing());
    // Another 30 frames after the release, before the totals are compared, would reveal a repeat
    // that went on without the pointer.
    world().run_frames(30);
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(long_presses, c.long_presses);
  }
  // The last case leaves the scale at 0.5.
  world().time().set_time_scale(1.0f);
}

TEST_F(PressButtonsTest, ButtonPressStopsWhenThePointerLeavesOrTheControlHides) {
  auto* press = control->add_component<ButtonPress>();
  int presses = 0;
  press->onPress.add([&] { ++presses; });
  drv::press(control);
  // Seven frames of 1/60 s are about 0.117 s, enough for the step at 0.1 s but not for the one at
  // 0.2 s.
  world().run_frames(7);  // the step at 0.1 s
  engine::ui::pointer_move({Centre().x + 300, Centre().y});
  world().run_frames(30);
  // The press itself and the step at 0.1 s; the 30 frames with the pointer outside add nothing,
  // although it is still down.
  EXPECT_EQ(presses, 2);
  engine::ui::pointer_release({Centre().x + 300, Centre().y});
  presses = 0;
  drv::press(control);
  // Hiding ends the press for good: the control is shown again at once with the pointer never
  // released, yet only the initial press is counted.
  control->set_active(false);
  control->set_active(true);
  world().run_frames(30);
  EXPECT_EQ(presses, 1);
  drv::release(control);
}

TEST_F(PressButtonsTest, ButtonLongPressFiresOnceAfterItsHoldTime) {
  struct Case {
    const char* what;
    float hold_time;
    double held;
    int fired;
  };
  const Case cases[] = {
      {"released at 0.99 s: nothing", 1.0f, 0.99, 0},
      {"held past 1 s: once", 1.0f, 1.01, 1},
      {"held 3 s: still once", 1.0f, 3.0, 1},
      {"SetPressTime shortens it", 0.3f, 0.5, 1},
  };
  // The cases differ from the hold time by as little as 0.01 s, so the frames must be that fine;
  // frames of 1/60 s could not tell 0.99 s from 1.01 s.
  SetStep(0.01);
  auto* lp = control->add_component<ButtonLongPress>();
  int fired = 0;
  lp->onLongPress.add([&] { ++fired; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fired = 0;
    lp->SetPressTime(c.hold_time);
    drv::hold(control, c.held);
    // These 120 frames last 1.2 s, longer than the longest hold time of 1 s, so a timer left
    // running after an early release would still fire and be counted.
    world().run_frames(120);
    EXPECT_EQ(fired, c.fired);
  }
}

TEST_F(PressButtonsTest, DragPressEventTellsTapsLongPressesAndDragsApart) {
  struct Move {
    double wait;  // seconds of frames before the move
    float x;      // offset from the press point
  };
  struct Case {
    const char* what;
    std::vector<Move> moves;
    double before_release;
    std::vector<std::string> events;
  };
  // The drag distance is 20 units. In the second case the move to 25 starts the drag without an
  // event, the move to 30 reports the full 30, and the move to 40 reports the 10 since then. In
  // the third case the wait of 0.3 s comes first, so 15, 25 and 90 report steps of 15, 10 and 65,
  // and even the last stays a long press.
  const Case cases[] = {
      {"a short move in time is no drag and releases as a tap",
       {{0.05, 10}},
       0.0,
       {"down", "up(tap)"}},
      {"a move past the threshold drags; the next move reports from the press point",
       {{0.05, 25}, {0.0, 30}, {0.0, 40}},
       0.0,
       {"down", "drag(30)", "drag(10)", "up(no tap)"}},
      {"past the long-press time moves report long presses and never turn into a drag",
       {{0.3, 15}, {0.0, 25}, {0.0, 90}},
       0.0,
       {"down", "long(15)", "long(10)", "long(65)", "up(no tap)"}},
      {"a press held past the long-press time is no tap", {}, 0.25, {"down", "up(no tap)"}},
      {"a quick press without moves is a tap", {}, 0.1, {"down", "up(tap)"}},
  };
  auto* dp = control->add_component<DragPressEvent>();
  // The component's own distance, separate from the event system's threshold of 10 set in SetUp.
  dp->SetDragEventValue(20.0f);
  std::vector<std::string> events;
  dp->AddDownEvent([&] { events.push_back("down"); });
  dp->AddUpEvent([&](bool tap) { events.push_back(tap ? "up(tap)" : "up(no tap)"); });
  // Only the horizontal part is recorded, cut to a whole number, since the moves keep the height
  // of the press point.
  dp->AddLongPressEvent(
      [&](Vec2 d) { events.push_back("long(" + std::to_string(static_cast<int>(d.x)) + ")"); });
  dp->AddDragEvent(
      [&](Vec2 d) { events.push_back("drag(" + std::to_string(static_cast<int>(d.x)) + ")"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    const Vec2 at = Centre();
    engine::ui::pointer_press(at);
    EXPECT_EQ(dp->m_downPosition, at);
    Vec2 last = at;
    for (const Move& m : c.moves) {
      // A wait of 0 runs no frames, so such a move follows the previous one within the same frame.
      if (m.wait > 0) world().run_seconds(m.wait);
      last = {at.x + m.x, at.y};
      engine::ui::pointer_move(last);
    }
    if (c.before_release > 0) world().run_seconds(c.before_release);
    // Releases where the last move ended, or at the press point if there was none, so the release
    // adds no movement of its own.
    engine::ui::pointer_release(last);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(dp->GetPointerEventData().position, last);
  }
  // ClearEvent drops the long-press and drag handlers only.
  dp->ClearEvent();
  events.clear();
  // 50 units is past the distance of 20, so the release is still no tap: the drag is recognised
  // even with no handler left to report it.
  drv::drag(control, {50, 0}, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up(no tap)"}));
}

TEST_F(PressButtonsTest, CustomButtonScalesItsObjectsPlaysItsSoundsAndIgnoresAllWhenDisabled) {
  struct Case {
    const char* what;
    bool mirror, enabled;
    engine::Vec3 pressed, released;
    std::vector<ButtonSound> sounds;
    int clicks;
  };
  const engine::Vec3 untouched{1, 1, 1};
  // Mirroring flips the sign of x only, and it stays flipped after the release: 0.8 becomes -0.8
  // and 1 becomes -1. A disabled button must leave the scale at 1 and give no sound or click.
  const Case cases[] = {
      {"pressed and released",
       false,
       true,
       {0.8f, 0.8f, 0.8f},
       {1, 1, 1},
       {ButtonSound::Btn_Normal, ButtonSound::Effect_Back},
       1},
      {"mirrored",
       true,
       true,
       {-0.8f, 0.8f, 0.8f},
       {-1, 1, 1},
       {ButtonSound::Btn_Normal, ButtonSound::Effect_Back},
       1},
      {"disabled", false, false, untouched, untouched, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* o = PopupTemplates::Child(*control, "Custom", {0, 0}, {100, 100});
    o->add_component<engine::ui::Image>();
    engine::SceneObject* icon = engine::create_object("Icon", o);
    auto* b = o->add_component<CustomButton>();
    b->m_Mirror = c.mirror;
    b->SetEnabled(c.enabled);
    b->m_DownButtonSound = ButtonSound::Btn_Normal;
    b->m_UpButtonSound = ButtonSound::Effect_Back;
    // The scale goes to the listed objects, so the icon is measured and not the button.
    b->m_ButtonObjectList = {icon};
    int clicks = 0;
    b->AddEvent([&] { ++clicks; });
    ClearSounds();
    // Clears the selection left by the previous case, so that only this press can make the button
    // the selected object.
    engine::ui::set_selected_object(nullptr);
    drv::press(o);
    EXPECT_EQ(icon->transform().local_scale(), c.pressed);
    EXPECT_EQ(engine::ui::selected_object() == o, c.enabled);
    drv::release(o);
    EXPECT_EQ(icon->transform().local_scale(), c.released);
    EXPECT_EQ(SoundList(), c.sounds);
    EXPECT_EQ(clicks, c.clicks);
    engine::destroy(o);
  }
}

TEST_F(PressButtonsTest, CustomButtonEventsKeepTemplateHandlersUntilReset) {
  auto* b = control->add_component<CustomButton>();
  std::vector<std::string> calls;
  // Added straight to the action, this stands for a handler that comes with the template; AddEvent
  // below is the route for handlers from code.
  b->m_ButtonAction.add([&] { calls.push_back("template"); });
  b->AddEvent([&] { calls.push_back("code"); });
  b->SetDownScale(0.9f, 1.1f);
  // A button may list its own object and then scales itself.
  b->m_ButtonObjectList = {control};
  drv::press(control);
  EXPECT_EQ(control->transform().local_scale(), (engine::Vec3{0.9f, 0.9f, 0.9f}));
  drv::release(control);
  EXPECT_EQ(control->transform().local_scale(), (engine::Vec3{1.1f, 1.1f, 1.1f}));
  EXPECT_TRUE(SoundList().empty());  // None plays nothing
  b->ClearEvent();
  drv::click(control);
  // After ClearEvent the action can still be called directly and reaches the template handler,
  // like the click before it.
  b->GetButtonAction()();
  b->ResetEvent();
  drv::click(control);
  // The first click gives "template" and "code"; after ClearEvent the click and the direct call
  // give one "template" each; after ResetEvent the last click gives nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "code", "template", "template"}));
}

TEST_F(PressButtonsTest, ButtonTapBaseShowsItsLooksAndAddsItsRedDotOnce) {
  // SetButton receives the red dot's kind as a string, so the class must be registered under that
  // name first.
  engine::TypeRegistry::add<RedDotPressTest>("RedDotPressTest");
  auto* tap = control->add_component<ButtonTapBase>();
  tap->m_RectButton = &engine::ui::rect_of(*control);
  tap->m_ImageButton = control->add_component<AtlasImage>();
  engine::SceneObject* label = engine::create_object("Label", control);
  label->add_component<engine::ui::Text>();
  // Outline and shadow are two components of the same type on one object, so each is kept by the
  // pointer returned when it is added; a lookup by type could not tell them apart.
  tap->m_TextOutline = label->add_component<engine::ui::Outline>();
  tap->m_TextShadow = label->add_component<engine::ui::Outline>();
  tap->m_Text = label->add_component<LocalizeString>();
  engine::SceneObject* dot = engine::create_object("RedDot", control);
  dot->add_component<engine::ui::Image>();
  tap->m_RedDot = dot->add_component<AtlasImage>();

  struct Case {
    bool active;
    const char* sprite;
    float alpha;
    float height;
  };
  // Only the sprite, the alpha and the height follow the state; the width of 160 and the shadow's
  // red of 189/255 are checked as the same in both.
  const Case cases[] = {{true, "Button2", 1.0f, 100.0f},
                        {false, "Button5", 150.0f / 255.0f, 85.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active);
    tap->ActionButton(c.active);
    EXPECT_EQ(tap->m_ImageButton->GetImageName(), c.sprite);
    EXPECT_EQ(tap->m_ImageButton->GetAtlasType(), AtlasType::UIRESDEFAULT);
    EXPECT_EQ(label->get_component<engine::ui::Text>()->color().a, c.alpha);
    EXPECT_EQ(tap->m_TextOutline->effect_color.a, c.alpha);
    EXPECT_EQ(tap->m_TextShadow->effect_color.r, 189.0f / 255.0f);
    EXPECT_EQ(tap->GetRectTransform()->size_delta, (Vec2{160.0f, c.height}));
  }
  // An empty key hides the dot and adds nothing.
  tap->SetButton("ui_tab_hero", nullptr, true, "");
  EXPECT_FALSE(dot->active_self());
  EXPECT_EQ(dot->get_component<RedDotBase>(), nullptr);
  // A key adds its kind and shows the dot, once.
  int pressed = 0;
  tap->SetButton(
      "ui_tab_hero", [&] { ++pressed; }, true, "RedDotPressTest");
  tap->SetButton(
      "ui_tab_hero", [&] { ++pressed; }, false, "RedDotPressTest");
  EXPECT_TRUE(dot->active_self());
  // Two calls with the same key leave one component, so setting the button again must find the
  // existing one and not add another.
  EXPECT_EQ(dot->components_in_children<RedDotBase>(true).size(), 1u);
  EXPECT_EQ(tap->m_Text->Key(), "ui_tab_hero");
  // The second call passed false, so the button now has its inactive look.
  EXPECT_EQ(tap->m_ImageButton->GetImageName(), "Button5");
  tap->SetRedDot(false);
  EXPECT_FALSE(tap->GetReddot()->active_self());
  // Selecting calls the callback, then plays the tap sound.
  ClearSounds();
  tap->SelectButton();
  // SetButton was given a counting callback twice, yet one selection counts once: callbacks do not
  // pile up.
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(SoundList(), (std::vector<ButtonSound>{ButtonSound::Btn_Tap}));
  EXPECT_FLOAT_EQ(Sounds().front().volume,
                  0.75f);  // a sound of the UI sound bundle: three quarters
}

}  // namespace
}  // namespace uitest
