#pragma once
// The gacha indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Gacha.h read them; tests reach them here. Each is defined
// once, in tables/registry/Gacha.cpp.

#include "tables/registry/Gacha.h"
#include "tables/registry/Index.h"

namespace TableManager {

extern GroupMap<int32_t, TableData::TableData_Gacha> mGacha;
// Grouped by the FactionType text first, each text then parsed (None when it names no kind), so
// two texts of one kind are a repeated key.
extern GroupMap<GachaFactionType, TableData::TableData_Gacha> mGachaFactionType;
extern GroupMap<int32_t, TableData::TableData_Gachabonus> mGachaBonus;
extern RowMap<int32_t, TableData::TableData_Gachadroppattern> mGachaDrop;
extern ListRef<TableData::TableData_Gachaunitpercent> mGachaUnitPercent;
extern ListRef<TableData::TableData_Highgacha> mHighGacha;
extern ListRef<TableData::TableData_Highdroprate> mHighDropRate;
extern RowMap<int32_t, TableData::TableData_Highdroprate> mHighDropRateMap;

}  // namespace TableManager
