#pragma once
// The client's `--battle [samples-folder]` option: the sample set read from the folder, its
// campaign stage and its ranged, chain, geared, hero-effect and boss line-ups run headless to
// their results, and one summary line.

#include <filesystem>
#include <string>

namespace headless {

// Enters the sample campaign stage as the stage screen does (seed 7, against the scripted game
// server), runs the battle to its result and gives its summary line:
//   battle: win, 806 steps, 12.70 battle s, 3881 damage dealt, 5 vs 0 left, digest 0x...;
//   ranged: loss on time, 4388 steps, 52000 damage dealt, digest 0x...; chains: loss on time, ...;
//   gear: ...; hero effects: ...; boss: ...
// (one line: the later parts are the ranged, chain, geared, hero-effect and boss line-ups'
// battles, spawned directly with the same seed) or "battle: <error>" when the folder does not load.
// Answers the exit code: 0 when every battle reached its result, 1 otherwise.
int RunBattleCommand(const std::filesystem::path& folder, std::string& line);

}  // namespace headless
