#pragma once
// Which faction buffs are on, for the allies, the second allied team and the enemies: one flag
// per row of the faction buff table. The lists are made by the first set, never by a read.

#include <cstdint>
#include <vector>


class Helper_FactionBuff {
 public:
  // Which list: the allies, the second allied team, the enemies.
  enum class FactionBuffType : int32_t { Ally = 0, Ally2 = 1, Enemy = 2 };

  static inline std::vector<bool> FactionBuffEnableListAlly;
  static inline std::vector<bool> FactionBuffEnableListAlly2;
  static inline std::vector<bool> FactionBuffEnableListEnemy;
  static inline int32_t m_nBuffDataCount = 0;
  static inline bool m_bStartInit = false;

  // Reads the faction buff table's row count and makes the three lists of that size, all off.
  static void StartInit();
  // Runs StartInit first when it has not run; sets the flag when nIndex is inside the list.
  static void SetFactionBuffEnable(int32_t nIndex, bool bValue, FactionBuffType eBuffType);
  // The flag; false outside the list or before any list exists.
  static bool GetFactionBuffEnable(int32_t nIndex, FactionBuffType eBuffType);
  // Back to the state before StartInit.
  static void Reset();

 private:
  static std::vector<bool>& ListOf(FactionBuffType eBuffType);
};
