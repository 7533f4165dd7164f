#pragma once
// Hero buff kinds that take control of the unit carrying them or change how a control effect
// behaves: a retreat to the own side's edge, a horror that also raises the damage taken, a sleep
// that leaves a buff on waking, a freeze that heals and cleanses, a charm that renews itself on
// kills, a debuff that grows every second, a repeating chance of a further debuff and a marker
// that lasts until the owner stands idle again. A kind derived from a control kind keeps that
// kind's flag, states and control-effect handling and changes only what its comment says.
//
// Shared rules: integer parameters are the row's values truncated toward zero; handlers are
// subscribed at start (withdrawn first) and withdrawn at removal; "per second" adds up the step
// times and runs the action each time the sum exceeds one second, taking that second off; a
// chance is one draw of the battle generator in [0, 1).

#include <cstdint>
#include <memory>

#include "battle/CharacterStat.h"
#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Control.h"

// A horror without the HORROR flag, so no control effect (control immunity does not refuse it):
// the owner walks to its own side's edge of the battle area (x -2.0 on the player's side, +2.0
// on the other, at its y when the buff starts). Within 0.1 of the edge's x, or at the area's
// limit, the owner stands and the buff removes itself.
class Buff_Cleric_Retreat : public Buff_Horror {
 public:
  void InitChild() override;
  void UpdateChild() override;
  void SetMovePOS() override;
};

// A horror walking to the retreat's edge point and standing there until its time ends; while it
// lasts the owner's MultHitDamage is raised by Param1.
class Buff_REDHEAD_Horror : public Buff_Horror {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void SetMovePOS() override;

 private:
  float m_fHitDamageMultRatio = 0.0f;
  bool m_bAddMult = false;
};

// A plain horror under its own effect kind.
class Buff_LADYDEATH_Horror : public Buff_Horror {};

// At the first step and then each time its timer of Param3 seconds has run down, one draw: at
// or below Param2 the owner receives buff Param1 from the caster. An id below 1 never updates.
class Buff_Ladydeath_Debuff : public Buff_Base {
 public:
  void InitChild() override;
  void UpdateChild() override;

 private:
  int32_t m_nBuffID = 0;
  float m_fPercentage = 0.0f;
  float m_fCheckTime = 0.0f;
  float m_fCurTime = 0.0f;
};

// A sleep whose waking hit (final damage above 0) first gives the owner buff Param1 from the
// caster.
class Buff_MIKO_Sleep : public Buff_Sleep {
 public:
  void InitChild() override;
  void HandleCheckHit(CharacterBase* attacker, float damage) override;

 private:
  int32_t m_nBuffID = 0;
};

// Per second, up to Param1 times, the row's stat change on the owner grows by one more share:
// once after one second, twice after two, ... Removal takes it off.
class Buff_MIKO_Defdown : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void UpdateChild() override;
  void RemoveInitChild() override;

 private:
  int32_t m_nMaxCount = 0;
  int32_t m_nCurCount = 0;
  float m_fCurDOTDeltaTime = 0.0f;
  // Reused for every count: taken off the owner, rewritten, added again.
  std::shared_ptr<Battle::CharacterStat> m_Stat;
};

// Ends as if expired (by update) at the first step the owner stands in IDLE.
class Buff_EVILPET_Delay : public Buff_Base {
 public:
  void InitChild() override;
  void UpdateChild() override;
};

// A charm; with a caster at signature level 30, each kill the charmed owner makes of a unit of
// its own side renews the charm's time.
class Buff_GAMBLER_Charm : public Buff_Charm {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleKill(CharacterBase* killed);

 private:
  bool m_SIG_bEnable = false;
};

// A freeze that per second heals the owner by Param2 of its max HP and gives it Param4 mana,
// and every Param3 seconds (when above 0) removes one other control buff from it.
class Buff_WATER_Freeze : public Buff_Freeze {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void UpdateChild() override;

 private:
  float m_fAddHPRatio = 0.0f;
  float m_nCureDuration = 0.0f;
  int32_t m_nAddMP = 0;
  float m_fCurDeltaTime_AddHP = 0.0f;
  float m_fCurDeltaTime_Cure = 0.0f;
};
