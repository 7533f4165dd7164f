#pragma once
// Small helpers the tutorial screens share.

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace TutorialScreens {

// The game time of the current frame; 0 without a world.
inline float FrameTime() {
  engine::World* w = engine::World::current();
  return w ? w->time().delta() : 0.0f;
}

inline void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.get()) o->set_active(active);
}

}  // namespace TutorialScreens
