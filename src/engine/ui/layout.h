#pragma once
// Automatic layout: a horizontal or vertical group places its active children in a row or a
// column; a content size fitter sizes its own rectangle to the preferred size of its content; a
// layout element overrides an object's sizes or takes it out of its group's layout.
//
// Preferred sizes are computed bottom-up (a layout element's value, else a group's padding, the
// children and the spacing, else a text's preferred size, else an image's sprite size, else 0);
// sizes and places are then applied top-down. rebuild_now lays out one subtree at once; otherwise
// the outermost layouts of the world are rebuilt in every frame's layout phase.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Overrides of an object's sizes for the layout; a negative value is unset.
class LayoutElement : public Component {
 public:
  ~LayoutElement() override;  // with its copier, in the .cpp (templates.h)

  bool ignore_layout = false;
  float min_width = -1, min_height = -1;
  float preferred_width = -1, preferred_height = -1;
};

// Implemented by the layout components, which the layout phase rebuilds.
class LayoutController : public Component {
 protected:
  void on_enable() override;
};

class HorizontalOrVerticalLayout : public LayoutController {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor child_alignment = TextAnchor::UpperLeft;
  // Whether the group sets the children's widths and heights to their preferred sizes.
  bool child_control_width = false;
  bool child_control_height = false;
  // Whether the children grow to fill the space left (along the axis: shared equally; across
  // it: the full inner size). Only a controlled size grows.
  bool child_force_expand_width = false;
  bool child_force_expand_height = false;

  virtual bool vertical() const = 0;
};

class HorizontalLayout : public HorizontalOrVerticalLayout {
 public:
  ~HorizontalLayout() override;  // with its copier, in the .cpp (templates.h)
  bool vertical() const override { return false; }
};

class VerticalLayout : public HorizontalOrVerticalLayout {
 public:
  ~VerticalLayout() override;  // with its copier, in the .cpp (templates.h)
  bool vertical() const override { return true; }
};

class ContentSizeFitter : public LayoutController {
 public:
  ~ContentSizeFitter() override;  // with its copier, in the .cpp (templates.h)

  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontal_fit = FitMode::Unconstrained;
  FitMode vertical_fit = FitMode::Unconstrained;
};

// A grid of equal cells: the active children fill it row by row from the top left, as many to a
// row as fit the inner width (or constraint_count when above 0); each child takes the cell size.
// Its preferred size holds the padding and the cells with their spacing.
class GridLayout : public LayoutController {
 public:
  ~GridLayout() override;  // with its copier, in the .cpp (templates.h)

  Padding padding;
  Vec2 cell_size{100.0f, 100.0f};
  Vec2 spacing;
  int constraint_count = 0;  // a fixed count of columns; 0: as many as fit
  // Columns for an inner width (at least 1).
  int column_count(float inner_width) const;
};

// The preferred size of the object along x (axis 0) or y (axis 1).
float preferred_size(const SceneObject& obj, int axis);
// Lays out the subtree of rect now.
void rebuild_now(RectTransform& rect);

}  // namespace engine::ui
