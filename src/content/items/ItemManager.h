#pragma once
// The player's item inventory: one stack (table id and count) per item kind held. It is filled
// from the first data after login and afterwards changed only by replies: a reply's stack
// records are written as absolute counts (ImportItem), reward bags are added (IncreaseItem,
// through Helper_Reward::UpdateReward) and what the client spends itself is subtracted
// (DecreaseItem). The bag keeps stacks of its own: a record given to it is copied, never stored,
// so a reply's or reward's record keeps what it showed. GetItem returns the bag's stack, so a
// later change of that stack is seen through it until the stack is replaced. Counts hold at the
// limits of int32_t. Screens read the stacks through the lookups and follow OnChangeItemValue.
//
// Beside the list the manager keeps an index of the position of the first stack of each table
// id, so that the lookups of a large inventory need no scan; every change of the list here
// keeps it in step.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/ItemType.h"
#include "model/define/HeroRecords.h"
#include "model/define/SProperty.h"

namespace TableData {
struct TableData_Item;
}

class ItemManager : public Singleton::Data::SingletonData<ItemManager> {
 public:
  using ItemList = SharedList<Shared<ZKShare::Define::SItem>>;
  using UseCallback = std::function<void(Shared<ZKShare::Define::SProperty>)>;

  ItemManager();

  // Raised after the list changed; which operations raise it is written beside each.
  static inline engine::Signal<> OnChangeItemValue;

  // The login token every request carries.
  const engine::Secret& UserToken() const;

  // ---- Loading ----
  // The login data: that list object becomes the inventory and is sorted (stacks of count 0
  // stay); none empties the inventory. Raises no event.
  void SetItemList(ItemList items);
  // The stacks, in inventory order. Change them only through the operations below.
  const ItemList& GetItemList() const { return m_liItemList; }

  // ---- Lookups (the first stack of a table id) ----
  // Its position, or -1.
  int32_t GetItemIndex(int32_t tableid) const;
  // The stored record, or none.
  Shared<ZKShare::Define::SItem> GetItem(int32_t tableid) const;
  // Its count, 0 without a stack.
  int32_t GetItemAmount(int32_t tableid) const;
  // True when a stack exists and holds at least `amount`; false without a stack, whatever the
  // amount (0 and below included).
  bool IsVaildItemAmount(int32_t tableid, int64_t amount) const;
  // The kind an Item row's Type text names; None for any other text.
  static ItemType GetItemType(std::string_view type);
  // The row's localized Description with its localized Name as the one parameter; "" without a
  // row.
  static std::string GetItemDesc(const TableData::TableData_Item* row);
  // The inventory's red dot: some soul stone's owned amount reaches its row's Count (a Count of
  // 0 or below lights it with none held), or a stack is a box (item kinds Choiceitem to Random).
  // A stack without an Item row does not count.
  bool GetItemReddot() const;

  // ---- Changes ----
  // Absolute count: none does nothing (no event). Without a stack a copy of the record is
  // appended when its count is at least 1; with one, a count below 1 removes the stack and any
  // other count puts a copy in its place. Then the event, also when nothing was added. No sort.
  void ImportItem(const Shared<ZKShare::Define::SItem>& item);
  // Each record as above, one event per record (none for an empty list); no sort.
  void ImportItem(const ItemList& items);
  // The stack grows by the record's count (in place, holding at the limits), else a copy of the
  // record is appended whatever its count. The sort and the event follow only with `_invCallback`.
  void IncreaseItem(const Shared<ZKShare::Define::SItem>& item, bool _invCallback);
  // None does nothing; else each record without sort or event, then one sort and one event
  // (also for an empty list).
  void IncreaseItem(const ItemList& items);
  // Appends a copy of the record at the end; none does nothing.
  void CreateItem(const Shared<ZKShare::Define::SItem>& item);
  // The stack shrinks by the record's count (holding at the limits) and goes below 1; no stack,
  // no change. The sort and the event follow only with `_invCallback`, also without a stack.
  void DecreaseItem(const Shared<ZKShare::Define::SItem>& item, bool _invCallback);
  // None does nothing; else each record without sort or event, then one sort and one event.
  void DecreaseItem(const ItemList& items);
  // Orders the stacks by the item kind of their rows (a stack without row counts as None),
  // keeping the order of stacks of one kind.
  void SortItem();

  // ---- Item/Use ----
  // Uses `_count` of the item (`_choice`: the picked entries of a choice box, else ""). The reply
  // sets the stack of its table id to its count (below 1 removes it; no stack, no change), then
  // the currency and the gain are applied (Helper_Reward::UpdateReward), the event is raised and
  // the callback gets the gain. A failed use changes nothing and calls back nobody.
  void Send_UseItem(int32_t _tableid, int32_t _count, std::string _choice, UseCallback callback);

 protected:
  bool InitInstance() override { return true; }
  // Empties the list and drops every subscriber of the event.
  void ReleaseInstance() override;

 private:
  // Removes the stack at `index` and re-indexes the stacks after it.
  void RemoveAt(size_t index);
  // Appends the record and indexes it when it is its table id's first stack.
  void Append(const Shared<ZKShare::Define::SItem>& item);
  void RebuildIndex() const;
  // The bag's own stack of a record's table id and count.
  static Shared<ZKShare::Define::SItem> OwnStack(const ZKShare::Define::SItem& item);

  ItemList m_liItemList;
  // Table id to the position of its first stack. Rebuilt on demand when the list changed size
  // behind the manager's back (a caller writing GetItemList()).
  mutable engine::OrderedMap<int32_t, uint32_t> m_index;
  mutable size_t m_indexedSize = 0;
};
