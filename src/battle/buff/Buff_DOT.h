#pragma once
// The over-time buffs: a fixed amount dealt to the owner once per second of battle time while
// the buff lies on it. The amount is computed once at start (InitDotDamage) and kept through
// renewals, which only reset the time, so the ticks keep their rhythm. Every step adds its time
// to an accumulator (also the step that does not count the time down and the one that removes
// the buff); each whole second above it deals one tick, so a fast step can deal several. A tick
// goes through the owner's over-time damage path; a negative amount heals. Hero kinds that bleed
// or heal over time derive from Buff_DOT_Damage and Buff_Blood.

#include <cstdint>

#include "battle/buff/Buff_Base.h"
#include "model/battle/BattleEnums.h"

// The caster's total ATK x Param1 at start (0 without a caster), with the owner's attack type.
class Buff_DOT_Damage : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void UpdateChild() override;
  virtual void InitDotDamage();
  virtual void SetDotDamage(float damage) { m_fDOTDamage = damage; }

 protected:
  float m_fDotDamageParam = 0.0f;
  float m_fDOTDamage = 0.0f;
  Battle::AttackType m_eAttackType = Battle::AttackType::NONE;
  float m_fCurDOTDeltaTime = 0.0f;
};

// The owner's total HP x Param1, attack type NONE; refused on a unit immune to HP damage.
class Buff_DOT_Damage_PerHP : public Buff_DOT_Damage {
 public:
  void InitChild() override;
  void InitDotDamage() override;
};

// Reads Param2.
class Buff_DOT_Damage_PerHP_P2 : public Buff_DOT_Damage_PerHP {
 public:
  void InitChild() override;
};

// A bleed: flag BLOOD, PHYSICAL, each tick times the owner's Blood_fMultDamage.
class Buff_Blood : public Buff_DOT_Damage {
 public:
  void InitChild() override;
  Battle::DamageResult RecieveDotDamageToTarget(CharacterBase* attacker, CharacterBase* target,
                                                float damage, Battle::AttackType attackType,
                                                int32_t factionID) override;
};

// A bleed of the owner's total HP x Param1; refused on a unit immune to HP damage.
class Buff_Blood_PerHP : public Buff_Blood {
 public:
  void InitChild() override;
  void InitDotDamage() override;
};

// MAGICAL ticks.
class Buff_Burn : public Buff_DOT_Damage {
 public:
  void InitChild() override;
};

// Each tick gives the owner Param1 mana (as an integer) instead of damage; ticks only when the
// caster's ATK x Param1 is not 0.
class Buff_DOT_MP : public Buff_DOT_Damage {
 public:
  void InitChild() override;
  Battle::DamageResult RecieveDotDamageToTarget(CharacterBase* attacker, CharacterBase* target,
                                                float damage, Battle::AttackType attackType,
                                                int32_t factionID) override;

 protected:
  int32_t m_nAddMP = 0;
};

// The mana of a tick is Param3; the gate still reads Param1.
class Buff_DOT_MP_P3 : public Buff_DOT_MP {
 public:
  void InitChild() override;
};
