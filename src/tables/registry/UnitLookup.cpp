/*
 * Answers hero revert and relation queries from the lists that the build steps HeroRevert and
 * Relations set. No index stands behind them, so each Find walks its list in order, skips null
 * rows and stops at the first match.
 */
#include "tables/registry/UnitLookup.h"

#include "tables/registry/UnitFields.h"

namespace TableManager {

namespace HeroRevert {

const Rows<TableData::TableData_Revert>& FindAll() { return ListOrEmpty(mHeroRevert); }

const TableData::TableData_Revert* Find(HEROGRADE grade) {
  for (const auto& row : FindAll()) {
    if (row && TableData::IsRevertGrade(*row, grade)) return row.get();
  }
  return nullptr;
}

}  // namespace HeroRevert

namespace Relation {

const Rows<TableData::TableData_Relation>& FindAll() { return ListOrEmpty(mRelation); }

const TableData::TableData_Relation* Find(int32_t relationIdx) {
  for (const auto& row : FindAll()) {
    if (row && row->Relation_Idx == relationIdx) return row.get();
  }
  return nullptr;
}

}  // namespace Relation

}  // namespace TableManager
