#pragma once
// What the item screens install when the client starts: the reward popup, the bag and the item
// popups its slots open by kind, the bag's furniture sets, and the amount purchase popup.

namespace ItemScreens {

void Install();

}  // namespace ItemScreens
