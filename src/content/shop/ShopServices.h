#pragma once
// What the cash shop installs below it when the client starts: the login's purchase records,
// subscriptions, first purchases, beginner end, special-seller offers and defeat counts.

namespace ShopServices {

void Install();

}  // namespace ShopServices
