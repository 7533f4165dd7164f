/*
 * Turns the list texts of a challenge row into a line-up of fixed size, and finds the next reward
 * for a clear count. PveChallengeEnemies reads the row's parallel lists with the two list readers,
 * marks the places the formation names, then deals the list entries out to those places in
 * ascending order.
 */
#include "tables/rows/DemoPveRankingTables.h"

#include <limits>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "model/define/SProperty.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

namespace {

template <class T>
const T* EntryAt(const std::vector<T>& list, size_t k) {
  // The null result lets the line-up code tell a missing entry from a stored 0.
  return k < list.size() ? &list[k] : nullptr;
}

}  // namespace

std::vector<int32_t> PveChallengeIntList(std::string_view text) {
  std::vector<int32_t> out;
  for (const std::string& part : ZKShare::Define::SProperty::SplitRewardFields(text)) {
    // A dropped part moves the later ones forward: "5,x,7" gives 5 and 7, so 7 becomes the second
    // entry.
    if (auto v = engine::parse_int32(part)) out.push_back(*v);
  }
  return out;
}

std::vector<int32_t> PveFormationPlaces(std::string_view text) { return PlaceList(text); }

std::vector<float> PveChallengeFloatList(std::string_view text) {
  std::vector<float> out;
  for (const std::string& part : ZKShare::Define::SProperty::SplitRewardFields(text)) {
    if (auto v = engine::parse_float(part)) out.push_back(*v);
  }
  return out;
}

std::optional<std::vector<PveChallengeEnemy>> PveChallengeEnemies(const TableData_Pvechallenge& row,
                                                                  int32_t difficulty) {
  if (row.Enemy_ID.empty()) return std::nullopt;
  const size_t d = static_cast<size_t>(difficulty);
  if (difficulty < 0 || d >= row.Enemy_LV_N.size() || d >= row.Enemy_Tier_N.size()) {
    // A difficulty beyond the table's columns has no levels or tiers to build enemies from.
    engine::log::warning("PvE challenge " + std::to_string(row.Challenge_ID) +
                         " has no difficulty " + std::to_string(difficulty));
    return std::nullopt;
  }

  const std::vector<int32_t> ids = PveChallengeIntList(row.Enemy_ID);
  const std::vector<int32_t> tiers = PveChallengeIntList(row.Enemy_Tier_N[d]);
  const std::vector<int32_t> grades = PveChallengeIntList(row.Enemy_Grade);
  const std::vector<int32_t> levels = PveChallengeIntList(row.Enemy_LV_N[d]);
  const std::vector<int32_t> equips = PveChallengeIntList(row.Enemy_Eq);
  const std::vector<float> addHPs = PveChallengeFloatList(row.Enemy_AddHP);

  // One element more than there are places, so that the 1-based place number is the index; element
  // 0 stays unused. Marking places this way drops duplicates and the order in which the text names
  // them.
  std::vector<bool> listed(kPveChallengePositionCount + 1, false);
  for (const std::string& part : engine::split(row.Enemy_Formation, ',')) {
    auto position = engine::parse_int32(part);
    if (position && *position >= 1 && *position <= kPveChallengePositionCount) {
      listed[static_cast<size_t>(*position)] = true;
    }
  }

  std::vector<PveChallengeEnemy> enemies(kPveChallengePositionCount);
  size_t k = 0;
  for (int32_t position = 1; position <= kPveChallengePositionCount; ++position) {
    if (!listed[static_cast<size_t>(position)]) continue;
    // The counter moves on even when the place is then left empty, so a gap in one list does not
    // shift the enemies after it. With formation "5,2", place 2 takes entry 0 and place 5 takes
    // entry 1.
    const size_t enemy = k++;
    const int32_t* id = EntryAt(ids, enemy);
    const int32_t* level = EntryAt(levels, enemy);
    const int32_t* grade = EntryAt(grades, enemy);
    const int32_t* tier = EntryAt(tiers, enemy);
    const float* addHP = EntryAt(addHPs, enemy);
    if (!id || !level || !grade || !tier || !addHP) {
      // Short lists would read past their end; the place stays empty instead.
      engine::log::warning("PvE challenge " + std::to_string(row.Challenge_ID) +
                           " lacks enemy values for place " + std::to_string(position));
      continue;
    }
    PveChallengeEnemy& slot = enemies[static_cast<size_t>(position - 1)];
    slot.unitID = *id;
    slot.level = *level;
    slot.grade = *grade;
    slot.tier = *tier;
    slot.addHP = *addHP;
    // Enemy 1 owns equipment entries 4 to 7; if the list holds six ids, it gets the two at 4 and
    // 5.
    for (size_t e = enemy * kPveChallengeEquipPerEnemy;
         e < (enemy + 1) * kPveChallengeEquipPerEnemy && e < equips.size(); ++e) {
      slot.equipIDs.push_back(equips[e]);
    }
  }
  return enemies;
}

const TableData_Pveclearreward* NextPveClearReward(
    const std::vector<Shared<const TableData_Pveclearreward>>& rows, int32_t clearCount) {
  for (const auto& row : rows) {
    // Strictly above, so with rows for 10 and 20 clears a count of 10 gives the row for 20. File
    // order decides, so the rows must ascend for this to be the nearest reward.
    if (row && row->ClearCount > clearCount) return row.get();
  }
  return nullptr;
}

// The loaders of this group's tables.
ZK_TABLES_DemoPveRanking(ZK_TABLE_DEFINE)

}  // namespace TableData
