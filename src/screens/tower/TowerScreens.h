#pragma once
// What the tower screens install when the client starts: the tower list and the lobby's opener of
// the tower.

namespace TowerScreens {

void Install();

}  // namespace TowerScreens
