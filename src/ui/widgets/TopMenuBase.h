#pragma once
// The lobby's top menu bars' class-wide events. Their raisers (the spreading menus, the red dots,
// the lobby's opening) stand in the UI layer or above it, and the top menu bars, built above it,
// subscribe: they re-compute their summary dots on each refresh request.

#include <functional>

#include "engine/core/signal.h"

namespace TopMenuBase {
inline engine::Signal<> OnRefreshReddot;
// Raised when the lobby opens, after its window is made (when set).
inline std::function<void()> OnOpenLeftMenu;
}  // namespace TopMenuBase
