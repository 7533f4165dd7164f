#pragma once
// A vertical colour gradient over a UI graphic: every vertex takes the blend from bottomColor at
// the lowest vertex to topColor at the highest, alpha included.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/mesh.h"

class GradientEffect : public engine::Component, public engine::ui::MeshModifier {
 public:
  engine::ui::Color32 topColor{255, 255, 255, 255};
  engine::ui::Color32 bottomColor{0, 0, 0, 255};

  void modify_mesh(std::vector<engine::ui::UIVertex>& vertices) override;
};
