/*
 * Runs one grid of five cells through several column settings and compares world rectangles and
 * preferred sizes. The fixture builds the canvas, the grid and its cells; each case then changes
 * the constraint and the second cell's active state and rebuilds at once, without a frame. World y
 * grows upwards, so a lower row has a smaller y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine::ui {
namespace {

// A 400 × 300 grid in the middle of the screen: its top left corner is at (340, 1110).
class GridLayoutTest : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    SceneObject* canvas = world().create_object("Canvas");
    rect_of(*canvas).stretch();
    canvas->add_component<Canvas>();
    gridObj = world().create_object("Grid", canvas);
    rect_of(*gridObj).size_delta = {400, 300};
    grid = gridObj->add_component<GridLayout>();
    grid->padding = {10, 0, 20, 0};
    grid->cell_size = {100, 50};
    grid->spacing = {20, 5};
    for (int i = 0; i < 5; ++i) {
      SceneObject* cell = world().create_object("Cell", gridObj);
      cell->add_component<Image>();
      cells.push_back(cell);
    }
  }
  SceneObject* gridObj = nullptr;
  GridLayout* grid = nullptr;
  std::vector<SceneObject*> cells;
};

TEST_F(GridLayoutTest, ActiveChildrenFillTheRowsFromTheTopLeftInCells) {
  struct Case {
    const char* what;
    // With 0 the width decides the number of columns; another value fixes it.
    int constraint;
    bool hideSecond;
    std::vector<Rect> at;
    Vec2 preferred;
  };
  // Second row: 1040 - 5 - 50 = 985. Preferred size for three columns: 10 + 3 x 100 + 2 x 20 = 350
  // wide, 20 + 2 x 50 + 5 = 125 high.
  const Case cases[] = {
      // 390 inside: three cells of 100 with gaps of 20 fit.
      {"as many as fit", 0, false,
       {{350, 1040, 100, 50}, {470, 1040, 100, 50}, {590, 1040, 100, 50}, {350, 985, 100, 50},
        {470, 985, 100, 50}},
       {350, 125}},
      {"a fixed count of two", 2, false,
       {{350, 1040, 100, 50}, {470, 1040, 100, 50}, {350, 985, 100, 50}, {470, 985, 100, 50},
        {350, 930, 100, 50}},
       {230, 180}},
      {"an inactive child takes no cell", 2, true,
       {{350, 1040, 100, 50}, {}, {470, 1040, 100, 50}, {350, 985, 100, 50}, {470, 985, 100, 50}},
       {230, 125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid->constraint_count = c.constraint;
    // Set in both directions, so a case does not inherit the hidden cell of another.
    cells[1]->set_active(!c.hideSecond);
    rebuild_now(rect_of(*gridObj));
    for (size_t i = 0; i < cells.size(); ++i) {
      if (c.hideSecond && i == 1) continue;
      EXPECT_EQ(rect_of(*cells[i]).world_rect(), c.at[i]) << i;
    }
    EXPECT_EQ(preferred_size(*gridObj, 0), c.preferred.x);
    EXPECT_EQ(preferred_size(*gridObj, 1), c.preferred.y);
  }
}

}  // namespace
}  // namespace engine::ui
