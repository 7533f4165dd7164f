/*
 * Turns a graphic into coloured vertices, four to a quad. build_mesh converts the colour once,
 * emits one quad per line segment or one for the rectangle, then passes the stream through the
 * object's modifiers, which edit it in place. The colour helpers clamp their input before
 * narrowing to bytes.
 */
#include "engine/ui/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/ui/line_renderer.h"

namespace engine::ui {

namespace {

uint8_t ToByte(float v) {
  // Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

uint8_t Blend(uint8_t a, uint8_t b, float t) {
  // The difference is taken in float, so falling channels work; 0 to 255 at 0.5 gives 127.
  return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
}

void AddQuad(std::vector<UIVertex>& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color32 color) {
  for (Vec2 p : {a, b, c, d}) out.push_back({p, color});
}

}  // namespace

Color32 to_color32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color32 lerp_color32(Color32 a, Color32 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}

std::vector<std::pair<Vec2, Vec2>> LineRenderer::segments() const {
  std::vector<std::pair<Vec2, Vec2>> out;
  if (line_list) {
    // Comparing i + 1 avoids unsigned wraparound when points is empty. Five points give 0-1 and
    // 2-3 here, four segments as a strip.
    for (size_t i = 0; i + 1 < points.size(); i += 2) out.emplace_back(points[i], points[i + 1]);
  } else {
    for (size_t i = 0; i + 1 < points.size(); ++i) out.emplace_back(points[i], points[i + 1]);
  }
  return out;
}

LineRenderer::~LineRenderer() = default;

namespace {

// The same lines; the copy's redraw count starts at 0.
const bool kLineRendererCopier =
    ComponentCopiers::add<LineRenderer>([](const LineRenderer& from, LineRenderer& to) {
      to.copy_graphic_from(from);
      to.points = from.points;
      to.line_list = from.line_list;
      to.line_thickness = from.line_thickness;
    });

}  // namespace

std::vector<UIVertex> build_mesh(const Graphic& graphic) {
  std::vector<UIVertex> vertices;
  if (!graphic.is_active_and_enabled()) return vertices;
  const Color32 color = to_color32(graphic.color);
  if (const auto* line = dynamic_cast<const LineRenderer*>(&graphic)) {
    const float half = line->line_thickness * 0.5f;
    for (const auto& [from, to] : line->segments()) {
      const float dx = to.x - from.x, dy = to.y - from.y;
      const float len = std::sqrt(dx * dx + dy * dy);
      // A zero-length segment has no direction, and the normal below would divide by zero.
      if (len <= 0.0f) continue;
      // The segment's left-hand normal, half a thickness long: from (0, 0) to (10, 0) at thickness
      // 2 it is (0, 1), so the quad spans y from -1 to 1.
      const Vec2 n{-dy / len * half, dx / len * half};
      AddQuad(vertices, {from.x - n.x, from.y - n.y}, {from.x + n.x, from.y + n.y},
              {to.x + n.x, to.y + n.y}, {to.x - n.x, to.y - n.y}, color);
    }
  } else {
    const SceneObject& obj = graphic.object();
    const RectTransform* rt = obj.get_component<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect{};
    AddQuad(vertices, {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height},
            {r.x + r.width, r.y}, color);
  }
  for (const auto& c : graphic.object().components()) {
    if (!c->is_active_and_enabled()) continue;
    // MeshModifier is not a Component, hence the cast. Each modifier sees what the earlier ones
    // left, so component order affects the result.
    if (auto* modifier = dynamic_cast<MeshModifier*>(c.get())) modifier->modify_mesh(vertices);
  }
  return vertices;
}

}  // namespace engine::ui
