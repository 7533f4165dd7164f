// The lobby tour in process, on a manual clock, against the loopback game server serving the
// loopback world (samples/world/) on the sample's packed art: start-up to the lobby, then every
// entry of the lobby shell tapped, its window checked shown and filled from the world's data, its
// tabs opened, its close button tapped and the lobby seen again. A broken wiring of one entry (an
// uninstalled opener, a reply the world does not give, a reply without the rows the window shows)
// stops the tour at that entry, naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boot/ClientServicesWorld.h"
#include "boot/WindowCensus.h"
#include "boot/WindowLists.h"
#include "boot/startup/SteppedClock.h"
#include "core/Debug.h"
#include "engine/base/log.h"
#include "engine/core/type_registry.h"
#include "net/DefineManager.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/TourRoad.h"
#include "support/net/WorldChat.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/widgets/TopMenuBase.h"

namespace {

using gametest::Action;
using gametest::Area;
using gametest::GoodReply;
using Strings = std::vector<std::string>;

class LobbyTour : public ::testing::Test {
 protected:
  // First, so that it goes last: the process as this test found it, put back after it.
  testsupport::ProcessState process_;

  void SetUp() override {
    engine::log::set_echo(false);
    ASSERT_TRUE(stand_.Open()) << stand_.error;
  }
  void TearDown() override {
    boottest::ClientServicesWorld::TakeBackHooks();
    // The world's chat told its notices; they are not the next test's.
    WorldNoticeWindow::ClearNotice();
    engine::log::set_echo(true);
  }
  static Strings Steps(const TourRun::Result& r) {
    Strings s;
    for (const auto& t : r.steps) s.push_back(t.step);
    return s;
  }
  static std::string Detail(const TourRun::Result& r, const std::string& step) {
    for (const auto& t : r.steps)
      if (t.step == step) return t.detail;
    return "(not reached)";
  }

  // The windows a player can open: the window classes some opener of the client's sources
  // reaches, registered by the client's composition (which the tour's start-up made).
  static std::set<std::string> PlayerWindows() {
    const std::vector<WindowCensus::Source> sources = WindowCensus::ReadSources(ZK_SOURCE_DIR);
    const std::set<std::string> classes = WindowCensus::WindowClasses(sources);
    std::set<std::string> windows;
    for (const WindowCensus::Opener& o : WindowCensus::ClientOpeners(sources, classes))
      if (classes.contains(o.name) && engine::TypeRegistry::known(o.name)) windows.insert(o.name);
    return windows;
  }

