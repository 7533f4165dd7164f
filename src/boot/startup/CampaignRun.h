#pragma once
// The main job's first campaign stage, after the lobby: the client is driven through the UI driver
// on its own windows as a player would, frame by frame. The lobby's battle button opens the stage
// popup of the current stage, whose start loads the battle scene; the formation editor the scene
// opens gets the player's heroes by taps on its picking list and starts the battle (the begin
// request); the battle HUD's speed button is tapped up to the fastest tier it offers and the
// battle runs to its end with the display on (the HUD, damage markers and sounds are recorded,
// not drawn); the result popup's next button leads back to the main scene, a reward popup on the
// way is closed, and the lobby's campaign map shows the stage the progress is on.
//
// The units' skeletons and animation events come from the battle sample set, whose tables the
// game server serves with its balance tables (the loopback game server's --battle-samples).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "boot/startup/RoadLimits.h"
#include "engine/base/result.h"
#include "engine/core/world.h"

namespace CampaignRun {

struct Options {
  // A line-up too weak to win: one hero instead of all the player's heroes.
  bool lose = false;
  // The road gives up after this many frames or this much of the world's real time.
  int64_t maxFrames = RoadLimits::kMaxFrames;
  double maxSeconds = RoadLimits::kMaxSeconds;
};

struct StepTime {
  std::string step;    // "battle button", "stage popup", ...
  std::string detail;  // what the step showed ("1-1", "win, 612 steps, digest ...")
  int64_t frame = 0;
  double ms = 0;  // of the world's real time since the road's start
};

// How often a battle's progress is told (onProgress of Run), in seconds of battle time.
inline constexpr int32_t kProgressSeconds = 3;

// Tells a battle's progress (the campaign's and the opening's roads): called every frame of the
// battle, it gives a "battle" step every kProgressSeconds of battle time while the battle plays,
// with its time, the player's heroes by name with the share of their health left and the enemies
// standing ("6 s: vanguard 81%, duelist 0%; enemies 2 standing").
class ProgressTeller {
 public:
  explicit ProgressTeller(std::function<void(const StepTime&)> tell) : tell_(std::move(tell)) {}
  void Frame(int64_t frame, double ms);

 private:
  std::function<void(const StepTime&)> tell_;
  int32_t toldAt_ = 0;
};

struct Result {
  std::string lastStep;  // the last step reached
  std::vector<StepTime> steps;
  bool decided = false;  // the battle reached its result
  bool win = false;
  int32_t battleSteps = 0;               // fixed steps of the battle
  uint64_t digest = 0;                   // the battle state's digest after its last step
  int32_t damageMarkers = 0;             // the most damage markers the battle listed at once
  int32_t battleSounds = 0;              // the sounds played from the battle's start to its end
  std::string progressBefore, progress;  // the campaign stage before and after
  int64_t goldBefore = 0, gold = 0;      // the player's gold before and after
  int64_t goldGained = 0;                // the gold of the finish reply's gain
  int32_t markedStage = 0;               // the stage the lobby's map marks (0: none)
  bool lobby = false;                    // the lobby showed again at the end
  bool expected = false;                 // the lobby shows what the outcome should give
  // Where it does not: each value checked that differs, with the value expected and the one
  // found ("gold: expected 10300, found 10600"), "; " between them.
  std::string mismatch;
  int64_t frames = 0;
  double ms = 0;
  // The windows shown on the Front layer when the road stopped short ("MainUserWindow, ...").
  std::string shown;
  bool ok() const { return lobby && expected; }
};

// Reads the battle sample folder and registers its skeletons, animation events and battle
// settings for the units spawned from then on (it lives as long as the program).
engine::Result<void> UseBattleSamples(const std::filesystem::path& folder);
// Registers the read sample's assets and battle settings for the battles from then on (Run does
// it first; the opening's road too).
void RegisterBattleSamples();

// The lobby's final check after the battle was decided: the differences Result::mismatch holds,
// against the stage the progress should mark (0: the progress names none).
std::string FinalCheck(const Result& r, int32_t expectedStage);

// Plays the current campaign stage from the shown lobby (see above); onStep sees each step as it
// is reached, and onProgress the battle's progress every kProgressSeconds of battle time (its
// time, the player's heroes by name with their health, the enemies standing). A won stage must
// end in the lobby on the next stage with the gained gold added, a lost one on the same stage
// with the gold unchanged.
Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep = {},
           std::function<void(const StepTime&)> onProgress = {});

}  // namespace CampaignRun
