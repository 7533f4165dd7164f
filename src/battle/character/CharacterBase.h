#pragma once
// The battle unit, as far as the controller steers it: its HUD slot, its flag set, the start
// event and the request to cast its special skill at its next state change. The unit's states,
// stats, skills and stepping grow on this class.

#include <cstdint>

#include "battle/BattleValues.h"
#include "core/Utils.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"

class CharacterBase : public engine::Component {
 public:
  // The unit row's ID of the unit.
  int32_t UnitID = 0;
  // The HUD slot of the unit on its side.
  int32_t PositionNumber = 0;
  // The unit's flags.
  Battle::CharacterFlag m_eFlag = Battle::CharacterFlag::NONE;
  // Raised when the fight begins, after every unit finished its entry.
  engine::Signal<> OnStart;
  // Special-skill casts asked for by touch or by the replay and not yet taken up by the unit's
  // state machine.
  int32_t m_nNextStateTouchSkillCount = 0;

  // True when every bit of the flag is set.
  bool FlagEquals(Battle::CharacterFlag flag) const { return Utils::FlagEquals(m_eFlag, flag); }
  void SetFlag(Battle::CharacterFlag flag, bool on) { Utils::SetFlag(m_eFlag, flag, on); }
  void ClearFlag() { Utils::ClearFlag(m_eFlag); }
  bool IsPlayer() const { return FlagEquals(Battle::CharacterFlag::PLAYER); }
  bool IsDeath() const { return FlagEquals(Battle::CharacterFlag::DEATH); }

  // The unit casts its special skill at its next state change.
  virtual void SetNextStateToTouchSkill() { ++m_nNextStateTouchSkillCount; }
};
