#pragma once
// The client's main job: the first scene's road against a game server in the developer server
// mode (downloaded bundles and tables, the guest login of the publisher stand-in), run frame by
// frame until the lobby opens, the opening battle starts, or a frame limit is reached. The first
// start's two questions (the download-size notice and the terms) are answered through the UI
// driver, as a player would.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "boot/startup/RoadLimits.h"
#include "engine/core/world.h"

namespace StartupRun {

struct Options {
  std::string server;  // the game server's base address ("http://127.0.0.1:40000")
  // The road gives up after this many frames, or this much of the world's real time. The title
  // waits on the real clock, through hundreds of thousands of headless frames when they are quick,
  // so the frames are the other roads' bound, which only a clock that stands still reaches.
  int64_t maxFrames = RoadLimits::kMaxFrames;
  double maxSeconds = 60.0;
  // Runs after every frame, after the questions are answered: tests act there as the player
  // would (tap a provider button, answer a box).
  std::function<void()> eachFrame;
  // Ends the road as soon as the restart box of a call the game server did not answer shows
  // (it waits for a player): the main job stops there and says why, where a test may restart.
  bool stopAtNoAnswer = false;
};

struct StepTime {
  std::string step;
  int64_t frame = 0;
  double ms = 0;  // of the world's real time since the start
};

struct Result {
  bool lobby = false;          // the lobby window opened
  bool openingBattle = false;  // a new player was sent into the opening battle
  std::string lastStep;
  std::vector<StepTime> steps;
  std::vector<std::string> answered;  // the questions answered, in order
  int64_t frames = 0;
  double ms = 0;
  // The title and message of a message box still open when the road stopped.
  std::string openBox;
  bool ok() const { return lobby || openingBattle; }
};

// Sets the build switches of the developer run, installs the client's services and the
// publisher stand-in and registers the scenes.
void Prepare(engine::World& world, const Options& options);
// Answers a start-up question shown now, as the road does each frame: the download notices with
// their button, the terms by accepting all. Names the question answered, or nothing. A road run
// again after a restart (a call answered with the server's re-login code) answers its questions
// so.
std::string AnswerQuestions();

// Loads the first scene and runs frames until the road ends (see above); onStep sees each step as
// it is reached.
Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep = {});

}  // namespace StartupRun
