/*
 * Carries one upgrade from stored furniture to the ids it consumes. Materials filters and orders
 * the groups, ClearInsertExperienceInfo builds the experience table a Choice is made from, and
 * Choice tracks the previewed level while pieces are picked or taken back. FeedPieces then turns
 * the chosen counts into piece ids, and RemoveFedPieces takes such ids out of the manager's own
 * pieces. Choices are keyed by the first piece's id of a group, so FeedPieces needs the material
 * list the choice was made with: a key that matches no group feeds nothing.
 */
#include "content/housing/FurnitureUpgrade.h"

#include <algorithm>
#include <set>

#include "content/housing/DefineHousing.h"
#include "content/housing/HousingManager.h"
#include "tables/registry/Housing.h"

namespace FurnitureUpgrade {

namespace {

const TableData::TableData_Furniture* UpgradeMaterialRow(const HousingObjSet& set) {
  return TableManager::Housing::Furniture::Find(set.tableId);
}

}  // namespace

std::vector<HousingObjSet> Materials(const std::vector<HousingObjSet>& groups, int32_t upgradedId) {
  struct Keyed {
    int32_t rank;
    const HousingObjSet* set;
  };
  std::vector<HousingObjSet> others;
  others.reserve(groups.size());
  // Each group is copied, so erasing the upgraded piece leaves the caller's list as it was.
  for (HousingObjSet set : groups) {
    if (upgradedId != 0)
      std::erase_if(set.ObjectList,
                    [upgradedId](const auto& o) { return o && o->housingobjid == upgradedId; });
    others.push_back(std::move(set));
  }
  // The entries point into `others`, which must not change from here until the copies are made at
  // the end.
  std::vector<Keyed> kept;
  for (const HousingObjSet& set : others) {
    const auto* row = UpgradeMaterialRow(set);
    if (!row || set.IsLock() || set.ObjectList.empty()) continue;
    if (!TableManager::Housing::Furniture::LevelUp::FindExp(row->Furniture_Grade)) continue;
    kept.push_back({DefineHousing::GradeRank(row->Furniture_Grade), &set});
  }
  std::ranges::stable_sort(kept, [](const Keyed& a, const Keyed& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.set->lv != b.set->lv) return a.set->lv < b.set->lv;
    return a.set->tableId > b.set->tableId;
  });
  std::vector<HousingObjSet> out;
  out.reserve(kept.size());
  for (const Keyed& k : kept) out.push_back(*k.set);
  return out;
}

std::vector<int32_t> ClearInsertExperienceInfo(const TableData::TableData_Furniture& row) {
  const auto& rows = TableManager::Housing::Furniture::LevelUp::FindAll();
  const int32_t top = HousingManager::GetMaxLevelFurniture(row.FurnitureID);
  // With a top level of 5 and 10 rows this gives min(4, 9) = 4 entries. A piece without effect
  // levels has top 0, which clamps to an empty table, so its Choice is at the maximum from the
  // start.
  const auto n = std::max(0, std::min(top - 1, static_cast<int32_t>(rows.size()) - 1));
  std::vector<int32_t> table(static_cast<size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    const auto& levelRow = rows[static_cast<size_t>(i)];
    // A row naming a level the table does not hold would write outside it.
    if (!levelRow || levelRow->FurnitrueLevel < 1 || levelRow->FurnitrueLevel > n) continue;
    table[static_cast<size_t>(levelRow->FurnitrueLevel - 1)] =
        TableData::GetFurnitureLevelupGradeExp(*levelRow, row.Furniture_Grade).value_or(0);
  }
  return table;
}

int32_t Choice::ChosenOf(int32_t key) const {
  auto it = m_chosen.find(key);
  return it == m_chosen.end() ? 0 : it->second;
}

void Choice::SetExperience(int32_t key, int32_t amount, int32_t exp) {
  // With table {100, 200}, level 0 and 50 held, adding 270 makes 320, which pays 100 and then 200
  // and ends at level 2 with 20. Taking 270 back gives -250, then -50 at level 1 and 50 at level
  // 0. `amount` is positive in both directions; the sign of `exp` alone picks the branch.
  m_exp += exp;
  if (exp < 0) {
    if (auto it = m_chosen.find(key); it != m_chosen.end()) {
      it->second -= amount;
      if (it->second <= 0) m_chosen.erase(it);
    }
    while (m_exp < 0 && m_level > 0) {
      --m_level;
      m_exp += m_table[static_cast<size_t>(m_level)];
    }
    return;
  }
  m_chosen[key] += amount;
  // The level test must come first, as the table has no entry at MaxLevel().
  while (m_level < MaxLevel() && m_exp >= m_table[static_cast<size_t>(m_level)]) {
    m_exp -= m_table[static_cast<size_t>(m_level)];
    ++m_level;
  }
}

bool Choice::FastSelect(const std::vector<HousingObjSet>& materials,
                        const std::function<int32_t(const HousingObjSet&)>& worth) {
  if (AtMax()) return false;
  const int32_t start = m_level;
  for (const HousingObjSet& set : materials) {
    const int32_t key = set.GetFirstId();
    const int32_t value = worth(set);
    while (ChosenOf(key) < set.GetCount() && m_level == start) {
      // A worth of zero would use up the group for no gain, and a negative one would take the
      // take-back branch, so the count would never be reached.
      if (value <= 0) break;
      SetExperience(key, 1, value);
    }
    if (m_level != start) return true;
  }
  // The pieces added on the way stay chosen even though the level did not rise.
  return false;
}

std::vector<int32_t> FeedPieces(const std::vector<HousingObjSet>& materials,
                                const std::map<int32_t, int32_t>& chosen,
                                const std::vector<Shared<ZKShare::Define::SHousingObj>>& objects,
                                int32_t upgradedId) {
  std::vector<int32_t> feed;
  std::set<int32_t> taken{upgradedId};
  for (const auto& entry : chosen) {
    const int32_t key = entry.first;
    const int32_t count = entry.second;
    auto set = std::ranges::find_if(
        materials, [key](const HousingObjSet& s) { return s.GetFirstId() == key; });
    if (set == materials.end()) continue;
    // front() needs a group with at least one piece, which Materials ensures by dropping emptied
    // groups.
    const auto& first = set->ObjectList.front();
    for (int32_t i = 0; i < count; ++i) {
      auto piece = std::ranges::find_if(objects, [&](const auto& o) {
        return o && o->tableid == set->tableId && o->lv == set->lv && !o->loc &&
               o->exp == first->exp && !o->locking && !taken.contains(o->housingobjid);
      });
      if (piece == objects.end()) continue;
      taken.insert((*piece)->housingobjid);
      feed.push_back((*piece)->housingobjid);
    }
  }
  return feed;
}

}  // namespace FurnitureUpgrade

void HousingManager::RemoveFedPieces(const std::vector<int32_t>& housingObjIds) {
  RemoveOwn(housingObjIds);
  UpdateObjectSetList();
}
