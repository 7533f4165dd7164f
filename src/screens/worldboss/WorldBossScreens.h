#pragma once
// What the world boss screens install when the client starts: the boss's default health from the
// battle's stats, the boss screen and its mission popup, the missions' red dots, and the world
// map's sign of the boss being out.

namespace WorldBossScreens {

void Install();

}  // namespace WorldBossScreens
