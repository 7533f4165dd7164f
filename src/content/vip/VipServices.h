#pragma once
// What the VIP level installs below it when the client starts: the level, the extra hero slots and
// fast idle collections, the level-up rewards and fast idle correction the account asks for, the
// VIP points and idle bonuses the reward helpers read, and the login's list of claimable levels.

namespace VipServices {

void Install();

}  // namespace VipServices
