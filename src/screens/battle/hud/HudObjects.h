#pragma once
// Small helpers the battle HUD's windows share.

#include "engine/core/object.h"
#include "engine/core/scene_object.h"

namespace BattleHud {

// Shows or hides the object, when it is still there.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.get()) o->set_active(on);
}

// The window the controller holds, when it is shown; none otherwise.
template <class W>
W* ShownWindow(const engine::Ref<W>& window) {
  W* w = window.get();
  return w != nullptr && w->object().active_in_hierarchy() ? w : nullptr;
}

}  // namespace BattleHud
