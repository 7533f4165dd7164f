/*
 * Builds player icon data from the account's current state; nothing is cached, so an icon made
 * earlier has to be built again after a profile or level change.
 */
#include "account/AccountProfile.h"

#include "account/AccountManager.h"

namespace AccountProfile {

ProfileSlotDetail GetAccountDetail() {
  return ProfileSlotDetail(AccountManager::Instance()->GetPlayer().profileids);
}

PlayerProfileInfo LocalPlayer(PlayerProfileType type) {
  const AccountManager& account = *AccountManager::Instance();
  return PlayerProfileInfo(type, account.PlayerID(), GetAccountDetail(), account.Level(),
                           static_cast<int32_t>(account.GetPlayer().gender));
}

PlayerProfileInfo AreaPlayer(PlayerProfileType type, const ZKShare::Define::SAreaPlayer& player) {
  // The level is the record's own, not that of the logged-in account.
  return PlayerProfileInfo(type, AccountManager::Instance()->PlayerID(), player.profileids,
                           player.level, 0);
}

}  // namespace AccountProfile
