#pragma once
// The lobby tour, after the lobby: every entry of the lobby shell (the bottom menu, the top menu,
// the side buttons, the camp hub and the area hub) is tapped through the UI driver as a player
// would, frame by frame (an entry that opens from another window, as the world arena from the
// arena's list, first opens the windows on its way). For each the tour waits for the request(s)
// and the reply, checks the content's window is shown and filled (its texts hold what the game
// server's data gives), opens each of its tabs, closes it with its close button (then the windows
// its close brings up and those on its way with theirs; an entry in a scene of its own is
// followed there and back) and sees the lobby again. It stops at
// the first entry that fails: one that does nothing, a window asked for by name that does not
// exist, a window without what the data gives, a request not answered with a success, a line at
// error level in the log, a lobby that does not come back, a whisper banner that did not show,
// or a chat badge lit where the player has read everything (or out where a whisper waits). For an
// account that has the developer console the developer tools come last (DevToolEntryNames()).
//
// The entries whose screens are not built yet are listed, with the reason, in one place
// (NotYet()), which the tour prints at its end and nowhere else.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "boot/startup/RoadLimits.h"
#include "engine/core/world.h"

namespace TourRun {

struct Options {
  // The tour gives up after this many frames or this much of the world's real time.
  int64_t maxFrames = RoadLimits::kMaxFrames;
  double maxSeconds = RoadLimits::kTourMaxSeconds;
  // The time (of the world's clock) an entry's window may take to show, settle or close.
  double entrySeconds = 20.0;
  // The entries to visit, by name, in the tour's order (empty: all). A test that breaks one
  // entry visits it alone, after the login banners the lobby opens by itself. An entry that
  // leaves a window up for the next (the banners the greeting follows) brings that one along.
  std::vector<std::string> only;
};

// One window the tour visited: the entry, the requests it sent, the window shown and its rows.
struct StepTime {
  std::string step;    // the entry ("bag", "camp hub", ...)
  std::string detail;  // "requests /Mail/List; window MailPopup; rows 2: ..."
  int64_t frame = 0;
  double ms = 0;  // of the world's real time since the tour's start
};

struct Result {
  std::string lastStep;
  std::vector<StepTime> steps;
  struct Failure {
    std::string entry, why, shown;
  };
  std::vector<Failure> failures;  // the entry that failed (the tour stops there)
  std::string failedEntry;        // empty when every entry passed
  std::string failure;            // why it failed
  int32_t windows = 0;  // the windows shown and checked (a tab's page counts with its window)
  // The classes of every window shown from the tour's start to its end, those shown when it
  // began included ("MailPopup", "RewardPopup"): what a player who took the tour has seen.
  std::set<std::string> windowClasses;
  int64_t frames = 0;
  double ms = 0;
  // The windows shown on the Front layer when the tour stopped short.
  std::string shown;
  bool ok() const { return failedEntry.empty() && !steps.empty(); }
};

// An entry whose screen is not built yet, and why.
struct NotYet {
  const char* entry;
  const char* reason;
};
// The one list of them; PrintNotYet gives the line the tour prints at its end.
const std::vector<NotYet>& NotYetList();
std::string PrintNotYet();

// The names of the entries the tour visits, in its order.
std::vector<std::string> EntryNames();
// The developer tools' entries, visited after those for an account that has the developer
// console (an administrator in a development build): its lines typed after the back-quote key
// opened it (the help list, the battle speed, a hero the game server grants, then seen in the
// hero list, the debug overlay's mode), the windows its lines open, and its floating button.
std::vector<std::string> DevToolEntryNames();

// Watches the network client's requests and replies from the next transport it makes on (call
// it before the start-up road): the tour reads which requests an entry sent and whether each
// was answered with a success. Chains onto a transport factory installed before it. From then on
// it also keeps the texts the lobby's whisper banner shows (else the tour keeps them from its
// start), since a banner may come and go between two entries.
void WatchCalls();
// Restores the transport factory WatchCalls found, and stops keeping the banner's texts.
void StopWatchingCalls();

// Visits every entry from the shown lobby (see above); onStep sees each window as it is checked.
Result Run(engine::World& world, const Options& options,
           std::function<void(const StepTime&)> onStep = {});

}  // namespace TourRun
