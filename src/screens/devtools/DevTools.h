#pragma once
// The developer tools' start-up: the DPS test battle's set-up asset as the battle set-up's test
// data (BattleSetupServices::LoadDPSTestData) and the windows of the tools (the reward export
// and the furniture footprint preview), which the developer console opens by window key, and
// the console itself, built on the top-most canvas when an administrator account logs in.

namespace DevTools {

void Install();

}  // namespace DevTools
