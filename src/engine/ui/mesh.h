#pragma once
// The vertices a canvas graphic is drawn with, and the components that change them before the
// graphic is drawn (a colour gradient, an outline): every enabled MeshModifier component of the
// graphic's object, in component order, gets the vertex stream once it is built.
//
// A plain graphic's stream is its rectangle's four corners relative to the pivot (bottom left,
// top left, top right, bottom right) in the graphic's colour; a line renderer's is one quad per
// segment (line_renderer.h).

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A colour of 8 bits per channel, as vertices carry it.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color32&, const Color32&) = default;
};
// Each channel rounded to the nearest of 0..255 (clamped).
Color32 to_color32(Color c);
// The channel-wise blend from a to b at t (clamped to 0..1), truncated to whole steps.
Color32 lerp_color32(Color32 a, Color32 b, float t);

struct UIVertex {
  Vec2 position;
  Color32 color;
};

class MeshModifier {
 public:
  virtual ~MeshModifier() = default;
  virtual void modify_mesh(std::vector<UIVertex>& vertices) = 0;
};

// The graphic's vertex stream after the modifiers of its object ran; empty for a graphic that is
// not active and enabled.
std::vector<UIVertex> build_mesh(const Graphic& graphic);

}  // namespace engine::ui
