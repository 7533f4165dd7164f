/*
 * Turns the command line into a checked set of arguments, and supplies the usage text and the
 * clock that go with them. One option table feeds both the parser and the help, so the two cannot
 * list different options. Parse first lets the generic parser refuse malformed input, then copies
 * the values over the defaults in Args, and last applies the rules between options. Those rules
 * stop at the first breach, so their order decides which reason the user reads.
 */
#include "boot/startup/ClientArgs.h"

#include <vector>

#include "boot/startup/SteppedClock.h"
#include "engine/base/command_line.h"

namespace ClientArgs {

namespace {

// An entry added here is accepted by the parser and described in the help at once, but it has no
// effect until Parse copies it. An option that belongs to the road also has to join the list at
// the end of Parse.
const std::vector<engine::cli::Option>& Options() {
  static const std::vector<engine::cli::Option> options = {
      {"--help", "-h", "", "this text"},
      {"--version", "", "", "the program's version"},
      {"--server", "", "URL", "run the start-up road against the game server at URL"},
      {"--tour", "", "",
       "with --server: visit every entry of the lobby shell instead of\nplaying "
       "the stage (a server serving the loopback world)"},
      {"--lose", "", "", "with --server: play the stage with one hero and expect the loss"},
      {"--lobby-only", "", "", "with --server: stop at the lobby"},
      {"--data", "", "DIR",
       "with --server: the data folder (default zk-data); its data and\ncache "
       "folders are emptied first; a folder holding anything else\nwithout "
       "the client's mark is refused"},
      {"--keep-data", "", "", "with --server: keep the data folder's contents"},
      {"--shipped", "", "DIR",
       "with --server: the shipped asset bundles (zkpack's shipped folder)"},
      {"--resources", "", "DIR",
       "with --server: the built-in resources (zkpack's Resources folder)"},
      {"--max-frames", "", "N", "with --server: give up after N frames", true, 1,
       RoadLimits::kMaxFrames},
      {"--fast", "", "",
       "with --server: frames as fast as they run, not paced to the frame\n"
       "rate, on a stepped clock: a sixtieth of a second of game time per\n"
       "frame, standing still while a reply is awaited (the frame column\n"
       "counts its frames, the milliseconds are its game time)"},
      {"--quiet", "", "", "with --server: only the outcome lines"},
      {"--verbose", "", "", "with --server: also the debug log's information lines"},
      {"--frames", "", "N",
       "without --server: run the first scene alone for N frames\n(default 30)", true, 1, 1000000},
      {"--battle", "", "",
       "run the battle sample set's campaign battle headless (the\nfolder "
       "SAMPLES, default the build's samples/battle)"},
      {"--hooks", "", "", "print the census of the client's hooks"},
      {"--waiting", "", "FILE", "with --hooks: check the census against the waiting list FILE"},
      {"--services", "", "FILE",
       "the local services' settings (a JSON object); an unknown key\nor "
       "a file that does not read is refused"},
  };
  return options;
}

}  // namespace

engine::Result<Parsed> Parse(int argc, const char* const* argv) {
  auto parsed = engine::cli::parse(Options(), argc, argv, 1);
  if (!parsed) return parsed.error();
  const engine::cli::Parsed& p = parsed.value();
  Parsed out;
  // Help and version return before the rules between options, so "--help --battle --hooks" still
  // prints the help. A command line that the parser itself refuses fails even with --help. Help
  // wins when both are given.
  if (p.has("--help")) {
    out.action = Action::Help;
    return out;
  }
  if (p.has("--version")) {
    out.action = Action::Version;
    return out;
  }
  Args& a = out.args;
  a.server = p.text("--server");
  // The present value is handed in as the fallback, so the default set in Args survives when the
  // option is absent.
  a.data = p.text("--data", a.data);
  a.shipped = p.text("--shipped");
  a.resources = p.text("--resources");
  a.services = p.text("--services");
  a.waiting = p.text("--waiting");
  a.keepData = p.has("--keep-data");
  a.lose = p.has("--lose");
  a.lobbyOnly = p.has("--lobby-only");
  a.tour = p.has("--tour");
  a.battle = p.has("--battle");
  a.hooks = p.has("--hooks");
  a.fast = p.has("--fast");
  a.frames = static_cast<int>(p.number("--frames", a.frames));
  a.maxFrames = p.number("--max-frames", a.maxFrames);
  if (p.has("--quiet")) a.detail = Detail::Quiet;
  if (p.has("--verbose")) a.detail = Detail::Verbose;

  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. It is case-sensitive, and it asks whether the option was given, so an empty address is
  // refused too.
  if (p.has("--server") && a.server.rfind("http://", 0) != 0 && a.server.rfind("https://", 0) != 0)
    return engine::Error("--server: \"" + a.server + "\" is no http:// or https:// address");
  if (a.battle && (a.hooks || p.has("--server")))
    return engine::Error("--battle runs alone: it takes neither --server nor --hooks");
  if (!p.operands.empty()) {
    if (!a.battle) return engine::Error("unexpected argument \"" + p.operands.front() + "\"");
    a.battleSamples = p.operands.front();
  }
  if (p.has("--waiting") && !a.hooks) return engine::Error("--waiting goes with --hooks");
  if (p.has("--frames") && (p.has("--server") || a.battle || a.hooks))
    return engine::Error("--frames runs the first scene alone, without a mode of its own");
  if (p.has("--quiet") && p.has("--verbose"))
    return engine::Error("choose one of --quiet and --verbose");
  // The flags add up as 0 or 1 each, so any two of them make 2 and are refused.
  if (a.tour + a.lose + a.lobbyOnly > 1)
    return engine::Error("choose one of --tour, --lose and --lobby-only");
  // The census may take --server but none of the road's other options, so they are refused there
  // even with an address: "--hooks --server URL --lose" fails with "--lose is the road's, not the
  // census's". "--battle --lose" fails for want of --server. The option named is the first in this
  // list's order, not the command line's.
  if (!p.has("--server") || a.hooks) {
    for (const char* road :
         {"--tour", "--lose", "--lobby-only", "--data", "--keep-data", "--shipped", "--resources",
          "--max-frames", "--fast", "--quiet", "--verbose"}) {
      if (!p.has(road)) continue;
      return engine::Error(std::string(road) + (a.hooks ? " is the road's, not the census's"
                                                        : " needs --server (the road)"));
    }
  }
  return out;
}

std::string Usage() {
  // The synopsis is written by hand and has to be kept in step with the option table; the
  // descriptions after it come from the table itself.
  return "usage: zkclient --server URL [--tour | --lose | --lobby-only] [--data DIR] "
         "[--keep-data]\n"
         "                [--shipped DIR] [--resources DIR] [--max-frames N] [--fast]\n"
         "                [--quiet | --verbose] [--services FILE]\n"
         "       zkclient [--frames N] [--services FILE]\n"
         "       zkclient --battle [SAMPLES]\n"
         "       zkclient --hooks [--waiting FILE] [--server URL] [--services FILE]\n"
         "       zkclient --help | --version\n"
         "\n"
         "With --server the client runs its start-up road against the game server, one line per\n"
         "step, paced to its frame rate, and from the lobby plays the current campaign stage\n"
         "through its windows (a new player plays the opening battles instead). Exit 0 when the\n"
         "road ends as expected, 1 naming the step where it stopped, 2 for a bad command line.\n"
         "\n" +
         engine::cli::describe(Options());
}

std::unique_ptr<engine::TimeSource> RoadClock(const Args& args) {
  if (args.fast) return std::make_unique<SteppedClock::Source>();
  return std::make_unique<engine::RealTimeSource>();
}

}  // namespace ClientArgs
