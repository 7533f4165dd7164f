#pragma once
// The player icons that read the logged-in account: the local player's own icon and the
// decorations of the account's current profile, and the icon of the player's character on
// another server area, which carries no id of its own and so takes the local player's.

#include "model/PlayerProfileInfo.h"
#include "model/ProfileSlotDetail.h"
#include "model/define/PlayerRecords.h"

namespace AccountProfile {

// The account profile's profile ids, parsed.
ProfileSlotDetail GetAccountDetail();
// The local player: the account's id, profile ids, level and profile gender.
PlayerProfileInfo LocalPlayer(PlayerProfileType type);
// A character of the player on one server area: the local player's id, the record's profile ids
// and level, gender NONE.
PlayerProfileInfo AreaPlayer(PlayerProfileType type, const ZKShare::Define::SAreaPlayer& player);

}  // namespace AccountProfile
