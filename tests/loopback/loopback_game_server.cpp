// loopback_game_server: a game server on 127.0.0.1 for tests and local runs only. It answers the
// calls of start-up and the lobby with sample data (and, given a battle sample folder, the
// campaign's battles) and every other call with its default success; given a world folder, every
// call but the start-up protocol's from the world's reply files, and a call the world does not
// know with an error code, logged. It listens on the loopback
// address only, keeps one session in memory, accepts any credentials and is no part of the client.

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/command_line.h"
#include "engine/testing/loopback_server.h"
#include "support/GeneratedTables.h"
#include "support/net/LoopbackChatHub.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "support/net/LoopbackWorld.h"
#include "support/net/WorldChat.h"

namespace {

// Runs a local game server from the command line until a signal stops it. The main function parses
// the options, gathers all sample data into one record, and lets the world, battle sample and
// bundle folders change that record in turn. It then starts the chat hub, whose address also goes
// into the record, and the HTTP server, and only then registers the replies built from the
// finished record. The signal handler does nothing but set this flag, which the main loop polls
// every 50 milliseconds, so the shutdown itself runs on the main thread.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr uint16_t kDefaultPort = 40000;  // the developer address of the select-popup mode

// One table serves both the parser and the help text, so an option added here is accepted and
// described together. The trailing numbers are the range of a numeric option, and main relies on
// them when it narrows the parsed values. The list is built on the first call and kept for the
// life of the process, so the reference stays valid.
const std::vector<engine::cli::Option>& Options() {
  static const std::vector<engine::cli::Option> options = {
      {"--port", "", "N", "the port on 127.0.0.1 (default 40000; 0 lets the system pick one)", true,
       0, 65535},
      {"--rows", "", "N",
       "rows per large sample table (default 2; " + std::to_string(registrytest::kFullSizeRows) +
           " is the full-size\nset of the table benchmarks)",
       true, 1, registrytest::kFullSizeRows},
      {"--heroes", "", "N",
       "the first data's heroes (1 to 20000; default: those of the sample\ndata), each "
       "with two of the 2N pieces of equipment: a large account",
       true, 1, 20000},
      {"--new-player", "", "", "log in as a player whose tutorial bits are 0"},
      {"--bundles", "", "DIR",
       "serve the bundles and the manifest of DIR (zkpack's server\n"
       "folder) under /bundles/ (default: no bundles, an empty manifest)"},
      {"--battle-samples", "", "DIR",
       "play the campaign of a battle sample folder (samples/battle):\n"
       "its units, skills and stages are served with the balance\n"
       "tables, the player owns its five campaign heroes, and the\n"
       "campaign's begin and finish calls are answered from its "
       "stages"},
      {"--world", "", "DIR",
       "serve the loopback world of DIR (samples/world): every call but\nthe "
       "start-up protocol's is answered from its reply files, and a\ncall "
       "the world does not know with SYSTEM_ERROR, logged here"},
      {"--no-chat-hub", "", "",
       "no chat hub: by default a loopback chat hub listens on 127.0.0.1\n"
       "(an ephemeral port) and the login replies (the world's too) give\n"
       "its address as the account's chat address"},
      {"--admin", "", "",
       "log in as an administrator, whose developer console (in a\ndevelopment "
       "build of the client) this server's admin console\nanswers: \"help\" "
       "with its own commands; genhero;<unit id>;<count>\ngrants heroes (1 to 100) and "
       "gold;<amount>, star;<amount>,\ncrystal;<amount> currency (1 to 10^9) to the account it\n"
       "serves; a bad or out-of-range number is refused with its error\ncode and any other "
       "line is answered with nothing changed"},
      {"--help", "-h", "", "this text"},
      {"--version", "", "", "the program's version"},
  };
  return options;
}

// The caller chooses the stream: standard output when help was asked for, standard error after a
// bad command line.
void Usage(std::ostream& out) {
  out << "usage: loopback_game_server [--port N] [--rows N] [--heroes N] [--new-player]\n"
         "                            [--bundles DIR] [--battle-samples DIR] [--world DIR]\n"
         "                            [--no-chat-hub] [--admin]\n"
         "       loopback_game_server --help | --version\n"
         "\n"
         "A game server for tests and local runs only: it listens on 127.0.0.1 only, keeps one\n"
         "session in memory, accepts any credentials and is no part of the client. It answers\n"
         "the gate, balance, localization, login and lobby account calls with sample data and\n"
         "every other call with its default success, until stopped (Ctrl-C or SIGTERM).\n"
         "\n"
      << engine::cli::describe(Options());
}

}  // namespace

