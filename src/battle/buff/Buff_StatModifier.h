#pragma once
// The buff kinds that change numbers the unit's own damage, heal, mana and skill code reads, or
// set markers that code tests. None acts by itself over time. Three patterns:
// - additive modifiers add their parameter to a field of the owner at start and take it off at
//   removal, only when they added it (the kinds that skip a zero parameter skip both);
// - aggregates only answer their value (GetBuffValue) and ask the owner to recompute the field
//   over all its objects of the kind at start and at removal; the removal clears the object's
//   kind first, so that recompute no longer counts it;
// - markers set their flag at initialization and ask the owner to re-evaluate a switch.
// Hero kinds derive from Buff_Stat and Buff_MultHitDamage.

#include <memory>

#include "battle/CharacterStat.h"
#include "battle/buff/Buff_Base.h"
#include "model/battle/SkillEnums.h"

// A stat record added to the owner, computed once at start from the caster (origins CASTER and
// STAT_CASTER_SHIELD_OWNER) or the owner; a renewal keeps it, a missing source adds nothing.
class Buff_Stat : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 protected:
  std::shared_ptr<Battle::CharacterStat> m_Stat;
  Battle::BuffOriginType m_eBuffOriginType = Battle::BuffOriginType::OWNER;
};

// MultHitDamage += Param1 (a negative value lowers the damage the owner takes).
class Buff_MultHitDamage : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 protected:
  float m_fAddDamage = 0.0f;
  bool m_bAddMult = false;
};

// MultHitDamage_Physical += Param1, MultHitDamage_Magical += Param2.
class Buff_MultHitDamage_AttackType : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fAddDamage_Physical = 0.0f, m_fAddDamage_Magical = 0.0f;
  bool m_bAddMultDamageValue = false;
};

// Aggregate: MultDamageCritical_Buff is the sum of Param1 over the MULT_DAMAGE_CRITICAL objects.
class Buff_MultDamageCritical : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  float GetBuffValue(BuffValueType type) const override;

 private:
  float m_fMultDamageCritical = 0.0f;
};

// Blood_fMultDamage += Param1 unless 0.
class Buff_MultDamageBlood : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fBloodMult = 0.0f;
  bool m_bAddMult = false;
};

// Aggregate: MultMPPAY is the sum of Param1 over the MULT_MPPAY objects.
class Buff_MultMPPay : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  float GetBuffValue(BuffValueType type) const override;

 private:
  float m_fMultMPPay = 0.0f;
};

// Aggregate: MultCooltime is the sum over the MULT_COOLTIME and MULT_COOLTIME_P3 objects.
class Buff_MultCooltime : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  float GetBuffValue(BuffValueType type) const override;

 protected:
  float m_fMultCooltime = 0.0f;
};

// Reads Param3.
class Buff_MultCooltime_P3 : public Buff_MultCooltime {
 public:
  void InitChild() override;
};

// MultRestoreHP += Param1 unless 0.
class Buff_Restore_HP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 protected:
  float m_fRestoreHP = 0.0f;
  bool m_bAddValue = false;
};

// Reads Param2.
class Buff_Restore_HP_P2 : public Buff_Restore_HP {
 public:
  void InitChild() override;
};

// HP part Param1 as Buff_Restore_HP; MultRestoreMP += Param2 unless 0; each part added is
// withdrawn.
class Buff_Restore_HP_MP : public Buff_Restore_HP {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fRestoreMP = 0.0f;
  bool m_bAddMPValue = false;
};

// MultRestoreMP += Param1 unless 0.
class Buff_Restore_MP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fRecycleMP = 0.0f;
  bool m_bAddValue = false;
};

// Aggregate with the NO_LESS_HP flag: NoLessHP is the largest Param1 among the flagged objects.
class Buff_NoLessHP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  float GetBuffValue(BuffValueType type) const override;

 private:
  float m_fLessHPValue = 0.0f;
};

// IgnoreDamagePerMaxHP += Param1.
class Buff_IgnoreDamagePerHP : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;

 private:
  float m_fIgnoreDamage = 0.0f;
  bool m_bStartBuff = false;
};

// Magical attacks may be avoided while one is present (IsAvoidMagical).
class Buff_AvoidMagical : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Removes every removable control buff at its start; while present, the immunity test of the
// buff core refuses new ones.
class Buff_Immune_CC : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
};

// Knock-backs are ignored while one is present (IsImmuneKnockback).
class Buff_Immune_Knockback : public Buff_Base {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Flag NO_EQUIP: the owner's equipment stats leave once, with the first, and return with the
// last.
class Buff_NoEquip : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Flag INVINCIBLE: positive damage is refused, an enemy's buff is refused.
class Buff_Invincible : public Buff_Base {
 public:
  void InitChild() override;
};

// As Buff_Invincible, with the owner's colour tween toward the battle constants'
// InvincibleBuffColor while it lasts (display only).
class Buff_Invincible_Color : public Buff_Invincible {
 public:
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
};

// Flag INVISIBLE: the other side's searches pass over the owner.
class Buff_Invisible : public Buff_Base {
 public:
  void InitChild() override;
};
