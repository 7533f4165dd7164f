// The labyrinth's party: every owned hero and the hired mates with their carried HP and MP, the
// mates' table-given equipment, the server's conditions, the display order and the lookups.

#include <algorithm>
#include <string>
#include <tuple>

#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/heroes/HeroManager.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rows/DungeonTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"

namespace D = ZKShare::Define;
using D::GameValue::MAX_HP_RATIO;

namespace {

// The party is one list of entries, each joining a hero record to its carried HP and MP. Owned
// heroes come from the roster, while mates get records whose equipment is looked up in the tables.
// UpdateHeroList rebuilds the list with full HP, UpdateHeroConditions then lays the server's
// values over it, and both end in the display sort. Lookups scan by hero id and return pointers
// into the vector, so a pointer must not be kept across a rebuild, a new mate or a sort.
const std::vector<Shared<D::SHero>>& OwnedHeroes() {
  static const std::vector<Shared<D::SHero>> none;
  const auto& list = HeroManager::Instance()->GetHeroList();
  return list ? *list : none;
}

// The equipment list of a mate of that unit and grade from its grade's row.
SharedList<Shared<D::SEquip>> MateEquips(const TableData::TableData_Mazemateequip& row,
                                         int32_t tableId) {
  auto equips = MakeSharedList<Shared<D::SEquip>>();
  // The position in EquipSlotN is the part number, so the columns must follow the order of
  // EquipParts. A slot without a matching piece still adds an entry, which keeps the positions
  // aligned.
  for (size_t p = 0; p < row.EquipSlotN.size(); ++p)
    equips->push_back(
        MazeManager::FindMateEquipItem(tableId, row.EquipSlotN[p], static_cast<D::EquipParts>(p)));
  return equips;
}

}  // namespace

void MazeManager::UpdateHeroList(const SharedList<Shared<D::SMate>>& mateList) {
  m_mazeHeroDataList.clear();
  for (const Shared<D::SHero>& hero : OwnedHeroes())
    if (hero) m_mazeHeroDataList.emplace_back(hero, MAX_HP_RATIO, 0, false);
  if (mateList)
    for (const Shared<D::SMate>& mate : *mateList)
      if (mate) AddMate(*mate);
  // AddMate sorts after each mate it adds; this sort covers a party that no mate joined.
  SortHeroList();
}

void MazeManager::AddMate(const D::SMate& newMate) {
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(newMate.tableid);
  // A unit missing from the table only costs the mate its faction (0); a missing grade row below
  // keeps it out of the party.
  ConditionHeroData entry(newMate, unit ? unit->FactionID : 0, MAX_HP_RATIO, 0, true);
  const TableData::TableData_Mazemateequip* row =
      TableManager::Maze::MateEquip::Find(newMate.grade);
  if (!row) {
    DataFault("mate grade " + std::to_string(newMate.grade) + " has no equipment row");
    return;
  }
  entry.hero->equips = MateEquips(*row, newMate.tableid);
  m_mazeHeroDataList.push_back(std::move(entry));
  SortHeroList();
}

Shared<D::SHero> MazeManager::ConvertSMateCandidateToSHero(
    const D::SMateCandidate& sMateCandidate) {
  auto hero = std::make_shared<D::SHero>();
  hero->tableid = sMateCandidate.tableid;
  hero->level = sMateCandidate.level;
  hero->grade = sMateCandidate.grade;
  if (const auto* row = TableManager::Maze::MateEquip::Find(sMateCandidate.grade)) {
    hero->equips = MateEquips(*row, sMateCandidate.tableid);
  } else {
    DataFault("mate grade " + std::to_string(sMateCandidate.grade) + " has no equipment row");
  }
  return hero;
}

Shared<D::SEquip> MazeManager::FindMateEquipItem(int32_t tableId, int32_t equipGrade,
                                                 D::EquipParts equipParts) {
  auto equip = std::make_shared<D::SEquip>(0);
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(tableId);
  const std::string classType = unit ? unit->EquipmentType : std::string();
  if (const auto* row =
          TableManager::Equip::FindBySlotGradeClass(equipParts, equipGrade, classType))
    equip->tableid = row->Index;
  return equip;
}

