#pragma once
// The guild indexes: guild levels, guild bosses and the damage steps of their hunting rewards,
// and the guild war's settings, matching points, position permissions, ranking tiers, member
// rewards and formations.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/GuildFields.h).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/GuildWarTables.h"

namespace TableManager {

namespace Guild {

// The guild setting row; none before the registry is built.
const TableData::TableData_Guild* GuildConfig();

namespace GuildLevel {
const TableData::TableData_Guildlevel* Find(int32_t guildLevel);
}  // namespace GuildLevel

namespace GuildBoss {
const Rows<TableData::TableData_Guildboss>& FindAll();
}  // namespace GuildBoss

namespace GuildHuntingReward {
const Rows<TableData::TableData_Guildhuntingreward>* FindMany(int32_t huntingRewardId);
}  // namespace GuildHuntingReward

namespace GuildWar {

// The names of the guild war settings (the GuildWar table's Name column).
// clang-format off
#define ZK_ENUM_TableManager_Guild_GuildWar_GuildWarConfigType(X)                              \
  X(SeasonStartPoint, 0) X(DailyFreeTicketMember, 1) X(DailyFreeTicketAttackCaptain, 2)        \
  X(SearchAPtRange, 3) X(AddSearchAPtRange, 4) X(AddSearchAPtRangeMax, 5)                      \
  X(ArenaCalculationTime, 6) X(ArenaPreCalculationTime, 7) X(ArenaEntryItemPrice, 8)           \
  X(GuildArenaReset, 9) X(GuildArenaPickCharLevel, 10) X(GuildMastercorrection, 11)            \
  X(AttackerCpataincorrection, 12) X(DefenderCaptaincorrection, 13)                            \
  X(ViceGuildMastercorrection, 14) X(Generalcorrection, 15) X(GuildMembercorrection, 16)       \
  X(ParticipationBonus, 17) X(DailyFreeTicketDefenceCaptain, 18)
// clang-format on
ENGINE_ENUM(GuildWarConfigType, int32_t, ZK_ENUM_TableManager_Guild_GuildWar_GuildWarConfigType)

// The setting under the type's name, matched exactly; none when absent.
std::optional<std::string> GetConfig(GuildWarConfigType type);
// The setting as a 32-bit integer; 0 when absent or no integer.
int32_t GetConfigInteger(GuildWarConfigType type);
const Rows<TableData::TableData_Guildwarorganize>* FindGuildWarOrganize(
    ZKShare::Define::GuildWarPosition position);
// The ranking tiers of a season's reward group; the tiers of group 0 when the season has none of
// its own, and none when group 0 is missing too.
const Rows<TableData::TableData_Guildwarrank>* FindGuildRanks(int32_t season);
const TableData::TableData_Guildwarrankreward* FindGuildRankRewards(const std::string& rewardGroup);

}  // namespace GuildWar

namespace GuildTactic {
const TableData::TableData_Guildwartactic* Find(int32_t tacticId);
// The largest TacticID of the table; 0 without rows.
int32_t MaxId();
}  // namespace GuildTactic

}  // namespace Guild

}  // namespace TableManager
