#pragma once
// The services that the lower layers reach through hooks, installed once when the client starts:
// the game's restart (the scene manager), the language service (the localization manager) and
// the server clock with the account state (the account layer).

namespace ClientServices {

void Install();

}  // namespace ClientServices
