#pragma once
// A battle run without display: its own world on the manual clock, the code-built unit templates
// behind the pools, two line-ups spawned on their sides, the controller started from a seed and
// stepped frame by frame until the battle reaches its result popup (or a step limit).
// After every step a 64-bit digest of the battle state is kept, so two runs can be compared
// step by step. The balance tables must be in the registry before a run.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/InGamePools.h"

class InGameController;

namespace headless {

struct BattleOptions {
  int32_t seed = 1;
  std::vector<int32_t> allies;   // unit ids by position 0 to 4, 0 for an empty place
  std::vector<int32_t> enemies;  // unit ids by position 5 to 9
  int32_t level = 30;
  int32_t maxSteps = 20000;      // safety stop; a 90-second battle takes about 5,500 steps
  // The frame time in fixed steps: 100 runs about 100 steps in each frame. The steps, and so the
  // digests, are the same at any value; only the frames that carry them differ.
  float stepsPerFrame = 1.0f;
  // A replay of an earlier run from its cast record (none: the run was fully automatic, and the
  // replay runs on auto as a server replay without record does).
  bool replay = false;
  // The player's auto option: on, every unit casts by itself, as a replay without record does.
  bool autoPlay = true;
  std::optional<std::string> replayText;
  bool keepHashes = true;        // false keeps only the final digest (benchmarks)
  // false: no digest at all, the final one stays 0 (a benchmark of the battle without the
  // runner's per-step digest).
  bool digests = true;
};

struct BattleOutcome {
  bool decided = false;          // the battle reached its result
  bool win = false;
  bool timeOut = false;
  int32_t steps = 0;              // fixed steps run
  int32_t frames = 0;
  int32_t units = 0;              // units on the field at the end
  int32_t finalPhase = 0;         // the controller's phase at the end (Battle::InGameStateType)
  float limitLeft = 0.0f;         // the battle time left on the limit
  double battleSeconds = 0.0;    // the battle time the clock counted in play
  uint64_t digest = 0;           // the state digest after the last step
  std::vector<uint64_t> hashes;  // the digest after each fixed step
  int32_t gameOverStep = 0;      // the step after which the game over began (0: never)
  // The run's cast record as a finish request sends it; none for a fully automatic battle.
  std::optional<std::string> replayText;
};

// The digest of the current units in list order: id, position number, state, the bits of the
// centre, HP, MP, shield, flags (without REPLAY, so a replay digests as its battle) and each buff container's id and times.
uint64_t StateHash(const InGameController& controller);

class HeadlessBattle {
 public:
  HeadlessBattle();
  ~HeadlessBattle();
  HeadlessBattle(const HeadlessBattle&) = delete;
  HeadlessBattle& operator=(const HeadlessBattle&) = delete;

  BattleOutcome Run(const BattleOptions& options);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace headless
