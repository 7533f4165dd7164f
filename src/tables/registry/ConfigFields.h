#pragma once
// The config indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Config.h read them; tests reach them here. Each is defined
// once, in tables/registry/Config.cpp.

#include <cstdint>
#include <string>

#include "engine/base/shared.h"
#include "tables/TableGroup.h"
#include "tables/registry/Config.h"
#include "tables/registry/Index.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace TableManager {

// The group handed to Init; the registry keeps it, and with it every row.
extern Shared<TableData::TableGroup> mTable;

// The first row of each one-row table.
extern Shared<const TableData::TableData_Basic> mBasic;
extern Shared<const TableData::TableData_Systembasic> mSystemBasic;
extern Shared<const TableData::TableData_Friend> mFriend;
extern Shared<const TableData::TableData_Arena> mArena;
extern Shared<const TableData::TableData_Herolvsync> mHeroLvSync;
extern Shared<const TableData::TableData_Guild> mGuild;

// ArenaConfig.csv: Value by Name, the name as written (lookups match letter case exactly).
extern Map<std::string, std::string> mWorldArenaConfig;

// Config.csv: every row's Value by its Name in lower case.
extern Map<std::string, std::string> mConfig1;
// Config.csv: the rows whose Value is a 32-bit decimal integer, parsed, by Name in lower case.
extern Map<std::string, int32_t> mConfig2;

}  // namespace TableManager
