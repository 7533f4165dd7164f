#pragma once
// What the summon state installs below it when the client starts: the login's first-data step,
// which fills the wish list and the auto-dismiss list (absent lists are empty lists).

namespace GachaServices {

void Install();

}  // namespace GachaServices
