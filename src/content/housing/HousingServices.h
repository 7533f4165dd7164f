#pragma once
// What the housing installs below it when the client starts: the first data's housing records,
// the like flags and counts of the account replies, the furniture of a reward bag, the day's
// reset, and the furniture effects the account, the player status and the reward helpers read.

namespace HousingServices {

void Install();

}  // namespace HousingServices
