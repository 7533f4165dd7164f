#pragma once
// The services that the lower layers reach through hooks, installed once when the client starts:
// the game's restart (the scene manager) and the language service (the localization manager).

namespace ClientServices {

void Install();

}  // namespace ClientServices
