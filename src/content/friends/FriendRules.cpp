/*
 * Stateless checks on relation, last access, gift state and search text, which take the clock,
 * counts and limits as arguments, so results depend only on the input.
 */
#include "content/friends/FriendRules.h"

#include "model/define/ServerEnums.h"

namespace D = ZKShare::Define;

namespace FriendRules {

bool IsFriendRelation(int32_t relation) {
  return relation == static_cast<int32_t>(D::Relation::FRIEND) ||
         relation == static_cast<int32_t>(D::Relation::FRIEND_GUILD);
}

bool IsOnline(engine::DateTime now, engine::DateTime lastaccess, int32_t offlineMinutes) {
  // The limit is inclusive: with 10, a gap of 10 minutes is online and 11 is not.
  return (now - lastaccess).total_minutes() <= static_cast<double>(offlineMinutes);
}

GiftPress TakePress(int32_t recvstate, int32_t takenToday, int32_t dailyTake) {
  if (recvstate != static_cast<int32_t>(D::FriendShipRecvState::RECVED)) return GiftPress::Nothing;
  // The state is tested first, so DailyLimit appears only for a gift that could be taken. With
  // dailyTake 30, 29 taken gives Send and 30 gives DailyLimit.
  return takenToday < dailyTake ? GiftPress::Send : GiftPress::DailyLimit;
}

GiftPress SendPress(int32_t sendstate, int32_t sentToday, int32_t dailyGive) {
  if (sendstate != static_cast<int32_t>(D::FriendShipSendState::NO_SEND)) return GiftPress::Nothing;
  return sentToday < dailyGive ? GiftPress::Send : GiftPress::DailyLimit;
}

std::string SearchQuery(std::string_view typed) {
  std::string query;
  query.reserve(typed.size());
  for (char c : typed) {
    // Drops inner spaces too, so "a b " becomes "ab"; tabs stay.
    if (c != ' ') query.push_back(c);
  }
  return query;
}

}  // namespace FriendRules
