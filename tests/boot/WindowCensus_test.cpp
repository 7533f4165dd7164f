// The census of the windows: the reading of the sources' openers, the check that fails on a name
// not registered, on a registered window no opener reaches and on a stale list entry, and the
// client's own composition registering every window its sources open.

#include "boot/WindowCensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "boot/WindowLists.h"
#include "boot/startup/StartupRun.h"
#include "engine/base/enum.h"
#include "engine/core/hook.h"
#include "engine/core/install_run.h"
#include "engine/core/type_registry.h"
#include "engine/services/local_services.h"
#include "support/SingletonWorld.h"
#include "support/StartupRoad.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

namespace {

using WindowCensus::Kind;
using WindowCensus::Opener;
using WindowCensus::Source;

// Builds the census input from literals the way ReadSources builds it from disk, blanking comments
// before anything is read. The file names matter as much as the texts: Openers treats
// "boot/scenes/" and "boot/startup/Tour" prefixes specially and compares a file's stem with the
// window names in it.
std::vector<Source> CensusSources(std::vector<std::pair<const char*, const char*>> files) {
  std::vector<Source> sources;
  for (const auto& [file, text] : files)
    sources.push_back({file, WindowCensus::WithoutComments(text)});
  return sources;
}

TEST(WindowCensus, CommentsGoAndLiteralsStay) {
  // Blanking keeps the length, so offsets and line ends still match the source. The 13 spaces
  // after "a" are the space already there plus the 12 characters of "// Show<X>()"; the block
  // comment keeps its line end and leaves 4 spaces on the next line. The "//" inside the quotes is
  // not a comment.
  EXPECT_EQ(WindowCensus::WithoutComments("a // Show<X>()\nb /* Show<Y>()\n */ \"//k\" c"),
            "a" + std::string(13, ' ') + "\nb" + std::string(13, ' ') + "\n    \"//k\" c");
  // The raw literal's delimiter is x, so it runs to the closing )x" and its "//" stays.
  EXPECT_EQ(WindowCensus::WithoutComments("R\"x(// kept)x\" d // gone"),
            "R\"x(// kept)x\" d        ");
}

TEST(WindowCensus, TheOpenersAreReadByTypeByKeyByRequestByWrapperByLineAndByName) {
  // Each fixture holds openers beside near misses: Find is no opener, T is not a parameter of the
  // nearest template, name is not a parameter of F, and "Part" is followed by a plus instead of a
  // comma or parenthesis.
  const std::vector<Source> sources = CensusSources({
      {"ui/Base.h",
       "class PopupBase : public GuiBase {};\n"
       "template <class T> class Dimmed : public engine::Ref<T> {};\n"
       "struct Manager {};\n"},
      {"screens/a/A.h",
       "class APopup final : public PopupBase, private Other<int> {};\n"
       "class BPopup : public ::ns::APopup {};\n"
       "namespace K { constexpr const char* kBPopup = \"BPopup\"; }\n"
       "inline constexpr char kDead[] = \"DeadPopup\";\n"},
      {"screens/a/A.cpp",
       "template <class W>\n"
       "W* ShowFront() {\n"
       "  return gui->Show<W>(Front, true);\n"
       "}\n"
       "void OpenByKey(const char* key,\n"
       "               int layer) {\n"
       "  gui->ShowByKey(key, layer, true, {});\n"
       "}\n"
       "void F() {\n"
       "  ShowFront<BPopup>();\n"
       "  OpenByKey(\"EPopup\", 1);\n"
       "  OpenByKey(engine::type_name<APopup>(), 1);\n"
       "  gui->Show<APopup>(Front, true);\n"
       "  gui->Show<APopup>(Front, false);  // Show<CommentPopup>()\n"
       "  Show<T>(Front, true);\n"
       "  gui->Find<BPopup>();\n"
       "  GuiManager::AddKey(K::kBPopup, Layer::Front);\n"
       "  gui->ShowByKey(\"CPopup\", Front, true, {});\n"
       "  gui->ShowByKey(name, Front, true, {});\n"
       "  gui->ShowByKey(\"Part\" + name, Front, true, {});\n"
       "  InfoPopups::Request(\"DPopup\", \"Init\", \"1\");\n"
       "  Open(\"APopup::Init 1\");\n"
       "}\n"},
      {"screens/b/B.cpp",
       "class GPopup : public PopupBase {};\n"
       "void Install() { InfoPopups::Handle( \"GPopup\", Open); }\n"},
      {"screens/c/C.cpp", "const char* Room(char q = '\"') { return \"GPopup\"; }\n"},
      {"screens/b/GPopup.cpp", "constexpr const char* kSelf = \"GPopup\";\n"},
      {"boot/startup/TourRun.cpp", "void Tour() { Press(\"GPopup\"); }\n"},
      {"boot/scenes/Change.cpp",
       "void G() { Open(\"BPopup::Init \" + n); Open(\"Manager::Go\"); Open(\"Sound X\"); }\n"},
  });
  // Takes several passes over the class map, which runs in name order: the first pass finds only
  // PopupBase, the second adds APopup, then BPopup through it, and GPopup, and the third adds
  // nothing and ends the loop. Dimmed has a base, Ref, but it never leads to GuiBase.
  const std::set<std::string> windows = WindowCensus::WindowClasses(sources);
  EXPECT_EQ(windows, (std::set<std::string>{"PopupBase", "APopup", "BPopup", "GPopup"}));
  const auto constants = WindowCensus::Constants(sources);
  // The value is found under the bare name, without the K:: that its use in A.cpp carries; for
  // kDead the "[]" is stepped over.
  EXPECT_EQ(constants.at("kBPopup"), std::set<std::string>{"BPopup"});
  EXPECT_EQ(constants.at("kDead"), std::set<std::string>{"DeadPopup"});
  // Wrappers are learned while reading. ShowFront sorts after Show, so the same pass already reads
  // its calls; OpenByKey sorts before ShowByKey, so "EPopup" turns up only in the second pass,
  // which runs because the call sets grew from 8 names to 10.
  std::vector<Opener> openers = WindowCensus::Openers(sources, windows, constants);
  // Openers returns names in the order it finds them, which depends on the passes, so the result
  // is sorted before comparing. Kind comes last to order BPopup's Type and Key entries in the same
  // file.
  const auto order = [](const Opener& a, const Opener& b) {
    return std::tie(a.file, a.name, a.kind) < std::tie(b.file, b.name, b.kind);
  };
  std::sort(openers.begin(), openers.end(), order);
  // APopup appears once although two Show calls and a type_name key reach it, as equal openers are
  // merged. GPopup counts only in C.cpp: B.cpp answers with it, GPopup.cpp is its own file and
  // TourRun.cpp is skipped. The "APopup::Init 1" line is outside boot/scenes/, so it adds nothing.
  EXPECT_EQ(openers, (std::vector<Opener>{{"BPopup", "boot/scenes/Change.cpp", Kind::Scene},
                                          {"APopup", "screens/a/A.cpp", Kind::Type},
                                          {"BPopup", "screens/a/A.cpp", Kind::Type},
                                          {"BPopup", "screens/a/A.cpp", Kind::Key},
                                          {"CPopup", "screens/a/A.cpp", Kind::Key},
                                          {"DPopup", "screens/a/A.cpp", Kind::Info},
                                          {"EPopup", "screens/a/A.cpp", Kind::Key},
                                          {"BPopup", "screens/a/A.h", Kind::Named},
                                          {"GPopup", "screens/c/C.cpp", Kind::Named}}));
}

TEST(WindowCensus, TheCheckNamesUnregisteredUnansweredUnreachedAndStaleNames) {
  // EventPage and Lonely2 are both Named: the first is unregistered yet no fault, the second is
  // registered and counts as reached.
  const std::vector<Opener> openers = {
      {"A", "a/A.cpp", Kind::Type},       {"Gone", "a/A.cpp", Kind::Key},
      {"Asked", "b/B.cpp", Kind::Info},   {"Answered", "b/B.cpp", Kind::Info},
      {"Listed", "b/B.cpp", Kind::Scene}, {"EventPage", "c/C.cpp", Kind::Named},
      {"Lonely2", "c/C.cpp", Kind::Named}};
  const std::set<std::string> registered = {"A", "Answered", "Listed", "Lonely", "Lonely2", "Kept"};
  const auto answered = [](const std::string& name) { return name == "Answered"; };
  // The order is part of the expectation: faults of the openers first, then of the list, then of
  // the registered names. Kept is silent because it is registered, unreached and listed.
  EXPECT_EQ(
      WindowCensus::Check(openers, registered, answered,
                          {{"Kept", "opened by data"}, {"Listed", "stale"}, {"Missing", "stale"}}),
      (std::vector<std::string>{"not registered: Gone (opened in a/A.cpp)",
                                "no screen answers the request of Asked (b/B.cpp)",
                                "on the list, but opened: Listed",
                                "on the list, but not registered: Missing",
                                "registered, but no opener reaches it: Lonely"}));
  EXPECT_TRUE(WindowCensus::Check({openers[0]}, {"A"}, answered, {}).empty());
}

TEST(WindowCensus, TheTourCheckNamesUntouredAndStaleListedWindows) {
  const std::set<std::string> openable = {"Seen", "Missed", "Listed", "ListedSeen"};
  // Lobby is toured but not openable, which is no fault; only openable and listed names are
  // judged.
  const std::set<std::string> toured = {"Seen", "ListedSeen", "Lobby"};
  EXPECT_EQ(
      WindowCensus::TourCheck(
          openable, toured, {{"Listed", "later"}, {"ListedSeen", "stale"}, {"Gone", "no opener"}}),
      (std::vector<std::string>{"on the list, but toured: ListedSeen",
                                "on the list, but no player opens it: Gone",
                                "a player opens it, but the tour does not: Missed"}));
}

// The client as the main job composes it (the phone's stand-ins, then StartupRun::Prepare), in a
// start-up run of the test's own: what the composition registers carries that run or one inside it.
class ClientWindowCensus : public testsupport::SingletonWorld {
 protected:
  // The composition's answers to info requests go with the test (a static table of their own).
  void TearDown() override {
    InfoPopups::Reset();
    testsupport::SingletonWorld::TearDown();
  }
  // Members are destroyed in reverse order of declaration, so local_ goes first and the hooks are
  // put back last. Keep state_ declared before local_.
  testsupport::ProcessState state_;        // every hook back as found, after the tear-down
  engine::services::LocalServices local_;  // the phone's stand-ins, until the world is released
};

TEST_F(ClientWindowCensus, RegistersEveryWindowItsSourcesOpenAndOpensEveryOneItRegisters) {
  // Reads the source tree while the test runs, so the folder must exist there; the directory
  // iterator throws if it does not.
  const std::vector<Source> sources = WindowCensus::ReadSources(ZK_SOURCE_DIR);
  const std::set<std::string> windows = WindowCensus::WindowClasses(sources);
  const std::vector<Opener> openers = WindowCensus::ClientOpeners(sources, windows);

  // The window classes the composition registers by name, for the window manager to make them.
  std::set<std::string> registered;
  {
    engine::HookInstallRun composition;
    // Taken inside the new run and before anything is installed, so it is the lower bound for the
    // registrations counted below.
    const uint64_t run = engine::current_install_run();
    // The info popups' answers are those of this composition only.
    InfoPopups::Reset();
    local_.install();
    StartupRun::Options options;
    StartupRun::Prepare(world(), options);
    // The window manager registers the common boxes when it is made, as the first scene makes it.
    GuiManager::Instance();
    // Only names found as window classes in the sources are looked up, so an opener's key that is
    // no window class ends up as "not registered".
    for (const std::string& window : windows)
      if (engine::TypeRegistry::known(window) && engine::type_registration_run(window) >= run)
        registered.insert(window);
  }
  // Stops here when nothing was registered, rather than listing a fault for nearly every opener.
  ASSERT_FALSE(registered.empty());

  // The info answers are asked for after the composition's block has closed, so they must still be
  // in place; TearDown drops them. A registered window that nothing opens needs an entry in
  // kUnreachedWindows, and that entry becomes a fault once something opens it.
  const std::vector<std::string> faults = WindowCensus::Check(
      openers, registered, [](const std::string& name) { return InfoPopups::Handles(name); },
      WindowLists::kUnreachedWindows);
  std::string shown;
  for (const std::string& f : faults) shown += "  " + f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults of " << openers.size() << " openers and "
                              << registered.size() << " registered windows:\n"
                              << shown;
}

}  // namespace
