#pragma once
// What the friend manager installs below it when the client starts: the login's blocked ids,
// so that block checks hold before the block list is ever fetched.

namespace FriendServices {

void Install();

}  // namespace FriendServices
