#pragma once
// What the campaign's screens share: the campaign manager and the show or hide of an optional
// part of a window; and what they install when the client starts.

#include <type_traits>

#include "content/campaign/StageManager.h"
#include "engine/core/scene_object.h"

namespace CampaignScreens {

inline StageManager& Stages() { return *StageManager::Instance(); }

// The stage information popup, the stage map, the chapter story, the idle rewards and the world
// map, and the stage map's wait while the account level-up popup shows.
void Install();

// Shows or hides the part; nothing when it is gone. A component's object is shown or hidden.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool active) {
  if (T* t = ref.get()) {
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      t->set_active(active);
    } else {
      t->object().set_active(active);
    }
  }
}

}  // namespace CampaignScreens
