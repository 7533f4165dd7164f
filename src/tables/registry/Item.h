#pragma once
// The item indexes (items by id, their names, items by kind) and the player progression maps
// (experience per user level, the fast idle price of each use of a day).
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/ItemFields.h).

#include <cstdint>
#include <string>

#include "model/ItemType.h"
#include "tables/registry/Index.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"

namespace TableManager {

namespace Item {
const TableData::TableData_Item* Find(int32_t index);
// The Name text of an item; none when absent.
const std::string* FindName(int32_t index);
// The items of a kind; none when there are none.
const Rows<TableData::TableData_Item>* FindMany(ItemType type);
}  // namespace Item

}  // namespace TableManager
