#pragma once
// What the friend screens install when the client starts: the friend popup with its management
// popup and the other player's profile, the friend manager's red dot, toasts and message boxes,
// the friend dot's inputs, and the ranking rows' marks of friends.

namespace FriendScreens {

void Install();

}  // namespace FriendScreens
