// The census of the hooks: layers of declaring files, the waiting list's text, the check that
// fails on an unset hook nobody waits for, on a stale waiting entry and on a hook set twice, and
// the client's own start-up setting each hook once.

#include "boot/HookCensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "engine/core/hook.h"
#include "support/StartupRoad.h"

namespace {

using HookCensus::Row;
using HookCensus::Waiting;

// The longest match wins, so "battle/presentation/AudioManager.h" gives "battle/presentation"
// although "battle" also fits, while "battle/skills/effects/SkillFX_Base.h" falls back to
// "battle". A folder has to match up to its slash: "screensaver/a.h" is not in "screens", and a
// bare "engine" has no layer.
TEST(HookCensus, TheLayerIsTheLongestLayerFolderAFileStartsWith) {
  struct Case {
    const char* file;
    const char* layer;
  };
  for (const Case& c :
       {Case{"screens/lobby/LobbySources.h", "screens"},
        Case{"battle/presentation/AudioManager.h", "battle/presentation"},
        Case{"battle/skills/effects/SkillFX_Base.h", "battle"},
        Case{"tools/battle/HeadlessBattle.h", "tools/battle"}, Case{"tools/Pack.h", "tools"},
        Case{"boot/ClientServices.h", "boot"}, Case{"screensaver/a.h", ""}, Case{"engine", ""}}) {
    EXPECT_EQ(HookCensus::LayerOf(c.file), c.layer) << c.file;
  }
}

TEST(HookCensus, TheWaitingListReadsOneHookALine) {
  // Comment and blank lines yield no entry, and blanks around a field are trimmed, as is the
  // carriage return of the last line. Only the first two bars separate fields, so a third one
  // stays in the reason: "no chat screens | not yet".
  auto read = HookCensus::ReadWaiting(
      "# hooks that wait\n"
      "\n"
      "  LobbySources::GuildEnter | the lobby's buttons | the guild entry is not wired\n"
      "ChatHooks::Send|chat|no chat screens | not yet\r\n");
  ASSERT_TRUE(read.ok()) << read.error().message;
  ASSERT_EQ(read.value().size(), 2u);
  EXPECT_EQ(read.value()[0].name, "LobbySources::GuildEnter");
  EXPECT_EQ(read.value()[0].waitsFor, "the lobby's buttons");
  EXPECT_EQ(read.value()[0].why, "the guild entry is not wired");
  EXPECT_EQ(read.value()[1].why, "no chat screens | not yet");

  struct Bad {
    const char* text;
    const char* message;
  };
  for (const Bad& b : {Bad{"A::B | chat\n", "line 1: expected \"name | waits for | why\""},
                       Bad{"# c\nA::B |  | why\n", "line 2: expected"},
                       Bad{"A::B | chat | x\nA::B | chat | y\n", "line 2: A::B is listed twice"}}) {
    auto r = HookCensus::ReadWaiting(b.text);
    ASSERT_FALSE(r.ok()) << b.text;
    // rfind with position 0 can only match at the start, so this is a prefix test and the message
    // may go on after the expected text.
    EXPECT_EQ(r.error().message.rfind(b.message, 0), 0u) << r.error().message;
  }
}

TEST(HookCensus, TheCheckNamesUnsetUnlistedStaleAndUnknownHooks) {
  // The fields are name, file, layer, installed, installer and the second installer. The last two
  // stay empty where the case does not need them.
  const std::vector<Row> census = {
      {"A::Set", "ui/A.h", "ui", true, "", ""},
      {"A::Unset", "ui/A.h", "ui", false, "", ""},
      {"A::Waits", "ui/A.h", "ui", false, "", ""},
      {"A::Stale", "ui/A.h", "ui", true, "", ""},
      // One struct made twice: set in one of its objects counts as set.
      {"S::Member", "boot/S.h", "boot", false, "", ""},
      {"S::Member", "boot/S.h", "boot", true, "", ""},
  };
  const std::vector<Waiting> waiting = {{"A::Waits", "chat", "no chat"},
                                        {"A::Stale", "chat", "no chat"},
                                        {"A::Gone", "chat", "no chat"}};
  // The whole vector is compared, so the order of the faults counts as well as their text.
  // S::Member must not appear, though its first row is unset.
  EXPECT_EQ(HookCensus::Check(census, waiting),
            (std::vector<std::string>{"not installed: A::Unset (ui/A.h)",
                                      "installed, but still on the waiting list: A::Stale (ui/A.h)",
                                      "on the waiting list, but no such hook: A::Gone"}));
  // The waiting list is cut to its first entry along with the census, since an entry without a row
  // would itself be reported.
  EXPECT_TRUE(HookCensus::Check({census[0], census[2]}, {waiting[0]}).empty());
  // A hook two installers set is a fault naming both.
  const Row twice{"A::Twice", "ui/A.h", "ui", true, "A::Install", "B::Install"};
  EXPECT_EQ(HookCensus::Check({twice}, {}),
            (std::vector<std::string>{
                "set twice at start-up: A::Twice (ui/A.h) by A::Install and B::Install"}));
}

// The census finds the hook by this string, not by the variable's name, and reports the file that
// declares it. Moving the declaration to another file changes the file and perhaps the layer
// expected below.
inline engine::Hook<void()> CensusSeen{"HookCensusTest::Seen"};

TEST(HookCensus, TheCensusListsTheRegistryByLayerAndPrintsUnsetFirst) {
  // Cleared first, so that the row is unset whatever ran earlier in the process.
  CensusSeen = nullptr;
  const std::vector<Row> rows = HookCensus::Take();
  // Searched by name because the registry also holds the hooks of the other code linked into the
  // test program.
  const auto seen = std::find_if(rows.begin(), rows.end(),
                                 [](const Row& r) { return r.name == "HookCensusTest::Seen"; });
  ASSERT_NE(seen, rows.end());
  EXPECT_FALSE(seen->installed);
  EXPECT_EQ(seen->file, "boot/HookCensus_test.cpp");
  EXPECT_EQ(seen->layer, "boot");

  // C::B is passed first but printed second, because unset hooks lead within their layer. An empty
  // installer drops the "by" part, as for U::A. The last line sums the layers: 2 + 1 hooks, 1 + 1
  // set, 1 + 0 unset.
  EXPECT_EQ(HookCensus::Print({{"C::B", "core/C.h", "core", true, "C::Install", ""},
                               {"C::A", "core/C.h", "core", false, "", ""},
                               {"U::A", "ui/U.h", "ui", true, "", ""}}),
            "core: 2 hooks, 1 set, 1 unset\n"
            "  UNSET C::A (core/C.h)\n"
            "  set   C::B (core/C.h) by C::Install\n"
            "ui: 1 hooks, 1 set, 0 unset\n"
            "  set   U::A (ui/U.h)\n"
            "3 hooks, 2 set, 1 unset\n");
}

// The client's own start-up sets each hook once, and the census names who set it.
class ClientInstallation : public boottest::ClientServicesWorld {
 protected:
  // As a member it is constructed before SetUp runs and destroyed after TearDown, so it spans what
  // both of them do to the hooks.
  testsupport::ProcessState state_;  // every hook back as found, after the tear-down
};

TEST_F(ClientInstallation, SetsEveryHookOnceAndNamesItsInstaller) {
  const std::vector<Row> rows = HookCensus::Take();
  // Every doubly set hook is gathered before the comparison, so one failure lists them all with
  // both installers.
  std::vector<std::string> twice;
  for (const Row& r : rows)
    if (!r.installedAgainBy.empty())
      twice.push_back(r.name + " by " + r.installer + " and " + r.installedAgainBy);
  EXPECT_EQ(twice, std::vector<std::string>{});
  // The literal is wrapped in std::string because both returns of the lambda must deduce the same
  // type. An unknown name then fails as a readable mismatch.
  const auto installerOf = [&](std::string_view name) {
    for (const Row& r : rows)
      if (r.name == name) return r.installer;
    return std::string("(no such hook)");
  };
  EXPECT_EQ(installerOf("SceneChangeServices::Open"), "ClientInstallers::SceneChangeWindows");
  EXPECT_EQ(installerOf("HeroHooks::OpenHeroRewardWindow"), "HeroScreens::Install");
}

}  // namespace
