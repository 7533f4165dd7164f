#pragma once
// The guild indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Guild.h read them; tests reach them here. Each is defined
// once, in tables/registry/Guild.cpp.

#include "tables/registry/Guild.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern RowMap<int32_t, TableData::TableData_Guildlevel> mGuildLevel;
extern ListRef<TableData::TableData_Guildboss> mGuildBoss;
extern GroupMap<int32_t, TableData::TableData_Guildhuntingreward> mGuildHunting;
// GuildWar.csv: Value by Name, the name as written (lookups match letter case exactly).
extern Map<std::string, std::string> mGuildWarConfig;
extern ListRef<TableData::TableData_Guildwarpoint> mGuildWarPoint;
// Grouped by the position the Position text names (None when it names none).
extern GroupMap<ZKShare::Define::GuildWarPosition, TableData::TableData_Guildwarorganize>
    mGuildWarOrganize;
extern GroupMap<int32_t, TableData::TableData_Guildwarrank> mGuildWarRank;
extern RowMap<std::string, TableData::TableData_Guildwarrankreward> mGuildWarRankReward;
extern RowMap<int32_t, TableData::TableData_Guildwartactic> mGuildTactic;

}  // namespace TableManager
