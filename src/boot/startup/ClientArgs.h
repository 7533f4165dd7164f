#pragma once
// The client program's command line: its modes (the first scene alone, the road against a game
// server, one battle, the hook census), their options, and the rules between them. The parse is
// strict: an unknown option, a bad value, two modes at once or an option of the road without
// --server is refused with a reason, which the program prints with the usage (exit 2).

#include <cstdint>
#include <memory>
#include <string>

#include "boot/startup/RoadLimits.h"
#include "engine/base/result.h"
#include "engine/core/time.h"

namespace ClientArgs {

// What the road prints: only the outcome lines, the steps and progress (the default), or also
// the debug log's information lines.
enum class Detail { Quiet, Normal, Verbose };

struct Args {
  int frames = 30;
  std::string server;
  std::string data = "zk-data";
  std::string shipped;
  std::string resources;
  std::string services;
  bool keepData = false;
  bool lose = false;
  bool lobbyOnly = false;
  bool tour = false;
  bool battle = false;
  bool hooks = false;
  // The road's frames as fast as they run instead of paced to the frame rate.
  bool fast = false;
  Detail detail = Detail::Normal;
  std::string waiting;
  std::string battleSamples;
  long long maxFrames = RoadLimits::kMaxFrames;
};

enum class Action { Run, Help, Version };

struct Parsed {
  Action action = Action::Run;
  Args args;
};

engine::Result<Parsed> Parse(int argc, const char* const* argv);

// The usage text: the modes, then every option.
std::string Usage();

// The road's clock: the real one paced to the frame rate, or with --fast the stepped clock
// (boot/startup/SteppedClock.h).
std::unique_ptr<engine::TimeSource> RoadClock(const Args& args);

}  // namespace ClientArgs
