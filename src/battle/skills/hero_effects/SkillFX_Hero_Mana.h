#pragma once
// Hero effects that move mana: a drain from targets carrying the hero's debuff,
// mana for the hero per unit hit or per tick, and a mana gift scaled by the
// multiplier the hero's buffs set. Every change goes through the unit's AddSP,
// so a gain follows the receiver's restore multiplier while a drain takes
// exactly its amount.

#include <cstdint>

#include "battle/skills/effects/SkillFX_Kinds.h"

// From table level FParam1: after the hits, each unit hit that carried one of
// the hero's debuffs before this execution gives FParam2 of its current mana to
// the owner.
class SkillFX_BULLYGIRL_3_FX1 : public SkillFX_Attack {
 public:
  float m_fEffectLevel = 0.0f;
  float m_fDrainMPRatio = 0.0f;
  void CheckAttack() override;
};

// From table level 2 the owner gains FParam3 mana for every unit each tick
// hits.
class SkillFX_SKYBLUE_1_FX1 : public SkillFX_Tick {
 public:
  float m_fDrainMPValue = 0.0f;
  bool m_bDrainMP = false;
  void InitChild() override;
  void CalcDamage(CharacterBase *unit) override;
};

// The owner gains FParam1 mana per unit hit.
class SkillFX_Jungle_1_FX1 : public SkillFX_Attack {
 public:
  float m_fAddMP = 0.0f;
  void InitChild() override;
  bool CheckAttackCollision() override;
};

// While reloaded, the owner gains FParam1 mana per unit hit.
class SkillFX_NUN_2_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nAddSP = 0;
  void InitChild() override;
  bool CheckAttackCollision() override;
};

// Each unit hit shows the shaman's particle before its hit and mana gift.
class SkillFX_SHAMAN_4_FX1 : public SkillFX_Attack_AddMP {
 public:
  void CalcDamage(CharacterBase *unit) override;
};

// The mana gift follows the owner's HP and mana multiplier of each start.
class SkillFX_SUGAR_1_FX1 : public SkillFX_AddMP {
 public:
  float m_fAddMP_Origin = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
};
