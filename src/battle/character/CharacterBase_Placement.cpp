// The unit's slot, as spawning uses it.

#include "battle/character/CharacterBase.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterState.h"
#include "engine/core/scene_object.h"
#include "tables/rows/UnitTables.h"

// Stores the unit's slot and passes the controller its look, taking the skeleton name from the
// skin row when one is in use, else from the unit row, or empty without either.
void CharacterBase::SetPositionIndex(int32_t index) {
  PositionNumber = index;
  const TableData::TableData_Unitbase* row = UseSkin && SkinUnitBase != nullptr ? SkinUnitBase : UnitBase;
  InGameController::Instance()->SetGraphicPositionInfo(index, row != nullptr ? row->SkeletonDataName : std::string(),
                                                       UnitID, FactionID, UnitLV, UnitGrade);
}
