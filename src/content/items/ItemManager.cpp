#include "content/items/ItemManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "content/ContentRequests.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/numeric.h"
#include "net/protocol/ItemRecords.h"
#include "tables/registry/Item.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ItemGachaTables.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;

namespace {

// The kind of a stack's Item row; a stack without row (or a null one) is None.
ItemType KindOf(const Shared<D::SItem>& item) {
  const TableData::TableData_Item* row = item ? TableManager::Item::Find(item->tableid) : nullptr;
  return row ? ItemManager::GetItemType(row->Type) : ItemType::None;
}

}  // namespace

ItemManager::ItemManager() : m_liItemList(MakeSharedList<Shared<D::SItem>>()) {}

const engine::Secret& ItemManager::UserToken() const {
  return ContentRequests::Account().UserToken();
}

void ItemManager::ReleaseInstance() {
  m_liItemList = MakeSharedList<Shared<D::SItem>>();
  RebuildIndex();
  OnChangeItemValue.clear();
}

// ---- Index ----

void ItemManager::RebuildIndex() const {
  m_index.clear();
  const auto& list = *m_liItemList;
  m_index.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]) m_index.try_add(list[i]->tableid, static_cast<uint32_t>(i));  // the first kept
  }
  m_indexedSize = list.size();
}

int32_t ItemManager::GetItemIndex(int32_t tableid) const {
  const auto& list = *m_liItemList;
  if (m_indexedSize != list.size()) RebuildIndex();
  const uint32_t* found = m_index.find(tableid);
  if (!found) return -1;
  const size_t pos = *found;
  if (pos >= list.size() || !list[pos] || list[pos]->tableid != tableid) {
    // The list was written behind the manager: read it anew.
    RebuildIndex();
    found = m_index.find(tableid);
    if (!found) return -1;
  }
  return static_cast<int32_t>(*found);
}

void ItemManager::Append(const Shared<D::SItem>& item) {
  if (m_indexedSize != m_liItemList->size()) RebuildIndex();
  m_liItemList->push_back(item);
  if (item) m_index.try_add(item->tableid, static_cast<uint32_t>(m_liItemList->size() - 1));
  m_indexedSize = m_liItemList->size();
}

void ItemManager::RemoveAt(size_t index) {
  m_liItemList->erase(m_liItemList->begin() + static_cast<std::ptrdiff_t>(index));
  RebuildIndex();
}

// ---- Loading and lookups ----

void ItemManager::SetItemList(ItemList items) {
  if (items) {
    m_liItemList = std::move(items);
  } else {
    m_liItemList->clear();
  }
  SortItem();
}

Shared<D::SItem> ItemManager::GetItem(int32_t tableid) const {
  const int32_t index = GetItemIndex(tableid);
  return index < 0 ? nullptr : (*m_liItemList)[index];
}

int32_t ItemManager::GetItemAmount(int32_t tableid) const {
  const Shared<D::SItem> item = GetItem(tableid);
  return item ? item->count : 0;
}

bool ItemManager::IsVaildItemAmount(int32_t tableid, int64_t amount) const {
  const Shared<D::SItem> item = GetItem(tableid);
  return item && item->count >= amount;
}

ItemType ItemManager::GetItemType(std::string_view type) {
  return Utils::ParseEnum<ItemType>(type, ItemType::None);
}

std::string ItemManager::GetItemDesc(const TableData::TableData_Item* row) {
  if (!row) return std::string();
  return Localize::TextOrKey(row->Description, {Localize::TextOrKey(row->Name)});
}

bool ItemManager::GetItemReddot() const {
  if (const auto* stones = TableManager::Item::FindMany(ItemType::SoulStone)) {
    for (const auto& row : *stones) {
      if (row && GetItemAmount(row->Index) >= row->Count) return true;
    }
  }
  // A box is held when some row of a box kind is the row of a held stack: the rows of those
  // kinds are few, the stacks many.
  for (ItemType kind : {ItemType::Choiceitem, ItemType::Choicehero, ItemType::Fixed,
                        ItemType::Timer, ItemType::Random}) {
    const auto* rows = TableManager::Item::FindMany(kind);
    if (!rows) continue;
    for (const auto& row : *rows) {
      if (row && TableManager::Item::Find(row->Index) == row.get() &&
          GetItemIndex(row->Index) >= 0) {
        return true;
      }
    }
  }
  return false;
}

