#pragma once
// The friend content's rules that the friend screens apply before they call the friend manager:
// which relation counts as a friend, when a friend counts as online, what pressing a friendship
// gift does under the day's limits, and the search query sent for a typed text.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"

namespace FriendRules {

// FRIEND and FRIEND_GUILD are friends; GUILD alone (the same guild) is not.
bool IsFriendRelation(int32_t relation);

// Online while the minutes since the last access (whole and fractional) are at most
// `offlineMinutes`; exactly that many minutes still count as online.
bool IsOnline(engine::DateTime now, engine::DateTime lastaccess, int32_t offlineMinutes);

// What a press of a gift button does: nothing, the call, or the day's-limit toast.
enum class GiftPress { Nothing, Send, DailyLimit };

// Taking acts only on a gift received (RECVED); the call goes out while fewer than `dailyTake`
// were taken today.
GiftPress TakePress(int32_t recvstate, int32_t takenToday, int32_t dailyTake);
// Sending acts only while nothing was sent to the friend today (NO_SEND); the call goes out while
// fewer than `dailyGive` were sent today.
GiftPress SendPress(int32_t sendstate, int32_t sentToday, int32_t dailyGive);

// The typed text with every space removed; an empty result sends no search.
std::string SearchQuery(std::string_view typed);

}  // namespace FriendRules
