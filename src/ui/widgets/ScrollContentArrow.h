#pragma once
// Hint arrows at the two ends of a scroll view: the first arrow (top, or left) shows while the
// list is not at that end, the second (bottom, or right) while it is not at the other, and both
// hide when the content fits the view. While shown the arrows breathe between 0.9 and 1.0 of their
// size at m_arrowSpeed per second.

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"

class ScrollContentArrow : public engine::Component {
 public:
  // Set on the template.
  engine::Ref<engine::ui::ScrollRect> m_scrollRect;
  engine::Ref<engine::ui::RectTransform> m_scrollContent;
  engine::Ref<engine::SceneObject> m_scrollTopArrow;
  engine::Ref<engine::SceneObject> m_scrollBottomArrow;
  float m_arrowSpeed = 0.25f;
  bool m_isHorizontal = false;

  // Shows or hides the arrows for the view's position now.
  void Evaluate();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void OnValueChanged(engine::ui::Vec2) { Evaluate(); }
  engine::Sequence CoPulse();
  engine::SequenceSlot m_pulse;
};
