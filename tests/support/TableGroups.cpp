/*
 * Expands the table list into one maker and one file writer per table and holds them in two
 * function-pointer arrays, so a table added to that list takes part without an edit here.
 * MakeEmptyGroup walks the makers, MakeMinimalGroup puts its rows on top of that result, and the
 * Add helpers append to a group the caller already has. GroupFiles walks the writers to turn a
 * group back into file texts.
 */
#include "support/TableGroups.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tables/rows/AllTables.h"

namespace registrytest {

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// What the helpers below do to one loader, one small function each: a single function doing it
// for every table costs much more to compile.
#define REGISTRYTEST_OPS_(Name)                                                               \
  void Make##Name(TableData::TableGroup& group) {                                             \
    group.Name##Table = TableData::Name##Table::New();                                        \
  }                                                                                           \
  void File##Name(const TableData::TableGroup& group, Files& files) {                         \
    if (!group.Name##Table) return;                                                           \
    files.emplace_back(TableData::Name##Table::FileName(), group.Name##Table->FixtureList()); \
  }
// A listed table needs a static New and FileName, a FixtureList method and a group member named
// after it with the suffix Table, or this expansion does not compile.
ZK_TABLE_LIST(REGISTRYTEST_OPS_)
#undef REGISTRYTEST_OPS_

#define REGISTRYTEST_MAKE_(Name) &Make##Name,
constexpr void (*kMakes[])(TableData::TableGroup&) = {ZK_TABLE_LIST(REGISTRYTEST_MAKE_)};
#undef REGISTRYTEST_MAKE_
#define REGISTRYTEST_FILE_(Name) &File##Name,
// Comes from the same list as kMakes, which is what keeps the files in creation order.
constexpr void (*kFiles[])(const TableData::TableGroup&,
                           Files&) = {ZK_TABLE_LIST(REGISTRYTEST_FILE_)};
#undef REGISTRYTEST_FILE_

}  // namespace

Shared<TableData::TableGroup> MakeEmptyGroup() {
  auto group = std::make_shared<TableData::TableGroup>();
  for (auto make : kMakes) make(*group);
  return group;
}

Shared<TableData::TableGroup> MakeMinimalGroup() {
  auto group = MakeEmptyGroup();
  AddRow(group->BasicTable);
  AddRow(group->SystemBasicTable);
  AddRow(group->FriendTable);
  AddRow(group->ArenaTable);
  AddRow(group->HeroLvSyncTable);
  AddRow(group->GuildTable);
  AddRow(group->DungeonSettingTable);
  // The append comes first and the field second; this works because the returned pointer shares
  // the row with the list.
  AddRow(group->TowerNormalTable)->FloorID = 1;
  AddRow(group->TowerFireTable)->FloorID = 1;
  AddRow(group->TowerWindTable)->FloorID = 1;
  AddRow(group->TowerNaturalTable)->FloorID = 1;
  AddRow(group->TowerWaterTable)->FloorID = 1;
  AddRow(group->HousingFloorTable);
  AddRow(group->HousingGachaTable);
  return group;
}

// A loader that is present but has no rows still gets an entry; only a null loader is skipped.
Files GroupFiles(const TableData::TableGroup& group) {
  Files files;
  for (auto file : kFiles) file(group, files);
  return files;
}

// With first 101 and count 7 the rows are 101 to 107 and their factions 1, 2, 3, 4, 5, 6, 1. A
// count of zero or less adds nothing.
void AddHeroTypes(TableData::TableGroup& group, int32_t first, int32_t count) {
  for (int32_t t = 0; t < count; ++t) {
    auto row = AddRow(group.UnitBaseTable);
    row->Index = row->ID = first + t;
    row->UnitType = "HERO";
    row->Enable = true;
    row->FactionID = 1 + t % 6;
  }
}

// Rows are appended without a check for duplicates, so an index given twice yields two rows.
void AddBoardQuests(TableData::TableGroup& group, const std::string& board,
                    const std::vector<int32_t>& indices) {
  for (int32_t index : indices) {
    auto row = AddRow(group.QuestTable);
    row->Index = index;
    row->Content = "Quest";
    row->Group = board;
    row->QuestGroupID = "Q" + std::to_string(index);
  }
}

void AddContentUnlock(TableData::TableGroup& group, const std::string& content, int32_t index,
                      const std::string& stepType, const std::string& questId) {
  // This derived name joins the two rows: for content "Arena" both the step and the unlock row
  // carry "ArenaUnlock".
  const std::string questGroup = content + "Unlock";
  auto step = AddRow(group.QuestGroupTable);
  step->Index = index;
  step->TYPE = stepType;
  step->QuestGroupID = questGroup;
  step->QuestID = questId;
  auto unlock = AddRow(group.ContentUnlockTable);
  unlock->Index = index;
  unlock->ContentId = content;
  unlock->QuestGroupId = questGroup;
}

void AddConfigRows(TableData::TableGroup& group,
                   const std::vector<std::pair<std::string, std::string>>& rows) {
  for (const auto& [name, value] : rows) {
    auto row = AddRow(group.ConfigTable);
    row->Name = name;
    row->Value = value;
  }
}

void AddTwoFactionBuffRows(TableData::TableGroup& group) {
  auto same = AddRow(group.FactionBuffTable);
  same->CondType = "SAMEFACTION";
  same->CondNum1 = 2;
  same->Buff1_Stat = "ATK";
  same->Buff1_ID = 84;
  auto dark = AddRow(group.FactionBuffTable);
  dark->CondType = "DARKFACTION";
  dark->CondNum1 = 1;
  dark->Buff1_Stat = "DEF";
  dark->Buff1_ID = 88;
}

}  // namespace registrytest
