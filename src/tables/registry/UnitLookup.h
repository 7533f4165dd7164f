#pragma once
// The finders over the hero revert and relation lists.

#include <cstdint>

#include "model/HEROGRADE.h"
#include "tables/registry/Unit.h"

namespace TableManager {

namespace HeroRevert {
const Rows<TableData::TableData_Revert>& FindAll();
// The first revert row whose grade text, with every "+" written "_Plus", is the grade's name;
// none when absent.
const TableData::TableData_Revert* Find(HEROGRADE grade);
}  // namespace HeroRevert

namespace Relation {
const Rows<TableData::TableData_Relation>& FindAll();
// The first relation (of those enabled) with that Relation_Idx; none when absent.
const TableData::TableData_Relation* Find(int32_t relationIdx);
}  // namespace Relation

}  // namespace TableManager
