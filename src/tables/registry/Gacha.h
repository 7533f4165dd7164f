#pragma once
// The summon indexes: the summon buttons by category and by faction kind, the bonus gauge rewards
// by their points, the drop patterns, the hero chances and the high summon's options and drops.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/GachaFields.h).

#include <cstdint>
#include <vector>

#include "model/GachaFactionType.h"
#include "tables/registry/Index.h"
#include "tables/rows/HighGachaTables.h"
#include "tables/rows/ItemGachaTables.h"

namespace TableManager {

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
