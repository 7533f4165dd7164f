// The client's main job.
//
// The command line is boot/startup/ClientArgs.h's: --help prints every mode and option, --version
// the project's version, and a command line it refuses exits 2 with the reason and the usage.
//
//   zkclient --server URL [--tour | --lose | --lobby-only] [--data DIR] [--keep-data]
//           [--shipped DIR] [--resources DIR] [--max-frames N] [--fast] [--quiet | --verbose]
//       runs the start-up road against the game server at URL (developer server mode, bundles
//       and tables downloaded, guest login), printing one line per step with its time, then the
//       frames and milliseconds; the frames are paced to the client's frame rate (--fast: as
//       quick as they run, on a clock stepping a sixtieth of a second per frame that stands still
//       while a reply is awaited, boot/startup/SteppedClock.h), a battle tells its progress every
//       few battle seconds, --quiet keeps only the outcome lines and --verbose adds the debug
//       log's information lines. A call that failed ends the road with the address and the
//       transport's reason. From the lobby it plays the current campaign stage through the
//       client's windows (boot/startup/CampaignRun.h: battle button, stage popup, formation
//       editor, battle, result popup, back to the lobby), the units' skeletons and animation
//       events from the battle sample set, and prints one line per step of that road too. Exit
//       0 when the lobby shows the next stage with the gold the finish gave (with --lose, a
//       line-up of one hero, when the lost stage is still current and the gold unchanged; with
//       --lobby-only, at the lobby), else 1 naming the step reached (and, at the lobby's final
//       check, each value expected and found). A new player (a game server whose login gives
//       tutorial bits 0) plays the opening battles instead (boot/startup/
//       OpeningRun.h): the tutorial window's steps are answered through the UI driver, one line
//       per step (each opening battle with its battle id and its end with result, steps and
//       digest, the fade, the final flash, the main scene, the lobby, and the completion value
//       the game server answered); exit 0 when the lobby shows and exactly one Account/Tutorial
//       was answered, holding the bits of the opening tutorials, else 1 naming the step reached.
//       With --tour the client visits every entry of the lobby shell from the lobby instead of
//       playing the stage (boot/startup/TourRun.h, against a game server serving the loopback
//       world): one line per window, then the entries whose screens are not built yet; exit 0
//       when every entry passed, else 1 naming the entry that failed and why.
//       The data folder (default "zk-data") becomes the client's (it writes a mark there) and
//       its data and cache folders are emptied first unless --keep-data is given; a folder
//       holding anything else without the mark is refused (exit 2) and left as it is.
//   zkclient [--frames N]
//       runs the first scene for N frames without a server and prints a one-line summary.
//   zkclient --battle [SAMPLES]
//       loads the battle sample set (default: the build's samples/battle), runs its campaign
//       battle headless to the result and prints one summary line; exit 0 when it was decided.
//   zkclient --hooks [--waiting FILE]
//       makes the client's composition as the main job does (the local services, the start-up
//       road's installations, the managers the post-login load starts), prints the census of the
//       hooks (boot/HookCensus.h): per layer the hooks set and unset; with --waiting, checks it
//       against that waiting list and exits 1 on any hook that is unset and not listed, or listed
//       and set.
//   They take [--services FILE]: the phone's and the publisher's services are the local
//   stand-ins (engine/services/local_services.h); FILE, a JSON object of their settings,
//   chooses their answers.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/ClientServices.h"
#include "boot/HookCensus.h"
#include "boot/Scenes.h"
#include "boot/loading/LoadTask_Login.h"
#include "boot/startup/CampaignRun.h"
#include "boot/startup/ClientArgs.h"
#include "boot/startup/DataFolder.h"
#include "boot/startup/LogoScene.h"
#include "boot/startup/OpeningRun.h"
#include "boot/startup/RoadLimits.h"
#include "boot/startup/StartupRun.h"
#include "boot/startup/SteppedClock.h"
#include "boot/startup/TourRun.h"
#include "content/chat/ChatServerManager.h"
#include "core/Singleton.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/services/local_services.h"
#include "model/DefineScene.h"
#include "net/NetworkManager.h"
#include "tools/battle/BattleCommand.h"
#include "tools/battle/BattleSamples.h"

