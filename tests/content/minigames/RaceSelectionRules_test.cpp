// The race selection's and result's rules as plain functions: the reward row of a race number,
// the voting time text, the replay offered when the selection first fills, the past races' dot
// and reveal, a track's place and the place the player earned; and the podium rewards read from
// the race reward table.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/minigames/RaceManager.h"
#include "content/minigames/RaceRules.h"
#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace {

using RaceRules::KeyText;
using RaceRules::ReplayOffer;

// The row is the remainder of (seq - 1) divided by the row count, so the rewards repeat once the
// race numbers pass the table's end: race 7 of 5 rows gives 6 mod 5 = 1, and race 6 starts again
// at row 0. The remainder keeps the dividend's sign as in C++, which is why race -4 still lands on
// row 0 while 0 and -3 give no row.
TEST(RaceSelectionRules, ARaceNumberTakesTheRewardRowOfItsNumberLessOneModuloTheRows) {
  const struct {
    int32_t seq;
    size_t rows;
    std::optional<size_t> row;
  } cases[] = {
      {7, 5, 1},
      {5, 5, 4},
      {1, 5, 0},
      {6, 5, 0},
      {1, 1, 0},
      {100, 3, 0},
      {0, 5, std::nullopt},   // race 0: (0 - 1) mod 5 is negative
      {-3, 5, std::nullopt},  // below it too
      {-4, 5, 0},             // (-5) mod 5 is 0
      {3, 0, std::nullopt},   // an empty reward table
  };
  for (const auto& c : cases)
    EXPECT_EQ(RaceRules::RewardRowIndex(c.seq, c.rows), c.row) << c.seq << " of " << c.rows;
}

