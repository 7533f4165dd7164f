#pragma once
// Hero heals and cleanses that grow with the hero's signature: a stronger heal, a buff with the
// heal, debuffs removed from a limited number of units, shorter cool-downs; the cook's heal also
// eats the food buffs on its targets for extra heals.

#include <cstdint>
#include <vector>

#include "battle/skills/effects/SkillFX_Kinds.h"

// The row heal with the signature's extras; then each unit hit eats its food buff (one heal of
// FParam1 x the owner's stat per stack) or, without one, is given food buff FParam2 FParam3 times.
class SkillFX_COOK_1_FX1 : public SkillFX_Heal {
 public:
  float m_fHealAmount = 0.0f;
  int32_t m_nBuffID = 0;
  int32_t m_nBuffCount = 0;
  float m_SIG_AddHealPercent = 0.0f;
  int32_t m_SIG_AddBuffID = 0;
  int32_t m_SIG_RemoveDebuffCount = 0;
  int32_t m_SIG_RemoveDebuffUnitNumMax = 0;
  void InitChild() override;
  bool CheckAttackCollision() override;
  void CollisionEffect(const UnitList& units) override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// An attack whose buff grant also cleanses the first units offered the buff in one execution,
// refused grants counted.
class SkillFX_COOK_2_FX1 : public SkillFX_Attack {
 public:
  int32_t m_SIG_RemoveDebuffCount = 0;
  int32_t m_SIG_RemoveDebuffUnitNumMax = 0;
  int32_t m_SIG_CurrentCureCount = 0;
  void InitChild() override;
  void StartFXChild() override;
  using SkillFX_Attack::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;
};

// The row heal with the signature's stronger heal, buff and cleanse of every unit healed.
class SkillFX_COOK_3_FX1 : public SkillFX_Heal {
 public:
  float m_SIG_AddHealPercent = 0.0f;
  int32_t m_SIG_AddBuffID = 0;
  int32_t m_SIG_RemoveDebuffCount = 0;
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// A heal that also gives every unit healed the idol's signature buff.
class SkillFX_IDOL_1_FX1 : public SkillFX_Heal {
 public:
  int32_t m_nSignatureBuffID = 0;
  void InitChild() override;
  void CalcDamage(CharacterBase* unit) override;
};

class SkillFX_IDOL_2_FX1 : public SkillFX_Heal {
 public:
  int32_t m_nSignatureBuffID = 0;
  void InitChild() override;
  void CalcDamage(CharacterBase* unit) override;
};

// A cure that also moves the cool-downs of skill slots 2 to 4 by FParam1 seconds and gives the
// signature buff.
class SkillFX_IDOL_3_FX1 : public SkillFX_Cure {
 public:
  float m_fReduceCooltime = 0.0f;
  int32_t m_nSignatureBuffID = 0;
  void InitChild() override;
  void CollisionEffect(const UnitList& units) override;
};

// A cleansing tick whose first cleanse comes with the start; each living unit cleansed shows the
// cure particle.
class SkillFX_CLERIC_1_FX1 : public SkillFX_Tick_Cure {
 public:
  void StartFXChild() override;
  void CollisionEffect(const UnitList& units) override;
};
