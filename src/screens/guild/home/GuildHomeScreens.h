#pragma once
// What the guild's screens share: the black wipe their buttons pass through, the opening of a
// guild window by its key (a window of a content not built yet is logged by the window manager
// and skipped), the presentation draws of the boss figure and the house greeting, and two pieces
// of their templates.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/type_registry.h"
#include "engine/ui/controls.h"
#include "ui/windows/GuiBase.h"

namespace GuildHomeScreens {

// A uniform draw in [lo, hi): the world's presentation random, unless a test fixes the draws.
inline engine::Hook<int32_t(int32_t lo, int32_t hi)> FixedDraw{"GuildHomeScreens::FixedDraw"};
int32_t Draw(int32_t lo, int32_t hi);

// The page wipe "wipe_black"; `then` runs on the wipe's event, when the screen is covered.
void Wipe(std::function<void()> then);

// Opens the window of the key on the Front layer and calls its registered method with the
// arguments; the window, or nullptr when it has no template.
GuiBase* OpenByKey(const std::string& key, const std::string& method,
                   std::vector<engine::Value> args = {});

// The shop button of the main and house popups: the guild shop's entry request, then behind the
// wipe the content shop of the guild over the caller.
void OpenGuildShop();

// The close button "Exit" of a popup's template: the popup's own exit.
engine::ui::Button* CloseButton(engine::SceneObject& parent, GuiBase& popup, engine::ui::Vec2 pos);

}  // namespace GuildHomeScreens
