// The unit's slot and buffs and the switch of all its skills, as spawning and the
// battle's team-wide operations use them.

#include "battle/character/CharacterBase.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterState.h"
#include "engine/core/scene_object.h"
#include "tables/rows/UnitTables.h"

void CharacterBase::SetAllSkillsEnable(bool enable, bool includeDefault) {
  for (auto& state : m_lisState) {
    if (!state->IsSkill()) continue;
    if (!includeDefault && state->FlagEquals(Battle::StateFlag::DefaultAttack)) continue;
    state->SetFlag(Battle::StateFlag::StateEnable, enable);
  }
  if (!enable) {
    SetMovePOS(std::nullopt);
    if (IsPlayer()) SetTouchSkillUI(false);
  }
}

void CharacterBase::AddBuff(int32_t buffID, CharacterBase* caster, int32_t skillID) {
  (void)caster;
  (void)skillID;
  if (buffID <= 0) return;
  OnAddBuff.raise(buffID);
  InGameController::Instance()->OnAddBuff.raise(this);
}

void CharacterBase::SetPositionIndex(int32_t index) {
  PositionNumber = index;
  const TableData::TableData_Unitbase* row = UseSkin && SkinUnitBase != nullptr ? SkinUnitBase : UnitBase;
  InGameController::Instance()->SetGraphicPositionInfo(index, row != nullptr ? row->SkeletonDataName : std::string(),
                                                       UnitID, FactionID, UnitLV, UnitGrade);
}
