#pragma once
// The restart of the whole game, for the code below start-up (the game data's error boxes, the
// network client's restart boxes). Start-up installs the scene manager's restart when the client
// starts; without it a request is logged as an error and changes nothing.

#include <functional>

namespace GameRestart {

// Installs what a restart does; an empty function removes it.
void SetHandler(std::function<void()> handler);

// Restarts the game through the installed handler.
void Request();

}  // namespace GameRestart
