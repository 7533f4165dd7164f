/*
 * Answers questions about single unit and level rows without any lookup of its own, so callers
 * pass in the tier step they found, and defines this group's table loaders.
 */
#include "tables/rows/UnitTables.h"

#include "tables/TableLoaderImpl.h"

namespace TableData {

bool IsMissingUnit(const TableData_Unitbase* row) { return !row || row->Index == 0; }

bool IsSkinUnit(const TableData_Unitbase& row) { return row.OriginUnitID >= 1; }

bool NeedsTierStep(const TableData_Unitlv& row) { return row.TierRequire > 0; }

int32_t GetResonanceJewelCost(const TableData_Unitlv& row, const TableData_Unittierlv* tierStep) {
  if (row.JewelCost != 0) return row.JewelCost;
  return tierStep ? tierStep->UpgradeCost3 : 0;
}

// The loaders of this group's tables.
ZK_TABLES_Unit(ZK_TABLE_DEFINE)

}  // namespace TableData
