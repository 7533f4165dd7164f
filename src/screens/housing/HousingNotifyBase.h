#pragma once
// The base of the housing view's bubbles: a bubble keeps to its target every frame, after the
// frame's other work, and ends when its time runs out. It is shown exactly while its target is
// active in the scene, and hides without one; a hidden bubble runs nothing until something shows
// it again.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

class HousingObjectBase;

class HousingNotifyBase : public engine::Component {
 public:
  // The offset from the target; set by the bubble's template.
  engine::Vec3 m_followInterval;
  // None for a free-floating bubble.
  engine::Ref<engine::SceneObject> m_followTarget;
  // Seconds left.
  float m_disableTime = 0.0f;

  engine::SceneObject* GetFollowTarget() const { return m_followTarget.get(); }
  // Keeps to the target, counts the time down on game time and ends the bubble at 0.
  virtual void DefaultUpdate();
  virtual void UpdateNotify() {}
  // Hides the bubble.
  virtual void EndNotify();

 protected:
  void on_late_update() override { DefaultUpdate(); }
  // Over the middle of a piece's picture: the piece's place, half the picture's height up, then
  // the follow offset; nothing without the piece or its picture.
  void StandOverPicture(HousingObjectBase* piece);
};