namespace {

using ClientArgs::Args;
using engine::services::LocalServicesSettings;

// What the road prints (--quiet, --verbose): set once from the command line.
ClientArgs::Detail g_detail = ClientArgs::Detail::Normal;

// One step line of a road: its name, its frame, its milliseconds and what it showed. --quiet
// leaves the steps out and keeps the outcome lines.
void PrintStep(const std::string& step, long long frame, double ms, const std::string& detail) {
  if (g_detail == ClientArgs::Detail::Quiet) return;
  std::printf("  %-15s frame %7lld  %9.2f ms%s%s\n", step.c_str(), frame, ms,
              detail.empty() ? "" : "  ", detail.c_str());
  std::fflush(stdout);
}
template <class StepTime>
void PrintStep(const StepTime& s) {
  PrintStep(s.step, static_cast<long long>(s.frame), s.ms, s.detail);
}

// The last line the HTTP transport logged for a call that failed ("http GET /Gate/Init failed:
// Connection refused"), or nothing.
std::string LastTransportFailure() {
  const auto& lines = engine::log::recent();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    if (it->text.rfind("http ", 0) == 0 && it->text.find(" failed: ") != std::string::npos)
      return it->text;
  }
  return {};
}

// Quits the world, then releases and frees the data managers. The registries log a failing
// release hook and go on with the others; anything that still gets through is logged here, so
// that the program never ends on an escaped exception without a word in the debug log. Answers
// whether the shutdown went through.
bool ShutDown(engine::World& world) {
  using Singleton::Data::SingletonData;
  try {
    // No manager is made anew while the world comes down: a hook of an object being destroyed
    // that asks for one (a window's disable hook asking for the window manager) is refused, as
    // at a restart's release, rather than build a manager under objects being destroyed.
    Singleton::AbleInstance::isAble = false;
    world.quit();
    SingletonData<>::ReleaseSingletons();
    SingletonData<>::CollectReleased();
    return true;
  } catch (const std::exception& e) {
    engine::log::error(std::string("zkclient: the shutdown failed: ") + e.what());
  } catch (...) {
    engine::log::error("zkclient: the shutdown failed with an exception of an unknown type");
  }
  return false;
}

// The presentation generator starts from the secure source, so two runs differ; tests keep the
// fixed seed.
void SeedPresentationRandom(engine::World& world) {
  if (auto bytes = engine::crypto::secure_random(8); bytes) {
    uint64_t seed = 0;
    for (uint8_t b : *bytes) seed = (seed << 8) | b;
    world.random().reseed(seed);
  }
}

// The first scene alone, for a number of frames.
int RunFrames(int frames, const LocalServicesSettings& settings) {
  engine::World world(std::make_unique<engine::RealTimeSource>());
  SeedPresentationRandom(world);
  engine::services::LocalServices services(settings);
  services.install();
  ClientServices::Install();
  Scenes::Register(world.scene_registry());
  world.load_scene(DefineScene::LOGO_SCENE);
  world.run_frames(frames);

  using Singleton::Component::SingletonComponent;
  using Singleton::Data::SingletonData;
  const std::string scene = world.active_scene() ? world.active_scene()->name() : "";
  const size_t components = SingletonComponent<>::singletonList.size();
  const size_t data = SingletonData<>::singletonList.size();
  const bool root = SingletonComponent<>::DontDestroyParent.present();
  const long long ran = static_cast<long long>(world.time().frame_count());
  const float seconds = world.time().unscaled_time();

  const int exitCode = ShutDown(world) ? 0 : 1;

  std::printf(
      "zkclient: %lld frames (%.2f s) in scene \"%s\"; root \"%s\" %s; singletons: %zu "
      "scene-object, %zu data; exit %d\n",
      ran, static_cast<double>(seconds), scene.c_str(), SingletonComponent<>::kRootName,
      root ? "present" : "missing", components, data, exitCode);
  return exitCode;
}

