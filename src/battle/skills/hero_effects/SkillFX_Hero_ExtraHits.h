#pragma once
// Hero attacks that hit harder when a condition holds: a second hit of the raw damage times a
// ratio (the add-damage ratio the damage step asks for after the main hit) or an extra hit of
// their own on the target or on the units around it. The condition is the target's mana, marks or
// buffs, the owner's stacks, the target's kind or unit class, or the distance to the target.

#include <cstdint>

#include "battle/skills/effects/SkillFX_Kinds.h"

// Marks on the target are consumed for an extra hit of FParam1 per mark, then turned into buff
// FParam2 carrying the main hit's damage times that ratio.
class SkillFX_REDHOOD_3_FX1 : public SkillFX_Attack {
 public:
  float m_fAddDamageAmount = 0.0f;
  int32_t m_nBuffID = 0;
  int32_t m_nBuffCount = 0;
  float m_nAddDamageMult = 0.0f;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
};

// From table level 3: the target's mana ratio / FParam1 x FParam2.
class SkillFX_CARROT_1_FX2 : public SkillFX_Attack {
 public:
  float m_fPerEnemySPPercentage = 0.0f;
  float m_fAddDamagePercentage = 0.0f;
  void InitChild() override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
};

// FParam1 per stack of the owner's revenge buff.
class SkillFX_CRUSADER_1_FX1 : public SkillFX_Attack {
 public:
  float m_fAddDamage = 0.0f;
  void InitChild() override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
};

// With at least FParam2 stacks of the owner's buff FParam1: FParam3 per stack, and the stacks are
// spent after the execution's hits.
class SkillFX_GDRAGON_1_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nCheckBuffID = 0;
  int32_t m_nCheckBuffCount = 0;
  float m_fAddDamageRatio = 0.0f;
  int32_t m_nBuffCount = 0;
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
};

// FParam1 per stack of the owner's broken-string buff.
class SkillFX_GUITAR_1_FX1 : public SkillFX_Attack {
 public:
  float m_fAddDamageRatio = 0.0f;
  void InitChild() override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
};

// FParam1 against monsters, hero monsters and hero slimes; FParam2 mana for the owner after a hit
// on a monster or hero monster, or a hit that killed a hero slime.
class SkillFX_REDHEAD_1_FX1 : public SkillFX_Attack {
 public:
  float m_fAddDamageRatio = 0.0f;
  int32_t m_nAddMP = 0;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
};

// An extra hit of FParam2 x the owner's stat on a target that carries buff FParam1.
class SkillFX_PIRATE_1_FX2 : public SkillFX_Attack {
 public:
  int32_t m_nCheckBuffID = 0;
  float m_fAddDamageATKRatio = 0.0f;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// The farther the target, the harder the hit (FParam1 per 0.1 of distance); the start buff
// follows whether the previous execution was critical. The signature adds shield piercing, a
// knock-back and one fall roll per execution for a fall and a slow on every unit hit.
class SkillFX_NUN_1_FX1 : public SkillFX_Attack {
 public:
  float m_fMultDamageDistance = 0.1f;
  float m_fMultDamageRatio = 0.0f;
  int32_t m_nBuffID = 0;
  int32_t m_nBuffIDWhenCritical = 0;
  int32_t m_SIG_FallBuffID = 0;
  float m_SIG_FallPercentage = 0.0f;
  float m_SIG_KnockbackDistance = 0.0f;
  bool m_SIG_IgnoreShield = false;
  int32_t m_SIG_SpeedDownBuffID = 0;
  void InitChild() override;
  void StartFXChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
  float GetAddDamageMultRatio(CharacterBase* unit) override;
  using SkillFX_Attack::CheckBuff;
  void CheckBuff() override;
};

// From table level 2, a damaging hit on a knight or warrior splashes FParam2 of the damage dealt
// so far onto the units within FParam1 of it (the target itself is not splashed).
class SkillFX_BLACKSMITH_1_FX1 : public SkillFX_Attack {
 public:
  Battle::ColliderData m_EffectCollider{};
  float m_fDamagePercent = 0.0f;
  // The units around the latest splashed target, held until the next splash.
  SharedList<CharacterBase*> m_lisEffectTarget;
  Battle::StatTransfer m_StatTransferTmp{};
  void InitChild() override;
  void GiveDamageToTarget(CharacterBase* unit) override;
};
