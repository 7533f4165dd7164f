/*
 * Gathers the columns of one enemy slot, spread over several runs of a battle row, into a single
 * record. GetStageBattleEnemy checks the slot, reads the runs through the helpers and asks
 * IsBossSlot which bonuses apply. The loaders of the group's tables close the code.
 */
#include "tables/rows/BattleStageTables.h"

#include <cstddef>
#include <vector>

#include "tables/TableLoaderImpl.h"

namespace TableData {

namespace {

constexpr int32_t kEnemySlots = 5;

int32_t ElementOr0(const std::vector<int32_t>& run, size_t i) {
  return i < run.size() ? run[i] : 0;
}

// Any slot other than 1 to 4 ends at the fifth run, so the caller must have checked the range
// first.
const std::vector<int32_t>& EquipRun(const TableData_Stagebattle& row, int32_t slot) {
  switch (slot) {
    case 1:
      return row.Enemy1_EquipN;
    case 2:
      return row.Enemy2_EquipN;
    case 3:
      return row.Enemy3_EquipN;
    case 4:
      return row.Enemy4_EquipN;
    default:
      return row.Enemy5_EquipN;
  }
}

}  // namespace

bool IsBossSlot(const TableData_Stagebattle& row, int32_t slot) {
  // Without the range check, slot 0 would count as the boss in a row whose BossPOS is 0.
  return slot >= 1 && slot <= kEnemySlots && row.BossPOS == slot;
}

std::optional<StageBattleEnemy> GetStageBattleEnemy(const TableData_Stagebattle& row,
                                                    int32_t slot) {
  if (slot < 1 || slot > kEnemySlots) return std::nullopt;
  const size_t i = static_cast<size_t>(slot - 1);
  StageBattleEnemy enemy;
  enemy.ID = ElementOr0(row.EnemyN_ID, i);
  enemy.Grade = ElementOr0(row.EnemyN_Grade, i);
  enemy.Tier = ElementOr0(row.EnemyN_Tier, i);
  enemy.LV = ElementOr0(row.EnemyN_LV, i);
  enemy.MP = ElementOr0(row.EnemyN_MP, i);
  enemy.INITBuff = ElementOr0(row.EnemyN_INITBuff, i);
  const std::vector<int32_t>& equips = EquipRun(row, slot);
  for (size_t e = 0; e < enemy.Equip.size(); ++e) enemy.Equip[e] = ElementOr0(equips, e);
  // A missing shown level stays empty instead of becoming 0, so callers can tell the two apart.
  if (i < row.ViewEnemyN_LV.size()) enemy.ViewLV = row.ViewEnemyN_LV[i];
  enemy.IsBoss = IsBossSlot(row, slot);
  enemy.SizeUp = enemy.IsBoss ? row.BossSizeUp : 1.0f;
  enemy.AddHP = enemy.IsBoss ? row.BossAddHP : row.MonsterAddHP;
  enemy.AddDMG = enemy.IsBoss ? row.BossAddDMG : row.MonsterAddDMG;
  return enemy;
}

// The loaders of this group's tables.
ZK_TABLES_BattleStage(ZK_TABLE_DEFINE)

}  // namespace TableData