  testsupport::TourStand stand_;
};

TEST_F(LobbyTour, EveryBuiltEntryOpensItsFilledWindowAndTheLobbyComesBack) {
  const testsupport::TourPlay play = testsupport::PlayTour(stand_.Url());
  ASSERT_TRUE(play.startup.lobby) << play.startup.lastStep;
  const TourRun::Result& r = play.tour;
  ASSERT_TRUE(r.ok()) << r.failedEntry << ": " << r.failure << "; shown: " << r.shown;
  EXPECT_EQ(Steps(r), TourRun::EntryNames());
  EXPECT_GE(r.windows, static_cast<int32_t>(r.steps.size()));
  // Every call the client made is one the world knows.
  EXPECT_EQ(stand_.unknown->Paths(), Strings{});
  // The windows' requests and what they showed of the world's data.
  EXPECT_NE(Detail(r, "mail").find("requests /Mail/Inbox"), std::string::npos) << Detail(r, "mail");
  EXPECT_NE(Detail(r, "quests").find("requests /Quest/Enter"), std::string::npos)
      << Detail(r, "quests");
  EXPECT_NE(Detail(r, "housing").find("requests /Housing/Enter;"), std::string::npos)
      << Detail(r, "housing");
  // Tomas's whisper: announced by the banner, unread when the chat first closes, read at last.
  EXPECT_NE(Detail(r, "chat").find("; banner: Tomas sent you a message; chat badge lit;"),
            std::string::npos)
      << Detail(r, "chat");
  EXPECT_NE(Detail(r, "whisper").find("; banner: Tomas sent you a message; chat badge out;"),
            std::string::npos)
      << Detail(r, "whisper");
  // The past race replayed: its record asked for, its runners under way, and the way out asking
  // for today's race again.
  EXPECT_NE(Detail(r, "race replay").find("/Race/View /Race/Enter"), std::string::npos)
      << Detail(r, "race replay");
  EXPECT_NE(Detail(r, "race replay").find("; played: every runner past its third block"),
            std::string::npos)
      << Detail(r, "race replay");
  // Every window a player can open, as the census of the sources counts them, the tour showed,
  // but those listed with their reasons.
  const std::vector<std::string> faults =
      WindowCensus::TourCheck(PlayerWindows(), r.windowClasses, WindowLists::kUntouredWindows);
  std::string shown;
  for (const std::string& f : faults) shown += "  " + f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults of " << r.windowClasses.size()
                              << " windows toured:\n"
                              << shown;
}

// An administrator's tour in a development build ends with the developer tools: the console's
// lines typed after the back-quote key opened it (the help list, the battle speed, a hero the
// server grants, which the hero list then shows beside the world's five, a line the server
// refuses, an arena replay played to its end and one the server does not keep, the DPS test
// battle, the debug overlay's records drawn), the windows its lines open shown and closed, and
// its floating button.
TEST_F(LobbyTour, AnAdministratorsTourEndsWithTheDeveloperTools) {
  nettest::DebuggingModeScope development(DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING);
  stand_.campaign.data.admin = true;
  stand_.campaign.NewDevice();
  stand_.Serve();
  TourRun::Options options;
  options.only = {"login banners", "lobby greeting", "heroes"};
  const Strings tools = TourRun::DevToolEntryNames();
  options.only.insert(options.only.end(), tools.begin(), tools.end());
  const testsupport::TourPlay play = testsupport::PlayTour(stand_.Url(), {}, options);
  // The overlay's mode is the process's: put back for the next test (the battle speed went with
  // the tour's world).
  Debug::ResetForTests();
  ASSERT_TRUE(play.startup.lobby) << play.startup.lastStep;
  const TourRun::Result& r = play.tour;
  ASSERT_TRUE(r.ok()) << r.failedEntry << ": " << r.failure << "; shown: " << r.shown;
  EXPECT_EQ(Steps(r), options.only);
  EXPECT_EQ(stand_.unknown->Paths(), Strings{});
  for (const auto& [step, part] : std::vector<std::pair<std::string, std::string>>{
           {"console help", "requests /Admin/Console;"},
           {"console speed", "requests none;"},
           {"console speed", "next battle's speed: 2"},
           {"console genhero", "requests /Admin/Console /Account/First"},
           {"console bad number", "refused: /Admin/Console with result 98"},
           {"console bad number", "heroes: 7"},
           {"arena replay", "requests /Arena/Replay "},
           {"arena replay", "replay: ARENA, seed 7001, units 11;12;13 against 14;15, won"},
           {"unknown replay", "refused: /Arena/Replay with result 96"},
           {"unknown replay", "scene: Main"},
           {"dps test", "battle: DPS, units 11 against 21;22, meter "},
           {"dps test", "left after 3 s by Top/Pause"},
           {"console debug", "overlay: Debug Mode : Normal | ["},
           {"console debug", "] [scene]: Battle | "},
           {"console debug", "scene log: "},
           {"reward export", "window RewardExportPopup"},
           {"footprint preview", "window HousingDebugPopup"},
           {"console button", "window CheatKeyWindow/Window"},
       }) {
    EXPECT_NE(Detail(r, step).find(part), std::string::npos) << step << ": " << Detail(r, step);
  }
  // The developer tools' windows the player's tour leaves to this one.
  for (const WindowCensus::Unreached& w : WindowLists::kUntouredWindows)
    if (w.why == WindowLists::kDeveloperTool)
      EXPECT_TRUE(r.windowClasses.contains(w.name)) << w.name << " is not shown";
}

// Without the administrator's mark the tour has no developer tools.
TEST_F(LobbyTour, APlayersTourHasNoDeveloperTools) {
  nettest::DebuggingModeScope development(DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING);
  TourRun::Options options;
  options.only = {"login banners"};
  const Strings tools = TourRun::DevToolEntryNames();
  options.only.insert(options.only.end(), tools.begin(), tools.end());
  const testsupport::TourPlay play = testsupport::PlayTour(stand_.Url(), {}, options);
  ASSERT_TRUE(play.tour.ok()) << play.tour.failedEntry << ": " << play.tour.failure;
  EXPECT_EQ(Steps(play.tour), (Strings{"login banners", "lobby greeting"}));
}

TEST_F(LobbyTour, ABrokenEntryStopsTheTourNamingIt) {
  // The world's chat with a second whisper after Tomas's, from a player the tour never answers.
  gametest::ChatScript twoWhispers = stand_.world.chat;
  auto second = gametest::ChatScriptOf(R"({"on_login": [{"after": 3.5, "event": "OnPrivateChat",
      "argument": [0, [{"$time": "2030-01-01T09:00:04"}, 1204, "Ilse", "1;1;1", "Still there?"]]}]})");
  ASSERT_TRUE(second) << second.error().message;
  twoWhispers.onLogin.push_back(second->onLogin.front());
  struct Case {
    const char* name;
    std::string entry;
    std::function<void()> breakIt;
    std::string why;  // a part of the failure's text
    // Before the start-up: the chat hub's script, which its login plays.
    std::function<void()> beforeStart = {};
  } cases[] = {
      {"a call the world does not know", "mail",
       [this] { stand_.game().answer_result(Area::Mail, Action::Inbox, 171); },
       "/Mail/Inbox answered with result 171"},
      {"a call of a window opened from another one", "world arena",
       [this] { stand_.game().answer_result(Area::WorldArena, Action::Enter, 171); },
       "/WorldArena/Enter answered with result 171"},
      {"a refused call on the way to another scene", "labyrinth",
       [this] { stand_.game().answer_result(Area::Maze, Action::Enter, 171); },
       "/Maze/Enter answered with result 171"},
      {"a refused call on the way to the dungeon's scene", "dungeon stage",
       [this] { stand_.game().answer_result(Area::Dungeon, Action::ExploreStart, 171); },
       "/Dungeon/ExploreStart answered with result 171"},
      // The floor's progress shows only an opening the server started.
      {"a floor opening the server refuses", "housing floor opening progress",
       [this] { stand_.game().answer_result(Area::Housing, Action::OpenStart, 171); },
       "/Housing/OpenStart answered with result 171"},
      // Without the tables' digest the client asks for a table update, in a box over everything.
      {"a reply without the tables' digest", "bounty support",
       [this] {
         stand_.game().answer(Area::Bounty, Action::Supporter, GoodReply("\"supporters\":[]"));
       },
       "; a box over it shows: "},
      {"a reply without the window's rows", "mail",
       [this] { stand_.game().answer(Area::Mail, Action::Inbox, GoodReply("\"mails\":[]")); },
       "the window does not show"},
      // A window passed on the way shows what the world says: with the fire pool closed today,
      // the element summons names the wind, not the fire its entry awaits.
      {"a passed window showing other texts", "element summons choice",
       [this] {
         stand_.game().answer(Area::Gacha, Action::Enter,
                              GoodReply("\"table\":\"" + stand_.campaign.data.balanceDigest +
                                        "\",\"accgacha\":7,\"pools\":[false,true,false]"));
       },
       "on its way, GachaShopPopup does not show \"Fire Summons\""},
      // A hub that tells no one of a lucky draw: no notice comes back to the lobby (the later
      // cases draw nothing).
      {"a lucky draw the chat hub keeps to itself", "summons draw",
       [this] { stand_.chat.echo_lucky(0, 0); },
       "back in the lobby, ScreenOverlay/WorldNotice does not show"},
      // The whisper comes, and its row shows, but the lobby has lost its banner.
      {"a whisper without its banner", "whisper",
       [] { engine::ui::driver::find("Front/MainUserWindow/WhisperNotify")->set_active(false); },
       "the whisper banner did not show \"Tomas sent you a message\"; it showed: nothing"},
      // A second whisper, never read, keeps the badge lit after Tomas's is.
      {"a second whisper left unread", "whisper", [] {},
       "back in the lobby, the chat badge is lit, not out; the chat's unread counts: ",
       [&] { gametest::PlayWorldChat(stand_.chat, twoWhispers, 0.01); }},
      // A badge that counts the group channels only: Tomas's unread whisper leaves it out.
      {"a chat badge blind to whispers", "chat",
       [] {
         RedDotSources::ChatChannelKeys = [keys = RedDotSources::ChatChannelKeys.function()] {
           std::vector<std::string> groups = keys();
           std::erase_if(groups, [](const std::string& key) {
             return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char ch) {
               return std::isdigit(ch) != 0;
             });
           });
           return groups;
         };
       },
       "back in the lobby, the chat badge is out, not lit; the chat's unread counts: "},
      // Last: the start-up of the next test installs the openers again.
      {"the house's opener left uninstalled", "housing",
       [] { LobbySources::OpenHousingPopup = nullptr; },
       "unset hooks: LobbySources::OpenHousingPopup"},
      {"the bag's opener left uninstalled", "bag", [] { TopMenuSources::OpenInventory = nullptr; },
       "unset hooks: TopMenuSources::OpenInventory"},
  };
  const auto channelKeys = RedDotSources::ChatChannelKeys.function();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stand_.campaign.NewDevice();
    stand_.Serve();
    if (c.beforeStart) c.beforeStart();
    TourRun::Options options;
    options.only = {"login banners", c.entry};
    const testsupport::TourPlay play = testsupport::PlayTour(stand_.Url(), c.breakIt, options);
    ASSERT_TRUE(play.startup.lobby) << play.startup.lastStep;
    const TourRun::Result& r = play.tour;
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failedEntry, c.entry) << r.failure;
    EXPECT_NE(r.failure.find(c.why), std::string::npos) << r.failure;
    boottest::ClientServicesWorld::TakeBackHooks();
    // The world's chat again, its lucky draws told.
    gametest::PlayWorldChat(stand_.chat, stand_.world.chat, 0.01);
  }
  RedDotSources::ChatChannelKeys = channelKeys;
}

