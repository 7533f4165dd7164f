/*
 * Turns the text cells of guild war rows into integers, enum members, lists and a reward cell. The
 * functions keep no state, and the scalar readers answer unusable input with a fallback: 0, None
 * or a null pointer.
 */
#include "tables/rows/GuildWarTables.h"

#include <optional>

#include "core/Utils.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

int32_t GuildWarSettingInt(std::string_view value) {
  return engine::parse_int32(value).value_or(0);
}

ZKShare::Define::GuildWarPosition GuildWarOrganizePosition(const TableData_Guildwarorganize& row) {
  return Utils::ParseEnum<ZKShare::Define::GuildWarPosition>(
      row.Position, ZKShare::Define::GuildWarPosition::None);
}

ArenaRankType GuildWarRankTierType(const TableData_Guildwarrank& row) {
  return Utils::ParseEnum<ArenaRankType>(row.RankType, ArenaRankType::None);
}

const TableText* GuildWarRankMemberReward(const TableData_Guildwarrankreward& row, int32_t rank) {
  // The sign is tested before the cast, since a negative rank would become a huge size_t. Rank 55
  // reads element 54; rank 56 gives null.
  if (rank < 1 || static_cast<size_t>(rank) > row.RankNReward.size()) return nullptr;
  // Points into `row`, so it must not outlive it.
  return &row.RankNReward[static_cast<size_t>(rank) - 1];
}

std::vector<int32_t> GuildWarTacticPositions(const TableData_Guildwartactic& row) {
  return IntList(row.Position);
}

std::vector<int32_t> GuildWarTacticPlaces(const TableData_Guildwartactic& row) {
  return PlaceList(row.Position);
}

std::vector<int32_t> GuildWarTacticClasses(const TableData_Guildwartactic& row) {
  return IntList(row.Class);
}

// The loaders of this group's tables.
ZK_TABLES_GuildWar(ZK_TABLE_DEFINE)

}  // namespace TableData