// The first campaign stage from the lobby, with the battle sample set's skeletons and events.
bool PlayCampaign(engine::World& world, const Args& a) {
  if (auto used = CampaignRun::UseBattleSamples(headless::DefaultSamplesFolder()); !used) {
    std::printf("zkclient: the battle samples do not read: %s\n", used.error().message.c_str());
    return false;
  }
  CampaignRun::Options options;
  options.lose = a.lose;
  const auto print = [](const CampaignRun::StepTime& s) { PrintStep(s); };
  const CampaignRun::Result r = CampaignRun::Run(world, options, print, print);
  std::printf("zkclient: %s after %lld frames, %.2f ms%s\n",
              r.ok() ? (r.win ? "stage won, lobby on the next stage"
                              : "stage lost, lobby on the same stage")
                     : "campaign stopped",
              static_cast<long long>(r.frames), r.ms,
              r.ok() ? "" : (" at step \"" + r.lastStep + "\"").c_str());
  if (!r.mismatch.empty()) std::printf("  final check: %s\n", r.mismatch.c_str());
  if (r.decided && r.win == a.lose)
    std::printf("  final check: the battle: expected a %s, found a %s\n", a.lose ? "loss" : "win",
                r.win ? "win" : "loss");
  if (!r.shown.empty()) std::printf("  shown: %s\n", r.shown.c_str());
  // The run asked for a loss (--lose) or a win: the other outcome is a fault too.
  return r.ok() && r.win == !a.lose;
}

// The lobby tour: every entry of the lobby shell, one line per window, the heroes drawn with the
// battle sample set's skeletons (the mini games' runners, the summons' cards).
bool PlayTour(engine::World& world) {
  if (auto used = CampaignRun::UseBattleSamples(headless::DefaultSamplesFolder()); !used) {
    std::printf("zkclient: the battle samples do not read: %s\n", used.error().message.c_str());
    return false;
  }
  const TourRun::Result r =
      TourRun::Run(world, TourRun::Options{}, [](const TourRun::StepTime& s) { PrintStep(s); });
  for (const TourRun::Result::Failure& f : r.failures) {
    std::printf("  failed: %s: %s\n", f.entry.c_str(), f.why.c_str());
    if (!f.shown.empty()) std::printf("    shown: %s\n", f.shown.c_str());
  }
  std::printf("  %s\n", TourRun::PrintNotYet().c_str());
  std::printf("zkclient: %s, %d windows in %zu entries after %lld frames, %.2f ms\n",
              r.ok() ? "tour done" : ("tour stopped at \"" + r.failedEntry + "\"").c_str(),
              r.windows, r.steps.size() + r.failures.size(), static_cast<long long>(r.frames),
              r.ms);
  return r.ok();
}

// A new player's opening battles from the first one to the lobby, with the battle sample set's
// skeletons and events.
bool PlayOpening(engine::World& world) {
  if (auto used = CampaignRun::UseBattleSamples(headless::DefaultSamplesFolder()); !used) {
    std::printf("zkclient: the battle samples do not read: %s\n", used.error().message.c_str());
    return false;
  }
  const auto print = [](const OpeningRun::StepTime& s) { PrintStep(s); };
  const OpeningRun::Result r = OpeningRun::Run(world, OpeningRun::Options{}, print, print);
  std::printf("zkclient: %s after %lld frames, %.2f ms%s\n",
              r.ok() ? "opening played, lobby reached" : "opening stopped",
              static_cast<long long>(r.frames), r.ms,
              r.ok() ? "" : (" at step \"" + r.lastStep + "\"").c_str());
  if (!r.ok() && r.lobby) {
    std::printf("  expected one completion value holding %lld, the game server answered %zu\n",
                static_cast<long long>(r.expectedBits), r.sent.size());
  }
  if (!r.shown.empty()) std::printf("  shown: %s\n", r.shown.c_str());
  return r.ok();
}

// The client's composition, the same for the main job and the census: the local stand-ins of the
// phone's services installed (`services` is kept by the caller for the run), then the start-up
// road's installations against the server (StartupRun::Prepare, which the road tests and the
// tour run through too).
void Compose(engine::World& world, engine::services::LocalServices& services,
             const StartupRun::Options& options) {
  services.install();
  StartupRun::Prepare(world, options);
}

