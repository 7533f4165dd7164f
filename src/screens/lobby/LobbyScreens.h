#pragma once
// What the lobby screens install when the client starts: the lobby's main window, the top bar's
// player icon, the login banners' and the notices' popups with the login reply's banners and
// notices and the unread-notice flag, the account level-up popup, and the lobby's badges and
// top-menu rows.

namespace LobbyScreens {

void Install();

}  // namespace LobbyScreens
