/*
 * Checks ClientArgs::Parse and ClientArgs::Usage from the outside: word lists go in, and the tests
 * read back the action, the parsed args or the error message. The tests reach the parser through
 * ParseWords, which builds an argc/argv pair as main would receive it, and Joined turns the words
 * back into one line for failure output. A table covers acceptance and refusal, a second test
 * follows values into the args, and a third covers help, version and the usage text. No state is
 * shared between the tests.
 */
#include "boot/startup/ClientArgs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the words by value because argv holds pointers into these strings: they stay alive until
// Parse has returned.
engine::Result<ClientArgs::Parsed> ParseWords(std::vector<std::string> words) {
  // The program name goes in as argv[0], and before any c_str() is taken, since inserting moves
  // the strings and would leave earlier pointers dangling.
  words.insert(words.begin(), "zkclient");
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  return ClientArgs::Parse(static_cast<int>(argv.size()), argv.data());
}

std::string Joined(const std::vector<std::string>& words) {
  std::string out;
  // The space is added only once something has been written, so {"--frames", "12"} gives "--frames
  // 12" and an empty list gives "".
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

}  // namespace

// What each command line is taken as, or refused with: the words the program was given and the
// start of the reason it prints above the usage (empty: accepted).
TEST(ClientArgsTest, EachCommandLineIsTakenOrRefusedWithItsReason) {
  // Some rows pin how a following word is read: "--server --tour" is refused as a missing value,
  // while "--frames -5" takes -5 as the value and refuses it as a number. --battle is accepted
  // with or without a word after it.
  struct Case {
    std::vector<std::string> words;
    std::string refused;
  } cases[] = {
      {{}, ""},
      {{"--frames", "120"}, ""},
      {{"--frames=120"}, ""},
      {{"--server", "http://127.0.0.1:1", "--tour", "--fast", "--quiet"}, ""},
      {{"--server", "http://127.0.0.1:1", "--lose", "--data", "d", "--keep-data", "--verbose"}, ""},
      {{"--server", "http://127.0.0.1:1", "--max-frames", "100", "--services", "s.json"}, ""},
      {{"--battle"}, ""},
      {{"--battle", "samples/battle"}, ""},
      {{"--hooks", "--waiting", "w.txt", "--server", "http://127.0.0.1:1"}, ""},
      // Unknown options and words.
      {{"--frame", "12"}, "unknown option --frame"},
      {{"-x"}, "unknown option -x"},
      {{"stray"}, "unexpected argument \"stray\""},
      {{"--battle", "a", "b"}, "one argument too many: \"b\""},
      // Values: missing, not a whole number, out of range, on a switch, twice.
      {{"--frames", "abc"}, "--frames: \"abc\" is not a whole number from 1 to 1000000"},
      {{"--frames", "0"}, "--frames: \"0\" is not a whole number"},
      {{"--frames", "-5"}, "--frames: \"-5\" is not a whole number"},
      {{"--frames", "12x"}, "--frames: \"12x\" is not a whole number"},
      {{"--frames", "99999999999999999999"}, "--frames: \"99999999999999999999\" is not"},
      {{"--server", "http://u", "--max-frames", "1e3"},
       "--max-frames: \"1e3\" is not a whole number"},
      {{"--frames"}, "--frames needs a value N"},
      {{"--server"}, "--server needs a value URL"},
      {{"--server="}, "--server needs a value URL"},
      {{"--server", "--tour"}, "--server needs a value URL"},
      {{"--server", "127.0.0.1:40000"}, "--server: \"127.0.0.1:40000\" is no http:// or https://"},
      {{"--server", "https://game.test"}, ""},
      {{"--tour=yes"}, "--tour takes no value"},
      {{"--frames", "1", "--frames", "2"}, "--frames given twice"},
      // The road's options without the road.
      {{"--tour"}, "--tour needs --server"},
      {{"--lose"}, "--lose needs --server"},
      {{"--lobby-only"}, "--lobby-only needs --server"},
      {{"--data", "d"}, "--data needs --server"},
      {{"--fast"}, "--fast needs --server"},
      {{"--hooks", "--server", "http://u", "--tour"}, "--tour is the road's, not the census's"},
      // Modes and choices that exclude each other.
      {{"--server", "http://u", "--tour", "--lose"},
       "choose one of --tour, --lose and --lobby-only"},
      {{"--server", "http://u", "--quiet", "--verbose"}, "choose one of --quiet and --verbose"},
      {{"--battle", "--server", "http://u"}, "--battle runs alone"},
      {{"--battle", "--hooks"}, "--battle runs alone"},
      {{"--server", "http://u", "--frames", "5"}, "--frames runs the first scene alone"},
      {{"--waiting", "w.txt"}, "--waiting goes with --hooks"},
  };
  for (const Case& c : cases) {
    // Adds the command line to a failure's output; an ASSERT that fails in the loop ends the whole
    // test, so later rows are not run.
    SCOPED_TRACE(Joined(c.words));
    const auto parsed = ParseWords(c.words);
    if (c.refused.empty()) {
      ASSERT_TRUE(parsed.ok()) << parsed.error().message;
      EXPECT_EQ(parsed->action, ClientArgs::Action::Run);
    } else {
      ASSERT_FALSE(parsed.ok());
      // rfind with position 0 can match only at the very start, so this is a prefix test: a row
      // may stop early, as "--frames: \"0\" is not a whole number" does before the range.
      EXPECT_EQ(parsed.error().message.rfind(c.refused, 0), 0u) << parsed.error().message;
    }
  }
}

