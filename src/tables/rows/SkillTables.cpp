/*
 * Derives a skill's level from tier thresholds and a melee flag from its sight size.
 */
#include "tables/rows/SkillTables.h"

#include "tables/TableLoaderImpl.h"

namespace TableData {

int32_t GetSkillLevelAtTier(const TableData_Skilllv* row, int32_t skillSlot, int32_t tier) {
  if (skillSlot == 0) return 1;
  if (!row || row->Index == 0) return 0;
  // Highest level first, so the first match wins: SkillLV1 to SkillLV4 of 1, 3, 5, 0 give level 2
  // at tier 4.
  const int32_t thresholds[] = {row->SkillLV4, row->SkillLV3, row->SkillLV2, row->SkillLV1};
  int32_t level = 4;
  for (const int32_t threshold : thresholds) {
    if (threshold != 0 && threshold <= tier) return level;
    --level;
  }
  return 0;
}

bool IsMeleeSight(const TableData_Skillbase& row) { return row.SightX + row.SightY < 2.8f; }

// The loaders of this group's tables.
ZK_TABLES_Skill(ZK_TABLE_DEFINE)

}  // namespace TableData
