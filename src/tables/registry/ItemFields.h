#pragma once
// The item indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Item.h read them; tests reach them here. Each is defined
// once, in tables/registry/Item.cpp.

#include "tables/registry/Index.h"
#include "tables/registry/Item.h"

namespace TableManager {

extern RowMap<int32_t, TableData::TableData_Item> mItem;
extern Map<int32_t, std::string> mItemName;
// Grouped by the Type text first, each text then parsed (None when it names no kind), so two
// texts of one kind are a repeated key.
extern GroupMap<ItemType, TableData::TableData_Item> mItemType;

// By user level (the row's index).
extern RowMap<int32_t, TableData::TableData_Userlvexp> mUserLvExp;
extern RowMap<int32_t, TableData::TableData_Fastidle> mFastIdle;

}  // namespace TableManager
