#pragma once
// What the unit tooltip shows of a unit: its unit row, its actor id (the row's ID) and its level,
// set by the widget the tooltip opens from.

#include <cstdint>

#include "engine/core/component.h"
#include "tables/rows/UnitTables.h"

class TooltipData_Unit : public engine::Component {
 public:
  const TableData::TableData_Unitbase* m_UnitBase = nullptr;
  int32_t m_ActorID = 0;
  int32_t m_Level = 0;

  // Stores the row, its ID as the actor id (0 without a row) and the level.
  void SetData(const TableData::TableData_Unitbase* unitBase, int32_t level);
};