// The keys are compared with greater, so larger values and true come first. Of two living heroes
// at level 50, the one with levelsync 0 has true in third place and leads; grade decides only
// after that. A fallen hero gets the same constant key whatever its level.
void MazeManager::SortHeroList() {
  // Two fallen heroes had no order between them; they compare equal (and keep their order), after
  // every living hero.
  std::ranges::stable_sort(m_mazeHeroDataList, std::greater<>{}, [](const ConditionHeroData& e) {
    const bool standing = e.hpPercent >= 1;
    const D::SHero* h = e.hero.get();
    if (!standing || !h) return std::tuple{standing, 0, false, 0};
    return std::tuple{standing, h->level, h->levelsync == 0, h->grade};
  });
}

void MazeManager::UpdateHeroConditions(const SharedList<Shared<D::SCondition>>& conditions) {
  // The reset comes first because the server's list is only laid over it: a hero it leaves out, or
  // the whole party when the list is null, ends up at the default condition.
  for (ConditionHeroData& entry : m_mazeHeroDataList) entry.SetDefaultCondition();
  if (conditions)
    for (const Shared<D::SCondition>& c : *conditions)
      if (c) SetHeroCondition(c->heroid, c->hp, c->mp);
  SortHeroList();
}

void MazeManager::SetHeroCondition(int32_t heroId, int32_t hp, int32_t mp) {
  // An id outside the party is ignored. Values are stored as given, without limits, and a repeated
  // id keeps its last values.
  if (ConditionHeroData* entry = FindMazeHeroData(heroId)) {
    entry->hpPercent = hp;
    entry->mpPercent = mp;
  }
}

ConditionHeroData* MazeManager::FindMazeHeroData(int32_t heroID) {
  for (ConditionHeroData& entry : m_mazeHeroDataList)
    if (entry.hero && entry.hero->heroid == heroID) return &entry;
  return nullptr;
}

const ConditionHeroData* MazeManager::FindMazeHeroData(int32_t heroID) const {
  // The cast only shares the search; the other overload changes nothing in the party.
  return const_cast<MazeManager*>(this)->FindMazeHeroData(heroID);
}

bool MazeManager::IsExistHero(int32_t heroId) const {
  const ConditionHeroData* entry = FindMazeHeroData(heroId);
  // The record needs no null check here, since the lookup skips entries without one.
  return entry && entry->hero->tableid > 0;
}

bool MazeManager::GetIsUsePerfume() const {
  // Only HP counts: a fallen hero differs from the full ratio just as a wounded one does, and
  // spent MP alone does not allow the perfume.
  return std::ranges::any_of(
      m_mazeHeroDataList, [](const ConditionHeroData& e) { return e.hpPercent != MAX_HP_RATIO; });
}

void MazeManager::HandleRefreshHeroLevel() {
  if (m_mazeHeroDataList.empty()) return;
  // Only the record pointer is exchanged. Mates are not in the roster, so they keep theirs unless
  // an owned hero has the same id, and no hero is added or removed.
  for (const Shared<D::SHero>& hero : OwnedHeroes())
    if (hero)
      if (ConditionHeroData* entry = FindMazeHeroData(hero->heroid)) entry->hero = hero;
  if (MazeUi* ui = Ui()) ui->RefreshHeroListPopup();
}

void MazeManager::HandleRefreshHeroLevelSingle(const D::SHero& sHero) {
  ConditionHeroData* entry = FindMazeHeroData(sHero.heroid);
  if (!entry) return;
  // The roster's own record when it holds the hero, so that the party shares it as after a
  // rebuild; a copy otherwise.
  for (const Shared<D::SHero>& hero : OwnedHeroes()) {
    if (hero && hero->heroid == sHero.heroid) {
      entry->hero = hero;
      return;
    }
  }
  entry->hero = std::make_shared<D::SHero>(sHero);
}
