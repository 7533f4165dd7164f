#pragma once
// Rewards made by hand for tests, one builder per kind: the kind and its part's row and amount
// set, every other part left empty as in a new reward; and the amount of whichever part the kind
// selects.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/base/shared.h"
#include "model/define/ServerEnums.h"
#include "tables/rewards/Rewards.h"

namespace rewardtest {

inline Rewards OfKind(ZKShare::Define::Wealth kind) {
  Rewards r;
  r.wealth = kind;
  return r;
}

inline Rewards Gold(int64_t amount,
                    ZKShare::Define::Currency type = ZKShare::Define::Currency::GOLD) {
  Rewards r = OfKind(ZKShare::Define::Wealth::CURRENCY);
  r.Currency.CurrencyType = type;
  r.Currency.Amount = amount;
  return r;
}

inline Rewards Item(Shared<const TableData::TableData_Item> row, int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::ITEM);
  r.Item.tItem = std::move(row);
  r.Item.Amount = amount;
  return r;
}

inline Rewards Equip(Shared<const TableData::TableData_Equipment> row, int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::EQUIP);
  r.Equip.tEquipment = std::move(row);
  r.Equip.Amount = amount;
  return r;
}

inline Rewards Furniture(Shared<const TableData::TableData_Furniture> row, int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::FURNITURE);
  r.Furniture.tFurniture = std::move(row);
  r.Furniture.Amount = amount;
  return r;
}

inline Rewards UserExp(int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::USEREXP);
  r.UserExp.Amount = amount;
  return r;
}

inline Rewards VipPoint(int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::VIPPOINT);
  r.VipPoint.Amount = amount;
  return r;
}

inline Rewards ResetPoint(ZKShare::Define::ResetPointType type, int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::RESETPOINT);
  r.ResetPoint.PointType = type;
  r.ResetPoint.Amount = amount;
  return r;
}

inline Rewards DungeonItem(int32_t id, int64_t amount) {
  Rewards r = OfKind(ZKShare::Define::Wealth::DUNGEONITEM);
  r.DungeonItem.id = id;
  r.DungeonItem.Amount = amount;
  return r;
}

// One hero; grade 0 shows the unit's starting grade.
inline Rewards Hero(Shared<const TableData::TableData_Unitbase> unit, int32_t grade = 0) {
  Rewards r = OfKind(ZKShare::Define::Wealth::HERO);
  r.Hero.tUnit = std::move(unit);
  r.Hero.grade = grade;
  r.Hero.Amount = 1;
  return r;
}

// One skin, artifact or frame of an empty row.
inline Rewards Skin() {
  Rewards r = OfKind(ZKShare::Define::Wealth::SKIN);
  r.Skin.tSkin = std::make_shared<TableData::TableData_Skinbasic>();
  r.Skin.Amount = 1;
  return r;
}

inline Rewards Artifact() {
  Rewards r = OfKind(ZKShare::Define::Wealth::ARTIFACT);
  r.Artifact.tArtifact = std::make_shared<TableData::TableData_Artifact>();
  r.Artifact.tEquipment = std::make_shared<TableData::TableData_Equipment>();
  r.Artifact.Amount = 1;
  return r;
}

inline Rewards Frame() {
  Rewards r = OfKind(ZKShare::Define::Wealth::FRAME);
  r.Frame.tFrame = std::make_shared<TableData::TableData_Profileskin>();
  r.Frame.Amount = 1;
  return r;
}

// The amount of the part the kind selects; -1 for a kind no part belongs to.
inline int64_t AmountOf(const Rewards& r) {
  using ZKShare::Define::Wealth;
  switch (r.wealth) {
    case Wealth::CURRENCY:
      return r.Currency.Amount;
    case Wealth::ITEM:
      return r.Item.Amount;
    case Wealth::HERO:
      return r.Hero.Amount;
    case Wealth::EQUIP:
      return r.Equip.Amount;
    case Wealth::USEREXP:
      return r.UserExp.Amount;
    case Wealth::VIPPOINT:
      return r.VipPoint.Amount;
    case Wealth::RESETPOINT:
      return r.ResetPoint.Amount;
    case Wealth::SKIN:
      return r.Skin.Amount;
    case Wealth::ARTIFACT:
      return r.Artifact.Amount;
    case Wealth::DUNGEONITEM:
      return r.DungeonItem.Amount;
    case Wealth::FRAME:
      return r.Frame.Amount;
    case Wealth::FURNITURE:
      return r.Furniture.Amount;
    default:
      return -1;
  }
}

}  // namespace rewardtest
