#pragma once
// The rules of feeding stored furniture into one piece: the material groups offered, the
// experience table R of the piece (R[k] the experience from level k to k + 1), the previewed level
// and experience as materials are chosen and taken back, the automatic choice of at most one more
// level, and the stored pieces a choice feeds.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "content/housing/HousingObjSet.h"
#include "tables/rows/FurnitureTables.h"

namespace FurnitureUpgrade {

// The stored groups that can be fed: unlocked, of a grade with a base-experience row; sorted by
// grade rank ascending, then level ascending, then table id descending, stably. The piece being
// upgraded (`upgradedId`, 0 for none) is no material: it leaves its group, an emptied group goes.
std::vector<HousingObjSet> Materials(const std::vector<HousingObjSet>& groups,
                                     int32_t upgradedId = 0);

// R of a furniture row: n = min(highest effect level - 1, level-up rows - 1) entries, entry
// `FurnitrueLevel` - 1 of each of the first n level-up rows set to the row's experience for the
// grade. Rows naming a level outside 1..n are skipped and a grade without a column reads 0.
std::vector<int32_t> ClearInsertExperienceInfo(const TableData::TableData_Furniture& row);

// The preview of one upgrade: the level and the experience held at it, and how many pieces of
// each material group (by its first piece's id) are chosen.
class Choice {
 public:
  Choice() = default;
  Choice(std::vector<int32_t> table, int32_t level, int32_t exp)
      : m_table(std::move(table)), m_level(level), m_exp(exp) {}

  // The highest level the preview reaches: R's length.
  int32_t MaxLevel() const { return static_cast<int32_t>(m_table.size()); }
  bool AtMax() const { return m_level >= MaxLevel(); }
  int32_t Level() const { return m_level; }
  int32_t Exp() const { return m_exp; }
  const std::vector<int32_t>& Table() const { return m_table; }
  const std::map<int32_t, int32_t>& Chosen() const { return m_chosen; }
  int32_t ChosenOf(int32_t key) const;

  // `amount` pieces worth `exp` in all of group `key` added (exp >= 0) or taken back (exp < 0):
  // levels roll up while the experience reaches R[level], down while it is negative; experience
  // past the last level is kept, so taking back returns exactly to the earlier state.
  void SetExperience(int32_t key, int32_t amount, int32_t exp);
  // From the first group on, pieces beyond those chosen one at a time until the level rises; a
  // piece worth nothing ends its group. worth(group) is one piece's experience. Nothing at the
  // highest level. Whether the level rose.
  bool FastSelect(const std::vector<HousingObjSet>& materials,
                  const std::function<int32_t(const HousingObjSet&)>& worth);

 private:
  std::vector<int32_t> m_table;
  int32_t m_level = 0;
  int32_t m_exp = 0;
  std::map<int32_t, int32_t> m_chosen;
};

// The stored pieces the chosen groups feed, in the map's order: per chosen piece the first of the
// objects with the group's table id, level and first piece's experience, unplaced, unlocked and
// not already taken, never the piece being upgraded (`upgradedId`); a turn without such a piece is
// skipped.
std::vector<int32_t> FeedPieces(const std::vector<HousingObjSet>& materials,
                                const std::map<int32_t, int32_t>& chosen,
                                const std::vector<Shared<ZKShare::Define::SHousingObj>>& objects,
                                int32_t upgradedId = 0);

}  // namespace FurnitureUpgrade