// Returns 2 for a bad command line, 1 when the data or a server cannot be set up, and 0 for help,
// version or a normal stop.
int main(int argc, char** argv) {
  const auto parsed = engine::cli::parse(Options(), argc, argv);
  if (!parsed) {
    std::cerr << "loopback_game_server: " << parsed.error().message << "\n\n";
    Usage(std::cerr);
    return 2;
  }
  const engine::cli::Parsed& p = parsed.value();
  // Help is looked at before the version, so with both options only the help is printed.
  if (p.has("--help")) {
    Usage(std::cout);
    return 0;
  }
  if (p.has("--version")) {
    std::cout << "loopback_game_server " << ZK_VERSION << "\n";
    return 0;
  }
  const int64_t port = p.number("--port", kDefaultPort);
  const int64_t rows = p.number("--rows", 2);
  // Zero means the option was not given; the option's own range starts at 1, so the two cannot be
  // confused.
  const int64_t heroes = p.number("--heroes", 0);
  const bool newPlayer = p.has("--new-player");
  const std::string bundles = p.text("--bundles");
  const std::string battleSamples = p.text("--battle-samples");
  const std::string worldFolder = p.text("--world");
  const bool chatHub = !p.has("--no-chat-hub");
  const bool admin = p.has("--admin");

  auto data = gametest::MakeStartupData(static_cast<int32_t>(rows));
  if (!data) {
    std::cerr << "loopback_game_server: " << data.error().message << "\n";
    return 1;
  }
  if (newPlayer) data->tutorial = 0;
  data->admin = admin;
  data->accountHeroes = static_cast<int32_t>(heroes);
  // Declared outside the block because the battle tables, the chat and the replies below all ask
  // whether a world was loaded.
  std::optional<gametest::World> world;
  if (!worldFolder.empty()) {
    auto loaded = gametest::LoadWorld(worldFolder);
    if (!loaded) {
      std::cerr << "loopback_game_server: " << loaded.error().message << "\n";
      return 1;
    }
    world = std::move(loaded).value();
    if (auto used = gametest::UseWorldTexts(*data, *world); !used) {
      std::cerr << "loopback_game_server: " << used.error().message << "\n";
      return 1;
    }
    // The world's tables are used only by the battle sample step below. Without that step they
    // would be dropped silently, so the combination is refused.
    if (!world->tables.empty() && battleSamples.empty()) {
      std::cerr << "loopback_game_server: the world's tables go with --battle-samples\n";
      return 1;
    }
  }
  if (!battleSamples.empty()) {
    const std::filesystem::path tables = std::filesystem::path(battleSamples) / "tables";
    // The world's tables are passed along with those of the sample folder; without a world an
    // empty map takes their place. This is why the world is loaded first.
    if (auto used = gametest::UseBattleSamples(
            *data, static_cast<int32_t>(rows), tables,
            world ? world->tables : std::map<std::string, std::string>{});
        !used) {
      std::cerr << "loopback_game_server: " << used.error().message << "\n";
      return 1;
    }
  }
  if (!bundles.empty()) {
    if (auto loaded = gametest::LoadPackedBundles(*data, bundles); !loaded) {
      std::cerr << "loopback_game_server: " << loaded.error().message << "\n";
      return 1;
    }
  }
  // The hub object exists even with --no-chat-hub. It is then never started and data->chatip is
  // left as it was.
  gametest::LoopbackChatHub hub;
  if (chatHub) {
    if (!hub.start()) {
      std::cerr << "loopback_game_server: cannot start the chat hub on 127.0.0.1\n";
      return 1;
    }
    // The address must be in the data before ServeStartupData runs, since the login replies hand
    // it to the client.
    data->chatip = hub.address();
    // The world's other players talk to each client that logs in to the chat.
    if (world) gametest::PlayWorldChat(hub, world->chat);
    std::cout << "loopback_game_server: chat hub on " << hub.address() << std::endl;
  }
  engine::testing::LoopbackServer http;
  http.keep_last_received(256);  // it runs until stopped: no request is kept for ever
  gametest::LoopbackGameServer game(http);
  // The cast loses nothing because the option table limits the port to 0 to 65535.
  if (!http.start(static_cast<uint16_t>(port))) {
    std::cerr << "loopback_game_server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  // Registered after the start because the base address contains the port. With --port 0 the
  // system picks the port, so it is known only once the server listens.
  gametest::ServeStartupData(game, *data, http.url(""));
  if (world) {
    // The log function may be called from several server threads at once, and the lock keeps each
    // line whole. Being static, the mutex needs no capture and outlives this block, as the
    // function it guards does.
    static std::mutex logLock;
    gametest::ServeWorld(game, *data, *world, [](const std::string& line) {
      const std::lock_guard<std::mutex> hold(logLock);
      std::cout << line << std::endl;
    });
  }
  // The handlers are installed once everything is up. A signal during the setup still has its
  // default action and ends the process at once.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "loopback_game_server: serving on " << http.url("") << " (tests and local runs only)"
            << std::endl;
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Both servers are stopped explicitly while the data and the world they were given are still
  // alive.
  http.stop();
  hub.stop();
  std::cout << "loopback_game_server: stopped" << std::endl;
  return 0;
}
