#pragma once
// What the shop screens install when the client starts: the cash shop's purchase popups, package
// rows and banners, the special seller's offers with the tower's wait on them, the cash shop
// screen, the content shops' reset confirmation, the skin purchase's confirmation, and the content
// shops' entry the lobby's and the labyrinth's shop buttons send.

namespace ShopScreens {

void Install();

}  // namespace ShopScreens
