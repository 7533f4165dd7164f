/*
 * Builds the opening battles' heroes straight from table rows, as new records on each call, so a
 * caller may change its troop without touching an earlier one.
 */
#include "content/quest/tutorial/OpeningTroop.h"

#include "tables/registry/Content.h"
#include "tables/registry/Unit.h"
#include "tables/rows/TutorialTables.h"
#include "tables/rows/UnitTables.h"

namespace TutorialOpening {

SharedList<Shared<ZKShare::Define::SHero>> MakeOpeningTroop() {
  namespace D = ZKShare::Define;
  auto troop = MakeSharedList<Shared<D::SHero>>();
  for (const auto& row : TableManager::Tutorial::BattleHero::FindAll()) {
    if (!row) continue;
    auto hero = std::make_shared<D::SHero>();
    hero->tableid = row->Hero1_ID;
    hero->grade = row->Hero_Grade;
    hero->level = row->Hero_LV;
    // Without a unit row the hero still joins the troop, with its faction left at the record's
    // default.
    if (const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(row->Hero1_ID))
      hero->factionid = unit->FactionID;
    // The list is created even when the row has no equipment, so it is empty rather than null.
    hero->equips = MakeSharedList<Shared<D::SEquip>>();
    // An empty equipment cell reads 0: no piece there.
    for (int32_t id : row->Hero_EquipN) {
      if (id > 0) hero->equips->push_back(std::make_shared<D::SEquip>(id));
    }
    troop->push_back(std::move(hero));
  }
  return troop;
}

}  // namespace TutorialOpening
