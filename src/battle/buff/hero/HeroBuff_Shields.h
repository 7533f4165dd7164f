#pragma once
// Hero shields and reflections. The shield kinds keep everything of the plain shield (amount,
// flag, absorption, effect, breaking at 0) and add a heal, mana or a look of their own; the FIANCE
// reflections keep the plain reflection and release skill effects when they end; the EVILPET
// reflection stores the damage its owner takes and throws a share of it at every enemy at its
// end. A shield is broken when a hit brings its amount to 0 (a removal not by update); it expires
// when its time runs out (a removal by update).

#include <cstdint>

#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Shield.h"
#include "battle/character/PoolRef.h"

class ParticleBase;

// Plain shields under effect kinds of their own.
class Buff_BULLYGIRL_Shield : public Buff_Shield {};
class Buff_Shield_FIANCE_SIG : public Buff_Shield {};

// The shield's effect is the slime hero's own (by the owner's unit); any other unit shows none.
class Buff_Shield_Slime : public Buff_Shield {
 public:
  void CreateShieldEffect() override;
};

// Shows SHIELD_02. A shield that ends with amount left and no time left (it ran out, or its time
// is bound to a skill) heals the owner Param1 of its HP; broken or dispelled early it heals
// nothing.
class Buff_Shield_Baba : public Buff_Shield {
 public:
  using Buff_Shield::SetShieldEffectName;
  void InitChild() override;
  void SetShieldEffectName() override;
  void RemoveInitChild() override;

 protected:
  float m_fRecoveryHPRatio = 0.0f;
};

// By the owner's signature level at initialization: from 10 the owner gains Param2 mana when the
// shield expires, from 20 the heal is Param3, from 30 every enemy attacker receives buff Param4
// from the owner on each hit.
class Buff_Shield_BABA_SIG : public Buff_Shield_Baba {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void RemoveWithUpdate() override;
  void HandleHit(CharacterBase* attacker, float damage);

 private:
  float m_SIG_AddMP = 0.0f;
  int32_t m_SIG_AddBuffID = 0;
};

// Broken, it first gives the owner Param1 mana.
class Buff_Shield_RDRAGON_SIG : public Buff_Shield {
 public:
  void InitChild() override;
  void RemoveWithAttack() override;

 private:
  int32_t m_nAddMP = 0;
};

// At its expiry the owner starts skill effect Param2 of its special skill's state and shows the
// FIANCE explosion.
class Buff_Fiance_Reflection : public Buff_Reflection {
 public:
  void InitChild() override;
  void RemoveWithUpdate() override;

 private:
  int32_t m_nSkillFXID = 0;
};

// The needle attack (effect Param2, Param3 from signature 20) fires at expiry and, from
// signature 10, at any other removal; from signature 30 the owner starts the Param2 effect every
// second while it lasts. Param4 is read and kept for the per-second attack but not used: the
// tick starts the Param2 effect.
class Buff_Fiance_SIG_Reflection : public Buff_Reflection {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void RemoveWithUpdate() override;
  void RemoveWithoutUpdate() override;
  void HandleTick();

 private:
  void NeedleAttack();
  int32_t m_nSkillFXID_Needle = 0;
  int32_t m_nSkillFXID_SIG_Needle = 0;
  int32_t m_nSkillFXID_SIG_TickAttack = 0;
  int32_t m_nSIGLevel = -1;
};

// Adds up the final damage of every hit on the owner; at any removal every targetable enemy takes
// a magical hit of that total x Param1 (each the full amount), then the owner heals Param2 of its
// maximum HP.
class Buff_EVILPET_Reflection : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  void HandleHit(CharacterBase* attacker, float damage);

 private:
  float m_fReflectionRatio = 0.0f;
  float m_fHealAmountPercentage = 0.0f;
  float m_fTotalRecieveDamage = 0.0f;
  PoolRef<ParticleBase> m_shieldParticle;
};
