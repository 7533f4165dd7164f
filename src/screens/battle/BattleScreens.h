#pragma once
// What the battle screens install when the client starts: the units' status bars, the HUD's, the
// result popups' and the statistics' templates, the shown damage numbers, buff icons, coins,
// reward boxes and guild-war cut-ins in place of the battle's stand-ins, and the battle set-up's
// toasts through the window manager.

namespace BattleScreens {

void Install();

}  // namespace BattleScreens
