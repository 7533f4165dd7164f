/*
 * Keeps the raw row pointer, so the row must outlive this component.
 */
#include "ui/widgets/tooltips/TooltipData_Unit.h"

void TooltipData_Unit::SetData(const TableData::TableData_Unitbase* unitBase, int32_t level) {
  m_UnitBase = unitBase;
  m_ActorID = unitBase ? unitBase->ID : 0;
  m_Level = level;
}
