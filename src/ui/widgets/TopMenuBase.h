#pragma once
// The lobby's top menu bars' class-wide refresh request. Its raisers (the spreading menus, the
// red dots) stand in the UI layer, and the top menu bars, built above it, subscribe to it and
// re-compute their summary dots on each raise.

#include "engine/core/signal.h"

namespace TopMenuBase {
inline engine::Signal<> OnRefreshReddot;
}  // namespace TopMenuBase