// On the main job's --fast clock, with the world's chat hub sending on its own time (the
// whisper 3 s after the chat's login, where the tour reaches the entry within a second): the
// entry waits for the whisper in the lobby, the clock following the real one meanwhile, and
// then finds it in the chat's channel list and in its channel.
TEST_F(LobbyTour, OnTheSteppedClockTheWhisperIsAwaitedOnTheHubsOwnTime) {
  gametest::PlayWorldChat(stand_.chat, stand_.world.chat, 1.0);
  stand_.campaign.NewDevice();
  stand_.Serve();
  TourRun::Options options;
  options.only = {"login banners", "lobby greeting", "chat", "whisper"};
  const testsupport::TourPlay play =
      testsupport::PlayTour(stand_.Url(), {}, options, std::make_unique<SteppedClock::Source>());
  ASSERT_TRUE(play.startup.lobby) << play.startup.lastStep;
  const TourRun::Result& r = play.tour;
  ASSERT_TRUE(r.ok()) << r.failedEntry << ": " << r.failure << "; shown: " << r.shown;
  EXPECT_EQ(Steps(r), options.only);
  EXPECT_NE(Detail(r, "whisper").find("Tomas: Thanks for the help earlier!"), std::string::npos)
      << Detail(r, "whisper");
}

TEST_F(LobbyTour, TheEntriesNotBuiltYetAreListedOnceWithTheirReasons) {
  const std::string line = TourRun::PrintNotYet();
  EXPECT_EQ(line.rfind("not yet: ", 0), 0u) << line;
  for (const TourRun::NotYet& n : TourRun::NotYetList()) {
    EXPECT_NE(line.find(std::string(n.entry) + " (" + n.reason + ")"), std::string::npos) << line;
    const Strings visited = TourRun::EntryNames();
    EXPECT_EQ(std::count(visited.begin(), visited.end(), n.entry), 0) << n.entry;
  }
}

}  // namespace
