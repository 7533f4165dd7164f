// The arena history's statistics text read into statistics values. The text comes from the
// server: every part is read with a bounds check, and nothing indexes past the text or the lists.

#include <string>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/Helper_Hero.h"
#include "engine/base/strings.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace {

constexpr size_t kPartsPerPosition = 3;

// The unit fields of the heroes of one side, each at its slot past `first`.
void PlaceHeroes(std::vector<Shared<Battle::BattleGraphValue>>& values,
                 const SharedList<Shared<ZKShare::Define::SSmallHero>>& heroes, size_t first) {
  if (!heroes) return;
  for (const auto& hero : *heroes) {
    if (!hero || hero->slot < 0 ||
        static_cast<size_t>(hero->slot) >= Helper_Hero::kArenaGraphSideCount)
      continue;
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero->tableid);
    const TableData::TableData_Unitbase* look = TableManager::Unit::Base::Find(hero->GetSkinID());
    if (look == nullptr) look = unit;
    values[first + static_cast<size_t>(hero->slot)]->UpdateUnitInfo(
        look ? look->SkeletonDataName : std::string(), hero->tableid, unit ? unit->FactionID : 0,
        hero->level, hero->grade);
  }
}

}  // namespace

std::vector<Shared<Battle::BattleGraphValue>> Helper_Hero::ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<ZKShare::Define::SSmallHero>>& attackers,
    const SharedList<Shared<ZKShare::Define::SSmallHero>>& defenders) {
  const std::vector<std::string> parts = engine::split(statistics, ';');
  auto part = [&parts](size_t at) {
    return at < parts.size() ? engine::parse_double(parts[at]).value_or(0.0) : 0.0;
  };
  std::vector<Shared<Battle::BattleGraphValue>> values;
  for (size_t position = 0; position < 2 * kArenaGraphSideCount; ++position) {
    auto value = std::make_shared<Battle::BattleGraphValue>();
    const size_t first = position * kPartsPerPosition;
    value->TotalDamage = part(first);
    value->TotalHit = part(first + 1);
    value->TotalHeal = part(first + 2);
    values.push_back(std::move(value));
  }
  PlaceHeroes(values, attackers, 0);
  PlaceHeroes(values, defenders, kArenaGraphSideCount);
  return values;
}
