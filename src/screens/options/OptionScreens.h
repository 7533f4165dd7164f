#pragma once
// What the option screens install when the client starts: the region selection, the profile
// editing popups, the options screen with the lobby's opener of it, the coupon, account settings,
// language and channel popups, and the touch effect that follows its option.

namespace OptionScreens {

void Install();

}  // namespace OptionScreens
