#pragma once
// The loading indicator's spinner: turns its image by a fixed angle each time a step of game time
// has passed, so it turns in steps rather than smoothly.

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

class LoadingScript : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> image;
  float timeStep = 0.1f;        // seconds of game time between two steps
  float oneStepAngle = -30.0f;  // degrees about z per step (clockwise)
  float startTime = 0.0f;       // game time of the last step

 protected:
  void on_start() override;
  void on_update() override;
};
