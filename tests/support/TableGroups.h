#pragma once
// Table groups built in memory for the registry tests: every loader present, rows
// pushed straight into the loaders' lists. The groups are made once, in the test support library;
// a test includes the row or domain header of each loader it fills.
//
//   auto group = registrytest::MakeMinimalGroup();
//   auto item = registrytest::AddRow(group->ItemTable);  // a mutable row already in the list
//   item->Index = 5;
//   ASSERT_TRUE(TableManager::Init(group).ok());

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "tables/TableGroup.h"

namespace registrytest {

// A new row appended to a loader's list; the caller fills it in afterwards (the list holds the
// same object).
template <class Table>
Shared<typename Table::Row> AddRow(const Shared<Table>& table) {
  auto row = std::make_shared<typename Table::Row>();
  table->List.push_back(row);
  return row;
}

// Every loader of the group present, every list empty.
Shared<TableData::TableGroup> MakeEmptyGroup();

// The fewest rows with which the whole Init succeeds: one row in each single-row table (Basic,
// SystemBasic, Friend, Arena, HeroLvSync, Guild, DungeonSetting), one floor in each of the five
// tower floor tables (their last floor is a derived row), one housing floor and one housing
// gacha row (their highest number is a derived value).
Shared<TableData::TableGroup> MakeMinimalGroup();

// Enabled hero unit rows `first` to `first + count - 1`, of the factions 1 to 6 in turn (type t of
// faction 1 + t mod 6, t counted from 0).
void AddHeroTypes(TableData::TableGroup& group, int32_t first, int32_t count);

// Listed quests of the quest content on that board ("DAILY" or "WEEKLY"), in the given order;
// quest `index` has the quest group "Q<index>".
void AddBoardQuests(TableData::TableGroup& group, const std::string& board,
                    const std::vector<int32_t>& indices);

// The unlock row `index` of the content named `content`, whose quest group is one step of that
// kind and condition id (the step's row index is `index` too): a "Gacha" step opens the content at
// once, a "ChapterClear" step once the normal campaign is past the chapter of the chapter-clear
// row `questId`.
void AddContentUnlock(TableData::TableGroup& group, const std::string& content, int32_t index,
                      const std::string& stepType, const std::string& questId = "");

// Rows of the config table, each a name with its value, in the given order.
void AddConfigRows(TableData::TableGroup& group,
                   const std::vector<std::pair<std::string, std::string>>& rows);

// Two faction-buff rows: two heroes of one element faction give buff 84 (its text key
// "factionbuff_16", stat icon ATK), one dark hero buff 88 ("factionbuff_5", DEF).
void AddTwoFactionBuffRows(TableData::TableGroup& group);

// Every loader of the group as the file that reads back as its rows: (file name, text), in
// creation order. A loader the group lacks has no file.
std::vector<std::pair<std::string, std::string>> GroupFiles(const TableData::TableGroup& group);

}  // namespace registrytest
