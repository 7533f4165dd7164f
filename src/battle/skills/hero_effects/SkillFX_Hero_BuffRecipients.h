#pragma once
// Hero effects that choose who receives their buffs: a chain of distinct allies, a second unit
// besides the target or every unit of a side, the enemy carrying the most buffs, the unit the
// hero's basic attack just damaged, and the units the hero's previous effect hit, each with a
// buff chosen by the kind of equipment it wears.

#include <cstdint>
#include <vector>

#include "battle/skills/effects/SkillFX_Kinds.h"

// The row's buff passed along FParam1 (+ the signature's extra) distinct recipients, each also
// given the signature buff and heal whether or not the row's buff landed.
class SkillFX_HIGHELF_4_FX1 : public SkillFX_Buff {
 public:
  int32_t m_nBuffCount = 0;
  // The recipients already chosen in the current execution.
  UnitList m_lisExcept;
  int32_t m_SIG_AddBuffID = 0;
  float m_SIG_HealAmount = 0.0f;
  int32_t m_SIG_AddBuffCount = 0;
  void InitChild() override;
  void StartFXChild() override;
  using SkillFX_Buff::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;

 private:
  void SpawnChainParticle();
};

// The target and one more unit; while the signature shield is up, every unit of its side on the
// battlefield instead, with the mana pay.
class SkillFX_FIANCE_3_FX1 : public SkillFX_Buff {
 public:
  using SkillFX_Buff::CheckBuff;
  void CheckBuff() override;

 private:
  UnitList m_lisSecondExcept;
};

// The valid enemy with the most removable positive buffs loses its longest-lasting one FParam1
// times, receiving buff FParam2 each time; with no such enemy the ordinary target only receives
// the buff.
class SkillFX_HARP_3_FX1 : public SkillFX_Base {
 public:
  int32_t m_nRemoveBuffCount = 0;
  int32_t m_nBuffID = 0;
  void InitChild() override;
  void StartFXChild() override;
};

// From initialisation to exit: each unit the hero's basic attack damages gets the row's buff.
class SkillFX_ICE_4_FX1 : public SkillFX_Base {
 public:
  // The basic attack whose hits are buffed.
  static constexpr int32_t kBasicAttackFXID = 200011;
  ~SkillFX_ICE_4_FX1() override;
  void InitChild() override;
  void ExitFXChild() override;
  void HandleCheckCondition(CharacterBase* unit, int32_t fxID, float damage);

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  void Unsubscribe();
};

// The units the owner's previous effect hit get a buff by the equipment type of their unit id
// (INT cloth, DEX light, STR heavy armour).
class SkillFX_TAILOR_3_FX1 : public SkillFX_Base {
 public:
  int32_t m_BuffID_Cloth = 0;
  int32_t m_BuffID_Light = 0;
  int32_t m_BuffID_Heavy = 0;
  void InitChild() override;
  void StartFXChild() override;

 private:
  UnitList m_lisHit;
};

// As the tailor's dressing with INT a staff, DEX a light weapon, STR a heavy weapon; every unit
// also gets the critical-down buff FParam4.
class SkillFX_TAILOR_SIG_FX1 : public SkillFX_Base {
 public:
  int32_t m_BuffID_HeavyWeapon = 0;
  int32_t m_BuffID_LightWeapon = 0;
  int32_t m_BuffID_Staff = 0;
  int32_t m_BuffID_CriDown = 0;
  void InitChild() override;
  void StartFXChild() override;

 private:
  UnitList m_lisHit;
};
