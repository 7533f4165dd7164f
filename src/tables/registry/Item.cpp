/*
 * Fills the item and player progression maps from a group of loaded tables and answers lookups in
 * the item maps. Build::Items and Build::Progress write the file-level maps, and the finders in
 * namespace Item only read them, so a build step has to run before a lookup can return a row. A
 * missing key comes back as a null pointer, which callers must check.
 */
#include "tables/registry/Item.h"

#include "core/Utils.h"
#include "tables/registry/Build.h"
#include "tables/registry/ItemFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Item> mItem;
Map<int32_t, std::string> mItemName;
GroupMap<ItemType, TableData::TableData_Item> mItemType;
RowMap<int32_t, TableData::TableData_Userlvexp> mUserLvExp;
RowMap<int32_t, TableData::TableData_Fastidle> mFastIdle;

namespace Build {

engine::Result<void> Items(Group& group) {
  using TableData::TableData_Item;
  const Rows<TableData_Item>& items = Index::RowsOf(group.ItemTable);

  ZK_BUILD(Index::RowsBy(items, "Item", ZK_FIELD(mItem),
                         [](const TableData_Item& r) { return r.Index; }));

  ZK_BUILD(Index::MapOf(
      items, "Item", ZK_FIELD(mItemName), [](const TableData_Item& r) { return r.Index; },
      [](const Shared<const TableData_Item>& r) -> std::string { return r->Name; }));

  // Grouped by the text before parsing: two texts naming one kind (or both naming none) collide.
  GroupMap<ItemType, TableData_Item> byType;
  for (auto& [text, rows] :
       Index::GroupBy<std::string>(items, [](const TableData_Item& r) { return r.Type; })) {
    const ItemType kind = Utils::ParseEnum<ItemType>(text, ItemType::None);
    // A repeated kind ends the whole step: mItem and mItemName have already been processed by
    // then, while mItemType still holds its earlier content because only the local byType was
    // touched.
    if (auto added = Index::Add(byType, kind, std::move(rows), "Item", "mItemType"); !added) {
      return added;
    }
  }
  mItemType = std::move(byType);
  return engine::ok();
}

engine::Result<void> Progress(Group& group) {
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.UserLvExpTable), "UserLvExp", ZK_FIELD(mUserLvExp),
                         [](const TableData::TableData_Userlvexp& r) { return r.index; }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.FastIdleTable), "FastIdle", ZK_FIELD(mFastIdle),
                         [](const TableData::TableData_Fastidle& r) { return r.Index; }));
  return engine::ok();
}

}  // namespace Build

namespace Item {

const TableData::TableData_Item* Find(int32_t index) { return Index::RowOrNull(mItem, index); }

const std::string* FindName(int32_t index) { return mItemName.find(index); }

// The pointer leads into mItemType itself, so it must not be kept across a later build that
// replaces the map.
const Rows<TableData::TableData_Item>* FindMany(ItemType type) { return mItemType.find(type); }

}  // namespace Item

}  // namespace TableManager
