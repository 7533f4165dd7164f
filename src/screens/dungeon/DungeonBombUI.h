#pragma once
// The dungeon screen's bomb counter: the steps a running bomb has left, shaking harder as the
// count falls; hidden while no bomb runs.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/LocalizeString.h"

class DungeonBombUI : public engine::Component {
 public:
  static constexpr int32_t EFFECT_MAX_BOMB_COUNT = 10;

  engine::Ref<engine::ui::CanvasGroup> m_parent;  // the visible part
  engine::Ref<engine::SceneObject> m_bg;          // what shakes
  engine::Ref<LocalizeString> m_countText;
  engine::SequenceHandle m_bombEffectCoroutine;

  // One shake phase of a count: its time and the bounds of its angle (degrees); the first phase
  // turns one way, the second the other.
  struct Shake {
    float time = 0.2f;
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
  };
  static Shake GetShake(int32_t bombCount, bool secondPhase);

  void InitUI();
  void BindEvent();
  void RemoveEvent();
  // Hidden below a count of 1; otherwise shown with the count, shaking.
  void UpdateCount();
  void SetEnable(bool enable);
  // Shown at full alpha, then faded to nothing over `time` seconds.
  void FadeOut(float time);

 protected:
  void on_disable() override { RemoveEvent(); }

 private:
  engine::Sequence CoBombShake();
  void RotateTo(float angle, float time);
};