// The census of the hooks after the main job's composition, checked against the waiting list
// when one is given.
int RunHooks(const Args& a, const LocalServicesSettings& settings) {
  // The managers' starts read and write settings: a folder of its own, removed at the end, keeps
  // the player's data out of it.
  const engine::Paths paths = engine::make_temp_paths();
  engine::set_paths(paths);
  struct RemoveAtEnd {
    std::filesystem::path root;
    ~RemoveAtEnd() {
      std::error_code ec;
      std::filesystem::remove_all(root, ec);
    }
  } removeAtEnd{paths.data.parent_path()};
  engine::World world(std::make_unique<engine::RealTimeSource>());
  engine::services::LocalServices services(settings);
  StartupRun::Options options;
  options.server = a.server.empty() ? "http://127.0.0.1:40000" : a.server;
  Compose(world, services, options);
  // The first scene's game manager and the network client, then the managers the post-login
  // load starts: each installs its hooks as it starts.
  LogoScene::MakeGameManager(world);
  NetworkManager::Instance();
  const bool started = LoadTask_LoginProcess::InitializeManagers();
  if (!started) std::printf("zkclient: a manager of the post-login load did not start\n");
  const std::vector<HookCensus::Row> census = HookCensus::Take();
  std::printf("%s", HookCensus::Print(census).c_str());
  int code = ShutDown(world) && started ? 0 : 1;
  if (a.waiting.empty()) return code;
  std::string text;
  if (auto read = engine::fs::read_all(a.waiting); read.ok())
    text = read.value();
  else {
    std::printf("zkclient: the waiting list does not read: %s\n", read.error().message.c_str());
    return 1;
  }
  auto waiting = HookCensus::ReadWaiting(text);
  if (!waiting.ok()) {
    std::printf("zkclient: %s: %s\n", a.waiting.c_str(), waiting.error().message.c_str());
    return 1;
  }
  const std::vector<std::string> faults = HookCensus::Check(census, waiting.value());
  for (const std::string& f : faults) std::printf("census: %s\n", f.c_str());
  std::printf("census: %zu hooks, %zu waiting, %zu faults\n", census.size(), waiting.value().size(),
              faults.size());
  return faults.empty() ? code : 1;
}

// The chat as the client logs in to it once the lobby stands: one line when connected, with the
// channels its login gave, or that it did not connect within ten seconds (a server without a
// chat address, a hub that is down).
void ReportChat(engine::World& world) {
  // The hub answers on the real clock: the stepped clock follows it meanwhile.
  const SteppedClock::FollowRealTime follow;
  const double until = world.time().realtime_since_startup_d() + 10.0;
  const auto logged = [] {
    const Assets::Scripts::ChatComponent* chat = ChatServerManager::Connection();
    return chat != nullptr && chat->Logined();
  };
  while (!logged() && world.time().realtime_since_startup_d() < until) world.tick();
  if (!logged()) {
    std::printf("zkclient: chat not connected\n");
    return;
  }
  // The login's answer, with its channels, comes a few frames after the stream opened.
  for (int frame = 0; frame < 60; ++frame) world.tick();
  ChatServerLogger* logger = ChatServerManager::Logger();
  std::printf("zkclient: chat connected, %zu channels\n",
              logger != nullptr ? logger->GetInfoList().size() : size_t{0});
}

