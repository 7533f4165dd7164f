// The gradient and grid decorations of UI graphics.
#include <algorithm>

#include "engine/assets/templates.h"
#include "ui/widgets/GradientEffect.h"
#include "ui/widgets/UIGridLineRenderer.h"

// Works in two passes: the first finds the vertical extent of the whole stream, the second colours
// each vertex by its height within it. The former vertex colour is replaced, not tinted. With y
// from 10 to 30, a vertex at 15 gets t = 0.25, a quarter of the way from bottomColor to topColor.
void GradientEffect::modify_mesh(std::vector<engine::ui::UIVertex>& vertices) {
  if (!is_active_and_enabled() || vertices.empty()) return;
  float lowest = vertices.front().position.y, highest = lowest;
  for (const engine::ui::UIVertex& v : vertices) {
    lowest = std::min(lowest, v.position.y);
    highest = std::max(highest, v.position.y);
  }
  const float height = highest - lowest;
  for (engine::ui::UIVertex& v : vertices) {
    // A flat stream (no height) takes the top colour.
    const float t = height > 0.0f ? (v.position.y - lowest) / height : 1.0f;
    v.color = engine::ui::lerp_color32(bottomColor, topColor, t);
  }
}

void UIGridLineRenderer::UpdateLine() {
  engine::ui::LineRenderer* grid = m_grid.get();
  if (!grid) return;
  // The points are pushed in pairs, each pair one separate segment, so a push must keep the count
  // even.
  grid->line_list = true;
  grid->points.clear();
  const float bx = baseSize.x, by = baseSize.y, d = dist;
  for (int32_t n = 0; n < lineCount; ++n) {
    const float i = static_cast<float>(n);
    grid->points.push_back({bx * i, -by * i});
    grid->points.push_back({bx * (i - d), -by * (i + d)});
  }
  for (int32_t n = 0; n < lineCount; ++n) {
    const float k = static_cast<float>(n);
    grid->points.push_back({-bx * k, -by * k});
    grid->points.push_back({bx * (d - k), -by * (k + d)});
  }
  // The points were changed in place, so the graphic has to be told to redraw.
  grid->set_all_dirty();
}

namespace {

const bool kGradientEffectCopier = engine::ComponentCopiers::add<GradientEffect>(
    [](const GradientEffect& from, GradientEffect& to) {
      to.topColor = from.topColor;
      to.bottomColor = from.bottomColor;
    });

// A copied grid draws on the copy's line renderer when it was copied with it.
const bool kUIGridLineRendererCopier = engine::ComponentCopiers::add<UIGridLineRenderer>(
    [](const UIGridLineRenderer& from, UIGridLineRenderer& to, const engine::CopyMap& map) {
      to.lineCount = from.lineCount;
      to.baseSize = from.baseSize;
      to.dist = from.dist;
      to.m_grid = map(from.m_grid);
    });

}  // namespace
