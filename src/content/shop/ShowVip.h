#pragma once
// Whether the screens show VIP (VIP points, the VIP screens and widgets): only when the
// configuration key "VipShow" is present, not empty and the number 1. The VIP rules themselves
// apply unless it is 0 (VIPManager), so "VipShow" 2 keeps the rules and hides the screens.

namespace DefineCashShop {

bool SHOW_VIP();

}  // namespace DefineCashShop
