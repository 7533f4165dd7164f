#pragma once
// The faction buffs a line-up meets: from the factions of its units and the faction-buff table,
// which rows are active and the buff ids they give. The battle set-up fills each side's
// faction-buff list with it before the units spawn, so a battle gets the same buffs with the
// display on or off; the icon rows of the HUD and the troop screens show the same rows.

#include <cstdint>
#include <vector>

#include "tables/rows/EquipmentTables.h"

namespace FactionBuffs {

inline constexpr const char* kDarkCondType = "DARKFACTION";
inline constexpr const char* kNormalCondType = "SAMEFACTION";

struct ActiveRow {
  const TableData::TableData_Factionbuff* row = nullptr;
  // The row's flag in the faction-buff marks: the dark rows come first, then the normal rows,
  // each in table order.
  int32_t markIndex = 0;
};

struct Count {
  // The first active normal row, then every active dark row.
  std::vector<ActiveRow> rows;
  // Their Buff1_ID and Buff2_ID above 0, in the order of the rows.
  std::vector<int32_t> buffIDs;
};

// Counts the factions of the unit table ids (ids of no unit row count nothing) and checks the
// table's rows against the counts. Factions 1 to 4 are the normal ones, 6 the dark one, and
// faction 5 counts toward any normal faction (the wild count):
// - a normal row holds when a first normal faction reaches the larger of its two numbers with
//   the wild units and a second normal faction reaches the smaller one with the wild units
//   that are left (none once the first took any); only the first row that holds counts;
// - a dark row holds when the dark units reach the larger number; every one that holds counts.
Count CountActive(const std::vector<int32_t>& unitTableIds);

}  // namespace FactionBuffs
