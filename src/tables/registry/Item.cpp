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

  auto item = Index::RowsBy<int32_t>(items, "Item", "mItem",
                                     [](const TableData_Item& r) { return r.Index; });
  if (!item) return item.error();
  mItem = std::move(item).value();

  auto names = Index::MapOf<int32_t>(
      items, "Item", "mItemName", [](const TableData_Item& r) { return r.Index; },
      [](const Shared<const TableData_Item>& r) { return r->Name; });
  if (!names) return names.error();
  mItemName = std::move(names).value();

  // Grouped by the text before parsing: two texts naming one kind (or both naming none) collide.
  GroupMap<ItemType, TableData_Item> byType;
  for (auto& [text, rows] :
       Index::GroupBy<std::string>(items, [](const TableData_Item& r) { return r.Type; })) {
    const ItemType kind = Utils::ParseEnum<ItemType>(text, ItemType::None);
    if (auto added = Index::Add(byType, kind, std::move(rows), "Item", "mItemType"); !added) {
      return added;
    }
  }
  mItemType = std::move(byType);
  return engine::ok();
}

engine::Result<void> Progress(Group& group) {
  auto levels = Index::RowsBy<int32_t>(Index::RowsOf(group.UserLvExpTable), "UserLvExp",
                                       "mUserLvExp",
                                       [](const TableData::TableData_Userlvexp& r) { return r.index; });
  if (!levels) return levels.error();
  mUserLvExp = std::move(levels).value();

  auto fastIdle = Index::RowsBy<int32_t>(Index::RowsOf(group.FastIdleTable), "FastIdle",
                                         "mFastIdle",
                                         [](const TableData::TableData_Fastidle& r) { return r.Index; });
  if (!fastIdle) return fastIdle.error();
  mFastIdle = std::move(fastIdle).value();
  return engine::ok();
}

}  // namespace Build

namespace Item {

const TableData::TableData_Item* Find(int32_t index) { return Index::RowOrNull(mItem, index); }

const std::string* FindName(int32_t index) { return mItemName.find(index); }

const Rows<TableData::TableData_Item>* FindMany(ItemType type) { return mItemType.find(type); }

}  // namespace Item

}  // namespace TableManager
