#pragma once
// The table group, the single rows of the one-row tables and the configuration maps, with the
// configuration lookups (text, integer, integer list) and the ad-reward readers over them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "tables/rewards/Rewards.h"
#include "model/define/SProperty.h"
#include "tables/registry/Index.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace TableData {
struct TableGroup;
}  // namespace TableData

namespace TableManager {

// The group handed to Init; the registry keeps it, and with it every row.
inline Shared<TableData::TableGroup> mTable;

// The first row of each one-row table.
inline Shared<const TableData::TableData_Basic> mBasic;
inline Shared<const TableData::TableData_Systembasic> mSystemBasic;
inline Shared<const TableData::TableData_Friend> mFriend;
inline Shared<const TableData::TableData_Arena> mArena;
inline Shared<const TableData::TableData_Herolvsync> mHeroLvSync;
inline Shared<const TableData::TableData_Guild> mGuild;

// ArenaConfig.csv: Value by Name, the name as written (lookups match letter case exactly).
inline Map<std::string, std::string> mWorldArenaConfig;

// Config.csv: every row's Value by its Name in lower case.
inline Map<std::string, std::string> mConfig1;
// Config.csv: the rows whose Value is a 32-bit decimal integer, parsed, by Name in lower case.
inline Map<std::string, int32_t> mConfig2;

namespace Config {

// The text value of a configuration key ("PveRank.StartDay"); the key is matched ignoring letter
// case. None when the key is absent.
std::optional<std::string> Find(std::string_view name);
// The integer value of a configuration key, matched ignoring letter case; -1 when the key is
// absent or its value is no integer.
int32_t FindInt(std::string_view name);
// The value of a configuration key read as a list of integers: double quotes around it removed,
// split at every comma. An absent key gives an empty list; a part that is no integer (an empty
// part included) reads as 0, so the other numbers keep their positions.
std::vector<int32_t> FindIntArray(std::string_view name);

}  // namespace Config

namespace Ads {

// The rewards of watching an ad, each read from its configuration key.
#define ZK_ENUM_TableManager_Ads_AdsRewardType(X) \
  X(ADReward1, 1) X(ADReward2, 2) X(ADReward3, 3) X(ADReward4, 4) X(ADRewardFinal, 5)
ENGINE_ENUM(AdsRewardType, int32_t, ZK_ENUM_TableManager_Ads_AdsRewardType)

// The configuration key of a reward type ("AD.Reward.1" ... "AD.Reward.Final"); empty for a
// value outside 1 to 5.
std::string_view RewardKey(AdsRewardType type);
// The daily watch limits: "AD.Watching.Limit" as a list of integers.
std::vector<int32_t> GetLimit();
// A new reward bag filled from the reward text of the type's key with factor 1. A type outside
// 1 to 5, or a key without a value, fills it from the empty text (an empty bag). A malformed
// reward text fails as the bag's parse does.
engine::Result<Shared<ZKShare::Define::SProperty>> GetProperty(AdsRewardType type);
// The rewards of the type's reward text, without user experience or VIP points; nothing for a
// type outside 1 to 5 or a key without a value.
std::optional<RewardList> GetRewards(AdsRewardType type);

}  // namespace Ads

}  // namespace TableManager
