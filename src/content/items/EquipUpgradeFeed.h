#pragma once
// The feed of an equipment upgrade and its preview: the reinforce items and groups of owned pieces
// that can be fed to a piece, what the player chose of them, and the level, experience and gold
// that choice gives. The upgrade screen draws it and sends its request lists.
//
// The feed list shows the item stacks first (data indices 0 .. items - 1), then the groups. The
// experience list holds per level the experience from that level to the next; its length is the
// highest level. Only what was added can be taken away, so the preview never goes below the
// piece's own level and experience; at the highest level the surplus stays in the experience.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "tables/Helper_Equipment.h"

class EquipUpgradeFeed {
 public:
  // A selection key: an item by its table id, a group by the equip id of its first piece.
  using Key = std::pair<bool, int32_t>;  // (is item, id)

  // The owned item stacks whose row's kind is Enhance, in inventory order.
  static std::vector<Shared<ZKShare::Define::SItem>> EnhanceItems(
      const SharedList<Shared<ZKShare::Define::SItem>>& stacks);
  // The groups of equal owned pieces whose row's EquipExp is at least 1, by row grade ascending
  // (equal grades keep the grouping's order).
  static std::vector<EquipSetItem> FeedGroups(
      const SharedList<Shared<ZKShare::Define::SEquip>>& owned);
  // The gold one experience point costs (the system row's EnhanceGold; 0 before the tables).
  static int32_t EnhanceGold();

  void SetFeed(std::vector<Shared<ZKShare::Define::SItem>> items, std::vector<EquipSetItem> groups);
  // Empties the selection: the preview is the piece's own level and experience, no gold.
  void Release(const ZKShare::Define::SEquip& piece, std::vector<int32_t> expList);

  int32_t Count() const {
    return static_cast<int32_t>(m_liScrollItem.size() + m_liScrolEquipment.size());
  }
  bool IsItemIndex(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_liScrollItem.size();
  }
  bool IsValidIndex(int32_t index) const { return index >= 0 && index < Count(); }
  Key KeyOf(int32_t index) const;
  // The row's most: the stack's count or the group's amount.
  int32_t MaxOf(int32_t index) const;
  int32_t SelectedAmount(int32_t index) const;
  // One unit's experience: the item row's EquipExp, or what the group's first piece gives.
  int32_t UnitExp(int32_t index) const;
  const Shared<ZKShare::Define::SItem>& ItemAt(int32_t index) const {
    return m_liScrollItem[static_cast<size_t>(index)];
  }
  const EquipSetItem& GroupAt(int32_t index) const {
    return m_liScrolEquipment[static_cast<size_t>(index) - m_liScrollItem.size()];
  }

  int32_t HighestLevel() const { return static_cast<int32_t>(m_liExpInfo.size()); }
  bool IsMaxLevel() const { return m_curLevel >= HighestLevel(); }
  // The experience from the preview level to the next; 0 at the highest level.
  int32_t NeededExp() const;

  // Adds (exp >= 0) or takes away (exp < 0) `amount` units of the row at `index` worth `exp`
  // experience and `gold` gold, moving the preview level across the steps it passes.
  void SetExperience(int32_t index, int32_t amount, int32_t exp, int32_t gold);
  // Adds feed in list order, from what each row already has, until the level changed; nothing at
  // the highest level. True when the level changed.
  bool FastSelect();

  // The request lists: per item entry its table id then its amount; per group entry, amount
  // times, the equip id of another owned piece with the group's table id, level and bonus (none
  // added when no further piece is found). The owned list is left as it is: the reply removes
  // the fed pieces, so a failed request loses none.
  void BuildRequest(const SharedList<Shared<ZKShare::Define::SEquip>>& owned,
                    std::vector<int32_t>& itemIds, std::vector<int32_t>& equipIds) const;

  bool IsEmpty() const { return m_dicItemAmount.empty(); }
  const std::map<Key, int32_t>& Selection() const { return m_dicItemAmount; }
  const std::vector<int32_t>& ExpList() const { return m_liExpInfo; }
  void Clear();

  int32_t m_curLevel = 0;
  int32_t m_curExp = 0;
  int32_t m_curGold = 0;

 private:
  std::vector<Shared<ZKShare::Define::SItem>> m_liScrollItem;
  std::vector<EquipSetItem> m_liScrolEquipment;
  std::vector<int32_t> m_liExpInfo;
  std::map<Key, int32_t> m_dicItemAmount;
};
