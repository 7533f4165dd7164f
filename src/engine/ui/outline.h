#pragma once
// An outline drawn around the graphic of the same object (a text label's letters): its colour and
// its offset in layout units. Nothing is rendered; the values are what a renderer would use.

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

class Outline : public Component {
 public:
  ~Outline() override;  // with its copier, in the .cpp (templates.h)

  Color effect_color{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 effect_distance{1.0f, -1.0f};
  bool use_graphic_alpha = true;
};

}  // namespace engine::ui
