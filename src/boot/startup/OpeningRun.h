#pragma once
// The main job's road of a new player, from the moment start-up asked for the first opening
// battle: the opening tutorials are answered through the UI driver on the tutorial window as a
// player would (the highlighted copy tapped, the dimmed background tapped where a step waits for
// a touch), their battles run at the speed the opening sets with the display on, and the road
// follows what the screen shows: each opening battle and its end, the fade between them, the
// final battle's flash, the change to the main scene and the lobby. The completion value the
// game server answered is watched on the network client's transport (WatchTutorialCalls).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boot/startup/CampaignRun.h"
#include "boot/startup/RoadLimits.h"
#include "engine/core/world.h"

namespace OpeningRun {

using StepTime = CampaignRun::StepTime;

struct Options {
  // The road gives up after this many frames or this much of the world's real time.
  int64_t maxFrames = RoadLimits::kMaxFrames;
  double maxSeconds = RoadLimits::kMaxSeconds;
  // Frames the lobby waits, once shown, for the completion value's answer.
  int64_t answerFrames = 600;
  // The road ends as soon as it reached the step of this name ("fade": a restart in the middle
  // of the opening); empty, it goes on to the end.
  std::string stopAt;
};

struct OpeningBattle {
  int32_t battleId = 0;  // the battle row fought
  bool win = false;
  int32_t steps = 0;           // fixed steps of the battle
  uint64_t digest = 0;         // the battle state's digest after its last step
  int32_t tutorialIndex = -1;  // the opening tutorial that framed it
};

struct Result {
  std::string lastStep;  // the last step reached
  std::vector<StepTime> steps;
  std::vector<OpeningBattle> battles;
  bool resultPopup = false;  // a battle result popup showed (an opening battle shows none)
  bool mainScene = false;    // the change to the main scene was asked for
  bool lobby = false;        // the lobby showed
  int64_t expectedBits = 0;  // the bits of the opening tutorials played
  // The Account/Tutorial calls the game server answered, with their values, in order.
  std::vector<int64_t> sent;
  // Each of them was sent while the change to the main scene ran (after it was asked for).
  bool sentDuringSceneChange = false;
  int64_t frames = 0;
  double ms = 0;
  std::string shown;  // the Front layer's windows when the road stopped short
  bool ok() const {
    return lobby && !resultPopup && sent.size() == 1 && sentDuringSceneChange &&
           expectedBits != 0 && (sent.front() & expectedBits) == expectedBits;
  }
};

// Wraps the network client's transport (made at its first request, so install this before
// start-up) so that the Account/Tutorial calls the game server answers are recorded for Run.
void WatchTutorialCalls();
// Forgets the answered calls recorded so far (a new road).
void ForgetTutorialCalls();

// Plays the opening from the first opening battle on (see above); onStep sees each step, and
// onProgress each battle's progress (CampaignRun::ProgressTeller).
Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep = {},
           std::function<void(const StepTime&)> onProgress = {});

}  // namespace OpeningRun
