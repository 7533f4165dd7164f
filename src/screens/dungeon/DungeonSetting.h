#pragma once
// The dungeon scene's tuning values: move and shade times, the animation scale, the camera's
// window around the party, the zoom limits, the view scales and the background's speed.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"

class DungeonSetting : public engine::Component {
 public:
  float tileMoveTime = 0.75f;
  float tileShadeTime = 0.35f;
  float characterAnimScale = 1.0f;
  float popupWaitTime = 1.0f;
  engine::ui::Vec2 cameraLimit{8.0f, 10.0f};
  float zoomMin = 0.7f;
  float zoomMax = 1.0f;
  engine::Vec3 viewScale{1, 1, 1};
  engine::Vec3 exploreViewScale{1, 1, 1};
  float bgMoveSpeed = 1.0f;
};
