#pragma once
// The client's `--battle [samples-folder]` option: the sample set read from the folder, its
// campaign battle run headless to its result, and one summary line.

#include <filesystem>
#include <string>

namespace headless {

// Runs the sample campaign battle (seed 7) and gives its summary line:
//   battle: win, 715 steps, 10.81 battle s, 3671 damage dealt, 5 vs 0 left, digest 0x...
// or "battle: <error>" when the folder does not load. Answers the exit code: 0 when the battle
// reached its result, 1 otherwise.
int RunBattleCommand(const std::filesystem::path& folder, std::string& line);

}  // namespace headless
