/*
 * Tracks which item stacks and equipment groups are chosen as feed for one piece, and the level,
 * exp and gold that result. SetFeed supplies the entries and Release the starting state;
 * SetExperience then applies each change, and FastSelect goes through it too. Choices are stored
 * by key rather than by list position, and BuildRequest turns them into the two id lists of a
 * reinforce request.
 */
#include "content/items/EquipUpgradeFeed.h"

#include <algorithm>
#include <set>

#include "core/Utils.h"
#include "model/ItemType.h"
#include "tables/registry/Common.h"
#include "tables/registry/Item.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SystemTables.h"

namespace D = ZKShare::Define;

std::vector<Shared<D::SItem>> EquipUpgradeFeed::EnhanceItems(
    const SharedList<Shared<D::SItem>>& stacks) {
  std::vector<Shared<D::SItem>> out;
  if (!stacks) return out;
  for (const auto& item : *stacks) {
    if (!item) continue;
    const TableData::TableData_Item* row = TableManager::Item::Find(item->tableid);
    if (row && Utils::ParseEnum<ItemType>(row->Type, ItemType::None) == ItemType::Enhance)
      out.push_back(item);
  }
  return out;
}

std::vector<EquipSetItem> EquipUpgradeFeed::FeedGroups(const SharedList<Shared<D::SEquip>>& owned) {
  std::vector<EquipSetItem> groups = Helper_Equipment::GetEquipSetItemList(owned);
  // Groups without a table row or with no feed exp are dropped, since choosing them could not
  // raise the piece.
  std::erase_if(groups, [](const EquipSetItem& g) { return !g.Table || g.Table->EquipExp < 1; });
  std::stable_sort(groups.begin(), groups.end(), EquipSetItem_Update_Comparer_Sort());
  return groups;
}

int32_t EquipUpgradeFeed::EnhanceGold() {
  const TableData::TableData_Systembasic* row = TableManager::SystemBasic();
  // Without the row the rate is 0: FastSelect still adds exp, but no gold.
  return row ? row->EnhanceGold : 0;
}

void EquipUpgradeFeed::SetFeed(std::vector<Shared<D::SItem>> items,
                               std::vector<EquipSetItem> groups) {
  m_liScrollItem = std::move(items);
  m_liScrolEquipment = std::move(groups);
}

// The selection starts empty, with level and exp at the piece's own values. The lists given to
// SetFeed are kept, and expList is indexed by level.
void EquipUpgradeFeed::Release(const D::SEquip& piece, std::vector<int32_t> expList) {
  m_dicItemAmount.clear();
  m_curGold = 0;
  m_curExp = piece.exp;
  m_curLevel = piece.lv;
  m_liExpInfo = std::move(expList);
}

void EquipUpgradeFeed::Clear() {
  m_liExpInfo.clear();
  m_liScrollItem.clear();
  m_liScrolEquipment.clear();
  m_dicItemAmount.clear();
}

EquipUpgradeFeed::Key EquipUpgradeFeed::KeyOf(int32_t index) const {
  // The flag keeps the two kinds apart: an item with tableid 7 and a group with Index 7 get
  // different keys.
  if (IsItemIndex(index)) return {true, ItemAt(index) ? ItemAt(index)->tableid : 0};
  return {false, GroupAt(index).Index};
}

int32_t EquipUpgradeFeed::MaxOf(int32_t index) const {
  if (IsItemIndex(index)) return ItemAt(index) ? ItemAt(index)->count : 0;
  return GroupAt(index).Amount;
}

int32_t EquipUpgradeFeed::SelectedAmount(int32_t index) const {
  auto it = m_dicItemAmount.find(KeyOf(index));
  return it == m_dicItemAmount.end() ? 0 : it->second;
}

int32_t EquipUpgradeFeed::UnitExp(int32_t index) const {
  if (IsItemIndex(index)) {
    const TableData::TableData_Item* row =
        ItemAt(index) ? TableManager::Item::Find(ItemAt(index)->tableid) : nullptr;
    return row ? row->EquipExp : 0;
  }
  const EquipSetItem& group = GroupAt(index);
  return group.Equip ? Helper_Equipment::GetEquipmentUpgradeExp(*group.Equip) : 0;
}

