// The race manager against the loopback game server: what each of the six Race calls sends, what
// its reply changes and in which order the dots and the callback come, the track numbering at the
// wire, the vote shares, the reward claim rule and the reward flag after a claim, a refused reply
// changing nothing; the voting window of a race from the zone's schedule; and the replay's step
// arithmetic (speed segments, the phase count-down, the run towards the finish).

#include "content/minigames/RaceManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "content/items/ItemManager.h"
#include "content/minigames/RaceRules.h"
#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "net/GameServer.h"
#include "net/NetTestSupport.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;

// The year is fixed, and the result is dereferenced unchecked, so the fields must form a real
// date.
engine::DateTime RaceAt(int month, int day, int hour, int minute = 0) {
  return *engine::DateTime::from_fields(2024, month, day, hour, minute);
}

// ---- The plain arithmetic ----

TEST(RaceRules, TracksAreOneBasedAtTheWireWithZeroForNone) {
  // Each pair is checked in both directions, which keeps the two conversions inverse: wire 3 is
  // track 2, and track 2 goes out as wire 3. Wire 0 and track -1 both mean no track.
  const struct { int32_t wire, track; } cases[] = {{0, -1}, {1, 0}, {3, 2}, {6, 5}};
  for (const auto& c : cases) {
    EXPECT_EQ(RaceRules::TrackFromWire(c.wire), c.track) << c.wire;
    EXPECT_EQ(RaceRules::TrackToWire(c.track), c.wire) << c.track;
  }
}

TEST(RaceRules, AVoteShareIsTheRunnersPartOfAllVotesInPercent) {
  // Votes 1, 1, 2 add up to 4, so runner 2 has 2 / 4 * 100 = 50. When the sum is 0 the share is 0,
  // not the result of a division by zero, and an index outside the runners also gives 0.
  const struct {
    std::vector<int32_t> votes;
    int32_t index;
    float percent;
  } cases[] = {
      {{1, 1, 2}, 0, 25.0f},    {{1, 1, 2}, 1, 25.0f}, {{1, 1, 2}, 2, 50.0f},
      {{3, 0, 0, 1}, 0, 75.0f}, {{0, 0}, 0, 0.0f},      // no votes yet
      {{1, 1, 2}, 3, 0.0f},     {{1, 1, 2}, -1, 0.0f},  // outside the runners
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(RaceRules::VotePercent(c.votes, c.index), c.percent) << c.index;
  }
  // In float: 1 of 3 votes.
  EXPECT_EQ(RaceRules::VotePercent({1, 2}, 0), 1.0f / 3.0f * 100.0f);
}

