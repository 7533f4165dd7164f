/*
 * Checks how row, column and grid layouts place the children of one group, and how a fitter sizes
 * a rectangle to its content. The fixture makes the group with two children, A and B; a test adds
 * the layout it needs, rebuilds and compares world rectangles. Most tests call rebuild_now to get
 * the result at once, while one ticks the world to show that a frame does the same. Rectangles
 * hold their lower left corner and y grows upwards, so the top edge is y plus height.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
namespace {

// A 400 × 300 group in the middle of the screen: its top left corner is at (340, 1110).
class LayoutTest : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    SceneObject* canvas = world().create_object("Canvas");
    rect_of(*canvas).stretch();
    canvas->add_component<Canvas>();
    group = world().create_object("Group", canvas);
    rect_of(*group).size_delta = {400, 300};
    a = Child("A", {100, 50});
    b = Child("B", {60, 40});
  }
  // A new child goes behind its siblings, and sibling order is the order of placement.
  SceneObject* Child(const char* name, Vec2 size) {
    SceneObject* o = world().create_object(name, group);
    rect_of(*o).size_delta = size;
    o->add_component<Image>();
    return o;
  }
  template <class L>
  L* Layout(TextAnchor align) {
    auto* l = group->add_component<L>();
    // 10 on the left and 20 at the top: the first child of an upper left layout starts at x = 340
    // + 10 = 350 with its top edge at 1110 - 20 = 1090, so a height of 50 gives y = 1040.
    l->padding = {10, 0, 20, 0};
    l->spacing = 5;
    l->child_alignment = align;
    return l;
  }
  static Rect At(SceneObject* o) { return rect_of(*o).world_rect(); }

  SceneObject* group = nullptr;
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

TEST_F(LayoutTest, GroupsPlaceTheirChildrenInARowOrAColumn) {
  struct Case {
    const char* what;
    bool vertical;
    TextAnchor align;
    bool controlExpandMain;  // children sized to their preferred widths (or heights) and grown
    Rect a, b;
  };
  // The lower right row ends at the group's right edge, 740: it starts at 740 - (100 + 5 + 60) =
  // 575, and both children stand on the bottom edge, 810. In the column B lies under A: 1040 - 5 -
  // 40 = 995.
  const Case cases[] = {
      {"row from the top left",
       false,
       TextAnchor::UpperLeft,
       false,
       {350, 1040, 100, 50},
       {455, 1050, 60, 40}},
      // 225 left along the row and 280 − size across it, shared on both sides.
      {"row in the middle",
       false,
       TextAnchor::MiddleCenter,
       false,
       {462.5f, 925, 100, 50},
       {567.5f, 930, 60, 40}},
      {"row to the lower right",
       false,
       TextAnchor::LowerRight,
       false,
       {575, 810, 100, 50},
       {680, 810, 60, 40}},
      // Preferred widths 100 and 60 grow by half of the 225 left each.
      {"row, controlled and expanded",
       false,
       TextAnchor::UpperLeft,
       true,
       {350, 1040, 212.5f, 50},
       {567.5f, 1050, 172.5f, 40}},
      {"column from the top left",
       true,
       TextAnchor::UpperLeft,
       false,
       {350, 1040, 100, 50},
       {350, 995, 60, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The layout of the previous case has to be gone before the next is added, or two would be on
    // the group during the rebuild. Hence the immediate destruction: no frame passes between the
    // cases.
    if (auto* old = group->get_component<HorizontalOrVerticalLayout>())
      world().destroy_immediate(old);
    HorizontalOrVerticalLayout* l =
        c.vertical ? static_cast<HorizontalOrVerticalLayout*>(Layout<VerticalLayout>(c.align))
                   : Layout<HorizontalLayout>(c.align);
    if (c.controlExpandMain) {
      // Control gives the children their preferred widths and expansion shares out the rest: A
      // gets 100 + 112.5, B 60 + 112.5, and B starts at 350 + 212.5 + 5 = 567.5.
      l->child_control_width = l->child_force_expand_width = true;
      a->add_component<LayoutElement>()->preferred_width = 100;
      b->add_component<LayoutElement>()->preferred_width = 60;
    }
    // A controlled layout writes the sizes of its children, so the widths of 212.5 and 172.5 would
    // otherwise carry over into the column case.
    rect_of(*a).size_delta = {100, 50};
    rect_of(*b).size_delta = {60, 40};
    rebuild_now(rect_of(*group));
    EXPECT_EQ(At(a), c.a);
    EXPECT_EQ(At(b), c.b);
  }
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoPlace) {
  Layout<HorizontalLayout>(TextAnchor::UpperLeft);
  SceneObject* hidden = Child("Hidden", {30, 30});
  hidden->set_active(false);
  // The order becomes Hidden, Before, Ignored, A, B. A therefore starts at 350 + 100 + 5 = 455; a
  // place for either of the other two would push it 35 further right.
  Child("Before", {100, 100})->set_last_sibling();
  SceneObject* ignored = Child("Ignored", {30, 30});
  ignored->add_component<LayoutElement>()->ignore_layout = true;
  a->set_last_sibling();
  b->set_last_sibling();
  // Taken after the reordering and before the rebuild, so a difference could only come from the
  // layout.
  Rect ignoredBefore = At(ignored);
  rebuild_now(rect_of(*group));
  // "Before" is laid out first.
  EXPECT_EQ(At(a), (Rect{455, 1040, 100, 50}));
  EXPECT_EQ(At(ignored), ignoredBefore);
}

TEST_F(LayoutTest, AFitterSizesItsRectangleToThePreferredSizeOfItsContent) {
  Layout<HorizontalLayout>(TextAnchor::UpperLeft);
  auto* fit = group->add_component<ContentSizeFitter>();
  fit->horizontal_fit = ContentSizeFitter::FitMode::PreferredSize;
  rebuild_now(rect_of(*group));
  // padding 10 + 100 + spacing 5 + 60 wide; the height stays.
  EXPECT_EQ(rect_of(*group).rect().width, 175);
  EXPECT_EQ(rect_of(*group).rect().height, 300);
  // Across the row the tallest child counts, not the sum: the top padding and A's 50.
  EXPECT_EQ(preferred_size(*group, 1), 20 + 50);

  SceneObject* label = world().create_object("Label", group);
  rect_of(*label);
  // Keeps the label out of the row, so that its own fitter alone decides its size. The rebuild of
  // the group still reaches that nested fitter.
  label->add_component<LayoutElement>()->ignore_layout = true;
  auto* text = label->add_component<Text>();
  text->set_text("Loading");
  auto* labelFit = label->add_component<ContentSizeFitter>();
  labelFit->horizontal_fit = labelFit->vertical_fit = ContentSizeFitter::FitMode::PreferredSize;
  rebuild_now(rect_of(*group));
  EXPECT_EQ(rect_of(*label).rect().width, text->preferred_width());
  EXPECT_EQ(rect_of(*label).rect().height, text->preferred_height());
}

TEST_F(LayoutTest, TheLayoutPhaseRebuildsEveryFrame) {
  Layout<VerticalLayout>(TextAnchor::UpperLeft);
  world().tick();
  EXPECT_EQ(At(b), (Rect{350, 995, 60, 40}));
  // A grows by 30, so B has to move down by 30, from 995 to 965, with no explicit rebuild.
  rect_of(*a).size_delta = {100, 80};
  world().tick();
  EXPECT_EQ(At(b), (Rect{350, 965, 60, 40}));
}

// A grid of cells 100 × 50 with gaps of 20 × 5 inside the group's padding (390 wide inside):
// the active children fill its rows from the top left.
TEST_F(LayoutTest, AGridPlacesItsActiveChildrenInCellsRowByRow) {
  auto* grid = group->add_component<GridLayout>();
  grid->padding = {10, 0, 20, 0};
  grid->cell_size = {100, 50};
  grid->spacing = {20, 5};
  // The differing sizes of the children do not matter: the grid gives each placed one the cell
  // size.
  std::vector<SceneObject*> cells{a, b, Child("C", {10, 10}), Child("D", {10, 10}),
                                  Child("E", {10, 10})};
  struct Case {
    const char* what;
    int constraint;
    bool hideSecond;
    std::vector<Rect> at;
    Vec2 preferred;
  };
  // With two columns five cells need three rows: 20 + 3 x 50 + 2 x 5 = 180 high. Hiding one leaves
  // four cells in two rows, 125 high, and the later children move up one cell.
  const Case cases[] = {
      {"as many as fit",
       0,
       false,
       {{350, 1040, 100, 50},
        {470, 1040, 100, 50},
        {590, 1040, 100, 50},
        {350, 985, 100, 50},
        {470, 985, 100, 50}},
       {350, 125}},
      {"a fixed count of two",
       2,
       false,
       {{350, 1040, 100, 50},
        {470, 1040, 100, 50},
        {350, 985, 100, 50},
        {470, 985, 100, 50},
        {350, 930, 100, 50}},
       {230, 180}},
      {"an inactive child takes no cell",
       2,
       true,
       {{350, 1040, 100, 50}, {}, {470, 1040, 100, 50}, {350, 985, 100, 50}, {470, 985, 100, 50}},
       {230, 125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid->constraint_count = c.constraint;
    cells[1]->set_active(!c.hideSecond);
    rebuild_now(rect_of(*group));
    for (size_t i = 0; i < cells.size(); ++i) {
      // The hidden child has no expected place; its empty rectangle only keeps the indices of both
      // lists aligned.
      if (c.hideSecond && i == 1) continue;
      EXPECT_EQ(At(cells[i]), c.at[i]) << i;
    }
    EXPECT_EQ(preferred_size(*group, 0), c.preferred.x);
    EXPECT_EQ(preferred_size(*group, 1), c.preferred.y);
  }
}

}  // namespace
}  // namespace engine::ui
