/*
 * Builds one grade's section in two passes: collect the matching heroes and their equal share,
 * then give each hero its chance, doubled if wished and scaled back.
 */
#include "content/gacha/GachaRates.h"

#include <algorithm>

#include "tables/registry/Gacha.h"
#include "tables/registry/Unit.h"

namespace GachaRates {

Section MakeSection(int32_t grade, float percent, std::string_view column, bool useTablePercent,
                    int32_t faction, const std::optional<std::vector<int32_t>>& wishes) {
  Section section;
  section.grade = grade;
  section.percent = percent;
  if (grade == 0) return section;
  std::vector<const TableData::TableData_Gachaunitpercent*> rows;
  for (const auto& row : TableManager::Gacha::UnitPercent::FindAll()) {
    if (!row) continue;
    const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(row->Index);
    if (!unit || unit->INITGrade != grade || (faction > 0 && unit->FactionID != faction)) continue;
    rows.push_back(row.get());
  }
  // A grade without heroes lists none; its scale stays 1.
  if (rows.empty()) return section;
  const float n = static_cast<float>(rows.size());
  section.defaultPercent = percent / n;
  std::vector<int32_t> counting;
  if (wishes) {
    for (int32_t id : *wishes) {
      const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(id);
      // Without a faction filter each wished id counts; with one, only ids whose unit belongs to
      // that faction.
      if (faction <= 0 || (unit && unit->FactionID == faction)) counting.push_back(id);
    }
    int32_t wished = 0;
    for (const auto* row : rows)
      wished += std::ranges::find(counting, row->Index) != counting.end();
    // Example: 3 percent over 10 heroes is 0.3 each. Two wished give raised 3.6 and a scale of
    // 0.8333, so wished heroes get 0.5, the others 0.25, and 2 x 0.5 + 8 x 0.25 is 3 again.
    const float raised = percent + section.defaultPercent * static_cast<float>(wished);
    if (raised > 0.0f) section.wishPercent = percent / raised;
  }
  for (const auto* row : rows) {
    float p = useTablePercent ? TableData::GachaUnitDropPercent(*row, column).value_or(0.0f)
                              : section.defaultPercent;
    if (wishes) {
      if (std::ranges::find(counting, row->Index) != counting.end()) p *= 2.0f;
      p *= section.wishPercent;
    }
    section.heroes.push_back({row->Index, p});
  }
  return section;
}

}  // namespace GachaRates
