#include "tables/rows/GuildWarTables.h"

#include <optional>

#include "core/Utils.h"
#include "engine/base/strings.h"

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

const std::string* GuildWarRankMemberReward(const TableData_Guildwarrankreward& row,
                                            int32_t rank) {
  if (rank < 1 || static_cast<size_t>(rank) > row.RankNReward.size()) return nullptr;
  return &row.RankNReward[static_cast<size_t>(rank) - 1];
}

std::vector<int32_t> GuildWarTacticPositions(const TableData_Guildwartactic& row) {
  std::vector<int32_t> places;
  for (const std::string& part : engine::split(row.Position, ',')) {
    if (std::optional<int32_t> place = engine::parse_int32(part)) places.push_back(*place);
  }
  return places;
}

}  // namespace TableData
