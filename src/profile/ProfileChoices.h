#pragma once
// The rules behind the player's own profile screens: which portraits, frames and backgrounds the
// icon may wear, what a frame's row and name read, what a locked choice reverts to before it is
// shown or sent, and the rewards of an account level-up.
//
// A portrait is a hero row (a hero or a hero skin, enabled) and is owned when the hero book holds
// its type or a skin in use has its id. A frame is usable when it is free, or held and, for a frame
// that lasts a number of days, not expired (the account's rule). Backgrounds are always usable.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "model/ProfileSlotDetail.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"

namespace ProfileChoices {

using Books = SharedList<Shared<ZKShare::Define::SBook>>;
using Skins = SharedList<Shared<ZKShare::Define::SSkin>>;

// The hero rows offered as portraits, in table order: the unit rows whose UnitType (HERO when it
// names no kind) is HERO or HERO_SKIN and whose Enable is set.
std::vector<Shared<const TableData::TableData_Unitbase>> PortraitRows();

// Whether the portrait of that hero row id is the player's: a book entry of that type, or a skin in
// use with that id. Missing lists hold nothing.
bool IsOwnedPortrait(int32_t id, const Books& books, const Skins& skins);
// The same against the hero book and the skins in use now.
bool IsOwnedPortrait(int32_t id);
// Whether the frame may be worn now (the account's rule; no row: not usable).
bool IsUsableFrame(int32_t frameId);

// A text for a label: a localization key, or a text shown as it stands.
struct Label {
  std::string text;
  bool isKey = false;
  bool operator==(const Label&) const = default;
};
// A frame row's text: its name key, or for a usable frame that lasts days its localized name and,
// on the next line, its expiry.
Label FrameRowLabel(const TableData::TableData_Profileskin& row, bool usable);
// The name under the preview for a frame: empty without a row or a name, the name key for a frame
// that does not expire, else the localized name and on the next line the expiry of the held frame.
Label FrameName(int32_t frameId);

// The decorations that may be shown or sent: a frame that is not usable goes back to the account's
// frame, a portrait that is not owned to the account's portrait; the background stays.
ProfileSlotDetail Revert(const ProfileSlotDetail& chosen, const ProfileSlotDetail& account);

// The rewards of every level from before + 1 up to after, in order, each level's LvUpReward read
// as a reward text; a level without a row or without rewards adds none.
RewardList LevelupRewards(int32_t before, int32_t after);

}  // namespace ProfileChoices
