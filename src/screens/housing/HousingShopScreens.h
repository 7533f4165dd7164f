#pragma once
// The housing screens of trade and guests: the furniture shop, the furniture set purchase, the
// furniture information, the guest book, the room picture's share preview, the sale notice and
// the edit mode's menu beside the selected piece.

namespace HousingShopScreens {

// Registers their templates and window classes.
void Register();

}  // namespace HousingShopScreens
