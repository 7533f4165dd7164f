#include "tables/rewards/Rewards.h"

#include "engine/base/numeric.h"

using ZKShare::Define::Wealth;

int32_t HERO_Rewards::Grade() const {
  if (grade != 0) return grade;
  // A hero reward without an explicit grade shows the unit's starting grade; without its unit
  // row there is none to show.
  return tUnit ? tUnit->INITGrade : 0;
}

namespace {

// Two rows are the same row when both are present and their keys are equal; a reward that lost
// its row cannot be told apart from another, so it is merged with none.
template <class Row, class KeyFn>
bool SameRow(const Shared<const Row>& a, const Shared<const Row>& b, KeyFn key) {
  return a && b && key(*a) == key(*b);
}

// The amount of the active part for the kinds that count, nullptr for the kinds whose rewards
// are counted one by one (heroes, skins, artifacts, frames) and for unnamed kinds.
template <class R>
auto CountedAmount(R& r) -> decltype(&r.Currency.Amount) {
  switch (r.wealth) {
    case Wealth::CURRENCY:
      return &r.Currency.Amount;
    case Wealth::ITEM:
      return &r.Item.Amount;
    case Wealth::EQUIP:
      return &r.Equip.Amount;
    case Wealth::USEREXP:
      return &r.UserExp.Amount;
    case Wealth::VIPPOINT:
      return &r.VipPoint.Amount;
    case Wealth::RESETPOINT:
      return &r.ResetPoint.Amount;
    case Wealth::DUNGEONITEM:
      return &r.DungeonItem.Amount;
    case Wealth::FURNITURE:
      return &r.Furniture.Amount;
    default:
      return nullptr;
  }
}

bool SameReward(const Rewards& a, const Rewards& b) {
  switch (a.wealth) {
    case Wealth::CURRENCY:
      return a.Currency.CurrencyType == b.Currency.CurrencyType;
    case Wealth::ITEM:
      return SameRow(a.Item.tItem, b.Item.tItem, [](const auto& r) { return r.Index; });
    case Wealth::EQUIP:
      return SameRow(a.Equip.tEquipment, b.Equip.tEquipment, [](const auto& r) { return r.Index; });
    case Wealth::USEREXP:
    case Wealth::VIPPOINT:
      return true;
    case Wealth::RESETPOINT:
      return a.ResetPoint.PointType == b.ResetPoint.PointType;
    case Wealth::DUNGEONITEM:
      return a.DungeonItem.id == b.DungeonItem.id;
    case Wealth::FURNITURE:
      return SameRow(a.Furniture.tFurniture, b.Furniture.tFurniture,
                     [](const auto& r) { return r.FurnitureID; });
    default:
      return false;  // heroes, skins, artifacts, frames, unnamed kinds
  }
}

}  // namespace

std::pair<Rewards, bool> operator+(const Rewards& a, const Rewards& b) {
  if (a.wealth != b.wealth || !SameReward(a, b)) return {a, false};
  Rewards sum = a;
  int64_t* amount = CountedAmount(sum);
  if (!amount) return {a, false};
  *amount = engine::wrap_add(*amount, *CountedAmount(b));
  return {sum, true};
}

Rewards operator+(const Rewards& a, int32_t n) {
  Rewards out = a;
  if (int64_t* amount = CountedAmount(out)) {
    *amount = engine::wrap_add(*amount, static_cast<int64_t>(n));
  }
  return out;
}

Rewards operator*(const Rewards& a, int32_t n) { return a * static_cast<int64_t>(n); }

Rewards operator*(const Rewards& a, int64_t n) {
  Rewards out = a;
  if (int64_t* amount = CountedAmount(out)) *amount = engine::wrap_mul(*amount, n);
  return out;
}
