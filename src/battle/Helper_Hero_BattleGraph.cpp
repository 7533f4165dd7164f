// A recorded fight's statistics text read into statistics values. The text comes from the server:
// it is read whole or not at all, and nothing indexes past the text, the values or the lists.

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/Helper_Hero.h"
#include "engine/base/strings.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace D = ZKShare::Define;
using Helper_Hero::BattleGraphValues;

constexpr size_t kPartsPerValue = 3;

// One value per three parts; none for a part count that is not a multiple of three or a part that
// does not read (damage as an integer, the other two as decimals; the readers take '.' only).
BattleGraphValues ReadValues(const std::string& statistics) {
  if (statistics.empty()) return {};
  const std::vector<std::string> parts = engine::split(statistics, ';');
  if (parts.size() % kPartsPerValue != 0) return {};
  BattleGraphValues values;
  values.reserve(parts.size() / kPartsPerValue);
  for (size_t i = 0; i < parts.size(); i += kPartsPerValue) {
    const std::optional<int64_t> damage = engine::parse_int64(parts[i]);
    const std::optional<double> hit = engine::parse_double(parts[i + 1]);
    const std::optional<double> heal = engine::parse_double(parts[i + 2]);
    if (!damage || !hit || !heal) return {};
    auto value = std::make_shared<Battle::BattleGraphValue>();
    value->TotalDamage = static_cast<double>(*damage);
    value->TotalHit = *hit;
    value->TotalHeal = *heal;
    values.push_back(std::move(value));
  }
  return values;
}

// The value numbered `at`, filled from the unit's row with the level and grade; nothing when the
// value or the row is missing.
void Fill(BattleGraphValues& values, int64_t at, int32_t unitID, int32_t level, int32_t grade) {
  if (at < 0 || at >= static_cast<int64_t>(values.size())) return;
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(unitID);
  if (!row) return;
  values[static_cast<size_t>(at)]->UpdateUnitInfo(row->SkeletonDataName, row->ID, row->FactionID,
                                                  level, grade);
}

// Each hero of a side at its slot past `first`, with its shown unit.
template <class Hero>
void PlaceHeroes(BattleGraphValues& values, const SharedList<Shared<Hero>>& heroes, int64_t first) {
  if (!heroes) return;
  for (const auto& hero : *heroes) {
    if (!hero || hero->slot < 0 ||
        hero->slot >= static_cast<int32_t>(Helper_Hero::kArenaGraphSideCount))
      continue;
    Fill(values, first + hero->slot, hero->GetSkinID(), hero->level, hero->grade);
  }
}

constexpr int64_t kOtherSide = static_cast<int64_t>(Helper_Hero::kArenaGraphSideCount);

}  // namespace

BattleGraphValues Helper_Hero::ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<D::SSmallHero>>& heroes,
    const SharedList<Shared<UnitSpawnInfo>>& enemies) {
  BattleGraphValues values = ReadValues(statistics);
  PlaceHeroes(values, heroes, 0);
  if (enemies) {
    for (size_t k = 0; k < enemies->size(); ++k) {
      const Shared<UnitSpawnInfo>& enemy = (*enemies)[k];
      if (enemy)
        Fill(values, kOtherSide + static_cast<int64_t>(k), enemy->unitID, enemy->unitLV,
             enemy->unitGrade);
    }
  }
  return values;
}

BattleGraphValues Helper_Hero::ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<D::SSmallHero>>& attackers,
    const SharedList<Shared<D::SSmallHero>>& defenders) {
  BattleGraphValues values = ReadValues(statistics);
  PlaceHeroes(values, attackers, 0);
  PlaceHeroes(values, defenders, kOtherSide);
  return values;
}

BattleGraphValues Helper_Hero::ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<D::SBattleHero>>& allies,
    const SharedList<Shared<D::SBattleHero>>& enemies) {
  BattleGraphValues values = ReadValues(statistics);
  PlaceHeroes(values, allies, 0);
  PlaceHeroes(values, enemies, kOtherSide);
  return values;
}
