/*
 * Checks layout, pointer input and text measurement by building small trees under canvases in the
 * harness's world and comparing the results with fixed figures. Rectangles are read through the
 * transform and through a parent rectangle passed in, then written back through the setters.
 * Clicks travel from the driver, direct pointer calls or simulated input to a button's handler,
 * which counts them. The click cases build on one another, so their order matters; the table rows
 * of the other tests each make a fresh object.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "engine/ui/UiBoxes.h"
#include "engine/ui/driver.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_in_parent.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"

namespace engine::ui {
namespace {

class CanvasTest : public engine::testing::Harness {
 protected:
  SceneObject* MakeCanvas(const char* name, int order) {
    SceneObject* o = world().create_object(name);
    rect_of(*o).stretch();
    o->add_component<Canvas>()->sorting_order = order;
    return o;
  }
  // The box has to come with an Image, since the click test fetches one from its overlay without
  // adding it or checking for null.
  SceneObject* Box(SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
    return uitesting::Box(parent, name, pos, size);
  }
};

TEST_F(CanvasTest, RectanglesFollowAnchorsPivotAndSize) {
  // Size is the parent's size times the anchor span, plus size_delta; the pivot sits at
  // anchored_position from the anchors. In the last row the width is 200 * 1 + 0 = 200 and the
  // height 100 * 0 + 40 = 40. The pivot is at (100, 50 + 10) in the parent, so the lower edge is
  // at 50 + 60 = 110 in the world.
  struct Case {
    Vec2 amin, amax, pivot, pos, size;
    Rect world;
    Vec2 local;  // the pivot's place from the parent's pivot, its lower left corner
  };
  // The parent is 200 × 100 at (100, 50).
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {190, 95, 20, 10}, {100, 50}},
      {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {105, 55, 20, 10}, {5, 5}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 200, 100}, {100, 50}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 180, 90}, {100, 50}},
      {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 30}, {270, 120, 30, 30}, {200, 100}},
      {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 40}, {100, 110, 200, 40}, {100, 60}},
  };
  SceneObject* canvas = MakeCanvas("C", 0);
  SceneObject* parent = world().create_object("P", canvas);
  RectTransform& prt = rect_of(*parent);
  // With anchors and pivot in the canvas's lower left corner, anchored_position is that corner's
  // place, and the children's local positions count from it.
  prt.anchor_min = prt.anchor_max = {0, 0};
  prt.pivot = {0, 0};
  prt.anchored_position = {100, 50};
  prt.size_delta = {200, 100};
  for (const Case& c : cases) {
    SceneObject* o = world().create_object("o", parent);
    RectTransform& rt = rect_of(*o);
    rt.anchor_min = c.amin;
    rt.anchor_max = c.amax;
    rt.pivot = c.pivot;
    rt.anchored_position = c.pos;
    rt.size_delta = c.size;
    EXPECT_EQ(rt.world_rect(), c.world);
    // Placed in its parent's rectangle read once, and in a parent moved by (10, 20).
    EXPECT_EQ(world_rect_in(rt, prt.world_rect()), c.world);
    // The rectangle passed in decides the place, not the one the parent holds, so the result
    // shifts though the parent has not moved.
    EXPECT_EQ(world_rect_in(rt, {110, 70, 200, 100}),
              (Rect{c.world.x + 10, c.world.y + 20, c.world.width, c.world.height}));
    // The offsets and the edge setters agree with the size relation.
    Vec2 min = rt.offset_min(), max = rt.offset_max();
    // Both offsets are read before either is set, so writing them back has to leave the rectangle
    // unchanged.
    rt.set_offset_min(min);
    rt.set_offset_max(max);
    EXPECT_EQ(rt.world_rect(), c.world);
    // The local position, and its setter moving the anchored position by the difference only.
    EXPECT_EQ(rt.local_position(), c.local);
    // The local and anchored positions may differ, but they move together: in the last row (100,
    // 60) goes to (110, 40) while the anchored position goes from (0, 10) to (10, -10).
    rt.set_local_position(c.local + Vec2{10, -20});
    EXPECT_EQ(rt.anchored_position, (c.pos + Vec2{10, -20}));
    EXPECT_EQ(rt.world_rect().width, c.world.width);
  }
}

TEST_F(CanvasTest, ClicksGoThroughTheRaycastSoOverlaysAndDisabledButtonsCount) {
  SceneObject* back = MakeCanvas("Back", 0);
  SceneObject* front = MakeCanvas("Front", 1);
  int clicks = 0;
  SceneObject* ok = Box(*back, "Ok", {0, 0}, {100, 100});
  ok->add_component<Button>()->on_click.add([&] { ++clicks; });
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int clicks;
  };
  // Declared outside the table because the second case creates it and later cases change it; it is
  // null until then.
  SceneObject* overlay = nullptr;
  const Case cases[] = {
      {"plain", [] {}, 1},
      {"an overlay on a higher canvas takes the press",
       [&] {
         overlay = Box(*front, "Overlay", {0, 0}, {400, 400});
       },
       0},
      {"an overlay that is no raycast target lets it through",
       [&] { overlay->get_component<Image>()->raycast_target = false; }, 1},
      {"a canvas group that does not block raycasts lets it through",
       [&] {
         // Made a raycast target again, so that the group is what lets the press through.
         overlay->get_component<Image>()->raycast_target = true;
         overlay->add_component<CanvasGroup>()->blocks_raycasts = false;
       },
       1},
      {"a disabled button swallows the press",
       [&] { ok->get_component<Button>()->interactable = false; }, 0},
      {"a non-interactable group disables the button",
       [&] {
         // The button's own flag is restored first, which leaves the group on its canvas as the
         // one thing disabling it.
         ok->get_component<Button>()->interactable = true;
         back->add_component<CanvasGroup>()->interactable = false;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    c.arrange();
    // The driver reports true even in the cases where the handler does not run, so the counter is
    // what tells them apart.
    EXPECT_TRUE(driver::click(ok));
    EXPECT_EQ(clicks, c.clicks);
  }
  // A release away from the press target is no click.
  back->get_component<CanvasGroup>()->interactable = true;
  clicks = 0;
  // The button works again and the overlay still lets presses through, so the place of the release
  // is what prevents the click.
  pointer_press(driver::world_rect(ok).center());
  pointer_release({5, 5});
  EXPECT_EQ(clicks, 0);
  // The pointer of Input reaches the event system once per frame.
  back->add_component<EventSystem>();
  // The counter is still 0 here, so a count of 1 after two frames shows that the tap was neither
  // lost nor handled twice.
  InputSim::tap(driver::world_rect(ok).center());
  tick();
  tick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, TextMetricsAndRichTextAreDeterministic) {
  struct Case {
    const char* text;
    int size;
    const char* shown;
    float width, height;
  };
  // A narrow character is 0.55 of the font size wide, a Hangul one the full size, and a line is
  // 1.2 sizes high. Mixed sizes add up in width, 22 + 11 = 33, and the largest sets the height,
  // 48. A colour that can't be read leaves its opening tag in the text, measured like the rest,
  // while the closing tag goes: 18 * 5.5 = 99. The b after \x82 is written \x62 because a hex
  // escape would take a plain b as another digit.
  const Case cases[] = {
      {"abcd", 20, "abcd", 44, 24},
      {"가나", 20, "가나", 40, 24},
      {"<b>ab</b>", 20, "ab", 22, 24},
      {"<size=40>a</size>b", 20, "ab", 33, 48},
      {"<<color=red>45%</color> / 100%>", 10, "<45% / 100%>", 66, 12},
      {"<color=notacolor>x</color>", 10, "<color=notacolor>x", 99, 12},
      {"<color=#F00>a</color>", 10, "a", 5.5f, 12},                   // one digit per channel
      {"<color=ff000080>a</color>", 10, "a", 5.5f, 12},               // bare hex with alpha
      {"<color=#12345>a</color>", 10, "<color=#12345>a", 82.5f, 12},  // five digits
      {"a\nbb", 10, "a\nbb", 11, 24},
      // Broken UTF-8 is shown as written and measured as U+FFFD, one for each maximal subpart.
      {"a\xE2\x82\x62", 10, "a\xE2\x82\x62", 16.5f, 12},  // a cut sequence: one
      {"\xC0\xAF", 10, "\xC0\xAF", 11, 12},               // C0 starts none: two
  };
  SceneObject* canvas = MakeCanvas("C", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SceneObject* o = world().create_object("t", canvas);
    auto* t = o->add_component<Text>();
    t->set_text(c.text);
    t->set_font_size(c.size);
    // The markup stays in text(); the tags that were understood are missing from displayed_text()
    // alone.
    EXPECT_EQ(t->text(), c.text);
    EXPECT_EQ(t->displayed_text(), c.shown);
    EXPECT_FLOAT_EQ(t->preferred_width(), c.width);
    EXPECT_FLOAT_EQ(t->preferred_height(), c.height);
  }
}

TEST_F(CanvasTest, ATextsRenderedHeightWrapsAtItsRectangleOnlyWhenItWraps) {
  struct Case {
    const char* text;
    bool wrap;
    float width;   // of the rectangle
    float height;  // rendered
  };
  // Size 10: 5.5 a narrow character, 12 a line.
  const Case cases[] = {
      {"aaaa bbbb", false, 30, 12},  // one line, however narrow the box
      {"aaaa bbbb", true, 60, 12},   // fits
      {"aaaa bbbb", true, 30, 24},   // breaks at the space
      {"aaaa bbbb cc\ndd", true, 30, 48}, {"<size=20>a</size> b", true, 100, 24},
  };
  SceneObject* canvas = MakeCanvas("C", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The box's height of 100 has no part in the expected values, which come from the lines.
    SceneObject* o = Box(*canvas, "t", {0, 0}, {c.width, 100});
    auto* t = o->add_component<Text>();
    t->set_text(c.text);
    t->set_font_size(10);
    t->wrap = c.wrap;
    EXPECT_FLOAT_EQ(rendered_height(*t), c.height);
    // Spacing scales the whole height, a single line included: 12 becomes 24.
    t->line_spacing = 2.0f;
    EXPECT_FLOAT_EQ(rendered_height(*t), 2 * c.height);
  }
}

}  // namespace
}  // namespace engine::ui