int32_t EquipUpgradeFeed::NeededExp() const {
  // The level is used as an index below, so a negative or maximum level must return first.
  if (m_curLevel < 0 || IsMaxLevel()) return 0;
  return m_liExpInfo[static_cast<size_t>(m_curLevel)];
}

// The sign of exp selects adding or taking back. The amount is a positive count in both cases,
// while gold is added as given and so must be negative when taking back.
void EquipUpgradeFeed::SetExperience(int32_t index, int32_t amount, int32_t exp, int32_t gold) {
  if (!IsValidIndex(index)) return;
  m_curExp += exp;
  m_curGold += gold;
  const Key key = KeyOf(index);
  if (exp < 0) {
    auto it = m_dicItemAmount.find(key);
    if (it != m_dicItemAmount.end()) {
      it->second -= amount;
      // An entry that reaches 0 is erased, so BuildRequest does not send an item with amount 0.
      if (it->second <= 0) m_dicItemAmount.erase(it);
    }
    // Steps down while exp is negative, refunding the cost of each level. With steps 100 and 200,
    // taking back 350 at level 2 with 50 exp gives -300, then -100 at level 1, then 0 at level 0.
    while (m_curExp < 0 && m_curLevel > 0) {
      --m_curLevel;
      m_curExp += m_liExpInfo[static_cast<size_t>(m_curLevel)];
    }
    return;
  }
  m_dicItemAmount[key] += amount;
  // One addition can pass several levels: with steps 100 and 200, 350 exp from level 0 leaves
  // level 2 with 50. At the maximum level the loop stops and the remaining exp stays in m_curExp.
  while (m_curLevel >= 0 && !IsMaxLevel()) {
    const int32_t step = m_liExpInfo[static_cast<size_t>(m_curLevel)];
    if (m_curExp < step) break;
    m_curExp -= step;
    ++m_curLevel;
  }
}

bool EquipUpgradeFeed::FastSelect() {
  if (IsMaxLevel()) return false;
  const int32_t startLevel = m_curLevel;
  const int32_t gold = EnhanceGold();
  for (int32_t index = 0; index < Count() && m_curLevel == startLevel; ++index) {
    const int32_t max = MaxOf(index);
    // Starts from what is already chosen and adds one unit at a time, so it stops at the first
    // level gained. With 100 needed and units of 40, three are taken and 20 exp is left over.
    for (int32_t amount = SelectedAmount(index); amount < max; ++amount) {
      const int32_t exp = UnitExp(index);
      // A unit worth no exp cannot raise the level, so the rest of this entry is skipped.
      if (exp == 0) break;
      SetExperience(index, 1, exp, exp * gold);
      if (m_curLevel != startLevel) break;
    }
  }
  // On false the units added here stay selected.
  return m_curLevel != startLevel;
}

void EquipUpgradeFeed::BuildRequest(const SharedList<Shared<D::SEquip>>& owned,
                                    std::vector<int32_t>& itemIds,
                                    std::vector<int32_t>& equipIds) const {
  std::set<int32_t> taken;  // pieces already in the list, so each unit finds another
  for (const auto& [key, amount] : m_dicItemAmount) {
    if (key.first) {
      // Items are written as flat pairs: three of item 501 become 501, 3.
      itemIds.push_back(key.second);
      itemIds.push_back(amount);
      continue;
    }
    const int32_t index = key.second;  // a structured binding is not captured by every compiler
    const auto group = std::find_if(m_liScrolEquipment.begin(), m_liScrolEquipment.end(),
                                    [&](const EquipSetItem& g) { return g.Index == index; });
    if (group == m_liScrolEquipment.end() || !group->Equip || !owned) continue;
    const D::SEquip& like = *group->Equip;
    // Each unit takes the first alike piece not yet taken: with 11, 12 and 13 alike, an amount of
    // 2 gives 11 and 12. If too few are owned, the extra units add nothing.
    for (int32_t n = 0; n < amount; ++n) {
      for (const auto& piece : *owned) {
        if (!piece || taken.count(piece->equipid)) continue;
        if (piece->tableid != like.tableid || piece->lv != like.lv ||
            piece->bonusid != like.bonusid)
          continue;
        taken.insert(piece->equipid);
        equipIds.push_back(piece->equipid);
        break;
      }
    }
  }
}
