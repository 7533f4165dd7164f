/*
 * Turns the equipment tables' enhancement curves into experience totals and folds lists of pieces
 * into counted stacks. The total builds on the step list, which leaves out non-positive steps.
 * Each stack keeps its first piece and a borrowed pointer to that piece's row, which is null when
 * the table id has no row. Both comparers therefore give a missing row neutral values instead of
 * reading through it.
 */
#include "tables/Helper_Equipment.h"

#include <compare>
#include <tuple>

#include "core/Utils.h"
#include "engine/base/ordering.h"
#include "model/EquipSubType.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Equip.h"

using ZKShare::Define::SEquip;

std::vector<int32_t> Helper_Equipment::GetEnhanceEquipmentExperienceList(
    const TableData::TableData_Equipment& _equip) {
  std::vector<int32_t> steps;
  const TableData::TableData_Enhanceequip* curve =
      TableManager::Equip::Enhance::Find(_equip.EnhanceEquip);
  if (!curve) return steps;
  for (int32_t step : curve->GradeExpN) {
    // Dropping a step closes the gap: 100, 0, 200 becomes 100, 200, so level 2 already counts both
    // remaining steps.
    if (step > 0) steps.push_back(step);
  }
  return steps;
}

int32_t Helper_Equipment::GetEquipmentUpgradeExp(const SEquip& _equip) {
  const TableData::TableData_Equipment* row = TableManager::Equip::Find(_equip.tableid);
  if (!row) return _equip.exp;
  const std::vector<int32_t> steps = GetEnhanceEquipmentExperienceList(*row);
  int32_t sum = 0;
  // With steps 100, 200, 300, level 2 adds 300. The signed comparison ends the loop at once for a
  // negative level, which an unsigned one would read as huge.
  for (size_t i = 0; i < steps.size() && static_cast<int64_t>(i) < _equip.lv; ++i) sum += steps[i];
  return sum + row->EquipExp + _equip.exp;
}

std::vector<EquipSetItem> Helper_Equipment::GetEquipSetItemList() {
  return GetEquipSetItemList(OwnedEquipList ? OwnedEquipList() : nullptr);
}

std::vector<EquipSetItem> Helper_Equipment::GetEquipSetItemList(
    const SharedList<Shared<SEquip>>& _liEquipList) {
  std::vector<EquipSetItem> stacks;
  if (!_liEquipList) return stacks;
  auto same = [](const SEquip& a, const SEquip& b) {
    return a.tableid == b.tableid && a.lv == b.lv && a.bonusid == b.bonusid;
  };
  for (const Shared<SEquip>& piece : *_liEquipList) {
    if (!piece) continue;
    bool counted = false;
    for (EquipSetItem& stack : stacks) {
      // The stack's piece can be dereferenced because null entries are skipped before a stack is
      // made.
      if (same(*stack.Equip, *piece)) {
        ++stack.Amount;
        counted = true;
        break;
      }
    }
    if (!counted) {
      stacks.emplace_back(piece, TableManager::Equip::Find(piece->tableid), piece->equipid, 1);
    }
  }
  return stacks;
}

namespace {

int32_t GradeOf(const TableData::TableData_Equipment* row) { return row ? row->Grade : 0; }

}  // namespace

int32_t EquipSetItem_Update_Comparer_Sort::Compare(const EquipSetItem& left,
                                                   const EquipSetItem& right) {
  return engine::sign(GradeOf(left.Table) <=> GradeOf(right.Table));
}

int32_t EquipSetItem_Inventory_Comparer_Sort::Compare(const EquipSetItem& left,
                                                      const EquipSetItem& right) {
  auto key = [](const EquipSetItem& s) {
    const TableData::TableData_Equipment* row =
        s.Equip ? TableManager::Equip::Find(s.Equip->tableid) : nullptr;
    const auto parts = row ? Utils::ParseEnum(row->EquipSlot, ZKShare::Define::EquipParts::NONE)
                           : ZKShare::Define::EquipParts::NONE;
    const auto type = row ? Utils::ParseEnum(row->Type, EquipSubType::NONE) : EquipSubType::NONE;
    return std::tuple{GradeOf(row), s.Equip ? s.Equip->lv : 0, static_cast<int32_t>(parts),
                      static_cast<int32_t>(type)};
  };
  // Swapping the sides makes the order descending, and the tuple compares grade first: grade 5 at
  // level 1 comes before grade 4 at level 60.
  return engine::sign(key(right) <=> key(left));
}