// A day has 24 hours less the break, divided by the window length and rounded down, as its number
// of races. With a one-hour break and two-hour windows that is 23 / 2 = 11. Race 11 is the
// eleventh slot, 20 hours after the break's end at 1:00, so it opens at 21:00. Race 12 begins the
// next day at 1:00, and the hour left over at the end of the day stays unused.
TEST(RaceRules, ARacesWindowFollowsFromTheDailyBreakAndTheWindowLength) {
  const RaceRules::Schedule hourly{"0:00~1:00", "2024-01-01", 1};
  const RaceRules::Schedule twoHours{"0:00~1:00", "2024-01-01 15:20:00", 2};
  // The break spans midnight, so its end at 0:30 belongs to the start date itself. It is still one
  // hour long, which leaves 23 races a day and puts race 24 at 0:30 on the second day.
  const RaceRules::Schedule lateBreak{"23:30~0:30", "2024-01-01", 1};
  const struct {
    const char* what;
    // A reference, so the schedules above must outlive the table.
    const RaceRules::Schedule& schedule;
    int32_t seq;
    engine::DateTime start, end;
  } cases[] = {
      {"race 1 opens at the break end", hourly, 1, RaceAt(1, 1, 1), RaceAt(1, 1, 2)},
      {"23 races a day: race 23 is the last", hourly, 23, RaceAt(1, 1, 23), RaceAt(1, 2, 0)},
      {"race 24 opens the next day", hourly, 24, RaceAt(1, 2, 1), RaceAt(1, 2, 2)},
      {"race 47 opens the third day", hourly, 47, RaceAt(1, 3, 1), RaceAt(1, 3, 2)},
      {"two-hour windows, 11 a day; the start's time of day does not count", twoHours, 11,
       RaceAt(1, 1, 21), RaceAt(1, 1, 23)},
      {"two-hour windows: race 12 the next day", twoHours, 12, RaceAt(1, 2, 1), RaceAt(1, 2, 3)},
      {"a break over midnight: days begin at 0:30", lateBreak, 1, RaceAt(1, 1, 0, 30),
       RaceAt(1, 1, 1, 30)},
      {"a break over midnight: 23 racing hours", lateBreak, 24, RaceAt(1, 2, 0, 30),
       RaceAt(1, 2, 1, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string fault;
    const std::optional<RaceRules::Window> w = RaceRules::VotingWindow(c.seq, c.schedule, &fault);
    // Stops the test here, because the window is dereferenced next. The fault text explains a
    // failure.
    ASSERT_TRUE(w) << fault;
    EXPECT_EQ(w->start, c.start) << w->start.to_iso();
    EXPECT_EQ(w->end, c.end) << w->end.to_iso();
  }
  // The end is exclusive: race 11 of the two-hour windows is closed at 23:00:00.
  const RaceRules::Window w = *RaceRules::VotingWindow(11, twoHours, nullptr);
  // The start is inclusive: 21:00 sharp is open, while 20:59, below, is not.
  EXPECT_TRUE(w.Contains(RaceAt(1, 1, 21)));
  EXPECT_TRUE(w.Contains(RaceAt(1, 1, 22, 59)));
  EXPECT_FALSE(w.Contains(RaceAt(1, 1, 23)));
  EXPECT_FALSE(w.Contains(RaceAt(1, 1, 20, 59)));
}

TEST(RaceRules, AScheduleWithoutWindowsIsAFaultAndKeepsEveryRaceClosed) {
  // A break from 0:00 to 20:00 leaves 4 hours, too few for one window of 5. Equal ends, as in
  // 1:00~1:00, mean a break of the whole day and not no break, so nothing is left for racing. The
  // window length is checked for being positive, which covers 0 and -1 alike.
  const struct {
    const char* what;
    RaceRules::Schedule schedule;
    const char* fault;  // a part of the fault's text
  } cases[] = {
      {"no window length", {"0:00~1:00", "2024-01-01", 0}, "not positive"},
      {"a missing window length", {"0:00~1:00", "2024-01-01", -1}, "not positive"},
      {"a day shorter than a window", {"0:00~20:00", "2024-01-01", 5}, "shorter"},
      {"a break of a whole day", {"1:00~1:00", "2024-01-01", 1}, "shorter"},
      {"a break without its end", {"0:00", "2024-01-01", 1}, "does not parse"},
      {"a break in words", {"noon~one", "2024-01-01", 1}, "does not parse"},
      {"a missing break", {"", "2024-01-01", 1}, "does not parse"},
      {"a start that is no date", {"0:00~1:00", "soon", 1}, "start date"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string fault;
    EXPECT_FALSE(RaceRules::VotingWindow(1, c.schedule, &fault));
    // Matches a part of the text, so the wording around it may change freely.
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
}

// The share is a whole number of blocks: 30 blocks in 3 segments give 10 each, so block 9 is in
// segment 0 and block 10 in segment 1. With 31 blocks the share is still 10, and block 30, which
// would come out as segment 3, is held at 2. Without that limit the index would run past the
// configured speeds. For 2 blocks in 3 segments the share rounds down to 0, and the answer is
// segment 0 instead of a division by zero.
TEST(RaceRules, ASpeedSegmentIsAnEqualShareOfTheBlocksTheLastTakingTheRest) {
  const struct {
    int32_t block, blocks, term, segment;
  } cases[] = {
      {0, 30, 3, 0},  {9, 30, 3, 0},  {10, 30, 3, 1}, {19, 30, 3, 1},
      {20, 30, 3, 2}, {29, 30, 3, 2}, {30, 31, 3, 2},  // 31 blocks: the last one keeps segment 2
      {1, 2, 3, 0},                                    // segments shorter than a block
      {4, 5, 0, 0},   {4, 5, -1, 0},                   // no segments configured
      {4, 5, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaceRules::SpeedSegment(c.block, c.blocks, c.term), c.segment)
        << c.block << " of " << c.blocks << " in " << c.term;
  }
}

TEST(RaceRules, APhaseTimerCountsDownInRoundedStepsAndStopsAtZero) {
  // One second in 0.02 s steps: exactly 0 after 50 steps, where plain float steps drift.
  float t = 1.0f, drift = 1.0f;
  // Stops one step short of the end, so that the last step can be checked by itself: 1 - 49 * 0.02
  // = 0.02.
  for (int i = 0; i < 49; ++i) {
    t = RaceRules::CountDown(t, 0.02f);
    drift -= 0.02f;
  }
  EXPECT_EQ(t, 0.02f);
  EXPECT_EQ(RaceRules::CountDown(t, 0.02f), 0.0f);
  // Guards the test itself: if plain subtraction also ended at exactly 0, the checks above would
  // prove nothing about the rounding.
  EXPECT_NE(drift - 0.02f, 0.0f) << "the rounding is what makes it exact";
  // Results are rounded to five decimals, so 0.123456 becomes 0.12346 and 0.123454 becomes
  // 0.12345, even when dt is 0. A step longer than the time left gives 0 and not a negative time.
  const struct {
    float t, dt, left;
  } cases[] = {
      {0.3f, 0.1f, 0.2f},  {2.0f, 0.0f, 2.0f},          {0.01f, 0.02f, 0.0f},
      {0.0f, 0.02f, 0.0f}, {0.123456f, 0.0f, 0.12346f}, {0.123454f, 0.0f, 0.12345f},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceRules::CountDown(c.t, c.dt), c.left) << c.t;
}

// A step is origin * change * dt, here 100 * 2 * 0.5 = 100, times the multiplier of the running
// phase. The timers are read before they are counted down, so a phase with exactly one step left
// still slows that step.
TEST(RaceRules, TheStepTakesTheMultipliersOfTheTimersBeforeItAndTheSecondPhaseWaits) {
  const struct {
    const char* what;
    // Each set of phases lists the first timer, its multiplier, the second timer and its
    // multiplier. A multiplier whose timer is 0 has no effect, as the first case shows: 0.5 and
    // 0.25 are set, yet the step is the full 100. In the third case the first timer runs out and
    // the second goes from 2 to 1.5 within the same step, although that step still uses the first
    // multiplier.
    RaceRules::Phases before, after;
    float step;  // with origin 100, change 2, dt 0.5
  } cases[] = {
      {"no phase", {0, 0.5f, 0, 0.25f}, {0, 0.5f, 0, 0.25f}, 100.0f},
      {"the first phase runs, the second waits", {1, 0.5f, 2, 0}, {0.5f, 0.5f, 2, 0}, 50.0f},
      {"the first phase's last step still counts it",
       {0.5f, 0.5f, 2, 0},
       {0, 0.5f, 1.5f, 0},
       50.0f},
      {"then the second phase", {0, 0.5f, 1.5f, 0}, {0, 0.5f, 1, 0}, 0.0f},
      {"a second phase alone", {0, 0, 2, 1.5f}, {0, 0, 1.5f, 1.5f}, 150.0f},
      {"its last step", {0, 0, 0.25f, 1.5f}, {0, 0, 0, 1.5f}, 150.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RaceRules::Phases p = c.before;
    EXPECT_EQ(RaceRules::RunStep(p, 100.0f, 2.0f, 0.5f), c.step);
    EXPECT_EQ(p.beginTime, c.after.beginTime);
    EXPECT_EQ(p.finishTime, c.after.finishTime);
  }
  // Half speed for one second, still for two, then the segment speed again (dt 0.02).
  RaceRules::Phases p{1.0f, 0.5f, 2.0f, 0.0f};
  std::vector<float> steps;
  for (int i = 0; i < 151; ++i) steps.push_back(RaceRules::RunStep(p, 10.0f, 1.0f, 0.02f));
  for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(steps[i], 0.1f) << i;
  // The standstill covers 99 steps, not 100. Step 49, the last at half speed, already takes 0.02
  // off the second timer, which leaves 1.98 seconds, or 99 steps, for 50 to 148. Step 149 then
  // runs at full speed again: 10 * 1 * 0.02 = 0.2.
  for (int i = 50; i < 149; ++i) EXPECT_EQ(steps[i], 0.0f) << i;
  EXPECT_FLOAT_EQ(steps[149], 0.2f);
  EXPECT_FLOAT_EQ(steps[150], 0.2f);
}

TEST(RaceRules, MovingTowardsATargetLandsOnItExactly) {
  const engine::Vec3 target{137.25f, -72.36f, 0};
  // A step longer than the way gives the target itself. The comparison is exact, since a runner
  // slightly off or past the finish would not count as arrived cleanly.
  EXPECT_EQ(RaceRules::MoveTowards({0, 0, 0}, target, 1000.0f), target);
  // Start and target coincide and the step is 0, a case where scaling by the distance would divide
  // by zero.
  EXPECT_EQ(RaceRules::MoveTowards(target, target, 0.0f), target);
  // The way is 5 long, so a step of 2.5 covers half of it.
  const engine::Vec3 part = RaceRules::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f);
  EXPECT_FLOAT_EQ(part.x, 1.5f);
  EXPECT_FLOAT_EQ(part.y, 2.0f);
  // Steps of a runner reach the target on the step that would pass it, never beyond.
  engine::Vec3 at{0, 0, 0};
  int steps = 0;
  // The limit of 100 keeps a runner that never arrives from hanging the test.
  while (!RaceRules::AtFinish(at, target) && steps < 100) {
    at = RaceRules::MoveTowards(at, target, 7.0f);
    ++steps;
  }
  EXPECT_EQ(at, target);
  // 155.16 / 7 is about 22.2, so 22 steps fall short and the 23rd lands on the target.
  EXPECT_EQ(steps, 23);  // |target| = 155.16
  // Together with the next line this pins the tolerance at the finish: a gap of 0.00002 is still
  // on the way, one of 0.000009 has arrived.
  EXPECT_FALSE(RaceRules::AtFinish({0, 0.00002f, 0}, {0, 0, 0}));
  EXPECT_TRUE(RaceRules::AtFinish({0, 0.000009f, 0}, {0, 0, 0}));
  // The points are 10 apart in z, which does not count: 3 and 4 in the plane give 5.
  EXPECT_FLOAT_EQ(RaceRules::PlanarDistance({0, 0, 5}, {3, 4, -5}), 5.0f);
}

// ---- The calls ----

class RaceRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // Writes the reward popups into the trace.
  class Bags final : public contenttest::QuietRewardUi {
   public:
    // Keeps a reference to the fixture's trace, so the fixture must take this object out of
    // RewardEnvironment before it goes away; TearDown does so.
    explicit Bags(Trace& trace) : trace_(trace) {}
    // The function passed in is not called, so nothing that waits for the popup to close runs in
    // these tests. A missing bag and a non-empty ignore list each add a word to the entry, and a
    // plain "popup" means a bag with nothing ignored.
    void ShowRewardBag(Shared<D::SProperty> bag, std::function<void()>,
                       std::vector<int32_t> ignore) override {
      trace_.push_back(std::string("popup") + (bag ? "" : " none") +
                       (ignore.empty() ? "" : " ignore"));
    }

   private:
    Trace& trace_;
  };

  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // Static, like the two RewardEnvironment settings below, and bound to this fixture. Writing
    // all of them into one trace is what makes the order of dots, currency, popup and callback
    // checkable.
    RaceManager::RefreshRaceRedDot = [this] { trace.push_back("dots"); };
    RewardEnvironment::SetUi(std::make_shared<Bags>(trace));
    RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) {
      // A missing currency record is written as -1, apart from a real balance of 0.
      trace.push_back("currency " + std::to_string(c ? c->gold : -1));
    };
  }
  // The functions hold a pointer to this fixture and would dangle in the next test, so they are
  // cleared here.
  void TearDown() override {
    RaceManager::RefreshRaceRedDot = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::SetUi(nullptr);
    RequestTestOn::TearDown();
  }
  static RaceManager& race() { return *RaceManager::Instance(); }
  // The manager as a new one: no race, no votes, no lists.
  static void Fresh() {
    // The manager is a singleton, so what one table case leaves behind would otherwise be the
    // start of the next.
    RaceManager& r = race();
    r.bBreakTime = false;
    r.nCurrentIndex = 0;
    r.nMySelectTrack = r.nMyPastSelectTrack = -1;
    r.liCurrentRunners = nullptr;
    // Null and not empty: this is the state before any list reply, in which a claim leaves the
    // reward flag alone.
    r.liPastRace = nullptr;
    r.m_rankData = nullptr;
    r.bIsNewRaceRedDot = r.bIsNewRewardRedDot = false;
  }
  std::function<void()> Traced() {
    return [this] { trace.push_back("callback"); };
  }
  // Needs an enter reply with runners first, since the list is dereferenced unchecked.
  std::vector<int32_t> Votes() const {
    std::vector<int32_t> v;
    for (const auto& r : *race().GetCurrentRunners()) v.push_back(r->votecnt);
    return v;
  }
  // Race 12 with three runners (votes 1, 1, 2), no vote yet.
  void EnterThreeRunners() {
    // The reply has to be set up before the call goes out. votetrack 0 on the wire leaves the
    // player without a vote, and the votes add up to 4.
    Answer(
        Area::Race, Action::Enter,
        R"("curseq":12,"votetrack":0,"prevotetrack":0,"runners":[)"
        R"({"tableid":101,"votecnt":1},{"tableid":102,"votecnt":1},{"tableid":103,"votecnt":2}])");
    race().Send_RaceEnter(nullptr);
    Done();
  }
  // races is a row of JSON objects separated by commas, without the brackets around them.
  void ListPastRaces(const std::string& races) {
    Answer(Area::Race, Action::List, "\"races\":[" + races + "]");
    race().Send_RaceList(nullptr);
    Done();
  }

  Trace trace;
};

TEST_F(RaceRequests, EveryCallSendsItsFields) {
  const std::string token(nettest::kToken);
  // A claim goes out only for a race with a vote, so the Reward row needs these two values. The
  // View row before it, race 41 with wire track 2, sets the same ones: track 1 and race 41. Its
  // track is not sent, which is why that row expects seq and token alone.
  race().nMySelectTrack = 1;
  race().nCurrentIndex = 41;
  const contenttest::SentCall calls[] = {
      {"/Race/Enter", "GET", [] { race().Send_RaceEnter(nullptr); }, {{"token", token}}},
      {"/Race/Vote",
       "GET",
       [] { race().Send_RaceVote(0, nullptr); },
       {{"track", "1"}, {"token", token}}},
      {"/Race/List", "GET", [] { race().Send_RaceList(nullptr); }, {{"token", token}}},
      {"/Race/View",
       "GET",
       [] { race().Send_RaceView(41, 2, nullptr); },
       {{"seq", "41"}, {"token", token}}},
      {"/Race/Reward", "GET", [] { race().Send_RaceReward(); }, {{"seq", "41"}, {"token", token}}},
      {"/Race/Ranking", "GET", [] { race().Send_Ranking(nullptr); }, {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(RaceRequests, EnterStoresTheRaceWithZeroBasedVotesThenTheDotsThenTheCallback) {
  const struct {
    // The first two are wire numbers, the last two the zero-based tracks expected: 3 and 0 become
    // 2 and -1, 1 and 2 become 0 and 1.
    int32_t votetrack, prevotetrack, mine, past;
  } cases[] = {{0, 0, -1, -1}, {3, 0, 2, -1}, {1, 2, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.votetrack);
    trace.clear();
    Answer(Area::Race, Action::Enter,
           R"("curseq":7,"outoftime":true,"newrecv":true,"votetrack":)" +
               std::to_string(c.votetrack) + R"(,"prevotetrack":)" +
               std::to_string(c.prevotetrack) + R"(,"runners":[{"tableid":101,"votecnt":4}])");
    race().Send_RaceEnter(Traced());
    Done();
    // The callback comes last.
    EXPECT_EQ(trace, (Trace{"dots", "callback"}));
    EXPECT_EQ(race().GetMySelectTrackID(), c.mine);
    EXPECT_EQ(race().GetMyPastSelectTrackID(), c.past);
    EXPECT_EQ(race().GetMyCurrentSeq(), 7);
    EXPECT_TRUE(race().IsBreakTime());
    EXPECT_TRUE(race().IsEnableRewardDot());
    ASSERT_EQ(race().GetCurrentRunners()->size(), 1u);
    EXPECT_EQ(race().GetCurrentRunners()->front()->tableid, 101);
  }
  // A refused enter changes nothing and calls nobody.
  game_.answer_result(Area::Race, Action::Enter, 5);
  trace.clear();
  race().Send_RaceEnter(Traced());
  Done();
  EXPECT_TRUE(trace.empty());
  // Race 7 and, below, track 0 are what the last case of the loop left.
  EXPECT_EQ(race().GetMyCurrentSeq(), 7);
  EXPECT_EQ(race().GetMySelectTrackID(), 0);
}

TEST_F(RaceRequests, AVoteIsKeptAndCountedHereWithoutAnotherEnter) {
  EnterThreeRunners();
  // The dot is set first, so that its clearing by the vote can be seen.
  race().SetEnableRedDot(true);
  trace.clear();
  race().Send_RaceVote(0, Traced());
  Done();
  EXPECT_EQ(trace, (Trace{"dots", "callback"}));
  EXPECT_EQ(race().GetMySelectTrackID(), 0);
  // Runner 0 goes from 1 to 2 in the local list, without a new list from the server.
  EXPECT_EQ(Votes(), (std::vector<int32_t>{2, 1, 2}));
  EXPECT_FALSE(race().IsEnableRedDot());
  // The vote is still the latest request, so no enter followed it.
  EXPECT_EQ(game_.requests().back().path, "/Race/Vote");
  // With the player's own vote there are 5 votes, and 2 of 5 is 40 percent.
  EXPECT_FLOAT_EQ(race().GetVotePercent(0), 40.0f);

  // A track outside the runners is kept as the vote and raises no count.
  for (int32_t track : {3, -2}) {
    // Three runners have indices 0 to 2, so 3 is just past the end and -2 lies before the start.
    // Neither may touch a count.
    race().Send_RaceVote(track, nullptr);
    Done();
    EXPECT_EQ(race().GetMySelectTrackID(), track);
    EXPECT_EQ(Votes(), (std::vector<int32_t>{2, 1, 2}));
  }
  // A refused vote changes nothing.
  race().SetMySelectTrackID(-1);
  // No vote and a set dot are the opposite of what a vote leaves, so either change would show.
  race().SetEnableRedDot(true);
  game_.answer_result(Area::Race, Action::Vote, 5);
  trace.clear();
  race().Send_RaceVote(1, Traced());
  Done();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(race().GetMySelectTrackID(), -1);
  EXPECT_TRUE(race().IsEnableRedDot());
  EXPECT_EQ(Votes(), (std::vector<int32_t>{2, 1, 2}));
}

TEST_F(RaceRequests, TheVoteSharesOfTheEnteredRunners) {
  EnterThreeRunners();
  EXPECT_FLOAT_EQ(race().GetVotePercent(0), 25.0f);
  EXPECT_FLOAT_EQ(race().GetVotePercent(1), 25.0f);
  EXPECT_FLOAT_EQ(race().GetVotePercent(2), 50.0f);
  EXPECT_EQ(race().GetVotePercent(3), 0.0f);
}

TEST_F(RaceRequests, AViewMakesTheReplayedRaceCurrentAndHandsOnItsRecord) {
  EnterThreeRunners();
  Answer(Area::Race, Action::View,
         R"("raceinfo":{"Unit":{"0":10,"1":0},"Tile":{"0":[2,1,3],"1":[2,4,3]},)"
         R"("Speed":{"0":[1.5],"1":[1.0]},"Rank":[1,0]})");
  Shared<RunRaceResultData> got;
  int calls = 0;
  // The race and the vote come from the arguments, as the reply names neither: race 9 becomes
  // current, and wire track 3 is kept as 2. The lambda writes to locals by reference, which holds
  // because Done waits for the reply before they go out of scope.
  race().Send_RaceView(9, 3, [&](Shared<RunRaceResultData> record) {
    got = record;
    ++calls;
  });
  Done();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(race().GetMyCurrentSeq(), 9);
  EXPECT_EQ(race().GetMySelectTrackID(), 2);
  ASSERT_TRUE(got);
  // Unit has two entries, one per runner, and each row of Tile is three blocks long.
  EXPECT_EQ(got->GetPlayers(), 2);
  EXPECT_EQ(got->GetBlockCount(), 3);
  EXPECT_EQ(got->Rank, (std::vector<int32_t>{1, 0}));

  // A reply without a record hands on none; a race without a vote has -1.
  Answer(Area::Race, Action::View, "");
  race().Send_RaceView(8, 0, [&](Shared<RunRaceResultData> record) {
    got = record;
    ++calls;
  });
  Done();
  // The callback runs without a record too, and the caller has to be ready for null.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(got);
  EXPECT_EQ(race().GetMyCurrentSeq(), 8);
  EXPECT_EQ(race().GetMySelectTrackID(), -1);
}

TEST_F(RaceRequests, ThePastRacesAreTheListReplysAsItIs) {
  ListPastRaces(R"({"seq":3,"votetrack":2,"unit":{"0":101,"1":102},"rank":[1,0],"confirm":true})");
  ASSERT_TRUE(race().GetPastRace());
  ASSERT_EQ(race().GetPastRace()->size(), 1u);
  const auto& past = *race().GetPastRace()->front();
  EXPECT_EQ(past.seq, 3);
  // Still the wire number 2. Past races are not converted to zero-based tracks as the votes of an
  // enter reply are, so a reader has to convert them.
  EXPECT_EQ(past.votetrack, 2);
  EXPECT_EQ(*past.rank, (std::vector<int32_t>{1, 0}));
  EXPECT_TRUE(past.confirm);
}

// A claim is sent when the current race has a vote and the list does not show it as claimed. After
// the reply the flag is worked out from the list: it stays set while a listed race is unclaimed,
// with or without a vote, and is cleared when none is.
TEST_F(RaceRequests, ARewardIsClaimedOnlyForAVotedRaceNotYetClaimed) {
  constexpr const char* kNone = nullptr;
  // Race 5 is the one being claimed. With races 3 and 4 listed and both confirmed, the claim is
  // sent, as 5 is not known to be claimed, and the flag is cleared. With race 4 unconfirmed the
  // flag stays, even though its votetrack is 0.
  const struct {
    const char* what;
    int32_t mine;
    const char* past;  // the list's races; kNone: no list reply yet
    bool sends;
    Trace trace;
    bool flag;  // the reward flag after, which starts set
  } cases[] = {
      {"no vote in the race", -1, kNone, false, {}, true},
      {"no vote, though unclaimed", -1, R"({"seq":5,"votetrack":0})", false, {}, true},
      {"already claimed",
       0,
       R"({"seq":4},{"seq":5,"votetrack":1,"confirm":true})",
       false,
       {},
       true},
      {"no list yet: the flag and the dots stay", 0, kNone, true, {"currency 900", "popup"}, true},
      {"every listed race claimed (the claimed one is not listed yet)",
       0,
       R"({"seq":3,"votetrack":2,"confirm":true},{"seq":4,"votetrack":1,"confirm":true})",
       true,
       {"currency 900", "popup", "dots"},
       false},
      {"an unclaimed race without a vote still counts",
       0,
       R"({"seq":3,"votetrack":1,"confirm":true},{"seq":4,"votetrack":0})",
       true,
       {"currency 900", "popup", "dots"},
       true},
      {"an unclaimed race with a vote",
       2,
       R"({"seq":6,"votetrack":3})",
       true,
       {"currency 900", "popup", "dots"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.past) ListPastRaces(c.past);
    // Race and vote are set after the list has come in, so the case's own values are the ones in
    // force when the claim is made.
    race().SetCurrentSeq(5);
    race().SetMySelectTrackID(c.mine);
    race().bIsNewRewardRedDot = true;
    // The server marks the claimed race in its next list, not here.
    Answer(Area::Race, Action::Reward,
           R"("currency":{"gold":900},"rewards":{"currency":{"gold":400}})");
    trace.clear();
    // Counted before the call, because listing the past races may already have added a request.
    const size_t before = game_.requests().size();
    race().Send_RaceReward();
    Done();
    // Must stop on failure: without a new request, back() below would look at an older one.
    ASSERT_EQ(game_.requests().size(), before + (c.sends ? 1 : 0));
    if (c.sends) {
      EXPECT_EQ(game_.requests().back().path, "/Race/Reward");
      EXPECT_EQ(game_.requests().back().fields.front(),
                (std::pair<std::string, std::string>{"seq", "5"}));
    }
    // The currency is updated before the popup opens, and the dots come last. Without a list the
    // dots are not refreshed at all.
    EXPECT_EQ(trace, c.trace);
    EXPECT_EQ(race().IsEnableRewardDot(), c.flag);
  }
  // The reply's item records are the bag's counts after the claim.
  Fresh();
  // Fresh leaves no vote, and without one the claim would not be sent.
  race().SetMySelectTrackID(0);
  // Starts from a bag without items, so the counts below come from the reply.
  ItemManager::Instance()->SetItemList(nullptr);
  Answer(Area::Race, Action::Reward,
         R"("items":[{"tableid":5,"count":7},{"tableid":6,"count":1}])");
  race().Send_RaceReward();
  Done();
  for (const auto& [id, count] : {std::pair{5, 7}, std::pair{6, 1}}) {
    const Shared<D::SItem> item = ItemManager::Instance()->GetItem(id);
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->count, count) << id;
  }
  // The item manager is a singleton as well; the items must not reach the next test.
  ItemManager::Instance()->SetItemList(nullptr);
  // A reply without a bag opens no popup; a refused one changes nothing.
  Fresh();
  race().SetMySelectTrackID(0);
  Answer(Area::Race, Action::Reward, "");
  trace.clear();
  race().Send_RaceReward();
  Done();
  // The missing currency is passed on as null, hence -1. There are no dots, because Fresh left no
  // list of past races.
  EXPECT_EQ(trace, Trace{"currency -1"});
  ListPastRaces(R"({"seq":1,"votetrack":1})");
  game_.answer_result(Area::Race, Action::Reward, 5);
  // Race 1 is listed and unclaimed, so a claim that went through would set this flag. Starting
  // from false makes that visible.
  race().bIsNewRewardRedDot = false;
  trace.clear();
  race().Send_RaceReward();
  Done();
  EXPECT_EQ(trace, Trace{});
  EXPECT_FALSE(race().IsEnableRewardDot());
}

TEST_F(RaceRequests, TheRankingIsKeptAndHandedOn) {
  Answer(Area::Race, Action::Ranking,
         R"("myrank":4,"myscore":120,"ranks":[{"playerid":31,"score":300}])");
  Shared<ServerProtocol::ResRaceRanking> got;
  race().Send_Ranking([&](Shared<ServerProtocol::ResRaceRanking> res) { got = res; });
  Done();
  ASSERT_TRUE(got);
  // The same object and not a copy: the manager keeps what the callback received.
  EXPECT_EQ(race().GetRankData(), got);
  EXPECT_EQ(got->myrank, 4);
  EXPECT_EQ(got->ranks->front()->score, 300);
}

// ---- The schedule from the tables ----

class RaceWindowFromTables : public testsupport::SingletonWorld {
 protected:
  void TearDown() override {
    // The zone is static and would carry over into other tests.
    GameServer::CurrentZone = ServerRegion::None;
    // The listener writes into this fixture's lines_, so it is removed before the fixture is
    // destroyed.
    engine::log::remove_listener(listener_);
    SingletonWorld::TearDown();
  }
  void Load(const std::vector<std::pair<std::string, std::string>>& rows) {
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddConfigRows(*group, rows);
    ASSERT_TRUE(TableManager::Init(group).ok());
    // Added after the tables are loaded, so lines_ holds what the window queries log and nothing
    // from loading.
    listener_ = engine::log::add_listener(
        [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); });
  }
  uint64_t listener_ = 0;
  std::vector<std::string> lines_;
};

TEST_F(RaceWindowFromTables, TheCurrentZonesScheduleGivesTheWindow) {
  // The break and the start date have a key per zone, ending in the zone's name, while
  // Race.OpenTerm is shared, so both zones have two-hour windows.
  Load({{"Race.BreakTimeASIA1", "0:00~1:00"},
        {"Race.StartTimeASIA1", "2024-01-01"},
        {"Race.BreakTimeEUROPE", "23:30~0:30"},
        {"Race.StartTimeEUROPE", "2024-02-01"},
        {"Race.OpenTerm", "2"}});
  GameServer::CurrentZone = ServerRegion::ASIA1;
  const auto asia = RaceManager::Instance()->GetRaceWindow(11);
  ASSERT_TRUE(asia);
  EXPECT_EQ(asia->start, RaceAt(1, 1, 21));
  EXPECT_EQ(asia->end, RaceAt(1, 1, 23));
  GameServer::CurrentZone = ServerRegion::EUROPE;
  const auto europe = RaceManager::Instance()->GetRaceWindow(1);
  ASSERT_TRUE(europe);
  // Europe's break runs over midnight, so its first race opens at 0:30 on the start date itself.
  // The query follows the zone that is set at the time of the call.
  EXPECT_EQ(europe->start, RaceAt(2, 1, 0, 30));
  // Two good schedules have been read by now, and neither may log anything.
  EXPECT_TRUE(lines_.empty());
  // A zone without a schedule: closed, and the fault is logged.
  GameServer::CurrentZone = ServerRegion::ASIA2;
  EXPECT_FALSE(RaceManager::Instance()->GetRaceWindow(1));
  // One query with a fault logs one line. The count also protects the access to lines_[0] below.
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("configuration fault"), std::string::npos) << lines_[0];
  // The zone's name in the message tells a maintainer which rows to look at.
  EXPECT_NE(lines_[0].find("ASIA2"), std::string::npos) << lines_[0];
}

}  // namespace
