#pragma once
// What the summon screens install when the client starts: the summon shop with its popups, the
// attic lucky box and the furniture summon rooms, the camp tavern's opener of the shop, and the
// red dots' questions whether a draw can be paid.

namespace GachaScreens {

void Install();

}  // namespace GachaScreens
