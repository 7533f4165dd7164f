#pragma once
// The equipment screens' helper: the enhancement experience a piece carries (what it is worth
// fed into another piece), and the owned equipment folded into stacks of identical pieces
// (same table id, level and bonus id) for lists that show a count instead of one slot per piece.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/EquipmentTables.h"

// A stack of identical pieces: the first piece in list order, its equipment row, its equip id
// and the number of pieces.
struct EquipSetItem {
  Shared<ZKShare::Define::SEquip> Equip;
  const TableData::TableData_Equipment* Table = nullptr;
  int32_t Index = 0;
  int32_t Amount = 0;

  EquipSetItem(Shared<ZKShare::Define::SEquip> equip, const TableData::TableData_Equipment* table,
               int32_t index, int32_t amount)
      : Equip(std::move(equip)), Table(table), Index(index), Amount(amount) {}
};

class Helper_Equipment {
 public:
  // EquipManager's owned, unworn pieces (m_liEquipList), which the equipment manager installs;
  // without it the player owns nothing.
  static inline engine::Hook<SharedList<Shared<ZKShare::Define::SEquip>>()> OwnedEquipList{
      "Helper_Equipment::OwnedEquipList"};

  // The per-level experience steps of the piece's enhancement curve, the steps above 0 in order.
  static std::vector<int32_t> GetEnhanceEquipmentExperienceList(
      const TableData::TableData_Equipment& _equip);
  // The first `lv` steps (all when there are fewer), plus the row's EquipExp and the piece's own
  // experience.
  static int32_t GetEquipmentUpgradeExp(const ZKShare::Define::SEquip& _equip);
  // Stacks of the owned pieces, and of a list: in the order of each stack's first piece; empty
  // for a missing list.
  static std::vector<EquipSetItem> GetEquipSetItemList();
  static std::vector<EquipSetItem> GetEquipSetItemList(
      const SharedList<Shared<ZKShare::Define::SEquip>>& _liEquipList);
};

// The upgrade screen's order: ascending by the row's grade.
struct EquipSetItem_Update_Comparer_Sort {
  static int32_t Compare(const EquipSetItem& left, const EquipSetItem& right);
  bool operator()(const EquipSetItem& l, const EquipSetItem& r) const { return Compare(l, r) < 0; }
};

// The inventory's order, on the rows looked up again by table id: higher grade, higher level,
// higher slot (artifact, signature, boots, weapon, armour, helmet, none), higher piece type.
// A piece without row reads as the empty row (grade 0, slot and type NONE).
struct EquipSetItem_Inventory_Comparer_Sort {
  static int32_t Compare(const EquipSetItem& left, const EquipSetItem& right);
  bool operator()(const EquipSetItem& l, const EquipSetItem& r) const { return Compare(l, r) < 0; }
};
