/*
 * Keeps on/off flags for faction buffs in three lists that share one size, the table's row count
 * at the time of StartInit. Setting a flag sizes the lists on demand, and after Reset the next set
 * takes the row count afresh.
 */
#include "ui/helpers/Helper_FactionBuff.h"

#include "tables/registry/Common.h"

namespace Helper_FactionBuff {

namespace {

std::vector<bool>& ListOf(FactionBuffType eBuffType) {
  switch (eBuffType) {
    case FactionBuffType::Ally2:
      return FactionBuffEnableListAlly2;
    case FactionBuffType::Enemy:
      return FactionBuffEnableListEnemy;
    // Any type other than Ally2 and Enemy uses the first allies' list.
    default:
      return FactionBuffEnableListAlly;
  }
}

}  // namespace

void StartInit() {
  m_bStartInit = true;
  m_nBuffDataCount = static_cast<int32_t>(TableManager::GetFactionBuff().size());
  // The old contents are replaced, so calling StartInit again turns every flag off.
  FactionBuffEnableListAlly.assign(m_nBuffDataCount, false);
  FactionBuffEnableListAlly2.assign(m_nBuffDataCount, false);
  FactionBuffEnableListEnemy.assign(m_nBuffDataCount, false);
}

void SetFactionBuffEnable(int32_t nIndex, bool bValue, FactionBuffType eBuffType) {
  if (!m_bStartInit) StartInit();
  std::vector<bool>& list = ListOf(eBuffType);
  // With 5 rows the indexes 0 to 4 are stored; -1 or 5 is dropped silently.
  if (nIndex >= 0 && nIndex < static_cast<int32_t>(list.size())) list[nIndex] = bValue;
}

bool GetFactionBuffEnable(int32_t nIndex, FactionBuffType eBuffType) {
  if (!m_bStartInit) return false;
  const std::vector<bool>& list = ListOf(eBuffType);
  return nIndex >= 0 && nIndex < static_cast<int32_t>(list.size()) && list[nIndex];
}

void Reset() {
  m_bStartInit = false;
  m_nBuffDataCount = 0;
  FactionBuffEnableListAlly.clear();
  FactionBuffEnableListAlly2.clear();
  FactionBuffEnableListEnemy.clear();
}

}  // namespace Helper_FactionBuff
