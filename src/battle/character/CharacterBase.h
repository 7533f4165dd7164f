#pragma once
// The battle unit, as far as the controller steers it: its HUD slot, its flag word, the start
// event and the request to cast its special skill at its next state change. The unit's states,
// stats, skills and stepping grow on this class.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/signal.h"

class CharacterBase : public engine::Component {
 public:
  // Bits of the flag word the controller tests.
  static constexpr int32_t FLAG_PLAYER = 1;
  static constexpr int32_t FLAG_DEATH = 2;
  static constexpr int32_t FLAG_REPLAY = 8192;
  static constexpr int32_t FLAG_START = 32768;

  // The HUD slot of the unit on its side.
  int32_t PositionNumber = 0;
  // The unit's flags: a set of bits.
  int32_t m_eFlag = 0;
  // Raised when the fight begins, after every unit finished its entry.
  engine::Signal<> OnStart;
  // Special-skill casts asked for by touch or by the replay and not yet taken up by the unit's
  // state machine.
  int32_t m_nNextStateTouchSkillCount = 0;

  // True when every bit of flag is set.
  bool FlagEquals(int32_t flag) const { return (m_eFlag & flag) == flag; }
  // Adds the bits when not all are set and on is true; subtracts them when all are set and on
  // is false.
  void SetFlag(int32_t flag, bool on) {
    if (on && !FlagEquals(flag)) m_eFlag += flag;
    if (!on && FlagEquals(flag)) m_eFlag -= flag;
  }
  bool IsPlayer() const { return FlagEquals(FLAG_PLAYER); }
  bool IsDeath() const { return FlagEquals(FLAG_DEATH); }

  // The unit casts its special skill at its next state change.
  virtual void SetNextStateToTouchSkill() { ++m_nNextStateTouchSkillCount; }
};
