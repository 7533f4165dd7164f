/*
 * Reads the list and enum cells of guild rows and finds the hunting step that a damage total has
 * reached. The step search returns a row of the group itself or, past the last one, a newly built
 * row, so callers get a shared pointer either way and must allow for null.
 */
#include "tables/rows/GuildTables.h"

#include <memory>
#include <optional>
#include <string_view>

#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

std::vector<int32_t> GuildCrestUnlockIds(const TableData_Guildlevel& row) {
  return IntList(row.GuildCrestUnlock);
}

GuildDefine::GUILD_BOSSTYPE GuildBossType(const TableData_Guildboss& row) {
  return Utils::ParseEnum_Upper<GuildDefine::GUILD_BOSSTYPE>(row.BossType,
                                                             GuildDefine::GUILD_BOSSTYPE::NULL_);
}

Shared<const TableData_Guildhuntingreward> FindHuntingRewardStep(
    const std::vector<Shared<const TableData_Guildhuntingreward>>& group, int64_t damage) {
  const TableData_Guildhuntingreward* last = nullptr;
  for (const auto& row : group) {
    if (!row) continue;
    // The first match wins, which relies on ascending rows. With steps at 100 and 200, damage 99
    // gives the first row, 100 the second, and 200 the row built beyond them.
    if (damage < row->StepUpDamage) return row;
    last = row.get();
  }
  return last ? HuntingStepBeyond(*last) : nullptr;
}

Shared<const TableData_Guildhuntingreward> HuntingStepBeyond(
    const TableData_Guildhuntingreward& last) {
  // Only four fields are filled; copying all of `last` would carry its rewards into a step that
  // has none.
  auto beyond = std::make_shared<TableData_Guildhuntingreward>();
  beyond->index = last.index;
  beyond->HuntingRewardID = last.HuntingRewardID;
  beyond->StepUpDamage = last.StepUpDamage;
  beyond->HuntingRewardStep = engine::wrap_add(last.HuntingRewardStep, int32_t{1});
  return beyond;
}

std::vector<std::vector<int32_t>> HuntingEquipChests(const TableData_Guildhuntingreward& row) {
  const std::pair<int32_t, const TableText*> chests[] = {
      {row.HuntingChestARate, &row.HuntingEquipA}, {row.HuntingChestBRate, &row.HuntingEquipB},
      {row.HuntingChestCRate, &row.HuntingEquipC}, {row.HuntingChestDRate, &row.HuntingEquipD},
      {row.HuntingChestERate, &row.HuntingEquipE}, {row.HuntingChestFRate, &row.HuntingEquipF},
      {row.HuntingChestGRate, &row.HuntingEquipG},
  };
  std::vector<std::vector<int32_t>> out;
  for (const auto& [rate, list] : chests) {
    // Skipped chests leave no placeholder, so a position in the result does not identify a chest:
    // with A at rate 0, entry 0 can be B.
    if (rate == 0) continue;
    std::vector<int32_t> ids = IntList(*list);
    if (!ids.empty()) out.push_back(std::move(ids));
  }
  return out;
}

// The loaders of this group's tables.
ZK_TABLES_Guild(ZK_TABLE_DEFINE)

}  // namespace TableData
