/*
 * Decides what the profile screens may offer, show and send, by combining table rows with what the
 * hero, skin and account managers hold now. Revert builds on the two ownership tests, and both
 * frame texts share NameWithExpiry. Nothing is cached here, so an answer holds only until the
 * managers' lists or the frame's expiry change.
 */
#include "profile/ProfileChoices.h"

#include <algorithm>

#include "account/AccountManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "model/ProfileSkinType.h"
#include "model/UnitType.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/SystemTables.h"

namespace ProfileChoices {

std::vector<Shared<const TableData::TableData_Unitbase>> PortraitRows() {
  std::vector<Shared<const TableData::TableData_Unitbase>> rows;
  for (const auto& row : TableManager::Unit::Base::FindAll()) {
    if (!row || !row->Enable) continue;
    const UnitType type = Utils::ParseEnum<UnitType>(row->UnitType, UnitType::HERO);
    if (type == UnitType::HERO || type == UnitType::HERO_SKIN) rows.push_back(row);
  }
  return rows;
}

// Null entries in either list are skipped, and one match in either list is enough.
bool IsOwnedPortrait(int32_t id, const Books& books, const Skins& skins) {
  if (books) {
    for (const auto& book : *books) {
      if (book && book->tableid == id) return true;
    }
  }
  if (skins) {
    for (const auto& skin : *skins) {
      if (skin && skin->index == id) return true;
    }
  }
  return false;
}

bool IsOwnedPortrait(int32_t id) {
  return IsOwnedPortrait(id, HeroManager::Instance()->GetBookList(),
                         HeroSkinManager::Instance()->liUseSkin);
}

bool IsUsableFrame(int32_t frameId) {
  return AccountManager::Instance()->IsUseDecorateFrame(frameId);
}

namespace {

// Joins two texts, so the name is localized here and the label is marked as plain text; as a key,
// the joined string would match no entry.
Label NameWithExpiry(const TableData::TableData_Profileskin& row) {
  return {Localize::TextOrKey(row.ProfileSkinName) + "\n" +
              AccountManager::Instance()->GetProfileDecorateExpireDate(row.index),
          false};
}

}  // namespace

Label FrameRowLabel(const TableData::TableData_Profileskin& row, bool usable) {
  // A frame that is not usable shows its name alone, even when it has a day limit.
  if (!usable || row.FrameDate < 1) return {row.ProfileSkinName, true};
  return NameWithExpiry(row);
}

Label FrameName(int32_t frameId) {
  const TableData::TableData_Profileskin* row =
      TableManager::Profile::Find(ProfileSkinType::PROFILE, frameId);
  if (!row || row->ProfileSkinName.empty()) return {};
  if (row->FrameDate < 1) return {row->ProfileSkinName, true};
  return NameWithExpiry(*row);
}

ProfileSlotDetail Revert(const ProfileSlotDetail& chosen, const ProfileSlotDetail& account) {
  ProfileSlotDetail shown = chosen;
  // Frame and portrait are tested apart, so one can fall back while the other keeps the choice.
  if (!IsUsableFrame(shown.frameid)) shown.frameid = account.frameid;
  if (!IsOwnedPortrait(shown.tableid)) shown.tableid = account.tableid;
  return shown;
}

RewardList LevelupRewards(int32_t before, int32_t after) {
  RewardList rewards;
  // Levels below 0 or past the table's highest row give nothing, so the server's levels (which
  // may be any 32-bit values) never drive the walk beyond them.
  const int32_t last = std::min(after, TableManager::GetHighestUserLevel());
  // From level 3 to 5 the walk visits 4 and 5; when after is not above before it visits nothing.
  // The 64-bit counter keeps before + 1 from overflowing at the largest 32-bit level.
  for (int64_t level = std::max<int64_t>(int64_t{before} + 1, 0); level <= last; ++level) {
    const TableData::TableData_Userlvexp* row =
        TableManager::GetUserLevel(static_cast<int32_t>(level));
    if (!row) continue;
    if (std::optional<RewardList> gained = Helper_Reward::ReturnRewards(row->LvUpReward, 0, 0))
      rewards.insert(rewards.end(), gained->begin(), gained->end());
  }
  return rewards;
}

}  // namespace ProfileChoices