// ---- Changes ----

void ItemManager::ImportItem(const Shared<D::SItem>& item) {
  if (!item) return;
  const int32_t index = GetItemIndex(item->tableid);
  if (index < 0) {
    if (item->count >= 1) Append(OwnStack(*item));
  } else if (item->count < 1) {
    RemoveAt(static_cast<size_t>(index));
  } else {
    // A new stack of the same table id at the same position: the index holds, and holders of
    // the old stack keep its count.
    (*m_liItemList)[index] = OwnStack(*item);
  }
  OnChangeItemValue.raise();
}

void ItemManager::ImportItem(const ItemList& items) {
  if (!items) return;
  for (const auto& item : *items) ImportItem(item);
}

// A reply's record stays the reply's: a reward popup shows it after the bag stored it, and the
// bag's stack grows in place with later gains, which must not change what that reward showed.
Shared<D::SItem> ItemManager::OwnStack(const D::SItem& item) {
  return std::make_shared<D::SItem>(item.tableid, item.count);
}

void ItemManager::CreateItem(const Shared<D::SItem>& item) {
  if (item) Append(OwnStack(*item));
}

void ItemManager::IncreaseItem(const Shared<D::SItem>& item, bool _invCallback) {
  if (item) {
    if (const Shared<D::SItem> stack = GetItem(item->tableid)) {
      // A sum past the count's range holds at its limit rather than turning negative; the next
      // absolute count from a reply brings the exact value.
      stack->count = engine::saturating_add(stack->count, item->count);
    } else {
      CreateItem(item);
    }
  }
  if (_invCallback) {
    SortItem();
    OnChangeItemValue.raise();
  }
}

void ItemManager::IncreaseItem(const ItemList& items) {
  if (!items) return;
  for (const auto& item : *items) IncreaseItem(item, false);
  SortItem();
  OnChangeItemValue.raise();
}

void ItemManager::DecreaseItem(const Shared<D::SItem>& item, bool _invCallback) {
  if (item) {
    const int32_t index = GetItemIndex(item->tableid);
    if (index >= 0) {
      D::SItem& stack = *(*m_liItemList)[index];
      stack.count = engine::saturating_sub(stack.count, item->count);
      if (stack.count < 1) RemoveAt(static_cast<size_t>(index));
    }
  }
  if (_invCallback) {
    SortItem();
    OnChangeItemValue.raise();
  }
}

void ItemManager::DecreaseItem(const ItemList& items) {
  if (!items) return;
  for (const auto& item : *items) DecreaseItem(item, false);
  SortItem();
  OnChangeItemValue.raise();
}

void ItemManager::SortItem() {
  // The kind of each stack is read once; the stable sort keeps the order within a kind, and a
  // stack without row has a kind like any other (None), so the order is strict and weak.
  // Positions are sorted rather than the records, then the records are moved once.
  auto& list = *m_liItemList;
  std::vector<std::pair<int32_t, uint32_t>> keyed;
  keyed.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    keyed.emplace_back(engine::to_underlying(KindOf(list[i])), static_cast<uint32_t>(i));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Shared<D::SItem>> sorted;
  sorted.reserve(list.size());
  for (const auto& [kind, pos] : keyed) sorted.push_back(std::move(list[pos]));
  list.swap(sorted);
  RebuildIndex();
}

// ---- Item/Use ----

void ItemManager::Send_UseItem(int32_t _tableid, int32_t _count, std::string _choice,
                               UseCallback callback) {
  ContentRequests::Net().Send_UseItem(
      true, Proto::ReqItemUse(UserToken(), _tableid, _count, std::move(_choice)),
      [this, callback = std::move(callback)](Shared<Proto::ResItemUse> res) {
        // 1. The used stack takes its new count.
        const int32_t index = GetItemIndex(res->tableid);
        if (index >= 0) {
          if (res->count < 1) {
            RemoveAt(static_cast<size_t>(index));
          } else {
            (*m_liItemList)[index]->count = res->count;
          }
        }
        // 2 to 4.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        OnChangeItemValue.raise();
        ContentRequests::Call(callback, res->gain);
      });
}
