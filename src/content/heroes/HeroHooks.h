#pragma once
// What the hero managers ask of the layers above them: the red dots a change re-checks, whether
// the new-hero popup is shown, the result window of a promoted or received hero and the event log
// of a promotion. The UI and the platform install them when they start; until then a red dot
// refresh, the window and the log do nothing and no popup counts as shown.

#include <functional>

#include "engine/base/enum.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "tables/Hooks.h"

namespace HeroHooks {

// The red dots the hero and mercenary managers re-check (RedDotManager::Refresh of the same name).
#define ZK_ENUM_HeroHooks_RedDot(X) X(ASEND, 0) X(RELATION, 1) X(CAMP_MENU, 2) X(FRIEND, 3)
ENGINE_ENUM(RedDot, int32_t, ZK_ENUM_HeroHooks_RedDot)

// RedDotManager::Refresh of the dot.
inline engine::Hook<void(RedDot)> RefreshRedDot{"HeroHooks::RefreshRedDot"};
// GuiManager::Find<NewHeroPopup>() is not none.
inline engine::Hook<bool()> IsNewHeroPopupShown{"HeroHooks::IsNewHeroPopupShown"};
// The hero's promotion result window (HeroPromoteResultPopup.SetInit of the hero).
inline engine::Hook<void(const ZKShare::Define::SHero&)> OpenHeroRewardWindow{
    "HeroHooks::OpenHeroRewardWindow"};
// DravManager::Log_CharacterEvolution of the new grade.
inline engine::Hook<void(int32_t)> LogCharacterEvolution{"HeroHooks::LogCharacterEvolution"};

// The hero screen's events, raised by it (HeroManagePopup::OnChangeAllHeroEvent when the screen is
// left after managing heroes, OnChangeSingleHeroEvent with the shown hero's changed record) and
// declared here so that the contents below the screens can follow them.
inline engine::Signal<> OnChangeAllHeroEvent;
inline engine::Signal<const ZKShare::Define::SHero&> OnChangeSingleHeroEvent;

using Hooks::Call;
using Hooks::Value;

}  // namespace HeroHooks
