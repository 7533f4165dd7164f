#pragma once
// Small helpers the bounty screens share: the manager, the server clock, the showing of a bounty
// window on the front layer, a toast and the showing of optional template parts.

#include <optional>
#include <string>

#include "content/bounty/BountyManager.h"
#include "core/TimeManager.h"
#include "engine/core/scene_object.h"
#include "ui/windows/GuiManager.h"

namespace BountyScreens {

inline BountyManager& Bounty() { return *BountyManager::Instance(); }

inline engine::DateTime ServerNow() { return TimeManager::Instance()->GetServerNow(); }

// Shows a window of the bounty on the front layer (none while the window manager shuts down).
template <class W>
W* ShowFront() {
  if (GuiManager::IsQuitting()) return nullptr;
  return GuiManager::Instance()->Show<W>(GuiManager::ELayerType::Front, true);
}

// A toast of one second (nothing while the window manager shuts down).
inline void Toast(const std::string& key) {
  if (!GuiManager::IsQuitting()) GuiManager::Instance()->ShowToastMessage(key, 1.0f);
}

// Shows or hides an optional part of a template (nothing when it is absent).
inline void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
  if (engine::SceneObject* p = o.get()) p->set_active(shown);
}
template <class C>
void SetShown(const engine::Ref<C>& c, bool shown) {
  if (C* p = c.get()) p->object().set_active(shown);
}

}  // namespace BountyScreens
