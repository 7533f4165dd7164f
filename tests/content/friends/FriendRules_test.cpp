// The friend rules the friend screens apply: which relations are friends, when a friend is online
// (the limit itself still online), what a gift press does under the day's counts, and the query
// a typed search becomes.

#include "content/friends/FriendRules.h"

#include <gtest/gtest.h>

#include "engine/base/datetime.h"

namespace {

using FriendRules::GiftPress;

// Relations 1 and 3 count while 2, lying between them, does not, so the rule picks single values
// and is no range check. A test such as "1 or more" would wrongly let in 2 and 4.
TEST(FriendRules, OnlyTheFriendRelationsCountAsFriends) {
  const struct {
    int32_t relation;
    bool friends;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, true}, {4, false}, {-1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(FriendRules::IsFriendRelation(c.relation), c.friends) << c.relation;
}

TEST(FriendRules, AFriendIsOnlineUpToTheOfflineMinutesInclusive) {
  const engine::DateTime now = *engine::DateTime::parse("2024-03-06T12:00:00");
  const struct {
    const char* name;
    // Time since the friend was last seen; the loop turns it into a date-time by subtracting it
    // from now. The last row's span runs from the default date-time to now, so the subtraction
    // gives back exactly that default.
    engine::TimeSpan since;
    int32_t offlineMinutes;
    bool online;
  } cases[] = {
      {"just now", engine::TimeSpan(), 10, true},
      {"exactly the limit", engine::TimeSpan::from_minutes(10), 10, true},
      {"a second past the limit", engine::TimeSpan::from_seconds(601), 10, false},
      {"half a minute below the limit", engine::TimeSpan::from_seconds(570), 10, true},
      {"a limit of 0 and a second ago", engine::TimeSpan::from_seconds(1), 0, false},
      {"never seen (the earliest date-time)", now - engine::DateTime(), 10, false},
  };
  // The limit is compared at finer than whole minutes: 601 seconds against a limit of 10 minutes
  // (600 seconds) is already offline, though cutting it to minutes would give 10 and still pass.
  for (const auto& c : cases)
    EXPECT_EQ(FriendRules::IsOnline(now, now - c.since, c.offlineMinutes), c.online) << c.name;
}

TEST(FriendRules, AGiftPressActsOnItsStateAndStopsAtTheDaysLimit) {
  const struct {
    const char* name;
    // One state number feeds both functions but reads differently in each: 1 is a received gift
    // for the take press and an already sent one for the send press. The state is weighed before
    // the limit, so state 0 at 3 of 3 gives Nothing for take, not DailyLimit.
    int32_t state, today, limit;
    GiftPress take, send;
  } cases[] = {
      // Receive states NO_RECV 0, RECVED 1, TAKED 2; send states NO_SEND 0, SENDED 1.
      {"state 0 below the limit", 0, 1, 3, GiftPress::Nothing, GiftPress::Send},
      {"state 1 below the limit", 1, 2, 3, GiftPress::Send, GiftPress::Nothing},
      {"state 1 at the limit", 1, 3, 3, GiftPress::DailyLimit, GiftPress::Nothing},
      {"state 0 at the limit", 0, 3, 3, GiftPress::Nothing, GiftPress::DailyLimit},
      {"state 2", 2, 0, 3, GiftPress::Nothing, GiftPress::Nothing},
      {"state 1 over the limit", 1, 5, 3, GiftPress::DailyLimit, GiftPress::Nothing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FriendRules::TakePress(c.state, c.today, c.limit), c.take) << c.name;
    EXPECT_EQ(FriendRules::SendPress(c.state, c.today, c.limit), c.send) << c.name;
  }
}

// Spaces go from the middle as well as from the ends, so this is more than a trim, but a tab stays
// in the query. Text made of spaces alone ends up as an empty query.
TEST(FriendRules, TheSearchQueryLosesEverySpace) {
  const struct {
    const char* typed;
    const char* query;
  } cases[] = {{"  K i  m ", "Kim"}, {"   ", ""}, {"", ""}, {"Kim", "Kim"}, {"a\tb", "a\tb"}};
  for (const auto& c : cases) EXPECT_EQ(FriendRules::SearchQuery(c.typed), c.query) << c.typed;
}

}  // namespace
