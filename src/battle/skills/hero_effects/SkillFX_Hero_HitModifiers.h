#pragma once
// Hero attacks that change their hit rather than adding one: the record's accuracy, critical
// chance or multiplier, damage multiplier and defence flag, a multiplier that grows from hit to
// hit, or a cap on how many units one execution hits.

#include <cstdint>

#include "battle/skills/effects/SkillFX_Kinds.h"

// The signature sharpens every hit (accuracy, defence ignored, a damage multiplier written into
// the record); charmed targets take FParam2 times the damage, and targets wearing the smile are
// stunned with buff FParam3 when FParam1 is 1.
class SkillFX_PAJAMA_2_FX1 : public SkillFX_Attack {
 public:
  bool m_bUseDebuff = false;
  float m_fMultDamageRatio = 0.0f;
  int32_t m_nStunBuffID = 0;
  float m_SIG_AccAdd = 0.0f;
  bool m_SIG_Ignore_DEF = false;
  float m_SIG_MultDamageRatio = 0.0f;
  void InitChild() override;
  void GiveDamageToTarget(CharacterBase* unit) override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// Bleeding targets take FParam2 more of the damage multiplier, targets whose healing is fully
// blocked FParam1 more.
class SkillFX_TAILOR_2_FX1 : public SkillFX_Attack {
 public:
  float m_fMultDamageRatio_NoRestoreHP = 0.0f;
  float m_fMultDamageRatio_Blood = 0.0f;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// Above table level 3, a target at or below FParam1 of its HP takes a critical hit.
class SkillFX_SKYBLUE_2_FX1 : public SkillFX_Attack {
 public:
  // Far above the 0 to 100 of the critical roll.
  static constexpr float kSureCritical = 9999.0f;
  float m_fCriticalLessHP = 0.0f;
  bool m_bCheckCritical = false;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// With the signature: more critical damage and accuracy, and the signature's buff (on every unit
// hit) in place of the row's.
class SkillFX_DUALCROSS_1_FX2 : public SkillFX_Attack {
 public:
  float m_SIG_AddCritical = 0.0f;
  float m_SIG_AddACC = 0.0f;
  int32_t m_SIG_AddBuffID = 0;
  int32_t BuffID() const override { return m_SIG_AddBuffID; }
  void InitChild() override;
  Battle::StatTransfer GetStatTransfer() override;
};

// Each hit is multiplied by 1 + the owner's growing multiplier, which every unit hit raises by
// FParam1 up to FParam2; the row's buff only follows an execution that hit.
class SkillFX_LAMPLIGHT_1_FX1 : public SkillFX_Attack {
 public:
  float m_fAddMultDamage = 0.0f;
  float m_fMaxMultDamage = 0.0f;
  bool m_bHitAttack = false;
  void InitChild() override;
  void StartFXChild() override;
  void CalcDamage(CharacterBase* unit) override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
  using SkillFX_Attack::CheckBuff;
  void CheckBuff(int32_t buffID, bool useMPPay) override;
};

// At most the row's MaxCollision units per execution in every game mode, the nearest first; the
// owner's list of units hit is left as it was.
class SkillFX_TAILOR_4_FX1 : public SkillFX_Attack {
 public:
  void InitChild() override;
};
