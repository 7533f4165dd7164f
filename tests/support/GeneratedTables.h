#pragma once
// A full balance-table set made up for the registry's tests and benchmarks.
//
// GenerateTables(rowsPerLargeTable) writes, for every table of the group, the text of its file:
// the header of its declared columns, the line of column types, then rows whose cells read back
// as their column's type (numbers, bools, dates) and name a member wherever the game reads the
// column as an enumeration. Keys stay unique wherever the registry indexes them:
//   - tables keyed by ids get `rowsPerLargeTable` rows; every plain number column counts 1, 2,
//     ... down the table, so one table's ids are the ids another refers to (a skin's unit, a
//     skill's caster, a skill effect's buff) and lookups by a referenced id hit;
//   - single-row tables get one row;
//   - tables keyed by an enumeration or a small fixed set (content kinds, menu buttons, grades,
//     tiers, setting names) get one row per key;
//   - the seven battle tables share one id space: each numbers its battles from its own base
//     (kCampaignBattleBase + 1, ...), and the stages, idle stages, tower floors, dungeon groups
//     and guild bosses name them.
// LoadGeneratedTables then reads such a set through the table reader into a table group, the way
// start-up reads the built-in balance tables.
//
//   const registrytest::GeneratedTables set = registrytest::GenerateTables(50);
//   auto group = registrytest::LoadGeneratedTables(set);  // Result<Shared<TableGroup>>
//   ASSERT_TRUE(group.ok());
//   ASSERT_TRUE(TableManager::Init(*group).ok());

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "tables/TableGroup.h"

namespace registrytest {

// The first battle id of each battle table (its battles are base + 1, base + 2, ...).
inline constexpr int32_t kCampaignBattleBase = 1'000'000;
inline constexpr int32_t kTowerBattleBase = 2'000'000;
inline constexpr int32_t kDungeonBattleBase = 3'000'000;
inline constexpr int32_t kIdleBattleBase = 4'000'000;
inline constexpr int32_t kTutorialBattleBase = 5'000'000;
inline constexpr int32_t kGuildBossBattleBase = 6'000'000;
inline constexpr int32_t kHardCampaignBattleBase = 7'000'000;

// The small fixed sets some tables are keyed by, and the group sizes of the grouped tables.
inline constexpr int32_t kUnitGrades = 16;        // UnitGradeLV rows; each unit has them all
inline constexpr int32_t kUnitTiers = 10;         // UnitTierLV rows; each unit has them all
inline constexpr int32_t kSkillSlots = 4;         // skills per caster, skill-level rows per grade
inline constexpr int32_t kSkillEffectLevels = 3;  // authored levels per effect (4 is filled in)
inline constexpr int32_t kArtifactLevels = 5;
inline constexpr int32_t kStagesPerChapter = 20;
inline constexpr int32_t kTowerFloorTables = 5;

// A generated table set: each table's file text by table name ("UnitBase"), with its row count.
struct GeneratedTables {
  std::unordered_map<std::string, std::string> files;
  std::unordered_map<std::string, int32_t> rowCounts;
  int64_t rows = 0;  // data rows over all tables
  // "Table.Column" for every generator rule that names no declared column (a column renamed in
  // the table's declaration); empty when the generator and the declarations agree.
  std::vector<std::string> unknownColumns;
};

namespace gen {

// One name per value of the enumeration (the first declared), in declaration order.
template <class E>
const std::vector<std::string>& MemberNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    const auto& table = engine::enum_table<E>();
    for (const auto& member : table.members()) {
      if (table.name_of(member.value) == member.name) out.emplace_back(member.name);
    }
    return out;
  }();
  return names;
}
template <class E>
int32_t MemberCount() {
  return static_cast<int32_t>(MemberNames<E>().size());
}

}  // namespace gen

// Every table of the group, the large ones with rowsPerLargeTable rows (at least 1).
GeneratedTables GenerateTables(int32_t rowsPerLargeTable);

// The full-size set the benchmarks time start-up's table work on: kFullSizeRows rows in every
// table keyed by ids, generated on the first call and kept.
inline constexpr int32_t kFullSizeRows = 2000;
const GeneratedTables& FullSizeTables();

// Reads the set into a new table group through the table reader, every table from its file
// text as a built-in balance table; the first table that fails ends the read with its failure.
// The reader's source is the set while this runs and none afterwards.
engine::Result<Shared<TableData::TableGroup>> LoadGeneratedTables(const GeneratedTables& set);

}  // namespace registrytest
