#pragma once
// The housing popups over the house: the furniture shop, the furniture set purchase, the
// furniture information, the guest book, the room picture's share preview, the sale notice, the
// edit mode's menu beside the selected piece and its panel of stored and buyable furniture, the
// housing screen's drop-down menu, the waste cleaning, the sweep, a running upgrade and the
// house's effect popups and the heroes placed on the floors.

namespace HousingShopScreens {

// Registers their templates and window classes.
void Register();

}  // namespace HousingShopScreens
