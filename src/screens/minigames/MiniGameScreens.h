#pragma once
// What the mini-game screens install when the client starts: the run game's login data, red dot,
// templates, screens and hero choice, and the developer console's reset of it; the race's dots
// and their refresh, the quests' entry to the race, the mini-game menu and the race screens.

namespace MiniGameScreens {

void Install();

}  // namespace MiniGameScreens
