#pragma once
// A canvas graphic that draws lines through its points: a strip through all of them, or, in
// segment mode, separate segments from point 2k to point 2k + 1 (an odd last point is dropped).
// Points are local to the graphic's pivot. set_all_dirty() asks for a redraw; the count of
// redraws lets tests see it.

#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class LineRenderer : public Graphic {
 public:
  ~LineRenderer() override;  // with its copier, in mesh.cpp (templates.h)

  std::vector<Vec2> points;
  bool line_list = false;  // true: separate segments
  float line_thickness = 2.0f;

  // The segments drawn, in order.
  std::vector<std::pair<Vec2, Vec2>> segments() const;
  void set_all_dirty() { ++redraws_; }
  int redraw_count() const { return redraws_; }

 private:
  int redraws_ = 0;
};

}  // namespace engine::ui
