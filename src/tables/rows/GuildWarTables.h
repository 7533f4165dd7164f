#pragma once
// The guild war tables: the settings as name and value pairs, the matching points, the
// permissions of each guild war position, the guild ranking tiers with their guild point rewards,
// the member rewards by rank, the ranking groups of the seasons and the formations (tactics).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/content/pvp/ArenaRankType.h"
#include "model/define/ServerEnums.h"
#include "tables/TableLoader.h"

#define ZK_TABLE_GuildWar(C, A) C(Text, Name) C(Text, Value)
// clang-format off
#define ZK_TABLE_GuildWarPoint(C, A)                                                          \
  C(Int, Index) C(Int, ListPosition) C(Int, MatchingAPt) C(Int, AtkWinAPt) C(Int, AtkLoseAPt) \
  C(Int, DefWinAPt) C(Int, DefLoseAPt)
// clang-format on
#define ZK_TABLE_GuildWarOrganize(C, A) C(Text, Position) C(Text, Key) C(Text, Valuse)
// clang-format off
#define ZK_TABLE_GuildWarRank(C, A)                                                     \
  C(Int, Index) C(Int, RewardGroupKey) C(Text, RankType) C(Int, RankCount)              \
  C(Int, GuildPointReward) C(Text, GuildArenaRankRewardGroup)
// clang-format on
// clang-format off
#define ZK_TABLE_GuildWarRankReward(C, A)            \
  C(Int, Index) C(Text, GuildArenaRankRewardGroup) \
  A(Text, RankNReward, "Rank{}Reward", 1, 55)
// clang-format on
#define ZK_TABLE_GuildWarRankGroup(C, A) C(Int, Index) C(Int, Season) C(Int, RewardGroupKey)
#define ZK_TABLE_GuildWarTactic(C, A) C(Int, TacticID) C(Text, Class) C(Text, Position)

namespace TableData {

ZK_TABLE(GuildWar, Guildwar, ZK_TABLE_GuildWar)
ZK_TABLE(GuildWarPoint, Guildwarpoint, ZK_TABLE_GuildWarPoint)
ZK_TABLE(GuildWarOrganize, Guildwarorganize, ZK_TABLE_GuildWarOrganize)
ZK_TABLE(GuildWarRank, Guildwarrank, ZK_TABLE_GuildWarRank)
ZK_TABLE(GuildWarRankReward, Guildwarrankreward, ZK_TABLE_GuildWarRankReward)
ZK_TABLE(GuildWarRankGroup, Guildwarrankgroup, ZK_TABLE_GuildWarRankGroup)
ZK_TABLE(GuildWarTactic, Guildwartactic, ZK_TABLE_GuildWarTactic)

// ---- Settings ----

// An integer setting from its value text (empty when the setting is missing): 0 when it is no
// 32-bit integer.
int32_t GuildWarSettingInt(std::string_view value);

// ---- Position permissions ----

// The position a permission row belongs to, named exactly ("AttackCaptain"); None otherwise.
ZKShare::Define::GuildWarPosition GuildWarOrganizePosition(const TableData_Guildwarorganize& row);

// ---- Ranking tiers ----

// What a tier's RankCount bounds, named exactly: Rank (a rank) or Range (a percentage); None
// otherwise.
ArenaRankType GuildWarRankTierType(const TableData_Guildwarrank& row);

// ---- Member rewards ----

// The reward string of the member with rank `rank` (1 for the first); none for a rank outside
// the table's ranks 1 to 55.
const TableText* GuildWarRankMemberReward(const TableData_Guildwarrankreward& row, int32_t rank);

// ---- Formations ----

// The places of a formation on the battle grid: the ","-separated 1-based numbers of Position, in
// order; entries that are no number are skipped.
std::vector<int32_t> GuildWarTacticPositions(const TableData_Guildwartactic& row);
// The same places 0-based (PlaceList of Position): the main troop's places in the tactic's order.
std::vector<int32_t> GuildWarTacticPlaces(const TableData_Guildwartactic& row);
// The class code of each listed place, in the same order: the ","-separated integers of Class
// (1 knight or warrior, 2 ranger, 3 mage or supporter, 0 any); entries that are no number are
// skipped.
std::vector<int32_t> GuildWarTacticClasses(const TableData_Guildwartactic& row);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_GuildWar(X)                                                                  \
  X(GuildWar) X(GuildWarPoint) X(GuildWarOrganize) X(GuildWarRank) X(GuildWarRankReward)      \
  X(GuildWarRankGroup) X(GuildWarTactic)
// clang-format on