// The start-up road against the server.
int RunRoad(const Args& a, const LocalServicesSettings& settings) {
  namespace fs = std::filesystem;
  const fs::path data = fs::absolute(a.data);
  if (const engine::Result<void> ready = DataFolder::Prepare(data, a.keepData); !ready.ok()) {
    std::fprintf(stderr, "zkclient: %s\n", ready.error().message.c_str());
    return 2;
  }
  engine::Paths paths = engine::default_paths();
  paths.data = data / "data";
  paths.cache = data / "cache";
  if (!a.shipped.empty()) paths.shipped = fs::absolute(a.shipped);
  if (!a.resources.empty()) paths.resources = fs::absolute(a.resources);
  engine::set_paths(paths);
  std::printf("zkclient: server %s, data %s%s\n", a.server.c_str(), data.string().c_str(),
              a.keepData ? " (kept)" : " (emptied)");

  // Frames paced to the client's frame rate, as on a phone, or with --fast on the stepped clock:
  // a sixtieth of a second of game time per frame, never waiting, so that the road's waits in
  // game time cost no wall time. Either way the frame column counts the frames run.
  engine::World world(ClientArgs::RoadClock(a));
  SeedPresentationRandom(world);
  engine::services::LocalServices services(settings);
  StartupRun::Options options;
  options.server = a.server;
  options.maxFrames = a.maxFrames;
  options.maxSeconds = 20.0;
  options.stopAtNoAnswer = true;
  OpeningRun::WatchTutorialCalls();
  if (a.tour) TourRun::WatchCalls();
  Compose(world, services, options);
  const StartupRun::Result r = StartupRun::Run(world, options, [](const StartupRun::StepTime& s) {
    PrintStep(s.step, static_cast<long long>(s.frame), s.ms, std::string());
  });
  if (g_detail != ClientArgs::Detail::Quiet)
    for (const std::string& q : r.answered) std::printf("  answered: %s\n", q.c_str());
  if (!r.openBox.empty()) std::printf("  open box: %s\n", r.openBox.c_str());
  std::printf("zkclient: %s after %lld frames, %.2f ms%s\n",
              r.lobby           ? "lobby reached"
              : r.openingBattle ? "opening battle reached"
                                : "stopped",
              static_cast<long long>(r.frames), r.ms,
              r.ok() ? "" : (" at step \"" + r.lastStep + "\"").c_str());
  if (!r.ok()) {
    if (const std::string failure = LastTransportFailure(); !failure.empty())
      std::printf("zkclient: the game server at %s did not answer: %s\n", a.server.c_str(),
                  failure.c_str());
  }
  bool ok = r.ok();
  if (r.lobby && a.tour) {
    ok = PlayTour(world);
  } else if (r.lobby && !a.lobbyOnly) {
    ReportChat(world);
    ok = PlayCampaign(world, a);
  }
  if (r.openingBattle) ok = PlayOpening(world);
  const bool shut = ShutDown(world);
  return ok && shut ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const engine::Result<ClientArgs::Parsed> parsed = ClientArgs::Parse(argc, argv);
  if (!parsed) {
    std::fprintf(stderr, "zkclient: %s\n\n%s", parsed.error().message.c_str(),
                 ClientArgs::Usage().c_str());
    return 2;
  }
  if (parsed->action == ClientArgs::Action::Help) {
    std::printf("%s", ClientArgs::Usage().c_str());
    return 0;
  }
  if (parsed->action == ClientArgs::Action::Version) {
    std::printf("zkclient %s\n", ZK_VERSION);
    return 0;
  }
  const Args& a = parsed->args;
  g_detail = a.detail;
  if (a.detail == ClientArgs::Detail::Verbose)
    engine::log::set_echo_level(engine::log::Level::Info);
  if (a.detail == ClientArgs::Detail::Quiet) engine::log::set_echo_level(engine::log::Level::Error);
  if (a.battle) {
    std::string line;
    const int code =
        headless::RunBattleCommand(a.battleSamples.empty() ? headless::DefaultSamplesFolder()
                                                           : std::filesystem::path(a.battleSamples),
                                   line);
    std::printf("%s\n", line.c_str());
    return code;
  }
  // A services file that does not read, or that holds a key the services do not know, is a
  // mistake of the command line: the run would answer otherwise than asked.
  LocalServicesSettings settings;
  if (!a.services.empty()) {
    auto loaded = engine::services::LocalServices::load_settings(a.services);
    if (!loaded) {
      std::fprintf(stderr, "zkclient: the services file %s: %s\n", a.services.c_str(),
                   loaded.error().message.c_str());
      return 2;
    }
    settings = std::move(loaded).value();
  }
  if (a.hooks) return RunHooks(a, settings);
  return a.server.empty() ? RunFrames(a.frames, settings) : RunRoad(a, settings);
}
