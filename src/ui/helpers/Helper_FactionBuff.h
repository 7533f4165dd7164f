#pragma once
// Which faction buffs are on, for the allies, the second allied team and the enemies: one flag
// per row of the faction buff table. The lists are made by the first set, never by a read.

#include <cstdint>
#include <vector>

#include "battle/setup/FactionBuffType.h"

namespace Helper_FactionBuff {

inline std::vector<bool> FactionBuffEnableListAlly;
inline std::vector<bool> FactionBuffEnableListAlly2;
inline std::vector<bool> FactionBuffEnableListEnemy;
inline int32_t m_nBuffDataCount = 0;
inline bool m_bStartInit = false;

// Reads the faction buff table's row count and makes the three lists of that size, all off.
void StartInit();
// Runs StartInit first when it has not run; sets the flag when nIndex is inside the list.
void SetFactionBuffEnable(int32_t nIndex, bool bValue, FactionBuffType eBuffType);
// The flag; false outside the list or before any list exists.
bool GetFactionBuffEnable(int32_t nIndex, FactionBuffType eBuffType);
// Back to the state before StartInit.
void Reset();

}  // namespace Helper_FactionBuff
