/*
 * Finds the faction-buff rows that a line-up fulfils. CountActive tallies the units by faction,
 * sorts the table rows into dark and normal ones, and tests each kind by its own rule. At most one
 * normal row is taken, but every fulfilled dark row is.
 */
#include "battle/setup/FactionBuffs.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"

namespace FactionBuffs {
namespace {

// Units by faction: 0-3 for the normal factions 1-4, 4 for the dark faction 6, 5 for the wild
// faction 5.
using FactionCounts = std::array<int32_t, 6>;
constexpr int32_t kNormalFactions = 4;
constexpr size_t kDarkCounter = 4;
constexpr size_t kWildCounter = 5;

// The counter of a unit's faction, or -1 for a faction that is not counted.
int32_t FactionCounterOf(int32_t factionId) {
  if (factionId >= 1 && factionId <= 4) return factionId - 1;
  if (factionId == 6) return static_cast<int32_t>(kDarkCounter);
  if (factionId == 5) return static_cast<int32_t>(kWildCounter);
  return -1;
}

// The larger number must be met by one normal faction together with the wild units, the smaller by
// another faction without them. For a 3 and 2 row, two units of faction 1, two of faction 2 and
// one wild unit are enough: 2 + 1 reaches 3, and 2 reaches 2.
bool IsActiveNormal(const TableData::TableData_Factionbuff& row, const FactionCounts& counts) {
  const int32_t big = std::max(row.CondNum1, row.CondNum2);
  const int32_t small = std::min(row.CondNum1, row.CondNum2);
  const int32_t wild = counts[kWildCounter];
  int32_t first = -1;
  for (int32_t f = 0; f < kNormalFactions; ++f) {
    if (counts[static_cast<size_t>(f)] + wild >= big) {
      first = f;
      break;
    }
  }
  if (first < 0) return false;
  const int32_t wildLeft = wild > 0 ? 0 : wild;
  for (int32_t f = 0; f < kNormalFactions; ++f) {
    if (f == first) continue;
    if (counts[static_cast<size_t>(f)] + wildLeft >= small) return true;
  }
  return false;
}

bool IsActiveDark(const TableData::TableData_Factionbuff& row, const FactionCounts& counts) {
  return counts[kDarkCounter] >= std::max(row.CondNum1, row.CondNum2);
}

void Add(Count& out, const TableData::TableData_Factionbuff& row, int32_t markIndex) {
  // Stores the address of the table row, so the result is valid only while the table stays loaded.
  out.rows.push_back({&row, markIndex});
  if (row.Buff1_ID > 0) out.buffIDs.push_back(row.Buff1_ID);
  if (row.Buff2_ID > 0) out.buffIDs.push_back(row.Buff2_ID);
}

}  // namespace

Count CountActive(const std::vector<int32_t>& unitTableIds) {
  FactionCounts counts{};
  for (int32_t id : unitTableIds) {
    // Invalid and unknown ids are skipped, while a repeated id counts each time.
    if (id <= 0) continue;
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(id);
    if (unit == nullptr) continue;
    if (const int32_t counter = FactionCounterOf(unit->FactionID); counter >= 0) {
      ++counts[static_cast<size_t>(counter)];
    }
  }
  std::vector<const TableData::TableData_Factionbuff*> dark, normal;
  for (const auto& row : TableManager::GetFactionBuff()) {
    if (!row) continue;
    if (row->CondType == std::string_view(kDarkCondType))
      dark.push_back(row.get());
    else if (row->CondType == std::string_view(kNormalCondType))
      normal.push_back(row.get());
  }

  Count out;
  const int32_t darkRows = static_cast<int32_t>(dark.size());
  for (size_t k = 0; k < normal.size(); ++k) {
    if (!IsActiveNormal(*normal[k], counts)) continue;
    // Mark indices number the dark rows first: with four dark rows, normal row 1 gets 4 + 1 = 5.
    // Stopping here gives earlier table rows priority.
    Add(out, *normal[k], darkRows + static_cast<int32_t>(k));
    break;
  }
  for (size_t k = 0; k < dark.size(); ++k) {
    if (IsActiveDark(*dark[k], counts)) Add(out, *dark[k], static_cast<int32_t>(k));
  }
  return out;
}

}  // namespace FactionBuffs
