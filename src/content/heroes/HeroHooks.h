#pragma once
// What the hero managers ask of the windows above them: the red dots a change re-checks and
// whether the new-hero popup is shown. The UI installs them when it starts; until then a red dot
// refresh does nothing and no popup counts as shown.

#include <functional>

#include "engine/base/enum.h"
#include "tables/Hooks.h"

namespace HeroHooks {

// The red dots the hero and mercenary managers re-check (RedDotManager::Refresh of the same name).
#define ZK_ENUM_HeroHooks_RedDot(X) X(ASEND, 0) X(RELATION, 1) X(CAMP_MENU, 2) X(FRIEND, 3)
ENGINE_ENUM(RedDot, int32_t, ZK_ENUM_HeroHooks_RedDot)

// RedDotManager::Refresh of the dot.
inline std::function<void(RedDot)> RefreshRedDot;
// GuiManager::Find<NewHeroPopup>() is not none.
inline std::function<bool()> IsNewHeroPopupShown;

using Hooks::Call;
using Hooks::Value;

}  // namespace HeroHooks
