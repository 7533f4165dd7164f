// loopback_game_server: a game server on 127.0.0.1 for tests and local runs only. It answers the
// calls of start-up and the lobby with sample data (and, given a battle sample folder, the
// campaign's battles) and every other call with its default success; given a world folder, every
// call but the start-up protocol's from the world's reply files, and a call the world does not
// know with an error code, logged. It listens on the loopback
// address only, keeps one session in memory, accepts any credentials and is no part of the client.

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/testing/loopback_server.h"
#include "support/GeneratedTables.h"
#include "support/net/LoopbackChatHub.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "support/net/LoopbackWorld.h"
#include "support/net/WorldChat.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr uint16_t kDefaultPort = 40000;  // the developer address of the select-popup mode

void Usage(std::ostream& out) {
  out << "usage: loopback_game_server [--port N] [--rows N] [--heroes N] [--new-player]\n"
         "                            [--bundles DIR] [--battle-samples DIR] [--world DIR]\n"
         "                            [--no-chat-hub] [--admin]\n"
         "\n"
         "A game server for tests and local runs only: it listens on 127.0.0.1 only, keeps one\n"
         "session in memory, accepts any credentials and is no part of the client. It answers\n"
         "the gate, balance, localization, login and lobby account calls with sample data and\n"
         "every other call with its default success, until stopped (Ctrl-C or SIGTERM).\n"
         "\n"
         "  --port N   the port on 127.0.0.1 (default 40000; 0 lets the system pick one)\n"
         "  --rows N   rows per large sample table (default 2; 2000 is the full-size set of\n"
         "             the table benchmarks)\n"
         "  --heroes N the first data's heroes (1 to 20000; default: those of the sample data),\n"
         "             each with two of the 2N pieces of equipment: a large account\n"
         "  --new-player   log in as a player whose tutorial bits are 0\n"
         "  --bundles DIR  serve the bundles and the manifest of DIR (zkpack's server folder)\n"
         "                 under /bundles/ (default: no bundles, an empty manifest)\n"
         "  --battle-samples DIR  play the campaign of a battle sample folder (samples/battle):\n"
         "                 its units, skills and stages are served with the balance tables, the\n"
         "                 player owns its five campaign heroes, and the campaign's begin and\n"
         "                 finish calls are answered from its stages\n"
         "  --world DIR  serve the loopback world of DIR (samples/world): every call but the\n"
         "                 start-up protocol's is answered from its reply files, and a call\n"
         "                 the world does not know with SYSTEM_ERROR, logged here\n"
         "  --no-chat-hub  no chat hub: by default a loopback chat hub listens on 127.0.0.1 (an\n"
         "                 ephemeral port) and the login replies (the world's too) give its\n"
         "                 address as the account's chat address\n"
         "  --admin    log in as an administrator, whose developer console (in a development\n"
         "             build of the client) this server's admin console answers: \"help\" with\n"
         "             its own commands; genhero;<unit id>;<count> grants heroes (1 to 100) and\n"
         "             gold;<amount>, star;<amount>, crystal;<amount> currency (1 to 10^9) to the\n"
         "             account it serves; a bad or out-of-range number is refused with its error\n"
         "             code and any other line is answered with nothing changed\n"
         "  --help     this text\n";
}

bool ParseNumber(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  long port = kDefaultPort;
  long rows = 2;
  long heroes = 0;
  bool newPlayer = false;
  std::string bundles;
  std::string battleSamples;
  std::string worldFolder;
  bool chatHub = true;
  bool admin = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage(std::cout);
      return 0;
    }
    if (arg == "--new-player") {
      newPlayer = true;
      continue;
    }
    if (arg == "--no-chat-hub") {
      chatHub = false;
      continue;
    }
    if (arg == "--admin") {
      admin = true;
      continue;
    }
    if (arg == "--bundles" && i + 1 < argc) {
      bundles = argv[++i];
      continue;
    }
    if (arg == "--world" && i + 1 < argc) {
      worldFolder = argv[++i];
      continue;
    }
    if (arg == "--battle-samples" && i + 1 < argc) {
      battleSamples = argv[++i];
      continue;
    }
    if ((arg == "--port" || arg == "--rows" || arg == "--heroes") && i + 1 < argc) {
      long& target = arg == "--port" ? port : arg == "--rows" ? rows : heroes;
      const long low = arg == "--port" ? 0 : 1;
      const long high = arg == "--port" ? 65535 : arg == "--rows" ? registrytest::kFullSizeRows : 20000;
      if (!ParseNumber(argv[++i], low, high, target)) {
        std::cerr << "loopback_game_server: bad value for " << arg << "\n";
        return 2;
      }
      continue;
    }
    std::cerr << "loopback_game_server: unknown argument " << arg << "\n";
    Usage(std::cerr);
    return 2;
  }

  auto data = gametest::MakeStartupData(static_cast<int32_t>(rows));
  if (!data) {
    std::cerr << "loopback_game_server: " << data.error().message << "\n";
    return 1;
  }
  if (newPlayer) data->tutorial = 0;
  data->admin = admin;
  data->accountHeroes = static_cast<int32_t>(heroes);
  std::optional<gametest::World> world;
  if (!worldFolder.empty()) {
    auto loaded = gametest::LoadWorld(worldFolder);
    if (!loaded) {
      std::cerr << "loopback_game_server: " << loaded.error().message << "\n";
      return 1;
    }
    world = std::move(loaded).value();
    if (!world->tables.empty() && battleSamples.empty()) {
      std::cerr << "loopback_game_server: the world's tables go with --battle-samples\n";
      return 1;
    }
  }
  if (!battleSamples.empty()) {
    const std::filesystem::path tables = std::filesystem::path(battleSamples) / "tables";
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
  gametest::LoopbackChatHub hub;
  if (chatHub) {
    if (!hub.start()) {
      std::cerr << "loopback_game_server: cannot start the chat hub on 127.0.0.1\n";
      return 1;
    }
    data->chatip = hub.address();
    // The world's other players talk to each client that logs in to the chat.
    if (world) gametest::PlayWorldChat(hub, world->chat);
    std::cout << "loopback_game_server: chat hub on " << hub.address() << std::endl;
  }
  engine::testing::LoopbackServer http;
  http.keep_last_received(256);  // it runs until stopped: no request is kept for ever
  gametest::LoopbackGameServer game(http);
  if (!http.start(static_cast<uint16_t>(port))) {
    std::cerr << "loopback_game_server: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  gametest::ServeStartupData(game, *data, http.url(""));
  if (world) {
    static std::mutex logLock;
    gametest::ServeWorld(game, *data, *world, [](const std::string& line) {
      const std::lock_guard<std::mutex> hold(logLock);
      std::cout << line << std::endl;
    });
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "loopback_game_server: serving on " << http.url("") << " (tests and local runs only)"
            << std::endl;
  while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  http.stop();
  hub.stop();
  std::cout << "loopback_game_server: stopped" << std::endl;
  return 0;
}