// The unit changes at exactly 60 seconds, and whatever is smaller than the shown unit is cut off,
// not rounded: 1:59:30 reads 1 and 59, and 59.999 seconds reads 59, so the seconds text never
// shows 60.
TEST(RaceSelectionRules, TheTimeLeftShowsHoursAndMinutesFromAMinuteOnElseSeconds) {
  const auto at = [](int32_t h, int32_t m, int32_t s) {
    return engine::TimeSpan::from_hours(h) + engine::TimeSpan::from_minutes(m) +
           engine::TimeSpan::from_seconds(s);
  };
  const struct {
    engine::TimeSpan remain;
    // The localization key, then its arguments already turned into text, without zero padding.
    KeyText text;
  } cases[] = {
      {at(0, 1, 1), {"ui_localize_race_timeremain", {"0", "1"}}},
      {at(0, 1, 0), {"ui_localize_race_timeremain", {"0", "1"}}},
      {at(0, 0, 59), {"ui_localize_race_timeremain_sec", {"59"}}},
      {at(0, 0, 0), {"ui_localize_race_timeremain_sec", {"0"}}},
      {at(1, 59, 30), {"ui_localize_race_timeremain", {"1", "59"}}},
      {engine::TimeSpan::from_seconds(59.999), {"ui_localize_race_timeremain_sec", {"59"}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RaceRules::RemainText(c.remain), c.text) << c.remain.total_seconds();
}

// An open race offers the race before it and stores its own number; a break offers the race just
// run and stores the number after it. Both store the offered race plus one, so an offer made in
// the break after race 23 stores 24, the same number open race 24 would store, and race 23 is not
// offered twice.
TEST(RaceSelectionRules, TheFirstFillOffersThePreviousRaceOncePerRaceAndDevice) {
  const struct {
    const char* what;
    bool breakTime;
    int32_t current, lastOffered;
    // The race to replay comes first, then the number to store as the next lastOffered.
    std::optional<ReplayOffer> offer;
  } cases[] = {
      {"open race 12, never offered: race 11, 12 stored", false, 12, 0, ReplayOffer{11, 12}},
      {"open race 12 after that: nothing", false, 12, 12, std::nullopt},
      {"the break after race 23: race 23, 24 stored", true, 23, 0, ReplayOffer{23, 24}},
      {"the break after that: nothing", true, 23, 24, std::nullopt},
      {"the break where the open race stored 23: race 23 again", true, 23, 23, ReplayOffer{23, 24}},
      {"an older stored race: offered", false, 12, 9, ReplayOffer{11, 12}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RaceRules::FirstFillOffer(c.breakTime, c.current, c.lastOffered), c.offer) << c.what;
}

TEST(RaceSelectionRules, APastRaceWaitsWhenVotedAndUnclaimedAndShowsItsPlacesOtherwise) {
  const struct {
    bool confirm;
    // 0 means no vote here, so a voted track is numbered from 1, unlike the tracks in the
    // finishing order below, where 0 is a real track.
    int32_t voteTrack;
    // The two are opposites in each case: a past race either waits or shows its places.
    bool waits, revealed;
  } cases[] = {
      {false, 2, true, false},  // voted, reward waiting: places hidden
      {true, 2, false, true},   // claimed
      {false, 0, false, true},  // not voted
      {true, 0, false, true},  {false, 1, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaceRules::PastRaceWaits(c.confirm, c.voteTrack), c.waits)
        << c.confirm << "/" << c.voteTrack;
    EXPECT_EQ(RaceRules::PastRaceRevealed(c.confirm, c.voteTrack), c.revealed)
        << c.confirm << "/" << c.voteTrack;
  }
}

TEST(RaceSelectionRules, APlaceIsTheTracksPositionInTheOrderAndThePickEarnsItsPlace) {
  // Track numbers in finishing order, so the index is the place, counted from 0: track 2 won and
  // track 1 came last.
  const std::vector<int32_t> rank = {2, 0, 1};
  const struct { int32_t track, place; } places[] = {{2, 0}, {0, 1}, {1, 2}, {3, -1}, {-1, -1}};
  for (const auto& c : places) EXPECT_EQ(RaceRules::PlaceOf(rank, c.track), c.place) << c.track;
  const struct {
    // The number of places shown cuts off the reward: track 1 has place 2, which earns nothing
    // when only places 0 and 1 are shown.
    int32_t pick, places, earned;
  } earned[] = {
      {0, 3, 1},    // the pick came second: the second place's reward
      {2, 3, 0},    // first
      {1, 2, -1},   // third, but only two places are shown
      {-1, 3, -1},  // no pick
      {5, 3, -1},   // a track the order lacks
  };
  for (const auto& c : earned)
    EXPECT_EQ(RaceRules::EarnedPlace(rank, c.pick, c.places), c.earned) << c.pick;
  // With no finishing order even a valid pick earns nothing.
  EXPECT_EQ(RaceRules::EarnedPlace({}, 0, 3), -1);
}

// GetPodiumRewards takes no table and reads what TableManager::Init loaded, so this test needs the
// shared singleton fixture, unlike the plain rules above.
class RacePodium : public testsupport::SingletonWorld {};

TEST_F(RacePodium, APlaceTakesTheFirstRewardOfItsTextInTheRaceNumbersRow) {
  auto group = registrytest::MakeMinimalGroup();
  // One line per reward row, one text per place. The first text holds two rewards, of which only
  // GOLD 100 may come back; the second row tries the bracketed form with spaces and an empty text.
  const char* rows[][3] = {
      {"CURRENCY,GOLD,100,CURRENCY,STAR,5", "CURRENCY,GOLD,50", "CURRENCY,GOLD,10"},
      {"[CURRENCY, STAR, 3]", "", "CURRENCY,GOLD,2"},
  };
  int32_t index = 1;
  for (const auto& r : rows) {
    auto row = registrytest::AddRow(group->RaceRewardTable);
    row->Reward_IDX = index++;
    row->Race_Reward1 = r[0];
    row->Race_Reward2 = r[1];
    row->Race_Reward3 = r[2];
  }
  // The rows have to be in the group before this call, and nothing below means anything if it
  // fails, hence the assert.
  ASSERT_TRUE(TableManager::Init(group).ok());

  // Each place's currency and amount; "-" for none.
  const auto look = [](const std::optional<RaceManager::Podium>& podium) {
    std::vector<std::string> out;
    // The outer optional is dereferenced unchecked, so each caller asserts it first; the inner one
    // is empty for a place without a reward.
    for (const auto& place : *podium)
      out.push_back(place ? engine::enum_name(place->Currency.CurrencyType) + " " +
                                std::to_string(place->Currency.Amount)
                          : "-");
    return out;
  };
  // Two rows, so race 3 gives (3 - 1) mod 2 = 0 and race 2 gives 1.
  const std::optional<RaceManager::Podium> first = RaceManager::GetPodiumRewards(3);  // row 0
  ASSERT_TRUE(first);
  EXPECT_EQ(look(first), (std::vector<std::string>{"GOLD 100", "GOLD 50", "GOLD 10"}));
  const std::optional<RaceManager::Podium> second = RaceManager::GetPodiumRewards(2);  // row 1
  ASSERT_TRUE(second);
  EXPECT_EQ(look(second), (std::vector<std::string>{"STAR 3", "-", "GOLD 2"}))
      << "an empty text names no reward";
  // Race 0 has no row, so the whole podium is missing, whereas an empty text leaves only its own
  // place empty.
  EXPECT_FALSE(RaceManager::GetPodiumRewards(0));
}

}  // namespace
