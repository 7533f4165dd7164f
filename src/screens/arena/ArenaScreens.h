#pragma once
// What the arena screens install when the client starts: the arena's event logs, the match,
// records, training, world arena, list and general arena screens, the world arena's forced
// nickname popup, and the records' reopening on the return from a replay chosen from them.

namespace ArenaScreens {

void Install();

}  // namespace ArenaScreens
