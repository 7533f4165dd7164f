/*
 * Works out prices, level limits, dialogue keys, decoration expiry and VIP rows from table rows
 * that the caller passes in. The functions keep no state between calls, and the current time comes
 * in as an argument. Slot prices use the engine's wrapping arithmetic, while the VIP lookups walk
 * or index the row list and return pointers into it, so the caller must keep the rows alive while
 * using a result.
 */
#include "tables/rows/ResonanceVipTables.h"

#include <algorithm>

#include "engine/base/numeric.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

int32_t SyncSlotUnlockCurrencyAmount(const TableData_Herolvsync& row, int32_t baseAmount,
                                     int32_t slots) {
  const int32_t beyond = engine::wrap_sub(slots, row.SyncSlotOpen);
  // Halving comes last so that truncation costs at most a half: 3 slots beyond with an add of 5
  // give 45 / 2 = 22, whereas halving the 5 first would give 18.
  const int32_t growth =
      engine::wrap_mul(engine::wrap_mul(beyond, beyond), row.SyncSlotUnlockCurrencyAdd) / 2;
  return engine::wrap_add(baseAmount, growth);
}

int32_t SyncSlotUnlockPriceAmount(const TableData_Herolvsync& row, int32_t baseAmount,
                                  int32_t slots) {
  const int32_t beyond = engine::wrap_sub(slots, row.SyncSlotOpen);
  return engine::wrap_add(baseAmount, engine::wrap_mul(row.SyncSlotUnlockPriceAdd, beyond));
}

int32_t SyncLimitLevel(const TableData_Herolvsync& row, int32_t minResonanceLevel) {
  const int64_t unit = row.SyncBaseHeroLvGapUnlockUnit;
  if (unit == 0) return 0;
  // In 64 bits so that no quotient can overflow; the result wraps to 32 bits like the rest.
  const int64_t base = engine::wrap_add(minResonanceLevel, row.SyncBaseHeroLvGap);
  // The added unit makes the limit strictly higher than a non-negative base: with a unit of 20, a
  // base of 47 gives 60, and a base of exactly 40 also gives 60.
  return static_cast<int32_t>(base / unit * unit + unit);
}

std::string IdleDialogKey(const TableData_Idleunittipdialog& row, int32_t drawn) {
  // The entries must stay in column order, because the drawn number is the array index.
  static constexpr TableText TableData_Idleunittipdialog::*kKeys[kIdleDialogKeyCount] = {
      &TableData_Idleunittipdialog::DialogKey1,  &TableData_Idleunittipdialog::DialogKey2,
      &TableData_Idleunittipdialog::DialogKey3,  &TableData_Idleunittipdialog::DialogKey4,
      &TableData_Idleunittipdialog::DialogKey5,  &TableData_Idleunittipdialog::DialogKey6,
      &TableData_Idleunittipdialog::DialogKey7,  &TableData_Idleunittipdialog::DialogKey8,
      &TableData_Idleunittipdialog::DialogKey9,  &TableData_Idleunittipdialog::DialogKey10,
      &TableData_Idleunittipdialog::DialogKey11, &TableData_Idleunittipdialog::DialogKey12,
      &TableData_Idleunittipdialog::DialogKey13, &TableData_Idleunittipdialog::DialogKey14,
      &TableData_Idleunittipdialog::DialogKey15, &TableData_Idleunittipdialog::DialogKey16,
      &TableData_Idleunittipdialog::DialogKey17,
  };
  if (row.IdleDialogType.empty() || drawn < 0 || drawn >= kIdleDialogKeyCount) return {};
  return row.*kKeys[drawn];
}

bool IsUsableProfileSkin(const TableData_Profileskin& row, bool owned, engine::DateTime expire,
                         engine::DateTime now) {
  if (row.IsFree) return true;
  if (!owned) return false;
  if (row.FrameDate < 1) return true;
  // An expiry equal to now already counts as expired.
  return expire > now;
}

engine::DateTime ExtendProfileSkinExpiry(const TableData_Profileskin& row, engine::DateTime expire,
                                         engine::DateTime now) {
  if (row.FrameDate == 0) return expire;
  // With 3 days left and a FrameDate of 7, the new expiry is 10 days from now.
  return std::max(expire, now).add_days(row.FrameDate);
}

const TableData_Vip* VipRowOfPoints(const std::vector<Shared<const TableData_Vip>>& rows,
                                    int32_t points) {
  const TableData_Vip* last = nullptr;
  int64_t sum = 0;  // no table of 32-bit steps can overflow it
  for (const auto& row : rows) {
    if (!row) continue;
    last = row.get();
    sum += row->VIPLevelUpPoint;
    // The comparison is strict: with steps of 100 and 200, 99 points give the first row and 100
    // give the second.
    if (points < sum) return last;
  }
  return last;
}

int32_t VipLevelOfPoints(const std::vector<Shared<const TableData_Vip>>& rows, int32_t points) {
  const TableData_Vip* row = VipRowOfPoints(rows, points);
  return row ? row->VIPLevel : 0;
}

const TableData_Vip* VipRowOfLevel(const std::vector<Shared<const TableData_Vip>>& rows,
                                   int32_t level) {
  if (rows.empty()) return nullptr;
  const int64_t last = static_cast<int64_t>(rows.size()) - 1;
  // Clamping before the cast keeps a negative level from becoming a huge index; it selects row 0.
  return rows[static_cast<size_t>(std::clamp<int64_t>(level, 0, last))].get();
}

// The loaders of this group's tables.
ZK_TABLES_ResonanceVip(ZK_TABLE_DEFINE)

}  // namespace TableData
