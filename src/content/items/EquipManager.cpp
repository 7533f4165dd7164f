#include "content/items/EquipManager.h"

#include <algorithm>
#include <tuple>

#include "core/Utils.h"
#include "model/EquipSubType.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"

namespace D = ZKShare::Define;

std::vector<Shared<D::SEquip>> EquipManager::FindEquipListToType(D::EquipParts part,
                                                                 D::EquipmentType type) const {
  std::vector<Shared<D::SEquip>> out;
  for (const auto& piece : liUnequipped) {
    if (!piece) continue;
    const TableData::TableData_Equipment* row = TableManager::Equip::Find(piece->tableid);
    if (!row) continue;
    if (Utils::ParseEnum(row->EquipSlot, D::EquipParts::NONE) != part) continue;
    if (Utils::ParseEnum(row->ClassType, D::EquipmentType::NONE) != type) continue;
    out.push_back(piece);
  }
  return out;
}

void EquipManager::IncreaseEquipment(const SharedList<Shared<D::SEquip>>& pieces) {
  if (!pieces) return;
  for (const auto& piece : *pieces) {
    if (piece) liUnequipped.push_back(piece);
  }
  SortEquip();
}

void EquipManager::IncreaseEquipment(const Shared<D::SEquip>& piece) {
  if (piece) liUnequipped.push_back(piece);
}

void EquipManager::DecreaseEquipment(int32_t equipID) {
  auto found = std::find_if(liUnequipped.begin(), liUnequipped.end(),
                            [equipID](const auto& p) { return p && p->equipid == equipID; });
  if (found != liUnequipped.end()) liUnequipped.erase(found);
}

void EquipManager::EqualChangeEquipment(const SharedList<Shared<D::SEquip>>& before,
                                        const SharedList<Shared<D::SEquip>>& after) {
  IncreaseEquipment(before);
  if (!after) return;
  for (const auto& piece : *after) {
    if (piece) DecreaseEquipment(piece->equipid);
  }
}

void EquipManager::IncreaseEquipmentToHero(const D::SHero& hero, int32_t equipID) {
  if (!hero.equips) return;
  for (const auto& piece : *hero.equips) {
    if (piece && piece->equipid == equipID) {
      liUnequipped.push_back(piece);
      break;
    }
  }
  SortEquip();
}

void EquipManager::SortEquip() {
  // The keys are looked up once per piece, not once per comparison.
  using Key = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  std::vector<std::pair<Key, Shared<D::SEquip>>> keyed;
  keyed.reserve(liUnequipped.size());
  for (auto& piece : liUnequipped) {
    const TableData::TableData_Equipment* row =
        piece ? TableManager::Equip::Find(piece->tableid) : nullptr;
    Key key{row ? row->Grade : 0, piece ? piece->lv : 0,
            engine::to_underlying(row ? Utils::ParseEnum(row->EquipSlot, D::EquipParts::NONE)
                                      : D::EquipParts::NONE),
            engine::to_underlying(row ? Utils::ParseEnum(row->Type, EquipSubType::NONE)
                                      : EquipSubType::NONE)};
    keyed.emplace_back(key, std::move(piece));
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) liUnequipped[i] = std::move(keyed[i].second);
}
