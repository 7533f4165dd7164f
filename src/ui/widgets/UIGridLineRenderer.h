#pragma once
// A diamond grid hanging below its origin, drawn as separate segments of a UI line renderer:
// lineCount lines of each of two families, spaced by baseSize, each dist steps long.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/line_renderer.h"

class UIGridLineRenderer : public engine::Component {
 public:
  int32_t lineCount = 0;
  engine::ui::Vec2 baseSize;
  float dist = 10.0f;
  engine::Ref<engine::ui::LineRenderer> m_grid;  // set on the template

  // Switches the renderer to separate segments, gives it the 4 × lineCount points and redraws it.
  void UpdateLine();
};
