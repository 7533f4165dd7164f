#pragma once
// The summon indexes: the summon buttons by category and by faction kind, the bonus gauge rewards
// by their points, the drop patterns, the hero chances and the high summon's options and drops.

#include <cstdint>
#include <vector>

#include "model/GachaFactionType.h"
#include "tables/registry/Index.h"
#include "tables/rows/HighGachaTables.h"
#include "tables/rows/ItemGachaTables.h"

namespace TableManager {

inline GroupMap<int32_t, TableData::TableData_Gacha> mGacha;
// Grouped by the FactionType text first, each text then parsed (None when it names no kind), so
// two texts of one kind are a repeated key.
inline GroupMap<GachaFactionType, TableData::TableData_Gacha> mGachaFactionType;
inline GroupMap<int32_t, TableData::TableData_Gachabonus> mGachaBonus;
inline RowMap<int32_t, TableData::TableData_Gachadroppattern> mGachaDrop;
inline ListRef<TableData::TableData_Gachaunitpercent> mGachaUnitPercent;
inline ListRef<TableData::TableData_Highgacha> mHighGacha;
inline ListRef<TableData::TableData_Highdroprate> mHighDropRate;
inline RowMap<int32_t, TableData::TableData_Highdroprate> mHighDropRateMap;

namespace Gacha {

// The summon buttons of every category, categories in the order of first appearance.
const GroupMap<int32_t, TableData::TableData_Gacha>& FindBaseDics();
// The summon buttons of a faction kind; none when there are none.
const Rows<TableData::TableData_Gacha>* FindMany(GachaFactionType type);

namespace Bonus {
// Every bonus point value, in the order of first appearance.
std::vector<int32_t> FindAllKeys();
// The rewards of a bonus point value; none when absent.
const Rows<TableData::TableData_Gachabonus>* FindMany(int32_t upgradePt);
}  // namespace Bonus

namespace DropPattern {
const TableData::TableData_Gachadroppattern* Find(int32_t index);
}  // namespace DropPattern

namespace UnitPercent {
const Rows<TableData::TableData_Gachaunitpercent>& FindAll();
}  // namespace UnitPercent

namespace HightGacha {
const Rows<TableData::TableData_Highgacha>& FindAll();
}  // namespace HightGacha

namespace HighDropRate {
const Rows<TableData::TableData_Highdroprate>& FindAll();
const TableData::TableData_Highdroprate* Find(int32_t index);
}  // namespace HighDropRate

}  // namespace Gacha

}  // namespace TableManager
