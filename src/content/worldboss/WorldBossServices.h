#pragma once
// Installs the world boss into the account's hooks: the bosses fought from the first data, the
// mission red dots from the new-flags reply and the schedule's daily recomputation.

namespace WorldBossServices {

void Install();

}  // namespace WorldBossServices
