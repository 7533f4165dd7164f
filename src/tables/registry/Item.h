#pragma once
// The item indexes (items by id, their names, items by kind) and the player progression maps
// (experience per user level, the fast idle price of each use of a day).

#include <cstdint>
#include <string>

#include "model/ItemType.h"
#include "tables/registry/Index.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"

namespace TableManager {

inline RowMap<int32_t, TableData::TableData_Item> mItem;
inline Map<int32_t, std::string> mItemName;
// Grouped by the Type text first, each text then parsed (None when it names no kind), so two
// texts of one kind are a repeated key.
inline GroupMap<ItemType, TableData::TableData_Item> mItemType;

// By user level (the row's index).
inline RowMap<int32_t, TableData::TableData_Userlvexp> mUserLvExp;
inline RowMap<int32_t, TableData::TableData_Fastidle> mFastIdle;

namespace Item {
const TableData::TableData_Item* Find(int32_t index);
// The Name text of an item; none when absent.
const std::string* FindName(int32_t index);
// The items of a kind; none when there are none.
const Rows<TableData::TableData_Item>* FindMany(ItemType type);
}  // namespace Item

}  // namespace TableManager
