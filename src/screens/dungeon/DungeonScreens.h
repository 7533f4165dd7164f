#pragma once
// What the dungeon screens install when the client starts: the labyrinth's board with the screens
// the labyrinth manager opens, the dungeon list, its information popups and the tiles' popups and
// windows, the dungeon's toasts, the adventure area's entry to the dungeons, and the dungeon
// scene's screen.

namespace DungeonScreens {

void Install();

}  // namespace DungeonScreens
