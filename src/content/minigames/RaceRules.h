#pragma once
// The race mini game's arithmetic as plain functions: the track numbering at the wire, the vote
// shares, the voting window of a race from the daily schedule, the selection's reward row, time
// text and replay offer, the past races' dot and places, the result's earned place, and the
// replay's step of one runner (speed segments, the count-down of the speed phases, the run towards
// the finish).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/core/math.h"

namespace RaceRules {

// ---- Track numbering ----
// The client counts tracks from 0 with -1 for no vote; the game server from 1 with 0 for none.
inline int32_t TrackFromWire(int32_t wireTrack) { return wireTrack - 1; }
inline int32_t TrackToWire(int32_t track) { return track + 1; }

// ---- Vote shares ----
// The votes of runner `index` as a percentage of all runners' votes, in float; 0 for an index
// outside the list or a field without votes (the shares are shown only once the player voted,
// when the sum is at least 1).
float VotePercent(const std::vector<int32_t>& votes, int32_t index);

// ---- The voting window ----
// The half-open span [start, end) in which a race takes votes.
struct Window {
  engine::DateTime start;
  engine::DateTime end;
  bool Contains(engine::DateTime t) const { return start <= t && t < end; }
};

// The schedule's configuration: the daily break "H:MM~H:MM" (break start, break end), the date of
// race 1 (only its day counts) and the hours of one window.
struct Schedule {
  std::string breakTime;
  std::string startTime;
  int32_t openTerm = 0;
};

// The window of race `seq`. Racing hours begin at the break end; a day has (break start - break
// end) whole hours, 24 added when negative, and day length / openTerm races. Race seq runs on day
// (seq - 1) / races per day after the start date, in slot (seq - 1) % races per day.
// A break text that does not parse, a start date that does not parse, an openTerm below 1 or a
// day shorter than one window give none, with the fault in `fault`: no race of such a
// configuration is open.
std::optional<Window> VotingWindow(int32_t seq, const Schedule& schedule, std::string* fault);

// ---- The selection popup ----
// The reward row of race `seq` among `rows` rows: (seq - 1) modulo rows, the remainder taking the
// sign of seq - 1; none when that is negative (race 0 and below) or there are no rows.
std::optional<size_t> RewardRowIndex(int32_t seq, size_t rows);

// A localization key with its parameters.
struct KeyText {
  std::string key;
  std::vector<std::string> params;
  bool operator==(const KeyText&) const = default;
};
// The time left to vote: from 60 seconds on "ui_localize_race_timeremain" with the hours and the
// minutes components, below it "ui_localize_race_timeremain_sec" with the seconds component.
KeyText RemainText(engine::TimeSpan remain);

// The replay offered when the selection fills for the first time in a showing: the race to view
// and the number to store as the last one offered.
struct ReplayOffer {
  int32_t view = 0;
  int32_t store = 0;
  bool operator==(const ReplayOffer&) const = default;
};
// With b = 1 in the break and 0 otherwise: none when the last race offered on this device is
// current + b; else race current - 1 + b, storing current + b. (It is shown only when the player
// voted in that race.)
std::optional<ReplayOffer> FirstFillOffer(bool breakTime, int32_t current, int32_t lastOffered);

// The re-entries a showing of the selection sends for a window found over without a vote; the
// next one goes to the error filter as kOutOfWindowError instead.
inline constexpr int32_t kMaxReentries = 3;
inline constexpr int32_t kOutOfWindowError = -404;
// The least time between two re-entries of one showing: a reply that reports the same race again
// a moment before the clocks agree is asked again later, not at once.
inline constexpr float kReentrySpacingSeconds = 1.0f;

// ---- Past races and the result ----
// A past race's reward waits (its red dot): not claimed and voted in (`voteTrack` 1-based).
inline bool PastRaceWaits(bool confirm, int32_t voteTrack) { return !confirm && voteTrack > 0; }
// Its places and rewards show once claimed, or when the player did not vote.
inline bool PastRaceRevealed(bool confirm, int32_t voteTrack) { return confirm || voteTrack < 1; }
// The place of a track in a finishing order (0 = first); -1 when the order lacks it.
int32_t PlaceOf(const std::vector<int32_t>& rank, int32_t track);
// The place the player earned among the first `places` of the order: the one whose track is the
// pick; -1 when none is.
int32_t EarnedPlace(const std::vector<int32_t>& rank, int32_t pick, int32_t places);

// ---- The replay's step ----
// The speed segment of block `blockIndex` of a track of `blockCount` blocks cut into
// `accelTerm` segments: blockIndex / (blockCount / accelTerm), at most accelTerm - 1; 0 when a
// segment would be shorter than one block or accelTerm is below 1.
int32_t SpeedSegment(int32_t blockIndex, int32_t blockCount, int32_t accelTerm);

// A phase timer after `dt` more seconds: t - dt in double, rounded to 5 decimals with halves to
// even, as float; never below 0.
float CountDown(float t, float dt);
// The same without the floor at 0, as the race simulation counts.
float RoundedCountDown(float t, float dt);

// The speed phases of a runner: the first phase's remaining time and multiplier, then the second
// phase's, which counts down only once the first has run out.
struct Phases {
  float beginTime = 0, beginSpeed = 0;
  float finishTime = 0, finishSpeed = 0;
};

// One step of `dt` seconds: the multipliers from the timers as they stand, then both timers
// counted down; answers the distance to run, (begin × finish) × (origin × change) × dt.
float RunStep(Phases& phases, float originSpeed, float changeSpeed, float dt);

// `current` moved towards `target` by at most `maxDelta`, landing exactly on the target when it is
// that near.
engine::Vec3 MoveTowards(engine::Vec3 current, engine::Vec3 target, float maxDelta);

// The distance between two points in x and y only.
float PlanarDistance(engine::Vec3 a, engine::Vec3 b);

// A runner counts as on the finish below this squared distance.
inline constexpr float kFinishSqrDistance = 9.99999944e-11f;
bool AtFinish(engine::Vec3 runner, engine::Vec3 last);

}  // namespace RaceRules
