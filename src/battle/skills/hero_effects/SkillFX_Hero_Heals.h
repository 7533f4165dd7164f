#pragma once
// Hero effects that restore HP: allies around a unit the hero's basic attack damaged, targets at
// or below an HP ratio, the hero itself for each unit hit, a kill or a hit on a frightened unit,
// and heals scaled by the hero's own multiplier.

#include <cstdint>

#include "battle/skills/effects/SkillFX_Kinds.h"

// From initialisation to exit: every damage step of the hero's basic attack heals the allies in
// this effect's range around the damaged unit by FParam1 of the damage.
class SkillFX_BROWNPONY_3_FX1 : public SkillFX_Attack {
 public:
  // The basic attack whose damage is shared out.
  static constexpr int32_t kBasicAttackFXID = 30011;
  ~SkillFX_BROWNPONY_3_FX1() override;
  float m_fHealPercentage = 0.0f;
  void InitChild() override;
  void ExitFXChild() override;
  void HandleCheckCondition(CharacterBase* unit, int32_t fxID, float damage);

 private:
  // The unit whose event the handler joined; empty once it is gone.
  engine::Ref<CharacterBase> m_Subscribed;
  void Unsubscribe();
};

// A target at or below FParam2 of its HP (before this heal) gets a second heal of FParam3 x the
// owner's stat; every target loses FParam1 control effects.
class SkillFX_PRIEST_2_FX1 : public SkillFX_Heal {
 public:
  int32_t m_nCureCount = 0;
  float m_fConditionHPRatio = 0.0f;
  float m_fHealATKRatio = 0.0f;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// The heal's coefficient follows the owner's HP and mana multiplier of the moment, on a private
// copy of the row.
class SkillFX_SUGAR_1_FX2 : public SkillFX_Heal {
 public:
  float m_fCOEFNum_Origin = 0.0f;
  void InitChild() override;
  void StartFXChild() override;

 private:
  Shared<TableData::TableData_Skillfx> m_OwnRow;
};

// The owner heals FParam1 x its multiplier of its maximum HP and starts over: no mana, and the
// cool-downs of every skill slot but the third (slot 3) back to 0; then the row's buff.
class SkillFX_SUGAR_3_FX1 : public SkillFX_Buff {
 public:
  float m_fHPRatio = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
};

// Targets at or below FParam1 of their HP are healed FParam2 times as much.
class SkillFX_SUGAR_SIG_Heal : public SkillFX_Heal {
 public:
  float m_fConditionHPRatio = 0.0f;
  float m_fHealMultRatio = 0.0f;
  void InitChild() override;
  void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record) override;
};

// The owner heals FParam1 of its maximum HP for each unit hit.
class SkillFX_DUALCROSS_3_FX1 : public SkillFX_Attack {
 public:
  float m_fAddHPRatio = 0.0f;
  void InitChild() override;
  void CalcDamage(CharacterBase* unit) override;
};

// At signature level 30, a hit that kills heals the owner by the signature's share of its
// maximum HP.
class SkillFX_SWORDCAT_1_FX2 : public SkillFX_Attack {
 public:
  float m_sig_HealRatio = 0.0f;
  void InitChild() override;
  void GiveDamageToTarget(CharacterBase* unit) override;
};

// Above table level 3, each damage step on a frightened unit heals the owner FParam1 percent of
// the damage, until the effect is removed from its source.
class SkillFX_REDEYE_2_FX1 : public SkillFX_Attack {
 public:
  void InitChild() override;
  void HandleAttack(CharacterBase* unit, float damage);
};

// A follow tick whose heal shows the healing particle on each living unit reached.
class SkillFX_CLERIC_3_FX1 : public SkillFX_Tick_Follow {
 public:
  void CalcDamage(CharacterBase* unit) override;
};