// Mixes both ways of giving a value, "--data=run/d" and "--max-frames 500", in one command line.
TEST(ClientArgsTest, TheValuesGivenReachTheRun) {
  const auto road = ParseWords({"--server", "http://127.0.0.1:9", "--lose", "--data=run/d",
                                "--max-frames", "500", "--fast", "--verbose", "--services", "s"});
  ASSERT_TRUE(road.ok()) << road.error().message;
  // A reference into road, so road has to outlive the checks below.
  const ClientArgs::Args& a = road->args;
  EXPECT_EQ(a.server, "http://127.0.0.1:9");
  EXPECT_TRUE(a.lose);
  EXPECT_FALSE(a.tour);
  EXPECT_EQ(a.data, "run/d");
  EXPECT_EQ(a.maxFrames, 500);
  EXPECT_TRUE(a.fast);
  EXPECT_EQ(a.detail, ClientArgs::Detail::Verbose);
  EXPECT_EQ(a.services, "s");

  const auto defaults = ParseWords({"--server", "http://u"});
  ASSERT_TRUE(defaults.ok());
  EXPECT_EQ(defaults->args.data, "zk-data");
  EXPECT_FALSE(defaults->args.fast);
  EXPECT_EQ(defaults->args.detail, ClientArgs::Detail::Normal);
  // Compared with the constant rather than a literal, so changing the limit needs no edit here.
  EXPECT_EQ(defaults->args.maxFrames, RoadLimits::kMaxFrames);

  // The largest count accepted, the range being inclusive; the table above refuses 0 just below
  // its lower end.
  const auto frames = ParseWords({"--frames", "1000000"});
  ASSERT_TRUE(frames.ok());
  EXPECT_EQ(frames->args.frames, 1000000);
  const auto battle = ParseWords({"--battle", "samples/x"});
  ASSERT_TRUE(battle.ok());
  EXPECT_TRUE(battle->args.battle);
  EXPECT_EQ(battle->args.battleSamples, "samples/x");
}

// --help and --version answer before any rule of the modes; the usage names every option.
TEST(ClientArgsTest, HelpAndVersionAnswerAndTheUsageNamesEveryOption) {
  // "--tour" without --server is refused on its own, so the third list shows that -h wins over
  // that rule.
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--tour", "-h"}}) {
    const auto parsed = ParseWords(words);
    ASSERT_TRUE(parsed.ok()) << Joined(words);
    EXPECT_EQ(parsed->action, ClientArgs::Action::Help) << Joined(words);
  }
  const auto version = ParseWords({"--version"});
  ASSERT_TRUE(version.ok());
  EXPECT_EQ(version->action, ClientArgs::Action::Version);
  // An unknown option is still refused, even after --help.
  EXPECT_FALSE(ParseWords({"--help", "--bogus"}).ok());

  // Each option on a line of its own (after the synopsis), with its value's placeholder.
  const std::string usage = ClientArgs::Usage();
  EXPECT_NE(usage.find("\n  -h, --help "), std::string::npos);
  for (const char* option :
       {"--version", "--server URL", "--tour", "--lose", "--lobby-only", "--data DIR",
        "--keep-data", "--shipped DIR", "--resources DIR", "--max-frames N", "--fast", "--quiet",
        "--verbose", "--frames N", "--battle", "--hooks", "--waiting FILE", "--services FILE"}) {
    // The line break and indent in front matter: without them "--frames N" would also be found
    // inside "--max-frames N", and a mention in the synopsis could pass for the option's own line.
    EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
}
